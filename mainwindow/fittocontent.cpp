#include "fittocontent.h"

#include <QAbstractScrollArea>
#include <QLayout>
#include <QList>
#include <QWidget>

void fit_to_content(QWidget *widget)
{
    // A scroll area scrolls what does not fit, so nothing in it is cut off
    // and its limits stay.
    if (qobject_cast<QAbstractScrollArea *>(widget))
        return;
    // The layout of a hidden page takes in new hints of its widgets only when
    // the page is next shown; bring it up to date first, so that the hint
    // measured here is that of the current content.
    if (QLayout *layout = widget->layout())
        layout->activate();
    const QSize needed = widget->minimumSizeHint();
    if (!needed.isValid())
        return;
    if (widget->maximumWidth() < needed.width())
        widget->setMaximumWidth(needed.width());
    if (widget->maximumHeight() < needed.height())
        widget->setMaximumHeight(needed.height());
    // An explicit minimum takes the place of the hint in a layout.
    if (widget->minimumWidth() > 0 && widget->minimumWidth() < needed.width())
        widget->setMinimumWidth(needed.width());
    if (widget->minimumHeight() > 0 && widget->minimumHeight() < needed.height())
        widget->setMinimumHeight(needed.height());
}

void fit_tree_to_content(QWidget *root)
{
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (auto it = widgets.crbegin(); it != widgets.crend(); ++it)
        fit_to_content(*it);
    fit_to_content(root);
}
