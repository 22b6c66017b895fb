// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "qtcompat.h"
#include "testsupport.h"
#include "toolkittexts.h"
#include "zarvinmainwindow.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QTextBrowser>

#include <memory>

using namespace Qt::StringLiterals;
using zarvin_test::child;

namespace {

// The texts of a context menu's actions, without their shortcuts.
QStringList action_texts(const QMenu &menu)
{
    // A menu action's text can carry its shortcut after a tab, so the part before the first tab is
    // kept: "&Копировать\tCtrl+C" gives "&Копировать". A text without a tab comes back whole, and
    // the ampersand of the mnemonic stays in it.
    QStringList texts;
    for (const QAction *action : menu.actions()) {
        if (!action->isSeparator())
            texts.append(action->text().section(u'\t', 0, 0));
    }
    return texts;
}

} // namespace

class ToolkitTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A skip in initTestCase makes Qt Test skip the test functions too. The translator has to
        // be in place before a test builds its window and menus.
        if (!install_toolkit_russian_texts(*qApp))
            QSKIP("the toolkit's Russian catalogue (qtbase_ru.qm) is not installed");
    }

    void theTextFieldsContextMenuIsRussian_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("action");
        const QString name = u"lineEdit_name"_s;
        QTest::newRow("name field: undo") << name << u"&Отменить действие"_s;
        QTest::newRow("name field: redo") << name << u"&Повторить действие"_s;
        QTest::newRow("name field: cut") << name << u"&Вырезать"_s;
        QTest::newRow("name field: copy") << name << u"&Копировать"_s;
        QTest::newRow("name field: paste") << name << u"В&ставить"_s;
        QTest::newRow("name field: delete") << name << u"Удалить"_s;
        QTest::newRow("name field: select all") << name << u"Выделить всё"_s;
        QTest::newRow("contacts field: paste") << u"lineEdit_contacts"_s << u"В&ставить"_s;
        QTest::newRow("card's contacts: copy") << u"info_label_contacts"_s << u"&Копировать"_s;
        // The comparison is by text alone, so this action counts as present even when it is
        // disabled because no link lies under the given point.
        QTest::newRow("card's contacts: copy link") << u"info_label_contacts"_s << u"Скопировать &адрес ссылки"_s;
    }

    void theTextFieldsContextMenuIsRussian()
    {
        QFETCH(QString, field);
        QFETCH(QString, action);
        zarvinMainWindow window;
        // The caller owns the menu that createStandardContextMenu returns. Declared after the
        // window, it is destroyed before the window and the field it was made for.
        std::unique_ptr<QMenu> menu;
        // The lookup is by type as well as name, so a name that belongs to a QTextBrowser gives
        // null here and takes the other branch.
        if (auto *line_edit = window.findChild<QLineEdit *>(field))
            menu.reset(line_edit->createStandardContextMenu());
        else
            menu.reset(child<QTextBrowser>(&window, field)->createStandardContextMenu(QPoint(0, 0)));
        // On failure the message lists the texts that were found.
        QVERIFY2(action_texts(*menu).contains(action), qPrintable(action_texts(*menu).join(u" | "_s)));
    }

    void theProgramsOwnTextsStayAsTheFormWritesThem()
    {
        zarvinMainWindow window;
        // The translator applies to the whole application, so these comparisons show that
        // installing it leaves the form's own strings alone.
        QCOMPARE(window.windowTitle(), u"База данных Zarvin"_s);
        QCOMPARE(child<QPushButton>(&window, u"pushButton_new_record"_s)->text(), u"&Создать"_s);
        QCOMPARE(child<QPushButton>(&window, u"pushButton_save_record"_s)->text(), u"&Сохранить"_s);
        QCOMPARE(child<QPushButton>(&window, u"pushButton_cancel_record"_s)->text(), u"Отменить"_s);
        QCOMPARE(child<QSpinBox>(&window, u"spinBox_salary"_s)->suffix(), u" рублей"_s);
    }
};

ZARVIN_TEST_MAIN(ToolkitTextsTest)
#include "test_toolkit_texts.moc"
