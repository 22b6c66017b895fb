// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// A session that runs past midnight on 31 December, and one whose clock is set
// forward or back while it runs. The program runs under a faked clock that the
// test sets itself, through the timestamp file that FAKETIME_TIMESTAMP_FILE
// names: the day turns when the test says so, however long the set-up took.
// Timers keep the real clock, so the window notices a new day on its own a
// little later; the tests wait for what it then shows.

#include "editorinput.h"
#include "qtcompat.h"
#include "shownwindow.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QSignalSpy>
#include <QSpinBox>

using namespace Qt::StringLiterals;
using zarvin_test::child;

namespace {

// Sets the faked clock to `moment` ("2024-12-31 23:59:58"); it stands there
// until it is set again. The new file takes the old one's place at once:
// libfaketime reads it on every clock call of every thread, and gives up on
// a file caught empty.
bool set_clock(const char *moment)
{
    QSaveFile file(QString::fromLocal8Bit(qgetenv("FAKETIME_TIMESTAMP_FILE")));
    if (file.fileName().isEmpty() || !file.open(QIODevice::WriteOnly))
        return false;
    file.write(moment);
    file.write("\n");
    return file.commit();
}

// Long enough for the window to notice a new day many times over, however
// slow the machine: the waits end as soon as the window shows it.
constexpr int DAY_NOTICED_TIMEOUT_MS = 60000;

// Saves a new record born on `birthday`, typed into the editor, and leaves its
// card shown.
void save_record_born(QWidget *window, QDate birthday)
{
    zarvin_test::save_record(window, zarvin_test::EditorEntry().with_birthday(birthday));
}

// Moves the birth date a day on from the keyboard, as a person touching it.
void touch_birth_date(QDateEdit *birthday)
{
    birthday->setFocus();
    birthday->setCurrentSection(QDateTimeEdit::DaySection);
    QTest::keyClick(birthday, Qt::Key_Up);
}

} // namespace

class LongSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void theExperienceMaximumGrowsAtTheFirstDateChangeOfTheNewYearAndTheBoundsStay()
    {
        QVERIFY(set_clock("2024-12-31 23:59:58"));
        QCOMPARE(QDate::currentDate(), QDate(2024, 12, 31));
        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        zarvin_test::click(&window, u"pushButton_new_record"_s);
        auto *birthday = child<QDateEdit>(&window, u"dateEdit_birthday"_s);
        auto *experience = child<QSpinBox>(&window, u"spinBox_experience"_s);
        birthday->setFocus();
        birthday->setCurrentSection(QDateTimeEdit::DaySection);
        birthday->setDate(QDate(1990, 6, 15));
        QCOMPARE(experience->maximum(), 2024 - 1990 - 12);
        // Everything so far happened in the old year.
        QCOMPARE(QDate::currentDate(), QDate(2024, 12, 31));

        QVERIFY(set_clock("2025-01-01 00:00:01"));
        QCOMPARE(QDate::currentDate(), QDate(2025, 1, 1));
        QCOMPARE(experience->maximum(), 2024 - 1990 - 12);

        QTest::keyClick(birthday, Qt::Key_Up);
        QCOMPARE(birthday->date(), QDate(1990, 6, 16));
        QCOMPARE(experience->maximum(), 2025 - 1990 - 12);
        QCOMPARE(birthday->minimumDate(), QDate(1964, 12, 31));
        QCOMPARE(birthday->maximumDate(), QDate(2008, 12, 31));

        experience->setValue(experience->maximum());
        zarvin_test::click(&window, u"pushButton_save_record"_s);
        zarvin_test::click(&window, u"pushButton_edit_record"_s);
        QCOMPARE(birthday->date(), QDate(1990, 6, 16));
        QCOMPARE(experience->value(), 2025 - 1990 - 12);
    }

    // The card works the age out again when the day has turned, even for a
    // record it already shows.
    void theCardShowsTheNewAgeOnTheBirthdayAfterMidnight()
    {
        QVERIFY(set_clock("2024-12-31 23:59:58"));
        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        zarvin_test::click(&window, u"pushButton_new_record"_s);
        child<QDateEdit>(&window, u"dateEdit_birthday"_s)->setDate(QDate(1990, 1, 1));
        zarvin_test::click(&window, u"pushButton_save_record"_s);
        auto *age = child<QLabel>(&window, u"info_label_old"_s);
        QCOMPARE(age->text(), u"34"_s);

        QVERIFY(set_clock("2025-01-01 00:00:01"));
        zarvin_test::click(&window, u"pushButton_edit_record"_s);
        zarvin_test::click(&window, u"pushButton_cancel_record"_s);
        QCOMPARE(age->text(), u"35"_s);
    }

    // The clock passes midnight, or the system date is set forward or back,
    // while a card is shown: the age on it follows without any action, and
    // the next editor opens with the birth dates of the new day.
    void theCardAndTheNextEditorFollowANewDayOnTheirOwn_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("age_before");
        QTest::addColumn<QString>("age_after");
        QTest::addColumn<QDate>("minimum_after");
        QTest::addColumn<QDate>("maximum_after");

        // Every record is born on 1 January 1990.
        QTest::newRow("midnight passes on the birthday")
            << QByteArray("2024-12-31 23:59:58") << QByteArray("2025-01-01 00:00:01") << u"34"_s << u"35"_s
            << QDate(1965, 1, 1) << QDate(2009, 1, 1);
        QTest::newRow("date set forward a year")
            << QByteArray("2024-06-01 12:00:00") << QByteArray("2025-06-01 12:00:00") << u"34"_s << u"35"_s
            << QDate(1965, 6, 1) << QDate(2009, 6, 1);
        QTest::newRow("date set back a year") << QByteArray("2024-06-01 12:00:00") << QByteArray("2023-06-01 12:00:00")
                                              << u"34"_s << u"33"_s << QDate(1963, 6, 1) << QDate(2007, 6, 1);
        QTest::newRow("date set back to before the birth")
            << QByteArray("2024-06-01 12:00:00") << QByteArray("1970-06-01 12:00:00") << u"34"_s << u"0"_s
            << QDate(1910, 6, 1) << QDate(1954, 6, 1);
    }

    void theCardAndTheNextEditorFollowANewDayOnTheirOwn()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QString, age_before);
        QFETCH(QString, age_after);
        QFETCH(QDate, minimum_after);
        QFETCH(QDate, maximum_after);

        QVERIFY(set_clock(before.constData()));
        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        save_record_born(window.get(), QDate(1990, 1, 1));
        auto *age = child<QLabel>(window.get(), u"info_label_old"_s);
        QCOMPARE(age->text(), age_before);

        QVERIFY(set_clock(after.constData()));
        QTRY_COMPARE_WITH_TIMEOUT(age->text(), age_after, DAY_NOTICED_TIMEOUT_MS);

        zarvin_test::click(window.get(), u"pushButton_new_record"_s);
        auto *birthday = child<QDateEdit>(window.get(), u"dateEdit_birthday"_s);
        QCOMPARE(birthday->minimumDate(), minimum_after);
        QCOMPARE(birthday->maximumDate(), maximum_after);
        QCOMPARE(birthday->date(), minimum_after.addYears(10));
    }

    // An editor open at midnight keeps the birth dates it opened with; the
    // card and the next editor have the new day's.
    void anOpenEditorKeepsItsBoundsWhenTheDayTurnsAndTheNextOneHasTheNewDays()
    {
        QVERIFY(set_clock("2024-12-31 23:59:58"));
        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        save_record_born(window.get(), QDate(1990, 1, 1));
        QObject *day_watch = child<QObject>(window.get(), u"dayWatch"_s);
        QVERIFY(day_watch);
        QSignalSpy new_days(day_watch, SIGNAL(dayChanged(QDate)));
        QVERIFY(new_days.isValid());
        zarvin_test::click(window.get(), u"pushButton_edit_record"_s);
        auto *birthday = child<QDateEdit>(window.get(), u"dateEdit_birthday"_s);
        QCOMPARE(birthday->minimumDate(), QDate(1964, 12, 31));

        QVERIFY(set_clock("2025-01-01 00:00:01"));
        QTRY_COMPARE_WITH_TIMEOUT(new_days.count(), 1, DAY_NOTICED_TIMEOUT_MS);
        QCOMPARE(birthday->minimumDate(), QDate(1964, 12, 31));
        QCOMPARE(birthday->maximumDate(), QDate(2008, 12, 31));
        QCOMPARE(birthday->date(), QDate(1990, 1, 1));

        zarvin_test::click(window.get(), u"pushButton_cancel_record"_s);
        QCOMPARE(child<QLabel>(window.get(), u"info_label_old"_s)->text(), u"35"_s);
        zarvin_test::click(window.get(), u"pushButton_new_record"_s);
        QCOMPARE(birthday->minimumDate(), QDate(1965, 1, 1));
        QCOMPARE(birthday->maximumDate(), QDate(2009, 1, 1));
    }

    // The clock set back by decades under an open editor: touched, the birth
    // date leaves the experience no negative range, and the card shows
    // neither a negative age nor a negative experience. The clock put right
    // again, the experience ranges from 0 as before.
    void aClockSetBackByDecadesUnderAnOpenEditorLeavesNothingNegative()
    {
        QVERIFY(set_clock("2024-05-10 12:00:00"));
        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        zarvin_test::click(window.get(), u"pushButton_new_record"_s);
        auto *birthday = child<QDateEdit>(window.get(), u"dateEdit_birthday"_s);
        auto *experience = child<QSpinBox>(window.get(), u"spinBox_experience"_s);
        zarvin_test::fill_editor(window.get(),
                                 zarvin_test::EditorEntry().with_birthday(QDate(1990, 6, 15)).with_experience(10));

        QVERIFY(set_clock("1970-01-01 12:00:00"));
        touch_birth_date(birthday);
        QCOMPARE(birthday->date(), QDate(1990, 6, 16));
        QCOMPARE(experience->minimum(), 0);
        QCOMPARE(experience->maximum(), 0);
        QCOMPARE(experience->value(), 0);

        zarvin_test::click(window.get(), u"pushButton_save_record"_s);
        QCOMPARE(child<QLabel>(window.get(), u"info_label_old"_s)->text(), u"0"_s);
        QCOMPARE(child<QLabel>(window.get(), u"info_label_experience"_s)->text(), u"Отсутствует"_s);
        QVERIFY(!child<QListWidget>(window.get(), u"listWidget_main"_s)->item(0)->text().contains(u'-'));

        QVERIFY(set_clock("2024-05-10 12:00:00"));
        zarvin_test::click(window.get(), u"pushButton_edit_record"_s);
        QCOMPARE(birthday->date(), QDate(1990, 6, 16));
        touch_birth_date(birthday);
        QCOMPARE(experience->minimum(), 0);
        QCOMPARE(experience->maximum(), 2024 - 1990 - 12);
    }

    // A record born on the earliest date of the day it was saved lies outside
    // the next day's bounds: edited then and saved unchanged, it keeps its
    // birth date. A new record still starts from the new day's bounds.
    void aRecordBornOnYesterdaysEarliestDateKeepsItWhenSavedUnchanged()
    {
        QVERIFY(set_clock("2024-12-31 23:59:58"));
        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        save_record_born(window.get(), QDate(1964, 12, 31));
        auto *born = child<QLabel>(window.get(), u"info_label_birthday"_s);
        QCOMPARE(born->text(), u"(31.12.1964)"_s);

        QVERIFY(set_clock("2025-01-01 00:00:01"));
        zarvin_test::click(window.get(), u"pushButton_edit_record"_s);
        auto *birthday = child<QDateEdit>(window.get(), u"dateEdit_birthday"_s);
        QCOMPARE(birthday->date(), QDate(1964, 12, 31));
        zarvin_test::click(window.get(), u"pushButton_save_record"_s);
        QCOMPARE(born->text(), u"(31.12.1964)"_s);

        zarvin_test::click(window.get(), u"pushButton_new_record"_s);
        QCOMPARE(birthday->minimumDate(), QDate(1965, 1, 1));
        QCOMPARE(birthday->date(), QDate(1975, 1, 1));
    }
};

ZARVIN_TEST_MAIN(LongSessionTest)
#include "test_long_session.moc"
