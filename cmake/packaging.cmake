# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 zarvin developers
# The Debian package: `cpack -G DEB` in the build folder, after building.
# Its run-time dependencies are read off the program's libraries by
# dpkg-shlibdeps (Debian package dpkg-dev). scripts/package-smoke checks it
# with lintian. The RPM package's own settings are in packaging-rpm.cmake.
set(CPACK_PACKAGE_NAME zarvin)
set(CPACK_PACKAGE_VENDOR "zarvin developers")
set(CPACK_PACKAGE_CONTACT "zarvin developers <zarvin@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card index of job seekers")
# Debian wraps the long description at 80 columns; CPack indents each line.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "One window with the list of job seekers, the selected person's card\n"
       "and an editor for new and changed records: full name, date of birth,\n"
       "sex, profession, education, disability, work experience, the salary\n"
       "asked for and contacts. All texts are Russian.\n"
       "\n"
       "The records are kept in memory only, and only while the program runs:\n"
       "at most 100 of them, gone when the window closes.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zarvin)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The toolkit's own texts (context menus and the like) are Russian only with
# the toolkit's Russian catalogue; a Wayland session needs the toolkit's
# Wayland plugin.
if(ZARVIN_QT_MAJOR STREQUAL "5")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qttranslations5-l10n, qtwayland5")
else()
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
endif()

# The package's documents, as Debian places them: the licence in its
# machine-readable form, and the changelog, which a package whose version has
# no Debian revision (a native one) names changelog.gz.
zarvin_check_version_named(${PROJECT_SOURCE_DIR}/cmake/debian/changelog "^zarvin \\(([^)]+)\\)")
set(ZARVIN_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zarvin)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
                   COMMAND ${GZIP_EXECUTABLE} -9nc ${PROJECT_SOURCE_DIR}/cmake/debian/changelog > ${PROJECT_BINARY_DIR}/changelog.gz
                   DEPENDS ${PROJECT_SOURCE_DIR}/cmake/debian/changelog VERBATIM)
add_custom_target(zarvin_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz cmake/debian/copyright DESTINATION ${ZARVIN_DOC_DIR})

# The same sources give the same package, byte for byte: CPack dates every
# file and archive member at SOURCE_DATE_EPOCH, which is the date of the
# changelog's latest entry unless the environment sets another. cpack reads
# the options file below before it packs.
file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/debian/changelog changelog_trailer REGEX "^ -- .+>  .+$" LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .+>  " "" changelog_date "${changelog_trailer}")
execute_process(COMMAND date --utc --date=${changelog_date} +%s OUTPUT_VARIABLE ZARVIN_SOURCE_DATE_EPOCH
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/cpack-options.cmake CONTENT [[
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    set(ENV{SOURCE_DATE_EPOCH} @ZARVIN_SOURCE_DATE_EPOCH@)
endif()
]] @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack-options.cmake)

# The RPM package.
include(cmake/packaging-rpm.cmake)

include(CPack)
