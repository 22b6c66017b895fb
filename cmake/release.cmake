# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 zarvin developers
#
# The files of a release that repeat the project's version (CHANGELOG.md,
# the Debian changelog, the manual pages, the AppStream metainfo) must say
# the same one; configuring fails when one lags behind.

# zarvin_check_version_named(<file> <regex>): the first match of <regex> in
# <file>, whose first group is a version, must be PROJECT_VERSION.
function(zarvin_check_version_named file regex)
    file(STRINGS ${file} lines REGEX "${regex}" LIMIT_COUNT 1)
    if(NOT lines MATCHES "${regex}")
        message(FATAL_ERROR "${file} names no version")
    endif()
    if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "${file} names version ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
endfunction()

# Debian's packages hold their manual pages and changelog compressed,
# without a time stamp in the compressed file.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
