// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

class QWidget;

// Gives the plain line edits and the read-only text browsers of `window` (and
// of every window after it) interfaces for assistive technology that read
// their text whole, to its last letter, and let the line edits be changed
// through them under the same rules as typing.
void read_texts_whole(QWidget *window);
