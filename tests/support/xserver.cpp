// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "xserver.h"

#include "qtcompat.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cmath>

using namespace Qt::StringLiterals;

namespace zarvin_test {

// Runs a program to its end and tells whether it exited normally with code 0. The wait keeps
// processing the test's own events, so the window can react while the program waits for it. After
// 60 seconds it gives up, leaves `output` untouched, and the QProcess destructor kills the
// program. Otherwise `output` is filled even when the exit code is not 0.
bool run_program(const QString &program, const QStringList &arguments, QByteArray *output)
{
    QProcess process;
    process.start(program, arguments);
    if (!QTest::qWaitFor(
            [&] {
                return process.state() == QProcess::NotRunning;
            },
            60000))
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    const QByteArray errors = process.readAllStandardError();
    // Logged as information, so error output alone does not make the call fail; the exit status
    // decides.
    if (!errors.isEmpty())
        qInfo("%s: %s", qPrintable(program), errors.constData());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool xdotool(const QStringList &arguments)
{
    return run_program(u"xdotool"_s, arguments);
}

namespace {

// The point of `widget` in the X server's own pixels, which a scale factor
// makes more than the toolkit's.
QStringList server_point(const QWidget *widget, const QPoint &point)
{
    const QPoint global = widget->mapToGlobal(point);
    // The window handle exists only once the native window has been created, so the window must
    // have been shown before. At a ratio of 1.5 a global x of 101 becomes 151.5 and is rounded to
    // 152.
    const qreal ratio = widget->window()->windowHandle()->devicePixelRatio();
    return {QString::number(std::lround(global.x() * ratio)), QString::number(std::lround(global.y() * ratio))};
}

} // namespace

bool x_show_active(QWidget *window)
{
    window->show();
    // The order matters: X refuses the input focus to a window that is not yet viewable, so
    // exposure is awaited first.
    return QTest::qWaitForWindowExposed(window) &&
           xdotool({u"windowfocus"_s, u"--sync"_s, QString::number(window->winId())}) &&
           QTest::qWaitForWindowActive(window);
}

bool x_point_at(const QWidget *widget, const QPoint &point)
{
    const QStringList xy = server_point(widget, point);
    // xdotool waits for the pointer to move, and so for ever where it is
    // there already.
    QByteArray where;
    if (!run_program(u"xdotool"_s, {u"getmouselocation"_s, u"--shell"_s}, &where))
        return false;
    // The line end belongs to the search, or X=12 would also match X=120.
    const bool there =
        where.contains("X=" + xy.at(0).toLatin1() + "\n") && where.contains("Y=" + xy.at(1).toLatin1() + "\n");
    return there || xdotool(QStringList{u"mousemove"_s, u"--sync"_s} + xy);
}

bool x_click(const QWidget *widget, const QPoint &point)
{
    return x_point_at(widget, point) && xdotool({u"click"_s, u"1"_s});
}

bool x_drag(const QWidget *widget, const QPoint &from, const QPoint &to, int steps)
{
    if (!x_point_at(widget, from) || !xdotool({u"mousedown"_s, u"1"_s}))
        return false;
    for (int step = 1; step <= steps; ++step) {
        // Short drags with many steps may round neighbouring steps to the same pixel; x_point_at
        // then skips the move instead of waiting for one that never comes.
        if (!x_point_at(widget, from + (to - from) * step / steps))
            return false;
    }
    return xdotool({u"mouseup"_s, u"1"_s});
}

bool x_turn_wheel(const QWidget *widget, const QPoint &point, WheelTurn turn)
{
    // X reports the wheel as buttons: 4 is a turn up, 5 a turn down.
    return x_point_at(widget, point) && xdotool({u"click"_s, turn == WheelTurn::Up ? u"4"_s : u"5"_s});
}

// Sends a Shift press through the X server and waits until the application sees it. Events arrive
// in order, so the input sent earlier has arrived by then.
bool x_events_arrived()
{
    class ShiftWatch : public QObject
    {
    public:
        bool seen = false;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // Either event will do: a key press is preceded by a ShortcutOverride. Both are
            // QKeyEvents, which the cast relies on.
            if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
                static_cast<QKeyEvent *>(event)->key() == Qt::Key_Shift)
                seen = true;
            return QObject::eventFilter(watched, event);
        }
    };
    ShiftWatch watch;
    // Installed before the key is sent, because the press can already arrive while xdotool is
    // still running.
    qApp->installEventFilter(&watch);
    const bool arrived = xdotool({u"key"_s, u"shift"_s}) && QTest::qWaitFor(
                                                                [&] {
                                                                    return watch.seen;
                                                                },
                                                                60000);
    qApp->removeEventFilter(&watch);
    return arrived;
}

} // namespace zarvin_test
