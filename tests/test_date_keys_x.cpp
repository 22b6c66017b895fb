// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The birth date typed with real keys through a real X server (the xcb
// platform, under the Xvfb that scripts/with-xvfb starts), driven by
// xdotool: the keys reach the date field through the server and the
// toolkit's X input handling, as an operator's do, and what the record
// keeps is compared with what was typed.

#include "formnames.h"
#include "qtcompat.h"
#include "testsupport.h"
#include "xserver.h"
#include "zarvinmainwindow.h"

#include <QAbstractSpinBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolTip>

using namespace Qt::StringLiterals;
using zarvin_test::child;
using zarvin_test::xdotool;

class DateKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
    }

    // Every wait follows what the window shows; its limit is only a safety
    // net, a minute long, so that a slow or busy machine never fails it.
    void aDateTypedWithRealKeysIsKeptAsTyped_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("delay");

        QTest::newRow("29 February of a leap year")
            << u"29021980"_s << u"29.02.1980"_s << u"(29.02.1980)"_s << QString() << u"15"_s;
        QTest::newRow("31 April does not exist")
            << u"31041990"_s << u"31.04.1990"_s << QString() << u"31.04.1990: в апреле 30 дней"_s << u"15"_s;
        QTest::newRow("slashes") << u"1/3/1980"_s << u"01.03.1980"_s << u"(01.03.1980)"_s << QString() << u"15"_s;
        QTest::newRow("spaces") << u"1 3 1980"_s << u"01.03.1980"_s << u"(01.03.1980)"_s << QString() << u"15"_s;
        QTest::newRow("dots") << u"15.03.1980"_s << u"15.03.1980"_s << u"(15.03.1980)"_s << QString() << u"15"_s;
        // The keys as fast as the server takes them, none waiting for the one before.
        QTest::newRow("29 February with no pause between keys")
            << u"29021980"_s << u"29.02.1980"_s << u"(29.02.1980)"_s << QString() << u"0"_s;
        QTest::newRow("slashes with no pause between keys")
            << u"1/3/1980"_s << u"01.03.1980"_s << u"(01.03.1980)"_s << QString() << u"0"_s;
    }

    void aDateTypedWithRealKeysIsKeptAsTyped()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        QFETCH(QString, hint);
        QFETCH(QString, delay);

        QToolTip::hideText();
        zarvinMainWindow window;
        QVERIFY(zarvin_test::x_show_active(&window));

        QVERIFY(zarvin_test::x_click(child<QPushButton>(&window, u"pushButton_new_record"_s),
                                     child<QPushButton>(&window, u"pushButton_new_record"_s)->rect().center()));
        auto *name = child<QLineEdit>(&window, u"lineEdit_name"_s);
        QTRY_VERIFY_WITH_TIMEOUT(name->hasFocus(), 60000);
        auto *birthday = child<QDateEdit>(&window, u"dateEdit_birthday"_s);
        QVERIFY(xdotool({u"key"_s, u"--delay"_s, u"15"_s, u"Tab"_s}));
        QTRY_VERIFY_WITH_TIMEOUT(birthday->hasFocus(), 60000);
        QVERIFY(xdotool({u"type"_s, u"--delay"_s, delay, keys}));
        QTRY_COMPARE_WITH_TIMEOUT(birthday->text(), shown, 60000);

        auto *save = child<QPushButton>(&window, u"pushButton_save_record"_s);
        QVERIFY(zarvin_test::x_click(save, save->rect().center()));
        auto *pages = child<QStackedWidget>(&window, u"stackedWidget_info"_s);
        if (stored.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible() && QToolTip::text().remove(u'\n') == hint, 60000);
            QCOMPARE(pages->currentIndex(), zarvin_test::EDITOR_PAGE);
            QCOMPARE(birthday->text(), shown);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(pages->currentIndex(), zarvin_test::CARD_PAGE, 60000);
            QCOMPARE(child<QLabel>(&window, u"info_label_birthday"_s)->text(), stored);
        }
    }

    // The numbers the same way: what the card shows is what the field
    // showed, and a refusal is said at the field.
    void aNumberTypedWithRealKeysIsKeptAsTyped_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("leave");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("stored");

        // A new record is born 50 years before today.
        const QString birth_year = QString::number(QDate::currentDate().addYears(-50).year());
        QTest::newRow("a sixth digit of the salary")
            << u"spinBox_salary"_s << u"150000"_s << QString() << u"15000 рублей"_s
            << u"Зарплата — не более 100000 рублей."_s << u"info_label_salary"_s << u"15000 рублей"_s;
        QTest::newRow("experience past what the birth year allows")
            << u"spinBox_experience"_s << u"40"_s << QString() << u"4 года"_s
            << u"Стаж работы — не более 38 лет при рождении в %1 году."_s.arg(birth_year) << u"info_label_experience"_s
            << u"4 года"_s;
        QTest::newRow("a salary under its minimum, left by Tab")
            << u"spinBox_salary"_s << u"500"_s << u"Tab"_s << u"500 рублей"_s
            << u"Введите зарплату числом рублей, от 1000 до 100000."_s << u"info_label_salary"_s << QString();
    }

    void aNumberTypedWithRealKeysIsKeptAsTyped()
    {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, leave);
        QFETCH(QString, shown);
        QFETCH(QString, hint);
        QFETCH(QString, card);
        QFETCH(QString, stored);

        QToolTip::hideText();
        zarvinMainWindow window;
        QVERIFY(zarvin_test::x_show_active(&window));
        auto *create = child<QPushButton>(&window, u"pushButton_new_record"_s);
        QVERIFY(zarvin_test::x_click(create, create->rect().center()));
        auto *number = child<QAbstractSpinBox>(&window, field);
        QTRY_VERIFY_WITH_TIMEOUT(number->isVisible(), 60000);
        // Into its text, left of the buttons, then all of it selected.
        QVERIFY(zarvin_test::x_click(number, QPoint(number->width() / 4, number->height() / 2)));
        QTRY_VERIFY_WITH_TIMEOUT(number->hasFocus(), 60000);
        QVERIFY(xdotool({u"key"_s, u"ctrl+a"_s}));
        QVERIFY(xdotool({u"type"_s, u"--delay"_s, u"15"_s, keys}));
        if (!leave.isEmpty()) {
            QVERIFY(xdotool({u"key"_s, leave}));
            QTRY_VERIFY_WITH_TIMEOUT(!number->hasFocus(), 60000);
        }
        QVERIFY(zarvin_test::x_events_arrived());
        QCOMPARE(number->text(), shown);
        // A refused key is said as it is typed.
        if (!stored.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible() && QToolTip::text().remove(u'\n') == hint, 60000);

        auto *save = child<QPushButton>(&window, u"pushButton_save_record"_s);
        QVERIFY(zarvin_test::x_click(save, save->rect().center()));
        if (stored.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible() && QToolTip::text().remove(u'\n') == hint, 60000);
            QCOMPARE(child<QStackedWidget>(&window, u"stackedWidget_info"_s)->currentIndex(), zarvin_test::EDITOR_PAGE);
            QCOMPARE(number->text(), shown);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(child<QStackedWidget>(&window, u"stackedWidget_info"_s)->currentIndex(),
                                      zarvin_test::CARD_PAGE, 60000);
            QCOMPARE(child<QLabel>(&window, card)->text(), stored);
        }
    }
};

ZARVIN_TEST_MAIN(DateKeysTest)
#include "test_date_keys_x.moc"
