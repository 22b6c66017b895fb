// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QLoggingCategory>

// The program's logging category, "zarvin". Its info messages tell of the
// fallbacks the program takes (no logo, no Russian catalogue of the
// toolkit), its debug messages what the desktop's opener of the card's links
// printed; they are off unless QT_LOGGING_RULES="zarvin.info=true" (or
// "zarvin.debug=true") turns them on, so that the program stays silent by
// default.
Q_DECLARE_LOGGING_CATEGORY(zarvin_log)
