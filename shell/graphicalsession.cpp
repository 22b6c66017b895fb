// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "graphicalsession.h"

#include "qtcompat.h"
#include "threadstart.h"

#include <QList>
#include <QMessageLogContext>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString NO_GRAPHICAL_SESSION =
    u"zarvin: программе нужен графический сеанс, а открыть окно не удалось ни на одном дисплее.\n"_s;

// A message held back while the toolkit starts, with copies of what its
// context points to.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QMutex held_lock;
QList<HeldMessage> held;
// Where messages went before; null while none is held back.
QtMessageHandler previous_handler = nullptr;

void hold_message(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    end_if_a_thread_did_not_start(text);
    if (type == QtFatalMsg) {
        // The toolkit found no window system it could open. What it said
        // on the way (which displays it tried) is dropped with it. The
        // process ends here, inside the toolkit's start, so nothing of it
        // is torn down.
        const QByteArray sentence = NO_GRAPHICAL_SESSION.toLocal8Bit();
        std::fwrite(sentence.constData(), 1, static_cast<std::size_t>(sentence.size()), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    const QMutexLocker locker(&held_lock);
    held.append({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

void expect_graphical_session()
{
    previous_handler = qInstallMessageHandler(hold_message);
}

void graphical_session_opened()
{
    qInstallMessageHandler(std::exchange(previous_handler, nullptr));
    QList<HeldMessage> messages;
    {
        const QMutexLocker locker(&held_lock);
        messages = std::exchange(held, {});
    }
    for (const HeldMessage &message : std::as_const(messages)) {
        const QMessageLogContext context(message.file.isNull() ? nullptr : message.file.constData(), message.line,
                                         message.function.isNull() ? nullptr : message.function.constData(),
                                         message.category.isNull() ? nullptr : message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}
