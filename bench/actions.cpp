// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// Times every user action from the click until idle, beside its floor, with 1, 30 and 100 records.
#include "actions.h"
#include "formnames.h"
#include "qtcompat.h"

#include "actionlist.h"
#include "driver.h"
#include "report.h"
#include "run.h"
#include "timing.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#define CALLGRIND_ZERO_STATS ((void)0)
#endif

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

// One action until idle. Callgrind can count this function alone.
Q_NEVER_INLINE qint64 timed_action(const Action &action, Driver &driver)
{
    // The wait lies inside the timed span, so repaints and queued events that the action sets off
    // count towards it. The function's name is matched by the --toggle-collect pattern in
    // count_instructions, and it must stay out of line for callgrind to find it as a function of
    // its own.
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
    // Each child is this same executable run for one size with --dump-samples, which makes
    // measure_actions return before it reaches this function again. Without valgrind the table
    // only gets a note and the figures keep no instruction counts.
    const QString valgrind = QStandardPaths::findExecutable(u"valgrind"_s);
    if (valgrind.isEmpty()) {
        table.add(u"#Instructions of the actions: valgrind not found, skipped"_s, {});
        return;
    }
    // Holds the dumps and logs until the function returns, so everything has to be parsed before
    // then.
    QTemporaryDir dumps;
    std::vector<std::unique_ptr<QProcess>> children;
    for (const int records : options.sizes) {
        auto process = std::make_unique<QProcess>();
        process->setProgram(valgrind);
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(u"%1/%2.log"_s.arg(dumps.path()).arg(records));
        // The toggle option restricts collection to timed_action, leaving out start-up, setup and
        // undoing. Repetitions are clamped to 1 to 5, as callgrind runs slowly: 40 becomes 5 and 0
        // becomes 1.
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
        // Kept in the order of options.sizes, because the loop below finds a failed child's log
        // through the same index.
        children.push_back(std::move(process));
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Up to 30 minutes for each child. A timeout, a failed start or a nonzero exit code ends
        // the whole benchmark with status 2 after printing that child's log.
        if (!children[i]->waitForFinished(1800000) || children[i]->exitCode() != 0) {
            QFile log(u"%1/%2.log"_s.arg(dumps.path()).arg(options.sizes[i]));
            std::fprintf(stderr, "callgrind of the actions failed:\n%s",
                         log.open(QIODevice::ReadOnly) ? log.readAll().constData() : "");
            std::exit(2);
        }
    }
    // The captured text is the name given to CALLGRIND_DUMP_STATS_AT, which is the full figure
    // name with its group label. The dump callgrind writes when the program ends has another
    // trigger, so it does not match and is skipped.
    const QRegularExpression trigger(u"^desc: Trigger: Client Request: (.*)$"_s, QRegularExpression::MultilineOption);
    const QRegularExpression summary(u"^(?:summary|totals): (\\d+)"_s, QRegularExpression::MultilineOption);
    // Callgrind adds a number to the output name for each requested dump, hence the wildcard after
    // .out.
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
        // One dump is one sample, stored in millions of instructions: a count of 2500000 becomes
        // 2.5. A name the table does not hold is passed over.
        if (Figure *figure = table.find(at.captured(1)))
            figure->instructions.values.push_back(count.captured(1).toDouble() / 1e6);
    }
}

QString both_ratios(const Figure &figure, const Figure &floor, const QString &against)
{
    QString text = ratio_text(figure.samples.median(), floor.samples.median(), against);
    // The instruction ratio appears only when both sides have counts, so a run without callgrind
    // shows times alone. The floor is not named a second time, and trimming removes any space left
    // at the ends.
    if (!figure.instructions.values.empty() && !floor.instructions.values.empty())
        text += u" (Ir "_s + ratio_text(figure.instructions.median(), floor.instructions.median(), {}).trimmed() + u')';
    return text;
}

// Works on the wording of the names built in actions_for, so the two must change together. "Down
// in the list, the bare form's list [30]" contains "bare" but does not begin with it, and so
// yields plain "floor".
QString floor_kind(const QString &name)
{
    if (name.contains(u"end-state floor"_s))
        return u"end-state floor"_s;
    if (name.contains(u"click floor"_s))
        return u"click floor"_s;
    return name.startsWith(u"bare"_s) ? u"bare switch"_s : u"floor"_s;
}

} // namespace

namespace {

// A table size and how its records differ, with the label its figures carry.
struct Group
{
    int records;
    Neighbours neighbours;
    // Serves as the key of the maps in measure_actions and as the suffix of figure names, so it
    // must differ between groups. Groups differing in four fields use the bare number, which the
    // later comparisons look up.
    QString label;
};

// Every size with records that differ in four fields; then, where a row has
// neighbours, selecting, moving and deleting again with records that differ
// only in their names, whose cards differ in fewer labels.
std::vector<Group> groups_of(const std::vector<int> &sizes)
{
    // Sizes 1, 30 and 100 give five groups: three with four differing fields, then 30 and 100 with
    // only the names differing.
    std::vector<Group> groups;
    for (const int records : sizes)
        groups.push_back({records, Neighbours::DifferInFourFields, QString::number(records)});
    for (const int records : sizes) {
        if (records > 1)
            groups.push_back({records, Neighbours::DifferInTheNameOnly, u"%1, only the names differ"_s.arg(records)});
    }
    return groups;
}

// Chooses by the beginning of the name. The floors of these actions begin with the same words, so
// they are kept along with the actions that need them.
bool measured_for(const Action &action, Neighbours neighbours)
{
    return neighbours == Neighbours::DifferInFourFields || action.name.startsWith(u"select"_s) ||
           action.name.startsWith(u"Down"_s) || action.name.startsWith(u"&Удалить"_s);
}

} // namespace

// Samples are gathered for every group first, then the optional instruction counts, and only then
// the ratios, since a ratio needs the medians of other figures and sometimes of other groups.
// Filling the table is timed last, on windows of its own.
void measure_actions(Table &table, const Options &options)
{
    // Divisor that turns counted contacts changes into card renders: at 2 changes per card, 6
    // changes would be recorded as 3 renders.
    const int per_card = contacts_changes_per_card(u"Не указано"_s);
    // Keeps addresses of figures while more are added, so the table must leave its figures in
    // place as it grows.
    std::map<QString, std::map<QString, Figure *>> by_group;
    std::map<QString, std::vector<Action>> actions_by_group;
    const std::vector<Group> groups = groups_of(options.sizes);
    for (const Group &group : groups) {
        const int records = group.records;
        table.add(group.neighbours == Neighbours::DifferInFourFields
                      ? u"#User actions with %1 record(s) differing in name, profession, sex and date of birth, "
                        u"from the list focused after a click on a row, until idle"_s.arg(records)
                      : u"#Selecting, moving and deleting with %1 records differing only in their names, from the list "
                        u"focused after a click on a row, until idle"_s.arg(records),
                  {});
        // One window serves all actions of the group, so each action has to leave it usable for
        // the next.
        Driver driver(group.neighbours);
        driver.fill_to(records);
        std::vector<Action> &actions = actions_by_group[group.label];
        for (Action &action : actions_for(records)) {
            if (measured_for(action, group.neighbours))
                actions.push_back(std::move(action));
        }
        // Runs parallel to actions, index for index. Unavailable or filtered actions get a figure
        // too; it just stays without samples, which the ratio passes check for.
        std::vector<Figure *> figures;
        for (const Action &action : actions) {
            figures.push_back(&table.add(action.name + u" ["_s + group.label + u']', u"ms"_s));
            by_group[group.label][action.name] = figures.back();
        }
        // Rounds of one sample of every action, so that a slow spell of the
        // machine falls on all of them alike.
        for (int rep = -2; rep < options.reps; ++rep) {
            for (std::size_t i = 0; i < actions.size(); ++i) {
                const Action &action = actions[i];
                if (!action.available || !options.keeps_action(action.name))
                    continue;
                // Setup is run and settled before the counters are read, so that its paints and
                // changes are not charged to the action.
                action.before(driver);
                wait_until_idle();
                // Paints and contacts changes are running totals, so a sample is the difference
                // between the values before and after the action.
                const quint64 paints = counter()->paints;
                counter()->start_counting_pixels();
                const quint64 changes = driver.contacts_changes;
                const bool trace = qEnvironmentVariableIsSet("ZARVIN_BENCH_TRACE");
                if (trace)
                    std::fprintf(stderr, "%s [%d] sample %d, focus %s\n", qUtf8Printable(action.name), records, rep,
                                 QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName())
                                                             : "none");
                counter()->tracing = trace;
                const qint64 nanoseconds = timed_action(action, driver);
                counter()->tracing = false;
                // A dump also resets callgrind's counters, so each one holds a single sample. The
                // warm-up rounds zero them instead, or their cost would end up in the first dump.
                if (options.dump_samples) {
                    if (rep >= 0)
                        CALLGRIND_DUMP_STATS_AT(figures[i]->name.toUtf8().constData());
                    else
                        CALLGRIND_ZERO_STATS;
                }
                // Taken before the action is undone, so that the undoing's paints stay out of the
                // sample.
                const EventCounter::Pixels pixels = counter()->take_painted_pixels();
                // Rounds -2 and -1 only warm up: with 8 repetitions there are ten rounds and eight
                // samples.
                if (rep >= 0) {
                    figures[i]->samples.values.push_back(double(nanoseconds) / 1e6);
                    figures[i]->paints.values.push_back(double(counter()->paints - paints));
                    figures[i]->pixels.values.push_back(double(pixels.all));
                    figures[i]->list_pixels.values.push_back(double(pixels.lists));
                    figures[i]->renders.values.push_back(double(driver.contacts_changes - changes) / per_card);
                }
                // Needed in the warm-up rounds as well, because the next action starts from the
                // window this one leaves behind.
                action.after(driver);
                wait_until_idle();
            }
        }
    }
    // A child under callgrind is wanted for its dumps alone; returning here also keeps it from
    // starting children itself.
    if (options.dump_samples)
        return;
    // Has to come before the ratios, which include instruction counts where they exist.
    if (options.callgrind && options.callgrind_actions)
        count_instructions(table, options);

    for (const Group &group : groups) {
        std::map<QString, Figure *> &figures = by_group[group.label];
        for (const Action &action : actions_by_group[group.label]) {
            Figure *figure = figures[action.name];
            // A floor name that matches no action gives a null pointer from the map, which the
            // check below catches together with floors that have no samples.
            const Figure *floor = action.floor.isEmpty() ? nullptr : figures[action.floor];
            if (figure->samples.values.empty() || !floor || floor->samples.values.empty())
                continue;
            // Assigns the text where the later passes append to it, so this pass must run first.
            figure->ratio = both_ratios(*figure, *floor, floor_kind(floor->name));
            const Figure *diagnostic = action.diagnostic.isEmpty() ? nullptr : figures[action.diagnostic];
            if (diagnostic && !diagnostic->samples.values.empty())
                figure->ratio += u", "_s + both_ratios(*figure, *diagnostic, floor_kind(diagnostic->name));
        }
    }
    // What grows with rows that are not on screen.
    for (const auto &[name, figure] : by_group[u"100"_s]) {
        // Looked up by label: without size 100 the loop has nothing to go through, and without
        // size 30 the pointer is null and the action is skipped.
        const Figure *thirty = by_group[u"30"_s][name];
        if (!thirty || figure->samples.values.empty() || thirty->samples.values.empty())
            continue;
        const QString growth = both_ratios(*figure, *thirty, u"30 rows"_s);
        figure->ratio = figure->ratio.isEmpty() ? growth : figure->ratio + u", "_s + growth;
    }
    // The same action with neighbours that differ only in their names.
    for (const Group &group : groups) {
        if (group.neighbours != Neighbours::DifferInTheNameOnly)
            continue;
        for (const auto &[name, figure] : by_group[group.label]) {
            // Pairs "30, only the names differ" with the group labelled "30", action by action.
            const Figure *four = by_group[QString::number(group.records)][name];
            if (!four || figure->samples.values.empty() || four->samples.values.empty())
                continue;
            const QString against = both_ratios(*figure, *four, u"four fields differing"_s);
            figure->ratio = figure->ratio.isEmpty() ? against : figure->ratio + u", "_s + against;
        }
    }

    table.add(u"#Filling the table with 100 different records through the editor"_s, {});
    Figure &fill = table.add(u"100 x (&Создать, a name, profession, sex, date, &Сохранить)"_s, u"ms"_s);
    // One unrecorded round, then an eighth of the repetitions but at least one: 40 gives 5, while
    // 5 gives 1.
    for (int rep = -1; rep < std::max(options.reps / 8, 1); ++rep) {
        // A new window for each round, built and settled before the clock starts, so that no fill
        // begins with the records of the previous one.
        Driver driver;
        wait_until_idle();
        const quint64 paints = counter()->paints;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < zarvin_test::CAPACITY; ++i) {
            driver.add_record();
            // Idle is awaited after each record, so the time includes showing every one of them
            // and not just the last.
            wait_until_idle();
        }
        const qint64 nanoseconds = timer.nsecsElapsed();
        if (rep >= 0) {
            fill.samples.values.push_back(double(nanoseconds) / 1e6);
            // Paints are those of the whole fill, not of one record.
            fill.paints.values.push_back(double(counter()->paints - paints));
        }
    }
}

} // namespace bench
