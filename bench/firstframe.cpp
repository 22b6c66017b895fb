// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// Loaded into a program with LD_PRELOAD by the benchmark: when the program's
// first window has been painted whole and the X server has taken the frame,
// prints the time since the benchmark started the program and ends it. The
// benchmark gives its monotonic clock at the moment it started the program in
// ZARVIN_BENCH_STARTED_NS.
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

qint64 monotonic_nanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Sees every event of the program. A window's expose and update requests are
// delivered here, so that what follows their delivery (the frame handed to
// the X server) is known to be done; the first of them in which a top-level
// widget was painted is the first frame.
class FirstFrame : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            window_painted = true;
        if (delivering || !watched->isWindowType() ||
            (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest))
            return QObject::eventFilter(watched, event);
        delivering = true;
        window_painted = false;
        watched->event(event);
        delivering = false;
        if (window_painted)
            finish();
        return true;
    }

private:
    static void finish()
    {
        // A round trip on the program's own connection, without delivering
        // any event the program has posted meanwhile: once the answer is
        // there, the server has drawn everything sent before.
        if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            free(xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()), nullptr));
        const qint64 started = qEnvironmentVariable("ZARVIN_BENCH_STARTED_NS").toLongLong();
        std::printf("startup_ms %.4f\n", double(monotonic_nanoseconds() - started) / 1e6);
        std::fflush(stdout);
        _exit(0);
    }

    bool delivering = false;
    bool window_painted = false;
};

void watch_for_first_frame()
{
    QCoreApplication::instance()->installEventFilter(new FirstFrame);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watch_for_first_frame)
