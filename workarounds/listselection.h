// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

class QAbstractItemView;

// The one rule of the record list: the highlighted row is always the current
// row alone, the one the card shows and the record buttons act on.
//
// A row is chosen when a mouse button goes down on it, where the toolkit makes
// it current and highlights it at once. The pointer's moves while a button is
// held do not reach the rows: a drag, or a click let go a few pixels lower in
// the next row, moves neither the current row nor the highlight, and starts
// neither a rubber band nor a drag of rows. Whatever else would highlight
// another row or none (the button let go over another row, a Ctrl+click,
// Ctrl+Space, a click below the last row) is undone as it happens, and the keys
// move the current row and the highlight together. The list takes one row at
// a time and no drag and drop, whatever its form says.
void keep_highlight_on_current_row(QAbstractItemView *view);
