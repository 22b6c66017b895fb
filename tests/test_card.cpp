// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The record card: what every field of a stored record reads as, contacts
// shown exactly as typed, and the web and e-mail addresses in them opening
// outside the program. Runs under a fixed clock on 10 May 2024, the day the
// ages below are counted on.

#include "editorinput.h"
#include "formnames.h"
#include "qtcompat.h"
#include "shownwindow.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QDesktopServices>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;
using zarvin_test::child;
using zarvin_test::click;
using zarvin_test::EditorEntry;

namespace {

// Stands in for the desktop's browser and mail program.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Holds the caught addresses in the order they were opened. A test compares the whole list, so
    // an extra or repeated opening fails it just as a missing one does.
    QList<QUrl> opened;

public slots:
    // QDesktopServices finds this method by its name, given as a string, and calls it with the
    // URL. It has to stay a slot with this name and argument, or the caught schemes no longer
    // arrive here; the compiler would not notice.
    void open(const QUrl &url)
    {
        opened.append(url);
    }
};

// Takes in schemes the card is expected not to open, such as file and ftp. Were the card to open
// one after all, the address would land in the catcher and fail the comparison instead of starting
// something on the machine that runs the test.
const QStringList caught_schemes{u"http"_s, u"https"_s, u"mailto"_s, u"file"_s, u"javascript"_s, u"ftp"_s};

// A window showing the card of one record, stored through the editor.
std::unique_ptr<zarvinMainWindow> window_with_card(const EditorEntry &entry)
{
    // A null window is handed on to the caller, which has to check it with QVERIFY before using
    // it.
    auto window = zarvin_test::shown_window();
    if (!window)
        return nullptr;
    // The card is not opened separately: the tests read it straight after this call, so they rely
    // on a saved record being the one shown.
    zarvin_test::save_record(window.get(), entry);
    return window;
}

// The links of the document as "linked text -> href".
QStringList anchors(const QTextDocument *document)
{
    QStringList result;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Either sign of a link is enough. Text marked as an anchor without an address, or
            // carrying an address without the mark, is listed too and then differs from the
            // expected links.
            if (format.isAnchor() || !format.anchorHref().isEmpty())
                result.append(it.fragment().text() + u" -> "_s + format.anchorHref());
        }
    }
    return result;
}

// An image sits in a text document as a fragment with an image format, so the formats have to be
// searched; the first one found settles the answer.
bool holds_image(const QTextDocument *document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                return true;
        }
    }
    return false;
}

} // namespace

// Each test stores records through the editor in a window of its own and then reads the card's
// widgets. Opened addresses reach the one catcher shared by the tests, which is registered before
// the first test, emptied before each data row and unregistered at the end. It is a member so that
// it outlives the registrations that point to it.
class CardTest : public QObject
{
    Q_OBJECT

    UrlCatcher catcher;

private slots:
    void initTestCase()
    {
        // The expected ages are written out as numbers, so they hold on this day only: someone
        // born on 11 May 1974 is 49 today and 50 tomorrow. A failure here keeps the tests from
        // running at all, instead of giving a string of wrong ages.
        QVERIFY2(QDate::currentDate() == QDate(2024, 5, 10), "runs under faketime on 10 May 2024");
        for (const QString &scheme : caught_schemes)
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    }

    void cleanupTestCase()
    {
        // The registrations hold a pointer to the catcher, so they are taken back while it still
        // exists.
        for (const QString &scheme : caught_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    void init()
    {
        // Runs before each data row, not just each test function, so addresses opened by an
        // earlier row do not count in the next.
        catcher.opened.clear();
    }

    void theCardShowsEveryFieldOfTheRecord_data()
    {
        QTest::addColumn<EditorEntry>("entry");
        // The texts follow the order of the card: name, age, birth date in brackets, sex,
        // profession, education, disablement, experience, salary. Contacts are left out, as the
        // test compares them separately.
        QTest::addColumn<QStringList>("texts");

        // The mechanic's caption begins with the Latin letter C (U+0043).
        const QString mechanic = u"\u0043лесарь"_s;

        // Nothing is set here, so this row pins the defaults of EditorEntry together with the
        // card's wording. The birth date falls exactly 50 years before the test day, and
        // experience reads as a word instead of a count of years.
        QTest::newRow("new-record defaults")
            << EditorEntry() << QStringList{u"Не Указано"_s, u"50"_s,  u"(10.05.1974)"_s, u"Мужской"_s,     mechanic,
                                            u"среднее"_s,    u"Нет"_s, u"Отсутствует"_s,  u"10000 рублей"_s};

        // The birthday in March has already passed, so the age is the plain difference of the
        // years, 2024 - 1980 = 44. One year of experience takes the singular "год".
        const EditorEntry engineer = EditorEntry()
                                         .with_fio(u"Петрова Анна"_s)
                                         .with_birthday(QDate(1980, 3, 5))
                                         .with_sex(u"radioButton_sex_female"_s)
                                         .with_profession(u"radioButton_prof_engineer"_s)
                                         .with_education(u"radioButton_education_sr_spec"_s)
                                         .with_disablement(3)
                                         .with_experience(1)
                                         .with_salary(100000);
        QTest::newRow("born 5 March 1980, one year, group 3, top salary")
            << engineer << QStringList{u"Петрова Анна"_s, u"44"_s,      u"(05.03.1980)"_s,
                                       u"Женский"_s,      u"Инженер"_s, u"среднее специальное"_s,
                                       u"3-я группа"_s,   u"1 год"_s,   u"100000 рублей"_s};

        // The difference of the years is 34, but the birthday is still to come this year, so the
        // card has to show 33. Three years take the form "года".
        const EditorEntry teacher = EditorEntry()
                                        .with_fio(u"Smith John"_s)
                                        .with_birthday(QDate(1990, 12, 31))
                                        .with_profession(u"radioButton_prof_teacher"_s)
                                        .with_education(u"radioButton_education_not_full"_s)
                                        .with_disablement(1)
                                        .with_experience(3)
                                        .with_salary(1000);
        QTest::newRow("born on new year's eve, three years, group 1")
            << teacher
            << QStringList{u"Smith John"_s,      u"33"_s,         u"(31.12.1990)"_s, u"Мужской"_s,    u"Учитель"_s,
                           u"высшее неполное"_s, u"1-я группа"_s, u"3 года"_s,       u"1000 рублей"_s};

        // One day short of 50, so the age is still 49; together with the defaults row, born a day
        // earlier, this fixes the day on which the age changes. Eleven ends in 1 yet takes "лет",
        // not "год".
        const EditorEntry doctor = EditorEntry()
                                       .with_fio(u"Иванова Мария Петровна"_s)
                                       .with_birthday(QDate(1974, 5, 11))
                                       .with_sex(u"radioButton_sex_female"_s)
                                       .with_profession(u"radioButton_prof_doctor"_s)
                                       .with_education(u"radioButton_education_full"_s)
                                       .with_disablement(2)
                                       .with_experience(11)
                                       .with_salary(25500);
        QTest::newRow("birthday tomorrow, eleven years, group 2") << doctor
                                                                  << QStringList{u"Иванова Мария Петровна"_s,
                                                                                 u"49"_s,
                                                                                 u"(11.05.1974)"_s,
                                                                                 u"Женский"_s,
                                                                                 u"Врач"_s,
                                                                                 u"высшее"_s,
                                                                                 u"2-я группа"_s,
                                                                                 u"11 лет"_s,
                                                                                 u"25500 рублей"_s};

        // 2024 is a leap year and its 29 February has passed, which makes 2024 - 1968 = 56.
        // Twenty-one goes by its last digit and takes "год", unlike eleven.
        const EditorEntry lawyer = EditorEntry()
                                       .with_fio(u"Иванов"_s)
                                       .with_birthday(QDate(1968, 2, 29))
                                       .with_profession(u"radioButton_prof_lawyer"_s)
                                       .with_experience(21);
        QTest::newRow("born on a leap day, twenty-one years")
            << lawyer << QStringList{u"Иванов"_s,  u"56"_s,  u"(29.02.1968)"_s, u"Мужской"_s,     u"Юрист"_s,
                                     u"среднее"_s, u"Нет"_s, u"21 год"_s,       u"10000 рублей"_s};

        // The birth date is day zero of Unix time, so it must read as a real date and not as an
        // unset one. Forty-one takes "год", as twenty-one does.
        const EditorEntry forty_one = EditorEntry().with_birthday(QDate(1970, 1, 1)).with_experience(41);
        QTest::newRow("forty-one years") << forty_one << QStringList{u"Не Указано"_s, u"54"_s,     u"(01.01.1970)"_s,
                                                                     u"Мужской"_s,    mechanic,    u"среднее"_s,
                                                                     u"Нет"_s,        u"41 год"_s, u"10000 рублей"_s};

        // Sixty years to the day, so the birthday itself already counts as a full year.
        // Forty-eight takes "лет".
        const EditorEntry earliest = EditorEntry().with_birthday(QDate(1964, 5, 10)).with_experience(48);
        QTest::newRow("earliest birth date, forty-eight years")
            << earliest << QStringList{u"Не Указано"_s, u"60"_s,  u"(10.05.1964)"_s, u"Мужской"_s,     mechanic,
                                       u"среднее"_s,    u"Нет"_s, u"48 лет"_s,       u"10000 рублей"_s};

        // An emptied name stays empty on the card: "Не Указано" in the other rows comes from the
        // entry and is not put in by the card. The age is 16 to the day, and four years take
        // "года".
        const EditorEntry latest =
            EditorEntry().with_fio(QString()).with_birthday(QDate(2008, 5, 10)).with_experience(4);
        QTest::newRow("latest birth date, no name, four years")
            << latest << QStringList{QString(),    u"16"_s,  u"(10.05.2008)"_s, u"Мужской"_s,     mechanic,
                                     u"среднее"_s, u"Нет"_s, u"4 года"_s,       u"10000 рублей"_s};
    }

    void theCardShowsEveryFieldOfTheRecord()
    {
        QFETCH(EditorEntry, entry);
        QFETCH(QStringList, texts);

        const auto window = window_with_card(entry);
        QVERIFY(window);
        const QStringList shown = zarvin_test::card_texts(window.get());
        // Takes the texts that stand before the contacts. Lists of different length are unequal,
        // so a field added to the card or dropped from it fails here until the rows above are
        // brought in line.
        QCOMPARE(shown.mid(0, zarvin_test::CARD_CONTACTS), texts);
        // No row of this test sets contacts, so this compares the default of EditorEntry.
        QCOMPARE(shown.at(zarvin_test::CARD_CONTACTS), entry.contacts);
    }

    // Each row holds text that would read differently if it were taken as HTML: tags would vanish,
    // an entity would become its character, runs of spaces would shrink to one. The links column
    // uses the "text -> href" form that anchors() returns.
    void contactsAreShownExactlyAsTyped_data()
    {
        QTest::addColumn<QString>("contacts");
        QTest::addColumn<QStringList>("links");

        QTest::newRow("bold tags") << u"<b>x</b>"_s << QStringList();
        // The angle brackets stay in the text but outside the link, and the address gains
        // "mailto:" only in the href.
        QTest::newRow("address in angle brackets")
            << u"<b>x</b> Иванов <ivanov@mail.ru>"_s << QStringList{u"ivanov@mail.ru -> mailto:ivanov@mail.ru"_s};
        QTest::newRow("image of a file") << uR"(<img src="/etc/hostname">)"_s << QStringList();
        // Reading this device never comes to an end, so a card that tried to load the image would
        // hang instead of merely showing something wrong.
        QTest::newRow("image of an endless device") << uR"(<img src="/dev/zero">)"_s << QStringList();
        QTest::newRow("link to a program") << uR"(<a href="file:///bin/sh">x</a>)"_s << QStringList();
        QTest::newRow("entity") << u"&amp;"_s << QStringList();
        QTest::newRow("escaped tag") << u"&lt;b&gt;"_s << QStringList();
        QTest::newRow("line break tag") << u"тел. 123<br>456"_s << QStringList();
        QTest::newRow("style sheet") << u"<style>*{color:red}</style>Иванов"_s << QStringList();
        QTest::newRow("spaces kept") << u"  два  пробела  "_s << QStringList();
        // The comma after the web address must not become part of the link, and the two links are
        // expected in the order they stand in the text.
        QTest::newRow("web address and e-mail")
            << u"https://example.ru, ivanov@mail.ru"_s
            << QStringList{u"https://example.ru -> https://example.ru"_s, u"ivanov@mail.ru -> mailto:ivanov@mail.ru"_s};
    }

    void contactsAreShownExactlyAsTyped()
    {
        QFETCH(QString, contacts);
        QFETCH(QStringList, links);

        const auto window = window_with_card(EditorEntry().with_contacts(contacts));
        QVERIFY(window);
        auto *browser = child<QTextBrowser>(window.get(), u"info_label_contacts"_s);
        QCOMPARE(browser->toPlainText(), contacts);
        QCOMPARE(anchors(browser->document()), links);
        QVERIFY(!holds_image(browser->document()));
        // The source is set when the browser navigates to a document itself; text put into it
        // directly leaves the source empty.
        QVERIFY(browser->source().isEmpty());
    }

    // Two records with the same address: browsing between them shows it,
    // linked, each time, in the link colour of the palette of the moment.
    void theSameContactsShownAgainFollowThePalette()
    {
        const auto window = window_with_card(EditorEntry().with_contacts(u"ivanov@mail.ru"_s));
        QVERIFY(window);
        // Only the name differs. With equal contacts, a card that refreshed its text only when the
        // contacts changed would keep the old link colour, and the comparison in the loop would
        // show it.
        const EditorEntry second = EditorEntry().with_contacts(u"ivanov@mail.ru"_s).with_fio(u"Петров Петр"_s);
        zarvin_test::save_record(window.get(), second);
        auto *browser = child<QTextBrowser>(window.get(), u"info_label_contacts"_s);
        auto *list = child<QListWidget>(window.get(), u"listWidget_main"_s);
        // Looks at the first block only, which is enough for contacts of one line. Without a link
        // it returns an invalid colour, which does not equal a colour set in the palette.
        const auto link_colour = [browser] {
            for (auto it = browser->document()->begin().begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().isAnchor())
                    return it.fragment().charFormat().foreground().color();
            }
            return QColor();
        };
        QPalette palette = browser->palette();
        const QColor first_colour = palette.color(QPalette::Link);
        QCOMPARE(link_colour(), first_colour);
        const QColor other_colour(10, 140, 60);
        palette.setColor(QPalette::Link, other_colour);
        // The palette changes while the second record's card is showing. The colour is checked
        // only after a click on a row, first on row 0 and then back on row 1.
        browser->setPalette(palette);
        for (const int row : {0, 1}) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(list->item(row)).center());
            // The row's text begins with the name, up to the first comma. As both cards have the
            // same contacts, only the name proves that the click has changed the card.
            QCOMPARE(child<QLabel>(window.get(), u"info_label_fio"_s)->text(),
                     list->item(row)->text().section(u',', 0, 0));
            QCOMPARE(browser->toPlainText(), u"ivanov@mail.ru"_s);
            QCOMPARE(anchors(browser->document()), QStringList{u"ivanov@mail.ru -> mailto:ivanov@mail.ru"_s});
            QCOMPARE(link_colour(), other_colour);
        }
    }

    void clickingAnAddressOpensItOutsideTheProgram_data()
    {
        QTest::addColumn<QString>("contacts");
        QTest::addColumn<int>("clicked_at");
        QTest::addColumn<QList<QUrl>>("opened");

        QTest::newRow("https") << u"https://example.ru/page"_s << 3 << QList<QUrl>{QUrl(u"https://example.ru/page"_s)};
        QTest::newRow("http after text") << u"сайт http://example.ru"_s << 8
                                         << QList<QUrl>{QUrl(u"http://example.ru"_s)};
        QTest::newRow("e-mail") << u"ivanov@mail.ru"_s << 3 << QList<QUrl>{QUrl(u"mailto:ivanov@mail.ru"_s)};
        QTest::newRow("typed file address") << u"file:///bin/sh"_s << 3 << QList<QUrl>();
        QTest::newRow("typed file link") << uR"(<a href="file:///bin/sh">x</a>)"_s << 10 << QList<QUrl>();
        QTest::newRow("typed javascript") << u"javascript:alert(1)"_s << 3 << QList<QUrl>();
        QTest::newRow("typed ftp address") << u"ftp://example.ru"_s << 3 << QList<QUrl>();
    }

    void clickingAnAddressOpensItOutsideTheProgram()
    {
        QFETCH(QString, contacts);
        QFETCH(int, clicked_at);
        QFETCH(QList<QUrl>, opened);

        const auto window = window_with_card(EditorEntry().with_contacts(contacts));
        QVERIFY(window);
        auto *browser = child<QTextBrowser>(window.get(), u"info_label_contacts"_s);
        // The viewport, not the browser, receives the mouse events of a scrolling text widget, so
        // the click is sent there.
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier,
                          zarvin_test::character_middle(browser, clicked_at));

        QCOMPARE(catcher.opened, opened);
        // Nothing is loaded into the card.
        QVERIFY(browser->source().isEmpty());
        QCOMPARE(browser->toPlainText(), contacts);
        QVERIFY(!holds_image(browser->document()));
    }

    // What the card links is what a click opens: an invisible character ends
    // the link before it, and a host that could pass for another is linked in
    // the form that is opened, after the address as typed.
    void theCardLinksAnAddressAsItOpens_data()
    {
        QTest::addColumn<QString>("contacts");
        // The text expected on the card is given apart from the contacts because the card may add
        // the opened form of an address in brackets.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("links");
        QTest::addColumn<int>("clicked_at");
        QTest::addColumn<QList<QUrl>>("opened");

        QTest::newRow("override in the path")
            << u"https://example.ru/\u202Etxt.exe"_s << u"https://example.ru/\u202Etxt.exe"_s
            << QStringList{u"https://example.ru/ -> https://example.ru/"_s} << 3
            << QList<QUrl>{QUrl(u"https://example.ru/"_s)};
        // The address up to its last slash takes characters 0 to 18 and the override is 19, so 22
        // lies in "txt.exe", past the end of the link. The row before clicks inside the link of
        // the same text.
        QTest::newRow("text after the override")
            << u"https://example.ru/\u202Etxt.exe"_s << u"https://example.ru/\u202Etxt.exe"_s
            << QStringList{u"https://example.ru/ -> https://example.ru/"_s} << 22 << QList<QUrl>();
        // The invisible character cuts the host short after "exam", and no link at all is
        // expected, not even one to the shortened host.
        QTest::newRow("zero-width space in the host")
            << u"https://exam\u200Bple.ru"_s << u"https://exam\u200Bple.ru"_s << QStringList() << 3 << QList<QUrl>();
        // U+0430 is the Cyrillic letter that looks like a Latin "a". The address as typed carries
        // no link, so a click on its character 3 opens nothing.
        QTest::newRow("typed mixed host")
            << u"https://\u0430pple.com"_s << u"https://\u0430pple.com (https://xn--pple-43d.com)"_s
            << QStringList{u"https://xn--pple-43d.com -> https://xn--pple-43d.com"_s} << 3 << QList<QUrl>();
        // The typed address takes characters 0 to 16, then come a space and a bracket, so the
        // added address starts at 19 and 22 is its "p".
        QTest::newRow("mixed host as it opens")
            << u"https://\u0430pple.com"_s << u"https://\u0430pple.com (https://xn--pple-43d.com)"_s
            << QStringList{u"https://xn--pple-43d.com -> https://xn--pple-43d.com"_s} << 22
            << QList<QUrl>{QUrl(u"https://xn--pple-43d.com"_s)};
        // The host is in one script throughout, so it stays linked as typed and nothing is added
        // after it; only the href has the ASCII form.
        QTest::newRow("whole-Cyrillic host") << u"сайт https://пример.рф"_s << u"сайт https://пример.рф"_s
                                             << QStringList{u"https://пример.рф -> https://xn--e1afmkfd.xn--p1ai"_s}
                                             << 8 << QList<QUrl>{QUrl(u"https://xn--e1afmkfd.xn--p1ai"_s)};
    }

    void theCardLinksAnAddressAsItOpens()
    {
        QFETCH(QString, contacts);
        QFETCH(QString, shown);
        QFETCH(QStringList, links);
        QFETCH(int, clicked_at);
        QFETCH(QList<QUrl>, opened);

        const auto window = window_with_card(EditorEntry().with_contacts(contacts));
        QVERIFY(window);
        auto *browser = child<QTextBrowser>(window.get(), u"info_label_contacts"_s);
        // Compared before the click, since clicked_at counts in this text and would point
        // elsewhere if it differed.
        QCOMPARE(browser->toPlainText(), shown);
        QCOMPARE(anchors(browser->document()), links);
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier,
                          zarvin_test::character_middle(browser, clicked_at));
        QCOMPARE(catcher.opened, opened);
        QVERIFY(browser->source().isEmpty());
    }
};

// The moc file is included at the end because the classes with Q_OBJECT are defined in this source
// file and not in a header; its code needs their full definitions.
ZARVIN_TEST_MAIN(CardTest)
#include "test_card.moc"
