// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include "qtcompat.h"

#include <QApplication>
#include <QLocale>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace zarvin_test {

// Makes every Qt warning or critical message fail the running test, and one
// outside any test function fail the test program. The offscreen platform's
// own notices, which say nothing about the program, pass by their exact text.
// ZARVIN_TEST_MAIN calls it before anything else.
void fail_on_warnings();

// Runs the test functions of `test_object` as QTest::qExec does, with every
// warning failing the test it arrives in (fail_on_warnings). Returns the
// number of failed tests, or 1 when they all passed but a warning arrived
// outside them.
[[nodiscard]] int run_tests(QObject &test_object, int argc, char **argv);

// The styles the toolkit has that can draw on the platform the test runs on.
// The native Windows style draws through hidden windows of the Windows
// platform; on another one (offscreen) it cannot make them, says so and
// falls back to plain drawing.
[[nodiscard]] QStringList styles_of_this_platform();

// Presses the left button at `from` of `widget`, moves the pointer with the
// button held to `to` in `steps` even steps, and releases it there, with
// `modifiers` held throughout. The moves reach the widget as the window
// system's do, with the button they carry; `to` may lie outside the widget.
void drag_mouse(QWidget *widget, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                int steps = 8);

// Types `text` into the focus widget of `window` as an input method delivers
// it: one key event per character, carrying the character as its text.
// QTest::keyClicks handles ASCII only.
void type_text(QWidget *widget, const QString &text);

// The captions of `window` shown smaller than they need: of every label,
// button, spin box and group box that is shown and smaller than its minimum
// size hint, "name is W x H but needs W x H". `checked` gets how many
// captions were looked at.
[[nodiscard]] QStringList cut_captions(const QWidget *window, int *checked);

// The tooltip that is shown, or null.
[[nodiscard]] QWidget *shown_tooltip();

// The child of `root` with this object name; fails the test when there is none.
template<typename T> T *child(const QObject *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no child named ") + name), __FILE__, __LINE__);
    return found;
}

} // namespace zarvin_test

// A test program's main: the warning check from the first line on, the
// application, a fixed locale, and the tests (run_tests).
#define ZARVIN_TEST_MAIN(TestObject)                                                                                   \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        zarvin_test::fail_on_warnings();                                                                               \
        QApplication application(argc, argv);                                                                          \
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));                                               \
        TestObject test_object;                                                                                        \
        return zarvin_test::run_tests(test_object, argc, argv);                                                        \
    }
