// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

class QListView;

// Each time the keyboard focus enters `list`, a screen reader is told that its
// current row has the focus, as it is when an arrow key moves to a row: it
// says the row, not only the list and the number of its rows.
void tell_current_row_with_focus(QListView *list);
