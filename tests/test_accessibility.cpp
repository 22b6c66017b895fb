// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "qtcompat.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;
using zarvin_test::child;

namespace {

// Whether `widget`'s accessible object is reached from the window's one by
// walking the accessibility tree down, as a screen reader does.
bool in_accessibility_tree(QWidget *window, QWidget *widget)
{
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    for (QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget); node; node = node->parent()) {
        QAccessibleInterface *parent = node->parent();
        if (parent && parent->indexOfChild(node) < 0)
            return false;
        if (parent == root)
            return true;
    }
    return false;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void everyFieldTellsAScreenReaderWhatItIs_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("name");
        const auto row = [](const QString &widget, const QString &name) {
            QTest::newRow(qPrintable(widget)) << widget << name;
        };
        row(u"lineEdit_name"_s, u"Фамилия, имя и отчество"_s);
        row(u"dateEdit_birthday"_s, u"Дата рождения"_s);
        row(u"radioButton_sex_male"_s, u"Мужской"_s);
        row(u"radioButton_sex_female"_s, u"Женский"_s);
        row(u"radioButton_prof_mechanic"_s, u"Cлесарь"_s);
        row(u"radioButton_prof_engineer"_s, u"Инженер"_s);
        row(u"radioButton_prof_teacher"_s, u"Учитель"_s);
        row(u"radioButton_prof_doctor"_s, u"Врач"_s);
        row(u"radioButton_prof_lawyer"_s, u"Юрист"_s);
        row(u"radioButton_education_sr"_s, u"среднее"_s);
        row(u"radioButton_education_sr_spec"_s, u"среднее специальное"_s);
        row(u"radioButton_education_not_full"_s, u"высшее неполное"_s);
        row(u"radioButton_education_full"_s, u"высшее"_s);
        row(u"checkBox_disablement"_s, u"Инвалидность"_s);
        row(u"radioButton_disablement_1"_s, u"1-я группа"_s);
        row(u"radioButton_disablement_2"_s, u"2-я группа"_s);
        row(u"radioButton_disablement_3"_s, u"3-я группа"_s);
        row(u"spinBox_experience"_s, u"Стаж работы"_s);
        row(u"spinBox_salary"_s, u"Требования к заработной плате в месяц"_s);
        row(u"lineEdit_contacts"_s, u"Контактные координаты"_s);
        row(u"pushButton_save_record"_s, u"Сохранить"_s);
        row(u"pushButton_cancel_record"_s, u"Отменить"_s);
        row(u"listWidget_main"_s, u"Список записей"_s);
        row(u"pushButton_new_record"_s, u"Создать"_s);
        row(u"info_label_contacts"_s, u"Контактные координаты"_s);
    }

    void everyFieldTellsAScreenReaderWhatItIs()
    {
        QFETCH(QString, widget);
        QFETCH(QString, name);
        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget *field = child<QWidget>(&window, widget);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QVERIFY(in_accessibility_tree(&window, field));
    }

    // A value of the card is read out with what it is: "ФИО: Не Указано".
    void eachCardValueSaysWhatItIs_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("caption");
        const auto row = [](const QString &widget, const QString &caption) {
            QTest::newRow(qPrintable(widget)) << widget << caption;
        };
        row(u"info_label_fio"_s, u"ФИО"_s);
        row(u"info_label_old"_s, u"Возраст"_s);
        row(u"info_label_birthday"_s, u"Дата рождения"_s);
        row(u"info_label_sex"_s, u"Пол"_s);
        row(u"info_label_profession"_s, u"Профессия"_s);
        row(u"info_label_education"_s, u"Образование"_s);
        row(u"info_label_disablement"_s, u"Инвалидность"_s);
        row(u"info_label_experience"_s, u"Стаж работы"_s);
        row(u"info_label_salary"_s, u"Требования к заработной плате в месяц"_s);
    }

    void eachCardValueSaysWhatItIs()
    {
        QFETCH(QString, widget);
        QFETCH(QString, caption);
        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(child<QPushButton>(&window, u"pushButton_new_record"_s), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(&window, u"pushButton_save_record"_s), Qt::LeftButton);
        auto *value = child<QLabel>(&window, widget);
        QVERIFY(value->isVisible());
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(value);
        QVERIFY(accessible);
        QVERIFY(!value->text().isEmpty());
        QCOMPARE(accessible->text(QAccessible::Name), caption + u": "_s + value->text());
        QVERIFY(in_accessibility_tree(&window, value));
    }

    void eachEditorCaptionLabelsItsField_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("field");
        QTest::newRow("full name") << u"label_fio_2"_s << u"lineEdit_name"_s;
        QTest::newRow("birth date") << u"label_age_2"_s << u"dateEdit_birthday"_s;
        QTest::newRow("experience") << u"label_experience_2"_s << u"spinBox_experience"_s;
        QTest::newRow("salary") << u"label_salary_2"_s << u"spinBox_salary"_s;
        QTest::newRow("contacts") << u"label_contacts_2"_s << u"lineEdit_contacts"_s;
    }

    void eachEditorCaptionLabelsItsField()
    {
        QFETCH(QString, caption);
        QFETCH(QString, field);
        zarvinMainWindow window;
        auto *label = child<QLabel>(&window, caption);
        QWidget *labelled = child<QWidget>(&window, field);
        QCOMPARE(label->buddy(), labelled);

        QAccessibleInterface *label_accessible = QAccessible::queryAccessibleInterface(label);
        const auto relations = QAccessible::queryAccessibleInterface(labelled)->relations(QAccessible::Label);
        QVERIFY(std::any_of(relations.cbegin(), relations.cend(), [&](const auto &relation) {
            return relation.first == label_accessible;
        }));
    }

    void theNameFieldStatesItsRuleInOneSentence()
    {
        zarvinMainWindow window;
        auto *name = child<QLineEdit>(&window, u"lineEdit_name"_s);
        const QString rule = QAccessible::queryAccessibleInterface(name)->text(QAccessible::Description);
        QCOMPARE(name->toolTip(), rule);
        QVERIFY(rule.at(0).isUpper());
        QVERIFY(rule.endsWith(u'.'));
        QCOMPARE(rule.count(u'.'), 1);
        for (const QString &part : {u"трёх слов"_s, u"с заглавной буквы"_s, u"только строчными"_s, u"латиницей"_s,
                                    u"кириллицей"_s, u"45 знаков"_s})
            QVERIFY2(rule.contains(part), qPrintable(part));
    }
};

ZARVIN_TEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
