// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QString>

class QLabel;

// The start page's picture, "logo.jpg": among the program's data (share/zarvin
// next to its bin folder, as installed) wherever the program is started from,
// else in the working directory. An empty string when there is none, which
// the "zarvin" logging category notes at info level.
[[nodiscard]] QString find_logo_file();

// Shows the picture in `file` on `label`, centred and as large as the label's contents
// allow without distorting it, at whatever size the label is given, and in
// the screen's own pixels: at a scale factor of 2 it is scaled from the
// picture straight to twice the label's size, never from a copy at the
// label's size, so a picture that large keeps all its detail. The label
// asks for no room for the picture, so the picture never keeps the window from
// being made smaller. Returns whether the file holds a picture.
bool show_fitted_picture(QLabel *label, const QString &file);
