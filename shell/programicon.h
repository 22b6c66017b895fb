// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QIcon>

#include <QString>

class QWidget;

// The program's application id, "org.example.zarvin": the name of its desktop
// entry, its icon and its metainfo, its window class and its Wayland app_id.
[[nodiscard]] QString program_id();

// The program's icon, for its window: the icon theme's entry program_id()
// (the package installs it in the hicolor theme), else the same icon built
// into the program, in every size the theme has.
[[nodiscard]] QIcon program_icon();

// Gives the application, and so `window`, the program's icon once `window`
// has been painted for the first time: looking it up in the icon themes and
// decoding its pictures would otherwise hold back the window's first frame.
void give_program_icon_after_first_frame(QWidget &window);
