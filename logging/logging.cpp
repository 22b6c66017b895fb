// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "logging.h"

Q_LOGGING_CATEGORY(zarvin_log, "zarvin", QtWarningMsg)
