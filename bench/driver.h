// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The window driven as a person drives it: clicks, keys and typed text.
#pragma once

#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QString>
#include <QtGlobal>

#include <memory>

class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class QWidget;

namespace bench {

// Text typed as an input method delivers it, as the tests type it.
using zarvin_test::type_text;

// The name of the k-th record that Driver::add_record enters, and the object
// name of the button of its profession.
QString record_name(int k);
QString record_profession(int k);

// How each record that Driver::add_record enters differs from the records
// entered just before it: in its name, profession, sex and date of birth, or
// in its name alone, the rest left as the editor proposes it.
enum class Neighbours { DifferInFourFields, DifferInTheNameOnly };

// The window with its widgets, driven as a person drives it.
class Driver
{
public:
    // Builds the window and waits until it is painted.
    explicit Driver(Neighbours neighbours = Neighbours::DifferInFourFields);

    static void click(QPushButton *button);

    // A click on the row, scrolled into view first: the row becomes current
    // and the list takes the focus, as after a person's click. Without rows,
    // a click on the empty list.
    void click_row(int row);

    // One record more, entered through the editor, differing from the
    // records entered just before it as `neighbours` says.
    void add_record();

    // Adds or deletes records at the end until the table holds `records`.
    void fill_to(int records);

    [[nodiscard]] int count() const;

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
    int records_entered = 0;
    Neighbours neighbours;
};

// How many times the contacts field of the card changes its text for one
// rendering of a card with these contacts.
int contacts_changes_per_card(const QString &contacts);

} // namespace bench
