# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 zarvin developers
#
# The program for 64-bit Windows, cross-built with MinGW (scripts/windows):
# the executable's icon, the libraries and plug-ins that go beside it, and the
# two packages a Windows user installs, both made by `cpack` in the build
# folder: a zip that runs from wherever it is unpacked, and an installer made
# with NSIS (Debian package nsis).
#
# The build folder has the packages' layout, so the program and the tests run
# there as they do installed: bin/ holds the programs, the toolkit's and the
# compiler's libraries and qt.conf; plugins/ the toolkit's plug-ins;
# translations/ its Russian catalogue; share/zarvin/ the logo.

# The compiler's run-time libraries, from where the compiler itself finds them.
set(zarvin_runtime_dlls)
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not find ${dll}")
    endif()
    get_filename_component(path ${path} REALPATH)
    list(APPEND zarvin_runtime_dlls ${path})
endforeach()

# The toolkit's libraries and the plug-ins the program loads: the Windows
# platform, its native style, and the JPEG reader for the logo.
set(zarvin_qt_dlls $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>)
set(zarvin_qt_plugins
    platforms Qt6::QWindowsIntegrationPlugin
    styles Qt6::QWindowsVistaStylePlugin
    imageformats Qt6::QJpegPlugin)
set(zarvin_catalogue ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}/qtbase_ru.qm)
if(NOT EXISTS ${zarvin_catalogue})
    message(FATAL_ERROR "The toolkit has no Russian catalogue: ${zarvin_catalogue}")
endif()
# The toolkit finds its plug-ins and catalogues below the folder above bin/.
set(zarvin_qt_conf ${PROJECT_BINARY_DIR}/qt.conf)
file(WRITE ${zarvin_qt_conf} "[Paths]\nPrefix = ..\n")

# The same files in the build folder; the test programs also need the
# toolkit's test library and its offscreen platform.
set(copies
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${zarvin_runtime_dlls} ${zarvin_qt_dlls}
            $<TARGET_FILE:Qt6::Test> ${zarvin_qt_conf} ${PROJECT_BINARY_DIR}/${CMAKE_INSTALL_BINDIR}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/translations ${PROJECT_BINARY_DIR}/plugins/platforms
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${zarvin_catalogue} ${PROJECT_BINARY_DIR}/translations
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:Qt6::QOffscreenIntegrationPlugin>
            ${PROJECT_BINARY_DIR}/plugins/platforms)
install(FILES ${zarvin_runtime_dlls} ${zarvin_qt_dlls} ${zarvin_qt_conf} DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${zarvin_catalogue} DESTINATION translations)
while(zarvin_qt_plugins)
    list(POP_FRONT zarvin_qt_plugins kind plugin)
    list(APPEND copies
         COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/plugins/${kind}
         COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${plugin}> ${PROJECT_BINARY_DIR}/plugins/${kind})
    install(FILES $<TARGET_FILE:${plugin}> DESTINATION plugins/${kind})
endwhile()
add_custom_target(zarvin_windows_runtime ALL ${copies} COMMENT "Copying the toolkit's and the compiler's libraries"
                  VERBATIM)
# A stripped install (CPack's) strips those libraries too.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE libraries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    foreach(library IN LISTS libraries)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${library}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()")

# The executable's icon resource, which Windows shows for the file and the
# toolkit gives the program's windows: every size of data/icons in one .ico,
# the largest as PNG, as Windows keeps it.
find_program(ICOTOOL_EXECUTABLE icotool REQUIRED)
set(zarvin_ico ${PROJECT_BINARY_DIR}/zarvin.ico)
set(icon_arguments)
set(icon_files)
foreach(size IN ITEMS 16 22 24 32 48 64 128 256)
    set(png ${PROJECT_SOURCE_DIR}/data/icons/${size}x${size}/zarvin.png)
    if(size EQUAL 256)
        list(APPEND icon_arguments --raw=${png})
    else()
        list(APPEND icon_arguments ${png})
    endif()
    list(APPEND icon_files ${png})
endforeach()
add_custom_command(OUTPUT ${zarvin_ico}
                   COMMAND ${ICOTOOL_EXECUTABLE} --create --output=${zarvin_ico} ${icon_arguments}
                   DEPENDS ${icon_files} VERBATIM)
add_custom_target(zarvin_ico DEPENDS ${zarvin_ico})
# The toolkit looks the icon up by the name IDI_ICON1.
set(zarvin_rc ${PROJECT_BINARY_DIR}/zarvin.rc)
file(WRITE ${zarvin_rc} "IDI_ICON1 ICON \"${zarvin_ico}\"\n")
enable_language(RC)
target_sources(zarvin PRIVATE ${zarvin_rc})
set_source_files_properties(${zarvin_rc} TARGET_DIRECTORY zarvin PROPERTIES OBJECT_DEPENDS ${zarvin_ico})
add_dependencies(zarvin zarvin_ico)
# A program with windows, without a console of its own.
set_property(TARGET zarvin PROPERTY WIN32_EXECUTABLE ON)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME zarvin)
set(CPACK_PACKAGE_VENDOR "zarvin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card index of job seekers")
set(CPACK_PACKAGE_FILE_NAME zarvin-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
# The licence, beside the program in the zip and in the installed folder.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
# The installer is the script cmake/nsis/NSIS.template.in, which CPack takes
# in place of its own: Russian throughout, into a folder named as the
# program, the licence shown without asking for acceptance, the program's
# and the uninstaller's entries in a Start menu folder, a box on the last
# page that starts the program. Windows' list of installed programs knows it
# by the key zarvin.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/nsis)
set(CPACK_NSIS_DISPLAY_NAME "База данных Zarvin")
set(CPACK_NSIS_PACKAGE_NAME "«База данных Zarvin»")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "База данных Zarvin")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY zarvin)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_NSIS_MUI_ICON ${zarvin_ico})
set(CPACK_NSIS_MUI_UNIICON ${zarvin_ico})
# A 64-bit installer, as the program is, in the 64-bit programs' folder.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
include(CPack)
