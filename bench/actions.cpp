// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// Times every user action from the click until idle, beside its floor, with 1, 30 and 100 records.
#include "actions.h"
#include "qtcompat.h"

#include "driver.h"
#include "personrecord.h"
#include "report.h"
#include "run.h"
#include "timing.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTest>
#include <QValidator>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#define CALLGRIND_ZERO_STATS ((void)0)
#endif

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

enum InfoPage { EDITOR_PAGE = 0, START_PAGE = 1, CARD_PAGE = 2 };

// One figure: what brings the window into the state it starts from, what is
// timed until idle, and what undoes it. `floor` names the figure its ratio is
// taken against.
struct Action
{
    QString name;
    QString floor;
    std::function<void(Driver &)> before;
    std::function<void(Driver &)> act;
    std::function<void(Driver &)> after;
    bool available = true;
};

using Step = std::function<void(Driver &)>;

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

Step cut(Wire wire)
{
    return [wire](Driver &d) {
        QObject::disconnect(wire.sender(d), wire.signal, d.window.get(), wire.slot);
    };
}

Step join(Wire wire)
{
    return [wire](Driver &d) {
        QObject::connect(wire.sender(d), wire.signal, d.window.get(), wire.slot);
    };
}

// The page the window showed when the state was reached, so that a floor,
// which does not run the program's slot, can put it back.
int kept_page = 0;
std::unique_ptr<QListWidgetItem> kept_row;
const QValidator *kept_validator = nullptr;
QAbstractItemDelegate *kept_delegate = nullptr;

const QString BARE_TO_EDITOR = u"bare switch card -> editor"_s;
const QString BARE_TO_CARD = u"bare switch editor -> card"_s;

// A click on a record button that switches the page, and its floor: the same
// click from the same state with the button's slot cut, then the bare page
// switch to the page the action shows.
void add_click(std::vector<Action> &actions, const QString &name, const QString &bare, Step state, Step undo_state,
               QPushButton *Driver::*button, const char *slot, int page, Step undo_action)
{
    const QString floor = name + u", click floor"_s;
    const Wire wire{member(button), SIGNAL(clicked()), slot};
    actions.push_back({floor, bare,
                       steps({state,
                              [](Driver &d) {
                                  kept_page = d.info->currentIndex();
                              },
                              cut(wire)}),
                       steps({click(button), show_page(page)}),
                       steps({join(wire),
                              [](Driver &d) {
                                  d.info->setCurrentIndex(kept_page);
                              },
                              undo_state})});
    actions.push_back({name, floor, state, click(button), undo_action});
}

Wire list_wire()
{
    return {member(&Driver::list), SIGNAL(currentItemChanged(QListWidgetItem *, QListWidgetItem *)),
            SLOT(on_item_changed(QListWidgetItem *, QListWidgetItem *))};
}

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
    // name. The floor is the same key with the field's validator detached.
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

    // Selecting: a click on the next row, the list focused. The floor is the
    // same click with the window's slot for the list's current row cut.
    const Step click_next = [middle](Driver &d) {
        d.click_row(middle + 1);
    };
    const Step back_to_middle = [middle](Driver &d) {
        d.click_row(middle);
    };
    actions.push_back({u"select the next row, click floor"_s,
                       {},
                       steps({browsing(records, middle), cut(list_wire())}),
                       click_next,
                       steps({join(list_wire()), back_to_middle}),
                       records > 1});
    actions.push_back({u"select the next row (click)"_s, u"select the next row, click floor"_s,
                       browsing(records, middle), click_next, back_to_middle, records > 1});

    // Deleting shows the card of the row that takes the deleted row's place
    // (the start page after the last record). Its floor is the same click
    // with the button's slot cut and the toolkit's part of what it shows:
    // the row leaves the list, which makes its neighbour current (the
    // window's slot for that cut too), and the start page after the last.
    const Wire remove_wire{member(&Driver::remove), SIGNAL(clicked()), SLOT(on_delete_record())};
    const auto deleting = [&](const QString &which, int row) {
        const QString name = u"&Удалить the %1 row"_s.arg(which);
        const QString floor = name + u", click floor"_s;
        actions.push_back({floor,
                           {},
                           steps({browsing(records, row),
                                  [row](Driver &d) {
                                      kept_page = d.info->currentIndex();
                                      kept_row.reset(d.list->item(row)->clone());
                                  },
                                  cut(remove_wire), cut(list_wire())}),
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
                                  join(list_wire()), join(remove_wire)})});
        actions.push_back({name, floor, browsing(records, row), click(&Driver::remove), nothing});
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

// One action until idle. Callgrind can count this function alone.
Q_NEVER_INLINE qint64 timed_action(const Action &action, Driver &driver)
{
    QElapsedTimer timer;
    timer.start();
    action.act(driver);
    wait_until_idle();
    return timer.nsecsElapsed();
}

// Runs the actions of one table size under callgrind, in parallel for all
// sizes, and reads the instructions of every sample from its dumps.
void count_instructions(Table &table, const Options &options)
{
    const QString valgrind = QStandardPaths::findExecutable(u"valgrind"_s);
    if (valgrind.isEmpty()) {
        table.add(u"#Instructions of the actions: valgrind not found, skipped"_s, {});
        return;
    }
    QTemporaryDir dumps;
    std::vector<std::unique_ptr<QProcess>> children;
    for (const int records : options.sizes) {
        auto process = std::make_unique<QProcess>();
        process->setProgram(valgrind);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(u"%1/%2.log"_s.arg(dumps.path()).arg(records));
        QStringList arguments{u"--tool=callgrind"_s,
                              u"--toggle-collect=*timed_action*"_s,
                              u"--callgrind-out-file=%1/%2.out"_s.arg(dumps.path()).arg(records),
                              QCoreApplication::applicationFilePath(),
                              u"--only"_s,
                              u"actions"_s,
                              u"--sizes"_s,
                              QString::number(records),
                              u"--reps"_s,
                              QString::number(std::max(1, std::min(options.reps, 5))),
                              u"--dump-samples"_s};
        if (!options.action.isEmpty())
            arguments << u"--action"_s << options.action;
        process->setArguments(arguments);
        process->start();
        children.push_back(std::move(process));
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (!children[i]->waitForFinished(1800000) || children[i]->exitCode() != 0) {
            QFile log(u"%1/%2.log"_s.arg(dumps.path()).arg(options.sizes[i]));
            std::fprintf(stderr, "callgrind of the actions failed:\n%s",
                         log.open(QIODevice::ReadOnly) ? log.readAll().constData() : "");
            std::exit(2);
        }
    }
    const QRegularExpression trigger(u"^desc: Trigger: Client Request: (.*)$"_s, QRegularExpression::MultilineOption);
    const QRegularExpression summary(u"^(?:summary|totals): (\\d+)"_s, QRegularExpression::MultilineOption);
    const QStringList files = QDir(dumps.path()).entryList({u"*.out*"_s}, QDir::Files);
    for (const QString &name : files) {
        QFile file(dumps.path() + u'/' + name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        const QRegularExpressionMatch at = trigger.match(text);
        const QRegularExpressionMatch count = summary.match(text);
        if (!at.hasMatch() || !count.hasMatch())
            continue;
        if (Figure *figure = table.find(at.captured(1)))
            figure->instructions.values.push_back(count.captured(1).toDouble() / 1e6);
    }
}

QString both_ratios(const Figure &figure, const Figure &floor, const QString &against)
{
    QString text = ratio_text(figure.samples.median(), floor.samples.median(), against);
    if (!figure.instructions.values.empty() && !floor.instructions.values.empty())
        text += u" (Ir "_s + ratio_text(figure.instructions.median(), floor.instructions.median(), {}).trimmed() + u')';
    return text;
}

} // namespace

void measure_actions(Table &table, const Options &options)
{
    const int per_card = contacts_changes_per_card(u"Не указано"_s);
    std::map<int, std::map<QString, Figure *>> by_records;
    std::map<int, std::vector<Action>> actions_by_records;
    for (const int records : options.sizes) {
        table.add(
            u"#User actions with %1 record(s), from the list focused after a click on a row, until idle"_s.arg(records),
            {});
        Driver driver;
        driver.fill_to(records);
        const std::vector<Action> &actions = actions_by_records[records] = actions_for(records);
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
                if (options.dump_samples) {
                    if (rep >= 0)
                        CALLGRIND_DUMP_STATS_AT(figures[i]->name.toUtf8().constData());
                    else
                        CALLGRIND_ZERO_STATS;
                }
                if (rep >= 0) {
                    figures[i]->samples.values.push_back(double(nanoseconds) / 1e6);
                    figures[i]->paints.values.push_back(double(counter()->paints - paints));
                    figures[i]->renders.values.push_back(double(driver.contacts_changes - changes) / per_card);
                }
                action.after(driver);
                wait_until_idle();
            }
        }
    }
    if (options.dump_samples)
        return;
    if (options.callgrind && options.callgrind_actions)
        count_instructions(table, options);

    for (const int records : options.sizes) {
        for (const Action &action : actions_by_records[records]) {
            Figure *figure = by_records[records][action.name];
            const Figure *floor = action.floor.isEmpty() ? nullptr : by_records[records][action.floor];
            if (figure->samples.values.empty() || !floor || floor->samples.values.empty())
                continue;
            figure->ratio = both_ratios(*figure, *floor,
                                        floor->name.contains(u"click floor"_s) ? u"click floor"_s
                                        : floor->name.startsWith(u"bare"_s)    ? u"bare switch"_s
                                                                               : u"floor"_s);
        }
    }
    // What grows with rows that are not on screen.
    for (const auto &[name, figure] : by_records[100]) {
        const Figure *thirty = by_records[30][name];
        if (!thirty || figure->samples.values.empty() || thirty->samples.values.empty())
            continue;
        const QString growth = both_ratios(*figure, *thirty, u"30 rows"_s);
        figure->ratio = figure->ratio.isEmpty() ? growth : figure->ratio + u", "_s + growth;
    }

    table.add(u"#Filling the table with 100 different records through the editor"_s, {});
    Figure &fill = table.add(u"100 x (&Создать, a name, profession, sex, date, &Сохранить)"_s, u"ms"_s);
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
