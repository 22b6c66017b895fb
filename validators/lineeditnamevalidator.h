// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QValidator>

// Accepts a full name of at most 45 characters and at most three words, each
// word a capital letter followed by small letters, Latin or Cyrillic, the
// words parted by single spaces. A trailing space is let through so that the
// next word can be typed. Never answers Intermediate, so whatever editing
// leaves in the field passes the whole rule.
class LineEditNameValidator : public QValidator
{
    Q_OBJECT

public:
    explicit LineEditNameValidator(QObject *parent = nullptr);

    State validate(QString &text, int &position) const override;

    // The letters of a word: Latin or Cyrillic, capital or small.
    [[nodiscard]] static bool is_capital(char32_t c);
    [[nodiscard]] static bool is_small(char32_t c);

    static constexpr int MAX_LENGTH = 45;
    static constexpr int MAX_SPACES = 2;
};
