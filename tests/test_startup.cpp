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

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        zarvin_test::fail_on_warnings();
    }

    void aNewWindowShowsTheStartPageAndOnlyTheCreateButton()
    {
        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(child<QStackedWidget>(&window, u"stackedWidget_info"_s)->currentIndex(), 1);
        QCOMPARE(child<QStackedWidget>(&window, u"stackedWidget_browser"_s)->currentIndex(), 0);
        QCOMPARE(child<QListWidget>(&window, u"listWidget_main"_s)->count(), 0);
        QVERIFY(child<QListWidget>(&window, u"listWidget_main"_s)->isEnabled());
        QVERIFY(child<QPushButton>(&window, u"pushButton_new_record"_s)->isVisible());
        QVERIFY(!child<QPushButton>(&window, u"pushButton_edit_record"_s)->isVisible());
        QVERIFY(!child<QPushButton>(&window, u"pushButton_delete_record"_s)->isVisible());
        QCOMPARE(window.windowTitle(), u"База данных Zarvin"_s);
        QVERIFY(window.menuBar()->actions().isEmpty());
        QVERIFY(child<QToolBar>(&window, u"mainToolBar"_s)->actions().isEmpty());
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
    }
};

ZARVIN_TEST_MAIN(StartupTest)
#include "test_startup.moc"
