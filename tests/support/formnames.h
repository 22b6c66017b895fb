// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QString>
#include <QStringList>

namespace zarvin_test {

// The window's buttons, by their object names in the form.
inline const QString NEW_BUTTON = QStringLiteral("pushButton_new_record");
inline const QString EDIT_BUTTON = QStringLiteral("pushButton_edit_record");
inline const QString DELETE_BUTTON = QStringLiteral("pushButton_delete_record");
inline const QString SAVE_BUTTON = QStringLiteral("pushButton_save_record");
inline const QString CANCEL_BUTTON = QStringLiteral("pushButton_cancel_record");

// The pages of the right-hand stack (stackedWidget_info) and of the stack
// under the list (stackedWidget_browser), in the form's order. The window
// shows each page by its widget; these are the only page numbers.
constexpr int EDITOR_PAGE = 0;
constexpr int START_PAGE = 1;
constexpr int CARD_PAGE = 2;
constexpr int BUTTONS_PAGE = 0;
constexpr int CREATING_CAPTION_PAGE = 1;
constexpr int EDITING_CAPTION_PAGE = 2;

// How many records the card index holds, and how many UTF-16 units the
// contacts field takes.
constexpr int CAPACITY = 100;
constexpr int CONTACTS_LIMIT = 100;

// What a new record's editor opens with, where a person types it over: the
// full name, the salary and the contacts.
inline const QString DEFAULT_NAME = QStringLiteral("Не Указано");
constexpr int DEFAULT_SALARY = 10000;
inline const QString DEFAULT_CONTACTS = QStringLiteral("Не указано");

// The editor's groups of options, by their object names in the form's order:
// sex, profession, education and the disability group. The first of each is
// checked in a new record's editor.
inline const QStringList SEX_BUTTONS{QStringLiteral("radioButton_sex_male"), QStringLiteral("radioButton_sex_female")};
inline const QStringList PROFESSION_BUTTONS{
    QStringLiteral("radioButton_prof_mechanic"), QStringLiteral("radioButton_prof_engineer"),
    QStringLiteral("radioButton_prof_teacher"), QStringLiteral("radioButton_prof_doctor"),
    QStringLiteral("radioButton_prof_lawyer")};
inline const QStringList EDUCATION_BUTTONS{
    QStringLiteral("radioButton_education_sr"), QStringLiteral("radioButton_education_sr_spec"),
    QStringLiteral("radioButton_education_not_full"), QStringLiteral("radioButton_education_full")};
inline const QStringList GROUP_BUTTONS{QStringLiteral("radioButton_disablement_1"),
                                       QStringLiteral("radioButton_disablement_2"),
                                       QStringLiteral("radioButton_disablement_3")};

// The lines of the record card, by the object names of the widgets that show
// them, and their places in that list: what card_texts() reads, in its order.
// The contacts, last, are a text browser; the others are labels.
enum CardLine {
    CARD_NAME,
    CARD_AGE,
    CARD_BIRTHDAY,
    CARD_SEX,
    CARD_PROFESSION,
    CARD_EDUCATION,
    CARD_DISABLEMENT,
    CARD_EXPERIENCE,
    CARD_SALARY,
    CARD_CONTACTS,
};
inline const QStringList CARD_LINES{QStringLiteral("info_label_fio"),         QStringLiteral("info_label_old"),
                                    QStringLiteral("info_label_birthday"),    QStringLiteral("info_label_sex"),
                                    QStringLiteral("info_label_profession"),  QStringLiteral("info_label_education"),
                                    QStringLiteral("info_label_disablement"), QStringLiteral("info_label_experience"),
                                    QStringLiteral("info_label_salary"),      QStringLiteral("info_label_contacts")};

} // namespace zarvin_test
