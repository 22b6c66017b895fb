// Finds the window's widgets and drives them with clicks and keys.
#include "driver.h"

#include "personrecord.h"
#include "recordcard.h"
#include "timing.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

template<typename T> T *child(QObject *root, const QString &name)
{
    T *found = root->findChild<T *>(name);
    if (!found) {
        std::fprintf(stderr, "no widget %s\n", qPrintable(name));
        std::exit(2);
    }
    return found;
}

} // namespace

void type_text(QWidget *widget, const QString &text)
{
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(widget, &release);
    }
}

Driver::Driver()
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

void Driver::click(QPushButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void Driver::add_record()
{
    click(create);
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    type_text(name, u"Петров Петр"_s);
    click(save);
}

void Driver::fill_to(int records)
{
    while (list->count() < records)
        add_record();
    while (list->count() > records) {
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
    return std::max(changes, 1);
}

} // namespace bench
