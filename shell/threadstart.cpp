// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "threadstart.h"

#include "qtcompat.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#if defined(Q_OS_UNIX) && defined(__GLIBC__)
#include <malloc.h>
#include <pthread.h>
#endif

using namespace Qt::StringLiterals;

namespace {

const QString NO_MEMORY = u"zarvin: не хватает памяти, и программа завершается.\n"_s;
// As QThread::start reports the failure, since Qt 5, followed by the reason.
const QString TOOLKIT_NO_THREAD = u"QThread::start: Thread creation error"_s;

QtMessageHandler previous_handler = nullptr;
std::terminate_handler previous_terminate = nullptr;
// The sentence, made while memory is still there.
QByteArray no_memory_sentence;

void print(const QByteArray &text)
{
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
}

// Other threads may hold the toolkit's locks: nothing is torn down.
[[noreturn]] void end_short_of_memory(const QByteArray &what)
{
    print(no_memory_sentence);
    print(what);
    print(QByteArrayLiteral("\n"));
    std::fflush(stderr);
    std::_Exit(1);
}

void on_terminate()
{
    if (const std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::bad_alloc &) {
            end_short_of_memory(QByteArrayLiteral("std::bad_alloc"));
        } catch (...) {
        }
    }
    if (previous_terminate)
        previous_terminate();
    std::abort();
}

void watch_message(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    end_if_a_thread_did_not_start(message);
    previous_handler(type, context, message);
}

} // namespace

void keep_threads_small()
{
#if defined(Q_OS_UNIX) && defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) == 0) {
        pthread_attr_setstacksize(&attributes, std::size_t(1) << 20);
        pthread_setattr_default_np(&attributes);
        pthread_attr_destroy(&attributes);
    }
#endif
}

void end_when_memory_runs_out()
{
    no_memory_sentence = NO_MEMORY.toLocal8Bit();
    previous_terminate = std::set_terminate(on_terminate);
    // The toolkit hands back its own handler where none was installed.
    previous_handler = qInstallMessageHandler(watch_message);
}

void end_if_a_thread_did_not_start(const QString &message)
{
    // Toolkit workaround (Qt 6.4): a paint handed to a pool thread that did not start waits for it for ever, deaf to
    // the event loop. Guarded by zarvin_ends_cleanly@memory.
    if (message.startsWith(TOOLKIT_NO_THREAD))
        end_short_of_memory(message.toLocal8Bit());
}

void end_unless_memory_for(std::size_t bytes, const char *what)
{
    void *room = std::malloc(bytes);
    if (!room)
        end_short_of_memory(QByteArray(what));
    std::free(room);
}
