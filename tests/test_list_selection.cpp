// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The record list under every gesture of the mouse and the keyboard: the
// highlighted row is always the current row alone, the card shows its
// record, and «Удалить» deletes that one. A row is chosen when the button
// goes down on it; moving the pointer with the button held and letting it go
// over another row change nothing, and the keys move the current row and the
// highlight together.

#include "editorinput.h"
#include "formnames.h"
#include "qtcompat.h"
#include "shownwindow.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QListWidget>
#include <QTestEventList>

#include <algorithm>

using namespace Qt::StringLiterals;
using zarvin_test::child;
using zarvin_test::list_and_card;
using zarvin_test::list_and_card_of;

namespace {

// Each test row starts from a new window of its own: desk() fills it with four records and clicks
// START_ROW, and the test then plays one gesture from its data table. verifyShownAndDeleted()
// reads the outcome twice, from the list and card at once and then from what the delete button
// removes. Positions are written as a Spot, without pixels, because the data functions run before
// any window exists; point() turns them into viewport coordinates once the list is laid out. Index
// n in NAMES is taken to be row n of the list, so the list must keep the order in which the names
// stand here.
const QStringList NAMES{u"Андреев"_s, u"Борисов"_s, u"Ведров"_s, u"Григорьев"_s};
// The row clicked before each gesture.
constexpr int START_ROW = 1;

// Where in the list the pointer is: in a row, or outside the rows.
enum class Part { Middle, UpperEdge, LowerEdge, BelowTheRows, OutOfTheList };

struct Spot
{
    Part part = Part::Middle;
    // Must name an existing row even where `part` lies outside the rows, since point() looks up
    // its rectangle before it looks at `part`; hence the 0 in the two constants below.
    int row = 0;
};

Spot middle(int row)
{
    return {Part::Middle, row};
}
Spot upper_edge(int row)
{
    return {Part::UpperEdge, row};
}
Spot lower_edge(int row)
{
    return {Part::LowerEdge, row};
}
const Spot BELOW_THE_ROWS{Part::BelowTheRows, 0};
const Spot OUT_OF_THE_LIST{Part::OutOfTheList, 0};

// The point of the list's viewport at `spot`.
QPoint point(const QListWidget *list, Spot spot)
{
    // Needs a list with at least one row: with none, count() - 1 would ask for item -1.
    const QRect last = list->visualItemRect(list->item(list->count() - 1));
    const QRect row = list->visualItemRect(list->item(spot.row));
    switch (spot.part) {
    case Part::Middle:
        return row.center();
    case Part::UpperEdge:
        return {row.center().x(), row.top() + 1};
    case Part::LowerEdge:
        // QRect::bottom() is the last pixel line inside the row, so this is the last but one: a
        // row with top 20 and height 18 has bottom 37 and gives 36. Where rows adjoin, the next
        // row's upper edge is then 39, three pixels away.
        return {row.center().x(), row.bottom() - 1};
    case Part::BelowTheRows:
        // Still inside the viewport as long as the list has more than 40 pixels free under its
        // last row.
        return {last.center().x(), last.bottom() + 40};
    case Part::OutOfTheList:
        // The viewport's own lines run from 0 to height() - 1, so this point is past its bottom
        // edge, however few rows there are.
        return {last.center().x(), list->viewport()->height() + 40};
    }
    return {};
}

} // namespace

// Lets QTest::addColumn and QFETCH carry a Spot. It has to stand at global scope, outside the
// unnamed namespace, and before the first use of the type in a column.
Q_DECLARE_METATYPE(Spot)

class ListSelectionTest : public QObject
{
    Q_OBJECT

private:
    // A window holding NAMES, with the row START_ROW clicked.
    std::unique_ptr<zarvinMainWindow> desk()
    {
        auto window = zarvin_test::shown_window();
        if (!window) {
            // QVERIFY would not compile here, as it leaves the function with a plain return and
            // this one returns a pointer. qFail() records the failure but does not stop anything,
            // so the null result tells the caller to stop.
            QTest::qFail("the window did not become active", __FILE__, __LINE__);
            return nullptr;
        }
        zarvin_test::add_records(window.get(), NAMES);
        // The local variable hides the method of the same name already in its own initialiser, so
        // `this->` is needed.
        QListWidget *list = this->list(window.get());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, point(list, middle(START_ROW)));
        // Checked before the gesture, so that a wrong start is not blamed on the gesture under
        // test.
        if (list_and_card(window.get()) != list_and_card_of(START_ROW, NAMES.at(START_ROW))) {
            QTest::qFail("the row clicked is not the one shown", __FILE__, __LINE__);
            return nullptr;
        }
        return window;
    }

    static QListWidget *list(const zarvinMainWindow *window)
    {
        return child<QListWidget>(window, u"listWidget_main"_s);
    }

    // The record at `row` is current, alone highlighted and on the card, and
    // «Удалить» deletes it; the row that takes its place is then the same.
    static void verifyShownAndDeleted(zarvinMainWindow *window, int row)
    {
        // A failed QCOMPARE leaves this helper alone, not the test that called it. Both tests call
        // it last, so nothing runs on after a failure.
        QCOMPARE(list_and_card(window), list_and_card_of(row, NAMES.at(row)));
        zarvin_test::click(window, zarvin_test::DELETE_BUTTON);
        QStringList left = NAMES;
        left.removeAt(row);
        QCOMPARE(zarvin_test::row_names(window), left);
        // The row below moves up into the gap, except after the last one. Deleting row 1 of four
        // leaves min(1, 2) = 1, «Ведров»; deleting row 3 leaves min(3, 2) = 2, again «Ведров». The
        // cast gives std::min two arguments of one type.
        const int next = std::min(row, int(left.size()) - 1);
        QCOMPARE(list_and_card(window), list_and_card_of(next, left.at(next)));
    }

private slots:
    void thePressedRowIsHighlightedCurrentAndShownWhateverThePointerDoes_data()
    {
        QTest::addColumn<Spot>("press");
        QTest::addColumn<Spot>("release");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // How many moves the pointer makes between the press and the
        // release: a sloppy click makes one.
        QTest::addColumn<int>("moves");
        // The row under the press, or START_ROW where the press hits no row.
        QTest::addColumn<int>("shown");

        // A value streamed into a test row must have exactly its column's type. Qt::NoModifier by
        // itself is the enum, not the flags type, which is also why the modifiers below are
        // wrapped.
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("a click on another row") << middle(2) << middle(2) << none << 0 << 2;
        QTest::newRow("a click below the last row") << BELOW_THE_ROWS << BELOW_THE_ROWS << none << 0 << START_ROW;
        QTest::newRow("a sloppy click on another row, let go in the row below")
            << lower_edge(2) << upper_edge(3) << none << 1 << 2;
        QTest::newRow("a sloppy click on another row, let go in the row above")
            << upper_edge(2) << lower_edge(1) << none << 1 << 2;
        QTest::newRow("a sloppy click on the current row, let go in the row below")
            << lower_edge(START_ROW) << upper_edge(2) << none << 1 << START_ROW;
        QTest::newRow("a drag from a row down across the rows") << middle(0) << middle(3) << none << 8 << 0;
        QTest::newRow("a drag from a row up across the rows") << middle(3) << middle(0) << none << 8 << 3;
        QTest::newRow("a drag of the current row onto another")
            << middle(START_ROW) << middle(3) << none << 8 << START_ROW;
        QTest::newRow("a drag from a row to below the last row") << middle(2) << BELOW_THE_ROWS << none << 8 << 2;
        QTest::newRow("a drag from a row out of the list") << middle(2) << OUT_OF_THE_LIST << none << 8 << 2;
        QTest::newRow("a drag from below the last row into a row")
            << BELOW_THE_ROWS << middle(2) << none << 8 << START_ROW;
        // In a list with extended selection this would highlight rows 1 to 3; here row 3 alone is
        // expected.
        QTest::newRow("Shift+click on another row")
            << middle(3) << middle(3) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0 << 3;
        QTest::newRow("Ctrl+click on another row")
            << middle(3) << middle(3) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << 3;
        // Ctrl+click can toggle a selected row off; the current row must stay highlighted.
        QTest::newRow("Ctrl+click on the current row")
            << middle(START_ROW) << middle(START_ROW) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << START_ROW;
        QTest::newRow("Shift+drag across the rows, a rubber band")
            << middle(0) << middle(3) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 8 << 0;
        QTest::newRow("Ctrl+drag across the rows")
            << middle(0) << middle(3) << Qt::KeyboardModifiers(Qt::ControlModifier) << 8 << 0;
        QTest::newRow("Ctrl+drag from the current row")
            << middle(START_ROW) << middle(3) << Qt::KeyboardModifiers(Qt::ControlModifier) << 8 << START_ROW;
        QTest::newRow("Ctrl+Shift+drag from below the last row across the rows")
            << BELOW_THE_ROWS << middle(0) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << 8
            << START_ROW;
    }

    void thePressedRowIsHighlightedCurrentAndShownWhateverThePointerDoes()
    {
        QFETCH(Spot, press);
        QFETCH(Spot, release);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, moves);
        QFETCH(int, shown);

        // Owns the window until the test function returns, so a record deleted for one data row is
        // back for the next.
        const auto window = desk();
        QVERIFY(window);
        QListWidget *list = this->list(window.get());
        zarvin_test::drag_mouse(list->viewport(), point(list, press), point(list, release), modifiers, moves);
        verifyShownAndDeleted(window.get(), shown);
    }

    void theKeysMoveTheHighlightAndTheCardWithTheCurrentRow_data()
    {
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<int>("shown");

        // Builds the key clicks in the order given, each a press and a release, to be replayed
        // later on the list.
        auto keys = [](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> presses) {
            QTestEventList list;
            for (const auto &press : presses)
                list.addKeyClick(press.first, press.second);
            return list;
        };
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        QTest::newRow("Down") << keys({{Qt::Key_Down, none}}) << START_ROW + 1;
        QTest::newRow("Up") << keys({{Qt::Key_Up, none}}) << START_ROW - 1;
        QTest::newRow("Home") << keys({{Qt::Key_Home, none}}) << 0;
        QTest::newRow("End") << keys({{Qt::Key_End, none}}) << 3;
        // From row 1 a page step is expected to reach the last row, which supposes a view tall
        // enough for these few rows.
        QTest::newRow("PageDown") << keys({{Qt::Key_PageDown, none}}) << 3;
        QTest::newRow("PageUp") << keys({{Qt::Key_PageUp, none}}) << 0;
        // Ctrl with an arrow can move the current row and leave the highlight behind; here both
        // must arrive at row 2.
        QTest::newRow("Ctrl+Down") << keys({{Qt::Key_Down, ctrl}}) << START_ROW + 1;
        QTest::newRow("Ctrl+Up") << keys({{Qt::Key_Up, ctrl}}) << START_ROW - 1;
        QTest::newRow("Ctrl+End") << keys({{Qt::Key_End, ctrl}}) << 3;
        QTest::newRow("Ctrl+Home") << keys({{Qt::Key_Home, ctrl}}) << 0;
        QTest::newRow("Shift+Down") << keys({{Qt::Key_Down, shift}}) << START_ROW + 1;
        QTest::newRow("Shift+End") << keys({{Qt::Key_End, shift}}) << 3;
        QTest::newRow("Ctrl+Space on the current row") << keys({{Qt::Key_Space, ctrl}}) << START_ROW;
        // Two steps from row 1 reach row 3, and Ctrl+Space, which could toggle the highlight, must
        // leave it there.
        QTest::newRow("Ctrl+Down twice, then Ctrl+Space")
            << keys({{Qt::Key_Down, ctrl}, {Qt::Key_Down, ctrl}, {Qt::Key_Space, ctrl}}) << START_ROW + 2;
        // Selecting all would highlight four rows; the expected outcome is still row 1 alone.
        QTest::newRow("Ctrl+A") << keys({{Qt::Key_A, ctrl}}) << START_ROW;
        // Goes from row 1 to row 2 and back, so a highlight extended by Shift and left on row 2
        // would show.
        QTest::newRow("Shift+Down, then Ctrl+Up") << keys({{Qt::Key_Down, shift}, {Qt::Key_Up, ctrl}}) << START_ROW;
    }

    void theKeysMoveTheHighlightAndTheCardWithTheCurrentRow()
    {
        QFETCH(QTestEventList, keys);
        QFETCH(int, shown);

        const auto window = desk();
        QVERIFY(window);
        QListWidget *list = this->list(window.get());
        // simulate() sends the keys straight to the list whether or not it has the focus, so this
        // check is what shows that a user's keys would get there after the click in desk().
        QVERIFY(list->hasFocus());
        keys.simulate(list);
        verifyShownAndDeleted(window.get(), shown);
    }
};

ZARVIN_TEST_MAIN(ListSelectionTest)
#include "test_list_selection.moc"
