#include "editorinput.h"

#include "testsupport.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>

using namespace Qt::StringLiterals;

namespace zarvin_test {

void click(QAbstractButton *button)
{
    QPoint point = button->rect().center();
    const bool radio = qobject_cast<QRadioButton *>(button) != nullptr;
    if (radio || qobject_cast<QCheckBox *>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        point = button->style()
                    ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option,
                                     button)
                    .center();
    }
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, point);
}

void retype(QWidget *line_edit, const QString &text)
{
    QTest::mouseClick(line_edit, Qt::LeftButton);
    QTest::keyClick(line_edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(line_edit, Qt::Key_Backspace);
    type_text(line_edit, text);
}

void retype_number(QWidget *spin_box, int value)
{
    QTest::mouseClick(spin_box, Qt::LeftButton);
    QTest::keyClick(spin_box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin_box, QString::number(value));
}

void type_date(QDateEdit *field, QDate date)
{
    // The day is typed before the year, so 29 February typed over a date in a
    // year without one becomes 28 February until the year is typed; a second
    // pass then finds the right year in place.
    for (int pass = 0; pass < 2 && field->date() != date; ++pass) {
        field->clearFocus();
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field, date.toString(u"ddMMyyyy"_s));
    }
}

void fill_editor(QWidget *window, const EditorEntry &entry)
{
    retype(child<QLineEdit>(window, u"lineEdit_name"_s), entry.fio);
    if (entry.birthday.isValid())
        type_date(child<QDateEdit>(window, u"dateEdit_birthday"_s), entry.birthday);
    click(child<QAbstractButton>(window, entry.sex));
    click(child<QAbstractButton>(window, entry.profession));
    click(child<QAbstractButton>(window, entry.education));

    auto *box = child<QCheckBox>(window, u"checkBox_disablement"_s);
    if (box->isChecked() != (entry.disablement != 0))
        click(box);
    if (entry.disablement != 0)
        click(child<QAbstractButton>(window, u"radioButton_disablement_%1"_s.arg(entry.disablement)));

    retype_number(child<QSpinBox>(window, u"spinBox_experience"_s), entry.experience);
    retype_number(child<QSpinBox>(window, u"spinBox_salary"_s), entry.salary);
    retype(child<QLineEdit>(window, u"lineEdit_contacts"_s), entry.contacts);
}

} // namespace zarvin_test
