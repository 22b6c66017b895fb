// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "editorinput.h"
#include "formnames.h"
#include "qtcompat.h"
#include "samplerecord.h"
#include "testsupport.h"
#include "xserver.h"
#include "zarvinmainwindow.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QToolBar>

using namespace Qt::StringLiterals;
using zarvin_test::child;
using zarvin_test::run_program;
using zarvin_test::xdotool;
namespace sample_record = zarvin_test::sample_record;

// The window on a real X server (the xcb platform, under the Xvfb that
// scripts/with-xvfb starts), driven by xdotool: every key and click goes
// through the server, its keyboard map and the toolkit's X input handling,
// as an operator's would.
//
// Every wait follows what the program shows; its time limit is only a safety
// net, a minute long, so that a slow or busy machine never fails a test.
class XSessionTest : public QObject
{
    Q_OBJECT

private:
    // A real click of the left button on the middle of `widget`.
    static bool click(QWidget *widget)
    {
        return zarvin_test::x_click(widget, widget->rect().center());
    }

    static bool type(const QString &text)
    {
        return xdotool({u"type"_s, u"--delay"_s, u"15"_s, text});
    }

    static bool keys(const QStringList &names)
    {
        return xdotool(QStringList{u"key"_s, u"--delay"_s, u"15"_s} + names);
    }

    // The key code of the last key press that the application saw, how
    // many repeats of held keys and how many last releases arrived.
    class KeyCodeRecorder : public QObject
    {
    public:
        KeyCodeRecorder()
        {
            qApp->installEventFilter(this);
        }
        int last_key = 0;
        int repeats = 0;
        int releases = 0;
        // Presses of Shift: see KeyPressCounter.
        int markers = 0;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::ShortcutOverride) {
                last_key = static_cast<QKeyEvent *>(event)->key();
                repeats += static_cast<QKeyEvent *>(event)->isAutoRepeat() ? 1 : 0;
                markers += last_key == Qt::Key_Shift ? 1 : 0;
            }
            // Every widget the event passes on its way up is told too; the
            // window itself only once.
            if (event->type() == QEvent::KeyRelease && watched->isWidgetType() &&
                static_cast<QWidget *>(watched)->isWindow() && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
                ++releases;
            return QObject::eventFilter(watched, event);
        }
    };

    // Counts the key presses that reach a widget carrying one text, and the
    // presses of Shift, which the tests send after other keys as a marker:
    // the X server delivers events in order, so once the marker is in, so is
    // everything sent before it.
    class KeyPressCounter : public QObject
    {
    public:
        KeyPressCounter(QWidget *widget, const QString &text) : QObject(widget), text(text)
        {
            widget->installEventFilter(this);
        }
        int presses = 0;
        int markers = 0;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress) {
                const auto *key = static_cast<QKeyEvent *>(event);
                presses += key->text() == text ? 1 : 0;
                markers += key->key() == Qt::Key_Shift ? 1 : 0;
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        QString text;
    };

    // Types a character that is on no key of the keyboard map until a key
    // press carrying it arrives. xdotool maps such a character to a spare key
    // for each press and then takes the key back, and the toolkit can read a
    // press before it has seen the map change: the press then carries no
    // text. Seen here: the first such press of each xdotool run arrives
    // without it, so each attempt types the character twice, and looks once
    // everything it typed has arrived.
    static bool type_until_pressed(const QString &character, KeyPressCounter &counter)
    {
        for (int attempt = 0; attempt < 10; ++attempt) {
            const int before = counter.presses;
            const int markers = counter.markers;
            if (!type(character + character) || !keys({u"shift"_s}))
                return false;
            if (!QTest::qWaitFor(
                    [&] {
                        return counter.markers > markers;
                    },
                    60000))
                return false;
            if (counter.presses > before)
                return true;
        }
        return false;
    }

    // Shows the window and gives it the keyboard through the X server, with
    // a Russian keyboard map, as the operator's.
    static bool show_with_focus(QWidget *window)
    {
        if (!run_program(u"setxkbmap"_s, {u"-layout"_s, u"ru"_s}))
            return false;
        return zarvin_test::x_show_active(window);
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
        if (qEnvironmentVariable("DISPLAY") != qEnvironmentVariable("ZARVIN_PRIVATE_DISPLAY"))
            QSKIP("this test changes the X server's keyboard map: run it under scripts/with-xvfb");
        for (const QString &tool : {u"xdotool"_s, u"setxkbmap"_s, u"xmodmap"_s, u"import"_s}) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QFAIL(qPrintable(
                    tool +
                    u" is not installed (Debian packages xdotool, x11-xkb-utils, x11-xserver-utils, imagemagick)"_s));
        }
    }

    void aRecordTypedThroughTheXServerShowsInTheListAndOnTheCard()
    {
        // Every character typed below is on a key of the Russian keyboard, so
        // xdotool never has to remap a key.
        zarvinMainWindow window;
        QVERIFY(show_with_focus(&window));
        const QString window_id = QString::number(window.winId());

        QByteArray title;
        QVERIFY(run_program(u"xdotool"_s, {u"getwindowname"_s, window_id}, &title));
        QCOMPARE(QString::fromUtf8(title).trimmed(), u"База данных Zarvin"_s);

        QVERIFY(click(child<QPushButton>(&window, u"pushButton_new_record"_s)));
        QTRY_COMPARE_WITH_TIMEOUT(child<QStackedWidget>(&window, u"stackedWidget_info"_s)->currentIndex(),
                                  zarvin_test::EDITOR_PAGE, 60000);

        // Thirty years old on the first of January: whatever today is.
        const int birth_year = QDate::currentDate().year() - 30;
        auto *name = child<QLineEdit>(&window, u"lineEdit_name"_s);
        QVERIFY(click(name));
        QTRY_VERIFY_WITH_TIMEOUT(name->hasFocus(), 60000);
        QVERIFY(keys({u"End"_s, u"shift+Home"_s}));
        QVERIFY(type(sample_record::FIO));
        QTRY_COMPARE_WITH_TIMEOUT(name->text(), sample_record::FIO, 60000);
        QVERIFY(keys({u"Tab"_s}));
        QVERIFY(type(u"0101"_s + QString::number(birth_year)));
        QVERIFY(keys({u"Tab"_s, u"Down"_s,                       // sex: female
                      u"Tab"_s, u"Down"_s,                       // profession: engineer
                      u"Tab"_s, u"Down"_s, u"Down"_s, u"Down"_s, // education: higher
                      u"Tab"_s, u"space"_s, u"Tab"_s, u"Down"_s, // disability, group 2
                      u"Tab"_s}));
        QVERIFY(type(sample_record::EXPERIENCE));
        QVERIFY(keys({u"Tab"_s}));
        QVERIFY(type(sample_record::SALARY));
        QVERIFY(keys({u"Tab"_s}));
        QVERIFY(type(sample_record::CONTACTS));
        QTRY_COMPARE_WITH_TIMEOUT(child<QLineEdit>(&window, u"lineEdit_contacts"_s)->text(), sample_record::CONTACTS,
                                  60000);
        // Alt and the Cyrillic letter of "&Сохранить", as a Russian keyboard sends them.
        QVERIFY(keys({u"alt+Cyrillic_es"_s}));
        QTRY_COMPARE_WITH_TIMEOUT(child<QStackedWidget>(&window, u"stackedWidget_info"_s)->currentIndex(),
                                  zarvin_test::CARD_PAGE, 60000);

        auto *list = child<QListWidget>(&window, u"listWidget_main"_s);
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), sample_record::list_item());
        QCOMPARE(zarvin_test::card_texts(&window), sample_record::card(u"30"_s, u"(01.01.%1)"_s.arg(birth_year)));

        const QString screenshot =
            qEnvironmentVariable("ZARVIN_SESSION_SCREENSHOT", QDir::current().absoluteFilePath(u"session.png"_s));
        QVERIFY(QDir().mkpath(QFileInfo(screenshot).absolutePath()));
        QVERIFY(run_program(u"import"_s, {u"-window"_s, window_id, screenshot}));
        QVERIFY(QFileInfo(screenshot).size() > 0);
        qInfo("screenshot: %s", qPrintable(screenshot));
    }

    // The contacts hold at most 100 UTF-16 units. A character outside the
    // Basic Multilingual Plane takes two: typed where one is left it is
    // refused whole, never stored as its first half; where two are left it
    // goes in.
    void aCharacterTypedThroughTheXServerIsNeverCutInHalf()
    {
        zarvinMainWindow window;
        QVERIFY(show_with_focus(&window));
        QVERIFY(click(child<QPushButton>(&window, u"pushButton_new_record"_s)));
        auto *contacts = child<QLineEdit>(&window, u"lineEdit_contacts"_s);
        QVERIFY(click(contacts));
        QTRY_VERIFY_WITH_TIMEOUT(contacts->hasFocus(), 60000);
        QVERIFY(keys({u"End"_s, u"shift+Home"_s, u"BackSpace"_s}));
        QTRY_VERIFY_WITH_TIMEOUT(contacts->text().isEmpty(), 60000);

        const QString letters(zarvin_test::CONTACTS_LIMIT - 1, u'ж');
        QVERIFY(type(letters));
        QTRY_COMPARE_WITH_TIMEOUT(contacts->text(), letters, 60000);
        // The emoji is put on a key of its own for the whole test, so that
        // xdotool does not map a spare key for each press and take it back
        // before the toolkit has read the press (see type_until_pressed).
        QVERIFY(run_program(u"xmodmap"_s, {u"-e"_s, u"keycode 251 = U1F600 U1F600"_s}));
        const QString emoji = u"\U0001F600"_s;
        KeyPressCounter emoji_presses(contacts, emoji);
        QVERIFY(type_until_pressed(emoji, emoji_presses));
        QCOMPARE(contacts->text(), letters);

        QVERIFY(keys({u"BackSpace"_s}));
        QTRY_COMPARE_WITH_TIMEOUT(contacts->text(), letters.left(98), 60000);
        QVERIFY(type_until_pressed(emoji, emoji_presses));
        QTRY_COMPARE_WITH_TIMEOUT(contacts->text(), letters.left(98) + emoji, 60000);
    }

    // With a Latin and a Russian layout in the keyboard map, Alt and the key
    // of a mnemonic presses its button in either layout: the toolkit also
    // reads the Latin letter of a key pressed in the Russian layout, which
    // must not make the mnemonic ambiguous.
    void aMnemonicPressesItsButtonThroughTheXServerInEitherLayout()
    {
        zarvinMainWindow window;
        QVERIFY(zarvin_test::x_show_active(&window));
        auto *info = child<QStackedWidget>(&window, u"stackedWidget_info"_s);
        auto *list = child<QListWidget>(&window, u"listWidget_main"_s);
        KeyCodeRecorder recorder;
        // The Latin layout active, then the Russian one, each with the other
        // as the second layout; the key code that the toolkit reads tells
        // which one is active.
        const QList<std::pair<QString, int>> layouts{{u"us,ru"_s, Qt::Key_C}, {u"ru,us"_s, 0x421}};
        for (const auto &[layout, key_code] : layouts) {
            QVERIFY(run_program(u"setxkbmap"_s, {u"-layout"_s, layout}));
            QVERIFY(keys({u"alt+c"_s}));
            QTRY_VERIFY_WITH_TIMEOUT(recorder.last_key != 0, 60000);
            if (recorder.last_key != key_code) {
                QVERIFY(run_program(u"setxkbmap"_s, {u"-layout"_s, u"ru"_s}));
                QSKIP(qPrintable(u"the X server did not switch to the keyboard map \"%1\" (seen with Debian 12's "
                                 u"Xvfb), so that layout cannot be tried through it; the key events of both "
                                 u"layouts are tested in test_keyboard"_s.arg(layout)));
            }
            recorder.last_key = 0;
            QTRY_COMPARE_WITH_TIMEOUT(info->currentIndex(), zarvin_test::EDITOR_PAGE, 60000);
            QVERIFY(keys({u"alt+c"_s}));
            QTRY_COMPARE_WITH_TIMEOUT(info->currentIndex(), zarvin_test::CARD_PAGE, 60000);
            QCOMPARE(list->count(), 1);
            QVERIFY(keys({u"alt+h"_s}));
            QTRY_COMPARE_WITH_TIMEOUT(info->currentIndex(), zarvin_test::EDITOR_PAGE, 60000);
            QVERIFY(keys({u"Escape"_s}));
            QTRY_COMPARE_WITH_TIMEOUT(info->currentIndex(), zarvin_test::CARD_PAGE, 60000);
            QVERIFY(keys({u"alt+e"_s}));
            QTRY_COMPARE_WITH_TIMEOUT(info->currentIndex(), zarvin_test::START_PAGE, 60000);
            QCOMPARE(list->count(), 0);
        }
        QVERIFY(run_program(u"setxkbmap"_s, {u"-layout"_s, u"ru"_s}));
    }

    // The empty tool bar under the title, dragged by its end with the mouse
    // through the X server, stays in the window, which keeps the keyboard.
    void theEmptyToolBarStaysInTheWindowWhenDragged()
    {
        zarvinMainWindow window;
        QVERIFY(show_with_focus(&window));
        auto *bar = child<QToolBar>(&window, u"mainToolBar"_s);
        const QPoint grip = bar->mapToGlobal(QPoint(bar->height() / 2, bar->height() / 2));
        const QPoint away = grip + QPoint(150, window.height() + 100);
        QVERIFY(xdotool({u"mousemove"_s, u"--sync"_s, QString::number(grip.x()), QString::number(grip.y()),
                         u"mousedown"_s, u"1"_s}));
        for (int step = 1; step <= 10; ++step) {
            const QPoint at = grip + (away - grip) * step / 10;
            QVERIFY(xdotool({u"mousemove"_s, u"--sync"_s, QString::number(at.x()), QString::number(at.y())}));
        }
        QVERIFY(xdotool({u"mouseup"_s, u"1"_s}));
        // The button's release has arrived when a click elsewhere has.
        auto *create = child<QPushButton>(&window, u"pushButton_new_record"_s);
        QVERIFY(click(create));
        QTRY_COMPARE_WITH_TIMEOUT(child<QStackedWidget>(&window, u"stackedWidget_info"_s)->currentIndex(),
                                  zarvin_test::EDITOR_PAGE, 60000);
        QVERIFY(!bar->isFloating());
        QCOMPARE(bar->window(), &window);
        QVERIFY(keys({u"Escape"_s}));
        QTRY_COMPARE_WITH_TIMEOUT(child<QStackedWidget>(&window, u"stackedWidget_info"_s)->currentIndex(),
                                  zarvin_test::START_PAGE, 60000);
    }

    // Two keys sent by the X server with no pause between: each acts as it
    // goes down, on what the one before it left.
    void twoKeysAtOnceActInTheOrderPressed_data()
    {
        QTest::addColumn<bool>("inEditor");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Alt+С, then Escape: the new record is stored")
            << true << QStringList{u"alt+Cyrillic_es"_s, u"Escape"_s} << 4 << u"Ведров"_s;
        QTest::newRow("Alt+У, then Up: the record shown is deleted")
            << false << QStringList{u"alt+Cyrillic_u"_s, u"Up"_s} << 2 << u"Андреев"_s;
        QTest::newRow("Alt+Р, then Down: the record shown is edited")
            << false << QStringList{u"alt+Cyrillic_er"_s, u"Down"_s} << 3 << u"Борисов"_s;
    }

    void twoKeysAtOnceActInTheOrderPressed()
    {
        QFETCH(bool, inEditor);
        QFETCH(QStringList, keys);
        QFETCH(int, rows);
        QFETCH(QString, shown);
        zarvinMainWindow window;
        QVERIFY(show_with_focus(&window));
        for (const QString &name : {u"Андреев"_s, u"Борисов"_s, u"Ведров"_s}) {
            zarvin_test::click(&window, zarvin_test::NEW_BUTTON);
            zarvin_test::retype(child<QLineEdit>(&window, u"lineEdit_name"_s), name);
            zarvin_test::click(&window, zarvin_test::SAVE_BUTTON);
        }
        auto *list = child<QListWidget>(&window, u"listWidget_main"_s);
        list->setCurrentRow(1);
        if (inEditor) {
            zarvin_test::click(&window, zarvin_test::NEW_BUTTON);
            zarvin_test::retype(child<QLineEdit>(&window, u"lineEdit_name"_s), u"Ведров"_s);
        }

        KeyCodeRecorder recorder;
        QVERIFY(xdotool(QStringList{u"key"_s, u"--delay"_s, u"0"_s} + keys + QStringList{u"shift"_s}));
        QTRY_VERIFY_WITH_TIMEOUT(recorder.markers > 0, 60000);
        QCOMPARE(list->count(), rows);
        auto *info = child<QStackedWidget>(&window, u"stackedWidget_info"_s);
        if (info->currentIndex() == zarvin_test::EDITOR_PAGE)
            QCOMPARE(child<QLineEdit>(&window, u"lineEdit_name"_s)->text(), shown);
        else
            QCOMPARE(child<QLabel>(&window, u"info_label_fio"_s)->text(), shown);
    }

    // A mnemonic held down, with the X server repeating the key, acts once.
    // The key is named by its Russian letter, which the Russian keyboard map
    // has: a Latin letter would make xdotool map it to a spare key first (see
    // type_until_pressed), and the toolkit could read that press as no key.
    void aHeldMnemonicDeletesOneRecord()
    {
        zarvinMainWindow window;
        QVERIFY(show_with_focus(&window));
        for (int i = 0; i < 3; ++i) {
            zarvin_test::click(&window, u"pushButton_new_record"_s);
            zarvin_test::click(&window, u"pushButton_save_record"_s);
        }
        auto *list = child<QListWidget>(&window, u"listWidget_main"_s);
        QCOMPARE(list->count(), 3);
        list->setFocus();

        KeyCodeRecorder recorder;
        QVERIFY(xdotool({u"keydown"_s, u"alt+Cyrillic_u"_s}));
        // The first press acted as it went down, before any repeat.
        QTRY_VERIFY_WITH_TIMEOUT(recorder.repeats >= 10, 60000);
        QCOMPARE(list->count(), 2);
        QVERIFY(xdotool({u"keyup"_s, u"alt+Cyrillic_u"_s}));
        QTRY_VERIFY_WITH_TIMEOUT(recorder.releases > 0, 60000);
        QCOMPARE(list->count(), 2);
    }
};

ZARVIN_TEST_MAIN(XSessionTest)
#include "test_xsession.moc"
