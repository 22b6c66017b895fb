// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "linkopening.h"

#include "editorhints.h"
#include "qtcompat.h"

#include <QDesktopServices>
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

} // namespace

void open_links_outside(QTextBrowser *browser)
{
    // The browser would otherwise hand the link to the toolkit itself, and
    // a failure would only be printed on the program's output.
    browser->setOpenLinks(false);
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [browser](const QUrl &url) {
        if (!open_quietly(url))
            explain_at(browser, CANNOT_OPEN);
    });
}
