// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

class QAccessibleInterface;

// Tells assistive technology on Linux that `object` is now `visible` or not,
// beside the toolkit's own word that it is showing or not. A screen reader
// keeps both of an object's states as it last learnt them and reads only an
// object that has both: without this word, a part of the window that it saw
// hidden once (the card while the editor was shown, a button of an empty
// list) stays hidden to it after it is shown again. Elsewhere it does nothing.
void tell_visible_state(QAccessibleInterface *object, bool visible);
