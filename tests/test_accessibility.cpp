// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "editorinput.h"
#include "qtcompat.h"
#include "shownwindow.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolTip>

#include <algorithm>

using namespace Qt::StringLiterals;
using zarvin_test::child;
using zarvin_test::click;

namespace {

// Whether `widget`'s accessible object is reached from the window's one by
// walking the accessibility tree down, as a screen reader does.
bool in_accessibility_tree(QWidget *window, QWidget *widget)
{
    // Accessible objects are compared by pointer here and in the tests below. This works because
    // Qt keeps one interface per object and hands out the same one again while the object lives.
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    // Climbs from the widget to the window instead of searching down, and checks each link in both
    // directions on the way. Reaching `root` thus proves that the same path can be walked
    // downwards.
    for (QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget); node; node = node->parent()) {
        QAccessibleInterface *parent = node->parent();
        // indexOfChild() gives -1 when the parent does not list the node. Such a node knows its
        // parent, but nobody coming from above would find it.
        if (parent && parent->indexOfChild(node) < 0)
            return false;
        // Tested after the child check, so that the last link, from the window to its direct
        // child, is proved as well.
        if (parent == root)
            return true;
    }
    // The climb ran out of parents without meeting the window. The window itself passed as
    // `widget` ends here too, since the comparison looks at parents.
    return false;
}

// Whether `label` is among the objects that `labelled` names as its labels. The relation is read
// from the labelled side, where a screen reader stands when it has the field and wants the
// caption. `labelled` must have an accessible object, as the result of the query is used at once.
bool labelled_by(QWidget *labelled, QWidget *label)
{
    QAccessibleInterface *label_accessible = QAccessible::queryAccessibleInterface(label);
    const auto relations = QAccessible::queryAccessibleInterface(labelled)->relations(QAccessible::Label);
    return std::any_of(relations.cbegin(), relations.cend(), [&](const auto &relation) {
        return relation.first == label_accessible;
    });
}

// The last sentence the window announced to a screen reader without moving
// the focus: the name of its notification.
QString last_notice(QWidget *window)
{
    // Only direct children of the window are searched, so a widget of the same name deeper in the
    // window is not taken for the notice.
    auto *notice = window->findChild<QWidget *>(u"spokenNotice"_s, Qt::FindDirectChildrenOnly);
    // No notice yet gives a null string, which compares equal to an empty one. Callers therefore
    // cannot tell a window that has said nothing from one whose notice was emptied by
    // forget_notice().
    if (!notice)
        return QString();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(notice);
    // A readable text stands in for the sentence, so that a comparison with a sentence or with the
    // empty string fails and prints the cause.
    if (!accessible || accessible->role() != QAccessible::Notification)
        return u"(not a notification)"_s;
    return accessible->text(QAccessible::Name);
}

// Empties the last notice, so that the next one is seen to be given.
void forget_notice(QWidget *window)
{
    // Clears the accessible name, which is what last_notice() reads back, and leaves the widget in
    // place. With no notice there is nothing to do.
    if (auto *notice = window->findChild<QWidget *>(u"spokenNotice"_s, Qt::FindDirectChildrenOnly))
        notice->setAccessibleName(QString());
}

// Creates a record named `name` (Latin letters) through the editor.
void create_record(zarvinMainWindow *window, const QString &name)
{
    // The new-record button must be usable, so the editor has to be closed when this is called.
    // Fields other than the name keep the editor's defaults, and the tests rely on those, for
    // example "Слесарь" in the row and 10000 roubles on the card.
    click(window, u"pushButton_new_record"_s);
    // No clearing is needed: the default name is selected when the editor opens, so the first
    // letter typed replaces it. The keys pass the field's rule, so `name` must obey it, with words
    // like "Petrov Petr".
    QTest::keyClicks(child<QLineEdit>(window, u"lineEdit_name"_s), name);
    click(window, u"pushButton_save_record"_s);
}

} // namespace

// Checks what a screen reader or another assistive tool gets from the main window: names,
// descriptions, labels, spoken notices and the effect of setting fields from outside. Each test
// builds its own window, and each row of a data-driven test does so anew, so records and notices
// do not carry over. A slot ending in `_data` supplies the rows for the slot of the same name
// without that ending. Records are made through the editor's own buttons and keys, and results are
// read through Qt's accessibility interfaces, which are the ones the platform's bridge uses.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    // The card of each row is heard from the list: the row's description
    // holds the card's lines that the row does not say.
    void eachRowDescribesItsCard()
    {
        // A null window is caught here, before anything is done with it.
        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        create_record(window.get(), u"Petrov Petr"_s);
        auto *list = child<QListWidget>(window.get(), u"listWidget_main"_s);
        QAccessibleInterface *row = QAccessible::queryAccessibleInterface(list)->child(0);
        QVERIFY(row);
        const QString description = row->text(QAccessible::Description);
        // Values that come from the defaults of a new record. The age line is matched up to its
        // bracket, so what stands inside the brackets is left open.
        for (const QString &line :
             {u"Возраст: 50 ("_s, u"Пол: Мужской"_s, u"Образование: среднее"_s, u"Инвалидность: Нет"_s,
              u"Стаж работы: Отсутствует"_s, u"Требования к заработной плате в месяц: 10000 рублей"_s})
            QVERIFY2(description.contains(line), qPrintable(description));
        // The name is already in the row's own text. In the description as well, it would be heard
        // twice.
        QVERIFY2(!description.contains(u"Petrov"_s), qPrintable(description));
    }

    void everyFieldTellsAScreenReaderWhatItIs_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("name");
        // The widget's object name doubles as the tag of the row, so a failure says at once which
        // widget it concerns.
        const auto row = [](const QString &widget, const QString &name) {
            QTest::newRow(qPrintable(widget)) << widget << name;
        };
        row(u"lineEdit_name"_s, u"Фамилия, имя и отчество"_s);
        row(u"dateEdit_birthday"_s, u"Дата рождения"_s);
        row(u"radioButton_sex_male"_s, u"Мужской"_s);
        row(u"radioButton_sex_female"_s, u"Женский"_s);
        // Said as the word meant: the caption's first letter is a Latin C.
        row(u"radioButton_prof_mechanic"_s, u"Слесарь"_s);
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
        // Each group by its own title, not by the title of the group it is in.
        row(u"groupBox_basicInfo"_s, u"Основная информация"_s);
        row(u"groupBox_4"_s, u"Пол"_s);
        row(u"groupBox_info"_s, u"Дополнительная информация"_s);
        row(u"groupBox_profession"_s, u"Профессия"_s);
        // Said as the word meant, where the title lacks a letter.
        row(u"groupBox_education"_s, u"Образование"_s);
        row(u"groupBox_disablement"_s, u"Наличие инвалидности"_s);
        row(u"groupBox_requirements"_s, u"Требования"_s);
    }

    void everyFieldTellsAScreenReaderWhatItIs()
    {
        QFETCH(QString, widget);
        QFETCH(QString, name);
        zarvinMainWindow window;
        window.show();
        // The editor is not opened in this test, so its fields are checked in the state the window
        // starts with, and they must have their names and their place in the tree even then.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWidget *field = child<QWidget>(&window, widget);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
        // Checked before use, so a widget without an accessible object fails the row instead of
        // crashing the run.
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        // A right name is of no use on an object that cannot be reached, hence the second check.
        QVERIFY(in_accessibility_tree(&window, field));
    }

    // A value of the card is read as it is shown, labelled by its caption, so
    // that a screen reader says each caption once: "ФИО: Не Указано".
    void eachCardValueIsLabelledByItsCaption_data()
    {
        // Both columns hold object names. The text of the caption is read from the label itself in
        // the test, so a reworded caption needs no change here.
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("caption");
        const auto row = [](const QString &widget, const QString &caption) {
            QTest::newRow(qPrintable(widget)) << widget << caption;
        };
        row(u"info_label_fio"_s, u"label_fio"_s);
        row(u"info_label_old"_s, u"label_age"_s);
        row(u"info_label_sex"_s, u"label_sex"_s);
        row(u"info_label_profession"_s, u"label_profession"_s);
        row(u"info_label_education"_s, u"label_education"_s);
        row(u"info_label_disablement"_s, u"label_disablement"_s);
        row(u"info_label_experience"_s, u"label_experience"_s);
        row(u"info_label_salary"_s, u"label_salary"_s);
        row(u"info_label_contacts"_s, u"label_contacts"_s);
    }

    void eachCardValueIsLabelledByItsCaption()
    {
        QFETCH(QString, widget);
        QFETCH(QString, caption);
        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The card has values to show once a record exists, and the visibility check below depends
        // on that.
        create_record(&window, u"Petrov Petr"_s);
        QWidget *value = child<QWidget>(&window, widget);
        auto *caption_label = child<QLabel>(&window, caption);
        QVERIFY(value->isVisible());
        // The card shows its values in labels, and the contacts in a text browser. A value in a
        // widget of another type would need a branch of its own, as the second cast would then
        // give null.
        const QString shown = qobject_cast<QLabel *>(value) ? qobject_cast<QLabel *>(value)->text()
                                                            : qobject_cast<QTextBrowser *>(value)->toPlainText();
        QVERIFY(!shown.isEmpty());
        // The name is the bare value. The caption reaches the reader through the label relation
        // checked next, and in the name as well it would be said twice.
        QCOMPARE(QAccessible::queryAccessibleInterface(value)->text(QAccessible::Name), shown);
        QVERIFY(labelled_by(value, caption_label));
        // The caption in its turn is named by its own text, which is what the reader says for the
        // label.
        QCOMPARE(QAccessible::queryAccessibleInterface(caption_label)->text(QAccessible::Name), caption_label->text());
        QVERIFY(in_accessibility_tree(&window, value));
    }

    // Beside the age the card shows the date with no caption of its own, so its description has to
    // say what it is. The window need not be shown for this.
    void theBirthDateBesideTheAgeSaysWhatItIs()
    {
        zarvinMainWindow window;
        auto *birthday = child<QLabel>(&window, u"info_label_birthday"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(birthday)->text(QAccessible::Description), u"Дата рождения"_s);
    }

    // The list shows the stored profession as the form spells it; a screen
    // reader hears the word meant, also after the record is edited.
    void aRowIsSpokenWithTheWordMeant()
    {
        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        create_record(window.get(), u"Ivanov"_s);
        auto *list = child<QListWidget>(window.get(), u"listWidget_main"_s);
        // The Latin letter is written as an escape because it looks just like the Cyrillic one.
        // The shown text has the Latin letter, while the spoken name compared below has the
        // Cyrillic one.
        QCOMPARE(list->item(0)->text(), u"Ivanov, \u0043лесарь, 0"_s);
        QAccessibleInterface *rows = QAccessible::queryAccessibleInterface(list);
        // The rows of the list are reached through its table interface, where the first record is
        // the cell at row 0, column 0.
        QVERIFY(rows && rows->tableInterface());
        QCOMPARE(rows->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), u"Ivanov, Слесарь, 0"_s);

        // The edit changes the profession of the same record, and the cell is asked for again
        // afterwards. A spoken text worked out once, when the row was made, would still say
        // "Слесарь" here.
        click(window.get(), u"pushButton_edit_record"_s);
        click(window.get(), u"radioButton_prof_doctor"_s);
        click(window.get(), u"pushButton_save_record"_s);
        QCOMPARE(rows->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), u"Ivanov, Врач, 0"_s);
    }

    void eachRadioButtonIsLabelledByItsOwnGroup_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("title");
        QTest::newRow("sex") << u"groupBox_4"_s << u"Пол"_s;
        QTest::newRow("profession") << u"groupBox_profession"_s << u"Профессия"_s;
        QTest::newRow("education") << u"groupBox_education"_s << u"Образование"_s;
        QTest::newRow("disability") << u"groupBox_disablement"_s << u"Наличие инвалидности"_s;
    }

    void eachRadioButtonIsLabelledByItsOwnGroup()
    {
        QFETCH(QString, group);
        QFETCH(QString, title);
        zarvinMainWindow window;
        auto *box = child<QWidget>(&window, group);
        // The search goes down through all levels, while the parent check below accepts direct
        // children of the box. A group listed in the data must therefore hold no inner group with
        // radio buttons.
        const QList<QRadioButton *> buttons = box->findChildren<QRadioButton *>();
        // Without this, a group with no buttons would pass, as the loop would check nothing.
        QVERIFY(!buttons.isEmpty());
        for (QRadioButton *button : buttons) {
            QVERIFY2(labelled_by(button, box), qPrintable(button->objectName()));
            // The label relation alone is not enough: the button must also sit directly under its
            // group in the tree, so that a reader entering the group finds it there.
            QCOMPARE(QAccessible::queryAccessibleInterface(button)->parent(),
                     QAccessible::queryAccessibleInterface(box));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name), title);
    }

    // A reader joins a field's runs of text attributes to read its text; the
    // whole name must come out, the last letter included.
    void aFieldsTextIsOneRunToTheLastLetter_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("name") << u"lineEdit_name"_s;
        QTest::newRow("contacts") << u"lineEdit_contacts"_s;
    }

    void aFieldsTextIsOneRunToTheLastLetter()
    {
        QFETCH(QString, field);
        zarvinMainWindow window;
        auto *edit = child<QLineEdit>(&window, field);
        edit->setText(u"Petrov Petr"_s);
        // The window is not shown: the text interface works from the field's contents and needs no
        // painting.
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(edit)->textInterface();
        QVERIFY(text);
        // The end offset is exclusive, so the character count asks for the whole text.
        QCOMPARE(text->text(0, text->characterCount()), u"Petrov Petr"_s);
        // "Petrov Petr" has 11 characters at offsets 0 to 10. The offsets tried are the first
        // letter, the last letter of the first word and the last letter of all. Each must report
        // the same run, from 0 to the exclusive end 11.
        for (int offset : {0, 5, 10}) {
            // Both start at -1, which is no valid offset, so a call that leaves them untouched is
            // seen as a failure.
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, 11);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Value), u"Petrov Petr"_s);
    }

    // What assistive technology (speech input, automation) sets in a field
    // goes through the field's rule and limit, as typed text does, and is
    // what the record keeps.
    void assistiveTechnologySetsTheFieldsUnderTheirRules()
    {
        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        // The editor has to be open first: with it hidden, the fields refuse what is set, as the
        // end of this test shows.
        click(window.get(), u"pushButton_new_record"_s);
        auto *name = child<QLineEdit>(window.get(), u"lineEdit_name"_s);
        auto *contacts = child<QLineEdit>(window.get(), u"lineEdit_contacts"_s);
        QAccessibleEditableTextInterface *name_editor =
            QAccessible::queryAccessibleInterface(name)->editableTextInterface();
        QAccessibleEditableTextInterface *contacts_editor =
            QAccessible::queryAccessibleInterface(contacts)->editableTextInterface();
        QVERIFY(name_editor);
        QVERIFY(contacts_editor);

        // Replaces the whole text by giving its full range. The size is cast because the interface
        // takes int offsets, while Qt 6 counts in a wider type.
        name_editor->replaceText(0, int(name->text().size()), u"Sidorov Sidor"_s);
        QCOMPARE(name->text(), u"Sidorov Sidor"_s);
        // One text for each way to break the rule: a small first letter, a digit, two spaces in a
        // row, and 46 letters where 45 are allowed. After each the earlier name must stand whole,
        // with no part of the refused text let in.
        for (const QString &refused : {u"sidorov"_s, u"Sidorov7"_s, u"Sidorov  Sidor"_s, QString(46, u'A')}) {
            name_editor->replaceText(0, int(name->text().size()), refused);
            QCOMPARE(name->text(), u"Sidorov Sidor"_s);
        }
        // "Sidorov Sidor" has 13 characters, so offset 13 is its end. The inserted text has 11,
        // which makes 24, and deleting from 13 to 24 takes away exactly what was added.
        name_editor->insertText(13, u" Sidorovich"_s);
        QCOMPARE(name->text(), u"Sidorov Sidor Sidorovich"_s);
        name_editor->deleteText(13, 24);
        QCOMPARE(name->text(), u"Sidorov Sidor"_s);

        // "tel. 123" has 8 characters, so the insertion at 8 below appends to it. With as many
        // nines as the field may hold, the result would be 8 characters over the limit.
        contacts_editor->replaceText(0, int(contacts->text().size()), u"tel. 123"_s);
        QCOMPARE(contacts->text(), u"tel. 123"_s);
        // Too long a text is refused whole, not cut to the limit.
        contacts_editor->insertText(8, QString(contacts->maxLength(), u'9'));
        QCOMPARE(contacts->text(), u"tel. 123"_s);
        // A refusal must not be silent. The wording is left open here: any notice will do.
        QVERIFY(!last_notice(window.get()).isEmpty());

        // A number is set through the value interface, the way a tool changes a spin box without
        // typing.
        QAccessibleValueInterface *salary =
            QAccessible::queryAccessibleInterface(child<QSpinBox>(window.get(), u"spinBox_salary"_s))->valueInterface();
        QVERIFY(salary);
        salary->setCurrentValue(25000);
        QCOMPARE(salary->currentValue().toInt(), 25000);

        click(window.get(), u"pushButton_save_record"_s);
        auto *list = child<QListWidget>(window.get(), u"listWidget_main"_s);
        QCOMPARE(list->count(), 1);
        // The comma right after the name shows that the name ends there, so neither the deleted
        // patronymic nor a refused text got into the record.
        QVERIFY2(list->item(0)->text().startsWith(u"Sidorov Sidor,"_s), qPrintable(list->item(0)->text()));
        QCOMPARE(child<QTextBrowser>(window.get(), u"info_label_contacts"_s)->toPlainText(), u"tel. 123"_s);
        // Compared by its start, as the label goes on after the number.
        QVERIFY(child<QLabel>(window.get(), u"info_label_salary"_s)->text().startsWith(u"25000"_s));

        // The fields of the hidden editor take nothing.
        name_editor = QAccessible::queryAccessibleInterface(name)->editableTextInterface();
        // The hidden field still holds the name it had when the record was saved, so an unchanged
        // text proves that the replacement was refused.
        name_editor->replaceText(0, int(name->text().size()), u"Petrov Petr"_s);
        QCOMPARE(name->text(), u"Sidorov Sidor"_s);
    }

    // The numbers and the birth date, set through their value or their text,
    // take only what their keys would let in; a refusal is said.
    void assistiveTechnologySetsTheNumbersUnderTheirRules()
    {
        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        click(window.get(), u"pushButton_new_record"_s);
        auto *date = child<QDateEdit>(window.get(), u"dateEdit_birthday"_s);
        auto *experience = child<QSpinBox>(window.get(), u"spinBox_experience"_s);
        QAccessibleInterface *date_accessible = QAccessible::queryAccessibleInterface(date);
        QAccessibleInterface *experience_accessible = QAccessible::queryAccessibleInterface(experience);
        // The date is offered as a spin box, since its parts are stepped like numbers. It must be
        // editable as text as well, because the checks below set it that way.
        QCOMPARE(date_accessible->role(), QAccessible::SpinBox);
        QVERIFY(date_accessible->editableTextInterface());
        QVERIFY(experience_accessible->valueInterface());
        QVERIFY(experience_accessible->editableTextInterface());

        // Replaces the whole date by its character count. The interface is asked for at each call,
        // so none is kept across an edit.
        const auto set_date = [date_accessible](const QString &text) {
            QAccessibleEditableTextInterface *editor = date_accessible->editableTextInterface();
            editor->replaceText(0, date_accessible->textInterface()->characterCount(), text);
        };
        set_date(u"15.03.1980"_s);
        QCOMPARE(date->date(), QDate(1980, 3, 15));
        // The date is written in 10 characters, day first, and the accessible text must match what
        // the field shows.
        QCOMPARE(date_accessible->textInterface()->text(0, 10), u"15.03.1980"_s);
        // 31 April does not exist, 15 March 2020 is a real date that the field still does not
        // take, and the third text has a letter among the digits.
        for (const QString &refused : {u"31.04.1990"_s, u"15.03.2020"_s, u"1x.03.1980"_s}) {
            // Each refusal gives a notice that begins alike. Without emptying it first, the one
            // from the round before would satisfy the check.
            forget_notice(window.get());
            set_date(refused);
            // Text and value are both checked: a field could keep its old date and yet display the
            // refused text.
            QCOMPARE(date->text(), u"15.03.1980"_s);
            QCOMPARE(date->date(), QDate(1980, 3, 15));
            QVERIFY2(last_notice(window.get()).startsWith(u"Введите дату рождения полностью"_s),
                     qPrintable(last_notice(window.get())));
        }

        QAccessibleValueInterface *years = experience_accessible->valueInterface();
        years->setCurrentValue(5);
        QCOMPARE(experience->value(), 5);
        forget_notice(window.get());
        // One above the maximum must be refused, not cut down: a plain QSpinBox would clamp the
        // number to the maximum, and the person would get a value never asked for. The value stays
        // 5, and the refusal is said.
        years->setCurrentValue(experience->maximum() + 1);
        QCOMPARE(experience->value(), 5);
        QVERIFY(!last_notice(window.get()).isEmpty());
        QAccessibleEditableTextInterface *years_text = experience_accessible->editableTextInterface();
        // The text has the right word but no number, so nothing changes and "5 лет" stands, word
        // included, both on the screen and in the accessible text.
        years_text->replaceText(0, experience_accessible->textInterface()->characterCount(), u"x лет"_s);
        QCOMPARE(experience->text(), u"5 лет"_s);
        QCOMPARE(experience_accessible->textInterface()->text(0, 5), u"5 лет"_s);
        // A number is its value, with or without the word after it.
        years_text->replaceText(0, experience_accessible->textInterface()->characterCount(), u"7"_s);
        QCOMPARE(experience->value(), 7);
        // Makes sure of what the next step needs: a zero put after the 7 gives 70, which is
        // refused for its size only while the maximum is below 70.
        QVERIFY(experience->maximum() < 70);
        // Offset 1 lies between the number and the word after it, so this is an edit inside the
        // text and not a replacement of it.
        years_text->insertText(1, u"0"_s);
        QCOMPARE(experience->value(), 7);
    }

    void theCardsContactsAreReadToTheLastLetter()
    {
        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        create_record(&window, u"Petrov Petr"_s);
        auto *contacts = child<QTextBrowser>(&window, u"info_label_contacts"_s);
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(contacts)->textInterface();
        QVERIFY(text);
        // The record keeps the default contacts, which are not empty, so `count - 1` below is the
        // offset of a real letter.
        const int count = text->characterCount();
        QCOMPARE(text->text(0, count), contacts->toPlainText());
        int start = -1;
        int end = -1;
        // Asked at the last letter, the run must reach back to 0 and on to the exclusive end. A
        // run that stopped one short would make a reader drop that letter.
        text->attributes(count - 1, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, count);
        // A reader asks where the end of the text is; the toolkit's own answer
        // warned.
        QVERIFY(text->characterRect(count).isValid());
        // The rectangle of a character is given in screen coordinates, so the browser's own area
        // is mapped to the screen before the two are compared.
        const QRect shown(contacts->mapToGlobal(QPoint(0, 0)), contacts->size());
        QVERIFY(shown.contains(text->characterRect(0).center()));
    }

    // With no text, the contacts are named by their caption, which a reader
    // says once as it is also their label.
    void emptyContactsAreNamedByTheirCaption()
    {
        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        click(&window, u"pushButton_new_record"_s);
        // Empties the default contacts directly, not key by key. An empty text is accepted, and
        // the save goes through.
        child<QLineEdit>(&window, u"lineEdit_contacts"_s)->clear();
        click(&window, u"pushButton_save_record"_s);
        auto *contacts = child<QTextBrowser>(&window, u"info_label_contacts"_s);
        // The value stays on the card although it has nothing to show, so a reader can still come
        // to it and needs a name for it.
        QVERIFY(contacts->isVisible());
        QCOMPARE(contacts->toPlainText(), QString());
        QCOMPARE(QAccessible::queryAccessibleInterface(contacts)->text(QAccessible::Name), u"Контактные координаты"_s);
        QVERIFY(labelled_by(contacts, child<QLabel>(&window, u"label_contacts"_s)));
    }

    // The focus goes straight to the name field as the editor opens, with no
    // step through the widgets that the opening hides or disables.
    void openingTheEditorMovesTheFocusOnceToTheName_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("new record") << false;
        QTest::newRow("edit") << true;
    }

    void openingTheEditorMovesTheFocusOnceToTheName()
    {
        QFETCH(bool, editing);
        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        // An edit needs a record to work on. It is made before the spy below is set, so the focus
        // changes of making it are not counted.
        if (editing)
            create_record(window.get(), u"Petrov Petr"_s);
        auto *name = child<QLineEdit>(window.get(), u"lineEdit_name"_s);
        QSignalSpy focus_changes(qApp, &QApplication::focusChanged);
        click(window.get(), editing ? u"pushButton_edit_record"_s : u"pushButton_new_record"_s);
        // Exactly one change is allowed. A stop at some other widget on the way would count as a
        // second one, and a reader would begin to say that widget.
        QCOMPARE(focus_changes.size(), 1);
        // The signal carries the old widget and then the new one, so index 1 is where the focus
        // went.
        QCOMPARE(focus_changes.at(0).at(1).value<QWidget *>(), name);
        // The whole name is selected, so typing replaces it. create_record() depends on this for a
        // new record.
        QCOMPARE(name->selectedText(), name->text());
        // The pages are named after the task, with the record's name when one is edited, so a
        // reader entering the editor hears what is being done.
        const QString task = editing ? u"Редактирование записи: Petrov Petr"_s : u"Создание новой записи"_s;
        auto *pages = child<QStackedWidget>(window.get(), u"stackedWidget_info"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(pages)->text(QAccessible::Name), task);
        QVERIFY(labelled_by(name, child<QLabel>(window.get(), u"label_fio_2"_s)));
    }

    void thePagesSayWhichTheyShow()
    {
        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        // Saving closes the editor, so the name of the pages has to go back from the task to the
        // card.
        create_record(window.get(), u"Petrov Petr"_s);
        auto *pages = child<QStackedWidget>(window.get(), u"stackedWidget_info"_s);
        QCOMPARE(QAccessible::queryAccessibleInterface(pages)->text(QAccessible::Name), u"Карточка записи"_s);
    }

    // What moves no focus is announced, in the words a person needs to go on.
    void eachOutcomeIsAnnounced_data()
    {
        // A row gives the records to create in order, the buttons to click after that, and the
        // notice that must stand at the end. Intermediate notices are not looked at.
        QTest::addColumn<QStringList>("records");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("notice");
        // The record made last is the current one, and it stays second in the list. That is why
        // the rows below speak of Ivanov, and of place 2 of 2.
        const QStringList two{u"Petrov Petr"_s, u"Ivanov Ivan"_s};
        // No buttons are listed, as create_record() ends with the save whose notice is tested.
        QTest::newRow("save a new record") << QStringList{u"Petrov Petr"_s} << QStringList{}
                                           << u"Запись сохранена: Petrov Petr. Место в списке: 1 из 1."_s;
        QTest::newRow("save an edited record")
            << two << QStringList{u"pushButton_edit_record"_s, u"pushButton_save_record"_s}
            << u"Запись сохранена: Ivanov Ivan. Место в списке: 2 из 2."_s;
        QTest::newRow("cancel an edit") << two
                                        << QStringList{u"pushButton_edit_record"_s, u"pushButton_cancel_record"_s}
                                        << u"Изменения не сохранены. Текущая запись: Ivanov Ivan, Слесарь, 0."_s;
        // Nothing was added, so the notice names the record that is current again, which is the
        // one from before the editor was opened.
        QTest::newRow("cancel a new record")
            << two << QStringList{u"pushButton_new_record"_s, u"pushButton_cancel_record"_s}
            << u"Новая запись не сохранена. Текущая запись: Ivanov Ivan, Слесарь, 0."_s;
        QTest::newRow("cancel the first record")
            << QStringList{} << QStringList{u"pushButton_new_record"_s, u"pushButton_cancel_record"_s}
            << u"Новая запись не сохранена. Записей нет. Чтобы создать запись, нажмите «Создать», Alt+С."_s;
        // The deletion takes the current record, Ivanov, at one click. Petrov is left and becomes
        // current, so the notice has to name both.
        QTest::newRow("delete a record")
            << two << QStringList{u"pushButton_delete_record"_s}
            << u"Запись удалена: Ivanov Ivan. Осталось записей: 1. Текущая запись: Petrov Petr, Слесарь, 0."_s;
        // With the list empty there is no current record to name, and the notice ends with how to
        // create one instead.
        QTest::newRow("delete the last record")
            << QStringList{u"Petrov Petr"_s} << QStringList{u"pushButton_delete_record"_s}
            << u"Запись удалена: Petrov Petr. Осталось записей: 0. Записей нет. Чтобы создать запись, нажмите "
               u"«Создать», Alt+С."_s;
    }

    void eachOutcomeIsAnnounced()
    {
        QFETCH(QStringList, records);
        QFETCH(QStringList, buttons);
        QFETCH(QString, notice);
        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        for (const QString &name : records)
            create_record(window.get(), name);
        for (const QString &button : buttons)
            click(window.get(), button);
        QCOMPARE(last_notice(window.get()), notice);
    }

    void aRefusedKeyIsAnnouncedWithItsReason()
    {
        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        click(window.get(), u"pushButton_new_record"_s);
        auto *name = child<QLineEdit>(window.get(), u"lineEdit_name"_s);
        const QString reason = u"Цифра «7» не допускается: в полном имени только буквы и пробелы между словами."_s;
        // Shows that the sentence is not there beforehand, so that finding it later is the work of
        // the key.
        QVERIFY(last_notice(window.get()) != reason);
        QTest::keyClick(name, Qt::Key_7);
        QCOMPARE(name->text(), u"Не Указано"_s);
        QCOMPARE(last_notice(window.get()), reason);

        // The key held, its repeats are not said again while the explanation
        // is still shown; a press of its own is, shown or not.
        const auto repeat = [name] {
            // The last argument marks the press as an automatic repeat, which QTest::keyClick()
            // does not do. The event is sent, not posted, so its effect can be checked on the next
            // line.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, u"7"_s, true);
            QApplication::sendEvent(name, &press);
        };
        // From here an empty notice means that nothing has been said since. The explanation from
        // the first press is still on the screen, so both repeats must stay silent.
        forget_notice(window.get());
        repeat();
        repeat();
        QCOMPARE(name->text(), u"Не Указано"_s);
        QCOMPARE(last_notice(window.get()), QString());
        // A press of its own speaks even with the explanation still shown: the person tried again
        // and needs an answer.
        QTest::keyClick(name, Qt::Key_7);
        QCOMPARE(last_notice(window.get()), reason);
        forget_notice(window.get());
        QToolTip::hideText();
        // The tip may vanish a moment after hideText(), and a repeat sent before that would still
        // find it shown and stay silent.
        QTRY_VERIFY(!QToolTip::isVisible());
        repeat();
        QCOMPARE(last_notice(window.get()), reason);
    }

    // A refused key over a selection changes nothing, and tells of nothing
    // changing: the toolkit would make the edit and undo it, and a reader
    // would hear "selection deleted" of a text still there.
    void aRefusedKeyOverASelectionTellsOfNoChange_data()
    {
        // The key is stored as a plain int and turned back into a key in the test.
        QTest::addColumn<int>("key");
        QTest::newRow("a digit over the default name") << int(Qt::Key_7);
        // A space typed over the whole selection would leave a name that begins with a space,
        // which the rule does not allow.
        QTest::newRow("a space over the default name") << int(Qt::Key_Space);
    }

    void aRefusedKeyOverASelectionTellsOfNoChange()
    {
        QFETCH(int, key);
        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        click(window.get(), u"pushButton_new_record"_s);
        auto *name = child<QLineEdit>(window.get(), u"lineEdit_name"_s);
        // The rest of the test rests on this selection: without one, a refused key would have
        // nothing to delete and restore.
        QCOMPARE(name->selectedText(), u"Не Указано"_s);
        // The spies are set after the editor has opened, so the selection and cursor moves of the
        // opening are not counted.
        QSignalSpy rejected(name, &QLineEdit::inputRejected);
        QSignalSpy selection(name, &QLineEdit::selectionChanged);
        QSignalSpy cursor(name, &QLineEdit::cursorPositionChanged);
        QTest::keyClick(name, Qt::Key(key), Qt::NoModifier);
        QCOMPARE(name->text(), u"Не Указано"_s);
        QCOMPARE(name->selectedText(), u"Не Указано"_s);
        // The refusal itself is still reported, once. Silence from the two signals below therefore
        // means that no edit was made, not that the key was lost.
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(selection.count(), 0);
        QCOMPARE(cursor.count(), 0);
        QVERIFY(!last_notice(window.get()).isEmpty());
    }

    // A reader may come to the news of a notice after the next one has been
    // given: each notice keeps its own sentence, not the latest one.
    void noticesInQuickSuccessionEachKeepTheirSentence()
    {
        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        click(window.get(), u"pushButton_new_record"_s);
        auto *name = child<QLineEdit>(window.get(), u"lineEdit_name"_s);
        QTest::keyClick(name, Qt::Key_7);
        QTest::keyClick(name, '%');
        QStringList told;
        // Goes through the window's children itself, because last_notice() finds a single widget
        // by its name, while here the earlier notice has to be found too.
        for (QObject *part : window->children()) {
            // The children of a window also include objects that are not widgets, such as its
            // layout, and these are passed over.
            QAccessibleInterface *accessible =
                part->isWidgetType() ? QAccessible::queryAccessibleInterface(part) : nullptr;
            if (accessible && accessible->role() == QAccessible::Notification)
                told.append(accessible->text(QAccessible::Name));
        }
        QVERIFY2(told.contains(u"Цифра «7» не допускается: в полном имени только буквы и пробелы между словами."_s),
                 qPrintable(told.join(u" | "_s)));
        QVERIFY2(told.contains(u"Знак «%» не допускается: в полном имени только буквы и пробелы между словами."_s),
                 qPrintable(told.join(u" | "_s)));
        // Of the notices present, the one that last_notice() finds must be the latest, which the
        // other tests count on.
        QVERIFY(last_notice(window.get()).startsWith(u"Знак «%»"_s));
    }

    void anEmptyIndexSaysHowToBeginWhenTheWindowBecomesActive()
    {
        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        // Waits for the sentence, since it may come a little after the window has become active.
        QTRY_COMPARE(last_notice(window.get()), u"Записей нет. Чтобы создать запись, нажмите «Создать», Alt+С."_s);
    }

    // The part of the birth date that the keys change is its description
    // while it has the focus, and a change of part is announced.
    void theBirthDateSaysWhichPartHasTheFocus()
    {
        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        click(window.get(), u"pushButton_new_record"_s);
        auto *date = child<QDateEdit>(window.get(), u"dateEdit_birthday"_s);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(date);
        // One Tab from the name, where the focus is after opening, leads to the birth date.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), date);
        // Waited for, as the description may follow the focus with a delay. The moves inside the
        // date below are checked at once.
        QTRY_COMPARE(accessible->text(QAccessible::Description), u"день"_s);
        // On arrival a reader says the description along with the field, so a notice would repeat
        // the day. Later moves keep the focus in the same widget, and there the notice is what
        // tells of the change.
        QVERIFY(last_notice(window.get()) != u"день"_s);
        QTest::keyClick(date, Qt::Key_Tab);
        QCOMPARE(accessible->text(QAccessible::Description), u"месяц"_s);
        QCOMPARE(last_notice(window.get()), u"месяц"_s);
        QTest::keyClick(date, Qt::Key_Tab);
        QCOMPARE(accessible->text(QAccessible::Description), u"год"_s);
        QCOMPARE(last_notice(window.get()), u"год"_s);
        // Tab goes through day, month and year before it leaves the field, so the third one inside
        // the date moves the focus on.
        QTest::keyClick(date, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != date);
        // Without the focus no part is the one that keys would change, so the description must be
        // empty again.
        QTRY_COMPARE(accessible->text(QAccessible::Description), QString());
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
        // The buddy is what gives the field the caption's shortcut key in Qt. The relation a
        // reader uses is checked separately below.
        QCOMPARE(label->buddy(), labelled);
        QVERIFY(labelled_by(labelled, label));
    }

    void theNameFieldStatesItsRuleInOneSentence()
    {
        zarvinMainWindow window;
        auto *name = child<QLineEdit>(&window, u"lineEdit_name"_s);
        const QString rule = QAccessible::queryAccessibleInterface(name)->text(QAccessible::Description);
        // Sighted people and screen reader users must get the same rule, so the tool tip and the
        // description are held to be one text.
        QCOMPARE(name->toolTip(), rule);
        QVERIFY(rule.at(0).isUpper());
        QVERIFY(rule.endsWith(u'.'));
        // Together with the check for a full stop at the end, a count of one means that there is
        // none inside, so the rule is a single sentence.
        QCOMPARE(rule.count(u'.'), 1);
        // The points the sentence has to cover. A rewording may move them about but must keep
        // these words, the limit of 45 characters among them.
        for (const QString &part : {u"трёх слов"_s, u"с заглавной буквы"_s, u"только строчными"_s, u"латиницей"_s,
                                    u"кириллицей"_s, u"45 знаков"_s})
            QVERIFY2(rule.contains(part), qPrintable(part));
    }
};

// The include below is needed because the class with Q_OBJECT is declared in a source file, so its
// generated code has to be compiled together with it.
ZARVIN_TEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
