// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

class QWidget;

// The form gives some widgets a maximum size (the record browser 400 pixels
// wide, the right-hand pages 500, the button row 50 high, the card's first
// group 150 high). With a larger font or a longer text the content needs more
// than that, and the toolkit would then cut it off. These functions let such
// limits yield to what the content needs; where the content fits, the limits
// stay as the form sets them.

// Sets the widget's maximum size, and an explicit minimum, to the form's
// value or its minimum size hint, whichever is larger: raised where the
// content needs more, back to the form's value where it fits again. A scroll
// area keeps its limits: it scrolls what does not fit.
void fit_to_content(QWidget *widget);

// The same for `root` and every widget under it, innermost first.
void fit_tree_to_content(QWidget *root);
