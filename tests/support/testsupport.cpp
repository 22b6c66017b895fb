// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "testsupport.h"

#include "qtcompat.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStringList>
#include <QStyleFactory>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace zarvin_test {

namespace {

// What prints a message outside the tests: the toolkit's own handler.
QtMessageHandler toolkit_handler = nullptr;
// Qt Test's handler, which writes a message into the test's log; set while
// the tests run.
QtMessageHandler test_log_handler = nullptr;
// Set when a warning or critical message arrives while no test function is current; run_tests
// turns it into a failing exit code.
bool stray_warnings = false;

// Compares the whole message, so a notice with even one more word counts as a warning like any
// other.
bool is_platform_notice(const QString &message)
{
    static const QStringList notices{
        u"This plugin does not support propagateSizeHints()"_s,
        u"This plugin does not support raise()"_s,
        u"This plugin does not support grabbing the keyboard"_s,
    };
    return notices.contains(message);
}

// Passes a message on to the handler underneath and then, for a warning or critical message,
// records a failure. Debug and info messages are only passed on.
void handle_message(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (is_platform_notice(message))
        return;
    const QtMessageHandler next = test_log_handler ? test_log_handler : toolkit_handler;
    if (next)
        next(type, context, message);
    if (type != QtWarningMsg && type != QtCriticalMsg)
        return;
    const QByteArray text = "Unexpected Qt warning: " + message.toUtf8();
    // Qt Test names a current function only while one runs, and qFail needs one to charge the
    // failure to. Outside, the text goes to stderr and the flag keeps the failure until the run
    // ends.
    if (QTest::currentTestFunction()) {
        QTest::qFail(text.constData(), context.file ? context.file : __FILE__, context.line);
    } else {
        std::fprintf(stderr, "%s\n", text.constData());
        stray_warnings = true;
    }
}

} // namespace

void fail_on_warnings()
{
    // A second installation would return handle_message itself as the previous handler, and
    // forwarding to that would recurse without end. The check makes repeated calls harmless, such
    // as the one from run_tests after the one in main.
    if (!toolkit_handler)
        toolkit_handler = qInstallMessageHandler(handle_message);
}

int run_tests(QObject &test_object, int argc, char **argv)
{
    fail_on_warnings();
    // Qt Test puts its own handler in place for the run, over this one, and
    // takes it away again at the end: this one goes over it for the run.
    QTest::qInit(&test_object, argc, argv);
    test_log_handler = qInstallMessageHandler(handle_message);
    const int failures = QTest::qRun();
    // From here on messages are forwarded to the toolkit's handler again, since Qt Test's log is
    // being closed.
    test_log_handler = nullptr;
    QTest::qCleanup();
    // Read after the cleanup, so that a stray warning during it still counts. Three failures
    // return 3; no failures and a stray warning return 1.
    return failures != 0 ? failures : (stray_warnings ? 1 : 0);
}

QStringList styles_of_this_platform()
{
    QStringList styles;
    for (const QString &style : QStyleFactory::keys()) {
        // Drops only this one style, and only off the Windows platform. The comparison ignores
        // case because style keys are not case sensitive.
        if (style.compare(u"windowsvista"_s, Qt::CaseInsensitive) != 0 ||
            QGuiApplication::platformName() == u"windows"_s)
            styles.append(style);
    }
    return styles;
}

void drag_mouse(QWidget *widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers, int steps)
{
    QTest::mousePress(widget, Qt::LeftButton, modifiers, from);
    // QTest::mouseMove on a widget moves the cursor without the button on
    // Qt 5, so the moves are sent as the window system delivers them.
    for (int step = 1; step <= steps; ++step) {
        // Multiplies before dividing, so rounding happens once per point and the last step lands
        // exactly on `to`. From x 10 to 50 in 8 steps the moves go to 15, 20 and so on up to 50.
        const QPoint at = from + (to - from) * step / steps;
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(widget, &move);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, modifiers, to);
}

void type_text(QWidget *widget, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane takes two UTF-16 units, which must travel in one
        // event. A surrogate without its partner is sent alone as one unit.
        const qsizetype length =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        // Looked up anew for each character, because the one before may have moved the focus.
        // Without a focus widget the events go to `widget` itself.
        QWidget *target = widget->focusWidget() ? widget->focusWidget() : widget;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QCoreApplication::sendEvent(target, &release);
    }
}

QStringList cut_captions(const QWidget *window, int *checked)
{
    QStringList cut;
    *checked = 0;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        const bool caption = qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget) ||
                             qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QGroupBox *>(widget);
        // Widgets on hidden pages are skipped and not counted, so a caller has to show a page to
        // have its captions checked.
        if (!caption || !widget->isVisible())
            continue;
        // Counted before the size check, so that a caller can tell an empty result from a search
        // that found no captions.
        ++*checked;
        const QSize needed = widget->minimumSizeHint();
        if (widget->width() < needed.width() || widget->height() < needed.height())
            cut << u"%1 is %2 x %3 but needs %4 x %5"_s.arg(widget->objectName())
                       .arg(widget->width())
                       .arg(widget->height())
                       .arg(needed.width())
                       .arg(needed.height());
    }
    return cut;
}

QWidget *shown_tooltip()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *shown : windows) {
        // QTipLabel is a private class of Qt, so it is recognised by its name. A hidden tooltip
        // can remain among the top-level widgets, hence the visibility check.
        if (shown->inherits("QTipLabel") && shown->isVisible())
            return shown;
    }
    return nullptr;
}

} // namespace zarvin_test
