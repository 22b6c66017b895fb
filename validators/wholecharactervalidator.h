// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QValidator>

// Keeps a line edit's text made of whole characters. A line edit with a
// maximum length cuts what is typed or pasted at that many UTF-16 units,
// which can leave the first half of a character outside the Basic
// Multilingual Plane behind; this validator takes such halves out again, so
// the text stays within the limit and holds only characters that were typed.
class WholeCharacterValidator : public QValidator
{
    Q_OBJECT

public:
    explicit WholeCharacterValidator(QObject *parent = nullptr);

    State validate(QString &text, int &position) const override;
};
