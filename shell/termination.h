// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

class QCoreApplication;

// How long the event loop has, after SIGTERM, SIGINT or SIGHUP, to end the
// program before the process is ended from the signal itself.
inline constexpr unsigned TERMINATION_GRACE_SECONDS = 3;

// Makes SIGTERM, SIGINT and SIGHUP end the program as closing its window
// does: the event loop returns 0 and the program says nothing. The signal
// handler only writes to a pipe; the event loop sees it and quits. Should the
// loop not come back to see it (the toolkit waiting for ever inside a paint),
// the process ends with the same status 0 after TERMINATION_GRACE_SECONDS,
// from an alarm set by the first of these signals. The records live in memory
// only, so that end keeps no less than the window's closing would. On
// Windows, which has no such signals, it does nothing.
void quit_on_termination_signals(QCoreApplication &application);
