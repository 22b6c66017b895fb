// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The record workflow as a person at the window goes through it: creating,
// saving, cancelling, editing, selecting and deleting records, checked against
// what the window shows. Runs on a fixed day, so that the new-record default
// birth date and the age on the card are known.

#include "editorinput.h"
#include "formnames.h"
#include "qtcompat.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QStackedWidget>

#include <algorithm>

using namespace Qt::StringLiterals;
using zarvin_test::child;

namespace {

// A person as these tests enter one: a full name and years of work. Every
// other field keeps the editor's new-record default.
struct Person
{
    // May be empty; the list row then begins with a comma.
    QString fio;
    int experience = 0;
};

// Empty means no records and a closed editor. Creating is also possible without records, so code
// that asks whether there are any looks at Table::people and not at the state.
enum class State { Empty, Browsing, Creating, Editing };

// What the window is expected to hold: the records in list order, the list's
// current row, the state, and while the editor is open what it holds.
struct Table
{
    QList<Person> people;
    // -1 goes with an empty list. While a record is being created the row stays on the record that
    // was current before, which cancelling shows again.
    int row = -1;
    State state = State::Empty;
    // Read in the states Creating and Editing alone; in the others it may hold a leftover value
    // without harm to a comparison.
    Person editor;
};

// One input of a person each. ClickRow is the one that needs Action::row.
enum class Gesture { ClickNew, ClickEdit, ClickDelete, ClickSave, ClickCancel, ClickRow, KeyDown, KeyUp };

struct Action
{
    Gesture gesture;
    // Stays -1 for gestures that have no row, so Action{Gesture::ClickNew} is complete.
    int row = -1;
};

} // namespace

// The unnamed namespace is closed for these two macros and opened again below, because they
// specialise a Qt template. The data columns of the transition tests depend on them.
Q_DECLARE_METATYPE(Table)
Q_DECLARE_METATYPE(Action)

namespace {

using zarvin_test::BUTTONS_PAGE;
using zarvin_test::CANCEL_BUTTON;
using zarvin_test::CAPACITY;
using zarvin_test::CARD_PAGE;
using zarvin_test::CONTACTS_LIMIT;
using zarvin_test::CREATING_CAPTION_PAGE;
using zarvin_test::DEFAULT_NAME;
using zarvin_test::DELETE_BUTTON;
using zarvin_test::EDIT_BUTTON;
using zarvin_test::EDITING_CAPTION_PAGE;
using zarvin_test::EDITOR_PAGE;
using zarvin_test::NEW_BUTTON;
using zarvin_test::SAVE_BUTTON;
using zarvin_test::START_PAGE;
// The order counts: User::screen() collects the visible buttons in this order, expected_screen()
// writes its lists in the same one, and the lists are compared by position.
const QStringList ALL_BUTTONS{NEW_BUTTON, EDIT_BUTTON, DELETE_BUTTON, SAVE_BUTTON, CANCEL_BUTTON};

const QString FULL_TOOLTIP = u"Картотека вмещает не более 100 записей"_s;
// The first letter is the Latin C, as on the form.
const QString MECHANIC = u"Cлесарь"_s;
// What the editor holds right after a click on create. User::fill_editor() compares against it and
// leaves a field alone when the wanted value is the same.
const Person NEW_RECORD_DEFAULTS{DEFAULT_NAME, 0};

// Years of work the tests type, with the card's text for each.
const QList<std::pair<int, QString>> EXPERIENCE_TEXTS{
    {0, u"Отсутствует"_s}, {1, u"1 год"_s},   {2, u"2 года"_s},   {5, u"5 лет"_s},
    {11, u"11 лет"_s},     {21, u"21 год"_s}, {22, u"22 года"_s}, {38, u"38 лет"_s},
};

// Looks the text up instead of forming it, as the Russian ending follows the number: 1 год, 2
// года, 5 лет, 11 лет, but 21 год.
QString experience_text(int years)
{
    for (const auto &[value, text] : EXPERIENCE_TEXTS) {
        if (value == years)
            return text;
    }
    // No card shows this text, so a person with an unlisted number fails the comparison with a
    // message that names the number. New test persons need a number from the list.
    return u"(no text known for %1 years)"_s.arg(years);
}

// The row carries the bare number, unlike the card: NAMELESS gives a row that starts with a comma
// and ends in 11.
QString row_text(const Person &person)
{
    return person.fio + u", "_s + MECHANIC + u", "_s + QString::number(person.experience);
}

// The card of a record entered with the editor's defaults on 10 May 2024:
// born 10 May 1974, so 50 years old.
QStringList card_texts(const Person &person)
{
    // The order must be that of zarvin_test::card_texts(), since the two lists are compared by
    // position. Name and experience vary; the rest are defaults that no Person changes.
    return {person.fio,        u"50"_s,        u"(10.05.1974)"_s, u"Мужской"_s,
            MECHANIC,          u"среднее"_s,   u"Нет"_s,          experience_text(person.experience),
            u"10000 рублей"_s, u"Не указано"_s};
}

// Everything the window shows that tells its state and its records apart.
struct Screen
{
    bool list_enabled = false;
    int browser_page = -1;
    int info_page = -1;
    // Buttons a person can see now. One that lies on a covered page of the stack is missing here
    // even if it was not hidden itself.
    QStringList visible_buttons;
    // Buttons that are hidden in their own right, whichever page is on top. This tells apart what
    // visible_buttons cannot while the caption pages cover the buttons.
    QStringList hidden_record_buttons;
    bool new_enabled = false;
    QString new_tooltip;
    QStringList rows;
    int current_row = -1;
    // Kept apart from current_row because Qt tracks the current item and the selection separately,
    // and the two could drift apart.
    QList<int> selected_rows;
    // Filled while the card page is shown and empty otherwise; the editor list below follows its
    // own page in the same way.
    QStringList card;
    QStringList editor;
};

// The overload for bool keeps flags from printing as 1 and 0. A bare string literal would also
// land here, since a pointer converts to bool before it converts to QString, so pass a QString.
QString shown(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

QString shown(int value)
{
    return QString::number(value);
}

// The quotes make an empty text or a space at its end visible in a failure message.
QString shown(const QString &value)
{
    return u'"' + value + u'"';
}

QString shown(const QStringList &values)
{
    QStringList texts;
    for (const QString &value : values)
        texts << shown(value);
    // Each element went through the QString overload above, so a comma inside a row's text cannot
    // be mistaken for the gap between two rows.
    return u'[' + texts.join(u", "_s) + u']';
}

QString shown(const QList<int> &values)
{
    QStringList texts;
    for (int value : values)
        texts << QString::number(value);
    return u'[' + texts.join(u", "_s) + u']';
}

// The fields in which `actual` differs from `expected`, one line each; empty
// when the two agree.
QString differences(const Screen &actual, const Screen &expected)
{
    QString lines;
    // Generic, so that one lambda serves flags, numbers, texts and lists; the type of the field
    // picks the overload of shown().
    const auto compare = [&lines](const char *field, const auto &shown_value, const auto &expected_value) {
        // Each line starts with its line break, so the context given to User::expect() stays on
        // the first line. All three texts go into one arg() call, which keeps a percent sign in a
        // shown value from being taken for a placeholder.
        if (shown_value != expected_value)
            lines += u"\n  %1: shown %2, expected %3"_s.arg(QString::fromLatin1(field), shown(shown_value),
                                                            shown(expected_value));
    };
    compare("list enabled", actual.list_enabled, expected.list_enabled);
    compare("stackedWidget_browser page", actual.browser_page, expected.browser_page);
    compare("stackedWidget_info page", actual.info_page, expected.info_page);
    compare("visible buttons", actual.visible_buttons, expected.visible_buttons);
    compare("hidden record buttons", actual.hidden_record_buttons, expected.hidden_record_buttons);
    compare("create enabled", actual.new_enabled, expected.new_enabled);
    compare("create tooltip", actual.new_tooltip, expected.new_tooltip);
    compare("rows", actual.rows, expected.rows);
    compare("current row", actual.current_row, expected.current_row);
    compare("selected rows", actual.selected_rows, expected.selected_rows);
    compare("card", actual.card, expected.card);
    compare("editor", actual.editor, expected.editor);
    return lines;
}

// Works out the whole window from the table alone, without asking the window. Any rule of the
// interface that changes has to be changed here as well, or the tests that call User::expect()
// fail.
Screen expected_screen(const Table &table)
{
    const bool editor_open = table.state == State::Creating || table.state == State::Editing;
    const bool full = table.people.size() >= CAPACITY;
    Screen screen;
    screen.list_enabled = !editor_open;
    screen.browser_page = table.state == State::Creating  ? CREATING_CAPTION_PAGE
                          : table.state == State::Editing ? EDITING_CAPTION_PAGE
                                                          : BUTTONS_PAGE;
    // The open editor is asked about first, so creating on an empty table expects the editor and
    // not the start page.
    screen.info_page = editor_open ? EDITOR_PAGE : table.state == State::Empty ? START_PAGE : CARD_PAGE;
    if (editor_open)
        screen.visible_buttons = QStringList{SAVE_BUTTON, CANCEL_BUTTON};
    else if (table.state == State::Empty)
        screen.visible_buttons = QStringList{NEW_BUTTON};
    else
        screen.visible_buttons = QStringList{NEW_BUTTON, EDIT_BUTTON, DELETE_BUTTON};
    // Depends on the records and not on the state: while the first record is being created, edit
    // and delete stay hidden beneath the caption page.
    if (table.people.isEmpty())
        screen.hidden_record_buttons = QStringList{EDIT_BUTTON, DELETE_BUTTON};
    // Expected in each state, also while the editor covers the button.
    screen.new_enabled = !full;
    screen.new_tooltip = full ? FULL_TOOLTIP : QString();
    for (const Person &person : table.people)
        screen.rows << row_text(person);
    screen.current_row = table.row;
    // Exactly one row is selected when there is a current one, and none when the row is -1.
    if (table.row >= 0)
        screen.selected_rows << table.row;
    // Browsing needs a valid row. An index outside the list would give value() an empty Person,
    // and the card would not match.
    if (table.state == State::Browsing)
        screen.card = card_texts(table.people.value(table.row));
    // The last text is the default of the contacts field. Person has no contacts, so it is the
    // same for each record.
    if (editor_open)
        screen.editor = QStringList{table.editor.fio, QString::number(table.editor.experience), u"Не указано"_s};
    return screen;
}

// The window, and what a person at it does and sees.
class User
{
public:
    // The initialisers look up widgets inside `window`, which works because it is declared before
    // them and so is built first.
    User()
        : list(child<QListWidget>(&window, u"listWidget_main"_s))
        , browser(child<QStackedWidget>(&window, u"stackedWidget_browser"_s))
        , info(child<QStackedWidget>(&window, u"stackedWidget_info"_s))
        , name_field(child<QLineEdit>(&window, u"lineEdit_name"_s))
        , experience_field(child<QSpinBox>(&window, u"spinBox_experience"_s))
        , contacts_field(child<QLineEdit>(&window, u"lineEdit_contacts"_s))
    {
        // click() can press just the buttons stored here, since value() gives a null pointer for
        // another name.
        for (const QString &name : ALL_BUTTONS)
            buttons.insert(name, child<QPushButton>(&window, name));
        window.show();
    }

    // Call this first in a test. A constructor cannot end the test function, so a failure recorded
    // while it ran is picked up here, before the wait for the window.
    [[nodiscard]] bool window_shown()
    {
        return !QTest::currentTestFailed() && QTest::qWaitForWindowExposed(&window);
    }

    void click(const QString &button_name)
    {
        QPushButton *button = buttons.value(button_name);
        // Demands that a person could click the button. QVERIFY2 leaves this method and not the
        // test, which is why callers wrap the call in CHECKED.
        QVERIFY2(button->isVisible() && button->isEnabled(), qPrintable(button_name + u" cannot be clicked"_s));
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }

    void click_row(int row)
    {
        // item() gives a null pointer for a row outside the list, and the check below turns that
        // into a readable failure.
        QListWidgetItem *item = list->item(row);
        QVERIFY2(item, qPrintable(u"no row %1 to click"_s.arg(row)));
        QVERIFY2(list->isEnabled(), "the list cannot be clicked");
        // In a long list the row may lie outside the visible part, where its rectangle could not
        // be clicked.
        list->scrollToItem(item);
        // The click goes to the viewport because visualItemRect() is given in the viewport's
        // coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
        settle();
    }

    // The key is sent straight to the list, so the test does not depend on which widget has the
    // focus.
    void press_on_list(Qt::Key key)
    {
        QVERIFY2(list->isEnabled(), "the list takes no keys");
        QTest::keyClick(list, key);
        settle();
    }

    void type_name(const QString &fio)
    {
        QVERIFY2(name_field->isVisible(), "the name field is not shown");
        QTest::mouseClick(name_field, Qt::LeftButton);
        // Selecting everything first makes the typed name replace the old one. An empty name has
        // no keys to do that, so Backspace deletes the selection.
        QTest::keyClick(name_field, Qt::Key_A, Qt::ControlModifier);
        if (fio.isEmpty())
            QTest::keyClick(name_field, Qt::Key_Backspace);
        else
            zarvin_test::type_text(name_field, fio);
        settle();
    }

    void type_experience(int years)
    {
        QVERIFY2(experience_field->isVisible(), "the experience field is not shown");
        // On the text, clear of the arrows at the right.
        QTest::mouseClick(experience_field, Qt::LeftButton, Qt::NoModifier, QPoint(4, experience_field->height() / 2));
        // Without the selection the digits would join the number already there.
        QTest::keyClick(experience_field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(experience_field, QString::number(years));
        settle();
    }

    // Types what differs between the editor's `shown` values and `wanted`.
    void fill_editor(const Person &shown, const Person &wanted)
    {
        // `shown` has to be what the editor really holds, because an equal field is not touched.
        // That way the defaults and the values loaded for an edit are tested as well.
        if (wanted.fio != shown.fio)
            type_name(wanted.fio);
        if (wanted.experience != shown.experience)
            type_experience(wanted.experience);
    }

    // Needs a create button that can be clicked, so it fails on a full card index. Afterwards the
    // new record is the current one.
    void create(const Person &person)
    {
        click(NEW_BUTTON);
        fill_editor(NEW_RECORD_DEFAULTS, person);
        click(SAVE_BUTTON);
    }

    // Brings a new window into the state of `table` through the interface.
    void enter(const Table &table)
    {
        // The records are made by hand like any others, so their order in the table is the order
        // of creation.
        for (const Person &person : table.people)
            create(person);
        // The last record created is current already. The row has to be chosen now, before the
        // editor opens and the list is disabled.
        if (table.row >= 0 && table.row != list->currentRow())
            click_row(table.row);
        if (table.state == State::Creating) {
            click(NEW_BUTTON);
            fill_editor(NEW_RECORD_DEFAULTS, table.editor);
        } else if (table.state == State::Editing) {
            click(EDIT_BUTTON);
            // The editor starts from the stored record here, not from the defaults, so the
            // difference is taken from that record.
            fill_editor(table.people.value(table.row), table.editor);
        }
    }

    // Does one gesture and checks nothing of the outcome; a gesture that cannot be made fails
    // inside the method it calls.
    void act(const Action &action)
    {
        switch (action.gesture) {
        case Gesture::ClickNew:
            click(NEW_BUTTON);
            break;
        case Gesture::ClickEdit:
            click(EDIT_BUTTON);
            break;
        case Gesture::ClickDelete:
            click(DELETE_BUTTON);
            break;
        case Gesture::ClickSave:
            click(SAVE_BUTTON);
            break;
        case Gesture::ClickCancel:
            click(CANCEL_BUTTON);
            break;
        case Gesture::ClickRow:
            click_row(action.row);
            break;
        case Gesture::KeyDown:
            press_on_list(Qt::Key_Down);
            break;
        case Gesture::KeyUp:
            press_on_list(Qt::Key_Up);
            break;
        }
    }

    // Takes a snapshot to set against expected_screen(). Both must fill the same fields under the
    // same conditions, or equal windows would seem to differ.
    [[nodiscard]] Screen screen() const
    {
        Screen screen;
        screen.list_enabled = list->isEnabled();
        screen.browser_page = browser->currentIndex();
        screen.info_page = info->currentIndex();
        for (const QString &name : ALL_BUTTONS) {
            // isVisible() also asks whether the parents are shown, whereas isHidden() further down
            // asks about the button itself. A button on a covered page is neither visible nor
            // hidden.
            if (buttons.value(name)->isVisible())
                screen.visible_buttons << name;
        }
        for (const QString &name : {NEW_BUTTON, EDIT_BUTTON, DELETE_BUTTON}) {
            if (buttons.value(name)->isHidden())
                screen.hidden_record_buttons << name;
        }
        const QPushButton *new_button = buttons.value(NEW_BUTTON);
        screen.new_enabled = new_button->isEnabled();
        screen.new_tooltip = new_button->toolTip();
        for (int row = 0; row < list->count(); ++row) {
            screen.rows << list->item(row)->text();
            if (list->item(row)->isSelected())
                screen.selected_rows << row;
        }
        screen.current_row = list->currentRow();
        // Off the card page the list stays empty, as in the expected screen, so texts left over
        // from an earlier record are not compared.
        if (screen.info_page == CARD_PAGE)
            screen.card = card();
        if (screen.info_page == EDITOR_PAGE) {
            screen.editor =
                QStringList{name_field->text(), QString::number(experience_field->value()), contacts_field->text()};
        }
        return screen;
    }

    [[nodiscard]] QStringList card() const
    {
        return zarvin_test::card_texts(&window);
    }

    // Fails the running test, saying `context` and what differs, unless the
    // window shows `table`.
    void expect(const Table &table, const QString &context = QString()) const
    {
        const QString found = differences(screen(), expected_screen(table));
        // As in the other methods, a failure returns from here alone. The caller needs CHECKED
        // when more steps follow.
        QVERIFY2(found.isEmpty(), qPrintable(context + found));
    }

private:
    // The event loop runs between one action of a person and the next.
    static void settle()
    {
        // Handles the events that are already waiting, so that work the window queued is done
        // before its screen is read.
        QCoreApplication::processEvents();
    }

public:
    // Has to stay ahead of the pointers: members are built in the order of declaration, and the
    // pointers are looked up in it. They point to its widgets and end with it.
    zarvinMainWindow window;
    QListWidget *const list;
    QStackedWidget *const browser;
    QStackedWidget *const info;
    QLineEdit *const name_field;
    QSpinBox *const experience_field;
    QLineEdit *const contacts_field;
    QHash<QString, QPushButton *> buttons;
};

// Runs `call` and leaves the test function if it failed.
#define CHECKED(call)                                                                                                  \
    do {                                                                                                               \
        call;                                                                                                          \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

// The persons here differ in name and in experience, and each number has its text in
// EXPERIENCE_TEXTS, so a mix-up of two records shows in the row and on the card.
const Person AGAPOV{u"Агапов Олег"_s, 5};
// Zero years is the editor's default, so creating this record types just the name.
const Person BELOVA{u"Белова Анна Петровна"_s, 0};
const Person SMITH{u"Smith John"_s, 1};
const Person VOLKOV{u"Волков"_s, 21};
// The deletion test takes its first one to four persons, in this order.
const QList<Person> ROSTER{AGAPOV, BELOVA, SMITH, VOLKOV};
// Differs from the roster in both fields, so a cancelled edit that was stored after all would be
// noticed.
const Person TYPED{u"Новикова Яна"_s, 22};
const Person NAMELESS{QString(), 11};

// A name of one to three words that the name field accepts, now and then none.
QString random_name(QRandomGenerator &random)
{
    static const QString capitals = u"АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЭЮЯABCDEFGHIJKLMNOPRSTUVWZ"_s;
    static const QString smalls = u"абвгдежзийклмнопрстуфхцчшщъыьэюяabcdefghijklmnopqrstuvwxyz"_s;
    // About one name in ten is empty. The result depends on the order of the draws, so adding or
    // moving one gives another sequence for the same seed.
    if (random.bounded(10) == 0)
        return {};
    QStringList words;
    // bounded(3) gives 0 to 2, hence one to three words.
    for (int word = 1 + random.bounded(3); word > 0; --word) {
        QString text(capitals.at(random.bounded(capitals.size())));
        // A capital and 0 to 7 small letters follow, so a word has at most 8 letters and a name at
        // most 3 * 8 + 2 = 26 characters.
        for (int letter = random.bounded(8); letter > 0; --letter)
            text += smalls.at(random.bounded(smalls.size()));
        words << text;
    }
    return words.join(u' ');
}

Person random_person(QRandomGenerator &random)
{
    // Values in braces are evaluated from left to right, so the name is drawn before the
    // experience in each build and a seed repeats the same persons.
    return {random_name(random), EXPERIENCE_TEXTS.at(random.bounded(EXPERIENCE_TEXTS.size())).first};
}

// The name of the i-th record of a full card index, all of them different.
QString numbered_name(int i)
{
    static const QString capitals = u"АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЭЮЯ"_s;
    static const QString smalls = u"абвгдежзийклмнопрстуфхцчшщъыьэюя"_s;
    // The 32 small letters serve as the units and the capitals as the next place: i = 0 ends in
    // Аа, i = 40 gives 40 / 32 = 1 and 40 % 32 = 8, so Би, and i = 99 gives Гг.
    return u"Запись "_s + capitals.at(i / smalls.size()) + smalls.at(i % smalls.size());
}

} // namespace

class WorkflowTest : public QObject
{
    Q_OBJECT

private:
    // Both transition tables use these columns, and check_transition() fetches them by name, so
    // the names must agree.
    static void transition_columns()
    {
        QTest::addColumn<Table>("from");
        QTest::addColumn<Action>("action");
        QTest::addColumn<Table>("to");
    }

    static void check_transition()
    {
        QFETCH(Table, from);
        QFETCH(Action, action);
        QFETCH(Table, to);
        // A new window for each row, so no row builds on the records of another.
        User user;
        QVERIFY(user.window_shown());

        CHECKED(user.enter(from));
        // Proves the starting state first; a difference found after the action then comes from the
        // action.
        CHECKED(user.expect(from, u"before the action:"_s));
        CHECKED(user.act(action));
        user.expect(to, u"after the action:"_s);
    }

private slots:
    void eachTransitionLeadsToItsState_data()
    {
        transition_columns();
        QTest::newRow("empty, clicking create opens the editor for a new record")
            << Table{{}, -1, State::Empty, {}} << Action{Gesture::ClickNew}
            << Table{{}, -1, State::Creating, NEW_RECORD_DEFAULTS};
        // The current row stays 0 in the expected table although the list is disabled while the
        // editor is open.
        QTest::newRow("browsing, clicking create opens the editor for a new record")
            << Table{{AGAPOV, BELOVA}, 0, State::Browsing, {}} << Action{Gesture::ClickNew}
            << Table{{AGAPOV, BELOVA}, 0, State::Creating, NEW_RECORD_DEFAULTS};
        QTest::newRow("browsing, clicking edit opens the editor on the current record")
            << Table{{AGAPOV, BELOVA}, 1, State::Browsing, {}} << Action{Gesture::ClickEdit}
            << Table{{AGAPOV, BELOVA}, 1, State::Editing, BELOVA};
        // Row 1 stays current, but it now holds the record that was in row 2.
        QTest::newRow("browsing, clicking delete with records left shows the following record")
            << Table{{AGAPOV, BELOVA, SMITH}, 1, State::Browsing, {}} << Action{Gesture::ClickDelete}
            << Table{{AGAPOV, SMITH}, 1, State::Browsing, {}};
        QTest::newRow("browsing, clicking delete on the only record returns to the start page")
            << Table{{AGAPOV}, 0, State::Browsing, {}} << Action{Gesture::ClickDelete}
            << Table{{}, -1, State::Empty, {}};
        QTest::newRow("browsing, clicking a row shows its card")
            << Table{{AGAPOV, BELOVA, SMITH}, 0, State::Browsing, {}} << Action{Gesture::ClickRow, 2}
            << Table{{AGAPOV, BELOVA, SMITH}, 2, State::Browsing, {}};
        QTest::newRow("browsing, the down arrow shows the next record")
            << Table{{AGAPOV, BELOVA, SMITH}, 0, State::Browsing, {}} << Action{Gesture::KeyDown}
            << Table{{AGAPOV, BELOVA, SMITH}, 1, State::Browsing, {}};
        QTest::newRow("browsing, the up arrow shows the previous record")
            << Table{{AGAPOV, BELOVA, SMITH}, 2, State::Browsing, {}} << Action{Gesture::KeyUp}
            << Table{{AGAPOV, BELOVA, SMITH}, 1, State::Browsing, {}};
        // Two records fill the rows 0 and 1, so the new one becomes row 2, whichever row was
        // current.
        QTest::newRow("creating, saving makes the new record the current last row")
            << Table{{AGAPOV, BELOVA}, 1, State::Creating, TYPED} << Action{Gesture::ClickSave}
            << Table{{AGAPOV, BELOVA, TYPED}, 2, State::Browsing, {}};
        QTest::newRow("creating, cancelling shows the current record again")
            << Table{{AGAPOV, BELOVA}, 1, State::Creating, TYPED} << Action{Gesture::ClickCancel}
            << Table{{AGAPOV, BELOVA}, 1, State::Browsing, {}};
        QTest::newRow("creating on an empty table, cancelling returns to the start page")
            << Table{{}, -1, State::Creating, TYPED} << Action{Gesture::ClickCancel} << Table{{}, -1, State::Empty, {}};
        QTest::newRow("editing, saving changes the row in place and shows the stored record")
            << Table{{AGAPOV, BELOVA, SMITH}, 1, State::Editing, TYPED} << Action{Gesture::ClickSave}
            << Table{{AGAPOV, TYPED, SMITH}, 1, State::Browsing, {}};
        QTest::newRow("editing, cancelling shows the unchanged record")
            << Table{{AGAPOV, BELOVA, SMITH}, 1, State::Editing, TYPED} << Action{Gesture::ClickCancel}
            << Table{{AGAPOV, BELOVA, SMITH}, 1, State::Browsing, {}};
    }

    void eachTransitionLeadsToItsState()
    {
        check_transition();
    }

    void edgeCasesOfTheWorkflowLeadToTheExpectedState_data()
    {
        transition_columns();
        QTest::newRow("cancelling the untouched new record on an empty table leaves it empty")
            << Table{{}, -1, State::Creating, NEW_RECORD_DEFAULTS} << Action{Gesture::ClickCancel}
            << Table{{}, -1, State::Empty, {}};
        QTest::newRow("the first save gives one current row and all three buttons")
            << Table{{}, -1, State::Creating, TYPED} << Action{Gesture::ClickSave}
            << Table{{TYPED}, 0, State::Browsing, {}};
        // Nothing is typed in this case, since the wanted editor equals the defaults.
        QTest::newRow("saving the untouched new record stores the defaults")
            << Table{{}, -1, State::Creating, NEW_RECORD_DEFAULTS} << Action{Gesture::ClickSave}
            << Table{{NEW_RECORD_DEFAULTS}, 0, State::Browsing, {}};
        // The new record goes to the end, not after the current row: from row 0 of three the
        // current row becomes 3.
        QTest::newRow("saving a new record while the first of three is current makes the new one current")
            << Table{{AGAPOV, BELOVA, SMITH}, 0, State::Creating, TYPED} << Action{Gesture::ClickSave}
            << Table{{AGAPOV, BELOVA, SMITH, TYPED}, 3, State::Browsing, {}};
        QTest::newRow("cancelling a new record while the first of three is current shows that record")
            << Table{{AGAPOV, BELOVA, SMITH}, 0, State::Creating, TYPED} << Action{Gesture::ClickCancel}
            << Table{{AGAPOV, BELOVA, SMITH}, 0, State::Browsing, {}};
        QTest::newRow("a new record with an empty name gives a row that begins with a comma")
            << Table{{AGAPOV}, 0, State::Creating, NAMELESS} << Action{Gesture::ClickSave}
            << Table{{AGAPOV, NAMELESS}, 1, State::Browsing, {}};
        // The experience is kept at its old value, so the edit changes the name alone.
        QTest::newRow("emptying the name of an edited record keeps the record in its row")
            << Table{{AGAPOV, BELOVA}, 0, State::Editing, {QString(), AGAPOV.experience}} << Action{Gesture::ClickSave}
            << Table{{{QString(), AGAPOV.experience}, BELOVA}, 0, State::Browsing, {}};
        QTest::newRow("saving an edit of the last record keeps it current")
            << Table{{AGAPOV, BELOVA}, 1, State::Editing, TYPED} << Action{Gesture::ClickSave}
            << Table{{AGAPOV, TYPED}, 1, State::Browsing, {}};
        QTest::newRow("saving an unchanged edit leaves everything as it was")
            << Table{{AGAPOV, BELOVA}, 0, State::Editing, AGAPOV} << Action{Gesture::ClickSave}
            << Table{{AGAPOV, BELOVA}, 0, State::Browsing, {}};
        // Equal content does not merge records; the second one becomes a row of its own and the
        // current one.
        QTest::newRow("two records with equal fields give two equal rows")
            << Table{{AGAPOV}, 0, State::Creating, AGAPOV} << Action{Gesture::ClickSave}
            << Table{{AGAPOV, AGAPOV}, 1, State::Browsing, {}};
        // The selection neither wraps round to the first row nor gets lost.
        QTest::newRow("the down arrow on the last row stays there")
            << Table{{AGAPOV, BELOVA}, 1, State::Browsing, {}} << Action{Gesture::KeyDown}
            << Table{{AGAPOV, BELOVA}, 1, State::Browsing, {}};
        QTest::newRow("clicking the current row changes nothing")
            << Table{{AGAPOV, BELOVA}, 0, State::Browsing, {}} << Action{Gesture::ClickRow, 0}
            << Table{{AGAPOV, BELOVA}, 0, State::Browsing, {}};
    }

    void edgeCasesOfTheWorkflowLeadToTheExpectedState()
    {
        check_transition();
    }

    void theContactsFieldTakesAtMostOneHundredCharacters()
    {
        User user;
        QVERIFY(user.window_shown());
        CHECKED(user.click(NEW_BUTTON));
        QLineEdit *contacts = user.contacts_field;
        QTest::mouseClick(contacts, Qt::LeftButton);
        // The field already holds a default text, which the typing must replace and not extend.
        QTest::keyClick(contacts, Qt::Key_A, Qt::ControlModifier);
        QString typed;
        // The pattern has ten characters, so 120 make twelve repeats. With a limit of 100, ten
        // whole repeats remain, and their closing space must be kept on the card too.
        for (int i = 0; i < 120; ++i)
            typed += u"тел. 1234 "_s.at(i % 10);
        zarvin_test::type_text(contacts, typed);
        QCOMPARE(contacts->text(), typed.left(CONTACTS_LIMIT));

        CHECKED(user.click(SAVE_BUTTON));
        QCOMPARE(user.card().at(zarvin_test::CARD_CONTACTS), typed.left(CONTACTS_LIMIT));
    }

    void deletingARecordShowsTheOneThatTookItsPlace_data()
    {
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("deleted");
        // Each table of one to four records is paired with each of its rows, which gives 1 + 2 + 3
        // + 4 = 10 cases.
        for (int records = 1; records <= ROSTER.size(); ++records) {
            for (int deleted = 0; deleted < records; ++deleted)
                QTest::addRow("%d records, deleting row %d", records, deleted) << records << deleted;
        }
    }

    void deletingARecordShowsTheOneThatTookItsPlace()
    {
        QFETCH(int, records);
        QFETCH(int, deleted);
        User user;
        QVERIFY(user.window_shown());
        QList<Person> people = ROSTER.mid(0, records);
        CHECKED(user.enter(Table{people, deleted, State::Browsing, {}}));
        CHECKED(user.expect(Table{people, deleted, State::Browsing, {}}, u"before deleting:"_s));

        CHECKED(user.click(DELETE_BUTTON));
        people.removeAt(deleted);
        if (people.isEmpty()) {
            // A default Table has no records, the row -1 and the state Empty, just what deleting
            // the only record must lead to.
            user.expect(Table{}, u"after deleting:"_s);
            return;
        }
        // The record that followed the deleted one, or the one before it when
        // the last was deleted.
        const int shown_row = std::min<int>(deleted, people.size() - 1);
        // With four records, deleting row 3 gives min(3, 2) = 2, and deleting row 1 leaves 1.
        CHECKED(user.expect(Table{people, shown_row, State::Browsing, {}}, u"after deleting:"_s));

        // Opening the editor shows that the window also works on the record it displays, and not
        // still on the deleted one.
        CHECKED(user.click(EDIT_BUTTON));
        user.expect(Table{people, shown_row, State::Editing, people.at(shown_row)}, u"after clicking edit:"_s);
    }

    void aFullCardIndexOffersNoNewRecordUntilOneIsDeleted()
    {
        User user;
        QVERIFY(user.window_shown());
        Table table;
        // The window is compared once, after the loop; inside it CHECKED just stops at the first
        // gesture that fails.
        for (int i = 0; i < CAPACITY; ++i) {
            // Records 0, 3, 6 and so on get one year and the others none, so neighbouring rows
            // differ in more than the name.
            const Person person{numbered_name(i), i % 3 == 0 ? 1 : 0};
            CHECKED(user.create(person));
            table.people << person;
        }
        table.row = CAPACITY - 1;
        table.state = State::Browsing;
        CHECKED(user.expect(table, u"with a full card index:"_s));
        QVERIFY(!user.buttons.value(NEW_BUTTON)->isEnabled());

        CHECKED(user.click_row(40));
        CHECKED(user.click(DELETE_BUTTON));
        table.people.removeAt(40);
        // The record that was in row 41 has moved up into row 40 and is now the current one.
        table.row = 40;
        CHECKED(user.expect(table, u"after deleting one record:"_s));

        const Person last{u"Последний"_s, 2};
        // Creating works here just because the deletion enabled the button again; click() fails on
        // a disabled one.
        CHECKED(user.create(last));
        table.people << last;
        table.row = CAPACITY - 1;
        user.expect(table, u"after creating the hundredth record again:"_s);
    }

    void aLongRandomSequenceOfUserActionsKeepsTheWindowInStepWithTheTable()
    {
        constexpr int STEPS = 2000;
        // Without the variable each run uses the same seed and so the same steps. Setting it to
        // the seed from a failure message repeats that run.
        const quint32 seed = qEnvironmentVariableIsSet("ZARVIN_WORKFLOW_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("ZARVIN_WORKFLOW_SEED"))
                                 : 20240510u;
        QRandomGenerator random(seed);
        User user;
        QVERIFY(user.window_shown());
        Table table;

        // The moves that open the editor also close it, so each step starts and ends in Empty or
        // Browsing.
        enum Move { CreateAndSave, CreateAndCancel, EditAndSave, EditAndCancel, Delete, ClickRow, KeyUp, KeyDown };
        for (int step = 0; step < STEPS; ++step) {
            // Puts the seed and the step into each message, which is what it takes to repeat a
            // failure.
            const auto context = [seed, step](const QString &what) {
                return u"seed %1 (set ZARVIN_WORKFLOW_SEED for another), step %2, after %3:"_s.arg(seed).arg(step).arg(
                    what);
            };
            // The list cannot be empty, as bounded() below requires: an empty table can take a new
            // record, and a full one is in Browsing and offers the other six moves.
            QList<Move> moves;
            if (table.people.size() < CAPACITY)
                moves << CreateAndSave << CreateAndCancel;
            if (table.state == State::Browsing)
                moves << EditAndSave << EditAndCancel << Delete << ClickRow << KeyUp << KeyDown;
            const Move move = moves.at(random.bounded(moves.size()));
            // Taken before the move, and -1 for an empty table. The cases below count on this old
            // value after they have changed the list.
            const int last_row = int(table.people.size()) - 1;

            switch (move) {
            case CreateAndSave:
            case CreateAndCancel: {
                CHECKED(user.click(NEW_BUTTON));
                table.state = State::Creating;
                table.editor = NEW_RECORD_DEFAULTS;
                CHECKED(user.expect(table, context(u"clicking create"_s)));
                const Person person = random_person(random);
                // table.editor still holds what the editor showed before typing. It may take the
                // new person after this call, not before.
                CHECKED(user.fill_editor(table.editor, person));
                table.editor = person;
                CHECKED(user.expect(table, context(u"typing a new record"_s)));
                if (move == CreateAndSave) {
                    CHECKED(user.click(SAVE_BUTTON));
                    table.people << person;
                    // The index of the appended record: with three records last_row is 2 and the
                    // new row is 3; on an empty table it is 0.
                    table.row = last_row + 1;
                    table.state = State::Browsing;
                    user.expect(table, context(u"saving the new record"_s));
                } else {
                    CHECKED(user.click(CANCEL_BUTTON));
                    // table.row was not touched while creating, so the record that was current
                    // before is expected again.
                    table.state = table.people.isEmpty() ? State::Empty : State::Browsing;
                    user.expect(table, context(u"cancelling the new record"_s));
                }
                break;
            }
            case EditAndSave:
            case EditAndCancel: {
                CHECKED(user.click(EDIT_BUTTON));
                table.state = State::Editing;
                table.editor = table.people.at(table.row);
                CHECKED(user.expect(table, context(u"clicking edit"_s)));
                const Person person = random_person(random);
                CHECKED(user.fill_editor(table.editor, person));
                table.editor = person;
                CHECKED(user.expect(table, context(u"changing the record"_s)));
                if (move == EditAndSave) {
                    CHECKED(user.click(SAVE_BUTTON));
                    // The record is replaced in its place, and neither the order nor the current
                    // row changes.
                    table.people[table.row] = person;
                    table.state = State::Browsing;
                    user.expect(table, context(u"saving the edit"_s));
                } else {
                    CHECKED(user.click(CANCEL_BUTTON));
                    table.state = State::Browsing;
                    user.expect(table, context(u"cancelling the edit"_s));
                }
                break;
            }
            case Delete:
                CHECKED(user.click(DELETE_BUTTON));
                table.people.removeAt(table.row);
                // last_row - 1 is the last index after the removal. With three records and row 2
                // this gives min(2, 1) = 1; with a single one min(0, -1) = -1, the row of an empty
                // table.
                table.row = std::min(table.row, last_row - 1);
                if (table.people.isEmpty())
                    table.state = State::Empty;
                user.expect(table, context(u"deleting"_s));
                break;
            case ClickRow:
                // Draws from 0 to last_row, so the current row may come up as well, and clicking
                // it must change nothing.
                table.row = random.bounded(last_row + 1);
                CHECKED(user.click_row(table.row));
                user.expect(table, context(u"clicking row %1"_s.arg(table.row)));
                break;
            case KeyUp:
                CHECKED(user.press_on_list(Qt::Key_Up));
                // At the first row the arrow has nowhere to go, so the row stays 0; the case below
                // stops at last_row in the same way.
                table.row = std::max(table.row - 1, 0);
                user.expect(table, context(u"the up arrow"_s));
                break;
            case KeyDown:
                CHECKED(user.press_on_list(Qt::Key_Down));
                table.row = std::min(table.row + 1, last_row);
                user.expect(table, context(u"the down arrow"_s));
                break;
            }
            // The closing comparison of each move is not wrapped in CHECKED, so the loop ends here
            // after a failure and does not report the same fault in later steps.
            if (QTest::currentTestFailed())
                return;
        }
    }
};

// The include after it brings in the meta-object code that Q_OBJECT needs for a class declared in
// a .cpp file.
ZARVIN_TEST_MAIN(WorkflowTest)
#include "test_workflow.moc"
