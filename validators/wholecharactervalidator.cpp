// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "wholecharactervalidator.h"

// Repairs the text in place in one pass and accepts every result, so typing is never refused here.
WholeCharacterValidator::WholeCharacterValidator(QObject *parent) : QValidator(parent)
{}

QValidator::State WholeCharacterValidator::validate(QString &text, int &position) const
{
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            i += 2;
        } else if (c.isSurrogate()) {
            // The index stays, since the next unit moves into this place.
            text.remove(i, 1);
            // Only a cursor past the removed unit shifts: with i 99, 100 becomes 99.
            if (position > i)
                --position;
        } else {
            ++i;
        }
    }
    return Acceptable;
}
