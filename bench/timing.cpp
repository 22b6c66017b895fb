// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// Waits until the toolkit is idle, counting the events it delivers meanwhile.
#include "timing.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace bench {

// Counts the events that pass through the application and uses that count to tell when the toolkit
// has settled. The waiting functions pump events and compare the shared counter before and after,
// so the counter has to be installed as the application's event filter first; without it the count
// stands still and two rounds pass for idle. Between start_counting_pixels and take_painted_pixels
// the filter also keeps the painted regions, which are merged only when taken.
bool EventCounter::eventFilter(QObject *watched, QEvent *event)
{
    ++events;
    if (event->type() == QEvent::Paint) {
        ++paints;
        if (counting_pixels && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            // Moved from the widget's own coordinates to its window's, so that regions of
            // different widgets can be united.
            const QRegion region =
                static_cast<QPaintEvent *>(event)->region().translated(widget->mapTo(widget->window(), QPoint()));
            painted.push_back(region);
            // A list view paints through child widgets, so the search climbs the parents; it stops
            // at the first view, which keeps the region from being stored twice.
            for (const QWidget *in = widget; in && !in->isWindow(); in = in->parentWidget()) {
                if (qobject_cast<const QAbstractItemView *>(in)) {
                    painted_in_lists.push_back(region);
                    break;
                }
            }
        }
    }
    if (tracing && (event->type() == QEvent::Paint || event->type() == QEvent::Resize)) {
        QRect area;
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            area = static_cast<QPaintEvent *>(event)->rect().translated(widget->mapTo(widget->window(), QPoint()));
        }
        // A resize leaves the area empty and prints as 0,0 0x0.
        std::fprintf(stderr, "  %s (%d,%d %dx%d) %s %s\n", event->type() == QEvent::Paint ? "paint" : "resize",
                     area.x(), area.y(), area.width(), area.height(), watched->metaObject()->className(),
                     qPrintable(watched->objectName() + u' ' +
                                (watched->parent() ? watched->parent()->objectName() : QString())));
    }
    // The base class returns false, so the event still reaches its receiver.
    return QObject::eventFilter(watched, event);
}

void EventCounter::start_counting_pixels()
{
    painted.clear();
    painted_in_lists.clear();
    counting_pixels = true;
}

namespace {

quint64 pixels_of(std::vector<QRegion> &regions)
{
    QRegion all;
    // United before measuring: two 10x10 areas that overlap by half give 150 pixels, not 200.
    for (const QRegion &region : regions)
        all += region;
    regions.clear();
    quint64 pixels = 0;
    for (const QRect &rect : all)
        pixels += quint64(rect.width()) * quint64(rect.height());
    return pixels;
}

} // namespace

EventCounter::Pixels EventCounter::take_painted_pixels()
{
    counting_pixels = false;
    return {pixels_of(painted), pixels_of(painted_in_lists)};
}

EventCounter *counter()
{
    static EventCounter instance;
    return &instance;
}

void wait_until_idle()
{
    int quiet_rounds = 0;
    for (int round = 0; round < 100000 && quiet_rounds < 2; ++round) {
        const quint64 before = counter()->events;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // What the toolkit hands to deleteLater() goes when control returns
        // to the event loop; the benchmark runs outside one, so it says when.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Any event sets the count back to zero, so two quiet rounds in a row are needed; the
        // round limit ends the wait if events never stop.
        quiet_rounds = counter()->events == before ? quiet_rounds + 1 : 0;
    }
}

void wait_until_painted(QWidget *window)
{
    // Taken before the first round, so only paints delivered during this wait count.
    const quint64 paints = counter()->paints;
    for (int round = 0; round < 100000; ++round) {
        wait_until_idle();
        // The handle is null until the native window exists, hence the check before isExposed().
        if (window->windowHandle() && window->windowHandle()->isExposed() && counter()->paints > paints)
            return;
    }
    std::fprintf(stderr, "the window was never painted\n");
    // A nonzero code makes run_child in the parent process stop the whole run.
    std::exit(2);
}

} // namespace bench
