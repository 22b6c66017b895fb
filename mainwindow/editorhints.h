// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

class QLineEdit;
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

// The same for the full-name field `field`, but each refusal says what is
// wrong with the key refused, as name_refusal() tells it of the text the key
// would have left: a key typed, Backspace, Delete, Ctrl+X, or Ctrl+V and
// Shift+Insert, which paste as take_text_whole() lets the text in. That is to be called for the field first: it takes
// the paste keys, and only after it is this one shown them first. Where the text an edit would have left is not known,
// as for a drop or a paste from the context menu, the refusal shows `rule`, the whole rule.
void explain_name_refusals(QLineEdit *field, const QString &rule);
