// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "daywatch.h"

#include "qtcompat.h"

#include <QDateTime>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// How long a date set by hand may go unnoticed.
constexpr int RECHECK_MS = 5000;
// How long after midnight the clock is looked at: a coarse timer may fire a
// twentieth of its interval early.
constexpr int AFTER_MIDNIGHT_MS = 500;
constexpr int DAY_MS = 24 * 60 * 60 * 1000;

} // namespace

DayWatch::DayWatch(QObject *parent) : QObject(parent)
{
    // The tests find the watch by this name, to wait for a new day that an
    // open editor does not show.
    setObjectName(u"dayWatch"_s);
    timer.setSingleShot(true);
    timer.setTimerType(Qt::CoarseTimer);
    connect(&timer, &QTimer::timeout, this, &DayWatch::look);
    look();
}

QDate DayWatch::check()
{
    return note(QDate::currentDate());
}

QDate DayWatch::note(QDate today)
{
    if (today != seen) {
        const bool first = !seen.isValid();
        seen = today;
        if (!first)
            emit dayChanged(today);
    }
    return today;
}

void DayWatch::look()
{
    // Midnight as the clock reads now; a change of summer time or of the
    // date on the way is caught by a later look.
    const QDateTime now = QDateTime::currentDateTime();
    note(now.date());
    const int until_midnight = DAY_MS - now.time().msecsSinceStartOfDay();
    timer.start(std::min(until_midnight + AFTER_MIDNIGHT_MS, RECHECK_MS));
}
