// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "activationpaint.h"

#include "qtcompat.h"

#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QStringList>
#include <QStyle>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// The toolkit's own styles, which draw a window alike whether it is active
// or not, but for its palette.
bool is_toolkit_style(const QStyle *style)
{
    static const QStringList own{u"fusion"_s, u"windows"_s, u"windowsvista"_s, u"macos"_s};
    return style && own.contains(style->objectName(), Qt::CaseInsensitive);
}

// Toolkit workaround (Qt 6.8, with Debian 13's Breeze): nothing is repainted on (de)activation if the palette's
// groups are alike. Guarded by test_group_box_pictures::theBoxesLookAsTheStylePaintsThem (Breeze, inactive window).
class ActivationPaint : public QObject
{
public:
    explicit ActivationPaint(QWidget *window) : QObject(window), window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window && event->type() == QEvent::ActivationChange && window->isVisible() &&
            window->palette().isEqual(QPalette::Active, QPalette::Inactive) && !is_toolkit_style(window->style()))
            window->update();
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *window;
};

} // namespace

void paint_again_on_activation(QWidget *window)
{
    new ActivationPaint(window);
}
