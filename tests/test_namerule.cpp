// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The rule for a full name: the validator on its own, then the real name
// field of the window, edited key by key as a person would.

#include "editorinput.h"
#include "lineeditnamevalidator.h"
#include "qtcompat.h"
#include "shownwindow.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTestEventList>

#include <memory>

using namespace Qt::StringLiterals;
using zarvin_test::child;
using zarvin_test::CopiedText;

namespace {

const QString DEFAULT_NAME = u"Не Указано"_s;

// A window with the editor open on a new record, its name field holding the
// default as the program put it there.
std::unique_ptr<zarvinMainWindow> window_with_new_record()
{
    auto window = zarvin_test::shown_window();
    if (window)
        zarvin_test::click(child<QPushButton>(window.get(), u"pushButton_new_record"_s));
    return window;
}

// The ways of putting copied text in, with the words a row tag names them by.
const QList<QPair<CopiedText, const char *>> COPIED_TEXT_WAYS{
    {CopiedText::PastedWithCtrlV, "pasted with Ctrl+V"},
    {CopiedText::PastedWithShiftInsert, "pasted with Shift+Insert"},
    {CopiedText::PastedFromTheMenu, "pasted from the context menu"},
    {CopiedText::Dropped, "dropped"},
};

// A window with the editor open on a new record and the name field emptied.
std::unique_ptr<zarvinMainWindow> window_with_empty_name_field()
{
    auto window = zarvin_test::shown_window();
    if (!window)
        return nullptr;
    zarvin_test::click(child<QPushButton>(window.get(), u"pushButton_new_record"_s));
    zarvin_test::retype(child<QLineEdit>(window.get(), u"lineEdit_name"_s), QString());
    return window;
}

} // namespace

class NameRuleTest : public QObject
{
    Q_OBJECT

private slots:
    void theValidatorJudgesTheWholeName_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QValidator::State>("state");

        const auto acceptable = QValidator::Acceptable;
        const auto invalid = QValidator::Invalid;
        QTest::newRow("empty") << QString() << acceptable;
        QTest::newRow("new-record default") << u"Не Указано"_s << acceptable;
        QTest::newRow("three words") << u"Иванов Иван Иванович"_s << acceptable;
        QTest::newRow("three words and a third space") << u"Иванов Иван Иванович "_s << invalid;
        QTest::newRow("four words") << u"Иванов Иван Иванович Ж"_s << invalid;
        QTest::newRow("one word and a space") << u"Иванов "_s << acceptable;
        QTest::newRow("two words and a space") << u"Иванов Иван "_s << acceptable;
        QTest::newRow("leading space") << u" Иванов"_s << invalid;
        QTest::newRow("only a space") << u" "_s << invalid;
        QTest::newRow("two spaces between words") << u"Иванов  Иван"_s << invalid;
        QTest::newRow("one capital") << u"И"_s << acceptable;
        QTest::newRow("all small") << u"иванов"_s << invalid;
        QTest::newRow("all capitals") << u"ИВАНОВ"_s << invalid;
        QTest::newRow("capital inside a word") << u"ИвАнов"_s << invalid;
        QTest::newRow("second word small") << u"Иванов иван"_s << invalid;
        QTest::newRow("Latin words") << u"Smith John"_s << acceptable;
        QTest::newRow("Latin capital, Cyrillic small letters") << u"Aнна"_s << acceptable;
        QTest::newRow("Cyrillic capital, Latin small letters") << u"Иvan"_s << acceptable;
        QTest::newRow("small yo") << u"Семёнов"_s << invalid;
        QTest::newRow("capital yo") << u"Ёлкин"_s << invalid;
        QTest::newRow("hyphen") << u"Анна-Мария"_s << invalid;
        QTest::newRow("apostrophe") << u"О'Нил"_s << invalid;
        QTest::newRow("digit") << u"Петр1"_s << invalid;
        QTest::newRow("trailing dot") << u"Иванов И."_s << invalid;
        QTest::newRow("tab between words") << u"Иванов\tИван"_s << invalid;
        QTest::newRow("no-break space between words") << u"Иванов\u00A0Иван"_s << invalid;
        QTest::newRow("three one-letter words") << u"А Б В"_s << acceptable;
        QTest::newRow("four one-letter words") << u"А Б В Г"_s << invalid;
        QTest::newRow("45 characters") << QString(u'Ж' + QString(44, u'ж')) << acceptable;
        QTest::newRow("46 characters") << QString(u'Ж' + QString(45, u'ж')) << invalid;
        QTest::newRow("45 characters in three words")
            << QString(u'А' + QString(13, u'а') + u" Б"_s + QString(13, u'б') + u" В"_s + QString(14, u'в'))
            << acceptable;
        QTest::newRow("46 spaces") << QString(46, u' ') << invalid;
        QTest::newRow("first and last Latin letters") << u"Az Za"_s << acceptable;
        QTest::newRow("first and last Cyrillic letters") << u"Аа Яя"_s << acceptable;
        QTest::newRow("before Latin A") << u"@bc"_s << invalid;
        QTest::newRow("after Latin Z") << u"[bc"_s << invalid;
        QTest::newRow("before Latin a") << u"A`"_s << invalid;
        QTest::newRow("after Latin z") << u"A{"_s << invalid;
        QTest::newRow("before Cyrillic A") << u"\u040Fа"_s << invalid;
        QTest::newRow("after Cyrillic Ya") << u"Я\u0450"_s << invalid;
        QTest::newRow("Cyrillic small as capital") << u"яЯ"_s << invalid;
        QTest::newRow("accented Latin") << u"José"_s << invalid;
        QTest::newRow("character outside the BMP") << u"Иван\U0001F600"_s << invalid;
    }

    void theValidatorJudgesTheWholeName()
    {
        QFETCH(QString, text);
        QFETCH(QValidator::State, state);

        const LineEditNameValidator validator;
        for (const int cursor : {0, int(text.size() / 2), int(text.size())}) {
            QString judged = text;
            int position = cursor;
            QCOMPARE(validator.validate(judged, position), state);
            QCOMPARE(judged, text);
            QCOMPARE(position, cursor);
        }
    }

    void typingAFullNameIsAcceptedAtEveryKey()
    {
        const auto window = window_with_empty_name_field();
        QVERIFY(window);
        auto *name = child<QLineEdit>(window.get(), u"lineEdit_name"_s);
        QCOMPARE(name->text(), QString());

        const QString full_name = u"Иванов Иван Иванович"_s;
        for (qsizetype typed = 1; typed <= full_name.size(); ++typed) {
            zarvin_test::type_text(name, full_name.mid(typed - 1, 1));
            QCOMPARE(name->text(), full_name.left(typed));
        }
    }

    void aKeyThatBreaksTheRuleIsRefused_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");

        QTest::newRow("small letter first") << QString() << u"и"_s;
        QTest::newRow("space first") << QString() << u" "_s;
        QTest::newRow("capital inside a word") << u"Иванов"_s << u"И"_s;
        QTest::newRow("second space in a row") << u"Иванов "_s << u" "_s;
        QTest::newRow("small letter after a space") << u"Иванов "_s << u"и"_s;
        QTest::newRow("third space") << u"Иванов Иван Иванович"_s << u" "_s;
        QTest::newRow("yo") << u"Семен"_s << u"ё"_s;
        QTest::newRow("46th character") << QString(u'Ж' + QString(44, u'ж')) << u"ж"_s;
    }

    void aKeyThatBreaksTheRuleIsRefused()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);

        const auto window = window_with_empty_name_field();
        QVERIFY(window);
        auto *name = child<QLineEdit>(window.get(), u"lineEdit_name"_s);
        zarvin_test::type_text(name, before);
        QCOMPARE(name->text(), before);

        QSignalSpy rejected(name, &QLineEdit::inputRejected);
        zarvin_test::type_text(name, typed);
        QCOMPARE(name->text(), before);
        QCOMPARE(name->cursorPosition(), before.size());
        QCOMPARE(rejected.count(), 1);
    }

    void deletingKeepsTheNameWritten_data()
    {
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("after");

        const QString before = u"Иванов Иван"_s;
        QTestEventList space;
        space.addKeyClick(Qt::Key_End);
        for (int i = 0; i < 4; ++i)
            space.addKeyClick(Qt::Key_Left);
        QTestEventList backspace_space = space;
        backspace_space.addKeyClick(Qt::Key_Backspace);
        QTest::newRow("backspace over the space is refused") << backspace_space << before;

        QTestEventList delete_space = space;
        delete_space.addKeyClick(Qt::Key_Left);
        delete_space.addKeyClick(Qt::Key_Delete);
        QTest::newRow("delete of the space is refused") << delete_space << before;

        QTestEventList second_capital = space;
        second_capital.addKeyClick(Qt::Key_Right);
        second_capital.addKeyClick(Qt::Key_Backspace);
        QTest::newRow("deleting the capital of the second word is refused") << second_capital << before;

        QTestEventList first_capital;
        first_capital.addKeyClick(Qt::Key_Home);
        first_capital.addKeyClick(Qt::Key_Delete);
        QTest::newRow("deleting the capital of the first word is refused") << first_capital << before;

        QTestEventList second_word;
        second_word.addKeyClick(Qt::Key_End);
        second_word.addKeyClick(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        second_word.addKeyClick(Qt::Key_Backspace);
        QTest::newRow("deleting the whole second word is accepted") << second_word << u"Иванов "_s;

        QTestEventList second_word_by_letters;
        second_word_by_letters.addKeyClick(Qt::Key_End);
        for (int i = 0; i < 4; ++i)
            second_word_by_letters.addKeyClick(Qt::Key_Backspace);
        QTest::newRow("deleting the second word letter by letter is accepted")
            << second_word_by_letters << u"Иванов "_s;

        QTestEventList first_word;
        first_word.addKeyClick(Qt::Key_Home);
        first_word.addKeyClick(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        first_word.addKeyClick(Qt::Key_Delete);
        QTest::newRow("deleting the first word with its space is accepted") << first_word << u"Иван"_s;

        QTestEventList cut_space = space;
        cut_space.addKeyClick(Qt::Key_Left, Qt::ShiftModifier);
        cut_space.addKeyClick(Qt::Key_X, Qt::ControlModifier);
        QTest::newRow("cutting the space is refused") << cut_space << before;
    }

    void deletingKeepsTheNameWritten()
    {
        QFETCH(QTestEventList, keys);
        QFETCH(QString, after);

        const auto window = window_with_empty_name_field();
        QVERIFY(window);
        auto *name = child<QLineEdit>(window.get(), u"lineEdit_name"_s);
        const QString before = u"Иванов Иван"_s;
        zarvin_test::type_text(name, before);
        QSignalSpy rejected(name, &QLineEdit::inputRejected);
        keys.simulate(name);
        QCOMPARE(name->text(), after);
        // A refused edit was made and undone, not missed.
        QCOMPARE(rejected.count(), after == before ? 1 : 0);
    }

    void pastingBeyondFortyFiveCharactersIsRefused_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");

        const QString capital_and_43 = u'Ж' + QString(43, u'ж');
        QTest::newRow("paste to 45 characters") << capital_and_43 << u"ж"_s << capital_and_43 + u'ж';
        QTest::newRow("paste to 46 characters") << capital_and_43 << u"жж"_s << capital_and_43;
        QTest::newRow("long paste into a short name")
            << u"Иванов Иван"_s << u" Иванович"_s + QString(30, u'ч') << u"Иванов Иван"_s;
        QTest::newRow("paste of a whole name") << QString() << u"Иванов Иван Иванович"_s << u"Иванов Иван Иванович"_s;
        QTest::newRow("paste of 46 characters") << QString() << QString(u'Ж' + QString(45, u'ж')) << QString();
        QTest::newRow("paste breaking the rule") << u"Иванов"_s << u" иван"_s << u"Иванов"_s;
    }

    void pastingBeyondFortyFiveCharactersIsRefused()
    {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(QString, after);

        const auto window = window_with_empty_name_field();
        QVERIFY(window);
        auto *name = child<QLineEdit>(window.get(), u"lineEdit_name"_s);
        zarvin_test::type_text(name, before);
        QCOMPARE(name->text(), before);

        QGuiApplication::clipboard()->setText(pasted);
        QSignalSpy rejected(name, &QLineEdit::inputRejected);
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), after);
        QCOMPARE(rejected.count(), after == before ? 1 : 0);
    }

    // Text dropped from another program or pasted: a drop the rule refuses is
    // reported to its source as refused, so that a source that moves text
    // keeps it, and one cut short by the contacts' limit as a copy; the
    // spaces and line break around a copied name are left out, and words
    // stay apart.
    void aDropOrPasteIsTakenWithoutTheSpacesAroundIt_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<Qt::DropAction>("action");

        const QString name = u"lineEdit_name"_s;
        const QString none;
        QTest::newRow("drop refused by the rule") << name << none << 0 << true << u"1x"_s << none << Qt::IgnoreAction;
        QTest::newRow("drop of a name") << name << none << 0 << true << u"Иванов"_s << u"Иванов"_s << Qt::MoveAction;
        QTest::newRow("drop of a name with a space and a line break")
            << name << none << 0 << true << u" Иванов\n"_s << u"Иванов"_s << Qt::MoveAction;
        QTest::newRow("drop after a word keeps the words apart")
            << name << u"Иванов"_s << 6 << true << u" Иван\r\n"_s << u"Иванов Иван"_s << Qt::MoveAction;
        QTest::newRow("drop of a small word after a word is still refused")
            << name << u"Иванов"_s << 6 << true << u" иван\n"_s << u"Иванов"_s << Qt::IgnoreAction;
        QTest::newRow("paste with spaces around")
            << name << none << 0 << false << u"  Иванов Иван\n"_s << u"Иванов Иван"_s << Qt::IgnoreAction;
        QTest::newRow("paste between two words") << name << u"Иванов Петрович"_s << 7 << false << u"\tИван \n"_s
                                                 << u"Иванов Иван Петрович"_s << Qt::IgnoreAction;
        QTest::newRow("paste of spaces alone is refused")
            << name << u"Иванов"_s << 0 << false << u"  "_s << u"Иванов"_s << Qt::IgnoreAction;
        const QString contacts = u"lineEdit_contacts"_s;
        const QString nearly_full(98, u'x');
        QTest::newRow("contacts: drop that fits")
            << contacts << nearly_full << 98 << true << u"ab"_s << nearly_full + u"ab"_s << Qt::MoveAction;
        QTest::newRow("contacts: drop cut short by the limit is only a copy")
            << contacts << nearly_full << 98 << true << u"abc"_s << nearly_full + u"ab"_s << Qt::CopyAction;
        QTest::newRow("contacts: drop into a full field is refused")
            << contacts << nearly_full + u"ab"_s << 100 << true << u"c"_s << nearly_full + u"ab"_s << Qt::IgnoreAction;
    }

    void aDropOrPasteIsTakenWithoutTheSpacesAroundIt()
    {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(bool, dropped);
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(Qt::DropAction, action);

        const auto window = window_with_empty_name_field();
        QVERIFY(window);
        auto *edit = child<QLineEdit>(window.get(), field);
        edit->setText(before);
        edit->setCursorPosition(cursor);

        if (dropped) {
            QMimeData data;
            data.setText(text);
            // Where the cursor would go for the drop: the point between the
            // characters at `cursor`. With Shift, the source proposes a move.
            const QPoint at(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), edit->height() / 2);
            const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
            QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
            QApplication::sendEvent(edit, &enter);
            QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::ShiftModifier);
            QCOMPARE(drop.proposedAction(), Qt::MoveAction);
            QApplication::sendEvent(edit, &drop);
            QCOMPARE(edit->text(), after);
            QCOMPARE(drop.isAccepted(), action != Qt::IgnoreAction);
            QCOMPARE(drop.dropAction(), action);
        } else {
            QGuiApplication::clipboard()->setText(text);
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(edit->text(), after);
        }
    }

    // The default name is the program's, not the operator's: a name pasted or
    // dropped anywhere into it, while nobody has edited it, takes its place,
    // so that the operator need not select it first. The name rule still
    // judges what is pasted.
    void aNamePastedOrDroppedIntoTheUntouchedDefaultTakesItsPlace_data()
    {
        QTest::addColumn<CopiedText>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");

        for (const auto &[way, words] : COPIED_TEXT_WAYS) {
            QTest::addRow("a name %s", words) << way << u"Иванов Иван"_s << u"Иванов Иван"_s;
            QTest::addRow("a name with spaces and a line break around it %s", words)
                << way << u"  Иванов Иван\n"_s << u"Иванов Иван"_s;
            QTest::addRow("a name the rule refuses %s", words) << way << u"иванов Иван"_s << DEFAULT_NAME;
        }
    }

    void aNamePastedOrDroppedIntoTheUntouchedDefaultTakesItsPlace()
    {
        QFETCH(CopiedText, way);
        QFETCH(QString, text);
        QFETCH(QString, shown);

        const auto window = window_with_new_record();
        QVERIFY(window);
        auto *name = child<QLineEdit>(window.get(), u"lineEdit_name"_s);
        QCOMPARE(name->text(), DEFAULT_NAME);
        QSignalSpy rejected(name, &QLineEdit::inputRejected);

        // Between "Не" and "Указано".
        const Qt::DropAction action = zarvin_test::put_copied_text(name, way, text, zarvin_test::point_at(name, 2));

        QCOMPARE(name->text(), shown);
        QCOMPARE(rejected.count(), shown == DEFAULT_NAME ? 1 : 0);
        if (way == CopiedText::Dropped)
            QCOMPARE(action, shown == DEFAULT_NAME ? Qt::IgnoreAction : Qt::MoveAction);
        zarvin_test::click(window.get(), u"pushButton_save_record"_s);
        QCOMPARE(zarvin_test::card_texts(window.get()).front(), shown);
    }

    // Once the operator has edited the name, even back to the default, or
    // has pasted into it, a paste or drop goes in where it lands.
    void aPasteOrDropIntoAnEditedNameGoesInWhereItLands_data()
    {
        QTest::addColumn<CopiedText>("way");
        QTest::addColumn<int>("erased");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted_first");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");

        for (const auto &[way, words] : COPIED_TEXT_WAYS) {
            QTest::addRow("a name %s after a space typed after the default", words)
                << way << 0 << u" "_s << QString() << u"Иванов"_s << u"Не Указано Иванов"_s;
            QTest::addRow("a name %s after the default was erased and typed again", words)
                << way << 3 << u"ано"_s << QString() << u"Иванов"_s << DEFAULT_NAME;
            QTest::addRow("a name %s after a pasted name", words)
                << way << 0 << QString() << u"Иванов"_s << u" Иван"_s << u"Иванов Иван"_s;
        }
    }

    void aPasteOrDropIntoAnEditedNameGoesInWhereItLands()
    {
        QFETCH(CopiedText, way);
        QFETCH(int, erased);
        QFETCH(QString, typed);
        QFETCH(QString, pasted_first);
        QFETCH(QString, text);
        QFETCH(QString, shown);

        const auto window = window_with_new_record();
        QVERIFY(window);
        auto *name = child<QLineEdit>(window.get(), u"lineEdit_name"_s);
        if (pasted_first.isEmpty()) {
            QTest::mouseClick(name, Qt::LeftButton, Qt::NoModifier, zarvin_test::point_at(name, DEFAULT_NAME.size()));
            for (int i = 0; i < erased; ++i)
                QTest::keyClick(name, Qt::Key_Backspace);
            zarvin_test::type_text(name, typed);
        } else {
            zarvin_test::put_copied_text(name, way, pasted_first, zarvin_test::point_at(name, 2));
            QCOMPARE(name->text(), pasted_first);
        }
        const QString before = name->text();

        const Qt::DropAction action =
            zarvin_test::put_copied_text(name, way, text, zarvin_test::point_at(name, int(before.size())));

        QCOMPARE(name->text(), shown);
        if (way == CopiedText::Dropped)
            QCOMPARE(action, shown == before ? Qt::IgnoreAction : Qt::MoveAction);
        zarvin_test::click(window.get(), u"pushButton_save_record"_s);
        QCOMPARE(zarvin_test::card_texts(window.get()).front(), shown);
    }
};

ZARVIN_TEST_MAIN(NameRuleTest)
#include "test_namerule.moc"
