// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "xserver.h"

#include "qtcompat.h"

#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cmath>

using namespace Qt::StringLiterals;

namespace zarvin_test {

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
    const qreal ratio = widget->window()->windowHandle()->devicePixelRatio();
    return {QString::number(std::lround(global.x() * ratio)), QString::number(std::lround(global.y() * ratio))};
}

// Moves the pointer to `point` of `widget` and waits until it is there.
bool move_pointer(const QWidget *widget, const QPoint &point)
{
    const QStringList xy = server_point(widget, point);
    // xdotool waits for the pointer to move, and so for ever where it is
    // there already.
    QByteArray where;
    if (!run_program(u"xdotool"_s, {u"getmouselocation"_s, u"--shell"_s}, &where))
        return false;
    const bool there =
        where.contains("X=" + xy.at(0).toLatin1() + "\n") && where.contains("Y=" + xy.at(1).toLatin1() + "\n");
    return there || xdotool(QStringList{u"mousemove"_s, u"--sync"_s} + xy);
}

} // namespace

bool x_click(const QWidget *widget, const QPoint &point)
{
    return move_pointer(widget, point) && xdotool({u"click"_s, u"1"_s});
}

bool x_drag(const QWidget *widget, const QPoint &from, const QPoint &to, int steps)
{
    if (!move_pointer(widget, from) || !xdotool({u"mousedown"_s, u"1"_s}))
        return false;
    for (int step = 1; step <= steps; ++step) {
        if (!move_pointer(widget, from + (to - from) * step / steps))
            return false;
    }
    return xdotool({u"mouseup"_s, u"1"_s});
}

bool x_turn_wheel(const QWidget *widget, const QPoint &point, WheelTurn turn)
{
    return move_pointer(widget, point) && xdotool({u"click"_s, turn == WheelTurn::Up ? u"4"_s : u"5"_s});
}

} // namespace zarvin_test
