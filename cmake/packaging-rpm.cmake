# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 zarvin developers
#
# The RPM package: `cpack -G RPM` in the build folder, after building
# (rpmbuild: Debian package rpm). The same files as the Debian package, with
# the descriptions RPM asks for; its dependencies are read off the program's
# libraries by rpmbuild. scripts/package-smoke checks it with rpmlint.
# Included by packaging.cmake before CPack.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
set(CPACK_RPM_PACKAGE_SUMMARY "Card index of job seekers")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_PACKAGE_LICENSE GPL-3.0-or-later)
set(CPACK_RPM_PACKAGE_URL https://zarvin.example.org/)
set(CPACK_RPM_PACKAGE_GROUP Applications/Productivity)
# Installed where it was built for (/usr): a relocatable package's Prefix
# would let it move away from the paths its desktop entry and metainfo name.
set(CPACK_RPM_NO_INSTALL_PREFIX_RELOCATION ON)
# What the Debian package recommends, under Fedora's names: the toolkit's
# Russian catalogue and Wayland plugin, and xdg-open, which opens the card's
# links.
if(ZARVIN_QT_MAJOR STREQUAL "5")
    set(zarvin_rpm_recommends qt5-qttranslations qt5-qtwayland xdg-utils)
else()
    set(zarvin_rpm_recommends qt6-qttranslations qt6-qtwayland xdg-utils)
endif()
list(JOIN zarvin_rpm_recommends ", " zarvin_rpm_recommends)
# CPack 3.25 has no variable for Recommends: the line goes into the spec's
# preamble with the definitions. Dated like the Debian package: the build
# time and the files' times are SOURCE_DATE_EPOCH (packaging.cmake sets it
# for cpack).
string(JOIN "\n" CPACK_RPM_SPEC_MORE_DEFINE
       "Recommends: ${zarvin_rpm_recommends}"
       "%define packager ${CPACK_PACKAGE_CONTACT}"
       "%define use_source_date_epoch_as_buildtime 1"
       "%define clamp_mtime_to_source_date_epoch 1"
       "%define _buildhost zarvin.example.org")
# The package's changelog: the latest entry of debian/changelog, on its date
# (CPack would write a changelog of its own).
execute_process(COMMAND date --utc --date=@${ZARVIN_SOURCE_DATE_EPOCH} "+%a %b %d %Y" OUTPUT_VARIABLE rpm_changelog_date
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(READ ${PROJECT_SOURCE_DIR}/debian/changelog debian_changelog)
string(FIND "${debian_changelog}" "\n -- " entry_end)
string(SUBSTRING "${debian_changelog}" 0 ${entry_end} entry)
string(REGEX REPLACE "^[^\n]*\n\n" "" entry "${entry}")
string(REGEX REPLACE "(^|\n)  \\* " "\\1- " entry "${entry}")
string(REGEX REPLACE "\n    " "\n  " entry "${entry}")
string(STRIP "${entry}" entry)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/rpm-changelog CONTENT
     "* ${rpm_changelog_date} ${CPACK_PACKAGE_CONTACT} - ${PROJECT_VERSION}-${CPACK_RPM_PACKAGE_RELEASE}\n${entry}\n")
set(CPACK_RPM_CHANGELOG_FILE ${PROJECT_BINARY_DIR}/rpm-changelog)
# The source RPM that the binary one names (zarvin-VERSION-1.src.rpm):
# `cpack --config CPackSourceConfig.cmake -G RPM` in the build folder, from
# the source tree less what git does not track and the build folders. Its
# spec builds with CMake and packs with cpack, as here.
set(CPACK_SOURCE_IGNORE_FILES "/[.]git/" "/[.]git$" "/build[^/]*/" "/obj-[^/]*/" "/[.]cache/" "/tagged$")
set(CPACK_RPM_SOURCE_PKG_BUILD_PARAMS "-DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo")
set(CPACK_RPM_SOURCE_PKG_PACKAGING_INSTALL_PREFIX /usr)
# The folders that the install makes have the modes that the umask gives
# them; the package's are 0755 whatever the umask.
set(CPACK_RPM_DEFAULT_DIR_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                      WORLD_EXECUTE)
# The folders that other packages own (the file system's, the icon theme's,
# the manual's): the package owns only those below them that are its own.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/applications /usr/share/metainfo /usr/share/doc
    /usr/share/icons /usr/share/icons/hicolor /usr/share/icons/hicolor/scalable
    /usr/share/icons/hicolor/scalable/apps
    /usr/share/man /usr/share/man/man1 /usr/share/man/ru /usr/share/man/ru/man1)
# The icons' sizes are the folders of data/icons: 16x16 and so on.
file(GLOB icon_sizes RELATIVE ${PROJECT_SOURCE_DIR}/data/icons ${PROJECT_SOURCE_DIR}/data/icons/*x*)
foreach(size IN LISTS icon_sizes)
    list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION /usr/share/icons/hicolor/${size}
         /usr/share/icons/hicolor/${size}/apps)
endforeach()
# rpmbuild only moves times later than SOURCE_DATE_EPOCH back to it; the
# files that install copies keep their checkout's times, which differ from
# one checkout to the next. So the packaged files are dated at
# SOURCE_DATE_EPOCH as the last step of an install that has it set (cpack's),
# by GNU touch.
if(CMAKE_HOST_UNIX)
    install(CODE [[
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    foreach(installed IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
        execute_process(COMMAND touch --no-dereference --date=@$ENV{SOURCE_DATE_EPOCH} "$ENV{DESTDIR}${installed}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()
]])
endif()
