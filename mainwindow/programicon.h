// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QIcon>

// The program's icon, for its window: the icon theme's entry "zarvin" (the
// package installs it in the hicolor theme), else the same icon built into
// the program, in every size the theme has.
[[nodiscard]] QIcon program_icon();
