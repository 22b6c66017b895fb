// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

class QCoreApplication;

// Makes SIGTERM and SIGINT end the program as closing its window does: the
// event loop returns 0 and the program says nothing. The signal handler only
// writes to a pipe; the event loop sees it and quits. On Windows, which has no
// such signals, it does nothing.
void quit_on_termination_signals(QCoreApplication &application);
