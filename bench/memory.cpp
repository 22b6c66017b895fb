// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// Reads resident memory and the heap of a fresh process before and after 100 records.
#include "memory.h"
#include "formnames.h"
#include "qtcompat.h"

#include "driver.h"
#include "report.h"
#include "run.h"
#include "timing.h"

#include <QAbstractButton>
#include <QFile>
#include <QListWidget>
#include <QMainWindow>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace bench {

// The kilobytes of one line ("VmRSS:", "VmHWM:") of /proc/self/status.
double status_kilobytes(const QByteArray &key)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

// The bytes of the heap in use, in kilobytes: what the program and the toolkit
// hold, without the code pages and freed memory that resident memory counts.
double heap_kilobytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1024;
}

// Resident kilobytes by kind of mapping (/proc/self/smaps): the heap's own
// segment, anonymous mappings (large allocations, other arenas), the stack,
// and each file.
std::map<QString, double> resident_by_mapping()
{
    std::map<QString, double> resident;
    QFile smaps(u"/proc/self/smaps"_s);
    if (!smaps.open(QIODevice::ReadOnly))
        return resident;
    QString mapping;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-')) {
            const QString path = fields.size() >= 6 ? QString::fromUtf8(fields[5]) : QString();
            mapping = path.isEmpty() ? u"anonymous"_s : path.startsWith(u'[') ? path : u"file "_s + path;
        } else if (fields.size() >= 2 && fields[0] == "Rss:") {
            resident[mapping] += fields[1].toDouble();
        }
    }
    return resident;
}

namespace {

void print_memory(const char *when)
{
    std::printf("rss_%s_kb %.0f\nhwm_%s_kb %.0f\nheap_%s_kb %.0f\n", when, status_kilobytes("VmRSS:"), when,
                status_kilobytes("VmHWM:"), when, heap_kilobytes());
    std::printf("anon_%s_kb %.0f\nfile_%s_kb %.0f\n", when, status_kilobytes("RssAnon:"), when,
                status_kilobytes("RssFile:"));
}

} // namespace

int memory_child()
{
    Driver driver;
    wait_until_idle();
    const std::map<QString, double> mappings_at_start = resident_by_mapping();
    print_memory("start");
    driver.fill_to(1);
    std::printf("rss_one_kb %.0f\n", status_kilobytes("VmRSS:"));
    // As a person enters them: the event loop idle after each record.
    while (driver.count() < zarvin_test::CAPACITY) {
        driver.add_record();
        wait_until_idle();
    }
    // The row pictures the list keeps at their most: the top, the middle and
    // the end of the list, each enabled and disabled while a record is
    // edited, and the card of each.
    for (const int row : {0, zarvin_test::CAPACITY / 2, zarvin_test::CAPACITY - 1}) {
        driver.click_row(row);
        Driver::click(driver.edit);
        wait_until_idle();
        Driver::click(driver.cancel);
        wait_until_idle();
    }
    print_memory("full");
    // The mappings that grew, most first, on stderr: where the growth lies.
    if (qEnvironmentVariableIsSet("ZARVIN_BENCH_MAPPINGS")) {
        std::vector<std::pair<double, QString>> grown;
        for (const auto &[mapping, kilobytes] : resident_by_mapping()) {
            const auto before = mappings_at_start.find(mapping);
            grown.emplace_back(kilobytes - (before == mappings_at_start.end() ? 0 : before->second), mapping);
        }
        std::sort(grown.rbegin(), grown.rend());
        for (std::size_t i = 0; i < std::min<std::size_t>(grown.size(), 12); ++i)
            std::fprintf(stderr, "%8.0f kB  %s\n", grown[i].first, qPrintable(grown[i].second));
    }
    // How much of that is memory the program freed and malloc kept for
    // later: handed back here, it leaves what is really held.
    malloc_trim(0);
    std::printf("rss_trimmed_kb %.0f\n", status_kilobytes("VmRSS:"));
    return 0;
}

int memory_list_child()
{
    QMainWindow window;
    MainWindowForm form;
    form.setupUi(&window);
    window.show();
    wait_until_painted(&window);
    wait_until_idle();
    print_memory("start");
    QListWidget *list = form.listWidget_main;
    for (int k = 0; k < zarvin_test::CAPACITY; ++k) {
        auto *profession = window.findChild<QAbstractButton *>(record_profession(k));
        list->addItem(record_name(k) + u", "_s + (profession ? profession->text() : QString()) + u", 0"_s);
        list->setCurrentRow(k);
        wait_until_idle();
    }
    print_memory("full");
    return 0;
}

void measure_memory(Table &table, const Options &options)
{
    table.add(u"#Resident memory, fresh process each"_s, {});
    Figure &rss_start = table.add(u"VmRSS right after start"_s, u"MB"_s);
    Figure &rss_one = table.add(u"VmRSS after the first record"_s, u"MB"_s);
    Figure &rss_full = table.add(u"VmRSS after 100 records"_s, u"MB"_s);
    Figure &rss_growth = table.add(u"VmRSS growth for 100 records"_s, u"MB"_s);
    Figure &hwm_start = table.add(u"VmHWM right after start"_s, u"MB"_s);
    Figure &hwm_full = table.add(u"VmHWM after 100 records"_s, u"MB"_s);
    Figure &hwm_growth = table.add(u"VmHWM growth for 100 records"_s, u"MB"_s);
    Figure &heap_start = table.add(u"heap in use right after start"_s, u"MB"_s);
    Figure &heap_growth = table.add(u"heap growth for 100 records"_s, u"MB"_s);
    // Where the resident growth lies: pages of files (the libraries' code),
    // anonymous memory, and what stays once malloc hands back what is free.
    Figure &file_growth = table.add(u"RssFile growth for 100 records"_s, u"MB"_s);
    Figure &anon_growth = table.add(u"RssAnon growth for 100 records"_s, u"MB"_s);
    Figure &trimmed_growth = table.add(u"VmRSS growth after malloc_trim"_s, u"MB"_s);
    // The floor: the bare form's list given the same 100 rows, one at a time.
    Figure &list_rss_growth = table.add(u"bare list: VmRSS growth for 100 rows"_s, u"MB"_s);
    Figure &list_heap_growth = table.add(u"bare list: heap growth for 100 rows"_s, u"MB"_s);
    for (int run = 0; run < options.runs; ++run) {
        const auto values = run_child({u"--memory"_s});
        heap_start.samples.values.push_back(values.at(u"heap_start_kb"_s) / 1024);
        heap_growth.samples.values.push_back((values.at(u"heap_full_kb"_s) - values.at(u"heap_start_kb"_s)) / 1024);
        file_growth.samples.values.push_back((values.at(u"file_full_kb"_s) - values.at(u"file_start_kb"_s)) / 1024);
        anon_growth.samples.values.push_back((values.at(u"anon_full_kb"_s) - values.at(u"anon_start_kb"_s)) / 1024);
        trimmed_growth.samples.values.push_back((values.at(u"rss_trimmed_kb"_s) - values.at(u"rss_start_kb"_s)) / 1024);
        const double rss0 = values.at(u"rss_start_kb"_s) / 1024, rss1 = values.at(u"rss_full_kb"_s) / 1024;
        const double hwm0 = values.at(u"hwm_start_kb"_s) / 1024, hwm1 = values.at(u"hwm_full_kb"_s) / 1024;
        rss_start.samples.values.push_back(rss0);
        rss_one.samples.values.push_back(values.at(u"rss_one_kb"_s) / 1024);
        rss_full.samples.values.push_back(rss1);
        rss_growth.samples.values.push_back(rss1 - rss0);
        hwm_start.samples.values.push_back(hwm0);
        hwm_full.samples.values.push_back(hwm1);
        hwm_growth.samples.values.push_back(hwm1 - hwm0);
    }
    for (int run = 0; run < options.runs; ++run) {
        const auto values = run_child({u"--memory-list"_s});
        list_rss_growth.samples.values.push_back((values.at(u"rss_full_kb"_s) - values.at(u"rss_start_kb"_s)) / 1024);
        list_heap_growth.samples.values.push_back((values.at(u"heap_full_kb"_s) - values.at(u"heap_start_kb"_s)) /
                                                  1024);
    }
    const auto against_list = [](const Figure &figure, const Figure &floor) {
        return u"bare list +"_s + QString::number(floor.samples.median(), 'f', 2) + u" MB, "_s +
               ratio_text(figure.samples.median(), floor.samples.median(), u"bare list"_s);
    };
    rss_growth.ratio = u"target <= 1.5 MB; "_s + against_list(rss_growth, list_rss_growth);
    hwm_growth.ratio = u"target <= 1.5 MB"_s;
    heap_growth.ratio = against_list(heap_growth, list_heap_growth);
}

} // namespace bench
