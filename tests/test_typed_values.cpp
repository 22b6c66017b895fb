// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// What the operator types into the birth date and the two numbers is what
// the record keeps: typed part by part, left unfinished, past a limit, or
// lowered for a while by the birth year. Runs on 10 May 2024: birth dates
// from 10.05.1964 to 10.05.2008, a new record born on 10.05.1974.

#include "editorinput.h"
#include "formnames.h"
#include "qtcompat.h"
#include "shownwindow.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolTip>

#include <memory>

using namespace Qt::StringLiterals;
using zarvin_test::CARD_PAGE;
using zarvin_test::child;
using zarvin_test::click;
using zarvin_test::EDITOR_PAGE;

namespace {

// How the operator leaves a field. Enter is expected to bring up the hint at once, while Tab and
// Click are checked for having moved the focus away.
enum class Leave { Tab, Enter, Click };

// Two tests expect this text. Its bounds fit a run on 10 May 2024, 60 and 16 years back, so they
// change together with that day.
const QString UNFINISHED_DATE = u"Введите дату рождения полностью: день, месяц и год, от 10.05.1964 до 10.05.2008."_s;

// A tooltip that is not visible counts as no hint, so the text of a hidden one cannot satisfy a
// comparison. Line breaks are dropped rather than turned into spaces, which lets the expected
// texts ignore where the hint wraps.
QString shown_hint()
{
    return QToolTip::isVisible() ? QToolTip::text().remove(u'\n') : QString();
}

} // namespace

// QTest::addColumn and QFETCH need Leave as a meta type. The macro specialises a Qt template, so
// it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Leave)

class TypedValuesTest : public QObject
{
    Q_OBJECT

private:
    // Made anew in init() for each data row, so pointers to its fields are good for one run of a
    // test and nothing typed carries over.
    std::unique_ptr<zarvinMainWindow> window;

    QDateEdit *birthday() const
    {
        return child<QDateEdit>(window.get(), u"dateEdit_birthday"_s);
    }

    QSpinBox *spin_box(const QString &name) const
    {
        return child<QSpinBox>(window.get(), name);
    }

    // Tab from the name into the birth date, whose day the keys then change.
    void tab_into_birthday() const
    {
        auto *name = child<QLineEdit>(window.get(), u"lineEdit_name"_s);
        // Starting from the name makes the Tab a real entry into the date, also on a second visit,
        // when the date was last left on its year.
        name->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(name, Qt::Key_Tab);
        QVERIFY(birthday()->hasFocus());
    }

    // Selects the whole number of a spin box and types `keys` over it.
    void type_number(const QString &name, const QString &keys) const
    {
        QSpinBox *field = spin_box(name);
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        // keyClicks() with an empty string would send nothing and leave the old number standing,
        // so an empty `keys` is turned into deleting the selection.
        if (keys.isEmpty())
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClicks(field, keys);
    }

    // Types `keys` into the field of this name as a person does: into the
    // birth date from its day on, over the whole number of a spin box.
    QAbstractSpinBox *type_into(const QString &name, const QString &keys) const
    {
        // QDateEdit and QSpinBox share this base class, which lets one table of test data name
        // either kind of field.
        auto *field = child<QAbstractSpinBox>(window.get(), name);
        if (field == birthday()) {
            tab_into_birthday();
            QTest::keyClicks(birthday(), keys);
        } else {
            type_number(name, keys);
        }
        // Handed back so that the caller can go on checking the text and the focus of the same
        // field.
        return field;
    }

    [[nodiscard]] int info_page() const
    {
        return child<QStackedWidget>(window.get(), u"stackedWidget_info"_s)->currentIndex();
    }

private slots:
    void init()
    {
        // The tooltip belongs to the application, not to the window, so a hint from the previous
        // row could otherwise pass for one of this row.
        QToolTip::hideText();
        window = zarvin_test::shown_window();
        QVERIFY(window);
        // Each test thus begins in the open editor, with the defaults of a new record.
        click(window.get(), u"pushButton_new_record"_s);
    }

    // QtTest calls this after a failed test too, so the window is gone before the next row starts.
    void cleanup()
    {
        window.reset();
    }

    // An empty `stored` means that saving must be refused, and then `hint` holds the reason. Each
    // row fills exactly one of the two.
    void aDateIsTypedWhole_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("hint");

        const QDate fresh(1974, 5, 10);
        // After 2902 the parts read 29.02.1974, a day that does not exist. The field has to bear
        // that until the year 1980 makes it real.
        QTest::newRow("29 February of a leap year over a common one")
            << fresh << u"29021980"_s << u"29.02.1980"_s << u"(29.02.1980)"_s << QString();
        // The day 31 is typed while the month is still April, so it must survive until 05 follows.
        QTest::newRow("31 May over 15 April")
            << QDate(1985, 4, 15) << u"31051990"_s << u"31.05.1990"_s << u"(31.05.1990)"_s << QString();
        QTest::newRow("dots as the field shows them")
            << fresh << u"15.03.1980"_s << u"15.03.1980"_s << u"(15.03.1980)"_s << QString();
        // A separator ends a part early: 1 and a slash give the day 01, 3 and a slash the month
        // 03.
        QTest::newRow("slashes after one digit")
            << fresh << u"1/3/1980"_s << u"01.03.1980"_s << u"(01.03.1980)"_s << QString();
        QTest::newRow("spaces after one digit")
            << fresh << u"1 3 1980"_s << u"01.03.1980"_s << u"(01.03.1980)"_s << QString();
        QTest::newRow("a comma and a hyphen")
            << fresh << u"7,8-1990"_s << u"07.08.1990"_s << u"(07.08.1990)"_s << QString();
        // The impossible date stays as typed and is not moved to a near one; saving is what
        // refuses it.
        QTest::newRow("31 April does not exist")
            << fresh << u"31041990"_s << u"31.04.1990"_s << QString() << u"31.04.1990: в апреле 30 дней"_s;
        QTest::newRow("29 February of a common year")
            << fresh << u"29021977"_s << u"29.02.1977"_s << QString() << u"29.02.1977: в феврале 1977 года 28 дней"_s;
        QTest::newRow("before the earliest birth date") << fresh << u"01011950"_s << u"01.01.1950"_s << QString()
                                                        << u"01.01.1950: дата рождения — от 10.05.1964 до 10.05.2008"_s;
        // Seven digits fill day and month and leave 198 as the year, shown without padding.
        QTest::newRow("a year of three digits")
            << fresh << u"1503198"_s << u"15.03.198"_s << QString() << UNFINISHED_DATE;
    }

    void aDateIsTypedWhole()
    {
        QFETCH(QDate, start);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        QFETCH(QString, hint);

        birthday()->setDate(start);
        tab_into_birthday();
        QTest::keyClicks(birthday(), keys);
        // Compared before saving, so that this text comes from the typing alone.
        QCOMPARE(birthday()->text(), shown);
        click(window.get(), u"pushButton_save_record"_s);
        if (stored.isEmpty()) {
            QCOMPARE(info_page(), EDITOR_PAGE);
            QVERIFY(birthday()->hasFocus());
            // The hint may appear a little after the click returns, so the comparison is retried
            // for a while.
            QTRY_COMPARE(shown_hint(), hint);
            // A refused save must leave the typed text as it was.
            QCOMPARE(birthday()->text(), shown);
        } else {
            QCOMPARE(info_page(), CARD_PAGE);
            QCOMPARE(zarvin_test::card_texts(window.get()).at(zarvin_test::CARD_BIRTHDAY), stored);
        }
    }

    void leavingAFieldKeepsWhatWasTyped_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<Leave>("leave");
        QTest::addColumn<QString>("hint");

        // Three ways for each of three fields give nine rows.
        const std::pair<Leave, const char *> ways[] = {
            {Leave::Tab, "Tab"}, {Leave::Enter, "Enter"}, {Leave::Click, "a click on the contacts"}};
        for (const auto &[leave, how] : ways) {
            QTest::addRow("birth date with a year of three digits, left by %s", how)
                << u"dateEdit_birthday"_s << u"1503198"_s << leave << UNFINISHED_DATE;
            // 500 could still grow into 5000, so its keys are accepted, and the value is found
            // short of the minimum when the field is left or saved.
            QTest::addRow("salary under its minimum, left by %s", how)
                << u"spinBox_salary"_s << u"500"_s << leave << u"Введите зарплату числом рублей, от 1000 до 100000."_s;
            QTest::addRow("experience emptied, left by %s", how)
                << u"spinBox_experience"_s << QString() << leave << u"Введите стаж целым числом лет, от 0 до 38."_s;
        }
    }

    void leavingAFieldKeepsWhatWasTyped()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(Leave, leave);
        QFETCH(QString, hint);

        auto *typed_into = type_into(field, keys);
        // Taken from the field and not from `keys`, because the field adds its own separators or
        // unit to what is typed.
        const QString shows = typed_into->text();
        switch (leave) {
        case Leave::Tab:
            QTest::keyClick(typed_into, Qt::Key_Tab);
            QVERIFY(!typed_into->hasFocus());
            break;
        case Leave::Enter:
            QTest::keyClick(typed_into, Qt::Key_Return);
            QTRY_COMPARE(shown_hint(), hint);
            // Without this the hint awaited after saving could be the one that Enter brought up.
            QToolTip::hideText();
            break;
        case Leave::Click:
            QTest::mouseClick(child<QLineEdit>(window.get(), u"lineEdit_contacts"_s), Qt::LeftButton);
            QVERIFY(!typed_into->hasFocus());
            break;
        }
        QCOMPARE(typed_into->text(), shows);
        // Italics in the inner line edit mark a value that cannot be saved yet.
        QVERIFY(typed_into->findChild<QLineEdit *>()->font().italic());

        click(window.get(), u"pushButton_save_record"_s);
        QCOMPARE(info_page(), EDITOR_PAGE);
        QVERIFY(typed_into->hasFocus());
        QTRY_COMPARE(shown_hint(), hint);
        QCOMPARE(typed_into->text(), shows);
    }

    // In each row the last key is the refused one: `shown` is what the keys before it left in the
    // field.
    void aRefusedKeyExplainsItself_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("hint");

        QTest::newRow("a sixth digit of the salary")
            << u"spinBox_salary"_s << u"150000"_s << u"15000 рублей"_s << u"Зарплата — не более 100000 рублей."_s;
        QTest::newRow("a letter in the salary") << u"spinBox_salary"_s << u"12x"_s << u"12 рублей"_s
                                                << u"Введите зарплату числом рублей, от 1000 до 100000."_s;
        // A new record is born in 1974, which allows 38 years. The 4 is taken, and the 0 that
        // would make 40 is not.
        QTest::newRow("experience past what the birth year allows")
            << u"spinBox_experience"_s << u"40"_s << u"4 года"_s
            << u"Стаж работы — не более 38 лет при рождении в 1974 году."_s;
        // The 3 stays and is shown as 03, since 32 is no day.
        QTest::newRow("day 32") << u"dateEdit_birthday"_s << u"32"_s << u"03.05.1974"_s << u"День — от 01 до 31."_s;
        QTest::newRow("month 13") << u"dateEdit_birthday"_s << u"0113"_s << u"01.01.1974"_s
                                  << u"Месяц — от 01 до 12."_s;
        QTest::newRow("a fifth digit of the year")
            << u"dateEdit_birthday"_s << u"010119801"_s << u"01.01.1980"_s << u"Год — четыре цифры."_s;
        QTest::newRow("a letter in the date") << u"dateEdit_birthday"_s << u"1x"_s << u"01.05.1974"_s
                                              << u"Дата набирается цифрами: день, месяц и год, между ними точка."_s;
    }

    void aRefusedKeyExplainsItself()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, hint);

        auto *typed_into = type_into(field, keys);
        QCOMPARE(typed_into->text(), shown);
        QTRY_COMPARE(shown_hint(), hint);
    }

    // In both rows 30 years are typed first and a birth year of 2005 lowers them to 7. The rows
    // differ in whether the operator then types a number of his own.
    void theChosenExperienceComesBackWhenTheYearAllowsIt_data()
    {
        QTest::addColumn<bool>("touched");
        QTest::addColumn<QString>("stored");

        QTest::newRow("untouched while lowered") << false << u"30 лет"_s;
        QTest::newRow("changed while lowered") << true << u"5 лет"_s;
    }

    void theChosenExperienceComesBackWhenTheYearAllowsIt()
    {
        QFETCH(bool, touched);
        QFETCH(QString, stored);

        QSpinBox *experience = spin_box(u"spinBox_experience"_s);
        type_number(u"spinBox_experience"_s, u"30"_s);
        tab_into_birthday();
        QTest::keyClicks(birthday(), u"10052005"_s);
        // The limits expected here lie 12 below the years since birth: 2024 - 2005 = 19 gives 7,
        // and 2024 - 1974 = 50 gives 38.
        QCOMPARE(experience->text(), u"7 лет"_s);
        QTRY_COMPARE(shown_hint(), u"Стаж работы уменьшен до 7 лет: при рождении в 2005 году больше не бывает."_s);
        // A number typed while the limit is low replaces the remembered 30, so 5 must remain after
        // the limit rises.
        if (touched)
            type_number(u"spinBox_experience"_s, u"5"_s);
        tab_into_birthday();
        QTest::keyClicks(birthday(), u"10051974"_s);
        click(window.get(), u"pushButton_save_record"_s);
        QCOMPARE(zarvin_test::card_texts(window.get()).at(zarvin_test::CARD_EXPERIENCE), stored);
    }
};

ZARVIN_TEST_MAIN(TypedValuesTest)
#include "test_typed_values.moc"
