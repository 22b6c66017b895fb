// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// A session that runs past midnight on 31 December, and one whose clock is set
// back while it runs. The program runs under a faked clock that the test sets
// itself, through the timestamp file that FAKETIME_TIMESTAMP_FILE names: the
// day turns when the test says so, however long the set-up took.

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
};

ZARVIN_TEST_MAIN(LongSessionTest)
#include "test_long_session.moc"
