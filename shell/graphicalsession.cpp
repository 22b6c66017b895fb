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
#include <QStringList>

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

// What the toolkit said on its way to `fatal`, in one line: the display or
// the platform plugin it could not open, and the plugins it has.
QString what_failed(const QString &fatal)
{
    QStringList said;
    {
        const QMutexLocker locker(&held_lock);
        for (const HeldMessage &message : std::as_const(held)) {
            if (message.type != QtDebugMsg && message.type != QtInfoMsg)
                said << message.text.simplified();
        }
    }
    // The last paragraph of the toolkit's message lists its plugins.
    const QString plugins = fatal.section(u'\n', -1, -1, QString::SectionSkipEmpty).simplified();
    if (plugins.startsWith(u"Available platform plugins"_s))
        said << plugins;
    else if (said.isEmpty())
        said << fatal.simplified();
    for (QString &sentence : said) {
        if (!sentence.endsWith(u'.'))
            sentence += u'.';
    }
    return said.join(u' ');
}

void hold_message(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    end_if_a_thread_did_not_start(text);
    if (type == QtFatalMsg) {
        // The toolkit found no window system it could open. The process
        // ends here, inside the toolkit's start, so nothing of it is torn
        // down.
        const QByteArray sentence = (NO_GRAPHICAL_SESSION + what_failed(text) + u'\n').toLocal8Bit();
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

void draw_without_opengl()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}
