// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QDate>
#include <QString>

// One job seeker. The sex, education and profession hold the caption of the
// radio button chosen in the editor, exactly as the form shows it; the
// disablement is 0 for none and 1 to 3 for the disability group.
struct PersonRecord
{
    QString fio;
    QDate birthday;
    QString sex;
    QString education;
    QString profession;
    int experience = 0;
    int disablement = 0;
    QString contacts;
    int salary = 0;

    friend bool operator==(const PersonRecord &a, const PersonRecord &b)
    {
        return a.fio == b.fio && a.birthday == b.birthday && a.sex == b.sex && a.education == b.education &&
               a.profession == b.profession && a.experience == b.experience && a.disablement == b.disablement &&
               a.contacts == b.contacts && a.salary == b.salary;
    }
    friend bool operator!=(const PersonRecord &a, const PersonRecord &b)
    {
        return !(a == b);
    }
};

// The number of record slots the main window holds.
inline constexpr int RECORD_CAPACITY = 100;

// The text of the record's row in the record list: "fio, profession, experience".
[[nodiscard]] QString list_item_text(const PersonRecord &record);
