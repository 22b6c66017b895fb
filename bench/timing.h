// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The timing loop's ground: an event counter and waiting until the toolkit is idle.
#pragma once

#include <QObject>
#include <QRegion>

#include <vector>

class QWidget;

namespace bench {

// Counts every event the application delivers, and the paint events among
// them; installed on the application, so it sees all widgets.
class EventCounter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override;

    // From now on, the areas that paint events cover are kept.
    void start_counting_pixels();
    // The pixels that the paint events since start_counting_pixels covered,
    // each counted once, in the coordinates of their windows, in all and
    // those of list views and what is in them; stops keeping them.
    struct Pixels
    {
        quint64 all = 0;
        quint64 lists = 0;
    };
    [[nodiscard]] Pixels take_painted_pixels();

    quint64 events = 0;
    quint64 paints = 0;
    bool tracing = false;

private:
    bool counting_pixels = false;
    std::vector<QRegion> painted;
    std::vector<QRegion> painted_in_lists;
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
