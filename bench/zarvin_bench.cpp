// Measures how long the window takes to start and to answer each user action,
// each beside its floor in the same run: the bare form and an empty main
// window for start-up, a bare page switch for the actions. Every action is
// driven through the widgets and timed from the click until the event loop
// is idle again, so layout and repaint are included. See docs/performance.md.
//
//   zarvin_bench [--runs R] [--reps K] [--smoke] [--no-callgrind]
//       the whole table; start-up, memory and instruction counts take R
//       fresh processes each, the actions K samples each
//   zarvin_bench --startup empty|form|form-start|window
//       one cold start-up in this process (also what callgrind counts)
//   zarvin_bench --memory
//       resident memory right after start and after 100 records

#include "qtcompat.h"
#include "recordcard.h"
#include "toolkittexts.h"
#include "zarvinmainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace bench {

// Counts every event the application delivers, and the paint events among
// them; installed on the application, so it sees all widgets.
class EventCounter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        ++events;
        if (event->type() == QEvent::Paint)
            ++paints;
        if (tracing && (event->type() == QEvent::Paint || event->type() == QEvent::Resize)) {
            QRect area;
            if (event->type() == QEvent::Paint && watched->isWidgetType()) {
                auto *widget = static_cast<QWidget *>(watched);
                area = static_cast<QPaintEvent *>(event)->rect().translated(widget->mapTo(widget->window(), QPoint()));
            }
            std::fprintf(stderr, "  %s (%d,%d %dx%d) %s %s\n", event->type() == QEvent::Paint ? "paint" : "resize",
                         area.x(), area.y(), area.width(), area.height(), watched->metaObject()->className(),
                         qPrintable(watched->objectName() + u' ' +
                                    (watched->parent() ? watched->parent()->objectName() : QString())));
        }
        return QObject::eventFilter(watched, event);
    }

    quint64 events = 0;
    quint64 paints = 0;
    bool tracing = false;
};

EventCounter *counter()
{
    static EventCounter instance;
    return &instance;
}

// Delivers posted and window-system events until a whole round delivers
// none: layouts are done and every widget that asked for a repaint has been
// painted.
void wait_until_idle()
{
    int quiet_rounds = 0;
    for (int round = 0; round < 100000 && quiet_rounds < 2; ++round) {
        const quint64 before = counter()->events;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // What the toolkit hands to deleteLater() goes when control returns
        // to the event loop; the benchmark runs outside one, so it says when.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        quiet_rounds = counter()->events == before ? quiet_rounds + 1 : 0;
    }
}

void wait_until_painted(QWidget *window)
{
    const quint64 paints = counter()->paints;
    for (int round = 0; round < 100000; ++round) {
        wait_until_idle();
        if (window->windowHandle() && window->windowHandle()->isExposed() && counter()->paints > paints)
            return;
    }
    std::fprintf(stderr, "the window was never painted\n");
    std::exit(2);
}

// ---- start-up -------------------------------------------------------------

// The bare form shows its first page, the editor; the window shows the start
// page. FormOnStartPage is the bare form turned to the start page before it
// is shown, so that it paints what the window paints: the difference between
// the two is the window's own work.
enum class Variant { Empty, Form, FormOnStartPage, Window };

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

// ---- driving the window ---------------------------------------------------

template<typename T> T *child(QObject *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found) {
        std::fprintf(stderr, "no widget %s\n", qPrintable(name));
        std::exit(2);
    }
    return found;
}

void type_text(QWidget *widget, const QString &text)
{
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(widget, &release);
    }
}

// The window with its widgets, driven as a person drives it.
class Driver
{
public:
    Driver()
        : window(std::make_unique<zarvinMainWindow>())
        , list(child<QListWidget>(window.get(), u"listWidget_main"_s))
        , info(child<QStackedWidget>(window.get(), u"stackedWidget_info"_s))
        , name(child<QLineEdit>(window.get(), u"lineEdit_name"_s))
        , contacts(child<QTextBrowser>(window.get(), u"info_label_contacts"_s))
        , create(child<QPushButton>(window.get(), u"pushButton_new_record"_s))
        , edit(child<QPushButton>(window.get(), u"pushButton_edit_record"_s))
        , remove(child<QPushButton>(window.get(), u"pushButton_delete_record"_s))
        , save(child<QPushButton>(window.get(), u"pushButton_save_record"_s))
        , cancel(child<QPushButton>(window.get(), u"pushButton_cancel_record"_s))
    {
        QObject::connect(contacts, &QTextBrowser::textChanged, [this] {
            ++contacts_changes;
        });
        window->show();
        wait_until_painted(window.get());
    }

    static void click(QPushButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // One record more, entered through the editor.
    void add_record()
    {
        click(create);
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        type_text(name, u"Петров Петр"_s);
        click(save);
    }

    void fill_to(int records)
    {
        while (list->count() < records)
            add_record();
        while (list->count() > records) {
            list->setCurrentRow(list->count() - 1);
            click(remove);
        }
        wait_until_idle();
    }

    [[nodiscard]] int count() const
    {
        return list->count();
    }

    std::unique_ptr<zarvinMainWindow> window;
    QListWidget *list;
    QStackedWidget *info;
    QLineEdit *name;
    QTextBrowser *contacts;
    QPushButton *create;
    QPushButton *edit;
    QPushButton *remove;
    QPushButton *save;
    QPushButton *cancel;
    quint64 contacts_changes = 0;
};

// How many times the contacts field of the card changes its text for one
// rendering of a card with these contacts. Every record the benchmark enters
// has the editor's default contacts.
int contacts_changes_per_card(const QString &contacts)
{
    QTextBrowser probe;
    int changes = 0;
    QObject::connect(&probe, &QTextBrowser::textChanged, [&changes] {
        ++changes;
    });
    show_contacts(&probe, contacts);
    return std::max(changes, 1);
}

// ---- figures --------------------------------------------------------------

struct Samples
{
    std::vector<double> values;

    [[nodiscard]] double quantile(double q) const
    {
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const double position = q * double(sorted.size() - 1);
        const auto below = std::size_t(position);
        const std::size_t above = std::min(below + 1, sorted.size() - 1);
        return sorted[below] + (sorted[above] - sorted[below]) * (position - double(below));
    }
    [[nodiscard]] double median() const
    {
        return quantile(0.5);
    }
};

struct Figure
{
    QString name;
    QString unit;
    Samples samples;
    Samples paints;
    Samples renders;
    QString ratio;
};

class Table
{
public:
    Figure &add(const QString &name, const QString &unit)
    {
        figures.push_back(std::make_unique<Figure>(Figure{name, unit, {}, {}, {}, {}}));
        return *figures.back();
    }

    [[nodiscard]] const Figure *find(const QString &name) const
    {
        for (const auto &figure : figures) {
            if (figure->name == name)
                return figure.get();
        }
        return nullptr;
    }

    void print() const
    {
        std::printf("%-46s %12s %19s %21s %6s %7s  %s\n", "figure", "median", "p25-p75", "min-max", "paints", "renders",
                    "ratio");
        for (const auto &figure : figures) {
            if (figure->name.startsWith(u'#')) {
                std::printf("\n%s\n", qPrintable(figure->name.mid(1)));
                continue;
            }
            const Samples &s = figure->samples;
            if (s.values.empty())
                continue;
            const QString unit = figure->unit;
            const auto number = [&unit](double value) {
                return unit == u"M Ir"_s ? QString::number(value, 'f', 2) : QString::number(value, 'f', 3);
            };
            const QString quartiles = number(s.quantile(0.25)) + u'-' + number(s.quantile(0.75));
            const QString range = number(s.quantile(0)) + u'-' + number(s.quantile(1));
            const QString paints = figure->paints.values.empty() ? QString() : QString::number(figure->paints.median());
            const QString renders =
                figure->renders.values.empty() ? QString() : QString::number(figure->renders.quantile(1));
            // Padded as text, not as bytes: the Russian names take two bytes
            // a letter.
            std::printf("%s %7s %-4s %19s %21s %6s %7s  %s\n", qUtf8Printable(figure->name.leftJustified(46)),
                        qPrintable(number(s.median())), qPrintable(unit), qPrintable(quartiles), qPrintable(range),
                        qPrintable(paints), qPrintable(renders), qUtf8Printable(figure->ratio));
        }
    }

private:
    std::vector<std::unique_ptr<Figure>> figures;
};

QString ratio_text(double value, double floor, const QString &against)
{
    if (floor <= 0)
        return {};
    return QString::number(value / floor, 'f', 2) + u"x "_s + against;
}

// ---- child processes ------------------------------------------------------

std::map<QString, double> run_child(const QStringList &arguments, const QString &program = {},
                                    QString *error_output = nullptr)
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

// The bytes of the heap in use, in kilobytes: what the program and the toolkit
// hold, without the code pages and freed memory that resident memory counts.
double heap_kilobytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1024;
}

int memory_child()
{
    Driver driver;
    wait_until_idle();
    std::printf("rss_start_kb %.0f\nhwm_start_kb %.0f\nheap_start_kb %.0f\n", status_kilobytes("VmRSS:"),
                status_kilobytes("VmHWM:"), heap_kilobytes());
    std::printf("anon_start_kb %.0f\nfile_start_kb %.0f\n", status_kilobytes("RssAnon:"), status_kilobytes("RssFile:"));
    driver.fill_to(1);
    std::printf("rss_one_kb %.0f\n", status_kilobytes("VmRSS:"));
    driver.fill_to(RECORD_CAPACITY);
    std::printf("rss_full_kb %.0f\nhwm_full_kb %.0f\nheap_full_kb %.0f\n", status_kilobytes("VmRSS:"),
                status_kilobytes("VmHWM:"), heap_kilobytes());
    std::printf("anon_full_kb %.0f\nfile_full_kb %.0f\n", status_kilobytes("RssAnon:"), status_kilobytes("RssFile:"));
    // How much of that is memory the program freed and malloc kept for
    // later: handed back here, it leaves what is really held.
    malloc_trim(0);
    std::printf("rss_trimmed_kb %.0f\n", status_kilobytes("VmRSS:"));
    return 0;
}

// ---- the whole run --------------------------------------------------------

struct Options
{
    int runs = 15;
    int reps = 40;
    bool callgrind = true;
    std::vector<int> sizes{1, 30, 100};
    QString only;
    QString action;
};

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
    rss_growth.ratio = u"target <= 2 MB"_s;
    hwm_growth.ratio = u"target <= 2 MB"_s;
    heap_growth.ratio = u"target <= 2 MB"_s;
}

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

int run_all(const Options &options)
{
    // The form's start page names its picture by a path relative to the
    // working directory; from the program's data folder the bare form finds
    // it too and paints the same picture as the window.
    QDir::setCurrent(QCoreApplication::applicationDirPath() + u"/../share/zarvin"_s);
    Table table;
    if (options.only.isEmpty() || options.only == u"startup"_s)
        measure_startup(table, options);
    if (options.only.isEmpty() || options.only == u"memory"_s)
        measure_memory(table, options);
    if (options.only.isEmpty() || options.only == u"actions"_s)
        measure_actions(table, options);
    std::printf("zarvin benchmark: %d fresh processes per start-up and memory figure, %d samples per action\n",
                options.runs, options.reps);
    std::printf("paints: widget paint events (median); renders: card renderings (most seen in one sample)\n\n");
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
        if (argument == u"--startup"_s && bench::VARIANTS.count(value))
            return bench::startup_child(bench::VARIANTS.at(value));
        if (argument == u"--memory"_s) {
            install_toolkit_russian_texts(application);
            return bench::memory_child();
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
        } else if (argument == u"--sizes"_s && !value.isEmpty()) {
            options.sizes.clear();
            for (const QString &size : value.split(u','))
                options.sizes.push_back(std::clamp(size.toInt(), 1, int(RECORD_CAPACITY)));
            ++i;
        } else if (argument == u"--only"_s && !value.isEmpty()) {
            options.only = value;
            ++i;
        } else if (argument == u"--action"_s && !value.isEmpty()) {
            options.action = value;
            ++i;
        } else if (argument == u"--no-callgrind"_s) {
            options.callgrind = false;
        } else {
            std::fprintf(stderr, "usage: zarvin_bench [--runs R] [--reps K] [--smoke] [--no-callgrind]\n"
                                 "       zarvin_bench --startup empty|form|form-start|window\n"
                                 "       zarvin_bench --memory\n");
            return 2;
        }
    }
    // Everything else runs with the toolkit's Russian texts, as the program.
    install_toolkit_russian_texts(application);
    return bench::run_all(options);
}
