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
#include <iterator>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// What the contacts box shows, kept on it.
const char *const SHOWN_CONTACTS = "shownContacts";
const char *const SHOWN_LINK = "shownLinkBrush";

// What the card adds around the link of an address that it links as another
// text than the one typed.
const QString OPENED_BEFORE = u" ("_s;
const QString OPENED_AFTER = u")"_s;

[[nodiscard]] char32_t code_point_at(const QString &text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i + 1));
    return c.unicode();
}

[[nodiscard]] char32_t code_point_before(const QString &text, qsizetype i)
{
    const QChar c = text.at(i - 1);
    if (c.isLowSurrogate() && i >= 2 && text.at(i - 2).isHighSurrogate())
        return QChar::surrogateToUcs4(text.at(i - 2), c);
    return c.unicode();
}

[[nodiscard]] qsizetype width_of(char32_t c)
{
    return QChar::requiresSurrogates(c) ? 2 : 1;
}

// A character that shows nothing of itself, or changes the order in which
// the characters after it are shown: a format character, or one of the
// others that Unicode lets a renderer show as nothing (the combining
// grapheme joiner, the Hangul fillers, variation selectors, tags).
[[nodiscard]] bool is_invisible(char32_t c)
{
    struct Range
    {
        char32_t first;
        char32_t last;
    };
    static constexpr Range IGNORABLE[] = {{0x034F, 0x034F}, {0x115F, 0x1160},  {0x17B4, 0x17B5}, {0x180B, 0x180F},
                                          {0x2060, 0x206F}, {0x3164, 0x3164},  {0xFE00, 0xFE0F}, {0xFFA0, 0xFFA0},
                                          {0xFFF0, 0xFFF8}, {0xE0000, 0xE0FFF}};
    return QChar::category(c) == QChar::Other_Format ||
           std::any_of(std::begin(IGNORABLE), std::end(IGNORABLE), [c](const Range &range) {
               return c >= range.first && c <= range.last;
           });
}

// The embeddings, overrides and isolates typed and not yet closed, read
// forward through a text in the order of the Unicode bidirectional
// algorithm; a paragraph ends them all.
class OpenDirections
{
public:
    explicit OpenDirections(const QString &text) : text(text)
    {}

    // Whether one is still open at `position`, which is never before the
    // position asked last.
    [[nodiscard]] bool open_at(qsizetype position)
    {
        for (; read < position; ++read) {
            switch (text.at(read).unicode()) {
            case u'\n':
            case u'\r':
            case 0x1C:
            case 0x1D:
            case 0x1E:
            case 0x85:
            case 0x2029:
                opened.clear();
                break;
            case 0x202A:
            case 0x202B:
            case 0x202D:
            case 0x202E:
                opened.push_back(Embedding);
                break;
            case 0x202C:
                if (!opened.empty() && opened.back() == Embedding)
                    opened.pop_back();
                break;
            case 0x2066:
            case 0x2067:
            case 0x2068:
                opened.push_back(Isolate);
                break;
            case 0x2069:
                if (std::find(opened.begin(), opened.end(), Isolate) != opened.end()) {
                    while (opened.back() != Isolate)
                        opened.pop_back();
                    opened.pop_back();
                }
                break;
            default:
                break;
            }
        }
        return !opened.empty();
    }

private:
    enum Kind { Embedding, Isolate };
    const QString &text;
    qsizetype read = 0;
    std::vector<Kind> opened;
};

// Whether the scripts of one host label may mix there: those that Japanese,
// Chinese and Korean names combine, with Latin.
[[nodiscard]] bool scripts_may_mix(const QList<QChar::Script> &scripts)
{
    static const QList<QChar::Script> MIXED[] = {
        {QChar::Script_Latin, QChar::Script_Han, QChar::Script_Hiragana, QChar::Script_Katakana},
        {QChar::Script_Latin, QChar::Script_Han, QChar::Script_Bopomofo},
        {QChar::Script_Latin, QChar::Script_Han, QChar::Script_Hangul}};
    return scripts.size() <= 1 || std::any_of(std::begin(MIXED), std::end(MIXED), [&scripts](const auto &mixed) {
               return std::all_of(scripts.begin(), scripts.end(), [&mixed](QChar::Script script) {
                   return mixed.contains(script);
               });
           });
}

// Whether the host typed reads as the host that is opened: each label in
// ASCII, or in letters of one script (or of scripts that mix, as in
// Japanese) that opening leaves as they are, apart from their case.
[[nodiscard]] bool reads_as_opened(const QString &host)
{
    const QStringList labels = host.split(u'.');
    return std::all_of(labels.begin(), labels.end(), [](const QString &label) {
        if (std::all_of(label.begin(), label.end(), [](QChar c) {
                return c.unicode() < 0x80;
            }))
            return true;
        // A full-width letter, "ß" or a final sigma is opened as another one.
        const QString lower = label.toLower();
        if (label.toUpper().toLower() != lower || lower.normalized(QString::NormalizationForm_KC) != lower)
            return false;
        QList<QChar::Script> scripts;
        for (const char32_t c : label.toUcs4()) {
            QChar::Script script = QChar::script(c);
            if (c < 0x80) {
                if (!QChar::isLetter(c))
                    continue;
            } else if (c == 0x30FC) {
                // The prolonged sound mark, common to both kana.
                script = QChar::Script_Katakana;
            } else if (script == QChar::Script_Common || script == QChar::Script_Inherited ||
                       script == QChar::Script_Unknown) {
                return false;
            }
            if (!scripts.contains(script))
                scripts.append(script);
        }
        return scripts_may_mix(scripts);
    });
}

// Where the authority of a web address that begins at `from` ends.
[[nodiscard]] qsizetype authority_end(const QString &address, qsizetype from)
{
    for (qsizetype i = from; i < address.size(); ++i) {
        if (address.at(i) == u'/' || address.at(i) == u'?' || address.at(i) == u'#')
            return i;
    }
    return address.size();
}

// The link of the web address `candidate`, found at `start`, or none.
[[nodiscard]] std::optional<ContactLink> web_link(QString candidate, qsizetype start)
{
    // A blank outside ASCII, such as a no-break space, ends it too.
    const auto blank = std::find_if(candidate.cbegin(), candidate.cend(), [](QChar c) {
        return c.isSpace();
    });
    candidate.truncate(blank - candidate.cbegin());
    const qsizetype authority_start = candidate.indexOf(u"://"_s) + 3;
    for (qsizetype i = authority_start; i < candidate.size(); i += width_of(code_point_at(candidate, i))) {
        if (!is_invisible(code_point_at(candidate, i)))
            continue;
        qsizetype after = i;
        while (after < candidate.size() && is_invisible(code_point_at(candidate, after)))
            after += width_of(code_point_at(candidate, after));
        // Between the user, host and port, it would change the address
        // opened; it ends the address only where the authority ends.
        if (authority_end(candidate, authority_start) >= i && after < candidate.size() &&
            !u"/?#"_s.contains(candidate.at(after)))
            return std::nullopt;
        candidate.truncate(i);
        break;
    }
    // Punctuation that ends a sentence is not part of the address before it.
    static const QString trailing = u".,;:!?)"_s;
    while (!candidate.isEmpty() && trailing.contains(candidate.back()))
        candidate.chop(1);
    const QUrl url(candidate, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString href = url.toString(QUrl::FullyEncoded);

    const qsizetype end = authority_end(candidate, authority_start);
    const qsizetype host_start = std::max<qsizetype>(authority_start, candidate.lastIndexOf(u'@', end - 1) + 1);
    qsizetype host_end = candidate.indexOf(u':', host_start);
    if (host_end < 0 || host_end > end || candidate.at(host_start) == u'[')
        host_end = end;
    if (reads_as_opened(candidate.mid(host_start, host_end - host_start)))
        return ContactLink{start, candidate.size(), href, candidate};
    const QString shown = candidate.left(host_start) + url.host(QUrl::EncodeUnicode) + candidate.mid(host_end);
    // The text shown must open the very address; where it would not, nothing
    // is linked.
    if (QUrl(shown, QUrl::StrictMode).toString(QUrl::FullyEncoded) != href)
        return std::nullopt;
    return ContactLink{start, candidate.size(), href, shown};
}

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

    QList<ContactLink> links;
    OpenDirections directions(contacts);
    for (auto it = address.globalMatch(contacts); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const bool web = qtcompat::has_captured(match, 1);
        const int group = web ? 1 : 2;
        const qsizetype start = match.capturedStart(group);
        if (directions.open_at(start))
            continue;
        if (web) {
            if (const std::optional<ContactLink> link = web_link(match.captured(1), start))
                links.append(*link);
        } else if (start == 0 || !is_invisible(code_point_before(contacts, start))) {
            const QString text = match.captured(2);
            links.append({start, text.size(), u"mailto:"_s + text, text});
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
        const QString typed = contacts.mid(link.start, link.length);
        cursor.insertText(contacts.mid(written, link.start - written), QTextCharFormat());
        link_format.setAnchorHref(link.href);
        if (link.text == typed) {
            cursor.insertText(typed, link_format);
        } else {
            cursor.insertText(typed + OPENED_BEFORE, QTextCharFormat());
            cursor.insertText(link.text, link_format);
            cursor.insertText(OPENED_AFTER, QTextCharFormat());
        }
        written = link.start + link.length;
    }
    cursor.insertText(contacts.mid(written), QTextCharFormat());
}
