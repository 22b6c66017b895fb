// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "termination.h"

#include <QCoreApplication>

// Signals that end a program are POSIX; on Windows it ends by its window.
#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int signal_pipe[2] = {-1, -1};
volatile std::sig_atomic_t ending = 0;

// The event loop did not end the program in time: the process ends as the
// loop would have ended it.
void on_grace_over(int)
{
    ::_exit(0);
}

void on_termination_signal(int)
{
    const char byte = 1;
    // Async-signal-safe; a full pipe already holds a request to quit.
    const ssize_t written = ::write(signal_pipe[1], &byte, 1);
    static_cast<void>(written);
    // The first signal sets the alarm; a later one does not put it off.
    // Until then SIGALRM keeps its own meaning.
    if (!ending) {
        ending = 1;
        struct sigaction grace = {};
        grace.sa_handler = on_grace_over;
        sigemptyset(&grace.sa_mask);
        ::sigaction(SIGALRM, &grace, nullptr);
        ::alarm(TERMINATION_GRACE_SECONDS);
    }
}

} // namespace

void quit_on_termination_signals(QCoreApplication &application)
{
    if (signal_pipe[0] != -1 || ::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto *notifier = new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, &application);
    // The first signal ends the program; the pipe need not be read.
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [notifier] {
        notifier->setEnabled(false);
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = on_termination_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}
#else
void quit_on_termination_signals(QCoreApplication &)
{}
#endif
