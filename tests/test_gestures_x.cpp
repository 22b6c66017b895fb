// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// Double and triple clicks on the window's buttons, and Alt pressed alone,
// through a real X server (the xcb platform, under the Xvfb that
// scripts/with-xvfb starts), driven by xdotool: the toolkit sees them as it
// sees an operator's, with the X server's times and places.
//
// Every check follows the marker that x_events_arrived sends after the
// gesture, or waits on what the window shows; the time limit of a wait is
// only a safety net, a minute long, so that a busy machine never fails it.

#include "editorinput.h"
#include "formnames.h"
#include "qtcompat.h"
#include "testsupport.h"
#include "xserver.h"
#include "zarvinmainwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QStandardPaths>

using namespace Qt::StringLiterals;
using zarvin_test::child;
using zarvin_test::DEFAULT_NAME;
using zarvin_test::x_events_arrived;
using zarvin_test::xdotool;

namespace {

// What the window is doing when the gesture begins: no records; browsing
// one (Андреев) or three (Андреев, Борисов, Ведров) with the first one shown;
// or, beside the three, creating a record or editing the first one, its
// name retyped to Гаврилов in either case.
enum class Start { Empty, BrowsingOne, Browsing, Creating, Editing };

const QString TYPED_NAME = u"Гаврилов"_s;
// The double-click time of the clicks through the X server, in milliseconds.
constexpr int DOUBLE_CLICK_TIME = 1500;

} // namespace

Q_DECLARE_METATYPE(Start)

class GesturesTest : public QObject
{
    Q_OBJECT

private:
    int platform_double_click_time = 0;

    // The window, shown with the keyboard, in the state `start`.
    bool prepare(zarvinMainWindow &window, Start start)
    {
        // QTest spaces its clicks by half a second, which it takes for more
        // than the double-click time; the X server's clicks then get a
        // double-click time well above the pause between xdotool's clicks,
        // so that a busy machine still sends a double click as one.
        QApplication::setDoubleClickInterval(platform_double_click_time);
        const auto raise_double_click_time = qScopeGuard([] {
            QApplication::setDoubleClickInterval(DOUBLE_CLICK_TIME);
        });
        if (!zarvin_test::x_show_active(&window))
            return false;
        if (start == Start::Empty)
            return true;
        zarvin_test::add_records(&window, start == Start::BrowsingOne
                                              ? QStringList{u"Андреев"_s}
                                              : QStringList{u"Андреев"_s, u"Борисов"_s, u"Ведров"_s});
        child<QListWidget>(&window, u"listWidget_main"_s)->setCurrentRow(0);
        if (start == Start::Creating || start == Start::Editing) {
            zarvin_test::click(&window, start == Start::Creating ? zarvin_test::NEW_BUTTON : zarvin_test::EDIT_BUTTON);
            zarvin_test::retype(child<QLineEdit>(&window, u"lineEdit_name"_s), TYPED_NAME);
        }
        return true;
    }

    // The name the window shows: in the editor's field, or on the card.
    static QString shown_name(const zarvinMainWindow &window)
    {
        if (child<QStackedWidget>(&window, u"stackedWidget_info"_s)->currentIndex() == zarvin_test::EDITOR_PAGE)
            return child<QLineEdit>(&window, u"lineEdit_name"_s)->text();
        if (child<QStackedWidget>(&window, u"stackedWidget_info"_s)->currentIndex() == zarvin_test::CARD_PAGE)
            return child<QLabel>(&window, u"info_label_fio"_s)->text();
        return QString();
    }

    // xdotool's arguments for clicks of the left button: `count` of them as
    // one gesture, each within the double-click time of the one before.
    static QStringList clicks(int count)
    {
        return {u"click"_s, u"--repeat"_s, QString::number(count), u"--delay"_s, u"50"_s, u"1"_s};
    }

    // xdotool's argument for a pause longer than the double-click time, after
    // which a click is a new one.
    static QStringList pause()
    {
        return {u"sleep"_s, QString::number((DOUBLE_CLICK_TIME + 200) / 1000.0)};
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
        if (qEnvironmentVariable("DISPLAY") != qEnvironmentVariable("ZARVIN_PRIVATE_DISPLAY"))
            QSKIP("this test changes the X server's keyboard map: run it under scripts/with-xvfb");
        for (const QString &tool : {u"xdotool"_s, u"setxkbmap"_s}) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QFAIL(qPrintable(tool + u" is not installed (Debian packages xdotool, x11-xkb-utils)"_s));
        }
        // The Russian keyboard, as the operator's, has every letter typed here.
        QVERIFY(zarvin_test::run_program(u"setxkbmap"_s, {u"-layout"_s, u"ru"_s}));
        platform_double_click_time = QApplication::doubleClickInterval();
    }

    // A double or triple click is one gesture: the button it lands on acts
    // once, and what the window shows after is what one click shows.
    void aDoubleOrTripleClickOnAButtonActsOnce_data()
    {
        QTest::addColumn<int>("clickCount");
        QTest::addColumn<Start>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("browserPage");
        QTest::addColumn<QString>("shown");

        struct Row
        {
            const char *tag;
            Start start;
            QString button;
            int rows;
            int page;
            int browser_page;
            QString shown;
        };
        using namespace zarvin_test;
        const Row rows[] = {
            {"create with no records: one editor opens", Start::Empty, NEW_BUTTON, 0, EDITOR_PAGE,
             CREATING_CAPTION_PAGE, DEFAULT_NAME},
            {"create beside records: one editor opens", Start::Browsing, NEW_BUTTON, 3, EDITOR_PAGE,
             CREATING_CAPTION_PAGE, DEFAULT_NAME},
            {"edit: the first record is in the editor", Start::Browsing, EDIT_BUTTON, 3, EDITOR_PAGE,
             EDITING_CAPTION_PAGE, u"Андреев"_s},
            {"delete: one record goes, the next is shown", Start::Browsing, DELETE_BUTTON, 2, CARD_PAGE, BUTTONS_PAGE,
             u"Борисов"_s},
            {"delete the only record: the start page, nothing else pressed", Start::BrowsingOne, DELETE_BUTTON, 0,
             START_PAGE, BUTTONS_PAGE, QString()},
            {"save a new record: stored once", Start::Creating, SAVE_BUTTON, 4, CARD_PAGE, BUTTONS_PAGE, TYPED_NAME},
            {"save an edited record: stored in its row", Start::Editing, SAVE_BUTTON, 3, CARD_PAGE, BUTTONS_PAGE,
             TYPED_NAME},
            {"cancel a new record: the record shown before is back", Start::Creating, CANCEL_BUTTON, 3, CARD_PAGE,
             BUTTONS_PAGE, u"Андреев"_s},
            {"cancel an edit: the record as it was", Start::Editing, CANCEL_BUTTON, 3, CARD_PAGE, BUTTONS_PAGE,
             u"Андреев"_s},
        };
        for (const Row &row : rows) {
            for (int count : {2, 3}) {
                QTest::addRow("%s click on %s", count == 2 ? "double" : "triple", row.tag)
                    << count << row.start << row.button << row.rows << row.page << row.browser_page << row.shown;
            }
        }
    }

    void aDoubleOrTripleClickOnAButtonActsOnce()
    {
        QFETCH(int, clickCount);
        QFETCH(Start, start);
        QFETCH(QString, button);
        QFETCH(int, rows);
        QFETCH(int, page);
        QFETCH(int, browserPage);
        QFETCH(QString, shown);

        zarvinMainWindow window;
        QVERIFY(prepare(window, start));
        auto *pressed = child<QPushButton>(&window, button);
        QVERIFY(zarvin_test::x_point_at(pressed, pressed->rect().center()));
        QVERIFY(xdotool(clicks(clickCount)));
        QVERIFY(x_events_arrived());

        QCOMPARE(child<QListWidget>(&window, u"listWidget_main"_s)->count(), rows);
        QCOMPARE(child<QStackedWidget>(&window, u"stackedWidget_info"_s)->currentIndex(), page);
        QCOMPARE(child<QStackedWidget>(&window, u"stackedWidget_browser"_s)->currentIndex(), browserPage);
        QCOMPARE(shown_name(window), shown);
    }

    // Clicks further apart than the double-click time are separate clicks,
    // as two presses of a key are: each deletes a record.
    void clicksApartInTimeEachAct_data()
    {
        QTest::addColumn<QStringList>("gestures");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("shown");

        QTest::newRow("two clicks: two records go") << clicks(1) + pause() + clicks(1) << 1 << u"Ведров"_s;
        QTest::newRow("a double click, then a click: two records go")
            << clicks(2) + pause() + clicks(1) << 1 << u"Ведров"_s;
        QTest::newRow("a click, then a triple click: two records go")
            << clicks(1) + pause() + clicks(3) << 1 << u"Ведров"_s;
        QTest::newRow("three clicks: every record goes")
            << clicks(1) + pause() + clicks(1) + pause() + clicks(1) << 0 << QString();
    }

    void clicksApartInTimeEachAct()
    {
        QFETCH(QStringList, gestures);
        QFETCH(int, rows);
        QFETCH(QString, shown);

        zarvinMainWindow window;
        QVERIFY(prepare(window, Start::Browsing));
        auto *delete_button = child<QPushButton>(&window, zarvin_test::DELETE_BUTTON);
        QVERIFY(zarvin_test::x_point_at(delete_button, delete_button->rect().center()));
        QVERIFY(xdotool(gestures));
        QVERIFY(x_events_arrived());

        QCOMPARE(child<QListWidget>(&window, u"listWidget_main"_s)->count(), rows);
        QCOMPARE(shown_name(window), shown);
    }

    // Alt pressed and released alone, with no menu in the menu bar, leaves the
    // keyboard where it was: the next keys go to the focused widget, and
    // Escape then has its one meaning, cancelling an open editor.
    void altAloneLeavesTheKeysWithTheFocusedWidget_data()
    {
        QTest::addColumn<Start>("start");
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QString>("shownBeforeEscape");
        QTest::addColumn<int>("pageAfterEscape");
        QTest::addColumn<QString>("shownAfterEscape");

        QTest::newRow("new record: letters typed after Alt arrive in the name field, Escape cancels")
            << Start::Creating << QStringList{u"type"_s, u"--delay"_s, u"15"_s, u" Дмитрий"_s}
            << TYPED_NAME + u" Дмитрий"_s << zarvin_test::CARD_PAGE << u"Андреев"_s;
        QTest::newRow("edited record: Alt, then Escape cancels the edit")
            << Start::Editing << QStringList() << TYPED_NAME << zarvin_test::CARD_PAGE << u"Андреев"_s;
        QTest::newRow("list: Down after Alt shows the next record, Escape changes nothing")
            << Start::Browsing << QStringList{u"key"_s, u"Down"_s} << u"Борисов"_s << zarvin_test::CARD_PAGE
            << u"Борисов"_s;
    }

    void altAloneLeavesTheKeysWithTheFocusedWidget()
    {
        QFETCH(Start, start);
        QFETCH(QStringList, input);
        QFETCH(QString, shownBeforeEscape);
        QFETCH(int, pageAfterEscape);
        QFETCH(QString, shownAfterEscape);

        zarvinMainWindow window;
        QVERIFY(prepare(window, start));
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QVERIFY(xdotool({u"key"_s, u"alt"_s}));
        if (!input.isEmpty())
            QVERIFY(xdotool(input));
        QVERIFY(x_events_arrived());
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(shown_name(window), shownBeforeEscape);

        QVERIFY(xdotool({u"key"_s, u"Escape"_s}));
        QVERIFY(x_events_arrived());
        QCOMPARE(child<QStackedWidget>(&window, u"stackedWidget_info"_s)->currentIndex(), pageAfterEscape);
        QCOMPARE(shown_name(window), shownAfterEscape);
        QCOMPARE(child<QListWidget>(&window, u"listWidget_main"_s)->count(), 3);
        QCOMPARE(QApplication::focusWidget(), child<QListWidget>(&window, u"listWidget_main"_s));
    }
};

ZARVIN_TEST_MAIN(GesturesTest)
#include "test_gestures_x.moc"
