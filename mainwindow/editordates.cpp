// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "editordates.h"

#include <algorithm>

QDate birth_date_minimum(QDate today)
{
    return today.addYears(-60);
}

QDate birth_date_maximum(QDate minimum)
{
    return minimum.addYears(44);
}

QDate default_birth_date(QDate minimum)
{
    return minimum.addYears(10);
}

int experience_maximum(QDate birthday, QDate today)
{
    return std::max(0, today.year() - birthday.year() - 12);
}
