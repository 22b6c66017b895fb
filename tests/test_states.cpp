// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The window under real hands: clicks and keys that follow each other with no
// pause between, keys held down, Save with a number or
// date that is still being typed, and where the keyboard focus goes after each
// action. Runs on a fixed day, so that the editor's dates are known.

#include "editorinput.h"
#include "formnames.h"
#include "keypress.h"
#include "qtcompat.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolTip>

using namespace Qt::StringLiterals;
using zarvin_test::child;
using zarvin_test::Key;
using zarvin_test::press_key;
using zarvin_test::russian_alt;

namespace {

// Drives the main window with simulated keys and mouse clicks and checks which page, rows, caption
// and focus result. Desk owns one window, fills its list through the editor and offers lookups,
// gestures and checks by widget name; each test function builds its own Desk, so a data row starts
// from a known list. The data functions supply starting states, gestures and expected results; the
// tests fetch them, bring the window to the start state, act, and compare. Gestures come first,
// then settled(), which waits until no button is still held down, then verify_consistent(), which
// holds list, captions, buttons and card against each other.
enum class Start { Browsing, Creating, Editing };

// One thing a person does: a mnemonic or a mouse click. Each acts at once.
enum class Gesture { AltC, AltR, AltU, ClickNew, ClickEdit, ClickDelete, ClickSave, ClickCancel };

// Has the same three values as Start but is a type of its own, so a data column for the expected
// end cannot be filled or fetched as a starting state by mistake.
enum class Outcome { Browsing, Creating, Editing };

using zarvin_test::BUTTONS_PAGE;
using zarvin_test::CANCEL_BUTTON;
using zarvin_test::CAPACITY;
using zarvin_test::CARD_PAGE;
using zarvin_test::CREATING_CAPTION_PAGE;
using zarvin_test::DELETE_BUTTON;
using zarvin_test::EDIT_BUTTON;
using zarvin_test::EDITING_CAPTION_PAGE;
using zarvin_test::EDITOR_PAGE;
using zarvin_test::NEW_BUTTON;
using zarvin_test::SAVE_BUTTON;
using zarvin_test::START_PAGE;

// The window with a fixture's records, all typed in through the editor.
class Desk
{
public:
    explicit Desk(const QStringList &names)
    {
        // The order matters: the window must be shown before it can become active, and the records
        // are entered through its editor, so it has to be up before the first one.
        window.show();
        // Qt reports a focus widget only while a window of the application is active, and the
        // tests compare the focus and send keys to the focused widget.
        if (!QTest::qWaitForWindowActive(&window))
            QTest::qFail("the window did not become active", __FILE__, __LINE__);
        zarvin_test::add_records(&window, names);
    }

    [[nodiscard]] QPushButton *button(const QString &name) const
    {
        return child<QPushButton>(&window, name);
    }
    [[nodiscard]] QListWidget *list() const
    {
        return child<QListWidget>(&window, u"listWidget_main"_s);
    }
    [[nodiscard]] QLineEdit *name_field() const
    {
        return child<QLineEdit>(&window, u"lineEdit_name"_s);
    }
    [[nodiscard]] int info_page() const
    {
        // The index is compared with START_PAGE, CARD_PAGE and EDITOR_PAGE; creating and editing
        // share EDITOR_PAGE, so browser_page() is needed to tell those two apart.
        return child<QStackedWidget>(&window, u"stackedWidget_info"_s)->currentIndex();
    }
    [[nodiscard]] int browser_page() const
    {
        return child<QStackedWidget>(&window, u"stackedWidget_browser"_s)->currentIndex();
    }
    [[nodiscard]] QString card_name() const
    {
        return child<QLabel>(&window, u"info_label_fio"_s)->text();
    }
    [[nodiscard]] QString focus() const
    {
        // With no focused widget this gives an empty name, so a focus check fails with a readable
        // difference instead of dereferencing null.
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    void click(const QString &name)
    {
        zarvin_test::click(button(name));
    }
    void press(const Key &key)
    {
        press_key(&window, key);
    }

    // The names of the rows, as far as the row texts tell them.
    [[nodiscard]] QStringList names() const
    {
        return zarvin_test::row_names(&window);
    }

    // Lets any click still on its way arrive (none should be).
    [[nodiscard]] bool settled() const
    {
        // Polls while events are processed, so a click still in progress can finish. Returns as
        // soon as no button is down, which is at once if none was, and gives false after 30
        // seconds; callers therefore wrap the result in QVERIFY.
        return QTest::qWaitFor(
            [this] {
                for (const QString &name : {NEW_BUTTON, EDIT_BUTTON, DELETE_BUTTON, SAVE_BUTTON, CANCEL_BUTTON}) {
                    // A button that is down has been pressed but its click has not been completed,
                    // so any such button means an action may still follow.
                    if (button(name)->isDown())
                        return false;
                }
                return true;
            },
            30000);
    }

    // One of the four states, whole: the editor open exactly when the list
    // is disabled and a caption replaces the record buttons; otherwise the
    // buttons and either the card of the current row or the start page.
    void verify_consistent() const
    {
        // The page decides what the rest must look like. Both comparisons below test equality, so
        // an enabled list beside an open editor fails just as a disabled list without one does.
        const bool editor = info_page() == EDITOR_PAGE;
        QCOMPARE(!list()->isEnabled(), editor);
        QCOMPARE(browser_page() != BUTTONS_PAGE, editor);
        // With the editor open neither the card nor the record buttons are on show, so there is
        // nothing further to compare.
        if (editor)
            return;
        // An empty list must show the start page with edit and delete hidden; a single row is
        // enough to require the card and both buttons.
        const bool empty = list()->count() == 0;
        QCOMPARE(info_page(), empty ? START_PAGE : CARD_PAGE);
        QCOMPARE(button(EDIT_BUTTON)->isVisible(), !empty);
        QCOMPARE(button(DELETE_BUTTON)->isVisible(), !empty);
        if (!empty) {
            // Must come before the next check: with no current row the index is -1, and
            // names().at(-1) would be out of range.
            QVERIFY(list()->currentRow() >= 0);
            QCOMPARE(card_name(), names().at(list()->currentRow()));
        }
    }

    // Public, because the tests pass its address to child() and type_text() directly.
    zarvinMainWindow window;
};

void act(Desk &desk, Gesture gesture)
{
    // The mnemonic letters are Cyrillic С, Р and У, which the enumerators spell in Latin; a Latin
    // letter that looks the same is a different character. Alt+С has two uses: from the list it
    // starts a new record, and in an open editor it saves, which is why the same gesture appears
    // with both meanings in the tables.
    switch (gesture) {
    case Gesture::AltC:
        desk.press(russian_alt(u'С'));
        break;
    case Gesture::AltR:
        desk.press(russian_alt(u'Р'));
        break;
    case Gesture::AltU:
        desk.press(russian_alt(u'У'));
        break;
    case Gesture::ClickNew:
        desk.click(NEW_BUTTON);
        break;
    case Gesture::ClickEdit:
        desk.click(EDIT_BUTTON);
        break;
    case Gesture::ClickDelete:
        desk.click(DELETE_BUTTON);
        break;
    case Gesture::ClickSave:
        desk.click(SAVE_BUTTON);
        break;
    case Gesture::ClickCancel:
        desk.click(CANCEL_BUTTON);
        break;
    }
}

Key plain_key(Qt::Key code)
{
    // Only the key code is set; every other member of Key keeps its default.
    Key key;
    key.key = code;
    return key;
}

// TWO is both the starting list and the expected list when nothing is deleted. ONLY_SECOND is what
// remains once the first row, the one selected at the start, has been deleted.
const QStringList TWO{u"Андреев"_s, u"Борисов"_s};
const QStringList ONLY_SECOND{u"Борисов"_s};

} // namespace

// Lets the enums be stored in test data columns and fetched again. The macro specialises a Qt
// template, so it stands at global scope, after the unnamed namespace has been closed.
Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(Gesture)
Q_DECLARE_METATYPE(Outcome)

class StatesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with the slot of the same name without the _data suffix and runs that
    // slot once per row. Values are streamed in the order the columns were added, so a new column
    // has to be filled at the same position in every row.
    void aMnemonicAndAClickActInTheOrderGiven_data()
    {
        QTest::addColumn<Start>("start");
        QTest::addColumn<Gesture>("first");
        QTest::addColumn<Gesture>("second");
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QStringList>("rows");
        // Empty when no card is expected, as in the rows that end in the editor; the test then
        // skips the card check.
        QTest::addColumn<QString>("shown");

        // In the editor, the name field holds «Ведров».
        const QStringList with_new{u"Андреев"_s, u"Борисов"_s, u"Ведров"_s};
        QTest::newRow("Alt+Р, then Alt+У: the record being edited stays")
            << Start::Browsing << Gesture::AltR << Gesture::AltU << Outcome::Editing << TWO << QString();
        // Deleting row 0 moves «Борисов» up into its place and makes it current, so the click on
        // edit opens that record.
        QTest::newRow("Alt+У, then a click on edit: deleted, then the next record is edited")
            << Start::Browsing << Gesture::AltU << Gesture::ClickEdit << Outcome::Editing << ONLY_SECOND << QString();
        QTest::newRow("Alt+Р, then a click on delete: the record being edited stays")
            << Start::Browsing << Gesture::AltR << Gesture::ClickDelete << Outcome::Editing << TWO << QString();
        QTest::newRow("Alt+С, then Alt+У: creating, nothing deleted")
            << Start::Browsing << Gesture::AltC << Gesture::AltU << Outcome::Creating << TWO << QString();
        QTest::newRow("Alt+С, then a click on delete: creating, nothing deleted")
            << Start::Browsing << Gesture::AltC << Gesture::ClickDelete << Outcome::Creating << TWO << QString();
        QTest::newRow("Alt+У, then Alt+С: deleted, then creating")
            << Start::Browsing << Gesture::AltU << Gesture::AltC << Outcome::Creating << ONLY_SECOND << QString();
        QTest::newRow("Alt+У, then a click on create: deleted, then creating")
            << Start::Browsing << Gesture::AltU << Gesture::ClickNew << Outcome::Creating << ONLY_SECOND << QString();
        // Alt+С appends «Ведров» as the third row and closes the editor. Had the cancel won
        // instead, the list would still have two rows.
        QTest::newRow("new record: Alt+С, then a click on cancel: stored, the cancel finds no editor")
            << Start::Creating << Gesture::AltC << Gesture::ClickCancel << Outcome::Browsing << with_new << u"Ведров"_s;
        // Saving an edit replaces the record in place, so «Ведров» takes the position of «Андреев»
        // and the count stays at two.
        QTest::newRow("edit: Alt+С, then a click on cancel: stored, the cancel finds no editor")
            << Start::Editing << Gesture::AltC << Gesture::ClickCancel << Outcome::Browsing
            << QStringList{u"Ведров"_s, u"Борисов"_s} << u"Ведров"_s;
        // A second store would show up as a fourth row.
        QTest::newRow("new record: Alt+С, then a click on save stores it once")
            << Start::Creating << Gesture::AltC << Gesture::ClickSave << Outcome::Browsing << with_new << u"Ведров"_s;
        QTest::newRow("edit: Alt+С, then a click on save stores it once")
            << Start::Editing << Gesture::AltC << Gesture::ClickSave << Outcome::Browsing
            << QStringList{u"Ведров"_s, u"Борисов"_s} << u"Ведров"_s;
    }

    void aMnemonicAndAClickActInTheOrderGiven()
    {
        QFETCH(Start, start);
        QFETCH(Gesture, first);
        QFETCH(Gesture, second);
        QFETCH(Outcome, outcome);
        QFETCH(QStringList, rows);
        QFETCH(QString, shown);

        Desk desk(TWO);
        // The expected lists assume the gestures start on «Андреев»; after the fixture is filled
        // the current row could be another one.
        desk.list()->setCurrentRow(0);
        if (start != Start::Browsing) {
            // The typed name is only in the editor at this point; the list changes when one of the
            // two gestures saves it.
            desk.click(start == Start::Creating ? NEW_BUTTON : EDIT_BUTTON);
            zarvin_test::retype(desk.name_field(), u"Ведров"_s);
        }

        // No wait may be put between these two calls: the test is about a second gesture that
        // meets the window right after the first.
        act(desk, first);
        act(desk, second);
        QVERIFY(desk.settled());

        desk.verify_consistent();
        QCOMPARE(desk.names(), rows);
        // The page tells only whether an editor is open; the caption checks below tell whether it
        // creates or edits.
        const int expected_page = outcome == Outcome::Browsing ? CARD_PAGE : EDITOR_PAGE;
        QCOMPARE(desk.info_page(), expected_page);
        if (outcome == Outcome::Creating)
            QCOMPARE(desk.browser_page(), CREATING_CAPTION_PAGE);
        if (outcome == Outcome::Editing) {
            QCOMPARE(desk.browser_page(), EDITING_CAPTION_PAGE);
            // The editor holds the record that the list's current row shows.
            QCOMPARE(desk.name_field()->text(), desk.names().at(desk.list()->currentRow()));
        }
        if (!shown.isEmpty())
            QCOMPARE(desk.card_name(), shown);

        // Still usable: Escape closes an open editor, and a new record can be
        // created and saved.
        if (outcome != Outcome::Browsing) {
            // Sent to whichever widget has the focus, as a real key press would be. The rows are
            // compared again afterwards because cancelling must store nothing.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            desk.verify_consistent();
            QCOMPARE(desk.names(), rows);
        }
        desk.click(NEW_BUTTON);
        zarvin_test::retype(desk.name_field(), u"Гусев"_s);
        desk.click(SAVE_BUTTON);
        desk.verify_consistent();
        // New records go to the end, so a run that ended with only «Борисов» now has «Борисов»,
        // «Гусев».
        QCOMPARE(desk.names(), rows + QStringList{u"Гусев"_s});
    }

    // Keys as the window system delivers them, one right after the other,
    // with no wait between: each acts when it goes down, on the state the
    // one before it left. Starts with three records and the second one on the
    // card; in the editor, the name field holds «Ведров».
    void keysActInTheOrderPressed_data()
    {
        QTest::addColumn<Start>("start");
        // Each entry is one step: "Escape", "Up" or "Down" is a plain key, "type: " is followed by
        // text to type, and anything else is taken as a mnemonic whose last character is the
        // letter.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("rows");
        // With the prefix "editor: " the rest is the expected content of the name field; without
        // it the whole string is the name expected on the card.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("focus");

        const QStringList three{u"Андреев"_s, u"Борисов"_s, u"Ведров"_s};
        const QString list = u"listWidget_main"_s;
        const QString name = u"lineEdit_name"_s;
        // The fixture already has a «Ведров», so the stored record makes a second one: equal names
        // are separate records, and the list grows from three to four.
        QTest::newRow("new record: Alt+С, then Escape stores it")
            << Start::Creating << QStringList{u"Alt+С"_s, u"Escape"_s} << three + QStringList{u"Ведров"_s}
            << u"Ведров"_s << list;
        // Row 1, «Борисов», is overwritten by the typed name, which leaves two neighbouring rows
        // called «Ведров».
        QTest::newRow("edit: Alt+С, then Escape stores it")
            << Start::Editing << QStringList{u"Alt+С"_s, u"Escape"_s}
            << QStringList{u"Андреев"_s, u"Ведров"_s, u"Ведров"_s} << u"Ведров"_s << list;
        // After row 1 is deleted «Ведров» moves into row 1 and is current; Up then goes to row 0,
        // «Андреев».
        QTest::newRow("Alt+У, then Up deletes the record shown and moves up from the next")
            << Start::Browsing << QStringList{u"Alt+У"_s, u"Up"_s} << QStringList{u"Андреев"_s, u"Ведров"_s}
            << u"Андреев"_s << list;
        QTest::newRow("Alt+Р, then Down edits the record shown")
            << Start::Browsing << QStringList{u"Alt+Р"_s, u"Down"_s} << three << u"editor: Борисов"_s << name;
        QTest::newRow("Alt+С, then typing at once types into the name field")
            << Start::Browsing << QStringList{u"Alt+С"_s, u"type: Гусев"_s} << three << u"editor: Гусев"_s << name;
        QTest::newRow("Alt+Р, then typing at once replaces the name")
            << Start::Browsing << QStringList{u"Alt+Р"_s, u"type: Гусев"_s} << three << u"editor: Гусев"_s << name;
        // The first press removes «Борисов» and leaves «Ведров» current in row 1; the second
        // removes that last row, and the current row falls back to «Андреев».
        QTest::newRow("two presses of Alt+У delete two records")
            << Start::Browsing << QStringList{u"Alt+У"_s, u"Alt+У"_s} << QStringList{u"Андреев"_s} << u"Андреев"_s
            << list;
        // The second editor shows the default name, not the one just saved, so it is a fresh
        // record.
        QTest::newRow("new record: Alt+С twice stores it and opens the next one")
            << Start::Creating << QStringList{u"Alt+С"_s, u"Alt+С"_s} << three + QStringList{u"Ведров"_s}
            << u"editor: Не Указано"_s << name;
        // The edit turns «Борисов» into «Ведров» and the delete removes that row. The «Ведров»
        // still listed is the fixture's third record.
        QTest::newRow("edit: Alt+С, then Alt+У stores it and deletes it")
            << Start::Editing << QStringList{u"Alt+С"_s, u"Alt+У"_s} << QStringList{u"Андреев"_s, u"Ведров"_s}
            << u"Ведров"_s << list;
        // Escape discards the typed «Ведров», so the reopened editor has to show the stored name.
        QTest::newRow("Escape, then Alt+Р edits the record shown again")
            << Start::Editing << QStringList{u"Escape"_s, u"Alt+Р"_s} << three << u"editor: Борисов"_s << name;
    }

    void keysActInTheOrderPressed()
    {
        QFETCH(Start, start);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, rows);
        QFETCH(QString, shown);
        QFETCH(QString, focus);

        Desk desk({u"Андреев"_s, u"Борисов"_s, u"Ведров"_s});
        // The middle row has a neighbour on either side, so moving up and moving on to the next
        // record after a delete both lead somewhere.
        desk.list()->setCurrentRow(1);
        if (start != Start::Browsing) {
            desk.click(start == Start::Creating ? NEW_BUTTON : EDIT_BUTTON);
            zarvin_test::retype(desk.name_field(), u"Ведров"_s);
        }

        for (const QString &key : keys) {
            // The prefix "type: " is six characters long, hence mid(6). From "Alt+У" the last
            // branch takes only the final letter.
            if (key.startsWith(u"type: "_s))
                zarvin_test::type_text(&desk.window, key.mid(6));
            else if (key == u"Escape"_s || key == u"Up"_s || key == u"Down"_s)
                desk.press(plain_key(key == u"Escape"_s ? Qt::Key_Escape : key == u"Up"_s ? Qt::Key_Up : Qt::Key_Down));
            else
                desk.press(russian_alt(key.back()));
        }
        // What happened, happened while the keys went down.
        QCOMPARE(desk.names(), rows);
        // Compared before settled() is called, so a focus change that needed more waiting would be
        // noticed here.
        QCOMPARE(desk.focus(), focus);
        // The prefix is eight characters long, so "editor: Борисов" is compared as «Борисов».
        if (shown.startsWith(u"editor: "_s)) {
            QCOMPARE(desk.info_page(), EDITOR_PAGE);
            QCOMPARE(desk.name_field()->text(), shown.mid(8));
        } else {
            QCOMPARE(desk.info_page(), CARD_PAGE);
            QCOMPARE(desk.card_name(), shown);
        }
        // Nothing is left to act later.
        QVERIFY(desk.settled());
        // Keeps events running a little longer; the rows are then compared a second time, so an
        // action that arrives late shows as a changed list.
        QTest::qWait(200);
        QCOMPARE(desk.names(), rows);
        desk.verify_consistent();
    }

    // However the list is clicked or keyed, the record on the card is the
    // highlighted row, and edit and delete act on that one.
    void theRecordShownIsAlwaysTheHighlightedRow_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::newRow("a click below the last row") << u"click below"_s;
        QTest::newRow("a Ctrl+click on the current row") << u"ctrl+click"_s;
        QTest::newRow("Ctrl+Space on the current row") << u"ctrl+space"_s;
        QTest::newRow("Ctrl+A, select all") << u"ctrl+a"_s;
    }

    void theRecordShownIsAlwaysTheHighlightedRow()
    {
        QFETCH(QString, gesture);
        Desk desk({u"Андреев"_s, u"Борисов"_s});
        QListWidget *list = desk.list();
        // The last row is chosen so that the click below it meets empty space rather than another
        // record.
        list->setCurrentRow(1);
        list->setFocus();
        // Item rectangles are given in viewport coordinates, and the viewport is the widget that
        // receives mouse events, so clicks go there while keys go to the list itself.
        QWidget *rows = list->viewport();
        const QRect second = list->visualItemRect(list->item(1));
        if (gesture == u"click below"_s)
            QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, QPoint(second.center().x(), second.bottom() + 40));
        else if (gesture == u"ctrl+click"_s)
            QTest::mouseClick(rows, Qt::LeftButton, Qt::ControlModifier, second.center());
        else if (gesture == u"ctrl+space"_s)
            QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        else
            QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);

        // The current row and the selection are separate states in Qt: a Ctrl+click can deselect a
        // row that stays current, and select all can add rows without moving it. Both are
        // therefore checked.
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(1)});
        QCOMPARE(desk.card_name(), u"Борисов"_s);
        // Proves that delete acts on the highlighted record: «Борисов» goes, and the highlight
        // moves to the one row left.
        desk.click(DELETE_BUTTON);
        QCOMPARE(desk.names(), QStringList{u"Андреев"_s});
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(0)});
    }

    // The tool bar under the title holds nothing; dragged by its end, it
    // must not tear off into an empty window that takes the keyboard.
    void theEmptyToolBarCannotBeTornOff()
    {
        Desk desk({u"Андреев"_s});
        auto *bar = child<QToolBar>(&desk.window, u"mainToolBar"_s);
        // Half the bar's height is used for both coordinates, so the point is near the left end of
        // the bar and centred vertically, wherever the bar's right end is.
        const QPoint grip(bar->height() / 2, bar->height() / 2);
        // Pressed there, then moved down and out of the window, step by step.
        auto send = [bar](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            // Built by hand so that the drag can go on outside the window: the local position may
            // lie far beyond the bar, and the global one is derived from it.
            QMouseEvent event(type, at, bar->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(bar, &event);
        };
        // Straight down by more than the window's height, so the last steps lie below its lower
        // edge. With a height of 600 the drag covers 800 pixels in ten steps of 80.
        const QPoint away(0, desk.window.height() + 200);
        send(QEvent::MouseButtonPress, grip, Qt::LeftButton);
        for (int step = 1; step <= 10; ++step)
            send(QEvent::MouseMove, grip + away * step / 10, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, grip + away, Qt::NoButton);
        QVERIFY(!bar->isFloating());
        // A torn-off bar would be a top-level window and so return itself here.
        QCOMPARE(bar->window(), &desk.window);
        QVERIFY(desk.window.isActiveWindow());
        // The keys still reach the window.
        desk.press(russian_alt(u'Р'));
        QCOMPARE(desk.info_page(), EDITOR_PAGE);
    }

    void aHeldMnemonicActsOnce_data()
    {
        QTest::addColumn<QChar>("letter");
        // The number of records expected at the end, out of five at the start.
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("page");
        QTest::newRow("Alt+У held deletes one record") << QChar(u'У') << 4 << CARD_PAGE;
        // If a repeat counted as a new press, it would save the open editor, which would raise the
        // count above five or leave the editor page.
        QTest::newRow("Alt+С held opens the editor and saves nothing") << QChar(u'С') << 5 << EDITOR_PAGE;
    }

    void aHeldMnemonicActsOnce()
    {
        QFETCH(QChar, letter);
        QFETCH(int, rows);
        QFETCH(int, page);
        // With five records, extra deletions caused by repeats show up as a count below four.
        Desk desk({u"Андреев"_s, u"Борисов"_s, u"Ведров"_s, u"Гусев"_s, u"Давыдов"_s});

        desk.press(russian_alt(letter));
        // The key repeats while it is held, before and after the first
        // press's click arrives.
        for (int i = 0; i < 5; ++i)
            desk.press(russian_alt(letter, true));
        // Waits for the first press to finish, so that the repeats that follow meet the state it
        // left.
        QVERIFY(desk.settled());
        for (int i = 0; i < 20; ++i) {
            // Each repeat gets time to act before the next one, which covers a button that has
            // come up again while the key is still held.
            desk.press(russian_alt(letter, true));
            QVERIFY(desk.settled());
        }
        QCOMPARE(desk.list()->count(), rows);
        QCOMPARE(desk.info_page(), page);
        desk.verify_consistent();
    }

    // A field that does not show a whole valid value is not saved from: it
    // still holds its last valid value, which the user no longer sees.
    void saveWithAnUnfinishedFieldStoresNothingAndGoesToTheField_data()
    {
        // The test types "typed" to make the field unacceptable and later "finished" to make it
        // valid. "row" is the list text and "card" a text on the card after the final save, and
        // "hint" is the tool tip shown when the save is refused.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byMnemonic");
        QTest::addColumn<QString>("finished");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("hint");
        const QString salary = u"Введите зарплату числом рублей, от 1000 до 100000."_s;
        const QString experience = u"Введите стаж целым числом лет, от 0 до 36."_s;
        // The tool tip is compared as a whole, so the limits written here must match the editor's;
        // the dates depend on the fixed day the tests run on.
        const QString date = u"Введите дату рождения полностью: день, месяц и год, от 10.05.1964 до 10.05.2008."_s;
        // Runs each of the four cases once with a click and once with Alt+С, which makes eight
        // rows.
        for (const bool mnemonic : {false, true}) {
            const char *how = mnemonic ? "Alt+С" : "a click";
            // The list text has no salary in it, so it stays the same after the final save; only
            // the card shows the change to 5000.
            QTest::addRow("salary «5» below its minimum, saved by %s", how)
                << u"spinBox_salary"_s << u"5"_s << mnemonic << u"5000"_s << u"Андреев, Cлесарь, 20"_s
                << u"5000 рублей"_s << salary;
            // Nothing is typed after the field has been cleared, so the empty field itself is the
            // unfinished input.
            QTest::addRow("salary emptied, saved by %s", how)
                << u"spinBox_salary"_s << QString() << mnemonic << u"12000"_s << u"Андреев, Cлесарь, 20"_s
                << u"12000 рублей"_s << salary;
            // Experience is the last part of the list text, so here the row changes too, from 20
            // to 7.
            QTest::addRow("experience emptied, saved by %s", how)
                << u"spinBox_experience"_s << QString() << mnemonic << u"7"_s << u"Андреев, Cлесарь, 7"_s << u"7 лет"_s
                << experience;
            // Only the year is typed over. 1972 is a leap year like the stored 1976, so 29.02
            // stays a valid day once the year is complete.
            QTest::addRow("birth date «29.02.197» half typed, saved by %s", how)
                << u"dateEdit_birthday"_s << u"197"_s << mnemonic << u"1972"_s << u"Андреев, Cлесарь, 20"_s
                << u"(29.02.1972)"_s << date;
        }
    }

    void saveWithAnUnfinishedFieldStoresNothingAndGoesToTheField()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, byMnemonic);
        QFETCH(QString, finished);
        QFETCH(QString, row);
        QFETCH(QString, card);
        QFETCH(QString, hint);

        Desk desk({});
        desk.click(NEW_BUTTON);
        zarvin_test::retype(desk.name_field(), u"Андреев"_s);
        auto *birthday = child<QDateEdit>(&desk.window, u"dateEdit_birthday"_s);
        birthday->setDate(QDate(1976, 2, 29));
        zarvin_test::retype_number(child<QSpinBox>(&desk.window, u"spinBox_experience"_s), 20);
        // Saved and reopened, so there is a stored record that the refused save could wrongly
        // change.
        desk.click(SAVE_BUTTON);
        desk.click(EDIT_BUTTON);

        auto *edited = child<QAbstractSpinBox>(&desk.window, field);
        edited->setFocus();
        // In the date field only the year section is selected, so the digits replace the year and
        // leave day and month alone; a number field is emptied first.
        if (auto *date = qobject_cast<QDateEdit *>(edited)) {
            date->setSelectedSection(QDateTimeEdit::YearSection);
        } else {
            edited->selectAll();
            QTest::keyClick(edited, Qt::Key_Backspace);
        }
        QTest::keyClicks(edited, typed);
        // Kept so that the test can check that a refused save leaves the unfinished text as it was
        // typed.
        const QString shows = edited->text();
        QVERIFY(!edited->hasAcceptableInput());

        auto save = [&] {
            if (byMnemonic)
                desk.press(russian_alt(u'С'));
            else
                desk.click(SAVE_BUTTON);
            QVERIFY(desk.settled());
        };
        // Removes any tool tip left from before, so that one seen later comes from this save.
        QToolTip::hideText();
        save();
        QCOMPARE(desk.info_page(), EDITOR_PAGE);
        QCOMPARE(desk.focus(), field);
        // Said at the field, as a refused key is.
        QTRY_VERIFY(QToolTip::isVisible());
        // In lines, each ended by a line feed after its last character.
        QCOMPARE(QToolTip::text().remove(u'\n'), hint);
        QToolTip::hideText();
        QCOMPARE(edited->text(), shows);
        // The stored record still has its old values after the refused save.
        QCOMPARE(desk.list()->item(0)->text(), u"Андреев, Cлесарь, 20"_s);

        // Finished, the same Save stores what the field shows.
        if (auto *date = qobject_cast<QDateEdit *>(edited)) {
            // Starts the input over: typing is not continued after the unfinished digits, the
            // whole value is entered again.
            date->setSelectedSection(QDateTimeEdit::YearSection);
        } else {
            edited->selectAll();
            QTest::keyClick(edited, Qt::Key_Backspace);
        }
        QTest::keyClicks(edited, finished);
        QVERIFY(edited->hasAcceptableInput());
        save();
        QCOMPARE(desk.info_page(), CARD_PAGE);
        QCOMPARE(desk.list()->item(0)->text(), row);
        QVERIFY(zarvin_test::card_texts(&desk.window).contains(card));
    }

    void theFocusIsWhereTheUserGoesOn()
    {
        Desk desk({});
        // An empty table starts where one is created.
        QCOMPARE(desk.focus(), NEW_BUTTON);
        desk.click(NEW_BUTTON);
        QCOMPARE(desk.focus(), u"lineEdit_name"_s);
        // The default name is selected, so typing replaces it.
        zarvin_test::type_text(&desk.window, u"Андреев "_s);
        QCOMPARE(desk.name_field()->text(), u"Андреев "_s);
        desk.click(SAVE_BUTTON);
        QCOMPARE(desk.focus(), u"listWidget_main"_s);
        // A name is stored without the space that ended it while typing.
        QCOMPARE(desk.list()->item(0)->text(), u"Андреев, Cлесарь, 0"_s);
        QCOMPARE(desk.card_name(), u"Андреев"_s);

        desk.click(NEW_BUTTON);
        zarvin_test::type_text(&desk.window, u"Борисов"_s);
        desk.press(russian_alt(u'С'));
        QVERIFY(desk.settled());
        QCOMPARE(desk.focus(), u"listWidget_main"_s);
        // The new record becomes the current row, so Up has a row above it to move to.
        QCOMPARE(desk.list()->currentRow(), 1);
        // The arrow keys move through the list, and the card follows.
        QTest::keyClick(desk.list(), Qt::Key_Up);
        QCOMPARE(desk.list()->currentRow(), 0);
        QCOMPARE(desk.card_name(), u"Андреев"_s);

        desk.click(EDIT_BUTTON);
        QCOMPARE(desk.focus(), u"lineEdit_name"_s);
        QCOMPARE(desk.name_field()->selectedText(), u"Андреев"_s);
        desk.click(CANCEL_BUTTON);
        QCOMPARE(desk.focus(), u"listWidget_main"_s);

        desk.click(DELETE_BUTTON);
        QCOMPARE(desk.focus(), u"listWidget_main"_s);
        // Deleting «Андреев» in row 0 makes the next record current and shows it on the card.
        QCOMPARE(desk.card_name(), u"Борисов"_s);
        desk.click(DELETE_BUTTON);
        // With the last record gone there is nothing to select in the list, so the focus goes to
        // the button that creates one.
        QCOMPARE(desk.focus(), NEW_BUTTON);
        QCOMPARE(desk.info_page(), START_PAGE);

        // Cancelling with an empty list leads back to the start page, since there is no card to
        // return to.
        desk.click(NEW_BUTTON);
        desk.click(CANCEL_BUTTON);
        QCOMPARE(desk.focus(), NEW_BUTTON);
        QCOMPARE(desk.info_page(), START_PAGE);
    }

    void atTheHundredthRecordTheFocusStaysOnTheListAndAltCSaysWhy()
    {
        Desk desk({});
        // The default values are accepted as they are, so New followed by Save adds one record per
        // pass without any typing.
        for (int i = 0; i < CAPACITY; ++i) {
            desk.click(NEW_BUTTON);
            desk.click(SAVE_BUTTON);
        }
        QCOMPARE(desk.list()->count(), CAPACITY);
        QVERIFY(!desk.button(NEW_BUTTON)->isEnabled());
        QCOMPARE(desk.focus(), u"listWidget_main"_s);

        // Alt+С says why nothing opens, where the mouse finds it said.
        QToolTip::hideText();
        desk.press(russian_alt(u'С'));
        QTRY_VERIFY(QToolTip::isVisible());
        // The number in this text is written out, so a change of CAPACITY needs a change here as
        // well.
        QCOMPARE(QToolTip::text(), u"Картотека вмещает не более 100 записей"_s);
        QCOMPARE(desk.info_page(), CARD_PAGE);
        QCOMPARE(desk.list()->count(), CAPACITY);
        QToolTip::hideText();
    }

    void escapeInTheEditorCancels_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("field");
        // Two modes times six fields make twelve rows.
        for (const bool editing : {false, true}) {
            // The fields are widgets of different kinds, each with its own key handling, so Escape
            // is tried from each kind.
            for (const QString &field : {u"lineEdit_name"_s, u"dateEdit_birthday"_s, u"radioButton_sex_female"_s,
                                         u"checkBox_disablement"_s, u"spinBox_salary"_s, u"lineEdit_contacts"_s})
                QTest::addRow("%s, in %s", editing ? "edit" : "new record", qPrintable(field)) << editing << field;
        }
    }

    void escapeInTheEditorCancels()
    {
        QFETCH(bool, editing);
        QFETCH(QString, field);
        Desk desk({u"Андреев"_s});
        desk.click(editing ? EDIT_BUTTON : NEW_BUTTON);
        // Gives the cancel something to discard: the name must appear neither in the list nor on
        // the card afterwards.
        zarvin_test::retype(desk.name_field(), u"Ведров"_s);
        child<QWidget>(&desk.window, field)->setFocus();
        // Goes to the widget that really has the focus after setFocus(), which need not be the
        // named one if it passes the focus on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        desk.verify_consistent();
        QCOMPARE(desk.info_page(), CARD_PAGE);
        QCOMPARE(desk.names(), QStringList{u"Андреев"_s});
        QCOMPARE(desk.card_name(), u"Андреев"_s);
        QCOMPARE(desk.focus(), u"listWidget_main"_s);
    }
};

// The moc output is included below because the class with Q_OBJECT is declared in a source file,
// not in a header.
ZARVIN_TEST_MAIN(StatesTest)
#include "test_states.moc"
