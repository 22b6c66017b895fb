// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QDate>
#include <QString>

// A birth date as the operator types it, part by part: the digits of the
// day, the month and the year typed so far. Nothing is cut or moved to a
// neighbouring day while the parts are typed; the date is judged whole.
struct TypedDate
{
    QString day;
    QString month;
    QString year;

    [[nodiscard]] static TypedDate of(QDate date);
    // The date the parts name, invalid while one is missing or names no day.
    [[nodiscard]] QDate date() const;
    // The text the field shows: the day and month with two digits each, the
    // year as typed, parted by dots.
    [[nodiscard]] QString text() const;
    // Where the part `part` (0 day, 1 month, 2 year) begins in text().
    [[nodiscard]] int start_of(int part) const;
};

enum class TypedDateVerdict { Whole, Unfinished, NoSuchDay, OutOfRange };

// Whether the typed parts make a date from `minimum` to `maximum`: a missing
// part or a year of fewer than four digits is unfinished.
[[nodiscard]] TypedDateVerdict judge_typed_date(const TypedDate &typed, QDate minimum, QDate maximum);

// Why a whole typed date is refused, for the operator: "31.04.1990: в апреле
// 30 дней". Empty for a date that is not refused.
[[nodiscard]] QString typed_date_refusal(const TypedDate &typed, QDate minimum, QDate maximum);
