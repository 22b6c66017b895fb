// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "linkopening.h"

#include "editorhints.h"
#include "logging.h"
#include "qtcompat.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QThread>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

const QString CANNOT_OPEN = u"Не удалось открыть ссылку: в системе не нашлось программы, которая её открывает."_s;

// Where messages go outside open_quietly(), and the thread it runs on.
QtMessageHandler outside_handler = nullptr;
QThread *opening_thread = nullptr;

void drop_opening_warnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Only what the toolkit says while it looks for a program to open the
    // link with; a failure is told at the card instead.
    if (QThread::currentThread() == opening_thread && type == QtWarningMsg)
        return;
    outside_handler(type, context, text);
}

bool open_quietly(const QUrl &url)
{
    opening_thread = QThread::currentThread();
    outside_handler = qInstallMessageHandler(drop_opening_warnings);
    const bool opened = QDesktopServices::openUrl(url);
    qInstallMessageHandler(outside_handler);
    return opened;
}

#ifdef Q_OS_UNIX
// The desktop's opener, xdg-open, where the program starts it itself: on an
// X11 or Wayland desktop, outside a sandbox (whose desktop portal the toolkit
// asks instead). Empty elsewhere, and where there is none on the search path.
QString desktop_opener()
{
    const QString platform = QGuiApplication::platformName();
    if (platform != u"xcb"_s && !platform.startsWith(u"wayland"_s))
        return {};
    if (QFileInfo::exists(u"/.flatpak-info"_s) || qEnvironmentVariableIsSet("SNAP"))
        return {};
    return QStandardPaths::findExecutable(u"xdg-open"_s);
}

// Runs `opener` with `url` as its one argument, with no shell between them.
// A failure to start, a non-zero exit or a crash is told at `browser` while
// it is shown; what the opener prints goes to the program's log at debug
// level.
void start_opener(const QString &opener, const QUrl &url, QTextBrowser *browser)
{
    // Toolkit workaround (Qt 6.4): QDesktopServices::openUrl() starts xdg-open
    // detached, so it reports success whatever xdg-open ends with, lets its
    // complaint through to the program's stderr, and keeps the first xdg-open
    // it found for the whole session. Guarded by
    // test_links::anOpenerThatFailsIsExplainedAtTheCard.

    // The process lives as long as the opener runs, which may be longer than
    // the card: with no parent to end it, it is never killed with the window.
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments({QString::fromLatin1(url.toEncoded())});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::MergedChannels);
    const QPointer<QTextBrowser> card(browser);
    const auto failed = [card] {
        if (card && card->isVisible())
            explain_at(card, CANNOT_OPEN);
    };
    QObject::connect(process, &QProcess::readyRead, process, [process] {
        qCDebug(zarvin_log).noquote() << "xdg-open:" << QString::fromLocal8Bit(process->readAll()).trimmed();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
        // A crash is told when the process has finished.
        if (error != QProcess::FailedToStart)
            return;
        qCDebug(zarvin_log).noquote() << "xdg-open did not start:" << process->errorString();
        failed();
        process->deleteLater();
    });
    QObject::connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process,
                     [process, failed](int code, QProcess::ExitStatus status) {
                         const QByteArray rest = process->readAll();
                         if (!rest.isEmpty())
                             qCDebug(zarvin_log).noquote() << "xdg-open:" << QString::fromLocal8Bit(rest).trimmed();
                         if (status != QProcess::NormalExit || code != 0) {
                             qCDebug(zarvin_log) << "xdg-open failed, exit code" << code << "status" << status;
                             failed();
                         }
                         process->deleteLater();
                     });
    process->start();
}
#endif

void open_outside(const QUrl &url, QTextBrowser *browser)
{
#ifdef Q_OS_UNIX
    if (const QString opener = desktop_opener(); !opener.isEmpty()) {
        start_opener(opener, url, browser);
        return;
    }
#endif
    if (!open_quietly(url))
        explain_at(browser, CANNOT_OPEN);
}

} // namespace

void open_links_outside(QTextBrowser *browser)
{
    // The browser would otherwise hand the link to the toolkit itself, and
    // a failure would only be printed on the program's output.
    browser->setOpenLinks(false);
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [browser](const QUrl &url) {
        open_outside(url, browser);
    });
}
