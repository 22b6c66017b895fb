// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "programicon.h"

#include "qtcompat.h"

#include <QApplication>
#include <QEvent>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

constexpr int BUILT_IN_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Waits for the window's first paint, then gives the application the icon
// on the event loop's next round, when the frame is on the screen.
class IconAfterFirstFrame : public QObject
{
public:
    explicit IconAfterFirstFrame(QWidget *window) : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                QApplication::setWindowIcon(program_icon());
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Outside any namespace: the resource's initialiser is declared where the
// macro stands, and the library's copy is only linked in when it is called.
static void load_built_in_icons()
{
    Q_INIT_RESOURCE(zarvin_icons);
}

QString program_id()
{
    return u"org.example.zarvin"_s;
}

QIcon program_icon()
{
    load_built_in_icons();
    QIcon built_in;
    for (const int size : BUILT_IN_SIZES)
        built_in.addFile(u":/zarvin/icons/%1x%1/zarvin.png"_s.arg(size), QSize(size, size));
    return QIcon::fromTheme(program_id(), built_in);
}

void give_program_icon_after_first_frame(QWidget &window)
{
    new IconAfterFirstFrame(&window);
}
