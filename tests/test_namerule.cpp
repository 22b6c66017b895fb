// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The rule for a full name: the validator on its own, then the real name
// field of the window, edited key by key as a person would, and what the
// field says about a key, paste or drop it refuses.

#include "editorinput.h"
#include "formnames.h"
#include "lineeditnamevalidator.h"
#include "namerefusal.h"
#include "qtcompat.h"
#include "shownwindow.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QClipboard>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTestEventList>
#include <QToolTip>

#include <memory>

using namespace Qt::StringLiterals;
using zarvin_test::child;
using zarvin_test::CONTACTS_LIMIT;
using zarvin_test::CopiedText;
using zarvin_test::DEFAULT_NAME;

namespace {

// A window with the editor open on a new record, its name field holding the
// default as the program put it there.
std::unique_ptr<zarvinMainWindow> window_with_new_record()
{
    // The name field is not touched here, because the tests of the untouched default depend on
    // nobody having edited it. If no window could be shown, the null pointer is handed on, and the
    // callers check it before they look for a child.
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
    // Emptying the field takes the default out of the way, so that what a test types or pastes is
    // judged against its own `before` text and not against the name a new record starts with.
    zarvin_test::retype(child<QLineEdit>(window.get(), u"lineEdit_name"_s), QString());
    return window;
}

// The field's whole rule, as its tooltip states it.
const QString WHOLE_RULE = u"До трёх слов через пробел, каждое с заглавной буквы и дальше только строчными, "
                           u"латиницей или кириллицей без «ё», всего не более 45 знаков."_s;

// What the shown tooltip says, without the line feeds that break it into
// lines; empty when none is shown.
QString shown_explanation()
{
    // The cast gives null both when no tooltip is up and when the widget is not a label, and
    // either case comes back as an empty string. text() returns a copy, so the shown tooltip keeps
    // its line feeds. They are removed and not turned into spaces, so the expected sentences match
    // only if the tooltip keeps its own spaces at the breaks.
    const auto *tip = qobject_cast<const QLabel *>(zarvin_test::shown_tooltip());
    return tip ? tip->text().remove(u'\n') : QString();
}

// Hides the tooltip, so that the next one shown is the next explanation.
bool no_tooltip_shown()
{
    // A tooltip can stay up for a moment after hideText() returns, so the function waits until it
    // is gone. It returns false if the tooltip outlasts the wait. Without the wait, a later check
    // could find the old explanation and take it for the new one.
    QToolTip::hideText();
    return QTest::qWaitFor([] {
        return !zarvin_test::shown_tooltip();
    });
}

// Drops `text` onto `edit` where its cursor is, as another program would.
void drop_text(QLineEdit *edit, const QString &text)
{
    QMimeData data;
    data.setText(text);
    // A line edit puts dropped text at the character under the pointer, not at its cursor. The
    // point is therefore taken from the middle of the cursor's rectangle, halfway down the field,
    // so that the two places agree.
    const QPoint at(edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(), edit->height() / 2);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    // The field gets the enter event before the drop, in the order a real drag brings them.
    // sendEvent() returns only after the event is handled, so the mime data on the stack outlives
    // both events.
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    QDropEvent drop(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
}

} // namespace

// Checks the name rule in layers. The first two tests call the validator and name_refusal()
// directly and hold them to the same verdict. The later ones each open a window of their own and
// type, delete, paste or drop into a real field, then compare its text, the count of inputRejected
// signals, the tooltip or the drop action. A table in a _data() function feeds the test of the
// same name, which runs once for each row.
class NameRuleTest : public QObject
{
    Q_OBJECT

private slots:
    void theValidatorJudgesTheWholeName_data()
    {
        // The verdict is either Acceptable or Invalid in each row, with nothing in between. A name
        // that is still being typed, such as "Иванов " with its space, must therefore count as
        // acceptable, or the next word could never be begun.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QValidator::State>("state");

        const auto acceptable = QValidator::Acceptable;
        const auto invalid = QValidator::Invalid;
        QTest::newRow("empty") << QString() << acceptable;
        // The text a new record starts with has to pass the rule as well: two words, each with a
        // capital.
        QTest::newRow("new-record default") << u"Не Указано"_s << acceptable;
        QTest::newRow("three words") << u"Иванов Иван Иванович"_s << acceptable;
        // A third space could only lead to a fourth word, so it is refused as soon as it appears,
        // while one space after the first or the second word is accepted further down.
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
        // Each letter is judged by itself, so a Latin capital may be followed by Cyrillic letters
        // and the other way round. The two look alike on the screen, and the row names tell them
        // apart.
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
        // The limit counts the capital too: 1 + 44 makes 45 characters, which pass, and 1 + 45
        // makes 46, which do not.
        QTest::newRow("45 characters") << QString(u'Ж' + QString(44, u'ж')) << acceptable;
        QTest::newRow("46 characters") << QString(u'Ж' + QString(45, u'ж')) << invalid;
        // Spaces count towards the limit. The words have 14, 14 and 15 letters, which with two
        // spaces makes 45.
        QTest::newRow("45 characters in three words")
            << QString(u'А' + QString(13, u'а') + u" Б"_s + QString(13, u'б') + u" В"_s + QString(14, u'в'))
            << acceptable;
        QTest::newRow("46 spaces") << QString(46, u' ') << invalid;
        QTest::newRow("first and last Latin letters") << u"Az Za"_s << acceptable;
        QTest::newRow("first and last Cyrillic letters") << u"Аа Яя"_s << acceptable;
        // The rows from here to U+0450 take the characters that stand directly before and after
        // each range of letters, where a comparison wrong by one would let a stranger in. "@"
        // comes just before "A" and "[" just after "Z"; U+040F comes just before the Cyrillic "А"
        // and U+0450 just after "я".
        QTest::newRow("before Latin A") << u"@bc"_s << invalid;
        QTest::newRow("after Latin Z") << u"[bc"_s << invalid;
        // The sign stands second because small letters are allowed only there. In first place it
        // would be refused for not being a capital, and the lower edge of the small letters would
        // go unchecked.
        QTest::newRow("before Latin a") << u"A`"_s << invalid;
        QTest::newRow("after Latin z") << u"A{"_s << invalid;
        QTest::newRow("before Cyrillic A") << u"\u040Fа"_s << invalid;
        QTest::newRow("after Cyrillic Ya") << u"Я\u0450"_s << invalid;
        // Cyrillic capitals end at U+042F and small letters begin at U+0430, so no foreign
        // character lies between them to try. This row swaps the last letter's two forms, putting
        // each where only the other may stand.
        QTest::newRow("Cyrillic small as capital") << u"яЯ"_s << invalid;
        QTest::newRow("accented Latin") << u"José"_s << invalid;
        QTest::newRow("character outside the BMP") << u"Иван\U0001F600"_s << invalid;
    }

    void theValidatorJudgesTheWholeName()
    {
        QFETCH(QString, text);
        QFETCH(QValidator::State, state);

        const LineEditNameValidator validator;
        // The verdict must not depend on where the cursor is, so the text is judged with the
        // cursor at its start, middle and end: 0, 3 and 6 for "Иванов". For the empty text the
        // three are the same.
        for (const int cursor : {0, int(text.size() / 2), int(text.size())}) {
            // validate() takes the text and the cursor by reference and is allowed to change both.
            // Fresh copies go in on each pass, and the comparisons below make sure that the
            // validator only judges and corrects nothing.
            QString judged = text;
            int position = cursor;
            QCOMPARE(validator.validate(judged, position), state);
            QCOMPARE(judged, text);
            QCOMPARE(position, cursor);
        }
        // A text the validator refuses has a reason, and only such a text.
        QCOMPARE(name_refusal(text).isEmpty(), state == QValidator::Acceptable);
    }

    // The reason given for a refused text: its first fault, with the
    // character or key that makes it.
    void aRefusedNameSaysWhy_data()
    {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("reason");

        // The reasons that name a character are templates, and each row fills in %1. For the first
        // two the row gives the whole subject, such as "Дефис «-»" or "Табуляция"; for the three
        // about letters it gives just the letter.
        const QString not_a_letter = u"%1 не допускается: в полном имени только буквы и пробелы между словами."_s;
        const QString space_like = u"%1 не допускается: слова разделяются обычным пробелом."_s;
        const QString other_letter =
            u"Буква «%1» не допускается: подходят только латинские буквы от A до Z и русские без «ё»."_s;
        const QString small_first =
            u"Строчная буква «%1» не может начинать слово: каждое слово пишется с заглавной буквы."_s;
        const QString capital_inside =
            u"Заглавная буква «%1» возможна только в начале слова; дальше пишите строчными."_s;
        const QString too_long = u"Полное имя не может быть длиннее 45 знаков."_s;
        const QString third_space = u"Третий пробел не допускается: в полном имени не более трёх слов."_s;

        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("two words and a space") << u"Иванов Иван "_s << QString();
        QTest::newRow("three words") << u"Иванов Иван Иванович"_s << QString();
        QTest::newRow("hyphen") << u"Салтыков-"_s << not_a_letter.arg(u"Дефис «-»"_s);
        QTest::newRow("hyphenated name") << u"Салтыков-Щедрин"_s << not_a_letter.arg(u"Дефис «-»"_s);
        QTest::newRow("Unicode hyphen") << u"Салтыков\u2010Щедрин"_s << not_a_letter.arg(u"Дефис «\u2010»"_s);
        // The name already has its three words, yet the reason concerns the hyphen: the number of
        // words comes up only when a third space is met.
        QTest::newRow("hyphen after three words") << u"Иванов Иван Иванович-"_s << not_a_letter.arg(u"Дефис «-»"_s);
        QTest::newRow("en dash") << u"Иванов–Петров"_s << not_a_letter.arg(u"Тире «–»"_s);
        QTest::newRow("em dash starting a word") << u"Иванов —"_s << not_a_letter.arg(u"Тире «—»"_s);
        // "ё" has a sentence of its own that offers "е" in its place, and the capital gets the
        // capital "Е". The general sentence about foreign letters is not used for it.
        QTest::newRow("small yo") << u"Семён"_s << u"Буква «ё» не допускается: вместо неё пишите «е»."_s;
        QTest::newRow("capital yo") << u"Ёлкин"_s << u"Буква «Ё» не допускается: вместо неё пишите «Е»."_s;
        QTest::newRow("digit") << u"Петр1"_s << not_a_letter.arg(u"Цифра «1»"_s);
        QTest::newRow("digit first") << u"7"_s << not_a_letter.arg(u"Цифра «7»"_s);
        // Digits are told by what they are in Unicode and not by the range 0 to 9, so a digit of
        // another script is called a digit too.
        QTest::newRow("Arabic-Indic digit") << u"Петр\u0663"_s << not_a_letter.arg(u"Цифра «\u0663»"_s);
        QTest::newRow("capital inside a word") << u"СалтыковЩ"_s << capital_inside.arg(u"Щ"_s);
        // The first letter is a proper capital, so the fault is the second one, "В". In "McDonald"
        // it is likewise the third letter, the first capital that does not begin a word.
        QTest::newRow("all capitals") << u"ИВАНОВ"_s << capital_inside.arg(u"В"_s);
        QTest::newRow("Latin capital inside a word") << u"McDonald"_s << capital_inside.arg(u"D"_s);
        QTest::newRow("small letter first") << u"иванов"_s << small_first.arg(u"и"_s);
        QTest::newRow("second word small") << u"Иванов иван"_s << small_first.arg(u"и"_s);
        QTest::newRow("Latin second word small") << u"Smith john"_s << small_first.arg(u"j"_s);
        QTest::newRow("leading space") << u" Иванов"_s
                                       << u"Пробел в начале не допускается: полное имя начинается с заглавной буквы."_s;
        QTest::newRow("only a space") << u" "_s
                                      << u"Пробел в начале не допускается: полное имя начинается с заглавной буквы."_s;
        QTest::newRow("two spaces in a row")
            << u"Иванов  Иван"_s << u"Два пробела подряд не допускаются: слова разделяются одним пробелом."_s;
        QTest::newRow("third space") << u"Иванов Иван Иванович "_s << third_space;
        // The text is read from the left, so the space after "В" is the fault and the letter "Г"
        // is never reached. The reason is the same as for a bare third space.
        QTest::newRow("fourth word") << u"А Б В Г"_s << third_space;
        QTest::newRow("46 characters") << QString(u'Ж' + QString(45, u'ж')) << too_long;
        // Length comes before any fault in the characters. The hyphen is the 46th character here,
        // and the reason is still the length; the row of 46 spaces shows the same for a fault at
        // the very start.
        QTest::newRow("46 characters ending in a hyphen") << QString(u'Ж' + QString(44, u'ж') + u'-') << too_long;
        QTest::newRow("46 spaces") << QString(46, u' ') << too_long;
        QTest::newRow("dot") << u"Иванов И."_s << not_a_letter.arg(u"Точка «.»"_s);
        QTest::newRow("comma") << u"Иванов, Иван"_s << not_a_letter.arg(u"Запятая «,»"_s);
        QTest::newRow("apostrophe") << u"О'Нил"_s << not_a_letter.arg(u"Апостроф «'»"_s);
        QTest::newRow("typographic apostrophe") << u"О’Нил"_s << not_a_letter.arg(u"Апостроф «’»"_s);
        QTest::newRow("other sign") << u"Иван@"_s << not_a_letter.arg(u"Знак «@»"_s);
        // The emoji is two QChars long, and the reason must quote it whole. A reason built from a
        // single QChar would show half a pair.
        QTest::newRow("emoji") << u"Иван\U0001F600"_s << not_a_letter.arg(u"Знак «\U0001F600»"_s);
        QTest::newRow("tab") << u"Иванов\tИван"_s << space_like.arg(u"Табуляция"_s);
        QTest::newRow("line feed") << u"Иванов\nИван"_s << space_like.arg(u"Перевод строки"_s);
        QTest::newRow("carriage return") << u"Иванов\r"_s << space_like.arg(u"Возврат каретки"_s);
        QTest::newRow("no-break space") << u"Иванов\u00A0Иван"_s << space_like.arg(u"Неразрывный пробел"_s);
        QTest::newRow("narrow no-break space")
            << u"Иванов\u202FИван"_s << space_like.arg(u"Узкий неразрывный пробел"_s);
        QTest::newRow("em space") << u"Иванов\u2003Иван"_s << space_like.arg(u"Особый пробел U+2003"_s);
        // Although named a space, it has no width and gets the sentence about letters, not the one
        // that tells the operator to use an ordinary space. The soft hyphen, too, is named for
        // what it is and not called a hyphen.
        QTest::newRow("zero-width space") << u"Иван\u200B"_s << not_a_letter.arg(u"Пробел нулевой ширины"_s);
        QTest::newRow("soft hyphen") << u"Иван\u00ADов"_s << not_a_letter.arg(u"Мягкий перенос"_s);
        // Characters that show nothing on the screen are given by their code, since quoting them
        // would leave empty quotation marks. The lone surrogate below is treated in the same way.
        QTest::newRow("zero-width joiner") << u"Иван\u200D"_s << not_a_letter.arg(u"Невидимый знак U+200D"_s);
        QTest::newRow("control character") << u"Иван\u0007"_s << not_a_letter.arg(u"Невидимый знак U+0007"_s);
        QTest::newRow("lone surrogate") << QString(u"Иван"_s + QChar(0xD800))
                                        << not_a_letter.arg(u"Невидимый знак U+D800"_s);
        // "и" followed by U+0306 looks like "й" but is two characters. The text is judged as it
        // stands, without being composed first, so the mark is refused on its own account.
        QTest::newRow("combining breve") << u"Краи\u0306"_s << not_a_letter.arg(u"Диакритический знак U+0306"_s);
        QTest::newRow("accented Latin letter") << u"José"_s << other_letter.arg(u"é"_s);
        QTest::newRow("Ukrainian letter") << u"Їжак"_s << other_letter.arg(u"Ї"_s);
        // The Greek capital alpha looks like the Latin "A", so the quoted letter in the reason
        // looks like one that is allowed. The letter is told by its code and not by its shape.
        QTest::newRow("Greek letter") << u"Αλέξης"_s << other_letter.arg(u"Α"_s);
    }

    void aRefusedNameSaysWhy()
    {
        QFETCH(QString, candidate);
        QFETCH(QString, reason);

        QCOMPARE(name_refusal(candidate), reason);
        QString judged = candidate;
        int position = 0;
        // The two must agree on each row: the validator accepts exactly when there is no reason to
        // give. If they parted, a key could be refused without an explanation, or a reason be
        // given for a text the field takes.
        QCOMPARE(LineEditNameValidator().validate(judged, position) == QValidator::Acceptable, reason.isEmpty());
    }

    void typingAFullNameIsAcceptedAtEveryKey()
    {
        const auto window = window_with_empty_name_field();
        QVERIFY(window);
        auto *name = child<QLineEdit>(window.get(), u"lineEdit_name"_s);
        QCOMPARE(name->text(), QString());

        const QString full_name = u"Иванов Иван Иванович"_s;
        // The name goes in one character at a time, and the field is compared after each, 20 times
        // in all. So each beginning of the name has to be acceptable, the single capital and the
        // texts ending in a space among them. A check at the end alone would not tell at which key
        // a letter was lost.
        for (qsizetype typed = 1; typed <= full_name.size(); ++typed) {
            zarvin_test::type_text(name, full_name.mid(typed - 1, 1));
            QCOMPARE(name->text(), full_name.left(typed));
        }
    }

    void aKeyThatBreaksTheRuleIsRefused_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");

        // `before` is typed by keys as well, so in each row it has to be a text the rule accepts
        // by itself. Only the last key, `typed`, may break the rule.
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

        // The spy starts after `before` has been typed, so it counts the one key under test. Text
        // and cursor must both be as they were: a cursor that had moved would send the next key to
        // the wrong place.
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
        // "Иванов Иван" has 11 characters, so four steps left from the end put the cursor at 7,
        // between the space and the capital. The lists copied from this one all start there.
        space.addKeyClick(Qt::Key_End);
        for (int i = 0; i < 4; ++i)
            space.addKeyClick(Qt::Key_Left);
        QTestEventList backspace_space = space;
        // Without its space the name would read "ИвановИван", with a capital inside a word, so the
        // whole edit is undone.
        backspace_space.addKeyClick(Qt::Key_Backspace);
        QTest::newRow("backspace over the space is refused") << backspace_space << before;

        QTestEventList delete_space = space;
        // One more step left puts the cursor before the space, so that Delete takes away the same
        // character that Backspace did above.
        delete_space.addKeyClick(Qt::Key_Left);
        delete_space.addKeyClick(Qt::Key_Delete);
        QTest::newRow("delete of the space is refused") << delete_space << before;

        QTestEventList second_capital = space;
        // One step right puts the cursor at 8, behind the capital. Backspace would leave "Иванов
        // ван", whose second word begins with a small letter.
        second_capital.addKeyClick(Qt::Key_Right);
        second_capital.addKeyClick(Qt::Key_Backspace);
        QTest::newRow("deleting the capital of the second word is refused") << second_capital << before;

        QTestEventList first_capital;
        first_capital.addKeyClick(Qt::Key_Home);
        first_capital.addKeyClick(Qt::Key_Delete);
        QTest::newRow("deleting the capital of the first word is refused") << first_capital << before;

        QTestEventList second_word;
        second_word.addKeyClick(Qt::Key_End);
        // Control and Shift with Left select back to the start of the word. The four letters go in
        // a single edit, so the name is never judged without its capital alone.
        second_word.addKeyClick(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
        second_word.addKeyClick(Qt::Key_Backspace);
        QTest::newRow("deleting the whole second word is accepted") << second_word << u"Иванов "_s;

        QTestEventList second_word_by_letters;
        second_word_by_letters.addKeyClick(Qt::Key_End);
        // From the end the capital goes last: "Иванов Ива", "Иванов Ив", "Иванов И", "Иванов ".
        // Each of these texts passes the rule, so no key is refused on the way.
        for (int i = 0; i < 4; ++i)
            second_word_by_letters.addKeyClick(Qt::Key_Backspace);
        QTest::newRow("deleting the second word letter by letter is accepted")
            << second_word_by_letters << u"Иванов "_s;

        QTestEventList first_word;
        first_word.addKeyClick(Qt::Key_Home);
        // The selection by word takes the space along with "Иванов". Had the space stayed behind,
        // the name would begin with it and the deletion would be refused.
        first_word.addKeyClick(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        first_word.addKeyClick(Qt::Key_Delete);
        QTest::newRow("deleting the first word with its space is accepted") << first_word << u"Иван"_s;

        QTestEventList cut_space = space;
        // Shift with Left selects just the space, so cutting is tested as a way of deleting that
        // differs from the two keys.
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
        // This has to be the same text as in the table: the cursor steps there are counted for it,
        // and a row expects a refusal by giving it back as `after`.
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

        // The starting text has 44 characters, one short of the limit. One more letter makes 45
        // and is taken; two make 46, and then neither goes in, so a paste is not cut down to what
        // would fit.
        const QString capital_and_43 = u'Ж' + QString(43, u'ж');
        QTest::newRow("paste to 45 characters") << capital_and_43 << u"ж"_s << capital_and_43 + u'ж';
        QTest::newRow("paste to 46 characters") << capital_and_43 << u"жж"_s << capital_and_43;
        // 11 characters and 9 and 30 more would make 50. The part " Иванович" would fit and keep
        // the rule, but the paste is refused as a whole.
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
        // A row whose text does not change stands for a refused paste and must give exactly one
        // signal. An accepted paste must give none.
        QCOMPARE(rejected.count(), after == before ? 1 : 0);
    }

    // A refused key is explained at the field by what is wrong with it; the
    // field keeps its text.
    void aRefusedKeySaysWhichKeyAndWhy_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");

        QTest::newRow("hyphen") << u"Салтыков"_s << u"-"_s
                                << u"Дефис «-» не допускается: в полном имени только буквы и пробелы между словами."_s;
        QTest::newRow("small yo") << u"Сем"_s << u"ё"_s << u"Буква «ё» не допускается: вместо неё пишите «е»."_s;
        QTest::newRow("capital yo") << QString() << u"Ё"_s << u"Буква «Ё» не допускается: вместо неё пишите «Е»."_s;
        QTest::newRow("digit") << u"Петр"_s << u"1"_s
                               << u"Цифра «1» не допускается: в полном имени только буквы и пробелы между словами."_s;
        QTest::newRow("capital inside a word")
            << u"Римский"_s << u"К"_s
            << u"Заглавная буква «К» возможна только в начале слова; дальше пишите строчными."_s;
        QTest::newRow("small letter first")
            << QString() << u"и"_s
            << u"Строчная буква «и» не может начинать слово: каждое слово пишется с заглавной буквы."_s;
        // The start of a word is judged alike at the start of the field and after a space, so the
        // reason is the same as in the row above.
        QTest::newRow("small letter after a space")
            << u"Иванов "_s << u"и"_s
            << u"Строчная буква «и» не может начинать слово: каждое слово пишется с заглавной буквы."_s;
        QTest::newRow("space first") << QString() << u" "_s
                                     << u"Пробел в начале не допускается: полное имя начинается с заглавной буквы."_s;
        QTest::newRow("second space in a row")
            << u"Иванов "_s << u" "_s << u"Два пробела подряд не допускаются: слова разделяются одним пробелом."_s;
        QTest::newRow("third space") << u"Иванов Иван Иванович"_s << u" "_s
                                     << u"Третий пробел не допускается: в полном имени не более трёх слов."_s;
        QTest::newRow("46th character") << QString(u'Ж' + QString(44, u'ж')) << u"ж"_s
                                        << u"Полное имя не может быть длиннее 45 знаков."_s;
        QTest::newRow("apostrophe")
            << u"О"_s << u"'"_s
            << u"Апостроф «'» не допускается: в полном имени только буквы и пробелы между словами."_s;
        QTest::newRow("accented letter")
            << u"Jos"_s << u"é"_s
            << u"Буква «é» не допускается: подходят только латинские буквы от A до Z и русские без «ё»."_s;
    }

    void aRefusedKeySaysWhichKeyAndWhy()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, reason);

        const auto window = window_with_empty_name_field();
        QVERIFY(window);
        auto *name = child<QLineEdit>(window.get(), u"lineEdit_name"_s);
        zarvin_test::type_text(name, before);
        QCOMPARE(name->text(), before);
        // Hiding any tooltip first makes sure that the one found below was brought up by the key
        // under test.
        QVERIFY(no_tooltip_shown());

        zarvin_test::type_text(name, typed);
        QCOMPARE(name->text(), before);
        // The tooltip is waited for, since it need not be up when the key has been handled. Its
        // text is then compared once, so the first explanation shown has to be the right one.
        QTRY_VERIFY(zarvin_test::shown_tooltip());
        QCOMPARE(shown_explanation(), reason);
    }

    // The operator who types a hyphenated surname learns at the hyphen that it
    // was not taken, and at the capital after it why that is not taken either.
    void aHyphenatedSurnameIsExplainedKeyByKey()
    {
        const auto window = window_with_empty_name_field();
        QVERIFY(window);
        auto *name = child<QLineEdit>(window.get(), u"lineEdit_name"_s);
        zarvin_test::type_text(name, u"Салтыков"_s);
        QVERIFY(no_tooltip_shown());

        zarvin_test::type_text(name, u"-"_s);
        QCOMPARE(name->text(), u"Салтыков"_s);
        QTRY_VERIFY(zarvin_test::shown_tooltip());
        QCOMPARE(shown_explanation(),
                 u"Дефис «-» не допускается: в полном имени только буквы и пробелы между словами."_s);

        // The explanation shown changes to the next key's.
        zarvin_test::type_text(name, u"Щ"_s);
        // The hyphen never entered the field, so the capital is judged right after "Салтыков" and
        // breaks the rule about capitals inside a word.
        QCOMPARE(name->text(), u"Салтыков"_s);
        // There is no waiting here: a tooltip is already up, and its text has to change with the
        // key itself.
        QVERIFY(zarvin_test::shown_tooltip());
        QCOMPARE(shown_explanation(),
                 u"Заглавная буква «Щ» возможна только в начале слова; дальше пишите строчными."_s);

        // Typed on regardless, the rest of the word joins the first part,
        // as the operator has been told twice.
        zarvin_test::type_text(name, u"едрин"_s);
        QCOMPARE(name->text(), u"Салтыковедрин"_s);
    }

    // A deletion that would break the rule says what the name would become.
    void aRefusedDeletionSaysWhy_data()
    {
        QTest::addColumn<QTestEventList>("keys");
        QTest::addColumn<QString>("reason");

        // Both deletions of the space would give "ИвановИван", whose first fault is the second
        // "И". The deletions of the first capital would give "ванов Иван", whose first fault is
        // "в". The letter named was not typed just now but is already in the field.
        const QString capital = u"Заглавная буква «И» возможна только в начале слова; дальше пишите строчными."_s;
        const QString small = u"Строчная буква «в» не может начинать слово: каждое слово пишется с заглавной буквы."_s;
        // The cursor after the space of "Иванов Иван".
        QTestEventList after_space;
        after_space.addKeyClick(Qt::Key_End);
        for (int i = 0; i < 4; ++i)
            after_space.addKeyClick(Qt::Key_Left);

        QTestEventList backspace_space = after_space;
        backspace_space.addKeyClick(Qt::Key_Backspace);
        QTest::newRow("backspace over the space") << backspace_space << capital;

        QTestEventList cut_space = after_space;
        cut_space.addKeyClick(Qt::Key_Left, Qt::ShiftModifier);
        cut_space.addKeyClick(Qt::Key_X, Qt::ControlModifier);
        QTest::newRow("cutting the space") << cut_space << capital;

        QTestEventList delete_capital;
        delete_capital.addKeyClick(Qt::Key_Home);
        delete_capital.addKeyClick(Qt::Key_Delete);
        QTest::newRow("delete of the first capital") << delete_capital << small;

        QTestEventList backspace_selection;
        backspace_selection.addKeyClick(Qt::Key_Home);
        // The capital is selected and then removed as a selection, which must be explained in the
        // same way as deleting it with the cursor in front of it.
        backspace_selection.addKeyClick(Qt::Key_Right, Qt::ShiftModifier);
        backspace_selection.addKeyClick(Qt::Key_Backspace);
        QTest::newRow("backspace over a selected capital") << backspace_selection << small;
    }

    void aRefusedDeletionSaysWhy()
    {
        QFETCH(QTestEventList, keys);
        QFETCH(QString, reason);

        const auto window = window_with_empty_name_field();
        QVERIFY(window);
        auto *name = child<QLineEdit>(window.get(), u"lineEdit_name"_s);
        zarvin_test::type_text(name, u"Иванов Иван"_s);
        QVERIFY(no_tooltip_shown());

        keys.simulate(name);
        QCOMPARE(name->text(), u"Иванов Иван"_s);
        QTRY_VERIFY(zarvin_test::shown_tooltip());
        QCOMPARE(shown_explanation(), reason);
    }

    // A refused paste says what is wrong with the text as the field would
    // have taken it: without the spaces and line breaks around it.
    void aRefusedPasteSaysWhy_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("shiftInsert");
        QTest::addColumn<QString>("reason");

        const QString hyphen = u"Дефис «-» не допускается: в полном имени только буквы и пробелы между словами."_s;
        QTest::newRow("hyphenated surname") << QString() << u"Салтыков-Щедрин"_s << false << hyphen;
        QTest::newRow("hyphenated surname with Shift+Insert") << QString() << u"Салтыков-Щедрин"_s << true << hyphen;
        // The reason comes from the name the paste would have made, "Иванов1", where the digit is
        // the first fault.
        QTest::newRow("digit") << u"Иванов"_s << u"1"_s << false
                               << u"Цифра «1» не допускается: в полном имени только буквы и пробелы между словами."_s;
        // The pasted text loses its space and line feed before it is judged, which leaves "иван"
        // after "Иванов ". With its leading space kept, the reason would have been two spaces in a
        // row.
        QTest::newRow("small word with spaces around after a space")
            << u"Иванов "_s << u" иван\n"_s << false
            << u"Строчная буква «и» не может начинать слово: каждое слово пишется с заглавной буквы."_s;
        // Only white space around the text is left out. A tab between the words stays, and is the
        // fault reported.
        QTest::newRow("tab between words") << QString() << u"Иванов\tИван"_s << false
                                           << u"Табуляция не допускается: слова разделяются обычным пробелом."_s;
        // 44 characters and 2 more make 46, one over the limit.
        QTest::newRow("too long") << QString(u'Ж' + QString(43, u'ж')) << u"жж"_s << false
                                  << u"Полное имя не может быть длиннее 45 знаков."_s;
    }

    void aRefusedPasteSaysWhy()
    {
        QFETCH(QString, before);
        QFETCH(QString, pasted);
        QFETCH(bool, shiftInsert);
        QFETCH(QString, reason);

        const auto window = window_with_empty_name_field();
        QVERIFY(window);
        auto *name = child<QLineEdit>(window.get(), u"lineEdit_name"_s);
        zarvin_test::type_text(name, before);
        QVERIFY(no_tooltip_shown());

        QGuiApplication::clipboard()->setText(pasted);
        // Both key combinations for pasting have to lead to the same explanation, so the
        // hyphenated surname is tried with each.
        if (shiftInsert)
            QTest::keyClick(name, Qt::Key_Insert, Qt::ShiftModifier);
        else
            QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), before);
        QTRY_VERIFY(zarvin_test::shown_tooltip());
        QCOMPARE(shown_explanation(), reason);
    }

    // What a drop would have made of the name is not known at the field: a
    // refused drop states the whole rule.
    void aRefusedDropStatesTheWholeRule()
    {
        const auto window = window_with_empty_name_field();
        QVERIFY(window);
        auto *name = child<QLineEdit>(window.get(), u"lineEdit_name"_s);
        zarvin_test::type_text(name, u"Иванов"_s);
        // A key refused just before the drop does not lend it its reason.
        zarvin_test::type_text(name, u"-"_s);
        QVERIFY(no_tooltip_shown());

        // Judged like a typed text, "Иванов1x" would be explained by its digit. For a drop the
        // general sentence has to appear, and neither that nor the earlier reason about the
        // hyphen.
        drop_text(name, u"1x"_s);
        QCOMPARE(name->text(), u"Иванов"_s);
        QTRY_VERIFY(zarvin_test::shown_tooltip());
        QCOMPARE(shown_explanation(), WHOLE_RULE);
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
        // The action is compared only for drops. The rows that paste carry IgnoreAction just to
        // fill the column.
        QTest::addColumn<Qt::DropAction>("action");

        const QString name = u"lineEdit_name"_s;
        const QString none;
        QTest::newRow("drop refused by the rule") << name << none << 0 << true << u"1x"_s << none << Qt::IgnoreAction;
        QTest::newRow("drop of a name") << name << none << 0 << true << u"Иванов"_s << u"Иванов"_s << Qt::MoveAction;
        QTest::newRow("drop of a name with a space and a line break")
            << name << none << 0 << true << u" Иванов\n"_s << u"Иванов"_s << Qt::MoveAction;
        // The space before "Иван" stays, since there is a word in front of it, while the line
        // break at the end goes. Leaving out both would give "ИвановИван", which the rule refuses.
        QTest::newRow("drop after a word keeps the words apart")
            << name << u"Иванов"_s << 6 << true << u" Иван\r\n"_s << u"Иванов Иван"_s << Qt::MoveAction;
        QTest::newRow("drop of a small word after a word is still refused")
            << name << u"Иванов"_s << 6 << true << u" иван\n"_s << u"Иванов"_s << Qt::IgnoreAction;
        QTest::newRow("paste with spaces around")
            << name << none << 0 << false << u"  Иванов Иван\n"_s << u"Иванов Иван"_s << Qt::IgnoreAction;
        // Position 7 is after the space, between the two words. No second space may come before
        // "Иван", but one is needed after it, so white space around the text is dropped or kept by
        // what stands beside it in the field.
        QTest::newRow("paste between two words") << name << u"Иванов Петрович"_s << 7 << false << u"\tИван \n"_s
                                                 << u"Иванов Иван Петрович"_s << Qt::IgnoreAction;
        QTest::newRow("paste of spaces alone is refused")
            << name << u"Иванов"_s << 0 << false << u"  "_s << u"Иванов"_s << Qt::IgnoreAction;
        const QString contacts = u"lineEdit_contacts"_s;
        // Two characters are left free. "ab" fills them and counts as a move. Of "abc" only "ab"
        // goes in, and the action is a copy, so that a source that moves text does not delete the
        // "c" which found no room. A full field takes nothing and ignores the drop.
        const QString nearly_full(CONTACTS_LIMIT - 2, u'x');
        QTest::newRow("contacts: drop that fits") << contacts << nearly_full << CONTACTS_LIMIT - 2 << true << u"ab"_s
                                                  << nearly_full + u"ab"_s << Qt::MoveAction;
        QTest::newRow("contacts: drop cut short by the limit is only a copy")
            << contacts << nearly_full << CONTACTS_LIMIT - 2 << true << u"abc"_s << nearly_full + u"ab"_s
            << Qt::CopyAction;
        QTest::newRow("contacts: drop into a full field is refused")
            << contacts << nearly_full + u"ab"_s << CONTACTS_LIMIT << true << u"c"_s << nearly_full + u"ab"_s
            << Qt::IgnoreAction;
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
        // setText() leaves the cursor at the end, so the wanted position has to be set after it.
        // The drop point below is worked out from this cursor.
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
            // The event must be accepted exactly when the field took some of the text, and the
            // action tells the source how much it may remove on its side.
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

        // Each of the four ways gets the same three cases, and its words go into the row's name,
        // so that a failure tells how the text was put in.
        for (const auto &[way, words] : COPIED_TEXT_WAYS) {
            QTest::addRow("a name %s", words) << way << u"Иванов Иван"_s << u"Иванов Иван"_s;
            QTest::addRow("a name with spaces and a line break around it %s", words)
                << way << u"  Иванов Иван\n"_s << u"Иванов Иван"_s;
            // A refused name must not cost the operator the default either: the field is not left
            // empty but shows it again.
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
        // A refused paste by the keys is explained by what the pasted name
        // itself breaks, not by the default it would have replaced.
        if (shown == DEFAULT_NAME && (way == CopiedText::PastedWithCtrlV || way == CopiedText::PastedWithShiftInsert))
            QTRY_VERIFY(QToolTip::isVisible() && QToolTip::text().remove(u'\n').startsWith(u"Строчная буква «и»"_s));
        // Saving shows that the name went into the record and not just into the field: the first
        // text on the card has to be the same.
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
            // The typed space counts as an edit, so the default stays and the name becomes its
            // third word.
            QTest::addRow("a name %s after a space typed after the default", words)
                << way << 0 << u" "_s << QString() << u"Иванов"_s << u"Не Указано Иванов"_s;
            // Three letters are erased and typed again, so the text equals the default but is now
            // the operator's. "Иванов" put at its end would give "Не УказаноИванов", which is
            // refused. If the field only compared its text with the default, "Иванов" would take
            // its place.
            QTest::addRow("a name %s after the default was erased and typed again", words)
                << way << 3 << u"ано"_s << QString() << u"Иванов"_s << DEFAULT_NAME;
            // The first paste replaces the default and makes the name the operator's, so the
            // second one is added to it. Replacing again would leave just "Иван".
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
            // The click at the end of the default puts the cursor there, so that the backspaces
            // and the typed text work on its last letters. A row with `pasted_first` takes the
            // other branch and types nothing.
            QTest::mouseClick(name, Qt::LeftButton, Qt::NoModifier, zarvin_test::point_at(name, DEFAULT_NAME.size()));
            for (int i = 0; i < erased; ++i)
                QTest::keyClick(name, Qt::Key_Backspace);
            zarvin_test::type_text(name, typed);
        } else {
            zarvin_test::put_copied_text(name, way, pasted_first, zarvin_test::point_at(name, 2));
            QCOMPARE(name->text(), pasted_first);
        }
        // Read after the preparation, this text serves twice: its length gives the landing place
        // at the end, and a row that expects it unchanged expects a refusal. Only the row with the
        // default typed again does so.
        const QString before = name->text();

        const Qt::DropAction action =
            zarvin_test::put_copied_text(name, way, text, zarvin_test::point_at(name, int(before.size())));

        QCOMPARE(name->text(), shown);
        // Only a drop reports an action back to its source; for the three ways of pasting the text
        // alone is compared.
        if (way == CopiedText::Dropped)
            QCOMPARE(action, shown == before ? Qt::IgnoreAction : Qt::MoveAction);
        zarvin_test::click(window.get(), u"pushButton_save_record"_s);
        QCOMPARE(zarvin_test::card_texts(window.get()).front(), shown);
    }
};

ZARVIN_TEST_MAIN(NameRuleTest)
#include "test_namerule.moc"
