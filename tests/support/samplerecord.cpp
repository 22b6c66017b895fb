// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "samplerecord.h"

#include "qtcompat.h"

using namespace Qt::StringLiterals;

namespace zarvin_test::sample_record {

// Fixed texts of one sample record, with the list line and card expected for it. The name,
// experience and salary are written out again in those expected texts, so a change here must be
// repeated there.
const QString FIO = u"Петрова Анна Сергеевна"_s;
const QString EXPERIENCE = u"5"_s;
const QString SALARY = u"25000"_s;
const QString CONTACTS = u"тел. 123-45-67"_s;

QString list_item()
{
    return u"Петрова Анна Сергеевна, Инженер, 5"_s;
}

QStringList card(const QString &age, const QString &birthday)
{
    return {
        FIO,     age, birthday, u"Женский"_s, u"Инженер"_s, u"высшее"_s, u"2-я группа"_s, u"5 лет"_s, u"25000 рублей"_s,
        CONTACTS};
}

} // namespace zarvin_test::sample_record
