// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QString>
#include <QStringList>

namespace zarvin_test {

// A record that the keyboard tests type in, field by field: these texts into
// the text fields, and with the arrow keys from the first button of each
// group a woman, engineer, with higher education and disability group 2. The
// birth date is each test's own.
namespace sample_record {

extern const QString FIO;
extern const QString EXPERIENCE;
extern const QString SALARY;
extern const QString CONTACTS;

// What the list shows for the record.
[[nodiscard]] QString list_item();

// What the card shows for the record (in the order of card_texts), with the
// age and birth date texts that the card shows for the date typed.
[[nodiscard]] QStringList card(const QString &age, const QString &birthday);

} // namespace sample_record

} // namespace zarvin_test
