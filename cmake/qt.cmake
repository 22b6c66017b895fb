# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 zarvin developers
# The toolkit: Qt 6 (6.2 or later) unless the build is configured with
# -DZARVIN_QT_MAJOR=5 for Qt 5.15. Targets link the versionless Qt::Core,
# Qt::Gui, Qt::Widgets and Qt::Test, which both provide.
#
# The code is written against Qt 6.4. compat/qtcompat.h fills in where the
# other toolkits differ; a source file that uses what it fills in (the u""_s
# literal, qtcompat::) includes it, and its target links zarvin_qtcompat.
set(ZARVIN_QT_MAJOR 6 CACHE STRING "The major version of Qt to build against: 6 or 5")
set_property(CACHE ZARVIN_QT_MAJOR PROPERTY STRINGS 6 5)
if(ZARVIN_QT_MAJOR STREQUAL "6")
    set(ZARVIN_QT_MINIMUM 6.2)
elseif(ZARVIN_QT_MAJOR STREQUAL "5")
    set(ZARVIN_QT_MINIMUM 5.15)
else()
    message(FATAL_ERROR "ZARVIN_QT_MAJOR is 6 or 5, not \"${ZARVIN_QT_MAJOR}\"")
endif()

# zarvin_find_qt(<component>...): finds those components of the chosen Qt.
macro(zarvin_find_qt)
    find_package(Qt${ZARVIN_QT_MAJOR} ${ZARVIN_QT_MINIMUM} REQUIRED COMPONENTS ${ARGV})
endmacro()
