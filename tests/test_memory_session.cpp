// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// A long working session, as scripts/memcheck runs it under Valgrind: fill
// the card index to its 100 records, edit each of them, delete them all, and
// do it all again.

#include "formnames.h"
#include "qtcompat.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>

using namespace Qt::StringLiterals;
using zarvin_test::CAPACITY;
using zarvin_test::child;

// Takes one window through filling, editing and emptying the index by clicks and typed text. Each
// phase leaves what the next one needs, and the second round runs on the same window and widgets,
// so anything left over from the first round is still there to be met.
class MemorySessionTest : public QObject
{
    Q_OBJECT

private slots:
    void fillingEditingAndDeletingAllRecordsTwiceEndsWithAnEmptyIndex()
    {
        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *list = child<QListWidget>(&window, u"listWidget_main"_s);
        auto *create = child<QPushButton>(&window, u"pushButton_new_record"_s);
        auto *edit = child<QPushButton>(&window, u"pushButton_edit_record"_s);
        auto *remove = child<QPushButton>(&window, u"pushButton_delete_record"_s);
        auto *save = child<QPushButton>(&window, u"pushButton_save_record"_s);
        auto *name = child<QLineEdit>(&window, u"lineEdit_name"_s);
        auto *contacts = child<QLineEdit>(&window, u"lineEdit_contacts"_s);
        auto *experience = child<QSpinBox>(&window, u"spinBox_experience"_s);
        auto *card_contacts = child<QTextBrowser>(&window, u"info_label_contacts"_s);

        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < CAPACITY; ++i) {
                QTest::mouseClick(create, Qt::LeftButton);
                name->clear();
                name->setFocus();
                zarvin_test::type_text(name, u"Иванов Иван"_s);
                contacts->setText(u"ivanov%1@example.org, http://example.org/\U0001F600"_s.arg(i));
                // The values cycle through 0 to 19, so record 37 gets 17. The edit pass works the
                // same number out from the row, which holds as long as row i shows the record
                // saved i-th.
                experience->setValue(i % 20);
                QTest::mouseClick(save, Qt::LeftButton);
            }
            QCOMPARE(list->count(), CAPACITY);
            QVERIFY(!create->isEnabled());

            for (int i = 0; i < CAPACITY; ++i) {
                list->setCurrentRow(i);
                QTest::mouseClick(edit, Qt::LeftButton);
                // end(false) moves the cursor without selecting, so the patronymic is added to the
                // name and does not replace it.
                name->end(false);
                zarvin_test::type_text(name, u" Петрович"_s);
                contacts->setText(contacts->text() + u" <b>тел.</b> 8 900 000-00-00"_s);
                QTest::mouseClick(save, Qt::LeftButton);
                QCOMPARE(list->item(i)->text(), u"Иванов Иван Петрович, Cлесарь, %1"_s.arg(i % 20));
                // The tags must come back as typed characters: read as markup, they would vanish
                // from the plain text.
                QVERIFY(card_contacts->toPlainText().endsWith(u"<b>тел.</b> 8 900 000-00-00"_s));
            }

            for (int left = CAPACITY; left > 0; --left) {
                // The product is a multiple of `left`, so the row is 11 % left: 11 while at least
                // 12 records remain, then 0 of 11, 1 of 10, and at last 0 of 1. It stays inside
                // the list at each size.
                list->setCurrentRow((left * 37 + 11) % left);
                QTest::mouseClick(remove, Qt::LeftButton);
                QCOMPARE(list->count(), left - 1);
            }
            QVERIFY(create->isEnabled());
            QVERIFY(!edit->isVisible());
        }
    }
};

ZARVIN_TEST_MAIN(MemorySessionTest)
#include "test_memory_session.moc"
