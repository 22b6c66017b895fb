// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The record editor on a fixed day: the defaults of a new record, the birth
// date bounds and the experience maximum, the round trip of every field
// through a stored record, and the disability box. The program runs under a
// fixed clock on one of the days in `days` below.

#include "editorinput.h"
#include "formnames.h"
#include "qtcompat.h"
#include "shownwindow.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <memory>

using namespace Qt::StringLiterals;
using zarvin_test::child;
using zarvin_test::click;
using zarvin_test::EditorEntry;
using zarvin_test::EDUCATION_BUTTONS;
using zarvin_test::GROUP_BUTTONS;
using zarvin_test::PROFESSION_BUTTONS;
using zarvin_test::SEX_BUTTONS;
using zarvin_test::shown_window;

namespace {

// What the editor holds on the day the program was started.
struct Day
{
    // Compared with the clock in initTestCase to choose the row; the other fields are what the
    // editor must show on that day.
    QDate today;
    // Sixty years before today, the lowest date the birth date field accepts.
    QDate earliest_birthday;
    // Sixteen years before today, the highest date the field accepts.
    QDate latest_birthday;
    // Fifty years before today, the birth date a new record opens with.
    QDate default_birthday;
    // The default date as the field must spell it, day first, in every locale tested.
    QString default_birthday_text;
};

// The dates are written out, not computed, so a new day needs all five values worked out by hand.
// For 29 February 2024 both bounds stay on the 29th, because 1964 and 2008 are leap years, while
// 1974 is not. The test class keeps a pointer into this array.
const Day days[] = {
    {QDate(2024, 5, 10), QDate(1964, 5, 10), QDate(2008, 5, 10), QDate(1974, 5, 10), u"10.05.1974"_s},
    // 29 February 50 years back does not exist; the default falls on the 28th.
    {QDate(2024, 2, 29), QDate(1964, 2, 29), QDate(2008, 2, 29), QDate(1974, 2, 28), u"28.02.1974"_s},
};

// The button of a group that follows `name`, so that every field of an entry
// can be changed to something else.
QString next_in(const QStringList &group, const QString &name)
{
    // The remainder wraps the last button round to the first: in a group of three, index 2 gives
    // (2 + 1) % 3 = 0. A name that is not in the group has index -1 and so gives the first button.
    // The group must not be empty.
    return group.at((group.indexOf(name) + 1) % group.size());
}

// An entry that differs from `entry` in every field.
EditorEntry contrast(const EditorEntry &entry)
{
    // Each value has a fallback for an entry that already holds the first choice, so a salary of
    // 50000 becomes 60000 and any other becomes 50000. Disablement steps through 0 to 3, where 0
    // is no disability: 2 becomes 3, and 3 becomes 0. An experience of 5 or 6 fits under the
    // maximum for births in 1985 and 1986, which is 27 and 26 in 2024.
    return EditorEntry()
        .with_fio(entry.fio == u"Другой"_s ? u"Иной"_s : u"Другой"_s)
        .with_birthday(entry.birthday == QDate(1985, 6, 1) ? QDate(1986, 6, 1) : QDate(1985, 6, 1))
        .with_sex(next_in(SEX_BUTTONS, entry.sex))
        .with_profession(next_in(PROFESSION_BUTTONS, entry.profession))
        .with_education(next_in(EDUCATION_BUTTONS, entry.education))
        .with_disablement((entry.disablement + 1) % 4)
        .with_experience(entry.experience == 5 ? 6 : 5)
        .with_salary(entry.salary == 50000 ? 60000 : 50000)
        .with_contacts(entry.contacts == u"Другие контакты"_s ? u"Иные"_s : u"Другие контакты"_s);
}

// Compares the widgets themselves with the entry, so it serves both after typing and after
// loading. A failed check returns from this function only: the test is marked as failed, but its
// caller runs on to its next line.
void verify_editor_shows(QWidget *window, const EditorEntry &entry)
{
    QCOMPARE(child<QLineEdit>(window, u"lineEdit_name"_s)->text(), entry.fio);
    QCOMPARE(child<QDateEdit>(window, u"dateEdit_birthday"_s)->date(), entry.birthday);
    QVERIFY(child<QRadioButton>(window, entry.sex)->isChecked());
    QVERIFY(child<QRadioButton>(window, entry.profession)->isChecked());
    QVERIFY(child<QRadioButton>(window, entry.education)->isChecked());
    const bool disabled_person = entry.disablement != 0;
    QCOMPARE(child<QCheckBox>(window, u"checkBox_disablement"_s)->isChecked(), disabled_person);
    // Disablement counts groups from 1 and the button list from 0, so group 2 is at index 1.
    // Without a disability the first group must still be the checked one, though it is disabled.
    const QString group = GROUP_BUTTONS.at(disabled_person ? entry.disablement - 1 : 0);
    QVERIFY(child<QRadioButton>(window, group)->isChecked());
    // The three groups are enabled or disabled together, following the box.
    for (const QString &name : GROUP_BUTTONS)
        QCOMPARE(child<QRadioButton>(window, name)->isEnabled(), disabled_person);
    QCOMPARE(child<QSpinBox>(window, u"spinBox_experience"_s)->value(), entry.experience);
    QCOMPARE(child<QSpinBox>(window, u"spinBox_salary"_s)->value(), entry.salary);
    QCOMPARE(child<QLineEdit>(window, u"lineEdit_contacts"_s)->text(), entry.contacts);
}

} // namespace

// Qt Test runs initTestCase once before the tests, and runs a test once for each row of the _data
// slot that shares its name. Every test builds a window of its own, so the state shared between
// them is `day` and the application's default locale.
class EditorTest : public QObject
{
    Q_OBJECT

    const Day *day = nullptr;

private slots:
    // Finds the row of `days` for the current date. The tests and their data slots dereference
    // `day` without checking it; a failure here keeps Qt Test from running them with a null
    // pointer.
    void initTestCase()
    {
        for (const Day &candidate : days) {
            if (candidate.today == QDate::currentDate())
                day = &candidate;
        }
        QVERIFY2(day, "runs under faketime on 10 May 2024 or 29 February 2024 (see tests/CMakeLists.txt)");
    }

    // Runs after every data row, failed ones included, so a locale set by one row does not reach
    // the next test. It sets a fixed Russian locale and does not restore a remembered one.
    void cleanup()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    }

    void aNewRecordStartsWithTheDefaults()
    {
        const auto window = shown_window();
        QVERIFY(window);
        click(window.get(), u"pushButton_new_record"_s);

        // Only the birth date depends on the day; the other expected values are those of a plain
        // EditorEntry.
        const EditorEntry defaults = EditorEntry().with_birthday(day->default_birthday);
        verify_editor_shows(window.get(), defaults);
        // Both days give a default birth year of 1974, and 2024 - 1974 - 12 = 38.
        QCOMPARE(child<QSpinBox>(window.get(), u"spinBox_experience"_s)->maximum(), 38);
    }

    void theBirthDateIsHeldBetweenSixtyAndSixteenYearsBack()
    {
        const auto window = shown_window();
        QVERIFY(window);
        // The bounds are read without opening a record, so they must be in place as soon as the
        // window is shown.
        auto *birthday = child<QDateEdit>(window.get(), u"dateEdit_birthday"_s);
        QCOMPARE(birthday->minimumDate(), day->earliest_birthday);
        QCOMPARE(birthday->maximumDate(), day->latest_birthday);
    }

    void theExperienceMaximumFollowsTheBirthYear_data()
    {
        QTest::addColumn<QDate>("birthday");
        QTest::addColumn<int>("maximum");

        // The maximum is the current year less the birth year less 12: here 2024 - 1964 - 12 = 48.
        // Both days lie in 2024, so one set of numbers serves them.
        QTest::newRow("earliest birth date") << day->earliest_birthday << 48;
        // The lowest maximum the date bounds allow: 2024 - 2008 - 12 = 4.
        QTest::newRow("latest birth date") << day->latest_birthday << 4;
        // The first and last days of 1990 must give the same 22, which shows that only the year
        // counts, not whether the birthday has passed.
        QTest::newRow("1 January 1990") << QDate(1990, 1, 1) << 22;
        QTest::newRow("31 December 1990") << QDate(1990, 12, 31) << 22;
        QTest::newRow("29 February 1968") << QDate(1968, 2, 29) << 44;
    }

    void theExperienceMaximumFollowsTheBirthYear()
    {
        QFETCH(QDate, birthday);
        QFETCH(int, maximum);

        const auto window = shown_window();
        QVERIFY(window);
        click(window.get(), u"pushButton_new_record"_s);
        auto *field = child<QDateEdit>(window.get(), u"dateEdit_birthday"_s);
        zarvin_test::type_date(field, birthday);
        // Confirms that the typed date was taken, so that a wrong maximum below cannot come from a
        // date that never reached the field.
        QCOMPARE(field->date(), birthday);
        QCOMPARE(child<QSpinBox>(window.get(), u"spinBox_experience"_s)->maximum(), maximum);
    }

    void theExperienceFallsToALoweredMaximum()
    {
        const auto window = shown_window();
        QVERIFY(window);
        click(window.get(), u"pushButton_new_record"_s);
        auto *experience = child<QSpinBox>(window.get(), u"spinBox_experience"_s);
        // 20 is under the 38 allowed for the default birth year, so it is accepted as typed.
        zarvin_test::retype_number(experience, 20);
        QCOMPARE(experience->value(), 20);

        auto *birthday = child<QDateEdit>(window.get(), u"dateEdit_birthday"_s);
        zarvin_test::type_date(birthday, day->latest_birthday);
        QCOMPARE(experience->maximum(), 4);
        // The typed 20 is above the new maximum of 4, so the value must come down with it.
        QCOMPARE(experience->value(), 4);

        // Raising the maximum again, before the experience is touched,
        // brings back what was typed.
        zarvin_test::type_date(birthday, day->earliest_birthday);
        // A spin box on its own would stay at 4 when its maximum rises. Getting 20 back requires
        // the typed number to be remembered apart from the box's current value.
        QCOMPARE(experience->maximum(), 48);
        QCOMPARE(experience->value(), 20);
    }

    void theBirthDateReadsDayMonthYearWhateverTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");

        // These locales order a date differently: en_US puts the month first and ja_JP the year,
        // so a field that followed the locale would show another text.
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan);
        QTest::newRow("C") << QLocale::c();
    }

    void theBirthDateReadsDayMonthYearWhateverTheLocale()
    {
        QFETCH(QLocale, locale);
        // Set before the window is built, because widgets take the default locale when they are
        // created.
        QLocale::setDefault(locale);

        const auto window = shown_window();
        QVERIFY(window);
        click(window.get(), u"pushButton_new_record"_s);
        auto *birthday = child<QDateEdit>(window.get(), u"dateEdit_birthday"_s);
        QCOMPARE(birthday->text(), day->default_birthday_text);

        // A day of 31 cannot be read as a month, so day and month cannot be swapped unnoticed.
        zarvin_test::type_date(birthday, QDate(1990, 12, 31));
        QCOMPARE(birthday->text(), u"31.12.1990"_s);
    }

    void storingAndLoadingKeepsEveryField_data()
    {
        QTest::addColumn<EditorEntry>("entry");

        // Sets every field, with values inside their ranges.
        const EditorEntry engineer = EditorEntry()
                                         .with_fio(u"Петрова Анна Сергеевна"_s)
                                         .with_birthday(QDate(1980, 3, 5))
                                         .with_sex(u"radioButton_sex_female"_s)
                                         .with_profession(u"radioButton_prof_engineer"_s)
                                         .with_education(u"radioButton_education_not_full"_s)
                                         .with_disablement(2)
                                         .with_experience(7)
                                         .with_salary(25500)
                                         .with_contacts(u"тел. 8-900-000-00-00, petrova@mail.ru"_s);
        QTest::newRow("woman engineer, incomplete higher, group 2") << engineer;

        // Sits on two upper limits: 2024 - 1968 - 12 = 44 years of experience, and the top salary.
        // The contacts look like markup and must come back as the same characters.
        const EditorEntry teacher = EditorEntry()
                                        .with_fio(u"Smith John"_s)
                                        .with_birthday(QDate(1968, 2, 29))
                                        .with_profession(u"radioButton_prof_teacher"_s)
                                        .with_education(u"radioButton_education_sr_spec"_s)
                                        .with_disablement(1)
                                        .with_experience(44)
                                        .with_salary(100000)
                                        .with_contacts(u"<b>x</b>"_s);
        QTest::newRow("man teacher born on a leap day, group 1, top salary") << teacher;

        // A name of one letter, the lowest salary and the full 2024 - 1990 - 12 = 22 years of
        // experience, with contacts left empty.
        const EditorEntry doctor = EditorEntry()
                                       .with_fio(u"Ж"_s)
                                       .with_birthday(QDate(1990, 12, 31))
                                       .with_sex(u"radioButton_sex_female"_s)
                                       .with_profession(u"radioButton_prof_doctor"_s)
                                       .with_education(u"radioButton_education_full"_s)
                                       .with_disablement(3)
                                       .with_experience(22)
                                       .with_salary(1000)
                                       .with_contacts(QString());
        QTest::newRow("woman doctor, higher, group 3, lowest salary, no contacts") << doctor;

        // Sex, education, disability and contacts keep the defaults of EditorEntry, which makes
        // this a row with the disability box off. The experience is again the maximum, 2024 - 2000
        // - 12 = 12.
        const EditorEntry lawyer = EditorEntry()
                                       .with_fio(u"Иванов Иван Иванович"_s)
                                       .with_birthday(QDate(2000, 1, 1))
                                       .with_profession(u"radioButton_prof_lawyer"_s)
                                       .with_experience(12)
                                       .with_salary(5000);
        QTest::newRow("man lawyer, secondary, no disability") << lawyer;

        // The name is set to empty explicitly, and the contacts are exactly as long as the limit,
        // so nothing may be cut off. The profession is the default one.
        const EditorEntry mechanic = EditorEntry()
                                         .with_fio(QString())
                                         .with_birthday(QDate(1970, 7, 15))
                                         .with_sex(u"radioButton_sex_female"_s)
                                         .with_education(u"radioButton_education_full"_s)
                                         .with_contacts(QString(zarvin_test::CONTACTS_LIMIT, u'ж'));
        QTest::newRow("mechanic without a name, 100 characters of contacts") << mechanic;
    }

    void storingAndLoadingKeepsEveryField()
    {
        QFETCH(EditorEntry, entry);

        const auto window = shown_window();
        QVERIFY(window);
        click(window.get(), u"pushButton_new_record"_s);
        zarvin_test::fill_editor(window.get(), entry);
        // Checked before saving, so that a difference after loading points to storing or loading
        // and not to the typing.
        verify_editor_shows(window.get(), entry);
        click(window.get(), u"pushButton_save_record"_s);

        // A second record that differs in every field leaves other values in
        // the editor, so that loading the first one has to set them all.
        const EditorEntry other = contrast(entry);
        // For the doctor's row the second record has disability (3 + 1) % 4 = 0, so the box is off
        // and the groups are disabled before the first record is loaded.
        click(window.get(), u"pushButton_new_record"_s);
        zarvin_test::fill_editor(window.get(), other);
        verify_editor_shows(window.get(), other);
        click(window.get(), u"pushButton_save_record"_s);

        // The record saved first is expected in row 0. Selecting it matters, since the edit button
        // opens the current record.
        child<QListWidget>(window.get(), u"listWidget_main"_s)->setCurrentRow(0);
        click(window.get(), u"pushButton_edit_record"_s);
        verify_editor_shows(window.get(), entry);
    }

    void theDisabilityBoxGovernsTheGroups_data()
    {
        // The object names to click, in order. The expected group is counted from 1, and it is 1
        // whenever the box is off.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("box_checked");
        QTest::addColumn<int>("checked_group");
        QTest::addColumn<QString>("card_text");

        const QString box = u"checkBox_disablement"_s;
        const QString group_2 = GROUP_BUTTONS.at(1);
        const QString group_3 = GROUP_BUTTONS.at(2);
        QTest::newRow("box never clicked") << QStringList() << false << 1 << u"Нет"_s;
        // A click on a disabled button has no effect, so the first group stays checked.
        QTest::newRow("disabled group clicked with the box off") << QStringList{group_3} << false << 1 << u"Нет"_s;
        QTest::newRow("box on") << QStringList{box} << true << 1 << u"1-я группа"_s;
        QTest::newRow("box on, group 2") << QStringList{box, group_2} << true << 2 << u"2-я группа"_s;
        QTest::newRow("box on, group 3") << QStringList{box, group_3} << true << 3 << u"3-я группа"_s;
        // Turning the box off must also move the check back from group 3 to group 1.
        QTest::newRow("box on, group 3, box off") << QStringList{box, group_3, box} << false << 1 << u"Нет"_s;
        // The earlier choice of group 3 is not remembered: turning the box on again starts from
        // group 1.
        QTest::newRow("box on, group 3, box off and on again")
            << QStringList{box, group_3, box, box} << true << 1 << u"1-я группа"_s;
        QTest::newRow("box on, group 3, group 2") << QStringList{box, group_3, group_2} << true << 2 << u"2-я группа"_s;
    }

    void theDisabilityBoxGovernsTheGroups()
    {
        QFETCH(QStringList, clicks);
        QFETCH(bool, box_checked);
        QFETCH(int, checked_group);
        QFETCH(QString, card_text);

        const auto window = shown_window();
        QVERIFY(window);
        click(window.get(), u"pushButton_new_record"_s);
        for (const QString &name : clicks)
            click(window.get(), name);

        QCOMPARE(child<QCheckBox>(window.get(), u"checkBox_disablement"_s)->isChecked(), box_checked);
        for (int group = 1; group <= 3; ++group) {
            auto *button = child<QRadioButton>(window.get(), GROUP_BUTTONS.at(group - 1));
            QCOMPARE(button->isEnabled(), box_checked);
            // Comparing all three buttons also proves that no second group is left checked.
            QCOMPARE(button->isChecked(), group == checked_group);
        }
        click(window.get(), u"pushButton_save_record"_s);
        // The box decides what is stored: with it off the card reads "Нет", although group 1 is
        // still checked in the editor.
        QCOMPARE(child<QLabel>(window.get(), u"info_label_disablement"_s)->text(), card_text);
    }

    void loadingAGroupAfterACancelledNewRecordEnablesTheGroups()
    {
        const auto window = shown_window();
        QVERIFY(window);
        const EditorEntry entry = EditorEntry().with_birthday(QDate(1980, 3, 5)).with_disablement(2);
        zarvin_test::save_record(window.get(), entry);

        click(window.get(), u"pushButton_new_record"_s);
        // The new record must start with its groups disabled, even though the record just saved
        // has group 2. This is the state the cancelled editor leaves behind.
        for (const QString &name : GROUP_BUTTONS)
            QVERIFY(!child<QRadioButton>(window.get(), name)->isEnabled());
        click(window.get(), u"pushButton_cancel_record"_s);

        // No row is selected here, so the edit button must act on the saved record, which is
        // current again after the cancel. Loading it has to enable the groups that the new record
        // disabled.
        click(window.get(), u"pushButton_edit_record"_s);
        verify_editor_shows(window.get(), entry);
    }
};

// The class with Q_OBJECT is defined in this source, so the moc output has to be included after
// it.
ZARVIN_TEST_MAIN(EditorTest)
#include "test_editor.moc"
