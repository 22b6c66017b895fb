// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include "formnames.h"

#include <QDate>
#include <QMetaType>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

class QAbstractButton;
class QDateEdit;
class QLineEdit;
class QTextBrowser;
class QWidget;

namespace zarvin_test {

// What a person enters into the record editor. The radio buttons are named by
// their object names; a null birthday leaves the date field as it is.
struct EditorEntry
{
    QString fio = DEFAULT_NAME;
    QDate birthday;
    QString sex = SEX_BUTTONS.front();
    QString profession = PROFESSION_BUTTONS.front();
    QString education = EDUCATION_BUTTONS.front();
    int disablement = 0;
    int experience = 0;
    int salary = DEFAULT_SALARY;
    QString contacts = DEFAULT_CONTACTS;

    // The same entry with one field changed, so that an entry is written as
    // one expression: EditorEntry().with_fio(...).with_salary(...).
    [[nodiscard]] EditorEntry with_fio(const QString &value) const
    {
        EditorEntry entry = *this;
        entry.fio = value;
        return entry;
    }
    [[nodiscard]] EditorEntry with_birthday(const QDate &value) const
    {
        EditorEntry entry = *this;
        entry.birthday = value;
        return entry;
    }
    [[nodiscard]] EditorEntry with_sex(const QString &value) const
    {
        EditorEntry entry = *this;
        entry.sex = value;
        return entry;
    }
    [[nodiscard]] EditorEntry with_profession(const QString &value) const
    {
        EditorEntry entry = *this;
        entry.profession = value;
        return entry;
    }
    [[nodiscard]] EditorEntry with_education(const QString &value) const
    {
        EditorEntry entry = *this;
        entry.education = value;
        return entry;
    }
    [[nodiscard]] EditorEntry with_disablement(int value) const
    {
        EditorEntry entry = *this;
        entry.disablement = value;
        return entry;
    }
    [[nodiscard]] EditorEntry with_experience(int value) const
    {
        EditorEntry entry = *this;
        entry.experience = value;
        return entry;
    }
    [[nodiscard]] EditorEntry with_salary(int value) const
    {
        EditorEntry entry = *this;
        entry.salary = value;
        return entry;
    }
    [[nodiscard]] EditorEntry with_contacts(const QString &value) const
    {
        EditorEntry entry = *this;
        entry.contacts = value;
        return entry;
    }
};

// Clicks a button with the mouse where a person would: a check box or radio
// button on its indicator, any other button in its middle.
void click(QAbstractButton *button);

// The same for the button of `window` with this object name.
void click(QWidget *window, const QString &button_name);

// Replaces the whole text of a line edit by typing: click, select all,
// delete, type.
void retype(QWidget *line_edit, const QString &text);

// Replaces the value of a spin box by typing its digits.
void retype_number(QWidget *spin_box, int value);

// Types a date into the date field the way a person does: tab into it and
// type the digits of each section, moving between sections with Shift+Tab.
void type_date(QDateEdit *field, QDate date);

// Fills the open record editor of `window` with `entry`, field by field, with
// the mouse and the keyboard.
void fill_editor(QWidget *window, const EditorEntry &entry);

// Saves `entry` as a new record, as a person does: a click on «Создать», the
// editor filled in (fill_editor), a click on «Сохранить».
void save_record(QWidget *window, const EditorEntry &entry);

// Saves one record for each name, in order, as a person does: a click on
// «Создать», the name typed over the default one, a click on «Сохранить».
void add_records(QWidget *window, const QStringList &names);

// The full names in the rows of the record list of `window`, as far as the
// row texts tell them.
[[nodiscard]] QStringList row_names(const QWidget *window);

// What the record list and the card of `window` show of the record that
// «Редактировать» and «Удалить» act on, in words that a failed comparison
// prints: the current row, the highlighted rows and the name on the card.
[[nodiscard]] QString list_and_card(const QWidget *window);

// The same words for `row` current and alone highlighted, `name` on the card.
[[nodiscard]] QString list_and_card_of(int row, const QString &name);

// The ways a person puts copied text into a text field.
enum class CopiedText { PastedWithCtrlV, PastedWithShiftInsert, PastedFromTheMenu, Dropped };

// The point of `field` where the cursor goes between the characters before
// and after `position` of its text, as a click or a drop there puts it.
[[nodiscard]] QPoint point_at(QLineEdit *field, int position);

// Puts `text` into `field` as a person does it `way`: for a paste, the text
// is copied to the clipboard, the field clicked at `at`, and then the keys
// pressed or the field's context menu opened there and its paste chosen;
// for a drop, the text is dragged in from another program, which proposes a
// move (Shift held) and allows a copy, and dropped at `at`. Returns what the
// drop reports to its source, Qt::IgnoreAction when refused (and for a
// paste).
Qt::DropAction put_copied_text(QLineEdit *field, CopiedText way, const QString &text, QPoint at);

// What the record card of `window` shows, a text for each of CARD_LINES and
// in their order (CardLine): full name, age, birth date, sex, profession,
// education, disability, experience, salary, and the contacts as plain text.
[[nodiscard]] QStringList card_texts(const QWidget *window);

// The middle of the character at `position` of the browser's text, in the
// coordinates of its viewport: where a person clicks a link.
[[nodiscard]] QPoint character_middle(QTextBrowser *browser, int position);

} // namespace zarvin_test

Q_DECLARE_METATYPE(zarvin_test::EditorEntry)
Q_DECLARE_METATYPE(zarvin_test::CopiedText)
