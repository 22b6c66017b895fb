// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "xserver.h"

#include "qtcompat.h"

#include <QPoint>
#include <QProcess>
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

// Puts the pointer at `point` of `widget` through the X server and presses
// and lets go of its `button` there (1 the left one, 4 and 5 the wheel's
// turns up and down).
bool x_button(const QWidget *widget, const QPoint &point, int button)
{
    // The server counts in the screen's own pixels, which a scale factor
    // makes more than the toolkit's.
    const QPoint global = widget->mapToGlobal(point);
    const qreal ratio = widget->window()->windowHandle()->devicePixelRatio();
    const QString x = QString::number(std::lround(global.x() * ratio));
    const QString y = QString::number(std::lround(global.y() * ratio));
    // xdotool waits for the pointer to move, and so for ever where it is
    // there already.
    QByteArray where;
    if (!run_program(u"xdotool"_s, {u"getmouselocation"_s, u"--shell"_s}, &where))
        return false;
    const bool there = where.contains("X=" + x.toLatin1() + "\n") && where.contains("Y=" + y.toLatin1() + "\n");
    if (!there && !xdotool({u"mousemove"_s, u"--sync"_s, x, y}))
        return false;
    return xdotool({u"click"_s, QString::number(button)});
}

} // namespace

bool x_click(const QWidget *widget, const QPoint &point)
{
    return x_button(widget, point, 1);
}

bool x_turn_wheel(const QWidget *widget, const QPoint &point, WheelTurn turn)
{
    return x_button(widget, point, turn == WheelTurn::Up ? 4 : 5);
}

} // namespace zarvin_test
