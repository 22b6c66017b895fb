// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QDate>
#include <QObject>
#include <QTimer>

// Notices a new calendar day while the program runs: the clock passing
// midnight, or the system date set forward or back. A coarse single-shot
// timer looks at the clock shortly after the next midnight, and at the latest
// every few seconds, so that a date set by hand is noticed too; a look on a
// day already seen does nothing more.
class DayWatch : public QObject
{
    Q_OBJECT

public:
    explicit DayWatch(QObject *parent);

    // Today. When it is not the day last seen, dayChanged comes first.
    QDate check();

signals:
    void dayChanged(QDate today);

private:
    QDate note(QDate today);
    void look();

    QTimer timer;
    QDate seen;
};
