#pragma once

#include <QApplication>
#include <QLocale>
#include <QString>
#include <QTest>
#include <QWidget>

namespace zarvin_test {

// Makes every Qt warning or critical message fail the running test; call it
// first in initTestCase(). The offscreen platform's own notices, which say
// nothing about the program, pass by their exact text.
void fail_on_warnings();

// Whether a message arrived outside any test function; the test's main turns
// that into a failing exit code.
[[nodiscard]] bool had_stray_warnings();

// Types `text` into the focus widget of `window` as an input method delivers
// it: one key event per character, carrying the character as its text.
// QTest::keyClicks handles ASCII only.
void type_text(QWidget *widget, const QString &text);

// The child of `root` with this object name; fails the test when there is none.
template<typename T> T *child(const QObject *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no child named ") + name), __FILE__, __LINE__);
    return found;
}

} // namespace zarvin_test

// A test program's main: the application, a fixed locale, and a failing exit
// code for warnings outside test functions.
#define ZARVIN_TEST_MAIN(TestObject)                                                                                   \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        QApplication application(argc, argv);                                                                          \
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));                                               \
        TestObject test_object;                                                                                        \
        const int failures = QTest::qExec(&test_object, argc, argv);                                                   \
        return failures != 0 ? failures : (zarvin_test::had_stray_warnings() ? 1 : 0);                                 \
    }
