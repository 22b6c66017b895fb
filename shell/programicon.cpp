// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "programicon.h"

#include "qtcompat.h"
#include "threadstart.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstddef>

using namespace Qt::StringLiterals;

namespace {

constexpr int BUILT_IN_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256};

// What giving the window `icon` takes at most at once: each of its sizes
// painted, turned into an image, and copied for the window system twice.
std::size_t room_for_window_icon(const QIcon &icon)
{
    std::size_t pixels = 0;
    for (const QSize size : icon.availableSizes())
        pixels += std::size_t(size.width()) * std::size_t(size.height());
    return 4 * pixels * sizeof(quint32);
}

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
                const QIcon icon = program_icon();
                // Toolkit workaround (Qt 6.8): X's copies of the icon are made unchecked; short of memory, a crash.
                // Guarded by zarvin_ends_cleanly@memory (96 MiB, Debian 13 with qt6-svg).
                end_unless_memory_for(room_for_window_icon(icon), "the window's icon");
                QApplication::setWindowIcon(icon);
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
