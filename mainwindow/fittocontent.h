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
//
// Each returns whether the limits are now those of the form: false when one
// was raised for the content, which a later fit may lower again.

// Sets the widget's maximum size, and an explicit minimum, to the form's
// value or its minimum size hint, whichever is larger: raised where the
// content needs more, back to the form's value where it fits again. A scroll
// area keeps its limits: it scrolls what does not fit.
bool fit_to_content(QWidget *widget);

// The same for `root` and every widget under it, innermost first.
bool fit_tree_to_content(QWidget *root);

// Whether every label under `root` has room for its text in the place it has
// now. When it has and no limit is raised, fitting would change nothing.
[[nodiscard]] bool labels_have_room(const QWidget *root);
