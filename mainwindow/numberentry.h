// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <functional>

class QLineEdit;
class QSpinBox;
class QString;

// Keeps what the operator types into a number field as typed. The toolkit's
// field puts its last valid value back over an unfinished or out-of-range
// text when the focus leaves it or Enter is pressed, and that value would be
// saved unseen; here the text stays, shown as not yet valid, and Enter says
// what the field needs (`needed`). Each key the field refuses (a digit past
// its maximum, a letter) is explained at the field with `refused`, which is
// told whether the refused key was a digit.
void keep_typed_number(QSpinBox *field, std::function<QString()> needed, std::function<QString(bool digit)> refused);

// Shows the text of `editor` as not yet valid, in italics, or as usual.
void mark_unfinished(QLineEdit *editor, bool unfinished);

// Keeps the suffix of a spin box of years in step with its value, with the
// word the record card uses: "1 год", "2 года", "5 лет".
void follow_years_word(QSpinBox *years);
