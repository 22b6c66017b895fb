# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 zarvin developers
# The install's documents and the packages that CPack makes for Linux: the
# RPM package (packaging-rpm.cmake), `cpack -G RPM` in the build folder after
# building. The Debian package is built from debian/ by dpkg-buildpackage.
set(CPACK_PACKAGE_NAME zarvin)
set(CPACK_PACKAGE_VENDOR "zarvin developers")
set(CPACK_PACKAGE_CONTACT "zarvin developers <zarvin@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card index of job seekers")
# The RPM package's description, the same as debian/control's.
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

# The package's documents, as Debian places them: the licence in its
# machine-readable form and the upstream changelog. A Debian build turns them
# off, since debhelper installs both itself (with the Debian changelog).
option(ZARVIN_INSTALL_DOC_FILES "Install the licence and the changelog into share/doc/zarvin" ON)
zarvin_check_version_named(${PROJECT_SOURCE_DIR}/CHANGELOG.md "^## ([^ ]+) ")
# The Debian revision follows the upstream version: 1.0.0-1.
zarvin_check_version_named(${PROJECT_SOURCE_DIR}/debian/changelog "^zarvin \\(([^)]+)-[^-)]+\\)")
if(ZARVIN_INSTALL_DOC_FILES)
    set(ZARVIN_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zarvin)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
                       COMMAND ${GZIP_EXECUTABLE} -9nc ${PROJECT_SOURCE_DIR}/CHANGELOG.md > ${PROJECT_BINARY_DIR}/changelog.gz
                       DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md VERBATIM)
    add_custom_target(zarvin_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)
    install(FILES ${PROJECT_BINARY_DIR}/changelog.gz debian/copyright DESTINATION ${ZARVIN_DOC_DIR})
endif()

# The same sources give the same package, byte for byte: CPack dates every
# file and archive member at SOURCE_DATE_EPOCH, which is the date of the
# changelog's latest entry unless the environment sets another. cpack reads
# the options file below before it packs.
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog changelog_trailer REGEX "^ -- .+>  .+$" LIMIT_COUNT 1)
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
