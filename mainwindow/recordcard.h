// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QDate>
#include <QList>
#include <QString>

class QTextBrowser;

// The Russian word for years that agrees with `years`: "год", "года" or "лет".
[[nodiscard]] QString years_word(int years);

// Age in completed years on `today` of a person born on `birthday`. A person
// born on 29 February grows a year older on 1 March when the year has no
// 29 February. A day before the birth, as a clock set back gives, counts 0.
[[nodiscard]] int age_in_years(QDate birthday, QDate today);

// A web or e-mail address found in the contacts text, with the address a
// click on it opens outside the program.
struct ContactLink
{
    qsizetype start = 0;
    qsizetype length = 0;
    QString href;

    friend bool operator==(const ContactLink &a, const ContactLink &b)
    {
        return a.start == b.start && a.length == b.length && a.href == b.href;
    }
};

// The http, https and e-mail addresses in `contacts`, in text order.
[[nodiscard]] QList<ContactLink> contact_links(const QString &contacts);

// Shows `contacts` in `browser` exactly as typed, as plain text: nothing in it
// is read as markup, and only the addresses of contact_links() are links.
void show_contacts(QTextBrowser *browser, const QString &contacts);
