// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

class QWidget;

// Presents the stacks of pages of `window` (and of every window after it)
// without a name of their own as plain groupings, which a screen reader
// passes over, and its empty menu bar and tool bar as not shown.
void pass_over_layout_parts(QWidget *window);
