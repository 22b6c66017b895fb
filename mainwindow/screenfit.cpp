// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "screenfit.h"

#include "qtcompat.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

using namespace Qt::StringLiterals;

namespace {

// The size that `widget` takes at the least in a layout: its minimum size
// where it has one, else its minimum size hint.
QSize layout_minimum(const QWidget *widget)
{
    const QSize hint = widget->minimumSizeHint();
    const QSize minimum = widget->minimumSize();
    return {minimum.width() > 0 ? minimum.width() : hint.width(),
            minimum.height() > 0 ? minimum.height() : hint.height()};
}

class ScreenFit : public QObject
{
public:
    explicit ScreenFit(QMainWindow *window)
        : QObject(window)
        , window(window)
        , content(window->centralWidget())
        , content_fills_background(content->autoFillBackground())
    {
        window->installEventFilter(this);
        // Inside the scroll area, what the content needs no longer reaches
        // the window's layout.
        content->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == content) {
            if (event->type() == QEvent::LayoutRequest)
                look_again();
            return false;
        }
        if (watched != window)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            // Before the window system maps the window, so that it opens
            // at its size.
            fit();
            break;
        case QEvent::Move:
        case QEvent::LayoutRequest:
        case QEvent::ScreenChangeInternal:
            look_again();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Once for any number of changes, after the window has taken them in.
    void look_again()
    {
        if (asked)
            return;
        asked = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                asked = false;
                fit();
            },
            Qt::QueuedConnection);
    }

    void watch(QScreen *screen)
    {
        if (screen == watched)
            return;
        disconnect(screen_changes);
        watched = screen;
        if (screen)
            screen_changes = connect(screen, &QScreen::availableGeometryChanged, this, [this] {
                look_again();
            });
    }

    void fit()
    {
        if (!content || !window->isVisible())
            return;
        QScreen *screen = window->screen();
        watch(screen);
        if (!screen)
            return;
        // The frame is known once the window system has put the window up.
        const QSize frame = (window->frameGeometry().size() - window->size()).expandedTo(QSize(0, 0));
        const QSize room = screen->availableGeometry().size() - frame;
        // What the window adds around its central widget: its bars.
        if (!area)
            bars = (window->minimumSizeHint() - layout_minimum(content)).expandedTo(QSize(0, 0));
        const QSize content_minimum = content->minimumSizeHint();
        const QSize needed = content_minimum + bars;
        const int scroll_bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
        bool wide_enough = needed.width() <= room.width();
        bool high_enough = needed.height() <= room.height();
        // A scroll bar for one direction takes room from the other.
        if (!high_enough && needed.width() + scroll_bar > room.width())
            wide_enough = false;
        if (!wide_enough && needed.height() + scroll_bar > room.height())
            high_enough = false;
        if (wide_enough && high_enough) {
            if (area)
                take_out_of_scroll_area();
            return;
        }
        if (!area)
            put_into_scroll_area();
        // The window keeps what it needs in the direction that fits, and
        // can be as small as a scroll area in the other.
        area->setMinimumSize(wide_enough ? content_minimum.width() + scroll_bar : 0,
                             high_enough ? content_minimum.height() + scroll_bar : 0);
        window->layout()->activate();
        const QSize size = window->size().expandedTo(window->minimumSize()).boundedTo(room);
        if (size != window->size())
            window->resize(size);
    }

    // Moving a widget between parents of one window keeps its place in the
    // window's focus chain, but takes the keyboard focus away from it.
    void put_into_scroll_area()
    {
        QPointer<QWidget> focus = window->focusWidget();
        area = new QScrollArea(window);
        area->setObjectName(u"scrollArea_central"_s);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        // No stop of its own in the tab order; it still scrolls to the
        // widget that Tab moves to.
        area->setFocusPolicy(Qt::NoFocus);
        // Into the scroll area, which the window's layout then lets go of.
        area->setWidget(content);
        window->setCentralWidget(area);
        // At once, not when the window's layout would show it.
        area->show();
        give_back(focus);
    }

    void take_out_of_scroll_area()
    {
        QPointer<QWidget> focus = window->focusWidget();
        content->setParent(window);
        // The scroll area, empty now.
        delete window->takeCentralWidget();
        area = nullptr;
        window->setCentralWidget(content);
        content->setAutoFillBackground(content_fills_background);
        content->show();
        give_back(focus);
    }

    // The window's focus widget, whether or not the window is active yet.
    void give_back(const QPointer<QWidget> &focus)
    {
        if (focus && content->isAncestorOf(focus) && focus->isVisible())
            focus->setFocus(Qt::OtherFocusReason);
    }

    QMainWindow *window;
    QPointer<QWidget> content;
    bool content_fills_background;
    QScrollArea *area = nullptr;
    QSize bars;
    QPointer<QScreen> watched;
    QMetaObject::Connection screen_changes;
    bool asked = false;
};

} // namespace

void keep_on_screen(QMainWindow *window)
{
    new ScreenFit(window);
}
