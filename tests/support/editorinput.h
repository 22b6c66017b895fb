// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QStringList>

class QAbstractButton;
class QDateEdit;
class QPoint;
class QTextBrowser;
class QWidget;

namespace zarvin_test {

// What a person enters into the record editor. The radio buttons are named by
// their object names; a null birthday leaves the date field as it is.
struct EditorEntry
{
    QString fio = QStringLiteral("Не Указано");
    QDate birthday;
    QString sex = QStringLiteral("radioButton_sex_male");
    QString profession = QStringLiteral("radioButton_prof_mechanic");
    QString education = QStringLiteral("radioButton_education_sr");
    int disablement = 0;
    int experience = 0;
    int salary = 10000;
    QString contacts = QStringLiteral("Не указано");
};

// Clicks a button with the mouse where a person would: a check box or radio
// button on its indicator, any other button in its middle.
void click(QAbstractButton *button);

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

// What the record card of `window` shows, in the card's order: full name,
// age, birth date, sex, profession, education, disability, experience,
// salary, and the contacts as plain text.
[[nodiscard]] QStringList card_texts(const QWidget *window);

// The middle of the character at `position` of the browser's text, in the
// coordinates of its viewport: where a person clicks a link.
[[nodiscard]] QPoint character_middle(QTextBrowser *browser, int position);

} // namespace zarvin_test

Q_DECLARE_METATYPE(zarvin_test::EditorEntry)
