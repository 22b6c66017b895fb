// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "editorinput.h"

#include "qtcompat.h"
#include "testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBrowser>
#include <QTextCursor>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zarvin_test {

// Works the main window as a person would, with mouse clicks and keys, and reads the list and the
// card back as text to compare. Saving a record chains the smaller steps: the new-record button,
// then each field of the editor, then the save button. Widgets are looked up by name in the window
// at each step, so nothing is kept between calls. The steps act on whatever the window shows at
// that moment, so their order matters.
void click(QAbstractButton *button)
{
    QPoint point = button->rect().center();
    const bool radio = qobject_cast<QRadioButton *>(button) != nullptr;
    if (radio || qobject_cast<QCheckBox *>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // A radio button or check box can be wider than its mark and caption, and a click on the
        // empty rest does nothing. The style is asked where the mark lies, and the click goes to
        // its middle.
        point = button->style()
                    ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option,
                                     button)
                    .center();
    }
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, point);
}

void click(QWidget *window, const QString &button_name)
{
    click(child<QAbstractButton>(window, button_name));
}

void retype(QWidget *line_edit, const QString &text)
{
    QTest::mouseClick(line_edit, Qt::LeftButton);
    QTest::keyClick(line_edit, Qt::Key_A, Qt::ControlModifier);
    // Typing would replace the selection anyway, but an empty `text` types nothing, and the old
    // text would stay without this key.
    QTest::keyClick(line_edit, Qt::Key_Backspace);
    type_text(line_edit, text);
}

void retype_number(QWidget *spin_box, int value)
{
    QTest::mouseClick(spin_box, Qt::LeftButton);
    QTest::keyClick(spin_box, Qt::Key_A, Qt::ControlModifier);
    // The first key replaces the selected number: for 25, the 2 takes its place and the 5 follows.
    QTest::keyClicks(spin_box, QString::number(value));
}

namespace {

void type_date_once(QDateEdit *field, QDate date)
{
    // Year first, then month, then day: typed day first, 31 or 29 February
    // would meet the month or year still shown and be cut to a day that exists.
    // Shift+Tab moves back one section; two digits fill a section and move on.
    field->clearFocus();
    // Focus that arrives backwards selects the last section, which has to be the year here. The
    // focus is dropped first because a field that already has it would get no focus event and stay
    // in its old section.
    field->setFocus(Qt::BacktabFocusReason);
    QTest::keyClicks(field, date.toString(u"yyyy"_s));
    QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClicks(field, date.toString(u"MM"_s));
    // The two digits of the month have moved the field on to the year, so the day is two steps
    // back. After the year, the last section, one step was enough.
    QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClicks(field, date.toString(u"dd"_s));
}

} // namespace

void type_date(QDateEdit *field, QDate date)
{
    type_date_once(field, date);
    if (field->date() == date)
        return;
    // The field refuses a year that, with the day and month shown, falls
    // outside its range (28 February 1964 when the range starts on the 29th),
    // and a day that the month shown does not have (29 February 1974). A
    // person goes round through the same day and month in 2000, a leap year
    // well inside the range.
    type_date_once(field, QDate(2000, date.month(), date.day()));
    // For 29 February 1976 the field now shows 29 February 2000, and typing 1976, a leap year too,
    // keeps the day. The result is not compared again after this pass.
    type_date_once(field, date);
}

void fill_editor(QWidget *window, const EditorEntry &entry)
{
    retype(child<QLineEdit>(window, u"lineEdit_name"_s), entry.fio);
    // An invalid birthday leaves the date that the editor already shows.
    if (entry.birthday.isValid())
        type_date(child<QDateEdit>(window, u"dateEdit_birthday"_s), entry.birthday);
    // These three hold the names that the buttons are looked up by, not captions such as a
    // PersonRecord keeps.
    click(child<QAbstractButton>(window, entry.sex));
    click(child<QAbstractButton>(window, entry.profession));
    click(child<QAbstractButton>(window, entry.education));

    auto *box = child<QCheckBox>(window, u"checkBox_disablement"_s);
    // A click toggles the box, so it is clicked only when its state differs from the one wanted.
    if (box->isChecked() != (entry.disablement != 0))
        click(box);
    // Groups count from 1 and the list of buttons from 0: group 2 clicks the button at index 1.
    // With 0 no group is clicked.
    if (entry.disablement != 0)
        click(child<QAbstractButton>(window, GROUP_BUTTONS.at(entry.disablement - 1)));

    retype_number(child<QSpinBox>(window, u"spinBox_experience"_s), entry.experience);
    retype_number(child<QSpinBox>(window, u"spinBox_salary"_s), entry.salary);
    retype(child<QLineEdit>(window, u"lineEdit_contacts"_s), entry.contacts);
}

void save_record(QWidget *window, const EditorEntry &entry)
{
    click(window, NEW_BUTTON);
    fill_editor(window, entry);
    click(window, SAVE_BUTTON);
}

void add_records(QWidget *window, const QStringList &names)
{
    for (const QString &name : names) {
        click(window, u"pushButton_new_record"_s);
        // Only the name is typed; the other fields are saved as the editor shows them after the
        // new-record click.
        retype(child<QLineEdit>(window, u"lineEdit_name"_s), name);
        click(window, u"pushButton_save_record"_s);
    }
}

QStringList row_names(const QWidget *window)
{
    const auto *list = child<QListWidget>(window, u"listWidget_main"_s);
    QStringList names;
    // A row "A B, cook, 5" gives "A B". A name that itself contains a comma and a space comes back
    // cut at it.
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text().section(u", "_s, 0, 0);
    return names;
}

namespace {

QString list_and_card_words(int row, const QStringList &highlighted, const QString &name)
{
    return u"current row %1, highlighted rows [%2], card «%3»"_s.arg(row).arg(highlighted.join(u", "_s), name);
}

} // namespace

QString list_and_card(const QWidget *window)
{
    const auto *list = child<QListWidget>(window, u"listWidget_main"_s);
    QList<int> rows;
    for (const QModelIndex &index : list->selectionModel()->selectedIndexes())
        rows << index.row();
    // The selection model promises no order. Sorting the numbers before they become text puts row
    // 2 ahead of row 10.
    std::sort(rows.begin(), rows.end());
    QStringList highlighted;
    for (int row : rows)
        highlighted << QString::number(row);
    // The current row (-1 for none), the highlighted rows and the card are read separately, so the
    // text shows when they disagree.
    return list_and_card_words(list->currentRow(), highlighted, child<QLabel>(window, u"info_label_fio"_s)->text());
}

QString list_and_card_of(int row, const QString &name)
{
    // Describes the settled state, in which the current row is the only highlighted one, in the
    // same words as list_and_card() so that the two compare as strings.
    return list_and_card_words(row, {QString::number(row)}, name);
}

QPoint point_at(QLineEdit *field, int position)
{
    const int middle = field->height() / 2;
    // Tries each pixel from the left and returns the first that fits. A position scrolled out of
    // sight has none.
    for (int x = 0; x < field->width(); ++x) {
        if (field->cursorPositionAt(QPoint(x, middle)) == position)
            return QPoint(x, middle);
    }
    QTest::qFail(qPrintable(u"no point of the field puts the cursor at %1"_s.arg(position)), __FILE__, __LINE__);
    return {};
}

namespace {

// Opens the field's context menu at `at` as a right click does and clicks
// its paste.
void paste_from_context_menu(QLineEdit *field, QPoint at)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QCoreApplication::sendEvent(field, &event);
    QMenu *menu = nullptr;
    // The field opens its menu without blocking, so sending the event returns and the menu is
    // waited for here.
    if (!QTest::qWaitFor([&menu] {
            return (menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) != nullptr;
        })) {
        QTest::qFail("the field's context menu did not open", __FILE__, __LINE__);
        return;
    }
    // The item a person reads as the toolkit's "Paste", its shortcut aside.
    const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
    QAction *paste = nullptr;
    for (QAction *action : menu->actions()) {
        // An entry's text can be "&Paste", a tab and "Ctrl+V"; the part before the tab is
        // compared, in the language the toolkit is using.
        if (action->text().section(u'\t', 0, 0) == caption)
            paste = action;
    }
    if (!paste || !paste->isEnabled() || !QTest::qWaitForWindowExposed(menu)) {
        QTest::qFail("the field's context menu has no paste to click", __FILE__, __LINE__);
        return;
    }
    // Chosen with the keys, as a person can: a click sent to the menu left
    // it without triggering the item on Qt 6.8 (Debian 13), the keys reach
    // it on every version.
    for (int step = 0; step < menu->actions().size() && menu->activeAction() != paste; ++step)
        QTest::keyClick(menu, Qt::Key_Down);
    // The loop presses Down at most once for each entry, so a menu that ignores the keys ends here
    // and not in an endless loop.
    if (menu->activeAction() != paste) {
        QTest::qFail("the keys do not reach the field's paste", __FILE__, __LINE__);
        return;
    }
    QTest::keyClick(menu, Qt::Key_Return);
    // The menu deletes itself when it closes, so the application is asked for its open popup and
    // `menu` is not touched again.
    if (!QTest::qWaitFor([] {
            return QApplication::activePopupWidget() == nullptr;
        }))
        QTest::qFail("the field's context menu stayed open", __FILE__, __LINE__);
}

} // namespace

Qt::DropAction put_copied_text(QLineEdit *field, CopiedText way, const QString &text, QPoint at)
{
    if (way == CopiedText::Dropped) {
        QMimeData data;
        data.setText(text);
        // Shift asks for a move while copying is allowed too, so the action returned shows which
        // of them the field settled on.
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        // The order is that of a real drag: QApplication passes the move and the drop to the
        // widget that accepted the enter.
        QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(field, &enter);
        QDragMoveEvent move(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(field, &move);
        QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
        QCoreApplication::sendEvent(field, &drop);
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    }
    QGuiApplication::clipboard()->setText(text);
    // Puts the cursor at `at` and drops any selection, so that the paste inserts there and
    // replaces nothing.
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, at);
    switch (way) {
    case CopiedText::PastedWithCtrlV:
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case CopiedText::PastedWithShiftInsert:
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case CopiedText::PastedFromTheMenu:
        paste_from_context_menu(field, at);
        break;
    case CopiedText::Dropped:
        break;
    }
    // Pasting has no drop action; for those ways the result says nothing about whether the text
    // went in.
    return Qt::IgnoreAction;
}

QStringList card_texts(const QWidget *window)
{
    QStringList texts;
    for (const QString &line : CARD_LINES.mid(0, CARD_CONTACTS))
        texts.append(child<QLabel>(window, line)->text());
    // The contacts line is a text browser and not a label, so it is read apart from the lines
    // before it and comes last.
    texts.append(child<QTextBrowser>(window, CARD_LINES.at(CARD_CONTACTS))->toPlainText());
    return texts;
}

QPoint character_middle(QTextBrowser *browser, int position)
{
    QTextCursor cursor(browser->document());
    cursor.setPosition(position);
    // Takes the caret's place on both sides of the character: at x 10 and 18 the middle is 14.
    // Both must lie on one line of text. The point is in the coordinates of the browser's
    // viewport.
    const QRect before = browser->cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect after = browser->cursorRect(cursor);
    return QPoint((before.center().x() + after.center().x()) / 2, before.center().y());
}

} // namespace zarvin_test
