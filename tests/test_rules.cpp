// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The program's pure rules, each checked against a table without a window:
// the list row text, the word for years, the age, the editor's date rules and
// the addresses found in the contacts, the scale factors taken from the
// environment and the screen areas the window is fitted to.

#include "editordates.h"
#include "keeponscreen.h"
#include "personrecord.h"
#include "qtcompat.h"
#include "recordcard.h"
#include "scalefactors.h"
#include "testsupport.h"

#include <climits>

using namespace Qt::StringLiterals;

namespace {

// A found address as "linked text -> href", so that a table row reads as what
// the card shows and where a click goes; "typed text shown as linked text ->
// href" where the card links another text than the one typed.
QStringList described(const QString &contacts, const QList<ContactLink> &links)
{
    // The links are taken in the order given, so a comparison with an expected list checks their
    // order as well as their content.
    QStringList result;
    for (const ContactLink &link : links) {
        // The typed text is cut from the contacts by the link's start and length, not taken from
        // the link's own text. A wrong offset therefore shows up as a wrong left side of the row.
        const QString typed = contacts.mid(link.start, link.length);
        result.append(typed + (link.text == typed ? QString() : u" shown as "_s + link.text) + u" -> "_s + link.href);
    }
    return result;
}

// The characters that show nothing of themselves, or change the order in
// which the characters around them are shown, each with a name for a row tag.
struct Invisible
{
    // This has to be char32_t, because one entry, 0xE0041, does not fit into a single UTF-16 unit.
    char32_t code;
    const char *name;
};

// anInvisibleCharacterEndsTheAddress_data() makes seven rows from each entry, so a character added
// here is tried in all seven places. The names must stay distinct, as they are what tells the rows
// apart in the test's output.
const Invisible INVISIBLES[] = {
    {0x202A, "left-to-right embedding"},
    {0x202B, "right-to-left embedding"},
    {0x202C, "pop directional formatting"},
    {0x202D, "left-to-right override"},
    {0x202E, "right-to-left override"},
    {0x2066, "left-to-right isolate"},
    {0x2067, "right-to-left isolate"},
    {0x2068, "first strong isolate"},
    {0x2069, "pop directional isolate"},
    {0x200E, "left-to-right mark"},
    {0x200F, "right-to-left mark"},
    {0x061C, "Arabic letter mark"},
    {0x200B, "zero-width space"},
    {0x200C, "zero-width non-joiner"},
    {0x200D, "zero-width joiner"},
    {0x2060, "word joiner"},
    {0xFEFF, "zero-width no-break space"},
    {0x00AD, "soft hyphen"},
    {0x180E, "Mongolian vowel separator"},
    {0x034F, "combining grapheme joiner"},
    {0x3164, "Hangul filler"},
    {0xE0041, "tag letter A"},
};

// QString::fromUcs4() would take U+FEFF for a byte order mark and drop it.
QString text_of(char32_t code)
{
    // Codes below 0x10000 are one UTF-16 unit and are copied as they are.
    if (!QChar::requiresSurrogates(code))
        return QString(QChar(static_cast<char16_t>(code)));
    // A larger code becomes a surrogate pair: 0xE0041 less 0x10000 is 0xD0041, whose upper bits
    // give the high half 0xDB40 and whose lower ten bits give the low half 0xDC41.
    const QChar pair[] = {QChar(QChar::highSurrogate(code)), QChar(QChar::lowSurrogate(code))};
    // The length is passed because the array has no terminating zero.
    return QString(pair, 2);
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs each test once for every row of
// the slot with the same name and "_data" added. The types and names in QFETCH must match those of
// addColumn. The tests share no state, so their order does not matter.
class RulesTest : public QObject
{
    Q_OBJECT

private slots:
    void aRowShowsNameProfessionAndExperience_data()
    {
        QTest::addColumn<QString>("fio");
        QTest::addColumn<QString>("profession");
        QTest::addColumn<int>("experience");
        QTest::addColumn<QString>("row");

        // The profession's first letter is the Latin C here, as the form writes it.
        QTest::newRow("new-record defaults") << u"Не Указано"_s << u"Cлесарь"_s << 0 << u"Не Указано, Cлесарь, 0"_s;
        // Latin C (U+0043) and Cyrillic С (U+0421) look the same, so they are written as escapes
        // here. This row and the next demand that neither letter is turned into the other.
        QTest::newRow("Latin C kept") << u"Иванов"_s << u"\u0043лесарь"_s << 3 << u"Иванов, \u0043лесарь, 3"_s;
        QTest::newRow("Cyrillic С kept") << u"Иванов"_s << u"\u0421лесарь"_s << 3 << u"Иванов, \u0421лесарь, 3"_s;
        // The separator stays when the name is empty, so the row begins with a comma.
        QTest::newRow("empty name") << QString() << u"Врач"_s << 5 << u", Врач, 5"_s;
        QTest::newRow("full name, two digits")
            << u"Иванов Иван Иванович"_s << u"Инженер"_s << 48 << u"Иванов Иван Иванович, Инженер, 48"_s;
        QTest::newRow("ten, no digit dropped") << u"Smith"_s << u"Юрист"_s << 10 << u"Smith, Юрист, 10"_s;
        QTest::newRow("text kept as typed") << u"А Б В"_s << u"Учитель"_s << 1 << u"А Б В, Учитель, 1"_s;
    }

    void aRowShowsNameProfessionAndExperience()
    {
        QFETCH(QString, fio);
        QFETCH(QString, profession);
        QFETCH(int, experience);
        QFETCH(QString, row);

        // Only the name, the profession and the experience belong in the row. The other fields
        // hold values that would be seen in it, so the comparison fails if one of them slips in.
        PersonRecord record;
        record.fio = fio;
        record.birthday = QDate(1980, 3, 5);
        record.sex = u"Женский"_s;
        record.education = u"высшее"_s;
        record.profession = profession;
        record.experience = experience;
        record.disablement = 2;
        record.contacts = u"ivanov@mail.ru"_s;
        record.salary = 25000;
        QCOMPARE(list_item_text(record), row);
    }

    void theWordForYearsAgreesWithTheNumber_data()
    {
        QTest::addColumn<int>("years");
        QTest::addColumn<QString>("word");

        // These lists name every number up to 48 that does not take "лет". 11 to 14 are missing
        // from both on purpose: 21 takes "год" but 11 takes "лет", and 22 takes "года" but 12
        // takes "лет".
        const QList<int> god{1, 21, 31, 41};
        const QList<int> goda{2, 3, 4, 22, 23, 24, 32, 33, 34, 42, 43, 44};
        // Each number gets a row of its own, named by the number, so a failure names the exact
        // value and the other rows still run.
        for (int n = 0; n <= 48; ++n) {
            const QString word = god.contains(n) ? u"год"_s : goda.contains(n) ? u"года"_s : u"лет"_s;
            QTest::addRow("%d", n) << n << word;
        }
        // Only 10 to 20 are an exception; above 20 the last digit alone decides.
        QTest::newRow("100") << 100 << u"лет"_s;
        QTest::newRow("101") << 101 << u"год"_s;
        QTest::newRow("102") << 102 << u"года"_s;
        QTest::newRow("105") << 105 << u"лет"_s;
        QTest::newRow("110") << 110 << u"лет"_s;
        QTest::newRow("111") << 111 << u"год"_s;
        QTest::newRow("112") << 112 << u"года"_s;
        QTest::newRow("115") << 115 << u"лет"_s;
        QTest::newRow("121") << 121 << u"год"_s;
        QTest::newRow("1000") << 1000 << u"лет"_s;
        QTest::newRow("1001") << 1001 << u"год"_s;
        QTest::newRow("1013") << 1013 << u"года"_s;
    }

    void theWordForYearsAgreesWithTheNumber()
    {
        QFETCH(int, years);
        QFETCH(QString, word);
        QCOMPARE(years_word(years), word);
    }

    void theAgeCountsCompletedYears_data()
    {
        QTest::addColumn<QDate>("birthday");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("age");

        // The difference of the years is 50 throughout 2024, and one is taken off until the
        // birthday is reached: 49 on 9 May, 50 from 10 May on.
        const QDate may_10_1974(1974, 5, 10);
        QTest::newRow("day before the birthday") << may_10_1974 << QDate(2024, 5, 9) << 49;
        QTest::newRow("on the birthday") << may_10_1974 << QDate(2024, 5, 10) << 50;
        QTest::newRow("day after the birthday") << may_10_1974 << QDate(2024, 5, 11) << 50;
        QTest::newRow("new year's day") << may_10_1974 << QDate(2024, 1, 1) << 49;
        QTest::newRow("new year's eve") << may_10_1974 << QDate(2024, 12, 31) << 50;
        // In the month of birth the day has to decide, so 1 May still gives 49.
        QTest::newRow("same month, later day of birth") << may_10_1974 << QDate(2024, 5, 1) << 49;
        // Day 1 is less than day 10, but June is past May, so the age is 50. Comparing the days
        // without regard to the month would give 49.
        QTest::newRow("later month, earlier day") << may_10_1974 << QDate(2024, 6, 1) << 50;
        // The day of birth itself counts as age 0, and a day before the birth gives 0 too, not a
        // negative number.
        QTest::newRow("born today") << QDate(2008, 5, 10) << QDate(2008, 5, 10) << 0;
        // A clock set back before the birth.
        QTest::newRow("born tomorrow") << QDate(2008, 5, 11) << QDate(2008, 5, 10) << 0;
        QTest::newRow("born decades after the day") << QDate(1990, 6, 15) << QDate(1970, 1, 1) << 0;

        // A birthday on 29 February is reached on that day in a leap year, but only on 1 March in
        // a common one. On 28 February 2023 the difference 2023 - 1968 = 55 is still lowered to
        // 54, and a day later it is 55.
        const QDate leap_day_1968(1968, 2, 29);
        QTest::newRow("leap-day birth, 28 Feb of a leap year") << leap_day_1968 << QDate(2024, 2, 28) << 55;
        QTest::newRow("leap-day birth, 29 Feb of a leap year") << leap_day_1968 << QDate(2024, 2, 29) << 56;
        QTest::newRow("leap-day birth, 1 Mar of a leap year") << leap_day_1968 << QDate(2024, 3, 1) << 56;
        QTest::newRow("leap-day birth, 28 Feb of a common year") << leap_day_1968 << QDate(2023, 2, 28) << 54;
        QTest::newRow("leap-day birth, 1 Mar of a common year") << leap_day_1968 << QDate(2023, 3, 1) << 55;
    }

    void theAgeCountsCompletedYears()
    {
        QFETCH(QDate, birthday);
        QFETCH(QDate, today);
        QFETCH(int, age);
        QCOMPARE(age_in_years(birthday, today), age);
    }

    void theBirthDateBoundsAndDefaultFollowTheDay_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("minimum");
        QTest::addColumn<QDate>("maximum");
        QTest::addColumn<QDate>("default_date");

        // The earliest date lies 60 years back, the latest 44 years after the earliest, and the
        // default 10 years after it: 2024 gives 1964, 2008 and 1974.
        QTest::newRow("10 May 2024") << QDate(2024, 5, 10) << QDate(1964, 5, 10) << QDate(2008, 5, 10)
                                     << QDate(1974, 5, 10);
        // 1964 and 2008 are leap years and keep 29 February; 1974 is not, so the default falls
        // back to the 28th rather than moving on to 1 March.
        QTest::newRow("29 February 2024")
            << QDate(2024, 2, 29) << QDate(1964, 2, 29) << QDate(2008, 2, 29) << QDate(1974, 2, 28);
        QTest::newRow("28 February 2023")
            << QDate(2023, 2, 28) << QDate(1963, 2, 28) << QDate(2007, 2, 28) << QDate(1973, 2, 28);
        QTest::newRow("1 January 2025") << QDate(2025, 1, 1) << QDate(1965, 1, 1) << QDate(2009, 1, 1)
                                        << QDate(1975, 1, 1);
    }

    void theBirthDateBoundsAndDefaultFollowTheDay()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, minimum);
        QFETCH(QDate, maximum);
        QFETCH(QDate, default_date);

        // Only the minimum is worked out from today. The maximum and the default start from the
        // minimum, so an error in it would spread to both.
        QCOMPARE(birth_date_minimum(today), minimum);
        QCOMPARE(birth_date_maximum(minimum), maximum);
        QCOMPARE(default_birth_date(minimum), default_date);
        // These three numbers are the same for every row, since the experience depends on years
        // alone: 60, 16 and 50 years less 12 give 48, 4 and 38. The default shortened to 28
        // February does not change that.
        QCOMPARE(experience_maximum(minimum, today), 48);
        QCOMPARE(experience_maximum(maximum, today), 4);
        QCOMPARE(experience_maximum(default_date, today), 38);
    }

    // The date of the record being edited can only widen the range, never narrow it, and it moves
    // just the end it lies beyond. Without this a stored date outside the usual range could not be
    // kept in the editor.
    void theBirthDateRangeHoldsTheDateOfTheRecordEdited_data()
    {
        QTest::addColumn<QDate>("held");
        QTest::addColumn<QDate>("minimum");
        QTest::addColumn<QDate>("maximum");

        // On 1 January 2025 the editor takes 1 January 1965 to 1 January 2009.
        QTest::newRow("no record") << QDate() << QDate(1965, 1, 1) << QDate(2009, 1, 1);
        // A date inside the range, or exactly on its end as in the next row, changes nothing.
        QTest::newRow("born inside the range") << QDate(1990, 6, 15) << QDate(1965, 1, 1) << QDate(2009, 1, 1);
        QTest::newRow("born on the earliest day") << QDate(1965, 1, 1) << QDate(1965, 1, 1) << QDate(2009, 1, 1);
        // A record saved at the earliest date allowed on 31 December 2024 is one day too early on
        // 1 January 2025. The minimum moves back by that day and the maximum stays.
        QTest::newRow("born on yesterday's earliest day")
            << QDate(1964, 12, 31) << QDate(1964, 12, 31) << QDate(2009, 1, 1);
        QTest::newRow("born after the latest day, saved under a later clock")
            << QDate(2015, 3, 1) << QDate(1965, 1, 1) << QDate(2015, 3, 1);
    }

    void theBirthDateRangeHoldsTheDateOfTheRecordEdited()
    {
        QFETCH(QDate, held);
        QFETCH(QDate, minimum);
        QFETCH(QDate, maximum);

        // The day is fixed, so the expected ranges do not depend on the clock of the machine that
        // runs the test.
        const BirthDateRange range = birth_date_range(QDate(2025, 1, 1), held);
        QCOMPARE(range.minimum, minimum);
        QCOMPARE(range.maximum, maximum);
    }

    void theExperienceMaximumCountsOnlyYears_data()
    {
        QTest::addColumn<QDate>("birthday");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("maximum");

        // The maximum is the year of today less the year of birth less 12, here 2024 - 1990 - 12 =
        // 22. The four rows for 1990 place both dates at either end of their years to show that
        // month and day have no say, unlike in age_in_years().
        QTest::newRow("1 Jan 1990 in May 2024") << QDate(1990, 1, 1) << QDate(2024, 5, 10) << 22;
        QTest::newRow("31 Dec 1990 in May 2024") << QDate(1990, 12, 31) << QDate(2024, 5, 10) << 22;
        QTest::newRow("31 Dec 1990 on 1 Jan 2024") << QDate(1990, 12, 31) << QDate(2024, 1, 1) << 22;
        QTest::newRow("1 Jan 1990 on 31 Dec 2024") << QDate(1990, 1, 1) << QDate(2024, 12, 31) << 22;
        // 2025 - 1964 - 12 = 49 already on 1 January, months before the birthday.
        QTest::newRow("a new year raises it") << QDate(1964, 5, 10) << QDate(2025, 1, 1) << 49;
        // Exactly 12 years apart is the boundary: 2024 - 2012 - 12 = 0 without any clamping. One
        // year less would give -1, which the next row expects as 0.
        QTest::newRow("born 12 years before the year") << QDate(2012, 12, 31) << QDate(2024, 1, 1) << 0;
        // A clock set back leaves no negative maximum.
        QTest::newRow("born 11 years before the year") << QDate(2013, 1, 1) << QDate(2024, 5, 10) << 0;
        // 1970 - 1990 - 12 would be -32, so the floor of 0 also has to hold where the birth lies
        // after today.
        QTest::newRow("born decades after the day") << QDate(1990, 6, 15) << QDate(1970, 1, 1) << 0;
    }

    void theExperienceMaximumCountsOnlyYears()
    {
        QFETCH(QDate, birthday);
        QFETCH(QDate, today);
        QFETCH(int, maximum);
        QCOMPARE(experience_maximum(birthday, today), maximum);
    }

    void onlyWebAndMailAddressesAreLinks_data()
    {
        QTest::addColumn<QString>("contacts");
        QTest::addColumn<QStringList>("links");

        QTest::newRow("http") << u"Сайт http://example.ru/page"_s
                              << QStringList{u"http://example.ru/page -> http://example.ru/page"_s};
        QTest::newRow("https with query and fragment")
            << u"https://example.com/a?b=c#d"_s
            << QStringList{u"https://example.com/a?b=c#d -> https://example.com/a?b=c#d"_s};
        // An e-mail address is shown as typed, and only its target gets the "mailto:" scheme.
        QTest::newRow("e-mail") << u"ivanov@mail.ru"_s << QStringList{u"ivanov@mail.ru -> mailto:ivanov@mail.ru"_s};
        QTest::newRow("e-mail with dots and plus")
            << u"тел. 123, i.i.ivanov+job@mail.example.ru"_s
            << QStringList{u"i.i.ivanov+job@mail.example.ru -> mailto:i.i.ivanov+job@mail.example.ru"_s};
        // Web and mail addresses come out in one list ordered by their place in the text, not
        // grouped by kind.
        QTest::newRow("both, in text order")
            << u"ivanov@mail.ru или https://example.ru"_s
            << QStringList{u"ivanov@mail.ru -> mailto:ivanov@mail.ru"_s, u"https://example.ru -> https://example.ru"_s};
        QTest::newRow("sentence point after e-mail")
            << u"Пишите: ivanov@mail.ru."_s << QStringList{u"ivanov@mail.ru -> mailto:ivanov@mail.ru"_s};
        // A whole run of closing punctuation is dropped: after "/a" come a point, a bracket and a
        // comma, and none of them may reach the target.
        QTest::newRow("punctuation after web address")
            << u"(см. https://example.ru/a.), http://b.ru!"_s
            << QStringList{u"https://example.ru/a -> https://example.ru/a"_s, u"http://b.ru -> http://b.ru"_s};
        // Contacts are plain text. Typed angle brackets are no markup, but they do bound the
        // address, so neither of them is taken into it.
        QTest::newRow("address inside angle brackets")
            << u"<b>x</b> Иванов <ivanov@mail.ru>"_s << QStringList{u"ivanov@mail.ru -> mailto:ivanov@mail.ru"_s};
        // The typed tag is not obeyed as a link; the address within it is found as bare text and
        // ends before the closing quotation mark.
        QTest::newRow("address inside a typed tag")
            << uR"(<a href="https://example.ru">x</a>)"_s << QStringList{u"https://example.ru -> https://example.ru"_s};
        // The card shows the path as typed while the target carries it as percent-encoded UTF-8,
        // two bytes for each Cyrillic letter.
        QTest::newRow("non-ASCII path is encoded in the target")
            << u"http://example.ru/путь"_s
            << QStringList{u"http://example.ru/путь -> http://example.ru/%D0%BF%D1%83%D1%82%D1%8C"_s};

        QTest::newRow("file address") << u"file:///bin/sh"_s << QStringList();
        QTest::newRow("typed file link") << uR"(<a href="file:///bin/sh">x</a>)"_s << QStringList();
        QTest::newRow("javascript") << u"javascript:alert(1)"_s << QStringList();
        QTest::newRow("ftp") << u"ftp://example.ru/file"_s << QStringList();
        QTest::newRow("scheme without host") << u"http:// https://"_s << QStringList();
        QTest::newRow("no scheme") << u"www.example.ru"_s << QStringList();
        QTest::newRow("no address") << u"Не указано"_s << QStringList();
        QTest::newRow("image tag") << uR"(<img src="/etc/hostname">)"_s << QStringList();
        QTest::newRow("entity") << u"&amp;"_s << QStringList();
        QTest::newRow("empty") << QString() << QStringList();
    }

    void onlyWebAndMailAddressesAreLinks()
    {
        QFETCH(QString, contacts);
        QFETCH(QStringList, links);
        QCOMPARE(described(contacts, contact_links(contacts)), links);
    }

    // An invisible character or a change of direction ends the address before
    // it: the address shown is the address opened. Inside the host, which it
    // would silently change, it leaves no address at all.
    void anInvisibleCharacterEndsTheAddress_data()
    {
        QTest::addColumn<QString>("contacts");
        QTest::addColumn<QStringList>("links");

        for (const Invisible &invisible : INVISIBLES) {
            const QString character = text_of(invisible.code);
            // The address is cut at the character and what follows is not part of it, so the
            // target has no "txt.exe".
            QTest::addRow("%s in the path", invisible.name)
                << u"https://example.ru/files/"_s + character + u"txt.exe"_s
                << QStringList{u"https://example.ru/files/ -> https://example.ru/files/"_s};
            // The host is complete here, so the link remains, without the path behind the
            // character.
            QTest::addRow("%s after the host", invisible.name)
                << u"https://example.ru"_s + character + u"/page"_s
                << QStringList{u"https://example.ru -> https://example.ru"_s};
            QTest::addRow("%s in the host", invisible.name)
                << u"https://exam"_s + character + u"ple.ru/page"_s << QStringList();
            // The same holds for a port: a cut would open port 80 where 8080 is seen.
            QTest::addRow("%s in the port", invisible.name)
                << u"https://example.ru:80"_s + character + u"80/"_s << QStringList();
            QTest::addRow("%s before the user's name", invisible.name)
                << u"https://"_s + character + u"user@example.ru/"_s << QStringList();
            QTest::addRow("%s in an e-mail's name", invisible.name)
                << u"iva"_s + character + u"nov@mail.ru"_s << QStringList();
            QTest::addRow("%s after an e-mail", invisible.name)
                << u"ivanov@mail.ru"_s + character + u"x"_s
                << QStringList{u"ivanov@mail.ru -> mailto:ivanov@mail.ru"_s};
        }
        // The override turns the rest of the line around: "…/exe.txt" shown.
        QTest::newRow("override before a file name")
            << u"https://example.ru/\u202Etxt.exe"_s << QStringList{u"https://example.ru/ -> https://example.ru/"_s};
        // An override that is never closed still governs the order in which the later text is
        // shown, so an address after it is not linked even with other words between.
        QTest::newRow("override left open before the address")
            << u"\u202Eтел. 123, https://example.ru/moc.elgoog"_s << QStringList();
        QTest::newRow("isolate left open before an e-mail") << u"\u2067ivanov@mail.ru"_s << QStringList();
        // Once the matching closing character has come, U+202C for an embedding and U+2069 for an
        // isolate in the next row, the text after it is in its normal order and is linked again.
        QTest::newRow("embedding closed before the address")
            << u"\u202Bтел.\u202C https://example.ru"_s << QStringList{u"https://example.ru -> https://example.ru"_s};
        QTest::newRow("isolate closed before the address")
            << u"\u2067тел.\u2069 https://example.ru"_s << QStringList{u"https://example.ru -> https://example.ru"_s};
        // A no-break space is not among INVISIBLES, yet it must end the address as an ordinary
        // space does.
        QTest::newRow("no-break space ends the address")
            << u"https://example.ru\u00A0тел."_s << QStringList{u"https://example.ru -> https://example.ru"_s};
    }

    void anInvisibleCharacterEndsTheAddress()
    {
        QFETCH(QString, contacts);
        QFETCH(QStringList, links);
        QCOMPARE(described(contacts, contact_links(contacts)), links);
    }

    // A host whose letters could pass for another host's is shown as it is
    // opened, in its ASCII form; a host in one script is shown as typed.
    void aHostThatCouldPassForAnotherIsShownAsItOpens_data()
    {
        QTest::addColumn<QString>("contacts");
        QTest::addColumn<QStringList>("links");

        // U+0430 looks like the Latin "a". Both the text shown and the target use the "xn--" form,
        // so the reader sees that the host is not the Latin one.
        QTest::newRow("Cyrillic letter in a Latin host")
            << u"https://\u0430pple.com"_s
            << QStringList{u"https://\u0430pple.com shown as https://xn--pple-43d.com -> https://xn--pple-43d.com"_s};
        // Only the host is replaced in the text shown: the port and the typed path stay, while the
        // target has the path percent-encoded. The capitals are lowered on the way to the ASCII
        // form, and the final point is dropped.
        QTest::newRow("Cyrillic letters in capitals, with a port and a path")
            << u"сайт https://www.\u0420\u0410YPAL.com:8443/вход."_s
            << QStringList{
                   u"https://www.\u0420\u0410YPAL.com:8443/вход shown as https://www.xn--ypal-43d9g.com:8443/вход"
                   u" -> https://www.xn--ypal-43d9g.com:8443/%D0%B2%D1%85%D0%BE%D0%B4"_s};
        QTest::newRow("Greek letter in a Latin host")
            << u"http://g\u03BFogle.com/"_s
            << QStringList{
                   u"http://g\u03BFogle.com/ shown as http://xn--gogle-rce.com/ -> http://xn--gogle-rce.com/"_s};
        QTest::newRow("Latin letter in a Cyrillic host")
            << u"https://пpимер.рф"_s
            << QStringList{
                   u"https://пpимер.рф shown as https://xn--p-jtbiqmk.xn--p1ai -> https://xn--p-jtbiqmk.xn--p1ai"_s};
        // What stands before the "@" is a user's name, not the host. It is kept as typed, and the
        // host after it is the part that is judged and converted.
        QTest::newRow("mixed host after a user's name")
            << u"https://apple.com@\u0430pple.com/"_s
            << QStringList{u"https://apple.com@\u0430pple.com/ shown as https://apple.com@xn--pple-43d.com/"
                           u" -> https://apple.com@xn--pple-43d.com/"_s};
        // The full-width letter is normalized to a plain "e", so the ASCII form has no "xn--" at
        // all. The text still has to change, because the host opened is example.com.
        QTest::newRow("full-width letter")
            << u"https://\uFF45xample.com"_s
            << QStringList{u"https://\uFF45xample.com shown as https://example.com -> https://example.com"_s};
        QTest::newRow("hyphen that is not the ASCII one")
            << u"https://my\u2010bank.ru"_s
            << QStringList{
                   u"https://my\u2010bank.ru shown as https://xn--mybank-cg0c.ru -> https://xn--mybank-cg0c.ru"_s};

        // A host that is not mixed keeps its typed letters on the card, and only the target holds
        // the ASCII form.
        QTest::newRow("whole-Cyrillic host")
            << u"https://пример.рф/страница"_s
            << QStringList{u"https://пример.рф/страница -> https://xn--e1afmkfd.xn--p1ai/"
                           u"%D1%81%D1%82%D1%80%D0%B0%D0%BD%D0%B8%D1%86%D0%B0"_s};
        QTest::newRow("whole-Cyrillic host in capitals")
            << u"https://ПРИМЕР.РФ"_s << QStringList{u"https://ПРИМЕР.РФ -> https://xn--e1afmkfd.xn--p1ai"_s};
        // Scripts that differ between the labels of a host do not make it mixed, or every Cyrillic
        // name under ".com" would lose its readable form.
        QTest::newRow("Cyrillic name under a Latin top-level domain")
            << u"https://пример.com"_s << QStringList{u"https://пример.com -> https://xn--e1afmkfd.com"_s};
        // Kanji and katakana are separate scripts in Unicode but are normally written together in
        // Japanese, so a plain count of scripts would wrongly treat this host as mixed.
        QTest::newRow("Japanese host of kanji and katakana")
            << u"https://日本語ドメイン.jp"_s
            << QStringList{u"https://日本語ドメイン.jp -> https://xn--eckwd4c7c5976acvb2w6i.jp"_s};
        // A typed ASCII form is not decoded into letters for display.
        QTest::newRow("host already in its ASCII form")
            << u"https://xn--pple-43d.com"_s << QStringList{u"https://xn--pple-43d.com -> https://xn--pple-43d.com"_s};
        // The target has the scheme and the host in lower case but keeps the capital "A" of the
        // path, where case may matter. A difference in case alone does not change the text shown.
        QTest::newRow("Latin host in capitals")
            << u"HTTPS://EXAMPLE.RU/A"_s << QStringList{u"HTTPS://EXAMPLE.RU/A -> https://example.ru/A"_s};

        // The path and query come to 1 + 2000 + 3 + 500 = 2504 characters and must come through
        // whole, without the comma that follows them.
        const QString long_path = u"/"_s + QString(2000, u'a') + u"?q="_s + QString(500, u'b');
        QTest::newRow("long address") << u"см. https://example.ru"_s + long_path + u", тел."_s
                                      << QStringList{u"https://example.ru"_s + long_path + u" -> https://example.ru"_s +
                                                     long_path};
        // The labels are long but within the 63 characters DNS allows: the first becomes 4 + 50 +
        // 5 = 59 in its ASCII form and the second has 60.
        QTest::newRow("long mixed host")
            << u"https://"_s + QString(50, u'a') + u"\u0430."_s + QString(60, u'b') + u".ru/"_s
            << QStringList{u"https://"_s + QString(50, u'a') + u"\u0430."_s + QString(60, u'b') +
                           u".ru/ shown as https://xn--"_s + QString(50, u'a') + u"-8l3b."_s + QString(60, u'b') +
                           u".ru/ -> https://xn--"_s + QString(50, u'a') + u"-8l3b."_s + QString(60, u'b') + u".ru/"_s};
    }

    void aHostThatCouldPassForAnotherIsShownAsItOpens()
    {
        QFETCH(QString, contacts);
        QFETCH(QStringList, links);
        QCOMPARE(described(contacts, contact_links(contacts)), links);
    }

    void onlyAScaleTheWindowCanBeShownAtIsTaken_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("usable");
        // The variable's name in a row only selects which of the two checks the test calls; the
        // environment itself is not read or changed.
        const QString one = u"QT_SCALE_FACTOR"_s;
        const QString screens = u"QT_SCREEN_SCALE_FACTORS"_s;
        QTest::newRow("one and a quarter") << one << u"1.25"_s << true;
        // Both ends of the range belong to it: 0.1 and 10 are taken, while 0.09 further down is
        // not.
        QTest::newRow("the least") << one << u"0.1"_s << true;
        QTest::newRow("the greatest") << one << u"10"_s << true;
        QTest::newRow("zero") << one << u"0"_s << false;
        QTest::newRow("negative") << one << u"-1"_s << false;
        // "nan", "inf" and "1e308" can all be parsed as a double, so a check that asked only
        // whether the text is a number would let them pass.
        QTest::newRow("not a number") << one << u"nan"_s << false;
        QTest::newRow("infinite") << one << u"inf"_s << false;
        QTest::newRow("absurd") << one << u"1e308"_s << false;
        QTest::newRow("just below the least") << one << u"0.09"_s << false;
        QTest::newRow("a word") << one << u"large"_s << false;
        QTest::newRow("empty") << one << QString() << false;
        // Scales of several screens are separated by semicolons, either in order or as
        // "name=scale"; the next row also allows a semicolon at the end.
        QTest::newRow("screens by order") << screens << u"1;2"_s << true;
        QTest::newRow("screens by name") << screens << u"HDMI-1=1.5;eDP-1=2;"_s << true;
        // One unusable scale makes the whole list unusable, even where the others are good.
        QTest::newRow("one screen's zero") << screens << u"1;0"_s << false;
        QTest::newRow("a named screen's nan") << screens << u"HDMI-1=nan"_s << false;
        QTest::newRow("a name without a scale") << screens << u"HDMI-1="_s << false;
    }

    void onlyAScaleTheWindowCanBeShownAtIsTaken()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(bool, usable);
        QCOMPARE(variable == u"QT_SCALE_FACTOR"_s ? is_usable_scale_factor(value)
                                                  : are_usable_screen_scale_factors(value),
                 usable);
    }

    void theWindowIsFittedOnlyToARealScreenArea_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("size");
        // Only the size of the area is returned; its offset of 25 from the top does not count.
        QTest::newRow("a screen") << QRect(0, 25, 1280, 999) << QSize(1280, 999);
        QTest::newRow("empty") << QRect(0, 0, 0, 0) << QSize();
        // The rectangle is given by its corners, and with the second one up and left of the first
        // its width is 0 - 10 + 1 = -9.
        QTest::newRow("inverted") << QRect(QPoint(10, 10), QPoint(0, 0)) << QSize();
        // From INT_MIN to INT_MAX there are 4294967296 columns, one more than 32 bits can count,
        // so the width has to be judged in a wider type than int.
        QTest::newRow("wider than an int holds") << QRect(QPoint(INT_MIN, 0), QPoint(INT_MAX, 100)) << QSize();
        // This is one pixel more than the largest height Qt lets a widget have, so the limit
        // itself is not what fails here.
        QTest::newRow("higher than a widget can be") << QRect(0, 0, 100, QWIDGETSIZE_MAX + 1) << QSize();
    }

    void theWindowIsFittedOnlyToARealScreenArea()
    {
        QFETCH(QRect, area);
        QFETCH(QSize, size);
        // An area that cannot be used gives no value, which becomes the default QSize of -1 by -1.
        // The rows that expect QSize() stand for "no size".
        QCOMPARE(usable_size(area).value_or(QSize()), size);
    }
};

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included below
// it, where the full definition is known.
ZARVIN_TEST_MAIN(RulesTest)
#include "test_rules.moc"
