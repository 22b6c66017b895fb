// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// Times and counts the start-up of the window and of its floors, cold and warm.
#include "startup.h"
#include "qtcompat.h"

#include "report.h"
#include "run.h"
#include "timing.h"
#include "toolkittexts.h"
#include "zarvinmainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMainWindow>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

const std::map<QString, Variant> VARIANTS{{u"empty"_s, Variant::Empty},
                                          {u"form"_s, Variant::Form},
                                          {u"form-start"_s, Variant::FormOnStartPage},
                                          {u"window"_s, Variant::Window}};

QString variant_name(Variant variant)
{
    for (const auto &[name, value] : VARIANTS) {
        if (value == variant)
            return name;
    }
    return {};
}

// A shown window of one variant; the bare form keeps its generated structure
// alive beside the window, as the real window does.
struct StartedWindow
{
    std::unique_ptr<MainWindowForm> form;
    std::unique_ptr<QMainWindow> window;
};

// Builds and shows one window until its first frame is painted. Callgrind
// counts the instructions of this function alone (--toggle-collect). In a
// fresh process the window also loads the toolkit's Russian catalogue first,
// as the program's main does; the benchmark's own process loads it once at
// its start.
Q_NEVER_INLINE StartedWindow measured_startup(Variant variant, qint64 *nanoseconds, bool fresh_process = false)
{
    QElapsedTimer timer;
    timer.start();
    StartedWindow started;
    switch (variant) {
    case Variant::Empty:
        started.window = std::make_unique<QMainWindow>();
        break;
    case Variant::Form:
    case Variant::FormOnStartPage:
        started.window = std::make_unique<QMainWindow>();
        started.form = std::make_unique<MainWindowForm>();
        started.form->setupUi(started.window.get());
        if (variant == Variant::FormOnStartPage)
            started.form->stackedWidget_info->setCurrentIndex(1);
        break;
    case Variant::Window:
        if (fresh_process)
            install_toolkit_russian_texts(*qApp);
        started.window = std::make_unique<zarvinMainWindow>();
        break;
    }
    started.window->show();
    wait_until_painted(started.window.get());
    *nanoseconds = timer.nsecsElapsed();
    return started;
}

} // namespace

std::optional<Variant> variant_named(const QString &name)
{
    const auto found = VARIANTS.find(name);
    return found == VARIANTS.end() ? std::nullopt : std::optional<Variant>(found->second);
}

int startup_child(Variant variant)
{
    // The toolkit loads its font database at the first text it measures. How
    // much that costs varies from run to run (by some 40 M instructions) with
    // what the font configuration finds, and it is the toolkit's start-up,
    // not the window's: it is done before the clock starts, for every variant.
    (void)QFontMetrics(QApplication::font()).horizontalAdvance(u"Zarvin Зарвин"_s);
    qint64 nanoseconds = 0;
    const quint64 paints = counter()->paints;
    StartedWindow started = measured_startup(variant, &nanoseconds, true);
    std::printf("startup_ms %.4f\npaints %llu\n", double(nanoseconds) / 1e6,
                static_cast<unsigned long long>(counter()->paints - paints));
    return 0;
}

namespace {

void startup_ratios(std::map<Variant, Figure *> &figures)
{
    const double window = figures[Variant::Window]->samples.median();
    const double form = figures[Variant::Form]->samples.median();
    const double form_start = figures[Variant::FormOnStartPage]->samples.median();
    const double empty = figures[Variant::Empty]->samples.median();
    figures[Variant::Form]->ratio = ratio_text(form, empty, u"empty"_s);
    figures[Variant::FormOnStartPage]->ratio = ratio_text(form_start, empty, u"empty"_s);
    figures[Variant::Window]->ratio = ratio_text(window, form, u"form"_s) + u", "_s +
                                      ratio_text(window, form_start, u"form on start page"_s) + u", "_s +
                                      ratio_text(window, empty, u"empty"_s);
}

} // namespace

void measure_startup(Table &table, const Options &options)
{
    const std::vector<Variant> variants{Variant::Empty, Variant::Form, Variant::FormOnStartPage, Variant::Window};
    const std::map<Variant, QString> titles{{Variant::Empty, u"empty QMainWindow"_s},
                                            {Variant::Form, u"bare form (setupUi on a QMainWindow)"_s},
                                            {Variant::FormOnStartPage, u"bare form turned to the start page"_s},
                                            {Variant::Window, u"zarvinMainWindow"_s}};

    table.add(u"#Start-up, fresh process each: build, show, first paint"_s, {});
    std::map<Variant, Figure *> cold;
    for (Variant variant : variants)
        cold[variant] = &table.add(u"cold: "_s + titles.at(variant), u"ms"_s);
    for (int run = 0; run < options.runs; ++run) {
        for (Variant variant : variants) {
            const auto values = run_child({u"--startup"_s, variant_name(variant)});
            cold[variant]->samples.values.push_back(values.at(u"startup_ms"_s));
            cold[variant]->paints.values.push_back(values.at(u"paints"_s));
        }
    }

    table.add(u"#Start-up in a warm process: build, show, first paint"_s, {});
    std::map<Variant, Figure *> warm;
    for (Variant variant : variants)
        warm[variant] = &table.add(u"warm: "_s + titles.at(variant), u"ms"_s);
    for (int rep = -2; rep < options.reps; ++rep) {
        for (Variant variant : variants) {
            qint64 nanoseconds = 0;
            const quint64 paints = counter()->paints;
            {
                StartedWindow started = measured_startup(variant, &nanoseconds);
            }
            wait_until_idle();
            if (rep >= 0) {
                warm[variant]->samples.values.push_back(double(nanoseconds) / 1e6);
                warm[variant]->paints.values.push_back(double(counter()->paints - paints));
            }
        }
    }
    for (auto *figures : {&cold, &warm})
        startup_ratios(*figures);

    if (!options.callgrind)
        return;
    const QString valgrind = QStandardPaths::findExecutable(u"valgrind"_s);
    if (valgrind.isEmpty()) {
        table.add(u"#Instructions: valgrind not found, skipped"_s, {});
        return;
    }
    table.add(u"#Instructions of build, show, first paint (callgrind, fresh process)"_s, {});
    std::map<Variant, Figure *> instructions;
    for (Variant variant : variants)
        instructions[variant] = &table.add(u"Ir: "_s + titles.at(variant), u"M Ir"_s);
    const QRegularExpression collected(u"Collected : (\\d+)"_s);
    for (Variant variant : variants) {
        QString output;
        run_child({u"--tool=callgrind"_s, u"--callgrind-out-file=/dev/null"_s, u"--toggle-collect=*measured_startup*"_s,
                   QCoreApplication::applicationFilePath(), u"--startup"_s, variant_name(variant)},
                  valgrind, &output);
        const QRegularExpressionMatch match = collected.match(output);
        if (!match.hasMatch()) {
            std::fprintf(stderr, "callgrind printed no count:\n%s", qPrintable(output));
            std::exit(2);
        }
        instructions[variant]->samples.values.push_back(match.captured(1).toDouble() / 1e6);
    }
    startup_ratios(instructions);
}

} // namespace bench
