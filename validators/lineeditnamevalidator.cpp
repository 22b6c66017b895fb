// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "lineeditnamevalidator.h"

namespace {

bool in_range(char16_t c, char16_t first, char16_t last)
{
    return c >= first && c <= last;
}

// 'Ё' and 'ё' lie outside the Cyrillic ranges and are refused like any other
// character that is not a plain letter.
bool is_capital(char16_t c)
{
    return in_range(c, u'A', u'Z') || in_range(c, u'\u0410', u'\u042F');
}

bool is_small(char16_t c)
{
    return in_range(c, u'a', u'z') || in_range(c, u'\u0430', u'\u044F');
}

} // namespace

LineEditNameValidator::LineEditNameValidator(QObject *parent) : QValidator(parent)
{}

QValidator::State LineEditNameValidator::validate(QString &text, int & /*position*/) const
{
    if (text.size() > MAX_LENGTH)
        return Invalid;

    int spaces = 0;
    bool word_start = true;
    for (const QChar ch : std::as_const(text)) {
        const char16_t c = ch.unicode();
        if (word_start) {
            if (!is_capital(c))
                return Invalid;
            word_start = false;
        } else if (c == u' ') {
            if (++spaces > MAX_SPACES)
                return Invalid;
            word_start = true;
        } else if (!is_small(c)) {
            return Invalid;
        }
    }
    return Acceptable;
}
