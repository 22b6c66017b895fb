// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QSize>

#include <optional>

class QMainWindow;
class QRect;

// Keeps `window` within the free area of the screen it is shown on (the
// screen less its panels and the window's frame). Where that area holds
// what the window needs, nothing changes: the central widget stays the
// window's own, at the size and with the limits the window gives it. Where
// it does not, the central widget is moved into a scroll area, named
// "scrollArea_central", that takes the window's central place: the window
// can then be as small as the screen, and what does not fit is scrolled to.
// There the widget with the keyboard is kept in the scroll area's view,
// wherever the keyboard goes and whenever the layout moves it; and the wheel
// over a field without the keyboard (a spin box, the date) scrolls the form
// instead of stepping the field, and gives it no keyboard.
// Looked at again when the window is shown or moved, when it goes to another
// screen, when the screen's free area changes and when what the window
// needs changes. Call once, after the window's central widget is set.
void keep_on_screen(QMainWindow *window);

// The size of `area` where it is one a window can be fitted to: not empty,
// and no wider or higher than a widget can be. Nothing for a screen's area
// that a bad scale factor left empty or overflowing.
[[nodiscard]] std::optional<QSize> usable_size(const QRect &area);
