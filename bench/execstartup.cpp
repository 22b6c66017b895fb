// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// Starts the program and the bare form as processes of their own on the X
// server in DISPLAY, in turn, and reads from each when its first frame was
// on the server (firstframe.cpp, loaded into both).
#include "execstartup.h"
#include "qtcompat.h"

#include "report.h"
#include "run.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

struct Program
{
    QString title;
    QString path;
    Figure *warm = nullptr;
    Figure *cold = nullptr;
    Figure *instructions = nullptr;
};

qint64 monotonic_nanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

QProcessEnvironment child_environment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"LD_PRELOAD"_s, QStringLiteral(ZARVIN_FIRST_FRAME));
    return environment;
}

// Runs `program` until it ends, and returns what it printed on stdout, or on
// stderr with `read_errors`; stops the benchmark when it fails.
QString run_program(const QString &program, const QStringList &arguments, bool read_errors = false)
{
    QProcess process;
    QProcessEnvironment environment = child_environment();
    process.setWorkingDirectory(QDir::currentPath());
    process.setProgram(program);
    process.setArguments(arguments);
    environment.insert(u"ZARVIN_BENCH_STARTED_NS"_s, QString::number(monotonic_nanoseconds()));
    process.setProcessEnvironment(environment);
    process.start();
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "failed: %s %s\n%s", qPrintable(program), qPrintable(arguments.join(u' ')),
                     process.readAllStandardError().constData());
        std::exit(2);
    }
    return QString::fromLocal8Bit(read_errors ? process.readAllStandardError() : process.readAllStandardOutput());
}

double startup_milliseconds(const Program &program)
{
    const QString output = run_program(program.path, {});
    const QRegularExpressionMatch match = QRegularExpression(u"startup_ms ([0-9.]+)"_s).match(output);
    if (!match.hasMatch()) {
        std::fprintf(stderr, "%s printed no start-up time\n", qPrintable(program.path));
        std::exit(2);
    }
    return match.captured(1).toDouble();
}

// Empties the page cache, so that the next process reads its program, the
// toolkit's libraries and the data from the disk. Only root may.
bool drop_page_cache()
{
    ::sync();
    QFile caches(u"/proc/sys/vm/drop_caches"_s);
    return caches.open(QIODevice::WriteOnly) && caches.write("1\n") == 2;
}

// The program's figure against the bare form's: the median of the ratios of
// the pairs of one round, each pair run back to back.
void pair_ratios(Figure *window, Figure *form)
{
    std::vector<double> &windows = window->samples.values;
    const std::vector<double> &forms = form->samples.values;
    Samples ratios;
    for (std::size_t i = 0; i < windows.size() && i < forms.size(); ++i)
        ratios.values.push_back(windows[i] / forms[i]);
    if (ratios.values.empty())
        return;
    window->ratio = QString::number(ratios.median(), 'f', 2) + u"x bare form (median of pairs; p25-p75 "_s +
                    QString::number(ratios.quantile(0.25), 'f', 2) + u'-' +
                    QString::number(ratios.quantile(0.75), 'f', 2) + u')';
}

} // namespace

void measure_exec_startup(Table &table, const Options &options)
{
    if (qEnvironmentVariable("DISPLAY").isEmpty()) {
        table.add(u"#Start-up from exec on X: no DISPLAY, skipped (bench/run starts an Xvfb)"_s, {});
        return;
    }
    std::vector<Program> programs{
        {u"bare form on the start page (a program of its own)"_s, QStringLiteral(ZARVIN_BARE_FORM)},
        {u"zarvin"_s, QStringLiteral(ZARVIN_PROGRAM)}};

    table.add(u"#Start-up from exec to the first frame on the X server, warm page cache"_s, {});
    for (Program &program : programs)
        program.warm = &table.add(u"exec warm: "_s + program.title, u"ms"_s);
    // One untimed round first reads everything into the page cache.
    for (int run = -1; run < options.runs; ++run) {
        for (Program &program : programs) {
            const double milliseconds = startup_milliseconds(program);
            if (run >= 0)
                program.warm->samples.values.push_back(milliseconds);
        }
    }
    pair_ratios(programs[1].warm, programs[0].warm);

    if (!drop_page_cache()) {
        table.add(u"#Start-up from exec, cold page cache: only root may empty it, skipped"_s, {});
    } else {
        table.add(u"#Start-up from exec to the first frame on the X server, page cache emptied before each"_s, {});
        for (Program &program : programs)
            program.cold = &table.add(u"exec cold: "_s + program.title, u"ms"_s);
        for (int run = 0; run < options.runs; ++run) {
            // The order alternates, so that neither always starts right
            // after the disk has been busy with the other.
            for (std::size_t i = 0; i < programs.size(); ++i) {
                Program &program = programs[(i + std::size_t(run)) % programs.size()];
                drop_page_cache();
                program.cold->samples.values.push_back(startup_milliseconds(program));
            }
        }
        pair_ratios(programs[1].cold, programs[0].cold);
    }

    if (!options.callgrind)
        return;
    const QString valgrind = QStandardPaths::findExecutable(u"valgrind"_s);
    if (valgrind.isEmpty()) {
        table.add(u"#Instructions from exec: valgrind not found, skipped"_s, {});
        return;
    }
    table.add(u"#Instructions from exec to the first frame on the X server (callgrind, the whole process)"_s, {});
    for (Program &program : programs)
        program.instructions = &table.add(u"exec Ir: "_s + program.title, u"M Ir"_s);
    // A few samples, in turn: a start that finds the font configuration's
    // cache out of date (a font installed meanwhile) rebuilds it, some
    // 900 M instructions, and the median leaves it out.
    for (int run = 0; run < options.exec_instruction_samples; ++run) {
        for (Program &program : programs) {
            const QString output =
                run_program(valgrind, {u"--tool=callgrind"_s, u"--callgrind-out-file=/dev/null"_s, program.path}, true);
            // A child that the toolkit forks (D-Bus's autolaunch, where there
            // is no session bus) reports its own count: the program's is the
            // one of the process that valgrind named first.
            const QString pid = QRegularExpression(u"==(\\d+)=="_s).match(output).captured(1);
            const QRegularExpressionMatch match =
                QRegularExpression(u"==%1== Collected : (\\d+)"_s.arg(pid)).match(output);
            if (pid.isEmpty() || !match.hasMatch()) {
                std::fprintf(stderr, "callgrind printed no count:\n%s", qPrintable(output));
                std::exit(2);
            }
            program.instructions->samples.values.push_back(match.captured(1).toDouble() / 1e6);
        }
    }
    programs[1].instructions->ratio = ratio_text(programs[1].instructions->samples.median(),
                                                 programs[0].instructions->samples.median(), u"bare form"_s);
}

} // namespace bench
