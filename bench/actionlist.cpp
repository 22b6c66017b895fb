// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// Every user action of one table size, driven through the widgets, with its end-state floor and its click floor.
#include "actionlist.h"
#include "qtcompat.h"

#include "driver.h"
#include "formnames.h"
#include "shown.h"
#include "timing.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTest>
#include <QValidator>

#include <memory>

using namespace Qt::StringLiterals;

namespace bench {

using zarvin_test::CARD_PAGE;
using zarvin_test::EDITOR_PAGE;
using zarvin_test::START_PAGE;

namespace {

Step steps(std::vector<Step> list)
{
    return [list = std::move(list)](Driver &d) {
        for (const Step &step : list)
            step(d);
    };
}

void nothing(Driver &)
{}

// The state a user is in: `rows` records, and the list focused after a click
// on one of them (on the empty list when there are none).
Step browsing(int rows, int row)
{
    return [rows, row](Driver &d) {
        d.fill_to(rows);
        d.click_row(row);
    };
}

Step click(QPushButton *Driver::*button)
{
    return [button](Driver &d) {
        Driver::click(d.*button);
    };
}

Step show_page(int page)
{
    return [page](Driver &d) {
        d.info->setCurrentIndex(page);
    };
}

// A connection from one of the window's widgets to the window's slot: a
// floor cuts it, so that the toolkit does its part of the action alone, and
// joins it again after.
struct Wire
{
    std::function<QObject *(Driver &)> sender;
    const char *signal;
    const char *slot;
};

template<typename T> std::function<QObject *(Driver &)> member(T *Driver::*widget)
{
    return [widget](Driver &d) -> QObject * {
        return d.*widget;
    };
}

Step cut(std::vector<Wire> wires)
{
    return [wires = std::move(wires)](Driver &d) {
        for (const Wire &wire : wires)
            QObject::disconnect(wire.sender(d), wire.signal, d.window.get(), wire.slot);
    };
}

Step join(std::vector<Wire> wires)
{
    return [wires = std::move(wires)](Driver &d) {
        for (const Wire &wire : wires)
            QObject::connect(wire.sender(d), wire.signal, d.window.get(), wire.slot);
    };
}

Wire list_wire()
{
    return {member(&Driver::list), SIGNAL(currentItemChanged(QListWidgetItem *, QListWidgetItem *)),
            SLOT(on_item_changed(QListWidgetItem *, QListWidgetItem *))};
}

// The page the window showed when the state was reached, so that a click
// floor, which does not run the program's slot, can put it back.
int kept_page = 0;
std::unique_ptr<QListWidgetItem> kept_row;
const QValidator *kept_validator = nullptr;
QAbstractItemDelegate *kept_delegate = nullptr;

// The bare form (its generated setupUi on a plain QMainWindow, a window of
// its own that goes with the program's window) at the window's size, its
// list given the same rows: the floor of a move in the list.
QPointer<QMainWindow> bare_window;
MainWindowForm bare_form;

// The list with `rows` records, focused after a click on `row`; with
// `last_in_sight`, then after a click on the last row wholly in sight, from
// which Down scrolls the list.
Step moving_from(int rows, int row, bool last_in_sight)
{
    return [rows, row, last_in_sight](Driver &d) {
        d.fill_to(rows);
        d.click_row(row);
        const int height = d.list->viewport()->height();
        int last = d.list->indexAt(QPoint(1, height - 1)).row();
        if (!last_in_sight || last < 0)
            return;
        if (d.list->visualItemRect(d.list->item(last)).bottom() >= height)
            --last;
        d.click_row(last);
    };
}

// That state, and the bare form's list at the same row, scrolled alike.
Step bare_list_at(const Step &state)
{
    return [state](Driver &d) {
        state(d);
        if (!bare_window || bare_form.listWidget_main->count() != d.list->count()) {
            delete bare_window;
            bare_window = new QMainWindow(d.window.get(), Qt::Window);
            bare_form.setupUi(bare_window);
            for (int i = 0; i < d.list->count(); ++i) {
                auto *item = new QListWidgetItem(d.list->item(i)->text(), bare_form.listWidget_main);
                item->setSizeHint(d.list->item(i)->sizeHint());
            }
            bare_window->resize(d.window->size());
            bare_window->setAttribute(Qt::WA_ShowWithoutActivating);
            bare_window->show();
            wait_until_painted(bare_window);
            // The window stays the active one, as for every other action.
            QApplication::setActiveWindow(d.window.get());
        }
        QListWidget *list = bare_form.listWidget_main;
        list->setCurrentRow(d.list->currentRow());
        list->verticalScrollBar()->setValue(d.list->verticalScrollBar()->value());
        wait_until_idle();
    };
}

const QString BARE_TO_EDITOR = u"bare switch card -> editor"_s;
const QString BARE_TO_CARD = u"bare switch editor -> card"_s;

// What an end-state floor works out before each sample.
struct Plan
{
    Shown start;
    Shown end;
    std::vector<Call> calls;
};

Step capture(Shown Plan::*shown, const std::shared_ptr<Plan> &plan)
{
    return [shown, plan](Driver &d) {
        (*plan).*shown = Shown::capture(d.window.get());
    };
}

using EndMaker = std::function<Step(const std::shared_ptr<Plan> &)>;

Step wait_idle()
{
    return [](Driver &) {
        wait_until_idle();
    };
}

// The real action once from the state, untimed: its end seen, the action
// undone and the state reached again.
EndMaker by_rehearsal(Step state, Step act, Step undo)
{
    return [=](const std::shared_ptr<Plan> &plan) {
        return steps({act, wait_idle(), capture(&Plan::end, plan), undo, state, wait_idle()});
    };
}

// The end-state floor of an action: the same input from the same state with
// the window's slots cut, then only the direct toolkit calls that make the
// same widgets show what the action leaves them showing. What that is comes
// before each sample from `reach_end`, and the calls are worked out then.
Action end_state_floor(const QString &name, Step state, Step undo_state, std::vector<Wire> wires, Step input,
                       const EndMaker &reach_end, std::vector<Shown::Kind> skip = {})
{
    auto plan = std::make_shared<Plan>();
    Action floor;
    floor.name = name + u", end-state floor"_s;
    floor.before = steps({state, reach_end(plan), capture(&Plan::start, plan),
                          [plan, skip](Driver &) {
                              plan->calls = Shown::calls_from(plan->start, plan->end, skip);
                          },
                          cut(wires)});
    floor.act = [input, plan](Driver &d) {
        input(d);
        run(plan->calls);
    };
    floor.after = steps({[plan](Driver &d) {
                             run(Shown::calls_from(Shown::capture(d.window.get()), plan->start));
                         },
                         join(wires), undo_state});
    return floor;
}

// A click on a record button, with its two floors. The end-state floor
// clicks the same button with its slot cut and makes the end state; the
// click floor clicks it and only switches to the page the action shows.
void add_click(std::vector<Action> &actions, const QString &name, const QString &bare, Step state, Step undo_state,
               QPushButton *Driver::*button, const char *slot, int page, Step undo_action)
{
    const QString click_floor = name + u", click floor"_s;
    const Wire wire{member(button), SIGNAL(clicked()), slot};
    actions.push_back({click_floor, bare,
                       steps({state,
                              [](Driver &d) {
                                  kept_page = d.info->currentIndex();
                              },
                              cut({wire})}),
                       steps({click(button), show_page(page)}),
                       steps({join({wire}),
                              [](Driver &d) {
                                  d.info->setCurrentIndex(kept_page);
                              },
                              undo_state})});
    const Action floor = end_state_floor(name, state, undo_state, {wire}, click(button),
                                         by_rehearsal(state, click(button), undo_action));
    actions.push_back(floor);
    actions.push_back({name, floor.name, state, click(button), undo_action, true, click_floor});
}

// Deleting a row shows the card of the row that takes its place. That card
// comes from a click on that row first; the end is then the state with the
// row gone, its neighbour current and room for a new record. The last record leaves the start page,
// whatever it held: seen once deleted for real, the card on the hidden page
// left out.
EndMaker deleting_end(int records, int row)
{
    if (records == 1) {
        return [row](const std::shared_ptr<Plan> &plan) {
            return steps({click(&Driver::remove), wait_idle(), capture(&Plan::end, plan), browsing(1, row)});
        };
    }
    const int neighbour = row + 1 < records ? row + 1 : row - 1;
    return [row, neighbour](const std::shared_ptr<Plan> &plan) {
        return steps(
            {[neighbour](Driver &d) {
                 d.click_row(neighbour);
             },
             capture(&Plan::end, plan),
             [plan, row, neighbour](Driver &d) {
                 QVariantList rows = plan->end.value(d.list, Shown::Kind::Rows).toList();
                 rows.removeAt(row);
                 plan->end.set(d.list, Shown::Kind::Rows, rows);
                 plan->end.set(d.list, Shown::Kind::CurrentRow, QVariantList{neighbour > row ? row : neighbour, true});
                 // A row fewer leaves room for another: a full table's
                 // disabled «Создать» is enabled again.
                 plan->end.set(d.create, Shown::Kind::Enabled, true);
                 d.click_row(row);
             }});
    };
}

} // namespace

std::vector<Action> actions_for(int records)
{
    const int middle = records / 2;
    const int short_middle = (records - 1) / 2;
    const Step cancel = click(&Driver::cancel);
    const Step editing = steps({browsing(records, middle), click(&Driver::edit)});
    const Step creating = steps({browsing(records - 1, short_middle), click(&Driver::create)});

    std::vector<Action> actions{
        {BARE_TO_EDITOR, {}, browsing(records, middle), show_page(EDITOR_PAGE), show_page(CARD_PAGE)},
        {BARE_TO_CARD, {}, editing, show_page(CARD_PAGE), steps({show_page(EDITOR_PAGE), cancel})},
    };
    // The creating actions start one record short, so that the new record is
    // the records-th and the table never holds more than it can.
    add_click(actions, u"&Создать (new record is the N-th)"_s, BARE_TO_EDITOR, browsing(records - 1, short_middle),
              nothing, &Driver::create, SLOT(on_new_record()), EDITOR_PAGE, cancel);
    add_click(actions, u"&Редактировать (middle row)"_s, BARE_TO_EDITOR, browsing(records, middle), nothing,
              &Driver::edit, SLOT(on_edit()), EDITOR_PAGE, cancel);
    add_click(actions, u"&Сохранить a new record (the N-th)"_s, BARE_TO_CARD, creating, cancel, &Driver::save,
              SLOT(on_save()), CARD_PAGE, click(&Driver::remove));
    add_click(actions, u"Отменить a new record (the N-th)"_s, BARE_TO_CARD, creating, cancel, &Driver::cancel,
              SLOT(on_cancel()), records > 1 ? CARD_PAGE : START_PAGE, nothing);
    add_click(actions, u"&Сохранить an edited record"_s, BARE_TO_CARD, editing, cancel, &Driver::save, SLOT(on_save()),
              CARD_PAGE, nothing);
    add_click(actions, u"Отменить an edit"_s, BARE_TO_CARD, editing, cancel, &Driver::cancel, SLOT(on_cancel()),
              CARD_PAGE, nothing);

    // Typing: the name field holds the focus, the cursor at the end of the
    // name. The floor is the same key with the field's validator detached:
    // the field then shows the same, so it is the end-state floor too.
    const Step typing = steps({editing, [](Driver &d) {
                                   QTest::mouseClick(d.name, Qt::LeftButton);
                                   QTest::keyClick(d.name, Qt::Key_End);
                               }});
    const Step type_letter = [](Driver &d) {
        type_text(d.name, u"а"_s);
    };
    const Step undo_letter = steps({[](Driver &d) {
                                        QTest::keyClick(d.name, Qt::Key_Backspace);
                                    },
                                    cancel});
    actions.push_back({u"type a letter in the name, validator detached"_s,
                       {},
                       steps({typing,
                              [](Driver &d) {
                                  kept_validator = d.name->validator();
                                  d.name->setValidator(nullptr);
                              }}),
                       type_letter,
                       steps({[](Driver &d) {
                                  d.name->setValidator(kept_validator);
                              },
                              undo_letter})});
    actions.push_back({u"type a letter in the name"_s, u"type a letter in the name, validator detached"_s, typing,
                       type_letter, undo_letter});

    // Selecting: a click on the next row, the list focused. The click floor
    // is the same click with the window's slot for the list's current row
    // cut; the end-state floor then sets the card's texts too.
    const Step click_next = [middle](Driver &d) {
        d.click_row(middle + 1);
    };
    const Step back_to_middle = [middle](Driver &d) {
        d.click_row(middle);
    };
    const QString select = u"select the next row (click)"_s;
    const QString select_click_floor = u"select the next row, click floor"_s;
    actions.push_back({select_click_floor,
                       {},
                       steps({browsing(records, middle), cut({list_wire()})}),
                       click_next,
                       steps({join({list_wire()}), back_to_middle}),
                       records > 1});
    Action select_floor =
        end_state_floor(u"select the next row"_s, browsing(records, middle), nothing, {list_wire()}, click_next,
                        by_rehearsal(browsing(records, middle), click_next, back_to_middle),
                        {Shown::Kind::CurrentRow, Shown::Kind::Focus});
    select_floor.available = records > 1;
    actions.push_back(select_floor);
    actions.push_back({select, select_floor.name, browsing(records, middle), click_next, back_to_middle, records > 1,
                       select_click_floor});

    // Down in the focused list moves to the next row, which the card then
    // shows; from the last row in sight it also scrolls the list. The floor
    // is the same key in the bare form's list from the same row.
    for (const bool last_in_sight : {false, true}) {
        const QString name = last_in_sight ? u"Down from the last row in sight"_s : u"Down in the list"_s;
        const QString floor = name + u", the bare form's list"_s;
        const Step state = moving_from(records, middle, last_in_sight);
        actions.push_back({floor,
                           {},
                           bare_list_at(state),
                           [](Driver &) {
                               QTest::keyClick(bare_form.listWidget_main, Qt::Key_Down);
                           },
                           nothing,
                           records > 1});
        actions.push_back({name, floor, state,
                           [](Driver &d) {
                               QTest::keyClick(d.list, Qt::Key_Down);
                           },
                           nothing, records > 1});
    }

    // Deleting shows the card of the row that takes the deleted row's place
    // (the start page after the last record). Its click floor is the same
    // click with the button's slot cut and the toolkit's part of what it
    // shows: the row leaves the list, which makes its neighbour current (the
    // window's slot for that cut too), and the start page after the last.
    const Wire remove_wire{member(&Driver::remove), SIGNAL(clicked()), SLOT(on_delete_record())};
    const auto deleting = [&](const QString &which, int row) {
        const QString name = u"&Удалить the %1 row"_s.arg(which);
        const QString click_floor = name + u", click floor"_s;
        actions.push_back({click_floor,
                           {},
                           steps({browsing(records, row),
                                  [row](Driver &d) {
                                      kept_page = d.info->currentIndex();
                                      kept_row.reset(d.list->item(row)->clone());
                                  },
                                  cut({remove_wire, list_wire()})}),
                           [row, records](Driver &d) {
                               Driver::click(d.remove);
                               delete d.list->takeItem(row);
                               if (records == 1)
                                   d.info->setCurrentIndex(START_PAGE);
                           },
                           steps({[row](Driver &d) {
                                      d.list->insertItem(row, kept_row.release());
                                      d.list->setCurrentRow(row);
                                      d.info->setCurrentIndex(kept_page);
                                  },
                                  join({list_wire(), remove_wire})})});
        // With one record the card stays on its hidden page.
        std::vector<Shown::Kind> skip;
        if (records == 1)
            skip = {Shown::Kind::Text, Shown::Kind::Contacts};
        const Action floor = end_state_floor(name, browsing(records, row), nothing, {remove_wire, list_wire()},
                                             click(&Driver::remove), deleting_end(records, row), skip);
        actions.push_back(floor);
        actions.push_back(
            {name, floor.name, browsing(records, row), click(&Driver::remove), nothing, true, click_floor});
    };
    deleting(u"first"_s, 0);
    deleting(u"middle"_s, middle);
    deleting(u"last"_s, records - 1);

    // The list's own repaint, with the window's delegate and with the
    // toolkit's stock delegate, for the same rows.
    static QStyledItemDelegate stock;
    const Step repaint = [](Driver &d) {
        d.list->viewport()->repaint();
    };
    actions.push_back({u"list repaint, stock QStyledItemDelegate"_s,
                       {},
                       steps({browsing(records, middle),
                              [](Driver &d) {
                                  kept_delegate = d.list->itemDelegate();
                                  d.list->setItemDelegate(&stock);
                              }}),
                       repaint,
                       [](Driver &d) {
                           d.list->setItemDelegate(kept_delegate);
                       }});
    actions.push_back({u"list repaint, the window's delegate"_s, u"list repaint, stock QStyledItemDelegate"_s,
                       browsing(records, middle), repaint, nothing});
    return actions;
}

} // namespace bench
