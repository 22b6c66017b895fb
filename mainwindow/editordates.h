// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QDate>

// Date rules of the record editor, as pure functions of the day they are
// computed on. Years are counted on the calendar: 29 February of a year
// without one becomes 28 February.

// The earliest birth date the editor accepts: 60 years before `today`.
[[nodiscard]] QDate birth_date_minimum(QDate today);
// The latest birth date: 44 years after the earliest, 16 years before the day.
[[nodiscard]] QDate birth_date_maximum(QDate minimum);
// The birth dates the editor takes on `today`, from birth_date_minimum to
// birth_date_maximum, widened to hold `held` when that is a valid date outside
// them: a record saved on an earlier day keeps its birth date when it is
// edited and saved unchanged.
struct BirthDateRange
{
    QDate minimum;
    QDate maximum;
};
[[nodiscard]] BirthDateRange birth_date_range(QDate today, QDate held = QDate());
// The birth date a new record starts with: 10 years after the earliest.
[[nodiscard]] QDate default_birth_date(QDate minimum);
// The most years of work a person born on `birthday` can have: only the
// years count, the first 12 of a life excluded; none when the day lies before
// that (a clock set back).
[[nodiscard]] int experience_maximum(QDate birthday, QDate today);
