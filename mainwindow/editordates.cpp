// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "editordates.h"

#include <algorithm>

// Chains calendar-year offsets: today gives the earliest birth date, which in turn gives the
// latest and the default.
QDate birth_date_minimum(QDate today)
{
    return today.addYears(-60);
}

QDate birth_date_maximum(QDate minimum)
{
    return minimum.addYears(44);
}

BirthDateRange birth_date_range(QDate today, QDate held)
{
    const QDate minimum = birth_date_minimum(today);
    BirthDateRange range{minimum, birth_date_maximum(minimum)};
    // A null date sorts before any valid one, so std::min would otherwise take it as the minimum.
    if (held.isValid()) {
        range.minimum = std::min(range.minimum, held);
        range.maximum = std::max(range.maximum, held);
    }
    return range;
}

QDate default_birth_date(QDate minimum)
{
    return minimum.addYears(10);
}

int experience_maximum(QDate birthday, QDate today)
{
    // Born in 1977, seen in 2026: 2026 - 1977 - 12 = 37; a negative difference becomes 0.
    return std::max(0, today.year() - birthday.year() - 12);
}
