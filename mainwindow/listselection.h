// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

class QAbstractItemView;

// Keeps the current row of `view` selected whenever it has one. A click on the
// empty part below the last row, a Ctrl+click or Ctrl+Space on the current
// row would otherwise take the highlight away while the row stays current,
// and the record shown would no longer be marked in the list.
void keep_current_row_selected(QAbstractItemView *view);
