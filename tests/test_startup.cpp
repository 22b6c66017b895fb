// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "qtcompat.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>

using namespace Qt::StringLiterals;
using zarvin_test::child;

// Shows a fresh main window in both tests and waits until it is on screen. One test looks widgets
// up by object name and checks the first state: start page, empty list, the create button alone,
// empty bars. The other has no further checks, because a warning logged while the window is built
// and shown is itself the failure.
class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void aNewWindowShowsTheStartPageAndOnlyTheCreateButton()
    {
        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(child<QStackedWidget>(&window, u"stackedWidget_info"_s)->currentIndex(), 1);
        // Index and page name are both checked, so reordering the pages fails here even though
        // index 1 still exists.
        QCOMPARE(child<QStackedWidget>(&window, u"stackedWidget_info"_s)->currentWidget()->objectName(),
                 u"page_unactive"_s);
        QCOMPARE(child<QStackedWidget>(&window, u"stackedWidget_browser"_s)->currentIndex(), 0);
        QCOMPARE(child<QListWidget>(&window, u"listWidget_main"_s)->count(), 0);
        QVERIFY(child<QListWidget>(&window, u"listWidget_main"_s)->isEnabled());
        QVERIFY(child<QPushButton>(&window, u"pushButton_new_record"_s)->isVisible());
        QCOMPARE(child<QPushButton>(&window, u"pushButton_new_record"_s)->text(), u"&Создать"_s);
        // isVisible() is false for the children of a window that is not shown, so these negated
        // checks mean something only after show().
        QVERIFY(!child<QPushButton>(&window, u"pushButton_edit_record"_s)->isVisible());
        QVERIFY(!child<QPushButton>(&window, u"pushButton_delete_record"_s)->isVisible());
        QCOMPARE(window.windowTitle(), u"База данных Zarvin"_s);
        // QMainWindow::menuBar() creates an empty bar when there is none; comparing it with the
        // named child shows that the window uses that one.
        QCOMPARE(window.menuBar(), child<QMenuBar>(&window, u"menuBar"_s));
        QVERIFY(window.menuBar()->isVisible());
        QVERIFY(window.menuBar()->actions().isEmpty());
        auto *tool_bar = child<QToolBar>(&window, u"mainToolBar"_s);
        QVERIFY(tool_bar->isVisible());
        QCOMPARE(window.toolBarArea(tool_bar), Qt::TopToolBarArea);
        QVERIFY(tool_bar->actions().isEmpty());
        QCOMPARE(window.statusBar(), child<QStatusBar>(&window, u"statusBar"_s));
        QVERIFY(window.statusBar()->isVisible());
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
    }

    void theWindowConnectsNoSlotByName()
    {
        // Connecting by name would find no signal for the slots whose names
        // start with "on_" and say so ("No matching signal for on_..."), and
        // any warning fails the test (ZARVIN_TEST_MAIN); the window makes its
        // connections itself.
        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

ZARVIN_TEST_MAIN(StartupTest)
#include "test_startup.moc"
