// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "clickgestures.h"

#include "qtcompat.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

ClickGestures::ClickGestures(QObject *parent, const QList<QAbstractButton *> &buttons)
    : QObject(parent), buttons(buttons)
{
    // A press goes to the button under the pointer; the whole application's
    // events are watched, and only the presses on these buttons looked at.
    qApp->installEventFilter(this);
}

ClickGestures::~ClickGestures()
{
    qApp->removeEventFilter(this);
}

// Whether the press `event` on `watched` is a further press of a click
// gesture on the buttons: one that comes within the double-click time and
// distance of the last press on one of them, as the toolkit tells a double
// click. The toolkit's own double-click press counts only so: one whose
// first press this filter never saw, on a window closed since or on another
// widget, is a click of its own.
// Toolkit workaround (Qt 6.4): a button takes the press of a double click as a press of its own and clicks again.
// Guarded by test_gestures_x::aDoubleOrTripleClickOnAButtonActsOnce.
bool ClickGestures::repeats_a_click(const QObject *watched, const QMouseEvent &event)
{
    if (event.button() != Qt::LeftButton || std::find(buttons.cbegin(), buttons.cend(), watched) == buttons.cend())
        return false;
    const QPointF place = qtcompat::event_global_position(event);
    const auto distance = static_cast<qreal>(QGuiApplication::styleHints()->mouseDoubleClickDistance());
    const bool repeat =
        last_press_at &&
        event.timestamp() - *last_press_at < static_cast<quint64>(QApplication::doubleClickInterval()) &&
        std::abs(place.x() - last_press_place.x()) <= distance &&
        std::abs(place.y() - last_press_place.y()) <= distance;
    last_press_at = event.timestamp();
    last_press_place = place;
    return repeat;
}

bool ClickGestures::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        return repeats_a_click(watched, *static_cast<QMouseEvent *>(event));
    return false;
}
