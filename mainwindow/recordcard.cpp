// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "recordcard.h"

#include "qtcompat.h"

#include <QBrush>
#include <QPalette>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// What the contacts box shows, kept on it.
const char *const SHOWN_CONTACTS = "shownContacts";
const char *const SHOWN_LINK = "shownLinkBrush";

} // namespace

QString years_word(int years)
{
    const int last_digit = years % 10;
    if (last_digit == 0 || last_digit >= 5 || (years >= 10 && years <= 20))
        return u"лет"_s;
    if (last_digit == 1)
        return u"год"_s;
    return u"года"_s;
}

int age_in_years(QDate birthday, QDate today)
{
    int age = today.year() - birthday.year();
    if (today.month() < birthday.month() || (today.month() == birthday.month() && today.day() < birthday.day()))
        --age;
    return std::max(0, age);
}

QList<ContactLink> contact_links(const QString &contacts)
{
    // Every address holds "://" or "@". Most contacts hold neither, and then
    // the expression below, whose library would be read in and compiled for
    // it, is not needed.
    if (!contacts.contains(u"://"_s) && !contacts.contains(u'@'))
        return {};
    // A web address runs to the next blank, quote or angle bracket; an e-mail
    // address is the usual local@domain.tld.
    static const QRegularExpression address(
        uR"((https?://[^\s<>"']+)|([A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,}))"_s,
        QRegularExpression::CaseInsensitiveOption);
    // Punctuation that ends a sentence is not part of the address before it.
    static const QString trailing = u".,;:!?)"_s;

    QList<ContactLink> links;
    for (auto it = address.globalMatch(contacts); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (qtcompat::has_captured(match, 1)) {
            QString text = match.captured(1);
            while (!text.isEmpty() && trailing.contains(text.back()))
                text.chop(1);
            const QUrl url(text, QUrl::StrictMode);
            if (url.isValid() && !url.host().isEmpty())
                links.append({match.capturedStart(1), text.size(), url.toString(QUrl::FullyEncoded)});
        } else {
            const QString text = match.captured(2);
            links.append({match.capturedStart(2), text.size(), u"mailto:"_s + text});
        }
    }
    return links;
}

void show_contacts(QTextBrowser *browser, const QString &contacts)
{
    // The same contacts in the same colours are left as they are: built
    // again, the text would be laid out and painted anew for nothing.
    const QBrush link = browser->palette().link();
    if (browser->property(SHOWN_CONTACTS).toString() == contacts && browser->property(SHOWN_CONTACTS).isValid() &&
        browser->property(SHOWN_LINK).value<QBrush>() == link)
        return;
    browser->setProperty(SHOWN_CONTACTS, contacts);
    browser->setProperty(SHOWN_LINK, link);
    browser->clear();
    QTextCursor cursor(browser->document());
    QTextCharFormat link_format;
    link_format.setAnchor(true);
    link_format.setFontUnderline(true);
    link_format.setForeground(browser->palette().link());

    qsizetype written = 0;
    for (const ContactLink &link : contact_links(contacts)) {
        cursor.insertText(contacts.mid(written, link.start - written), QTextCharFormat());
        link_format.setAnchorHref(link.href);
        cursor.insertText(contacts.mid(link.start, link.length), link_format);
        written = link.start + link.length;
    }
    cursor.insertText(contacts.mid(written), QTextCharFormat());
}
