// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "typeddate.h"

#include "qtcompat.h"

#include <QCalendar>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

const QString NO_SUCH_DAY = u"%1: в %2 %3"_s;
const QString NO_SUCH_DAY_IN_FEBRUARY = u"%1: в феврале %2 года %3"_s;
const QString OUT_OF_RANGE = u"%1: дата рождения — от %2 до %3"_s;
const QString DATE_PATTERN = u"dd.MM.yyyy"_s;
// The months in the prepositional case: "в апреле".
const QStringList MONTHS_IN = {u"январе"_s, u"феврале"_s, u"марте"_s,    u"апреле"_s,  u"мае"_s,    u"июне"_s,
                               u"июле"_s,   u"августе"_s, u"сентябре"_s, u"октябре"_s, u"ноябре"_s, u"декабре"_s};

// An empty part stays empty, so text() shows a missing day or month as nothing before its dot; "4"
// becomes "04".
QString padded(const QString &part)
{
    return part.size() == 1 ? u'0' + part : part;
}

// "28 дней", "31 день".
QString days(int count)
{
    // Enough for the lengths of months, 28 to 31: 31 takes "день", the others "дней". Counts such
    // as 22 would need a third form.
    return QString::number(count) + (count % 10 == 1 && count != 11 ? u" день"_s : u" дней"_s);
}

} // namespace

TypedDate TypedDate::of(QDate date)
{
    return {date.toString(u"dd"_s), date.toString(u"MM"_s), date.toString(u"yyyy"_s)};
}

QDate TypedDate::date() const
{
    // The year needs all four digits, since "19" would otherwise be read as the year 19.
    if (day.isEmpty() || month.isEmpty() || year.size() != 4)
        return {};
    return QDate(year.toInt(), month.toInt(), day.toInt());
}

QString TypedDate::text() const
{
    return padded(day) + u'.' + padded(month) + u'.' + year;
}

// Counts the padded widths that text() shows, not the typed ones: day "4" and month "11" give
// "04.11.", so the parts begin at 0, 3 and 6.
int TypedDate::start_of(int part) const
{
    switch (part) {
    case 0:
        return 0;
    case 1:
        return int(padded(day).size()) + 1;
    default:
        return int(padded(day).size() + padded(month).size()) + 2;
    }
}

TypedDateVerdict judge_typed_date(const TypedDate &typed, QDate minimum, QDate maximum)
{
    // Comes before the date is built: date() is invalid for a missing part too, which would then
    // pass for a day that does not exist.
    if (typed.day.isEmpty() || typed.month.isEmpty() || typed.year.size() != 4)
        return TypedDateVerdict::Unfinished;
    const QDate date = typed.date();
    if (!date.isValid())
        return TypedDateVerdict::NoSuchDay;
    // Both bounds are themselves allowed.
    if (date < minimum || date > maximum)
        return TypedDateVerdict::OutOfRange;
    return TypedDateVerdict::Whole;
}

QString typed_date_refusal(const TypedDate &typed, QDate minimum, QDate maximum)
{
    switch (judge_typed_date(typed, minimum, maximum)) {
    case TypedDateVerdict::NoSuchDay: {
        const int month = typed.month.toInt();
        const int year = typed.year.toInt();
        // Month 00 or 13 has no name or length to quote; the check also keeps month - 1 inside
        // MONTHS_IN.
        if (month < 1 || month > 12)
            return {};
        const int in_month = QCalendar().daysInMonth(month, year);
        // February's length depends on the year, so its message names it: 29.02.2023 gives "в
        // феврале 2023 года 28 дней".
        if (month == 2)
            return NO_SUCH_DAY_IN_FEBRUARY.arg(typed.text(), typed.year, days(in_month));
        return NO_SUCH_DAY.arg(typed.text(), MONTHS_IN.at(month - 1), days(in_month));
    }
    case TypedDateVerdict::OutOfRange:
        return OUT_OF_RANGE.arg(typed.text(), minimum.toString(DATE_PATTERN), maximum.toString(DATE_PATTERN));
    case TypedDateVerdict::Whole:
    case TypedDateVerdict::Unfinished:
        break;
    }
    return {};
}
