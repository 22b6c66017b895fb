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

// A web or e-mail address found in the contacts text: where it was typed,
// the address a click on it opens outside the program, and the text the card
// links for it.
struct ContactLink
{
    qsizetype start = 0;
    qsizetype length = 0;
    QString href;
    // The typed text itself, or, where its host could pass for another one,
    // the typed text with the host in the ASCII form (xn--…) that is opened.
    QString text;

    friend bool operator==(const ContactLink &a, const ContactLink &b)
    {
        return a.start == b.start && a.length == b.length && a.href == b.href && a.text == b.text;
    }
};

// The addresses in `contacts` that the card links, in text order. A link is
// what the operator sees it to be:
// - an http or https address with a host, running to the next blank, quote or
//   angle bracket, without the punctuation that ends a sentence after it; or
//   an e-mail address local@domain.tld in ASCII letters;
// - it ends before the first character that shows nothing of itself or turns
//   the text around it (a format character such as a zero-width space, a soft
//   hyphen, a direction mark, embedding, override or isolate). Where that
//   character lies in the user, host or port, or right before an e-mail
//   address, there is no link at all: the address opened would not be the
//   one shown. No address is linked while an embedding, override or isolate
//   typed before it is still open in its paragraph, which would show it
//   reordered;
// - a host with a label that mixes scripts (Latin with Cyrillic, say), holds
//   a letter that is opened as another one (a full-width letter, "ß"), or
//   holds a non-ASCII character of no script of its own (a hyphen other than
//   "-") is linked in the ASCII form that is opened, as browsers show it. A label in one script (a whole-Cyrillic
//   "пример.рф") is linked as typed; so is one that mixes Han with kana, Bopomofo or Hangul and Latin, as Japanese,
//   Chinese and Korean names do.
[[nodiscard]] QList<ContactLink> contact_links(const QString &contacts);

// Shows `contacts` in `browser` exactly as typed, as plain text: nothing in it
// is read as markup, and only the addresses of contact_links() are links. An
// address linked as another text than the one typed stays as typed, not
// linked, and its link follows it in brackets.
void show_contacts(QTextBrowser *browser, const QString &contacts);
