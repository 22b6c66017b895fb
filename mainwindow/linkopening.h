// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

class QTextBrowser;

// Opens a link of `browser`, clicked or activated from the keyboard, outside
// the program, with the desktop's program for it (a web browser, a mail
// program). Where the desktop has none, or it cannot be started, says so at
// `browser` as a tooltip; the toolkit's own complaint about it is not
// printed. Nothing is ever loaded into the browser itself.
void open_links_outside(QTextBrowser *browser);
