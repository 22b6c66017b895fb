// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <optional>

// Answers what the command line asks before any window opens: with -h or
// --help the usage goes to standard output, with -v or --version the
// program's name and version; an option the program does not know, or an
// argument it does not take, is reported on standard error with the usage.
// Returns the exit status in those cases (0 after the help or the version,
// 1 after a mistake) and nothing when the program is to start its window.
// The toolkit's own options (-platform, -style and the others) pass to the
// application object as they are. Needs no display.
[[nodiscard]] std::optional<int> answer_command_line(int &argc, char **argv);
