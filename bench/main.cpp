// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The benchmark's entry: reads the options, runs each part and prints the table.
//
//   zarvin_bench [--runs R] [--reps K] [--smoke] [--no-callgrind]
//                [--sizes 1,30,100] [--only startup|memory|actions] [--action TEXT[|TEXT...]]
//       the whole table; start-up, memory and instruction counts take R
//       fresh processes each, the actions K samples each; --smoke counts no
//       instructions of the actions and those of one start from exec each
//   zarvin_bench --only actions --dump-samples
//       run under callgrind by the whole table: dumps the instructions of
//       every sample of the actions
//   zarvin_bench --startup empty|form|form-start|window
//       one cold start-up in this process (also what callgrind counts)
//   zarvin_bench --memory
//       resident memory right after start and after 100 records
//   zarvin_bench --memory-list
//       the same for the bare form's list given 100 rows

#include "actions.h"
#include "execstartup.h"
#include "formnames.h"
#include "memory.h"
#include "qtcompat.h"
#include "report.h"
#include "run.h"
#include "startup.h"
#include "timing.h"
#include "toolkittexts.h"

#include <QApplication>
#include <QDir>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace bench {

std::map<QString, double> run_child(const QStringList &arguments, const QString &program, QString *error_output)
{
    QProcess process;
    process.setWorkingDirectory(QDir::currentPath());
    process.setProgram(program.isEmpty() ? QCoreApplication::applicationFilePath() : program);
    process.setArguments(arguments);
    process.start();
    if (!process.waitForFinished(600000) || process.exitCode() != 0) {
        std::fprintf(stderr, "failed: %s %s\n%s", qPrintable(process.program()), qPrintable(arguments.join(u' ')),
                     process.readAllStandardError().constData());
        std::exit(2);
    }
    if (error_output)
        *error_output = QString::fromLocal8Bit(process.readAllStandardError());
    std::map<QString, double> values;
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardOutput()).split(u'\n');
    for (const QString &line : lines) {
        const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
        if (parts.size() == 2)
            values[parts[0]] = parts[1].toDouble();
    }
    return values;
}

int run_all(const Options &options)
{
    // The form's start page names its picture by a path relative to the
    // working directory; from the program's data folder the bare form finds
    // it too and paints the same picture as the window.
    QDir::setCurrent(QCoreApplication::applicationDirPath() + u"/../share/zarvin"_s);
    Table table;
    if (options.only.isEmpty() || options.only == u"startup"_s) {
        measure_startup(table, options);
        measure_exec_startup(table, options);
    }
    if (options.only.isEmpty() || options.only == u"memory"_s)
        measure_memory(table, options);
    if (options.only.isEmpty() || options.only == u"actions"_s)
        measure_actions(table, options);
    std::printf("zarvin benchmark: %d fresh processes per start-up and memory figure, %d samples per action\n",
                options.runs, options.reps);
    std::printf("paints: widget paint events (median); pixels: the pixels they covered, each once, and in list: those "
                "in a list view (medians);\nrenders: the card's contacts built anew (most seen in one sample)\n\n");
    table.print();
    return 0;
}

} // namespace bench

namespace {

QtMessageHandler default_handler = nullptr;

// The offscreen platform says that it ignores a window's size limits each
// time they change; that notice says nothing about the program.
void message_handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == u"This plugin does not support propagateSizeHints()"_s)
        return;
    default_handler(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    default_handler = qInstallMessageHandler(message_handler);
    QApplication application(argc, argv);
    application.installEventFilter(bench::counter());

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    bench::Options options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const QString value = arguments.value(i + 1);
        if (argument == u"--startup"_s && bench::variant_named(value))
            return bench::startup_child(*bench::variant_named(value));
        if (argument == u"--memory"_s) {
            install_toolkit_russian_texts(application);
            return bench::memory_child();
        }
        if (argument == u"--memory-list"_s) {
            install_toolkit_russian_texts(application);
            return bench::memory_list_child();
        }
        if (argument == u"--runs"_s && value.toInt() > 0) {
            options.runs = value.toInt();
            ++i;
        } else if (argument == u"--reps"_s && value.toInt() > 0) {
            options.reps = value.toInt();
            ++i;
        } else if (argument == u"--smoke"_s) {
            options.runs = 2;
            options.reps = 2;
            options.callgrind_actions = false;
            options.exec_instruction_samples = 1;
        } else if (argument == u"--sizes"_s && !value.isEmpty()) {
            options.sizes.clear();
            for (const QString &size : value.split(u','))
                options.sizes.push_back(std::clamp(size.toInt(), 1, int(zarvin_test::CAPACITY)));
            ++i;
        } else if (argument == u"--only"_s && !value.isEmpty()) {
            options.only = value;
            ++i;
        } else if (argument == u"--action"_s && !value.isEmpty()) {
            options.action = value;
            ++i;
        } else if (argument == u"--dump-samples"_s) {
            options.dump_samples = true;
        } else if (argument == u"--no-callgrind"_s) {
            options.callgrind = false;
        } else {
            std::fprintf(stderr, "usage: zarvin_bench [--runs R] [--reps K] [--smoke] [--no-callgrind]\n"
                                 "                    [--sizes 1,30,100] [--only startup|memory|actions]\n"
                                 "                    [--action TEXT]\n"
                                 "       zarvin_bench --startup empty|form|form-start|window\n"
                                 "       zarvin_bench --memory\n"
                                 "       zarvin_bench --memory-list\n");
            return 2;
        }
    }
    // Everything else runs with the toolkit's Russian texts, as the program.
    install_toolkit_russian_texts(application);
    return bench::run_all(options);
}
