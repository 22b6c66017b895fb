// Times every user action from the click until idle, with 1, 30 and 100 records.
#include "actions.h"

#include "driver.h"
#include "personrecord.h"
#include "report.h"
#include "run.h"
#include "timing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <cstdio>
#include <functional>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

// One user action: what brings the window into the state the action starts
// from, the action itself (timed until idle), and what undoes it.
struct Action
{
    QString name;
    QString floor;
    std::function<void(Driver &)> before;
    std::function<void(Driver &)> act;
    std::function<void(Driver &)> after;
    bool available = true;
};

const QString TO_EDITOR = u"bare switch card -> editor"_s;
const QString TO_CARD = u"bare switch editor -> card"_s;

std::vector<Action> actions_for(int records)
{
    const auto nothing = [](Driver &) {};
    const auto middle = [records](Driver &d) {
        d.fill_to(records);
        d.list->setCurrentRow(records / 2);
        d.list->scrollToItem(d.list->currentItem(), QAbstractItemView::PositionAtCenter);
        wait_until_idle();
    };
    // The creating actions start one record short, so that the new record is
    // the records-th and the table never holds more than it can.
    const auto one_short = [records](Driver &d) {
        d.fill_to(records - 1);
    };
    const auto open_new = [records](Driver &d) {
        d.fill_to(records - 1);
        Driver::click(d.create);
    };
    const auto open_edit = [middle](Driver &d) {
        middle(d);
        Driver::click(d.edit);
    };
    const auto close_editor = [](Driver &d) {
        Driver::click(d.cancel);
    };
    const auto deleting = [records](int row) {
        return [records, row](Driver &d) {
            d.fill_to(records);
            d.list->setCurrentRow(row);
            wait_until_idle();
        };
    };
    const auto click = [](QPushButton *Driver::*button) {
        return [button](Driver &d) {
            Driver::click(d.*button);
        };
    };

    std::vector<Action> actions{
        {TO_EDITOR,
         {},
         nothing,
         [](Driver &d) {
             d.info->setCurrentIndex(0);
         },
         [](Driver &d) {
             d.info->setCurrentIndex(2);
         }},
        {TO_CARD,
         {},
         [](Driver &d) {
             d.info->setCurrentIndex(0);
         },
         [](Driver &d) {
             d.info->setCurrentIndex(2);
         },
         nothing},
        {u"&Создать (new record is the N-th)"_s, TO_EDITOR, one_short, click(&Driver::create), close_editor},
        {u"type a letter in the name"_s,
         {},
         open_edit,
         [](Driver &d) {
             type_text(d.name, u"а"_s);
         },
         [](Driver &d) {
             QTest::keyClick(d.name, Qt::Key_Backspace);
             Driver::click(d.cancel);
         }},
        {u"&Сохранить a new record (the N-th)"_s, TO_CARD, open_new, click(&Driver::save),
         [](Driver &d) {
             Driver::click(d.remove);
         }},
        {u"Отменить a new record (the N-th)"_s, TO_CARD, open_new, click(&Driver::cancel), nothing},
        {u"&Редактировать (middle row)"_s, TO_EDITOR, middle, click(&Driver::edit), close_editor},
        {u"&Сохранить an edited record"_s, TO_CARD, open_edit, click(&Driver::save), nothing},
        {u"Отменить an edit"_s, TO_CARD, open_edit, click(&Driver::cancel), nothing},
        {u"select another row (Down/Up key)"_s,
         {},
         middle,
         [](Driver &d) {
             static bool down = true;
             QTest::keyClick(d.list, down ? Qt::Key_Down : Qt::Key_Up);
             down = !down;
         },
         nothing,
         records > 1},
        {u"&Удалить the first row"_s, TO_CARD, deleting(0), click(&Driver::remove), nothing},
        {u"&Удалить the middle row"_s, TO_CARD, deleting(records / 2), click(&Driver::remove), nothing},
        {u"&Удалить the last row"_s, TO_CARD, deleting(records - 1), click(&Driver::remove), nothing},
    };
    // The bare switches need a card to switch from and to.
    actions[0].before = [records](Driver &d) {
        d.fill_to(records);
        d.info->setCurrentIndex(2);
        wait_until_idle();
    };
    actions[1].before = [records](Driver &d) {
        d.fill_to(records);
        d.info->setCurrentIndex(0);
        wait_until_idle();
    };
    return actions;
}

// One action until idle. Callgrind can count this function alone.
Q_NEVER_INLINE qint64 timed_action(const Action &action, Driver &driver)
{
    QElapsedTimer timer;
    timer.start();
    action.act(driver);
    wait_until_idle();
    return timer.nsecsElapsed();
}

} // namespace

void measure_actions(Table &table, const Options &options)
{
    const int per_card = contacts_changes_per_card(u"Не указано"_s);
    std::map<int, std::map<QString, Figure *>> by_records;
    for (const int records : options.sizes) {
        table.add(u"#User actions with %1 record(s), click until idle"_s.arg(records), {});
        Driver driver;
        driver.fill_to(records);
        std::vector<Action> actions = actions_for(records);
        std::vector<Figure *> figures;
        for (const Action &action : actions) {
            figures.push_back(&table.add(action.name + u" [%1]"_s.arg(records), u"ms"_s));
            by_records[records][action.name] = figures.back();
        }
        // Rounds of one sample of every action, so that a slow spell of the
        // machine falls on all of them alike.
        for (int rep = -2; rep < options.reps; ++rep) {
            for (std::size_t i = 0; i < actions.size(); ++i) {
                const Action &action = actions[i];
                if (!action.available || !action.name.contains(options.action))
                    continue;
                action.before(driver);
                wait_until_idle();
                const quint64 paints = counter()->paints;
                const quint64 changes = driver.contacts_changes;
                const bool trace = qEnvironmentVariableIsSet("ZARVIN_BENCH_TRACE");
                if (trace)
                    std::fprintf(stderr, "%s [%d] sample %d, focus %s\n", qUtf8Printable(action.name), records, rep,
                                 QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName())
                                                             : "none");
                counter()->tracing = trace;
                const qint64 nanoseconds = timed_action(action, driver);
                counter()->tracing = false;
                if (rep >= 0) {
                    figures[i]->samples.values.push_back(double(nanoseconds) / 1e6);
                    figures[i]->paints.values.push_back(double(counter()->paints - paints));
                    figures[i]->renders.values.push_back(double(driver.contacts_changes - changes) / per_card);
                }
                action.after(driver);
                wait_until_idle();
            }
        }
        for (std::size_t i = 0; i < actions.size(); ++i) {
            Figure *figure = figures[i];
            if (actions[i].floor.isEmpty() || figure->samples.values.empty())
                continue;
            const Figure *floor = by_records[records][actions[i].floor];
            if (floor->samples.values.empty())
                continue;
            figure->ratio = ratio_text(figure->samples.median(), floor->samples.median(), u"bare switch"_s);
        }
    }
    // What grows with rows that are not on screen.
    for (const auto &[name, figure] : by_records[100]) {
        const Figure *thirty = by_records[30][name];
        if (!thirty || figure->samples.values.empty() || thirty->samples.values.empty())
            continue;
        const QString growth = ratio_text(figure->samples.median(), thirty->samples.median(), u"30 rows"_s);
        figure->ratio = figure->ratio.isEmpty() ? growth : figure->ratio + u", "_s + growth;
    }

    table.add(u"#Filling the table with 100 records through the editor"_s, {});
    Figure &fill = table.add(u"100 x (&Создать, type a name, &Сохранить)"_s, u"ms"_s);
    for (int rep = -1; rep < std::max(options.reps / 8, 1); ++rep) {
        Driver driver;
        wait_until_idle();
        const quint64 paints = counter()->paints;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < RECORD_CAPACITY; ++i) {
            driver.add_record();
            wait_until_idle();
        }
        const qint64 nanoseconds = timer.nsecsElapsed();
        if (rep >= 0) {
            fill.samples.values.push_back(double(nanoseconds) / 1e6);
            fill.paints.values.push_back(double(counter()->paints - paints));
        }
    }
}

} // namespace bench
