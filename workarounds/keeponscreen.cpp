// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "keeponscreen.h"

#include "qtcompat.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <utility>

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

// The first and last pixel of a stretch of the form, in one direction.
struct Span
{
    int first;
    int last;

    [[nodiscard]] int length() const
    {
        return last - first + 1;
    }
};

// Scrolls `bar`, whose view is `view` pixels long, as little as it takes to
// show the first of these stretches that the view holds: `whole` with
// `margin` around it, `whole` alone, `part` with the margin, `part` alone;
// where none fits, the middle of `part`.
void bring_into_view(QScrollBar *bar, int view, Span whole, Span part, int margin)
{
    const auto widened = [margin](Span span) {
        return Span{span.first - margin, span.last + margin};
    };
    Span shown{};
    bool fits = false;
    for (const Span span : {widened(whole), whole, widened(part), part}) {
        if (span.length() <= view) {
            shown = span;
            fits = true;
            break;
        }
    }
    if (!fits) {
        const int middle = (part.first + part.last) / 2;
        shown = {middle - view / 2, middle - view / 2 + view - 1};
    }
    if (shown.first < bar->value())
        bar->setValue(shown.first);
    else if (shown.last > bar->value() + view - 1)
        bar->setValue(shown.last - view + 1);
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
        // The fields that a turn of the wheel steps.
        const QList<QAbstractSpinBox *> spin_boxes = content->findChildren<QAbstractSpinBox *>();
        for (QAbstractSpinBox *field : spin_boxes) {
            fields.append({field, field->focusPolicy()});
            field->installEventFilter(this);
        }
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget * /*old*/, QWidget *now) {
            if (area && now && content && content->isAncestorOf(now))
                reveal_focus_soon();
        });
        // A list keeps the keyboard when its rows change (a deletion), and
        // the keyboard is then at its current row.
        const QList<QAbstractItemView *> views = content->findChildren<QAbstractItemView *>();
        for (QAbstractItemView *view : views) {
            if (QItemSelectionModel *selection = view->selectionModel()) {
                connect(selection, &QItemSelectionModel::currentChanged, this, [this, view] {
                    if (area && view->hasFocus())
                        reveal_focus_soon();
                });
            }
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == content) {
            if (event->type() == QEvent::LayoutRequest)
                look_again();
            // The widget with the keyboard may have moved.
            if (area && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize))
                reveal_focus_soon();
            return false;
        }
        if (watched != window) {
            // A field's events. Left ignored, a turn of the wheel over a
            // field without the keyboard goes on to the field's parents and
            // so to the scroll area, which scrolls the form.
            if (event->type() == QEvent::Wheel && area && !static_cast<QWidget *>(watched)->hasFocus()) {
                event->ignore();
                return true;
            }
            return false;
        }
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

    // Once for any number of moves, after the layouts have placed the widget
    // with the keyboard.
    void reveal_focus_soon()
    {
        if (revealing)
            return;
        revealing = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                revealing = false;
                reveal_focus();
            },
            Qt::QueuedConnection);
    }

    // Scrolls the window's focus widget into the scroll area's view, with a
    // line of text around it; a widget larger than the view is shown around
    // where the keyboard is in it (a field's cursor, the list's current row).
    void reveal_focus()
    {
        QWidget *focus = window->focusWidget();
        if (!area || !content || !focus || !content->isAncestorOf(focus) || !focus->isVisible())
            return;
        const QRect whole(focus->mapTo(content.data(), QPoint(0, 0)), focus->size());
        QRect part = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        part = QRect(focus->mapTo(content.data(), part.topLeft()), part.size()).intersected(whole);
        if (part.isEmpty())
            part = whole;
        const int margin = content->fontMetrics().height();
        const QSize view = area->viewport()->size();
        bring_into_view(area->horizontalScrollBar(), view.width(), {whole.left(), whole.right()},
                        {part.left(), part.right()}, margin);
        // In a list, the keyboard is at its current row, and the card beside
        // the list begins at the top of the form: the view shows the form
        // from its top down to the row where it can.
        const bool list = qobject_cast<QAbstractItemView *>(focus);
        bring_into_view(area->verticalScrollBar(), view.height(),
                        list ? Span{0, part.bottom()} : Span{whole.top(), whole.bottom()}, {part.top(), part.bottom()},
                        margin);
    }

    // In the scroll area, the wheel over a field scrolls the form unless the
    // keyboard is in the field, and so gives the field no keyboard either;
    // where the window fits, the fields keep the form's behaviour.
    // Toolkit workaround (Qt 6.4): a spin box or date field under the wheel steps its value and takes the keyboard,
    // so a form scrolled by the wheel stops at the first field. Guarded by
    // test_small_screen::theWheelOverAFieldWithoutTheKeyboardScrollsTheForm.
    void set_field_wheel_rule(bool scrolling)
    {
        for (const auto &[field, policy] : std::as_const(fields)) {
            if (field)
                field->setFocusPolicy(scrolling ? Qt::StrongFocus : policy);
        }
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
        const std::optional<QSize> available = usable_size(screen->availableGeometry());
        if (!available)
            return;
        // The frame is known once the window system has put the window up.
        const QSize frame = (window->frameGeometry().size() - window->size()).expandedTo(QSize(0, 0));
        const QSize room = *available - frame;
        if (room.isEmpty())
            return;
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
    // Toolkit workaround (Qt 6.4): a widget given a new parent loses the keyboard focus, even within its window.
    // Guarded by test_small_screen::theKeyboardIsInSightAfterEachStep.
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
        for (QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
            connect(bar, &QScrollBar::rangeChanged, this, &ScreenFit::reveal_focus_soon);
        set_field_wheel_rule(true);
        give_back(focus);
        reveal_focus_soon();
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
        set_field_wheel_rule(false);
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
    QList<std::pair<QPointer<QAbstractSpinBox>, Qt::FocusPolicy>> fields;
    bool revealing = false;
};

} // namespace

std::optional<QSize> usable_size(const QRect &area)
{
    // QRect::size() would overflow first.
    const qint64 width = qint64(area.right()) - area.left() + 1;
    const qint64 height = qint64(area.bottom()) - area.top() + 1;
    if (width <= 0 || height <= 0 || width > QWIDGETSIZE_MAX || height > QWIDGETSIZE_MAX)
        return std::nullopt;
    return QSize(int(width), int(height));
}

void keep_on_screen(QMainWindow *window)
{
    new ScreenFit(window);
}
