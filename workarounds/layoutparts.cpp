// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "layoutparts.h"

#include "interfacefactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMenuBar>
#include <QStackedWidget>
#include <QToolBar>

namespace {

// A stack of pages without a name of its own, such as the one that holds the
// editor's buttons, is only a means of the layout: it is a plain grouping
// without a name, which a screen reader passes over, not a "layered pane" it
// says each time the focus enters it, nor named after the group box around
// it, which the reader has just said. A stack given a name is the layered
// pane it is.
bool is_stack(QObject *object)
{
    return qobject_cast<QStackedWidget *>(object);
}

// Toolkit workaround (Qt 6.4, with Orca 43): a stack of pages is a layered pane named after the group box around it.
// Guarded by orca_transcript.py's NEVER_HEARD and its first step.
class LayoutStackInterface : public QAccessibleWidget, public OwnAccessibleInterface
{
public:
    explicit LayoutStackInterface(QWidget *stack) : QAccessibleWidget(stack, QAccessible::LayeredPane)
    {}

    [[nodiscard]] QAccessible::Role role() const override
    {
        return widget()->accessibleName().isEmpty() ? QAccessible::Grouping : QAccessible::LayeredPane;
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name)
            return widget()->accessibleName();
        return QAccessibleWidget::text(type);
    }

    // The pages are its children, in their order, as in the toolkit's own;
    // only the page shown is under the pointer.
    [[nodiscard]] int childCount() const override
    {
        return stack()->count();
    }
    [[nodiscard]] QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < stack()->count() ? QAccessible::queryAccessibleInterface(stack()->widget(index))
                                                      : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? stack()->indexOf(qobject_cast<QWidget *>(child->object())) : -1;
    }
    [[nodiscard]] QAccessibleInterface *childAt(int x, int y) const override
    {
        QWidget *page = stack()->currentWidget();
        if (!stack()->isVisible() || !page || !page->rect().contains(page->mapFromGlobal(QPoint(x, y))))
            return nullptr;
        return QAccessible::queryAccessibleInterface(page);
    }

private:
    [[nodiscard]] QStackedWidget *stack() const
    {
        return static_cast<QStackedWidget *>(widget());
    }
};

// The window's menu bar and tool bar hold nothing: shown empty, they are
// no part of the window to a screen reader, which otherwise reads them as
// the first two lines of the window in flat review, "tool bar", "menu bar".
// Toolkit workaround (Qt 6.4, with Orca 43): an empty menu bar or tool bar is read as a line of the window.
// Guarded by orca_transcript.py's step "flat review of the empty window, from the top".
bool is_empty_bar(QObject *object)
{
    auto *bar = qobject_cast<QWidget *>(object);
    return bar && (qobject_cast<QMenuBar *>(object) || qobject_cast<QToolBar *>(object)) && bar->actions().isEmpty();
}

class EmptyBarInterface : public QAccessibleWidget, public OwnAccessibleInterface
{
public:
    explicit EmptyBarInterface(QWidget *bar)
        : QAccessibleWidget(bar, qobject_cast<QMenuBar *>(bar) ? QAccessible::MenuBar : QAccessible::ToolBar)
    {}

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (widget()->actions().isEmpty())
            state.invisible = true;
        return state;
    }
};

QAccessibleInterface *layout_part_interface(const QString & /*class_name*/, QObject *object)
{
    if (is_stack(object))
        return new LayoutStackInterface(static_cast<QWidget *>(object));
    if (is_empty_bar(object))
        return new EmptyBarInterface(static_cast<QWidget *>(object));
    return nullptr;
}

bool is_layout_part(QObject *object)
{
    return is_stack(object) || is_empty_bar(object);
}

} // namespace

void pass_over_layout_parts(QWidget *window)
{
    use_interface_factory(window, layout_part_interface, is_layout_part);
}
