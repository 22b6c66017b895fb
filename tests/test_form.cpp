// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The form as setupUi builds it, and as the window keeps it: every object with
// its class, parent, cell and text, the layouts' spacing and margins, the
// spacers, the properties the form sets, the pages of the stacked widgets and
// the tab order.
#include "editorinput.h"
#include "qtcompat.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>

#include <memory>

using namespace Qt::StringLiterals;
using zarvin_test::child;
using zarvin_test::click;

namespace {

// The object name setupUi gives a window that has none. The tables of objects and properties below
// spell the same name out again in their own literals, so a change to it has to be made there too.
const QString WINDOW_NAME = u"zarvinMainWindowClass"_s;
// Qt's largest size for a widget, and the value a maximum has when nobody sets it. A maximumSize
// of QSize(400, NO_LIMIT) therefore bounds the width and leaves the height open.
constexpr int NO_LIMIT = 16777215;

// Which window a test looks at: what setupUi alone builds on a plain
// QMainWindow, or the program's window after its constructor.
enum class Subject { FORM, WINDOW };

// What the window's constructor does with a property the form sets.
enum class InWindow {
    // The window must still have the form's value, so its row is compared exactly as the form's
    // row is.
    KEPT,
    // A size limit that gives way to the content's minimum size hint where
    // the content needs more (the form's limits were drawn for a narrower
    // font).
    FITTED_TO_CONTENT,
    // Replaced by the constructor (the birth date's range, for one).
    REPLACED,
};

// Both subjects own their window; the form also keeps its structure.
struct Built
{
    // Declared before ui, so it is destroyed after it: the form's structure goes first, while the
    // widgets its pointers refer to still exist.
    std::unique_ptr<QMainWindow> window;
    // Null for Subject::WINDOW, because build() makes no separate structure for the program's
    // window. A test that reads a widget through ui has to build Subject::FORM; one that runs on
    // both subjects must look objects up by name.
    std::unique_ptr<MainWindowForm> ui;
};

// Makes a fresh window for the caller to own. Both pointers refer to heap objects, so returning
// the structure moves the pointers and leaves the widgets where setupUi found them. Nothing is
// shown here; tests that need real geometry, focus or visibility create and show a window
// themselves.
Built build(Subject subject)
{
    Built built;
    if (subject == Subject::WINDOW) {
        built.window = std::make_unique<zarvinMainWindow>();
    } else {
        built.window = std::make_unique<QMainWindow>();
        built.ui = std::make_unique<MainWindowForm>();
        built.ui->setupUi(built.window.get());
    }
    return built;
}

// Finds an object by name, with the window itself included. The separate check of the root is
// needed because the property table has rows for the window, and a search among children does not
// return the object it starts from. Callers verify the result before they use it.
QObject *object_named(QObject *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    return child<QObject>(root, name);
}

// The text an object shows: a group's title, a button's or label's text, a
// spin box's suffix, a browser's or line edit's text.
QString shown_text(const QObject *object)
{
    // None of the classes tested here derives from another of them, so at most one cast succeeds
    // and their order does not matter. A new class that inherits from one of these would have to
    // be tested before its base.
    if (auto *group = qobject_cast<const QGroupBox *>(object))
        return group->title();
    if (auto *button = qobject_cast<const QAbstractButton *>(object))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(object))
        return label->text();
    // A spin box answers with its suffix alone, such as " рублей", not with the number in front of
    // it. The number is checked as the "value" property in the table of properties.
    if (auto *spin_box = qobject_cast<const QSpinBox *>(object))
        return spin_box->suffix();
    // Plain text, without the HTML the browser keeps around it, so an empty browser compares equal
    // to an empty string in the table.
    if (auto *browser = qobject_cast<const QTextBrowser *>(object))
        return browser->toPlainText();
    if (auto *line_edit = qobject_cast<const QLineEdit *>(object))
        return line_edit->text();
    // Layouts, pages, stacked widgets, the list, the date field and the bars end here. The null
    // string equals the empty text that their table rows give.
    return {};
}

// A position in a layout. The -1 defaults mean "not placed": real rows and columns start at 0 and
// real spans at 1, so an unplaced cell can't be mistaken for a true one.
struct Cell
{
    int row = -1;
    int column = -1;
    int row_span = -1;
    int column_span = -1;
};

// Where `item` sits in `layout`: its grid cell, or in a box layout its index
// as the row (column 0, spans 1).
Cell cell_of(QLayout *layout, QLayoutItem *item)
{
    Cell cell;
    const int index = layout->indexOf(item);
    // An item that is not directly in this layout keeps the -1 defaults, so the caller's
    // comparison with the expected row fails instead of reading a position that doesn't exist.
    if (index < 0)
        return cell;
    // getItemPosition takes the item's index in the grid and fills in the cell by pointer. A box
    // layout has no cells, so the index itself becomes the row: info_label_birthday, second in
    // hboxLayout, has index 1 and gives {1, 0, 1, 1}.
    if (auto *grid = qobject_cast<QGridLayout *>(layout))
        grid->getItemPosition(index, &cell.row, &cell.column, &cell.row_span, &cell.column_span);
    else
        cell = {index, 0, 1, 1};
    return cell;
}

// Turns an object into the layout item that stands for it. A widget is not an item itself; the
// layout wraps it in one, which has to be fetched by index. A nested layout is its own item, so
// the cast is enough, and whether it really sits in the given layout shows later, when cell_of
// looks for its index. Any other object gives null.
QLayoutItem *layout_item_of(QLayout *layout, QObject *object)
{
    if (auto *widget = qobject_cast<QWidget *>(object)) {
        const int index = layout->indexOf(widget);
        return index < 0 ? nullptr : layout->itemAt(index);
    }
    return qobject_cast<QLayout *>(object);
}

bool takes_tab(const QWidget *widget)
{
    // TabFocus is one bit of the policy, and StrongFocus and WheelFocus contain it too. Testing
    // the bit accepts all three, where a comparison with == would miss most input widgets.
    // ClickFocus alone does not have the bit and gives false.
    return widget->focusPolicy() & Qt::TabFocus;
}

// Whether the widget is part of a larger one that takes Tab itself, as the
// text field inside a spin box is.
bool inside_tab_stop(const QWidget *widget)
{
    // Starts at the parent, so a widget does not count as being inside itself, and climbs until
    // there is no parent left. A field nested several levels deep is still found.
    for (const QWidget *outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
        if (takes_tab(outer))
            return true;
    }
    return false;
}

// The 27 widgets of the tab order, in order.
const QStringList TAB_ORDER{
    u"lineEdit_name"_s,
    u"dateEdit_birthday"_s,
    u"radioButton_sex_male"_s,
    u"radioButton_sex_female"_s,
    u"radioButton_prof_mechanic"_s,
    u"radioButton_prof_engineer"_s,
    u"radioButton_prof_teacher"_s,
    u"radioButton_prof_doctor"_s,
    u"radioButton_prof_lawyer"_s,
    u"radioButton_education_sr"_s,
    u"radioButton_education_sr_spec"_s,
    u"radioButton_education_not_full"_s,
    u"radioButton_education_full"_s,
    u"checkBox_disablement"_s,
    u"radioButton_disablement_1"_s,
    u"radioButton_disablement_2"_s,
    u"radioButton_disablement_3"_s,
    u"spinBox_experience"_s,
    u"spinBox_salary"_s,
    u"lineEdit_contacts"_s,
    u"pushButton_save_record"_s,
    u"pushButton_cancel_record"_s,
    u"listWidget_main"_s,
    u"pushButton_new_record"_s,
    u"pushButton_edit_record"_s,
    u"pushButton_delete_record"_s,
    u"info_label_contacts"_s,
};

// What the window is doing when Tab is pressed.
enum class Activity { START_PAGE, CREATING, CREATING_WITH_DISABLEMENT, BROWSING, EDITING };

// Drives a newly made window from its start page into the wanted state through the same buttons a
// user would press. The order of the clicks matters, since a later one may need a button that an
// earlier one brought up or enabled. The window must be shown and active first.
void bring_to(QWidget *window, Activity activity)
{
    switch (activity) {
    case Activity::START_PAGE:
        break;
    case Activity::CREATING:
        click(window, u"pushButton_new_record"_s);
        break;
    case Activity::CREATING_WITH_DISABLEMENT:
        click(window, u"pushButton_new_record"_s);
        click(window, u"checkBox_disablement"_s);
        break;
    case Activity::BROWSING:
        // Saves the new record with the editor's starting values, so this relies on a record being
        // accepted without any input.
        click(window, u"pushButton_new_record"_s);
        click(window, u"pushButton_save_record"_s);
        break;
    case Activity::EDITING:
        // The radio buttons chosen here differ from the ones a new record starts with (male,
        // mechanic, secondary education). The Tab test can then tell whether editing brings back
        // the stored choices: its row for a stored record expects female, lawyer and higher
        // education.
        click(window, u"pushButton_new_record"_s);
        click(window, u"radioButton_sex_female"_s);
        click(window, u"radioButton_prof_lawyer"_s);
        click(window, u"radioButton_education_full"_s);
        click(window, u"pushButton_save_record"_s);
        click(window, u"pushButton_edit_record"_s);
        break;
    }
}

} // namespace

// Lets QtTest keep the enums in its data tables, where addColumn and QFETCH need a metatype. The
// macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace, and before the first use with addColumn.
Q_DECLARE_METATYPE(Subject)
Q_DECLARE_METATYPE(InWindow)
Q_DECLARE_METATYPE(Activity)

class FormTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the test of the same name without "_data", then runs that test
    // for each row added here. The columns are declared first; the values of a row must follow in
    // the same order and with the same types.
    void everyObjectHasItsClassParentCellAndText_data()
    {
        QTest::addColumn<Subject>("subject");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("class_name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row_span");
        QTest::addColumn<int>("column_span");
        QTest::addColumn<bool>("text_kept_by_window");
        QTest::addColumn<QString>("text");

        struct Row
        {
            // UTF-16 literals, because the texts are Cyrillic and then do not depend on how the
            // compiler encodes narrow strings. They are converted to QString when the rows are
            // added.
            const char16_t *name;
            const char *class_name;
            const char16_t *parent;
            // Empty when the object has no place in a layout, as with pages, the bars and the
            // grids themselves; the cell is then `none`. A grid is set on its widget, not placed
            // in another layout, while the nested hboxLayout does have a cell.
            const char16_t *layout;
            Cell cell;
            const char16_t *text;
        };
        // Keeps the -1 defaults of Cell and goes with an empty layout name. The test checks that
        // pairing.
        const Cell none;
        // The top left cell without spans, short for the many rows that need it.
        const Cell a = {0, 0, 1, 1};
        // clang-format off
        const Row rows[] = {
            {u"centralWidget", "QWidget", u"zarvinMainWindowClass", u"", none, u""},
            {u"gridLayout", "QGridLayout", u"centralWidget", u"", none, u""},
            {u"groupBox_all_records", "QGroupBox", u"centralWidget", u"gridLayout", a, u"Браузер записей"},
            {u"gridLayout1", "QGridLayout", u"groupBox_all_records", u"", none, u""},
            {u"listWidget_main", "QListWidget", u"groupBox_all_records", u"gridLayout1", a, u""},
            {u"stackedWidget_browser", "QStackedWidget", u"groupBox_all_records", u"gridLayout1", {1, 0, 1, 1}, u""},
            {u"page", "QWidget", u"stackedWidget_browser", u"", none, u""},
            {u"gridLayout2", "QGridLayout", u"page", u"", none, u""},
            {u"pushButton_new_record", "QPushButton", u"page", u"gridLayout2", a, u"&Создать"},
            {u"pushButton_edit_record", "QPushButton", u"page", u"gridLayout2", {0, 1, 1, 1}, u"&Редактировать"},
            {u"pushButton_delete_record", "QPushButton", u"page", u"gridLayout2", {0, 2, 1, 1}, u"&Удалить"},
            {u"page_3", "QWidget", u"stackedWidget_browser", u"", none, u""},
            {u"gridLayout3", "QGridLayout", u"page_3", u"", none, u""},
            {u"label_8", "QLabel", u"page_3", u"gridLayout3", a, u"<center>Создание новой записи</center>"},
            {u"page_2", "QWidget", u"stackedWidget_browser", u"", none, u""},
            {u"gridLayout4", "QGridLayout", u"page_2", u"", none, u""},
            {u"label_7", "QLabel", u"page_2", u"gridLayout4", a, u"<center>Редактирование текущей записи</center>"},
            {u"stackedWidget_info", "QStackedWidget", u"centralWidget", u"gridLayout", {0, 1, 1, 1}, u""},
            {u"page_main", "QWidget", u"stackedWidget_info", u"", none, u""},
            {u"gridLayout5", "QGridLayout", u"page_main", u"", none, u""},
            {u"groupBox_basicInfo", "QGroupBox", u"page_main", u"gridLayout5", a, u"Основная информация"},
            {u"gridLayout6", "QGridLayout", u"groupBox_basicInfo", u"", none, u""},
            {u"label_fio_2", "QLabel", u"groupBox_basicInfo", u"gridLayout6", a, u"ФИО"},
            {u"lineEdit_name", "QLineEdit", u"groupBox_basicInfo", u"gridLayout6", {0, 1, 1, 1}, u""},
            {u"groupBox_4", "QGroupBox", u"groupBox_basicInfo", u"gridLayout6", {0, 2, 2, 1}, u"Пол"},
            {u"gridLayout7", "QGridLayout", u"groupBox_4", u"", none, u""},
            {u"radioButton_sex_male", "QRadioButton", u"groupBox_4", u"gridLayout7", a, u"Мужской"},
            {u"radioButton_sex_female", "QRadioButton", u"groupBox_4", u"gridLayout7", {1, 0, 1, 1}, u"Женский"},
            {u"label_age_2", "QLabel", u"groupBox_basicInfo", u"gridLayout6", {1, 0, 1, 1}, u"Дата рождения"},
            {u"dateEdit_birthday", "QDateEdit", u"groupBox_basicInfo", u"gridLayout6", {1, 1, 1, 1}, u""},
            {u"groupBox_info", "QGroupBox", u"page_main", u"gridLayout5", {1, 0, 1, 1}, u"Дополнительная информация"},
            {u"gridLayout8", "QGridLayout", u"groupBox_info", u"", none, u""},
            {u"groupBox_profession", "QGroupBox", u"groupBox_info", u"gridLayout8", {1, 0, 1, 1}, u"Профессия"},
            {u"gridLayout9", "QGridLayout", u"groupBox_profession", u"", none, u""},
            // Latin capital C, then Cyrillic letters.
            {u"radioButton_prof_mechanic", "QRadioButton", u"groupBox_profession", u"gridLayout9", a, u"Cлесарь"},
            {u"radioButton_prof_engineer", "QRadioButton", u"groupBox_profession", u"gridLayout9", {1, 0, 1, 1}, u"Инженер"},
            {u"radioButton_prof_teacher", "QRadioButton", u"groupBox_profession", u"gridLayout9", {2, 0, 1, 1}, u"Учитель"},
            {u"radioButton_prof_doctor", "QRadioButton", u"groupBox_profession", u"gridLayout9", {3, 0, 1, 1}, u"Врач"},
            {u"radioButton_prof_lawyer", "QRadioButton", u"groupBox_profession", u"gridLayout9", {4, 0, 1, 1}, u"Юрист"},
            {u"groupBox_education", "QGroupBox", u"groupBox_info", u"gridLayout8", {1, 1, 1, 2}, u"Обазование"},
            {u"gridLayout10", "QGridLayout", u"groupBox_education", u"", none, u""},
            {u"radioButton_education_sr", "QRadioButton", u"groupBox_education", u"gridLayout10", a, u"среднее"},
            {u"radioButton_education_sr_spec", "QRadioButton", u"groupBox_education", u"gridLayout10", {1, 0, 1, 1}, u"среднее специальное"},
            {u"radioButton_education_not_full", "QRadioButton", u"groupBox_education", u"gridLayout10", {2, 0, 1, 1}, u"высшее неполное"},
            {u"radioButton_education_full", "QRadioButton", u"groupBox_education", u"gridLayout10", {3, 0, 1, 1}, u"высшее"},
            {u"groupBox_disablement", "QGroupBox", u"groupBox_info", u"gridLayout8", {1, 3, 1, 1}, u"Наличие инвалидности"},
            {u"gridLayout11", "QGridLayout", u"groupBox_disablement", u"", none, u""},
            {u"checkBox_disablement", "QCheckBox", u"groupBox_disablement", u"gridLayout11", a, u"Инвалидность"},
            {u"radioButton_disablement_1", "QRadioButton", u"groupBox_disablement", u"gridLayout11", {1, 0, 1, 1}, u"1-я группа"},
            {u"radioButton_disablement_2", "QRadioButton", u"groupBox_disablement", u"gridLayout11", {2, 0, 1, 1}, u"2-я группа"},
            {u"radioButton_disablement_3", "QRadioButton", u"groupBox_disablement", u"gridLayout11", {3, 0, 1, 1}, u"3-я группа"},
            {u"groupBox_requirements", "QGroupBox", u"groupBox_info", u"gridLayout8", {3, 0, 1, 4}, u"Требования"},
            {u"gridLayout12", "QGridLayout", u"groupBox_requirements", u"", none, u""},
            {u"label_experience_2", "QLabel", u"groupBox_requirements", u"gridLayout12", {0, 1, 1, 1}, u"Стаж работы"},
            {u"spinBox_experience", "QSpinBox", u"groupBox_requirements", u"gridLayout12", {0, 3, 1, 1}, u" лет"},
            // A space after the line feed, unlike the card's caption.
            {u"label_salary_2", "QLabel", u"groupBox_requirements", u"gridLayout12", {2, 1, 1, 1}, u"Требования к заработной\n плате в месяц"},
            {u"spinBox_salary", "QSpinBox", u"groupBox_requirements", u"gridLayout12", {2, 3, 1, 1}, u" рублей"},
            {u"label_contacts_2", "QLabel", u"groupBox_requirements", u"gridLayout12", {4, 1, 1, 1}, u"Контактные координаты"},
            {u"lineEdit_contacts", "QLineEdit", u"groupBox_requirements", u"gridLayout12", {4, 3, 1, 1}, u""},
            {u"stackedWidget_edit", "QStackedWidget", u"page_main", u"gridLayout5", {2, 0, 1, 1}, u""},
            {u"page_6", "QWidget", u"stackedWidget_edit", u"", none, u""},
            {u"gridLayout13", "QGridLayout", u"page_6", u"", none, u""},
            {u"pushButton_save_record", "QPushButton", u"page_6", u"gridLayout13", a, u"&Сохранить"},
            {u"pushButton_cancel_record", "QPushButton", u"page_6", u"gridLayout13", {0, 1, 1, 1}, u"Отменить"},
            {u"page_7", "QWidget", u"stackedWidget_edit", u"", none, u""},
            {u"page_unactive", "QWidget", u"stackedWidget_info", u"", none, u""},
            {u"gridLayout14", "QGridLayout", u"page_unactive", u"", none, u""},
            // Row 1; row 0 stays empty.
            {u"label_start", "QLabel", u"page_unactive", u"gridLayout14", {1, 0, 1, 1}, u"<CENTER><img src=\"logo.jpg\" height = 100% width=100%></CENTER>"},
            {u"info", "QWidget", u"stackedWidget_info", u"", none, u""},
            {u"gridLayout15", "QGridLayout", u"info", u"", none, u""},
            {u"groupBox_basic", "QGroupBox", u"info", u"gridLayout15", a, u"Основная информация"},
            {u"gridLayout16", "QGridLayout", u"groupBox_basic", u"", none, u""},
            {u"label_fio", "QLabel", u"groupBox_basic", u"gridLayout16", a, u"ФИО:"},
            {u"info_label_fio", "QLabel", u"groupBox_basic", u"gridLayout16", {0, 1, 1, 1}, u"fio"},
            {u"label_age", "QLabel", u"groupBox_basic", u"gridLayout16", {1, 0, 1, 1}, u"Возраст:"},
            {u"hboxLayout", "QHBoxLayout", u"gridLayout16", u"gridLayout16", {1, 1, 1, 1}, u""},
            {u"info_label_old", "QLabel", u"groupBox_basic", u"hboxLayout", {0, 0, 1, 1}, u"old"},
            {u"info_label_birthday", "QLabel", u"groupBox_basic", u"hboxLayout", {1, 0, 1, 1}, u"birthday"},
            {u"label_sex", "QLabel", u"groupBox_basic", u"gridLayout16", {2, 0, 1, 1}, u"Пол:"},
            {u"info_label_sex", "QLabel", u"groupBox_basic", u"gridLayout16", {2, 1, 1, 1}, u"sex"},
            {u"groupBox_add", "QGroupBox", u"info", u"gridLayout15", {1, 0, 1, 1}, u"Дополнительная информация"},
            {u"gridLayout17", "QGridLayout", u"groupBox_add", u"", none, u""},
            {u"label_profession", "QLabel", u"groupBox_add", u"gridLayout17", a, u"Профессия:"},
            {u"info_label_profession", "QLabel", u"groupBox_add", u"gridLayout17", {0, 1, 1, 1}, u"Profission"},
            // Spelled differently from the editor's group title.
            {u"label_education", "QLabel", u"groupBox_add", u"gridLayout17", {1, 0, 1, 1}, u"Образование:"},
            {u"info_label_education", "QLabel", u"groupBox_add", u"gridLayout17", {1, 1, 1, 1}, u"education"},
            {u"label_disablement", "QLabel", u"groupBox_add", u"gridLayout17", {2, 0, 1, 1}, u"Инвалидность:"},
            {u"info_label_disablement", "QLabel", u"groupBox_add", u"gridLayout17", {2, 1, 1, 1}, u"disablement"},
            {u"label_experience", "QLabel", u"groupBox_add", u"gridLayout17", {3, 0, 1, 1}, u"Стаж работы:"},
            {u"info_label_experience", "QLabel", u"groupBox_add", u"gridLayout17", {3, 1, 1, 1}, u"experience"},
            {u"label_salary", "QLabel", u"groupBox_add", u"gridLayout17", {4, 0, 1, 1}, u"Требования к заработной\nплате в месяц:"},
            {u"info_label_salary", "QLabel", u"groupBox_add", u"gridLayout17", {4, 1, 1, 1}, u"salary"},
            {u"label_contacts", "QLabel", u"groupBox_add", u"gridLayout17", {5, 0, 1, 1}, u"Контактные координаты:"},
            {u"info_label_contacts", "QTextBrowser", u"groupBox_add", u"gridLayout17", {5, 1, 1, 1}, u""},
            {u"menuBar", "QMenuBar", u"zarvinMainWindowClass", u"", none, u""},
            {u"statusBar", "QStatusBar", u"zarvinMainWindowClass", u"", none, u""},
            {u"mainToolBar", "QToolBar", u"zarvinMainWindowClass", u"", none, u""},
        };
        // clang-format on
        for (const Subject subject : {Subject::FORM, Subject::WINDOW}) {
            // The table is run through twice, so an object added to it is tested both as setupUi
            // leaves it and as the window's constructor leaves it.
            for (const Row &row : rows) {
                const QString name = QString::fromUtf16(row.name);
                // The window shows the logo itself, not through the form's HTML.
                const bool text_kept_by_window = name != u"label_start"_s;
                // The tag, such as "menuBar of the form", names the row in the output and can be
                // used to run that row alone. The values follow the order of the addColumn calls
                // above, and a mismatch in type shows up when the test runs, not when it compiles.
                QTest::addRow("%s of the %s", qPrintable(name), subject == Subject::FORM ? "form" : "window")
                    << subject << name << QString::fromLatin1(row.class_name) << QString::fromUtf16(row.parent)
                    << QString::fromUtf16(row.layout) << row.cell.row << row.cell.column << row.cell.row_span
                    << row.cell.column_span << text_kept_by_window << QString::fromUtf16(row.text);
            }
        }
    }

    void everyObjectHasItsClassParentCellAndText()
    {
        QFETCH(Subject, subject);
        QFETCH(QString, name);
        QFETCH(QString, class_name);
        QFETCH(QString, parent);
        QFETCH(QString, layout);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, row_span);
        QFETCH(int, column_span);
        QFETCH(bool, text_kept_by_window);
        QFETCH(QString, text);

        // A new window for each row, so nothing one row does can affect another. A failed QVERIFY
        // or QCOMPARE returns from the function, and that is why the lines after a null check may
        // use the pointer.
        const Built built = build(subject);
        QObject *object = object_named(built.window.get(), name);
        QVERIFY(object);
        // className() gives the most derived class that has a Q_OBJECT macro. Replacing a plain
        // QLabel with such a subclass therefore fails here, even though a qobject_cast to QLabel
        // would still succeed.
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), class_name);
        QVERIFY(object->parent());
        // Widgets belong to the widget whose layout holds them, not to the layout: info_label_old
        // sits in hboxLayout but its parent is groupBox_basic. A nested layout does belong to its
        // outer layout, so hboxLayout has gridLayout16 as parent, and the next check, which needs
        // a widget as parent, passes it by.
        QCOMPARE(object->parent()->objectName(), parent);
        // A grid is the layout of the widget it is created on.
        if (auto *created_on = qobject_cast<QWidget *>(object->parent()); created_on && qobject_cast<QLayout *>(object))
            QCOMPARE(created_on->layout(), object);

        if (layout.isEmpty()) {
            // Guards the table itself: a row with a cell but no layout name would otherwise pass
            // without its cell being compared.
            QCOMPARE(row, -1);
        } else {
            auto *placed_in = child<QLayout>(built.window.get(), layout);
            QVERIFY(placed_in);
            // Looks directly in the named layout and not in layouts nested in it. A label moved
            // from hboxLayout up to gridLayout16 fails here or at its cell, although its parent
            // stays the same.
            QLayoutItem *item = layout_item_of(placed_in, object);
            QVERIFY2(item, "not in its layout");
            const Cell cell = cell_of(placed_in, item);
            QCOMPARE(cell.row, row);
            QCOMPARE(cell.column, column);
            QCOMPARE(cell.row_span, row_span);
            QCOMPARE(cell.column_span, column_span);
            // Every item fills its cell.
            QCOMPARE(item->alignment(), Qt::Alignment());
        }

        // The starting text of label_start is checked on the form alone. For the other objects the
        // window must show the form's text unchanged right after its constructor.
        if (subject == Subject::FORM || text_kept_by_window)
            QCOMPARE(shown_text(object), text);
    }

    void theMechanicsCaptionBeginsWithALatinLetter()
    {
        const Built built = build(Subject::FORM);
        const QString caption = built.ui->radioButton_prof_mechanic->text();
        // The Latin C is U+0043 and the Cyrillic С that looks like it is U+0421, so the difference
        // can't be seen in the source. The code unit is compared as a number, with the cast giving
        // both sides the same type.
        QCOMPARE(caption.at(0).unicode(), char16_t(0x0043));
        // The word in this line is Cyrillic throughout. Retyping either caption on one keyboard
        // layout changes the result without any visible difference in the text.
        QVERIFY(caption != u"Слесарь"_s);
        QCOMPARE(caption.mid(1), u"лесарь"_s);
    }

    void theWindowTitleIsTheDatabasesName_data()
    {
        QTest::addColumn<Subject>("subject");
        QTest::newRow("form") << Subject::FORM;
        QTest::newRow("window") << Subject::WINDOW;
    }

    void theWindowTitleIsTheDatabasesName()
    {
        QFETCH(Subject, subject);
        // The temporary window lives until the end of the whole expression, and windowTitle()
        // returns its string by value, so nothing dangles while the two titles are compared.
        QCOMPARE(build(subject).window->windowTitle(), u"База данных Zarvin"_s);
    }

    void setupUiKeepsAWindowsOwnName()
    {
        QMainWindow window;
        // The name has to be set before setupUi runs, because setupUi looks at the name it finds.
        // The test after this one covers the other case, where the name is empty.
        window.setObjectName(u"somewhere"_s);
        MainWindowForm ui;
        ui.setupUi(&window);
        QCOMPARE(window.objectName(), u"somewhere"_s);
    }

    void setupUiNamesANamelessWindow()
    {
        QMainWindow window;
        MainWindowForm ui;
        ui.setupUi(&window);
        QCOMPARE(window.objectName(), WINDOW_NAME);
    }

    void everyLayoutHasItsSpacingAndMargins_data()
    {
        QTest::addColumn<Subject>("subject");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<QMargins>("margins");

        // The first grid has no number, the rest run from gridLayout1 to gridLayout17. A grid
        // added to the form needs a higher bound here as well as its own row in the table of
        // objects.
        QStringList grids{u"gridLayout"_s};
        for (int i = 1; i <= 17; ++i)
            grids << u"gridLayout%1"_s.arg(i);
        for (const Subject subject : {Subject::FORM, Subject::WINDOW}) {
            const char *subject_name = subject == Subject::FORM ? "form" : "window";
            for (const QString &grid : grids)
                QTest::addRow("%s of the %s", qPrintable(grid), subject_name)
                    << subject << grid << 6 << QMargins(11, 11, 11, 11);
            // Nested in a grid, with no margin of its own.
            QTest::addRow("hboxLayout of the %s", subject_name)
                << subject << u"hboxLayout"_s << 6 << QMargins(0, 0, 0, 0);
        }
    }

    void everyLayoutHasItsSpacingAndMargins()
    {
        QFETCH(Subject, subject);
        QFETCH(QString, layout);
        QFETCH(int, spacing);
        QFETCH(QMargins, margins);

        const Built built = build(subject);
        auto *found = child<QLayout>(built.window.get(), layout);
        QVERIFY(found);
        QCOMPARE(found->spacing(), spacing);
        // For a grid, spacing() gives one value when both directions agree and -1 when they
        // differ. Reading the two directions as well shows which of them is wrong, and a box
        // layout, having one direction, skips this part.
        if (auto *grid = qobject_cast<QGridLayout *>(found)) {
            QCOMPARE(grid->horizontalSpacing(), spacing);
            QCOMPARE(grid->verticalSpacing(), spacing);
        }
        QCOMPARE(found->contentsMargins(), margins);
    }

    // The row and column are those of the spacer's top left cell. The size is the spacer's size
    // hint, not the size it has on screen, so the window need not be shown.
    void theSpacersHaveTheirCellsSizesAndPolicies_data()
    {
        QTest::addColumn<QString>("spacer");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row_span");
        QTest::addColumn<int>("column_span");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSizePolicy::Policy>("horizontal");
        QTest::addColumn<QSizePolicy::Policy>("vertical");

        const auto minimum = QSizePolicy::Minimum;
        const auto expanding = QSizePolicy::Expanding;
        // The group boxes of gridLayout8 stand in rows 1 and 3, and this spacer and the next two
        // in rows 0, 2 and 4. Their vertical policy is Expanding, so they can take up spare height
        // above, between and below the groups.
        QTest::newRow("spacer_info_top") << u"spacer_info_top"_s << u"gridLayout8"_s << 0 << 2 << 1 << 1
                                         << QSize(20, 40) << minimum << expanding;
        QTest::newRow("spacer_info_middle")
            << u"spacer_info_middle"_s << u"gridLayout8"_s << 2 << 0 << 1 << 4 << QSize(20, 40) << minimum << expanding;
        QTest::newRow("spacer_info_bottom")
            << u"spacer_info_bottom"_s << u"gridLayout8"_s << 4 << 0 << 1 << 4 << QSize(20, 16) << minimum << expanding;
        // In gridLayout12 the captions are in column 1 and the inputs in column 3, in rows 0, 2
        // and 4. This spacer keeps the gap in column 2, and the two after it fill rows 1 and 3
        // across five columns, from 0 to 4. Their Minimum policies make the sizes lower bounds.
        QTest::newRow("spacer_salary") << u"spacer_salary"_s << u"gridLayout12"_s << 2 << 2 << 1 << 1 << QSize(21, 20)
                                       << minimum << minimum;
        QTest::newRow("spacer_requirements_row1") << u"spacer_requirements_row1"_s << u"gridLayout12"_s << 1 << 0 << 1
                                                  << 5 << QSize(301, 20) << minimum << minimum;
        QTest::newRow("spacer_requirements_row3") << u"spacer_requirements_row3"_s << u"gridLayout12"_s << 3 << 0 << 1
                                                  << 5 << QSize(311, 21) << minimum << minimum;
    }

    void theSpacersHaveTheirCellsSizesAndPolicies()
    {
        QFETCH(QString, spacer);
        QFETCH(QString, layout);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, row_span);
        QFETCH(int, column_span);
        QFETCH(QSize, size);
        QFETCH(QSizePolicy::Policy, horizontal);
        QFETCH(QSizePolicy::Policy, vertical);

        const Built built = build(Subject::FORM);
        const MainWindowForm &ui = *built.ui;
        // A QSpacerItem is a layout item but not a QObject, so it has no object name and can't be
        // found through the window. The form's own pointers are the way to it, and the names in
        // the table are the keys of this hash.
        const QHash<QString, QSpacerItem *> members{
            {u"spacer_info_top"_s, ui.spacer_info_top},
            {u"spacer_info_middle"_s, ui.spacer_info_middle},
            {u"spacer_salary"_s, ui.spacer_salary},
            {u"spacer_requirements_row3"_s, ui.spacer_requirements_row3},
            {u"spacer_requirements_row1"_s, ui.spacer_requirements_row1},
            {u"spacer_info_bottom"_s, ui.spacer_info_bottom},
        };
        // A name missing from the hash gives a null pointer, so a row added to the table without
        // an entry above stops at the check that follows.
        QSpacerItem *item = members.value(spacer);
        QVERIFY(item);
        auto *grid = child<QGridLayout>(built.window.get(), layout);
        QVERIFY(grid);
        // itemAtPosition finds an item in any cell it covers: spacer_info_middle, with four
        // columns from column 0, would also be found at column 3. The comparison of cell_of's
        // result below is what fixes the top left corner and the spans.
        QCOMPARE(grid->itemAtPosition(row, column), item);
        const Cell cell = cell_of(grid, item);
        QCOMPARE(cell.row, row);
        QCOMPARE(cell.column, column);
        QCOMPARE(cell.row_span, row_span);
        QCOMPARE(cell.column_span, column_span);
        QCOMPARE(item->alignment(), Qt::Alignment());
        QCOMPARE(item->sizeHint(), size);
        QCOMPARE(item->sizePolicy().horizontalPolicy(), horizontal);
        QCOMPARE(item->sizePolicy().verticalPolicy(), vertical);
    }

    // A row holds the form's value and what becomes of it in the window. When a property of the
    // form changes, the value changes here; when the constructor starts or stops overriding it,
    // the last field does.
    void theFormSetsItsProperties_data()
    {
        QTest::addColumn<Subject>("subject");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<InWindow>("in_window");

        struct Row
        {
            const char16_t *name;
            const char *property;
            // Compared with what QObject::property() returns. Enums, flags and size policies go in
            // through QVariant::fromValue with the property's own type, while sizes, dates,
            // numbers and booleans convert by themselves.
            QVariant value;
            InWindow in_window;
        };
        const auto kept = InWindow::KEPT;
        const auto fitted = InWindow::FITTED_TO_CONTENT;
        const auto replaced = InWindow::REPLACED;
        // Comparing two size policies covers more than the two directions: the stretch factors and
        // the height-for-width flag count as well, and have to be at their defaults, as they are
        // here.
        QSizePolicy minimum_policy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        // clang-format off
        const Row rows[] = {
            {u"zarvinMainWindowClass", "windowModality", QVariant::fromValue(Qt::NonModal), kept},
            {u"zarvinMainWindowClass", "sizePolicy", QVariant::fromValue(minimum_policy), kept},
            {u"zarvinMainWindowClass", "maximumSize", QSize(2000, 1800), kept},
            {u"zarvinMainWindowClass", "baseSize", QSize(700, 500), kept},
            {u"zarvinMainWindowClass", "dockNestingEnabled", false, kept},
            {u"zarvinMainWindowClass", "dockOptions", QVariant::fromValue(QMainWindow::DockOptions(QMainWindow::AnimatedDocks)), kept},
            {u"zarvinMainWindowClass", "unifiedTitleAndToolBarOnMac", false, kept},
            {u"groupBox_all_records", "maximumSize", QSize(400, NO_LIMIT), fitted},
            {u"listWidget_main", "minimumSize", QSize(345, 0), kept},
            {u"listWidget_main", "editTriggers", QVariant::fromValue(QAbstractItemView::EditTriggers(QAbstractItemView::NoEditTriggers)), kept},
            {u"listWidget_main", "selectionMode", QVariant::fromValue(QAbstractItemView::SingleSelection), kept},
            {u"listWidget_main", "verticalScrollMode", QVariant::fromValue(QAbstractItemView::ScrollPerPixel), kept},
            {u"listWidget_main", "horizontalScrollMode", QVariant::fromValue(QAbstractItemView::ScrollPerPixel), kept},
            {u"listWidget_main", "resizeMode", QVariant::fromValue(QListView::Fixed), kept},
            {u"listWidget_main", "modelColumn", 0, kept},
            {u"stackedWidget_browser", "sizePolicy", QVariant::fromValue(minimum_policy), kept},
            {u"stackedWidget_browser", "maximumSize", QSize(1000, 50), fitted},
            {u"stackedWidget_browser", "frameShape", QVariant::fromValue(QFrame::NoFrame), kept},
            {u"stackedWidget_browser", "frameShadow", QVariant::fromValue(QFrame::Plain), kept},
            {u"stackedWidget_info", "maximumSize", QSize(500, NO_LIMIT), fitted},
            {u"stackedWidget_info", "contextMenuPolicy", QVariant::fromValue(Qt::NoContextMenu), kept},
            {u"stackedWidget_info", "frameShape", QVariant::fromValue(QFrame::Box), kept},
            {u"stackedWidget_info", "frameShadow", QVariant::fromValue(QFrame::Sunken), kept},
            {u"dateEdit_birthday", "maximumDate", QDate(2000, 12, 31), replaced},
            {u"dateEdit_birthday", "minimumDate", QDate(1900, 1, 1), replaced},
            {u"dateEdit_birthday", "date", QDate(1900, 1, 2), replaced},
            {u"radioButton_education_sr", "mouseTracking", true, kept},
            {u"radioButton_education_not_full", "mouseTracking", true, kept},
            {u"radioButton_education_full", "mouseTracking", true, kept},
            {u"spinBox_experience", "minimum", 0, kept},
            {u"spinBox_experience", "maximum", 60, replaced},
            {u"spinBox_experience", "singleStep", 1, kept},
            {u"spinBox_experience", "value", 0, kept},
            {u"spinBox_salary", "buttonSymbols", QVariant::fromValue(QAbstractSpinBox::PlusMinus), kept},
            {u"spinBox_salary", "minimum", 1000, kept},
            {u"spinBox_salary", "maximum", 100000, kept},
            {u"spinBox_salary", "singleStep", 500, kept},
            {u"spinBox_salary", "value", 5000, kept},
            {u"groupBox_basic", "minimumSize", QSize(0, 150), fitted},
            {u"groupBox_basic", "maximumSize", QSize(1000, 150), fitted},
            // A browser scrolls what does not fit, so its limit always holds.
            {u"info_label_contacts", "maximumSize", QSize(160, 60), kept},
            {u"info_label_contacts", "frameShape", QVariant::fromValue(QFrame::NoFrame), kept},
            {u"info_label_contacts", "frameShadow", QVariant::fromValue(QFrame::Sunken), kept},
            {u"info_label_contacts", "openExternalLinks", true, kept},
            // The window's layout places the bar once the window is shown.
            {u"menuBar", "geometry", QRect(0, 0, 872, 22), replaced},
        };
        // clang-format on
        for (const Subject subject : {Subject::FORM, Subject::WINDOW}) {
            for (const Row &row : rows) {
                // A replaced value has no row for the window, so this table says nothing about
                // what the constructor puts in its place. The form's value is still tested.
                if (subject == Subject::WINDOW && row.in_window == replaced)
                    continue;
                QTest::addRow("%s %s of the %s", qPrintable(QString::fromUtf16(row.name)), row.property,
                              subject == Subject::FORM ? "form" : "window")
                    << subject << QString::fromUtf16(row.name) << QByteArray(row.property) << row.value
                    << row.in_window;
            }
        }
    }

    void theFormSetsItsProperties()
    {
        QFETCH(Subject, subject);
        QFETCH(QString, name);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QFETCH(InWindow, in_window);

        const Built built = build(subject);
        QObject *object = object_named(built.window.get(), name);
        QVERIFY(object);
        // property() does not fail on an unknown name but returns an invalid variant. The check
        // after it keeps a misspelled property in the table from looking like a wrong value.
        const QVariant actual = object->property(property.constData());
        QVERIFY2(actual.isValid(), "no such property");
        if (subject == Subject::WINDOW && in_window == InWindow::FITTED_TO_CONTENT) {
            // The form's limit, or the content's minimum where that is larger.
            const QSize needed = qobject_cast<QWidget *>(object)->minimumSizeHint();
            const QSize form = value.toSize();
            const bool is_minimum = property == "minimumSize";
            // Works on width and height separately. Take groupBox_basic with a content hint of 400
            // by 170: its minimum QSize(0, 150) becomes QSize(0, 170), as a minimum of 0 sets no
            // limit and stays 0, and its maximum QSize(1000, 150) becomes QSize(1000, 170).
            // NO_LIMIT is larger than any hint and stays as it is.
            const auto fitted = [is_minimum](int limit, int content) {
                return is_minimum && limit == 0 ? 0 : std::max(limit, content);
            };
            QCOMPARE(actual.toSize(),
                     QSize(fitted(form.width(), needed.width()), fitted(form.height(), needed.height())));
        } else if (value.userType() == QMetaType::QSize) {
            // Compared as QSize and not as variants, so a failure prints the two sizes.
            QCOMPARE(actual.toSize(), value.toSize());
        } else {
            QCOMPARE(actual, value);
        }
    }

    void theWindowHasItsSize()
    {
        const Built form = build(Subject::FORM);
        // The size set by setupUi, read before the window is shown, so no layout or window manager
        // has had a chance to change it.
        QCOMPARE(form.window->size(), QSize(872, 705));

        zarvinMainWindow window;
        // A smaller screen makes the window fit itself to it: test_small_screen
        // checks that.
        const QSize free = window.screen()->availableGeometry().size();
        const QSize needed = window.minimumSizeHint();
        // One side that does not fit is enough to skip the rest. The check stands before show(),
        // so the window is not yet adjusted to the screen when its needs are measured. The form's
        // size above has been tested by then.
        if (needed.width() > free.width() || needed.height() > free.height())
            QSKIP("The screen is smaller than the window; Qt 5's offscreen platform has only a small one");
        window.show();
        // The size is final once the window is exposed and its layout has run; reading it straight
        // after show() could give an earlier one.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // expandedTo takes the larger value on each side. With a minimum hint of 900 by 600 the
        // expected size is 900 by 705: wide fonts may stretch the window past the form's size but
        // nothing may shrink it.
        QCOMPARE(window.size(), QSize(872, 705).expandedTo(window.minimumSizeHint()));
    }

    void theStackedWidgetsHoldTheirPagesInOrder_data()
    {
        QTest::addColumn<QString>("stacked_widget");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("record buttons and captions")
            << u"stackedWidget_browser"_s << QStringList{u"page"_s, u"page_3"_s, u"page_2"_s};
        QTest::newRow("editor, start page and card")
            << u"stackedWidget_info"_s << QStringList{u"page_main"_s, u"page_unactive"_s, u"info"_s};
        QTest::newRow("save and cancel buttons") << u"stackedWidget_edit"_s << QStringList{u"page_6"_s, u"page_7"_s};
    }

    // Reads the pages by index and collects their names, so one comparison covers their number,
    // their names and their order. Order matters to code that picks a page by its index, and the
    // names do not follow it: page_3 comes before page_2.
    void theStackedWidgetsHoldTheirPagesInOrder()
    {
        QFETCH(QString, stacked_widget);
        QFETCH(QStringList, pages);

        const Built built = build(Subject::FORM);
        auto *stack = child<QStackedWidget>(built.window.get(), stacked_widget);
        QVERIFY(stack);
        QStringList actual;
        for (int i = 0; i < stack->count(); ++i)
            actual << stack->widget(i)->objectName();
        QCOMPARE(actual, pages);
        // The form leaves the first page of each stack in front: the record buttons, the editor,
        // and the save and cancel buttons.
        QCOMPARE(stack->currentIndex(), 0);
    }

    void thePage7IsEmpty()
    {
        const Built built = build(Subject::FORM);
        QVERIFY(!built.ui->page_7->layout());
        // A layout is a child of its widget too, so an empty list rules out layouts, widgets and
        // other objects at once.
        QVERIFY(built.ui->page_7->children().isEmpty());
    }

    void theBarsAreAttachedAndEmpty()
    {
        const Built built = build(Subject::FORM);
        const MainWindowForm &ui = *built.ui;
        QMainWindow *window = built.window.get();
        QCOMPARE(window->centralWidget(), ui.centralWidget);
        // menuBar() and statusBar() create a bar when the window has none, so a null check would
        // prove nothing. Comparing with the form's pointers shows that the form's own bars are the
        // ones attached.
        QCOMPARE(window->menuBar(), ui.menuBar);
        QCOMPARE(window->statusBar(), ui.statusBar);
        // A tool bar that was created but never added to the window gives NoToolBarArea, although
        // it would still be a child of the window.
        QCOMPARE(window->toolBarArea(ui.mainToolBar), Qt::TopToolBarArea);
        QVERIFY(ui.menuBar->actions().isEmpty());
        QVERIFY(ui.mainToolBar->actions().isEmpty());
        QVERIFY(ui.statusBar->currentMessage().isEmpty());
    }

    void theFocusChainFollowsTheTabOrder()
    {
        // The widgets that take Tab, in the order of the focus chain.
        const Built built = build(Subject::FORM);
        QStringList stops;
        // The chain is a ring through all widgets of the window, so the starting point decides
        // where the collected list begins. It has to be the first name of TAB_ORDER for the two
        // lists to line up.
        QWidget *start = built.ui->lineEdit_name;
        QWidget *widget = start;
        do {
            // Visibility is not asked about, so the stops include widgets on pages that are not in
            // front. This makes the test complete where pressing Tab can't be: a new input widget
            // missing from TAB_ORDER adds a name here and fails the comparison.
            if (takes_tab(widget) && !inside_tab_stop(widget))
                stops << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != start);
        QCOMPARE(stops, TAB_ORDER);
    }

    void tabVisitsTheReachableWidgetsInTabOrder_data()
    {
        QTest::addColumn<Activity>("activity");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("start page") << Activity::START_PAGE
                                    << QStringList{u"listWidget_main"_s, u"pushButton_new_record"_s};
        // The part of the tab order that the three editor rows share, from the requirements to the
        // save and cancel buttons. The rows differ in the radio buttons and the disablement group
        // before it.
        const QStringList editor_end{
            u"spinBox_experience"_s,     u"spinBox_salary"_s,           u"lineEdit_contacts"_s,
            u"pushButton_save_record"_s, u"pushButton_cancel_record"_s,
        };
        QTest::newRow("editor of a new record") << Activity::CREATING
                                                << QStringList{u"lineEdit_name"_s,
                                                               u"dateEdit_birthday"_s,
                                                               u"radioButton_sex_male"_s,
                                                               u"radioButton_prof_mechanic"_s,
                                                               u"radioButton_education_sr"_s,
                                                               u"checkBox_disablement"_s} +
                                                       editor_end;
        QTest::newRow("editor of a new record with a disability") << Activity::CREATING_WITH_DISABLEMENT
                                                                  << QStringList{u"lineEdit_name"_s,
                                                                                 u"dateEdit_birthday"_s,
                                                                                 u"radioButton_sex_male"_s,
                                                                                 u"radioButton_prof_mechanic"_s,
                                                                                 u"radioButton_education_sr"_s,
                                                                                 u"checkBox_disablement"_s,
                                                                                 u"radioButton_disablement_1"_s} +
                                                                         editor_end;
        // The three radio buttons are the ones bring_to() clicks before it saves and reopens the
        // record. The disablement box stays unticked there, so none of its three group buttons is
        // expected.
        QTest::newRow("editor of a stored record")
            << Activity::EDITING
            << QStringList{u"lineEdit_name"_s,           u"dateEdit_birthday"_s,          u"radioButton_sex_female"_s,
                           u"radioButton_prof_lawyer"_s, u"radioButton_education_full"_s, u"checkBox_disablement"_s} +
                   editor_end;
        QTest::newRow("card of a record")
            << Activity::BROWSING
            << QStringList{u"listWidget_main"_s, u"pushButton_new_record"_s, u"pushButton_edit_record"_s,
                           u"pushButton_delete_record"_s, u"info_label_contacts"_s};
    }

    // Checks the same list twice, first from the state of the widgets and then by pressing Tab. A
    // failure in the first comparison points at the pages or the enabled state, a failure in the
    // last ones at the focus chain.
    void tabVisitsTheReachableWidgetsInTabOrder()
    {
        QFETCH(Activity, activity);
        QFETCH(QStringList, expected);

        zarvinMainWindow window;
        window.show();
        window.activateWindow();
        // QApplication::focusWidget() answers for the active window. Without the wait it could be
        // null or belong to nothing in this window when the keys are sent.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        bring_to(&window, activity);

        // A person reaches the widgets of the tab order that are shown and
        // enabled, in that order; of a group of radio buttons only the
        // checked one (the arrow keys move within the group).
        QStringList reachable;
        for (const QString &name : TAB_ORDER) {
            auto *widget = child<QWidget>(&window, name);
            auto *radio = qobject_cast<QRadioButton *>(widget);
            // isVisible() is false for a widget on a page that is not in front, and isEnabled() is
            // false when a parent is disabled, so neither pages nor groups need a check of their
            // own.
            if (widget->isVisible() && widget->isEnabled() && (!radio || radio->isChecked()))
                reachable << name;
        }
        QCOMPARE(reachable, expected);

        // Tab round the window once. The date field takes Tab from its day to
        // its month and year before it hands on, so a widget may keep the
        // focus for more than one press.
        child<QWidget>(&window, expected.first())->setFocus(Qt::TabFocusReason);
        QStringList visited{QApplication::focusWidget()->objectName()};
        // The bound stops a Tab that never comes round. The date field needs three presses and the
        // others one, so the 11 widgets of a new record take 13 presses, well within 33. Three
        // times the count is enough even if each widget took as many presses as the date.
        for (int presses = 0; presses < 3 * expected.size(); ++presses) {
            // The key goes to whichever widget has the focus now, looked up again on each press,
            // as focus moves between presses.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            // Back at the start, the round is complete, and the name is not added a second time.
            // This needs a first widget that gives up the focus on the first press, as the list
            // and the name field do; the date field in first place would end the loop at once.
            if (focus->objectName() == visited.first())
                break;
            // Compares with the last name alone, so the presses inside the date field are folded
            // into one entry, while a widget visited again later is recorded twice and fails the
            // comparison.
            if (focus->objectName() != visited.last())
                visited << focus->objectName();
        }
        QCOMPARE(visited, expected);
        // Separates a finished round from a loop that ran out of presses: in the second case the
        // focus is still on some other widget.
        QCOMPARE(QApplication::focusWidget()->objectName(), expected.first());
    }

    // The tool bar strip and the window's free edges offer no menu: the only
    // item would be the empty tool bar's, without a text.
    void aRightClickOnTheToolBarStripOpensNoMenu()
    {
        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *toolbar = window.findChild<QToolBar *>(u"mainToolBar"_s);
        QVERIFY(toolbar);
        // The strip has no actions, so its centre lies on the bar itself and not on a button. The
        // event carries the point twice, relative to the bar and on the screen, where a menu would
        // open.
        const QPoint inside = toolbar->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, toolbar->mapToGlobal(inside));
        // Set up before the event is sent, in case a menu runs its own event loop: sendEvent would
        // then not return, but the timer fires inside that loop and closes the menu. Without a
        // menu there is no popup and the timer does nothing.
        QTimer::singleShot(0, [] {
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
        });
        // Delivered at once, before the next line runs. A context menu event that the bar does not
        // accept passes on to its parent, so the window's own handling is tested as well.
        QApplication::sendEvent(toolbar, &event);
        QVERIFY(!QApplication::activePopupWidget());
        // Complements the line before it: a menu already closed by the timer is no longer the
        // active popup, but may still exist as a child of the window. Without a name the search
        // matches a QMenu at any depth.
        QVERIFY(!window.findChild<QMenu *>());
    }
};

ZARVIN_TEST_MAIN(FormTest)
#include "test_form.moc"
