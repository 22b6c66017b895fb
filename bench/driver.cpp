// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// Finds the window's widgets and drives them with clicks and keys.
#include "driver.h"
#include "qtcompat.h"

#include "personrecord.h"
#include "recordcard.h"
#include "timing.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>

#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

using namespace Qt::StringLiterals;

namespace bench {

using zarvin_test::child;

// Builds the real window, finds its widgets by object name and sends them mouse and key events, so
// each action runs through the window's own handlers. The window is constructed first because the
// lookups search in it. add_record draws its values from a running index, and fill_to repeats it
// or deletes from the end to reach a given count.
Driver::Driver(Neighbours neighbours)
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
    , neighbours(neighbours)
{
    // The benchmark runs outside a test, where a failed lookup fails
    // nothing: it stops here instead of driving a widget that is not there.
    const QWidget *const widgets[] = {list, info, name, contacts, create, edit, remove, save, cancel};
    if (std::find(std::begin(widgets), std::end(widgets), nullptr) != std::end(widgets)) {
        std::fprintf(stderr, "the window lacks a widget that the benchmark drives\n");
        std::exit(2);
    }
    // The lambda keeps `this`, so the driver must stay at one address while the window lives.
    // Connected before the window is shown, it also counts changes made during the first painting,
    // but none from the window's constructor.
    QObject::connect(contacts, &QTextBrowser::textChanged, [this] {
        ++contacts_changes;
    });
    window->show();
    wait_until_painted(window.get());
}

void Driver::click(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void Driver::click_row(int row)
{
    // A row out of range gives null, and the click then lands two pixels above the bottom of the
    // viewport.
    QListWidgetItem *item = list->item(row);
    QPoint where(list->viewport()->width() / 2, list->viewport()->height() - 2);
    if (item) {
        list->scrollToItem(item);
        // The row's rectangle is read only after the scrolling has settled, or the click could
        // miss it.
        wait_until_idle();
        where = list->visualItemRect(item).center();
    }
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, where);
    wait_until_idle();
}

// The last digit of k picks the surname and the tens digit the first name: 23 gives surnames[3]
// and names[2]. Names repeat after 100 records, and k must not be negative.
QString record_name(int k)
{
    const QStringList surnames{u"Иванов"_s, u"Петров"_s,   u"Сидоров"_s, u"Кузнецов"_s, u"Смирнов"_s,
                               u"Попов"_s,  u"Васильев"_s, u"Соколов"_s, u"Михайлов"_s, u"Новиков"_s};
    const QStringList names{u"Иван"_s,    u"Петр"_s,    u"Сергей"_s, u"Андрей"_s, u"Алексей"_s,
                            u"Дмитрий"_s, u"Николай"_s, u"Павел"_s,  u"Олег"_s,   u"Юрий"_s};
    return surnames[k % 10] + u' ' + names[(k / 10) % 10];
}

QString record_profession(int k)
{
    const QStringList professions{u"radioButton_prof_mechanic"_s, u"radioButton_prof_engineer"_s,
                                  u"radioButton_prof_teacher"_s, u"radioButton_prof_doctor"_s,
                                  u"radioButton_prof_lawyer"_s};
    return professions[k % 5];
}

void Driver::add_record()
{
    // Deleting records never lowers this index, so records added later continue the sequence.
    const int k = records_entered++;
    click(create);
    // Selects whatever the field holds, so that the typed name replaces it.
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    type_text(name, record_name(k));
    if (neighbours == Neighbours::DifferInTheNameOnly) {
        click(save);
        return;
    }
    QTest::mouseClick(child<QRadioButton>(window.get(), record_profession(k)), Qt::LeftButton);
    QTest::mouseClick(
        child<QRadioButton>(window.get(), k % 2 ? u"radioButton_sex_female"_s : u"radioButton_sex_male"_s),
        Qt::LeftButton);
    auto *birthday = child<QDateEdit>(window.get(), u"dateEdit_birthday"_s);
    // Record 2 gets the minimum date plus 474 days; large indexes stop at the maximum date.
    birthday->setDate(std::min(birthday->minimumDate().addDays(400 + 37 * k), birthday->maximumDate()));
    click(save);
}

void Driver::fill_to(int records)
{
    while (list->count() < records)
        add_record();
    while (list->count() > records) {
        // The last row is made current before each deletion, and the loop reads the count again
        // after every click.
        list->setCurrentRow(list->count() - 1);
        click(remove);
    }
    wait_until_idle();
}

int Driver::count() const
{
    return list->count();
}

int contacts_changes_per_card(const QString &contacts)
{
    QTextBrowser probe;
    int changes = 0;
    QObject::connect(&probe, &QTextBrowser::textChanged, [&changes] {
        ++changes;
    });
    show_contacts(&probe, contacts);
    // Never below 1, even if the rendering signals no change, so the result can serve as a
    // divisor.
    return std::max(changes, 1);
}

} // namespace bench
