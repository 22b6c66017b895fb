// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

class QTextBrowser;

// Opens a link of `browser`, clicked or activated from the keyboard, outside
// the program, with the desktop's program for it (a web browser, a mail
// program): on an X11 or Wayland desktop through its xdg-open, run by the
// program itself, elsewhere as the toolkit opens links. Where the desktop has
// none, it cannot be started, or xdg-open ends in failure, says so at
// `browser` as a tooltip; neither the toolkit's nor xdg-open's complaint
// about it is printed. Nothing is ever loaded into the browser itself.
void open_links_outside(QTextBrowser *browser);
