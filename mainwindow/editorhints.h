// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

class QLineEdit;
class QSpinBox;
class QString;
class QWidget;

// Shows `why` under `widget` for a few seconds as a tooltip, and tells it to a
// screen reader: the one way the window explains a key or click it refused.
// Nothing else changes.
void explain_at(QWidget *widget, const QString &why);

// Each time `field` refuses what the user typed, pasted or dropped, shows
// `why` beside it for a few seconds as a tooltip. The field's text, cursor
// and rule stay as they are.
void explain_refusals(QLineEdit *field, const QString &why);

// Keeps the suffix of a spin box of years in step with its value, with the
// word the record card uses: "1 год", "2 года", "5 лет".
void follow_years_word(QSpinBox *years);
