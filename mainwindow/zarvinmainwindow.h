// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include "lineeditnamevalidator.h"
#include "personrecord.h"
#include "ui_zarvinmainwindow.h"
#include "wholecharactervalidator.h"

#include <QDate>
#include <QMainWindow>

#include <array>

class ContentFit;
class DayWatch;
class QAbstractButton;
class QAbstractSpinBox;
class QListWidgetItem;

using MainWindowForm = Ui::zarvinMainWindowClass;

// The card index's only window, and the controller of everything it does.
//
// The form (zarvinmainwindow.ui, reached through `ui`) has a record list with
// the record buttons under it on the left, and on the right a stack of three
// pages: the record editor, the start page with the logo and the read-only
// record card. The window holds the records itself, in the fixed table
// `records`: slots 0 to count - 1 are in use, in the order of the list's
// rows, and `current` is the slot being shown or edited (while a new record is
// being created, the free slot `count`).
//
// Everything happens in the private slots, which the constructor connects to
// the widgets' signals. The window is always in one of four states, held in
// `state`: Empty (no records, start page), Browsing (the card of the list's
// current row), Creating and Editing (editor open, list disabled).
// enter_state() alone sets what each state shows and where the keyboard focus
// goes. Each slot first asks whether its action belongs to the state: a click
// on a button that the state hides (as a test or an accessibility client can
// send) does nothing. Every key and click acts at once, in the order it
// arrives (ButtonKeys presses a mnemonic's button as its key goes down).
// on_item_changed follows the list's current row; it also runs nested inside
// on_save and on_delete_record, so those finish their changes to the table
// before they touch the list. A new day while the program runs (DayWatch,
// after midnight or with the system date set) shows the card with the new age
// and sets the birth dates of the next editor; an open editor keeps its own.
class zarvinMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit zarvinMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~zarvinMainWindow() override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_new_record();
    void on_delete_record();
    void on_cancel();
    void on_edit();
    void on_save();
    void on_item_changed(QListWidgetItem *current_item, QListWidgetItem *previous_item);
    void on_checBox_disablement();
    void on_date(const QDate &date);

private:
    enum class State { Empty, Browsing, Creating, Editing };
    // The radio buttons of one editor group, in form order.
    template<std::size_t N> using ButtonGroup = std::array<QAbstractButton *, N>;

    void setup_paint_caches();
    void setup_behaviour();
    void setup_keys();
    void setup_input();
    void setup_day();
    void setup_workarounds();
    void follow_day(QDate today);
    void set_birth_date_range(QDate today, QDate held = QDate());
    void enter_state(State next);
    [[nodiscard]] bool editor_open() const;
    [[nodiscard]] bool has_current_slot() const;
    [[nodiscard]] QAbstractSpinBox *first_unfinished_field() const;
    [[nodiscard]] QString unfinished_field_hint(const QAbstractSpinBox *field) const;
    [[nodiscard]] QString current_notice() const;
    void reset_editor();
    void load_editor();
    void store_editor();
    // The card's texts for `r` on `today`, each as its value on the card shows it.
    struct CardTexts
    {
        QString birthday, age, sex, profession, education, disablement, experience, salary;
    };
    [[nodiscard]] CardTexts card_texts(const PersonRecord &r, QDate today) const;
    void show_record();
    void fill_card(const PersonRecord &r, QDate today);
    void describe_row(int row, QDate today);
    void set_disablement_groups_enabled(bool enabled);
    void show_capacity_state();
    void show_logo();
    void show_current_row();
    void measure_row(int row);
    void measure_rows();
    void follow_font_and_style();
    [[nodiscard]] ButtonGroup<2> sex_buttons() const;
    [[nodiscard]] ButtonGroup<5> profession_buttons() const;
    [[nodiscard]] ButtonGroup<4> education_buttons() const;
    [[nodiscard]] ButtonGroup<3> group_buttons() const;
    [[nodiscard]] QAbstractButton *group_button(int group) const;
    [[nodiscard]] int checked_group() const;

    LineEditNameValidator name_validator;
    MainWindowForm ui;
    int count;
    int current;
    PersonRecord records[RECORD_CAPACITY];
    WholeCharacterValidator contacts_validator;
    State state = State::Empty;
    // What the card shows, and on which day its age was worked out: showing
    // the same again (after a cancel) changes nothing on it.
    struct ShownCard
    {
        PersonRecord record;
        QDate day;

        friend bool operator==(const ShownCard &a, const ShownCard &b)
        {
            return a.record == b.record && a.day == b.day;
        }
    };
    ShownCard shown_card;
    // The experience last chosen in the editor, and whether the field's value
    // is moving only because the birth date changed its maximum.
    int chosen_experience = 0;
    bool following_birth_date = false;
    // The form's size limits, raised where the content needs more.
    ContentFit *content_fit = nullptr;
    // Tells of a new day while the program runs.
    DayWatch *day_watch = nullptr;
};
