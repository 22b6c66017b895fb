// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The timing loop's ground: an event counter and waiting until the toolkit is idle.
#pragma once

#include <QObject>

class QWidget;

namespace bench {

// Counts every event the application delivers, and the paint events among
// them; installed on the application, so it sees all widgets.
class EventCounter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override;

    quint64 events = 0;
    quint64 paints = 0;
    bool tracing = false;
};

// The one counter, installed on the application by main.
EventCounter *counter();

// Delivers posted and window-system events until a whole round delivers
// none: layouts are done and every widget that asked for a repaint has been
// painted.
void wait_until_idle();

// Waits until the window is exposed and has been painted at least once.
void wait_until_painted(QWidget *window);

} // namespace bench
