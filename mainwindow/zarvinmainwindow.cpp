// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "zarvinmainwindow.h"

#include "qtcompat.h"

#include "activationpaint.h"
#include "buttonkeys.h"
#include "cachedrowdelegate.h"
#include "contentfit.h"
#include "dateentry.h"
#include "daywatch.h"
#include "editordates.h"
#include "editorhints.h"
#include "frameedges.h"
#include "groupboxpictures.h"
#include "keeponscreen.h"
#include "linkopening.h"
#include "listselection.h"
#include "logo.h"
#include "numberentry.h"
#include "radiofocus.h"
#include "recordcard.h"
#include "rowfocus.h"
#include "screenreader.h"
#include "texttaker.h"

#include <QDate>
#include <QEvent>
#include <QPixmap>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextCursor>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString DEFAULT_FIO = u"Не Указано"_s;
const QString DEFAULT_CONTACTS = u"Не указано"_s;
const QString NO_DISABLEMENT = u"Нет"_s;
const QString NO_EXPERIENCE = u"Отсутствует"_s;
const QString CAPACITY_TOOLTIP = u"Картотека вмещает не более %1 записей"_s;
// The field counts a character outside the Basic Multilingual Plane, as most
// emoji are, twice, and a composed one by its parts.
const QString CONTACTS_LIMIT_TOOLTIP =
    u"Поле вмещает не более %1 знаков; эмодзи и некоторые редкие знаки считаются за два и больше"_s;
const QString BIRTHDAY_PATTERN = u"(dd.MM.yyyy)"_s;
const QString UNFINISHED_DATE_HINT = u"Введите дату рождения полностью: день, месяц и год, от %1 до %2."_s;
const QString UNFINISHED_EXPERIENCE_HINT = u"Введите стаж целым числом лет, от %1 до %2."_s;
const QString UNFINISHED_SALARY_HINT = u"Введите зарплату числом рублей, от %1 до %2."_s;
const QString DATE_HINT_PATTERN = u"dd.MM.yyyy"_s;
const QString SALARY_DIGIT_REFUSED = u"Зарплата — не более %1 рублей."_s;
const QString EXPERIENCE_DIGIT_REFUSED = u"Стаж работы — не более %1 при рождении в %2 году."_s;
const QString EXPERIENCE_LOWERED = u"Стаж работы уменьшен до %1: при рождении в %2 году больше не бывает."_s;
// What a screen reader is told of what the window does.
const QString EMPTY_LIST_DESCRIPTION = u"Записей нет."_s;
const QString EMPTY_NOTICE = u"Записей нет. Чтобы создать запись, нажмите «Создать», Alt+С."_s;
const QString CREATING_TASK = u"Создание новой записи"_s;
const QString EDITING_TASK = u"Редактирование записи: %1"_s;
const QString SAVED_NOTICE = u"Запись сохранена: %1. Место в списке: %2 из %3."_s;
const QString CREATING_CANCELLED_NOTICE = u"Новая запись не сохранена."_s;
const QString EDITING_CANCELLED_NOTICE = u"Изменения не сохранены."_s;
const QString DELETED_NOTICE = u"Запись удалена: %1. Осталось записей: %2."_s;
const QString CURRENT_NOTICE = u" Текущая запись: %1."_s;

constexpr int CONTACTS_MAX_LENGTH = 100;
constexpr int DEFAULT_SALARY = 10000;

// Calls `set` with `next` unless that is what `shown` holds already. What the
// window shows is set only when it changes: the same range, card or
// description set again would be laid out, painted or told to a screen
// reader once more, for nothing.
template<typename T, typename Set> void set_if_changed(const T &shown, const T &next, Set &&set)
{
    if (!(shown == next))
        set(next);
}

} // namespace

zarvinMainWindow::zarvinMainWindow(QWidget *parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    // The form itself: built, its fields' rules and limits, its eight
    // connections.
    ui.setupUi(this);
    count = 0;
    current = -1;
    ui.lineEdit_name->setValidator(&name_validator);

    set_birth_date_range(QDate::currentDate());
    on_date(ui.dateEdit_birthday->minimumDate());

    ui.lineEdit_contacts->setMaxLength(CONTACTS_MAX_LENGTH);
    ui.lineEdit_contacts->setValidator(&contacts_validator);

    // These eight are string connections on purpose: the benchmark
    // (bench/actionlist.cpp) cuts and rejoins them by the same SIGNAL and
    // SLOT strings to time each slot alone. A pointer-to-member connect, or a
    // slot renamed, compiles and leaves the benchmark's disconnect finding
    // nothing, and its floors silently measuring something else.
    connect(ui.pushButton_new_record, SIGNAL(clicked()), this, SLOT(on_new_record()));
    connect(ui.pushButton_save_record, SIGNAL(clicked()), this, SLOT(on_save()));
    connect(ui.pushButton_cancel_record, SIGNAL(clicked()), this, SLOT(on_cancel()));
    connect(ui.pushButton_edit_record, SIGNAL(clicked()), this, SLOT(on_edit()));
    connect(ui.pushButton_delete_record, SIGNAL(clicked()), this, SLOT(on_delete_record()));
    connect(ui.dateEdit_birthday, SIGNAL(dateChanged(QDate)), this, SLOT(on_date(QDate)));
    connect(ui.checkBox_disablement, SIGNAL(clicked()), this, SLOT(on_checBox_disablement()));
    connect(ui.listWidget_main, SIGNAL(currentItemChanged(QListWidgetItem *, QListWidgetItem *)), this,
            SLOT(on_item_changed(QListWidgetItem *, QListWidgetItem *)));

    // Dropped and pasted text goes into the fields under their rules too.
    // Though a workaround, it is set up with the rules, before anything else
    // watches the fields: a filter installed later sees an event first, and
    // explain_name_refusals must see a paste before TextTaker takes it.
    take_text_whole(ui.lineEdit_name, TextEnds::Trimmed, LineBreaks::AsTheyAre, DEFAULT_FIO);
    take_text_whole(ui.lineEdit_contacts, TextEnds::AsTheyAre, LineBreaks::AsShown, QString());

    // What the program adds to the form, one call for each kind: the paint
    // caches, the form's own behaviour, and last the toolkit's workarounds,
    // which measure, describe and watch what the behaviour has set up.
    // Besides the eight connections above, it connects only these, each in
    // the step named (setup_keys, setup_input and setup_day are steps of
    // setup_behaviour):
    //   Escape, a shortcut of pushButton_cancel_record -> its click   setup_keys
    //   inputRejected of lineEdit_name, lineEdit_contacts -> a hint   setup_input
    //   valueChanged of spinBox_experience -> its suffix, the chosen   setup_input
    //   inputRejected of the spin boxes' editors -> a hint            setup_input
    //   selection and current row of the list -> one highlighted row setup_workarounds
    //   anchorClicked of info_label_contacts -> opened, or a hint      setup_input
    //   currentChanged of stackedWidget_info -> its accessible name   setup_workarounds
    //   the birth date's part and focus -> its description, a notice  setup_workarounds
    //   dayChanged of the day watch -> the card's age, the bounds     setup_day
    //   the focus, the list's current row -> scrolled into sight      setup_workarounds
    // and it watches events in these places: ButtonKeys (the key presses
    // for this window, and the presses on its buttons),
    // GroupBoxPictures and the logo's picture (their paints),
    // take_text_whole (drops and pastes into the fields),
    // land_tab_on_checked_options (the radio buttons' focus),
    // explain_name_refusals (the name field's keys), explain_at (the
    // application's held keys), the list's rule (its viewport's drags),
    // tell_current_row_with_focus (the list's focus), DateEntry and
    // keep_typed_number (what is typed into the birth date and the numbers),
    // setup_screen_reader and paint_again_on_activation (the window becoming
    // active or not) and keep_on_screen (the window's moves, its screen and
    // what it needs, the wheel over the fields). The window's own changeEvent
    // follows its font and style.
    setup_paint_caches();
    setup_behaviour();
    setup_workarounds();

    enter_state(State::Empty);
}

// The list's rows and the group boxes, kept as pictures, and the right
// panel's frame painted only where its lines are (paintcache/).
void zarvinMainWindow::setup_paint_caches()
{
    ui.listWidget_main->setItemDelegate(new CachedRowDelegate(ui.listWidget_main));
    new GroupBoxPictures(this);
    new FrameEdges(this, {ui.stackedWidget_info});
}

// What the program adds to the form's own behaviour: the logo, the name on
// the card as plain text, the keys, what the fields take and say, the links,
// a new day.
void zarvinMainWindow::setup_behaviour()
{
    show_logo();
    // Names are plain text, whatever they hold.
    ui.info_label_fio->setTextFormat(Qt::PlainText);
    setup_keys();
    setup_input();
    setup_day();
}

// Where the toolkit falls short and the window corrects it (workarounds/):
// the list's one highlighted row and its focus, what a screen reader is told,
// the form's size limits, the fit to a small screen. Dropped and pasted text
// is taken with the fields' rules, in the form's steps.
void zarvinMainWindow::setup_workarounds()
{
    keep_highlight_on_current_row(ui.listWidget_main);
    tell_current_row_with_focus(ui.listWidget_main);
    setup_screen_reader(this, ui.stackedWidget_info, ui.dateEdit_birthday, [this] {
        return count == 0 ? EMPTY_NOTICE : QString();
    });
    content_fit = new ContentFit(this, ui.info, {ui.pushButton_edit_record, ui.pushButton_delete_record});
    keep_on_screen(this);
    paint_again_on_activation(this);
}

// The keys and clicks that press the buttons, and where the focus goes on a click.
void zarvinMainWindow::setup_keys()
{
    new ButtonKeys(this, {ui.pushButton_new_record, ui.pushButton_edit_record, ui.pushButton_delete_record,
                          ui.pushButton_save_record, ui.pushButton_cancel_record});
    land_tab_on_checked_options(this);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), ui.pushButton_cancel_record);
    escape->setAutoRepeat(false);
    QObject::connect(escape, &QShortcut::activated, ui.pushButton_cancel_record, &QAbstractButton::click);
    // A click on Save leaves the focus, and with it an unfinished number or
    // date, in its field: the field would otherwise put its last valid value
    // back the moment it loses the focus, and that value would be saved
    // unseen.
    ui.pushButton_save_record->setFocusPolicy(Qt::TabFocus);
    // The record buttons leave the focus where it is when clicked, in the
    // list, which is where the keyboard goes on after them anyway; taking it
    // away and back repainted the whole list twice.
    for (QPushButton *button : {ui.pushButton_new_record, ui.pushButton_edit_record, ui.pushButton_delete_record})
        button->setFocusPolicy(Qt::TabFocus);
    // The tool bar holds nothing: a grip on it would only tear it off into an
    // empty window of its own, which takes the keyboard away.
    ui.mainToolBar->setMovable(false);
    ui.mainToolBar->setFloatable(false);
    // The window's own menu would offer only the empty tool bar, as an item
    // with no text.
    setContextMenuPolicy(Qt::NoContextMenu);
}

// What the fields take, and how they say what they refuse.
void zarvinMainWindow::setup_input()
{
    explain_name_refusals(ui.lineEdit_name, ui.lineEdit_name->toolTip());
    explain_refusals(ui.lineEdit_contacts, CONTACTS_LIMIT_TOOLTIP.arg(CONTACTS_MAX_LENGTH));
    follow_years_word(ui.spinBox_experience);
    new DateEntry(ui.dateEdit_birthday, [this] {
        return unfinished_field_hint(ui.dateEdit_birthday);
    });
    keep_typed_number(
        ui.spinBox_experience,
        [this] {
            return unfinished_field_hint(ui.spinBox_experience);
        },
        [this](bool digit) {
            const int maximum = ui.spinBox_experience->maximum();
            return digit ? EXPERIENCE_DIGIT_REFUSED.arg(QString::number(maximum) + u' ' + years_word(maximum))
                               .arg(ui.dateEdit_birthday->date().year())
                         : unfinished_field_hint(ui.spinBox_experience);
        });
    keep_typed_number(
        ui.spinBox_salary,
        [this] {
            return unfinished_field_hint(ui.spinBox_salary);
        },
        [this](bool digit) {
            return digit ? SALARY_DIGIT_REFUSED.arg(ui.spinBox_salary->maximum())
                         : unfinished_field_hint(ui.spinBox_salary);
        });
    // The experience the operator chose, which a later birth year may lower
    // for a while: it comes back when the year allows it again.
    connect(ui.spinBox_experience, qOverload<int>(&QSpinBox::valueChanged), this, [this](int value) {
        if (!following_birth_date)
            chosen_experience = value;
    });
    open_links_outside(ui.info_label_contacts);
}

// A new day, after midnight or with the system date set forward or back,
// while the program runs.
void zarvinMainWindow::setup_day()
{
    day_watch = new DayWatch(this);
    connect(day_watch, &DayWatch::dayChanged, this, &zarvinMainWindow::follow_day);
}

// The card shows the age on the new day, and the next editor opens with its
// birth dates; an open editor keeps the ones it opened with until it closes.
void zarvinMainWindow::follow_day(QDate today)
{
    if (editor_open())
        return;
    set_birth_date_range(today);
    for (int row = 0; row < count; ++row)
        describe_row(row, today);
    if (state == State::Browsing && has_current_slot())
        show_record();
}

void zarvinMainWindow::set_birth_date_range(QDate today, QDate held)
{
    const BirthDateRange range = birth_date_range(today, held);
    QDateEdit *field = ui.dateEdit_birthday;
    set_if_changed(std::pair(field->minimumDate(), field->maximumDate()), std::pair(range.minimum, range.maximum),
                   [field](const std::pair<QDate, QDate> &bounds) {
                       field->setDateRange(bounds.first, bounds.second);
                   });
}

zarvinMainWindow::~zarvinMainWindow() = default;

void zarvinMainWindow::on_new_record()
{
    if ((state != State::Empty && state != State::Browsing) || count >= RECORD_CAPACITY)
        return;
    set_birth_date_range(day_watch->check());
    reset_editor();
    current = count;
    ui.page_main->setAccessibleName(CREATING_TASK);
    enter_state(State::Creating);
}

void zarvinMainWindow::on_edit()
{
    if (state != State::Browsing || !has_current_slot())
        return;
    set_birth_date_range(day_watch->check(), records[current].birthday);
    load_editor();
    ui.page_main->setAccessibleName(EDITING_TASK.arg(records[current].fio));
    enter_state(State::Editing);
}

void zarvinMainWindow::on_save()
{
    if (!editor_open() || !has_current_slot())
        return;
    if (QAbstractSpinBox *unfinished = first_unfinished_field()) {
        unfinished->setFocus(Qt::OtherFocusReason);
        explain_at(unfinished, unfinished_field_hint(unfinished));
        return;
    }
    store_editor();
    const bool appended = current == count;
    const QString row_text = list_item_text(records[current]);
    if (appended) {
        auto *item = new QListWidgetItem(row_text);
        item->setData(Qt::AccessibleTextRole, spoken_words(row_text));
        ui.listWidget_main->addItem(item);
        measure_row(current);
        ++count;
    } else {
        QListWidgetItem *item = ui.listWidget_main->item(current);
        item->setData(Qt::DisplayRole, row_text);
        item->setData(Qt::AccessibleTextRole, spoken_words(row_text));
        measure_row(current);
    }
    describe_row(current, QDate::currentDate());
    enter_state(State::Browsing);
    if (appended)
        ui.listWidget_main->setCurrentRow(current);
    else
        show_current_row();
    say(this, SAVED_NOTICE.arg(records[current].fio).arg(current + 1).arg(count));
}

void zarvinMainWindow::on_cancel()
{
    if (!editor_open())
        return;
    const bool creating = state == State::Creating;
    enter_state(count == 0 ? State::Empty : State::Browsing);
    show_current_row();
    say(this, (creating ? CREATING_CANCELLED_NOTICE : EDITING_CANCELLED_NOTICE) + current_notice());
}

void zarvinMainWindow::on_item_changed(QListWidgetItem * /*current_item*/, QListWidgetItem * /*previous_item*/)
{
    // While the editor is open, `current` is the slot it works on.
    if (editor_open())
        return;
    current = ui.listWidget_main->currentRow();
    if (current >= count)
        ui.listWidget_main->setCurrentRow(0);
    else if (current >= 0)
        show_record();
}

void zarvinMainWindow::on_delete_record()
{
    if (state != State::Browsing || !has_current_slot())
        return;
    const int removed = current;
    const QString removed_fio = records[removed].fio;
    std::copy(records + removed + 1, records + count, records + removed);
    --count;
    {
        // While the row leaves the list, the list reports a new current row
        // with the old numbering, the removed row still in place. The row that
        // takes its place is chosen below, once the numbering is final.
        const QSignalBlocker blocker(ui.listWidget_main);
        delete ui.listWidget_main->takeItem(removed);
        if (count > 0)
            ui.listWidget_main->setCurrentRow(std::min(removed, count - 1));
    }
    if (count == 0) {
        current = -1;
        enter_state(State::Empty);
    } else {
        enter_state(State::Browsing);
        show_current_row();
    }
    say(this, DELETED_NOTICE.arg(removed_fio).arg(count) + current_notice());
}

// The record shown once the editor closes or a record goes, in the words of
// its row, for a screen reader; when there is none, how to create one.
QString zarvinMainWindow::current_notice() const
{
    if (count == 0)
        return u' ' + EMPTY_NOTICE;
    return CURRENT_NOTICE.arg(list_item_text(records[current]));
}

// What each state shows, and where the keyboard goes on: the name field when
// the editor opens, the list when it closes with records to browse, and the
// button that creates one when there are none.
void zarvinMainWindow::enter_state(State next)
{
    state = next;
    const bool editing = editor_open();
    // The keyboard moves first, and only then is what held it hidden or
    // disabled: a focus widget that is hidden or disabled hands the focus on
    // by itself, and a screen reader told of that step may miss the next one.
    // The pages are the form's own widgets: under the list, ui.page (the
    // buttons), ui.page_3 (creating) and ui.page_2 (editing); on the right,
    // ui.page_main (the editor), ui.page_unactive (the start page) and
    // ui.info (the card).
    switch (next) {
    case State::Empty:
        ui.stackedWidget_browser->setCurrentWidget(ui.page);
        ui.pushButton_new_record->setFocus(Qt::OtherFocusReason);
        break;
    case State::Browsing:
        ui.listWidget_main->setEnabled(true);
        ui.listWidget_main->setFocus(Qt::OtherFocusReason);
        break;
    case State::Creating:
    case State::Editing:
        ui.stackedWidget_info->setCurrentWidget(ui.page_main);
        ui.lineEdit_name->setFocus(Qt::OtherFocusReason);
        ui.lineEdit_name->selectAll();
        break;
    }

    ui.listWidget_main->setEnabled(!editing);
    switch (next) {
    case State::Empty:
        ui.pushButton_delete_record->setVisible(false);
        ui.pushButton_edit_record->setVisible(false);
        ui.stackedWidget_info->setCurrentWidget(ui.page_unactive);
        break;
    case State::Browsing:
        ui.stackedWidget_browser->setCurrentWidget(ui.page);
        ui.pushButton_delete_record->setVisible(true);
        ui.pushButton_edit_record->setVisible(true);
        // The card of the list's current row: the slot that brought the
        // window here fills it in before anything is painted.
        ui.stackedWidget_info->setCurrentWidget(ui.info);
        break;
    case State::Creating:
        ui.stackedWidget_browser->setCurrentWidget(ui.page_3);
        break;
    case State::Editing:
        ui.stackedWidget_browser->setCurrentWidget(ui.page_2);
        break;
    }
    show_capacity_state();
}

bool zarvinMainWindow::editor_open() const
{
    return state == State::Creating || state == State::Editing;
}

// Whether `current` names the slot that the state works on: a record of the
// table while browsing or editing, the free slot after them while creating.
bool zarvinMainWindow::has_current_slot() const
{
    if (state == State::Creating)
        return current == count && count < RECORD_CAPACITY;
    return current >= 0 && current < count;
}

// The first field, in the form's order, whose text is not a whole valid value
// (emptied, out of range, half typed). Such a field still holds its last valid
// value, which the user no longer sees.
QAbstractSpinBox *zarvinMainWindow::first_unfinished_field() const
{
    if (DateEntry::of(ui.dateEdit_birthday)->unfinished() || !ui.dateEdit_birthday->hasAcceptableInput())
        return ui.dateEdit_birthday;
    for (QSpinBox *field : {ui.spinBox_experience, ui.spinBox_salary}) {
        if (!field->hasAcceptableInput())
            return field;
    }
    return nullptr;
}

// What an unfinished field needs before the record can be saved.
QString zarvinMainWindow::unfinished_field_hint(const QAbstractSpinBox *field) const
{
    if (field == ui.dateEdit_birthday) {
        const QString refusal = DateEntry::of(ui.dateEdit_birthday)->refusal();
        if (!refusal.isEmpty())
            return refusal;
        return UNFINISHED_DATE_HINT.arg(ui.dateEdit_birthday->minimumDate().toString(DATE_HINT_PATTERN),
                                        ui.dateEdit_birthday->maximumDate().toString(DATE_HINT_PATTERN));
    }
    if (field == ui.spinBox_experience)
        return UNFINISHED_EXPERIENCE_HINT.arg(ui.spinBox_experience->minimum()).arg(ui.spinBox_experience->maximum());
    return UNFINISHED_SALARY_HINT.arg(ui.spinBox_salary->minimum()).arg(ui.spinBox_salary->maximum());
}

void zarvinMainWindow::show_logo()
{
    // The form names the picture by a path relative to the working directory
    // and gives it its size in per cent, which the toolkit's rich text lays
    // out as no size at all and then paints off-centre and cut. The picture is
    // shown from the program's data instead, fitted to the page; without it
    // the start page stays blank.
    ui.label_start->clear();
    const QString file = find_logo_file();
    if (!file.isEmpty())
        show_fitted_picture(ui.label_start, file);
}

// The card of the list's current row, as a change of the current row shows it.
void zarvinMainWindow::show_current_row()
{
    const int row = ui.listWidget_main->currentRow();
    on_item_changed(ui.listWidget_main->item(row), ui.listWidget_main->item(row + 1));
}

// The list asks a row for its size each time it lays out, paints or finds a
// row, and a row without a size of its own has its text laid out anew for
// that: with 100 rows, most of the work of saving or selecting a record. Each
// row keeps the size its text needs instead, measured when the text is set
// and again when the font or style changes.
void zarvinMainWindow::measure_row(int row)
{
    QListWidgetItem *item = ui.listWidget_main->item(row);
    // Without a kept size the list measures the text itself.
    item->setData(Qt::SizeHintRole, QVariant());
    item->setSizeHint(ui.listWidget_main->sizeHintForIndex(ui.listWidget_main->model()->index(row, 0)));
    // A new size lays the rows out again; done now, it is painted with the
    // rest of the change, not in a second repaint of the whole list.
    ui.listWidget_main->doItemsLayout();
}

void zarvinMainWindow::measure_rows()
{
    for (int row = 0; row < ui.listWidget_main->count(); ++row)
        measure_row(row);
}

void zarvinMainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // The widgets inside take in the new font or style after the window does.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        QMetaObject::invokeMethod(this, &zarvinMainWindow::follow_font_and_style, Qt::QueuedConnection);
}

// A new font or style: the form's size limits fitted to it, and each row's
// size measured again.
void zarvinMainWindow::follow_font_and_style()
{
    content_fit->fit_window();
    measure_rows();
}

void zarvinMainWindow::show_capacity_state()
{
    const bool full = count >= RECORD_CAPACITY;
    ui.pushButton_new_record->setEnabled(!full);
    ui.pushButton_new_record->setToolTip(full ? CAPACITY_TOOLTIP.arg(RECORD_CAPACITY) : QString());
    // An empty list shows nothing; a screen reader says that it holds nothing.
    const QString list_description = count == 0 ? EMPTY_LIST_DESCRIPTION : QString();
    if (ui.listWidget_main->accessibleDescription() != list_description)
        ui.listWidget_main->setAccessibleDescription(list_description);
}

void zarvinMainWindow::on_checBox_disablement()
{
    set_disablement_groups_enabled(ui.checkBox_disablement->isChecked());
    ui.radioButton_disablement_1->setChecked(true);
}

// A new birth date in the editor: the experience's maximum follows it.
void zarvinMainWindow::on_date(const QDate &date)
{
    QSpinBox *experience = ui.spinBox_experience;
    const int shown = experience->value();
    following_birth_date = true;
    experience->setMaximum(experience_maximum(date, QDate::currentDate()));
    if (chosen_experience > experience->value())
        experience->setValue(chosen_experience);
    following_birth_date = false;
    if (experience->value() < shown && editor_open())
        explain_at(experience, EXPERIENCE_LOWERED.arg(experience->text().trimmed()).arg(date.year()));
}

void zarvinMainWindow::set_disablement_groups_enabled(bool enabled)
{
    ui.radioButton_disablement_1->setEnabled(enabled);
    ui.radioButton_disablement_2->setEnabled(enabled);
    ui.radioButton_disablement_3->setEnabled(enabled);
}

void zarvinMainWindow::reset_editor()
{
    ui.lineEdit_name->setText(DEFAULT_FIO);
    ui.checkBox_disablement->setChecked(false);
    set_disablement_groups_enabled(false);
    ui.dateEdit_birthday->setDate(default_birth_date(ui.dateEdit_birthday->minimumDate()));
    ui.spinBox_experience->setValue(0);
    chosen_experience = 0;
    ui.spinBox_salary->setValue(DEFAULT_SALARY);
    ui.lineEdit_contacts->setText(DEFAULT_CONTACTS);
    ui.radioButton_prof_mechanic->setChecked(true);
    ui.radioButton_sex_male->setChecked(true);
    ui.radioButton_education_sr->setChecked(true);
    ui.radioButton_disablement_1->setChecked(true);
}

namespace {

// A record keeps its sex, profession and education as the captions of the
// radio buttons checked, and finds the button again by its caption: the
// form's spellings of these captions are the stored values, so a caption
// changed in the form changes what the records hold.

// Finds the button of a group whose caption is `caption`; the last button of
// the group serves when none matches.
template<std::size_t N>
QAbstractButton *button_with_caption(const std::array<QAbstractButton *, N> &group, const QString &caption)
{
    for (QAbstractButton *button : group) {
        if (button->text() == caption)
            return button;
    }
    return group.back();
}

template<std::size_t N> QString checked_caption(const std::array<QAbstractButton *, N> &group)
{
    for (QAbstractButton *button : group) {
        if (button->isChecked())
            return button->text();
    }
    return group.back()->text();
}

} // namespace

zarvinMainWindow::ButtonGroup<2> zarvinMainWindow::sex_buttons() const
{
    return {ui.radioButton_sex_male, ui.radioButton_sex_female};
}

zarvinMainWindow::ButtonGroup<5> zarvinMainWindow::profession_buttons() const
{
    return {ui.radioButton_prof_mechanic, ui.radioButton_prof_engineer, ui.radioButton_prof_teacher,
            ui.radioButton_prof_doctor, ui.radioButton_prof_lawyer};
}

zarvinMainWindow::ButtonGroup<4> zarvinMainWindow::education_buttons() const
{
    return {ui.radioButton_education_sr, ui.radioButton_education_sr_spec, ui.radioButton_education_not_full,
            ui.radioButton_education_full};
}

zarvinMainWindow::ButtonGroup<3> zarvinMainWindow::group_buttons() const
{
    return {ui.radioButton_disablement_1, ui.radioButton_disablement_2, ui.radioButton_disablement_3};
}

// The disability groups 1 to 3 are the group buttons in their order; a
// number outside them is shown as the nearest group.
QAbstractButton *zarvinMainWindow::group_button(int group) const
{
    return group_buttons()[std::clamp(group, 1, 3) - 1];
}

// The group whose button is checked; the last when none is.
int zarvinMainWindow::checked_group() const
{
    const ButtonGroup<3> buttons = group_buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isChecked())
            return int(i) + 1;
    }
    return int(buttons.size());
}

void zarvinMainWindow::load_editor()
{
    const PersonRecord &r = records[current];

    ui.lineEdit_name->setText(r.fio);
    ui.dateEdit_birthday->setDate(r.birthday);
    button_with_caption(sex_buttons(), r.sex)->setChecked(true);
    button_with_caption(profession_buttons(), r.profession)->setChecked(true);
    button_with_caption(education_buttons(), r.education)->setChecked(true);
    if (r.disablement == 0) {
        ui.checkBox_disablement->setChecked(false);
        on_checBox_disablement();
    } else {
        ui.checkBox_disablement->setChecked(true);
        set_disablement_groups_enabled(true);
        group_button(r.disablement)->setChecked(true);
    }
    ui.spinBox_experience->setValue(r.experience);
    chosen_experience = r.experience;
    ui.spinBox_salary->setValue(r.salary);
    ui.lineEdit_contacts->setText(r.contacts);
}

void zarvinMainWindow::store_editor()
{
    PersonRecord &r = records[current];

    // The name rule lets a space end the text while the next word is being
    // typed; a name is kept without it.
    r.fio = ui.lineEdit_name->text();
    while (r.fio.endsWith(u' '))
        r.fio.chop(1);
    r.birthday = ui.dateEdit_birthday->date();
    r.sex = checked_caption(sex_buttons());
    r.education = checked_caption(education_buttons());
    r.disablement = ui.checkBox_disablement->isChecked() ? checked_group() : 0;
    r.profession = checked_caption(profession_buttons());
    r.contacts = ui.lineEdit_contacts->text();
    r.salary = ui.spinBox_salary->value();
    r.experience = ui.spinBox_experience->value();
}

void zarvinMainWindow::show_record()
{
    set_if_changed(shown_card, ShownCard{records[current], QDate::currentDate()}, [this](const ShownCard &next) {
        shown_card = next;
        fill_card(next.record, next.day);
    });
}

// The card's widgets, set to show `r` with its age on `today`.
void zarvinMainWindow::fill_card(const PersonRecord &r, QDate today)
{
    const CardTexts texts = card_texts(r, today);
    ui.info_label_fio->setText(r.fio);
    ui.info_label_birthday->setText(texts.birthday);
    ui.info_label_old->setText(texts.age);
    ui.info_label_sex->setText(texts.sex);
    ui.info_label_profession->setText(texts.profession);
    ui.info_label_education->setText(texts.education);
    ui.info_label_disablement->setText(texts.disablement);
    ui.info_label_experience->setText(texts.experience);
    ui.info_label_salary->setText(texts.salary);
    show_contacts(ui.info_label_contacts, r.contacts);
    content_fit->card_changed();
}

zarvinMainWindow::CardTexts zarvinMainWindow::card_texts(const PersonRecord &r, QDate today) const
{
    return {r.birthday.toString(BIRTHDAY_PATTERN),
            QString::number(age_in_years(r.birthday, today), 10),
            button_with_caption(sex_buttons(), r.sex)->text(),
            button_with_caption(profession_buttons(), r.profession)->text(),
            button_with_caption(education_buttons(), r.education)->text(),
            r.disablement == 0 ? NO_DISABLEMENT : group_button(r.disablement)->text(),
            r.experience == 0 ? NO_EXPERIENCE : QString::number(r.experience, 10) + u' ' + years_word(r.experience),
            QString::number(r.salary, 10) + ui.spinBox_salary->suffix()};
}

// The row's description for a screen reader: the lines of its card that the
// row itself does not say, each caption with its value, so that the card is
// heard from the list.
void zarvinMainWindow::describe_row(int row, QDate today)
{
    const PersonRecord &r = records[row];
    const CardTexts texts = card_texts(r, today);
    const QString contacts = r.contacts.simplified();
    // A caption may be laid out on two lines.
    const auto line = [](const QLabel *caption, const QString &value) {
        return value.isEmpty() ? caption->text().simplified() : caption->text().simplified() + u' ' + value;
    };
    const QStringList lines = {
        line(ui.label_age, texts.age + u' ' + texts.birthday),
        line(ui.label_sex, texts.sex),
        line(ui.label_education, texts.education),
        line(ui.label_disablement, texts.disablement),
        line(ui.label_experience, texts.experience),
        line(ui.label_salary, texts.salary),
        line(ui.label_contacts, contacts),
    };
    QListWidgetItem *item = ui.listWidget_main->item(row);
    const QString description = spoken_words(lines.join(u". "_s));
    set_if_changed(item->data(Qt::AccessibleDescriptionRole).toString(), description, [item](const QString &next) {
        item->setData(Qt::AccessibleDescriptionRole, next);
    });
}
