// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "lineeditnamevalidator.h"

namespace {

bool in_range(char32_t c, char32_t first, char32_t last)
{
    return c >= first && c <= last;
}

} // namespace

// 'Ё' and 'ё' lie outside the Cyrillic ranges and are refused like any other
// character that is not a plain letter.
bool LineEditNameValidator::is_capital(char32_t c)
{
    return in_range(c, U'A', U'Z') || in_range(c, U'\u0410', U'\u042F');
}

bool LineEditNameValidator::is_small(char32_t c)
{
    return in_range(c, U'a', U'z') || in_range(c, U'\u0430', U'\u044F');
}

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
