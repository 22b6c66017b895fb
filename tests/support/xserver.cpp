// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "xserver.h"

#include "qtcompat.h"

#include <QApplication>
#include <QKeyEvent>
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

bool x_point_at(const QWidget *widget, const QPoint &point)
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
    return there || xdotool({u"mousemove"_s, u"--sync"_s, x, y});
}

bool x_click(const QWidget *widget, const QPoint &point)
{
    return x_point_at(widget, point) && xdotool({u"click"_s, u"1"_s});
}

bool x_events_arrived()
{
    class ShiftWatch : public QObject
    {
    public:
        bool seen = false;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
                static_cast<QKeyEvent *>(event)->key() == Qt::Key_Shift)
                seen = true;
            return QObject::eventFilter(watched, event);
        }
    };
    ShiftWatch watch;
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
