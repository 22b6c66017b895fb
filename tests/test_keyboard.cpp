// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "editorinput.h"
#include "formnames.h"
#include "keypress.h"
#include "qtcompat.h"
#include "samplerecord.h"
#include "shownwindow.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStringList>
#include <QToolTip>

#include <tuple>

using namespace Qt::StringLiterals;
using zarvin_test::child;
namespace sample_record = zarvin_test::sample_record;

namespace {

// Gives an empty name when nothing has the focus, so a comparison with an expected field fails
// with a readable message instead of dereferencing null.
QString focus_name()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// The focus widget is looked up again for each key, so when one key moves the focus, the next goes
// to the new widget. Three Downs in a radio group therefore walk three buttons on. Some widget
// must have the focus before the call.
void press(Qt::Key key, int times = 1, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Whether the stack shows the page, once the events in flight have arrived.
[[nodiscard]] bool shows_page(QWidget *window, const QString &stack, int page)
{
    // Runs the event loop between checks and gives false once the wait times out, so a caller has
    // to wrap it in QVERIFY.
    return QTest::qWaitFor([&] {
        return child<QStackedWidget>(window, stack)->currentIndex() == page;
    });
}

using zarvin_test::CARD_PAGE;
using zarvin_test::EDITOR_PAGE;
using zarvin_test::START_PAGE;

// Opens a record's editor with `clicked_before` given the focus by a click,
// cancels it, opens a second one and Tabs into the group of `checked`.
void tab_into_group_again(QWidget *window, const QString &clicked_before, const QString &checked)
{
    zarvin_test::click(window, u"pushButton_new_record"_s);
    zarvin_test::click(window, clicked_before);
    QCOMPARE(focus_name(), clicked_before);
    press(Qt::Key_Escape);
    QVERIFY(shows_page(window, u"stackedWidget_info"_s, START_PAGE));

    zarvin_test::press_key(window, zarvin_test::russian_alt(u'С'));
    QVERIFY(shows_page(window, u"stackedWidget_info"_s, EDITOR_PAGE));
    const QWidget *group = child<QWidget>(window, checked)->parentWidget();
    for (int tabs = 0; tabs < 12 && QApplication::focusWidget()->parentWidget() != group; ++tabs)
        press(Qt::Key_Tab);
    QCOMPARE(focus_name(), checked);
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    // The toolkit's Tab stops at the checked button of a radio group (the
    // arrow keys move within the group) and walks the date's three sections.
    void tabbingThroughTheEditorVisitsItsFieldsInTheFormsOrder()
    {
        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        zarvin_test::press_key(window.get(), zarvin_test::russian_alt(u'С'));
        QVERIFY(shows_page(window.get(), u"stackedWidget_info"_s, EDITOR_PAGE));

        // The walk starts from whichever field the editor focuses on opening, so that choice is
        // tested too, as the first entry of the list.
        QStringList visited{focus_name()};
        // Ends when the focus is back at the first field. The size check keeps it from ending
        // before the first Tab, when the focus is still there. A full round takes 14 Tabs, three
        // of them spent in the date, so 40 only bounds a walk that never comes back.
        for (int i = 0; i < 40 && !(visited.size() > 1 && focus_name() == visited.first()); ++i) {
            press(Qt::Key_Tab);
            // Tabs that stay within one widget add nothing: the date's three sections leave a
            // single entry.
            if (visited.isEmpty() || visited.last() != focus_name())
                visited.append(focus_name());
            // Checking the box opens its group buttons to the Tab key.
            if (focus_name() == u"checkBox_disablement"_s && !child<QCheckBox>(window.get(), focus_name())->isChecked())
                press(Qt::Key_Space);
        }
        // Each radio group appears once, by the button checked in a new record. The name stands at
        // both ends because the walk stops on returning to it.
        const QStringList order{
            u"lineEdit_name"_s,
            u"dateEdit_birthday"_s,
            u"radioButton_sex_male"_s,
            u"radioButton_prof_mechanic"_s,
            u"radioButton_education_sr"_s,
            u"checkBox_disablement"_s,
            u"radioButton_disablement_1"_s,
            u"spinBox_experience"_s,
            u"spinBox_salary"_s,
            u"lineEdit_contacts"_s,
            u"pushButton_save_record"_s,
            u"pushButton_cancel_record"_s,
            u"lineEdit_name"_s,
        };
        QCOMPARE(visited, order);
    }

    void aRecordCanBeEnteredFromTheKeyboardAlone()
    {
        const auto window = zarvin_test::shown_window();
        QVERIFY(window);

        zarvin_test::press_key(window.get(), zarvin_test::russian_alt(u'С'));
        QVERIFY(shows_page(window.get(), u"stackedWidget_info"_s, EDITOR_PAGE));
        // Everything below counts Tabs from this field; with another start each value would land
        // in the wrong place.
        QCOMPARE(focus_name(), u"lineEdit_name"_s);
        zarvin_test::type_text(window.get(), sample_record::FIO);
        press(Qt::Key_Tab);
        // Each section of the date moves on to the next once it is full.
        zarvin_test::type_text(window.get(), u"15031990"_s);
        // The eight digits fill day 15, month 03 and year 1990, which leaves the cursor in the
        // last section, so one Tab is enough to leave the date.
        press(Qt::Key_Tab);
        // An arrow key in a radio group both moves the focus and checks the button it reaches, so
        // no Space is needed after it.
        press(Qt::Key_Down); // sex: female
        press(Qt::Key_Tab);
        press(Qt::Key_Down); // profession: engineer
        press(Qt::Key_Tab);
        press(Qt::Key_Down, 3); // education: higher
        press(Qt::Key_Tab);
        // Has to come before the next Tab: with the box unchecked the group buttons are not Tab
        // stops, and the Down meant for them would go to the experience field.
        press(Qt::Key_Space); // disabled
        press(Qt::Key_Tab);
        press(Qt::Key_Down); // group 2
        press(Qt::Key_Tab);
        // Reaching a spin box by Tab selects its number, so the typed digits replace the initial 0
        // instead of joining it.
        zarvin_test::type_text(window.get(), sample_record::EXPERIENCE);
        press(Qt::Key_Tab);
        zarvin_test::type_text(window.get(), sample_record::SALARY);
        press(Qt::Key_Tab);
        zarvin_test::type_text(window.get(), sample_record::CONTACTS);
        // The same key that opened the editor now saves, because the save button is the one on the
        // page shown.
        zarvin_test::press_key(window.get(), zarvin_test::russian_alt(u'С'));
        QVERIFY(shows_page(window.get(), u"stackedWidget_info"_s, CARD_PAGE));

        auto *list = child<QListWidget>(window.get(), u"listWidget_main"_s);
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), sample_record::list_item());
        // The birthday typed as bare digits has to come back with its dots, in brackets.
        QCOMPARE(zarvin_test::card_texts(window.get()), sample_record::card(u"34"_s, u"(15.03.1990)"_s));
    }

    // A second record: the option clicked in the first editor had the focus
    // last, but Tab lands on the checked default, and Down chooses the next.
    void tabIntoAnOptionGroupLandsOnItsCheckedOption_data()
    {
        QTest::addColumn<QString>("clickedBefore");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("next");
        QTest::addColumn<int>("cardLine");
        QTest::addColumn<QString>("shown");

        QTest::newRow("sex") << u"radioButton_sex_female"_s << u"radioButton_sex_male"_s << u"radioButton_sex_female"_s
                             << 3 << u"Женский"_s;
        QTest::newRow("profession") << u"radioButton_prof_doctor"_s << u"radioButton_prof_mechanic"_s
                                    << u"radioButton_prof_engineer"_s << 4 << u"Инженер"_s;
        QTest::newRow("education") << u"radioButton_education_full"_s << u"radioButton_education_sr"_s
                                   << u"radioButton_education_sr_spec"_s << 5 << u"среднее специальное"_s;
    }

    void tabIntoAnOptionGroupLandsOnItsCheckedOption()
    {
        QFETCH(QString, clickedBefore);
        QFETCH(QString, checked);
        QFETCH(QString, next);
        QFETCH(int, cardLine);
        QFETCH(QString, shown);

        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        tab_into_group_again(window.get(), clickedBefore, checked);
        if (QTest::currentTestFailed())
            return;
        press(Qt::Key_Down);
        QCOMPARE(focus_name(), next);
        QVERIFY(child<QAbstractButton>(window.get(), next)->isChecked());

        zarvin_test::press_key(window.get(), zarvin_test::russian_alt(u'С'));
        QVERIFY(shows_page(window.get(), u"stackedWidget_info"_s, CARD_PAGE));
        QCOMPARE(zarvin_test::card_texts(window.get()).at(cardLine), shown);
    }

    // Tab from the checked option leaves the group, forward or back, though
    // another option of it had the focus in an earlier editor.
    void tabLeavesAnOptionGroup_data()
    {
        QTest::addColumn<QString>("clickedBefore");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<bool>("forward");

        QTest::newRow("sex, Tab") << u"radioButton_sex_female"_s << u"radioButton_sex_male"_s << true;
        QTest::newRow("sex, Shift+Tab") << u"radioButton_sex_female"_s << u"radioButton_sex_male"_s << false;
        QTest::newRow("profession, Tab") << u"radioButton_prof_doctor"_s << u"radioButton_prof_mechanic"_s << true;
        QTest::newRow("profession, Shift+Tab")
            << u"radioButton_prof_doctor"_s << u"radioButton_prof_mechanic"_s << false;
        QTest::newRow("education, Tab") << u"radioButton_education_full"_s << u"radioButton_education_sr"_s << true;
    }

    void tabLeavesAnOptionGroup()
    {
        QFETCH(QString, clickedBefore);
        QFETCH(QString, checked);
        QFETCH(bool, forward);

        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        tab_into_group_again(window.get(), clickedBefore, checked);
        if (QTest::currentTestFailed())
            return;
        const QWidget *group = child<QWidget>(window.get(), checked)->parentWidget();
        press(forward ? Qt::Key_Tab : Qt::Key_Backtab);
        QVERIFY2(QApplication::focusWidget()->parentWidget() != group, qPrintable(focus_name()));
        // And back into it, on the checked option again.
        press(forward ? Qt::Key_Backtab : Qt::Key_Tab);
        QCOMPARE(focus_name(), checked);
    }

    // The X server reports Alt and the key of a mnemonic with the letter of
    // whichever layout is active; the same physical key presses the same
    // button, once, and only where that button is shown.
    void eachMnemonicPressesTheButtonOnThePageShownInEitherLayout_data()
    {
        QTest::addColumn<bool>("withRecord");
        QTest::addColumn<bool>("editorOpen");
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<bool>("latinLayout");
        // An empty name means that no button may be pressed.
        QTest::addColumn<QString>("button");
        // Seven cases in each of two layouts, 14 rows. The letters in the rows are Cyrillic in
        // both layouts; only the latinLayout column differs.
        for (const bool latin : {false, true}) {
            const char *layout = latin ? "Latin" : "Russian";
            QTest::addRow("%s layout: Alt+С on the browser creates", layout)
                << false << false << QChar(u'С') << latin << u"pushButton_new_record"_s;
            QTest::addRow("%s layout: Alt+С beside a record creates", layout)
                << true << false << QChar(u'С') << latin << u"pushButton_new_record"_s;
            QTest::addRow("%s layout: Alt+Р edits", layout)
                << true << false << QChar(u'Р') << latin << u"pushButton_edit_record"_s;
            QTest::addRow("%s layout: Alt+У deletes", layout)
                << true << false << QChar(u'У') << latin << u"pushButton_delete_record"_s;
            QTest::addRow("%s layout: Alt+С in the editor saves", layout)
                << false << true << QChar(u'С') << latin << u"pushButton_save_record"_s;
            QTest::addRow("%s layout: Alt+Р with no record presses nothing", layout)
                << false << false << QChar(u'Р') << latin << QString();
            // A record exists here, so the delete button would have something to delete; only the
            // page shown keeps the key from reaching it.
            QTest::addRow("%s layout: Alt+У in the editor presses nothing", layout)
                << true << true << QChar(u'У') << latin << QString();
        }
    }

    void eachMnemonicPressesTheButtonOnThePageShownInEitherLayout()
    {
        QFETCH(bool, withRecord);
        QFETCH(bool, editorOpen);
        QFETCH(QChar, letter);
        QFETCH(bool, latinLayout);
        QFETCH(QString, button);
        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        // Saving the editor untouched is enough to make a record.
        if (withRecord) {
            zarvin_test::click(window.get(), u"pushButton_new_record"_s);
            zarvin_test::click(window.get(), u"pushButton_save_record"_s);
        }
        // Opened last, so that a row with both flags has the editor open while a record already
        // exists.
        if (editorOpen)
            zarvin_test::click(window.get(), u"pushButton_new_record"_s);

        const QStringList buttons{u"pushButton_new_record"_s, u"pushButton_edit_record"_s,
                                  u"pushButton_delete_record"_s, u"pushButton_save_record"_s,
                                  u"pushButton_cancel_record"_s};
        // The spies are made after the setup clicks, which would otherwise be counted. They are
        // held by pointer because a QObject can be neither copied nor moved, and they keep the
        // order of the names, so one index serves both lists.
        std::vector<std::unique_ptr<QSignalSpy>> clicks;
        for (const QString &name : buttons)
            clicks.push_back(
                std::make_unique<QSignalSpy>(child<QPushButton>(window.get(), name), &QPushButton::clicked));
        zarvin_test::press_key(window.get(),
                               latinLayout ? zarvin_test::latin_alt(letter) : zarvin_test::russian_alt(letter));
        // Gives -1 for an empty name, which matches no index in the loop below, so every count is
        // then expected to be 0.
        const qsizetype pressed = buttons.indexOf(button);
        if (pressed >= 0)
            QTRY_COMPARE(clicks[pressed]->count(), 1);
        // Past the click delay, and nothing else was pressed.
        QTest::qWait(300);
        // The expected button is counted again after the wait, so a second, late press of it fails
        // as well.
        for (qsizetype i = 0; i < buttons.size(); ++i)
            QVERIFY2(clicks[i]->count() == (i == pressed ? 1 : 0), qPrintable(buttons[i]));
    }

    // A key that only switches the keyboard layout (Caps Lock where it is
    // set to do so) reaches the window as key 0, without text, on the Windows
    // platform: wherever the focus is, it changes nothing and explains
    // nothing. (That the mnemonic after it still acts, which the toolkit's
    // shortcut map on that platform alone would prevent, scripts/windows-smoke
    // checks under Wine.)
    void aLayoutSwitchKeyChangesNothing_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("on «Создать»") << u"pushButton_new_record"_s;
        for (const QString &field : {u"lineEdit_name"_s, u"dateEdit_birthday"_s, u"spinBox_experience"_s,
                                     u"spinBox_salary"_s, u"lineEdit_contacts"_s})
            QTest::addRow("in %s", qPrintable(field)) << field;
    }

    void aLayoutSwitchKeyChangesNothing()
    {
        QFETCH(QString, focus);
        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        if (focus != u"pushButton_new_record"_s)
            zarvin_test::click(window.get(), u"pushButton_new_record"_s);
        auto *widget = child<QWidget>(window.get(), focus);
        widget->setFocus();
        QTRY_COMPARE(focus_name(), focus);
        const int page = child<QStackedWidget>(window.get(), u"stackedWidget_info"_s)->currentIndex();
        const auto text = [&] {
            if (auto *edit = qobject_cast<QLineEdit *>(widget))
                return edit->text();
            if (auto *box = qobject_cast<QAbstractSpinBox *>(widget))
                return box->text();
            return QString();
        };
        const QString before = text();
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());

        zarvin_test::press_key(window.get(), zarvin_test::Key{});
        // Past the click delay of a button the key might have pressed.
        QTest::qWait(300);
        QCOMPARE(focus_name(), focus);
        QCOMPARE(child<QStackedWidget>(window.get(), u"stackedWidget_info"_s)->currentIndex(), page);
        QCOMPARE(text(), before);
        QVERIFY(!zarvin_test::shown_tooltip());
    }

    // Return and Enter press the button that has the focus, as Space does,
    // while the key goes down; held, they press it once.
    void returnAndEnterPressTheFocusedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("inEditor");
        QTest::addColumn<int>("key");
        // The page expected after the press. Deleting the only record leads to the start page;
        // cancelling a new one leads back to the card of the record saved before.
        QTest::addColumn<int>("page");
        const QList<std::tuple<QString, bool, int>> buttons{{u"pushButton_new_record"_s, false, EDITOR_PAGE},
                                                            {u"pushButton_edit_record"_s, false, EDITOR_PAGE},
                                                            {u"pushButton_delete_record"_s, false, START_PAGE},
                                                            {u"pushButton_save_record"_s, true, CARD_PAGE},
                                                            {u"pushButton_cancel_record"_s, true, CARD_PAGE}};
        // Five buttons with two keys each, ten rows.
        for (const auto &[button, in_editor, page] : buttons) {
            for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
                QTest::addRow("%s, %s", qPrintable(button), key == Qt::Key_Return ? "Return" : "Enter")
                    << button << in_editor << key << page;
            }
        }
    }

    void returnAndEnterPressTheFocusedButton()
    {
        QFETCH(QString, button);
        QFETCH(bool, inEditor);
        QFETCH(int, key);
        QFETCH(int, page);
        const auto opened = zarvin_test::shown_window();
        QVERIFY(opened);
        zarvinMainWindow &window = *opened;
        // One record, on the card; or the editor of a new one.
        zarvin_test::click(&window, u"pushButton_new_record"_s);
        zarvin_test::click(&window, u"pushButton_save_record"_s);
        if (inEditor)
            zarvin_test::click(&window, u"pushButton_new_record"_s);

        auto *pressed = child<QPushButton>(&window, button);
        pressed->setFocus(Qt::TabFocusReason);
        // Created after the setup, so it counts only what the keys below do.
        QSignalSpy clicks(pressed, &QAbstractButton::clicked);
        zarvin_test::Key enter;
        enter.key = key;
        // Qt reports the Enter of the number pad with the keypad modifier and the main Return
        // without it.
        enter.modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        enter.text = u"\r"_s;
        zarvin_test::press_key(&window, enter);
        // Compared at once, without waiting: the press has to be done by the time the key has been
        // delivered.
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(child<QStackedWidget>(&window, u"stackedWidget_info"_s)->currentIndex(), page);
        // Held down: the repeats press nothing, wherever the focus went.
        enter.autorepeat = true;
        for (int i = 0; i < 5; ++i)
            zarvin_test::press_key(&window, enter);
        QCOMPARE(clicks.count(), 1);
        // The spy watches only the first button. A repeat that pressed another one would show
        // here: after the create button, a press of save would leave the editor page.
        QCOMPARE(child<QStackedWidget>(&window, u"stackedWidget_info"_s)->currentIndex(), page);
    }

    // A refused key says why at the field, as a tooltip; an accepted one
    // says nothing. The field stays as it was.
    void aRefusedKeyExplainsItselfAtTheField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("explanation");
        const QString limit =
            u"Поле вмещает не более 100 знаков; эмодзи и некоторые редкие знаки считаются за два и больше"_s;
        QTest::newRow("name: a small letter first")
            << u"lineEdit_name"_s << QString() << u"и"_s
            << u"Строчная буква «и» не может начинать слово: каждое слово пишется с заглавной буквы."_s;
        QTest::newRow("name: ё") << u"lineEdit_name"_s << u"Сем"_s << u"ё"_s
                                 << u"Буква «ё» не допускается: вместо неё пишите «е»."_s;
        QTest::newRow("name: a hyphen")
            << u"lineEdit_name"_s << u"Римский"_s << u"-"_s
            << u"Дефис «-» не допускается: в полном имени только буквы и пробелы между словами."_s;
        QTest::newRow("name: a capital inside a word")
            << u"lineEdit_name"_s << u"Римский"_s << u"К"_s
            << u"Заглавная буква «К» возможна только в начале слова; дальше пишите строчными."_s;
        QTest::newRow("name: the 46th letter") << u"lineEdit_name"_s << u"Ы"_s + QString(44, u'ы') << u"ы"_s
                                               << u"Полное имя не может быть длиннее 45 знаков."_s;
        QTest::newRow("name: accepted") << u"lineEdit_name"_s << u"Сем"_s << u"е"_s << QString();
        QTest::newRow("contacts: the 101st character")
            << u"lineEdit_contacts"_s << QString(100, u'x') << u"y"_s << limit;
        QTest::newRow("contacts: the 100th character accepted")
            << u"lineEdit_contacts"_s << QString(99, u'x') << u"y"_s << QString();
        // Fifty emoji fill the field, as its explanation says.
        QTest::newRow("contacts: a character after 50 emoji")
            << u"lineEdit_contacts"_s << u"\U0001F600"_s.repeated(50) << u"y"_s << limit;
    }

    void aRefusedKeyExplainsItselfAtTheField()
    {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, explanation);
        const auto opened = zarvin_test::shown_window();
        QVERIFY(opened);
        zarvinMainWindow &window = *opened;
        zarvin_test::click(&window, u"pushButton_new_record"_s);
        auto *edit = child<QLineEdit>(&window, field);
        edit->setText(before);
        edit->setFocus();
        edit->setCursorPosition(3);
        // Read back because an empty field has no position 3 and stays at 0. "Сем" has its end
        // there, while "Римский" is split, so its hyphen would go in after "Рим".
        const int cursor = edit->cursorPosition();
        QToolTip::hideText();
        // Hiding may take a moment; without the wait an earlier tooltip could pass for the answer
        // to this key.
        QTRY_VERIFY(!QToolTip::isVisible());

        zarvin_test::type_text(&window, typed);
        if (explanation.isEmpty()) {
            // An accepted character goes in at the cursor, not at the end: the 100th character
            // lands after the third x.
            QCOMPARE(edit->text(), before.left(cursor) + typed + before.mid(cursor));
            QVERIFY(!QToolTip::isVisible());
        } else {
            QCOMPARE(edit->text(), before);
            QCOMPARE(edit->cursorPosition(), cursor);
            QTRY_VERIFY(QToolTip::isVisible());
            // Broken into lines, each ended by a line feed after its last
            // character.
            QCOMPARE(QToolTip::text().remove(u'\n'), explanation);
        }
        QToolTip::hideText();
    }

    // An explanation longer than a line shows as lines of a book's width,
    // broken between words; every line whole.
    void aLongExplanationIsBrokenIntoLines()
    {
        const auto opened = zarvin_test::shown_window();
        QVERIFY(opened);
        zarvinMainWindow &window = *opened;
        zarvin_test::click(&window, u"pushButton_new_record"_s);
        auto *name = child<QLineEdit>(&window, u"lineEdit_name"_s);
        name->clear();
        name->setFocus();
        zarvin_test::type_text(&window, u"и"_s);
        QTRY_VERIFY(QToolTip::isVisible());

        const QWidget *tip = zarvin_test::shown_tooltip();
        QVERIFY(tip);
        const QFontMetrics metrics(tip->font());
        const QStringList lines = QToolTip::text().split(u'\n');
        QVERIFY2(lines.size() >= 2, qPrintable(QToolTip::text()));
        for (const QString &line : lines) {
            QVERIFY2(line.endsWith(u' ') || line == lines.last(), qPrintable(line));
            QVERIFY2(metrics.horizontalAdvance(line.trimmed()) <= 50 * metrics.averageCharWidth(), qPrintable(line));
            QVERIFY2(metrics.horizontalAdvance(line.trimmed()) <= tip->width(), qPrintable(line));
        }
        QVERIFY(tip->height() >= lines.size() * metrics.height());
        // A book's line, and the tooltip's margins.
        QVERIFY2(tip->width() <= 60 * metrics.averageCharWidth(), qPrintable(QString::number(tip->width())));
        QToolTip::hideText();
    }

    // The experience field names its years with the card's word, as the
    // number changes.
    void theExperienceSuffixFollowsTheNumber()
    {
        const auto opened = zarvin_test::shown_window();
        QVERIFY(opened);
        zarvinMainWindow &window = *opened;
        zarvin_test::click(&window, u"pushButton_new_record"_s);
        auto *experience = child<QSpinBox>(&window, u"spinBox_experience"_s);
        QCOMPARE(experience->text(), u"0 лет"_s);
        // The word does not follow from the last digit alone: 1 and 21 take "год", but 11 takes
        // "лет". Ending on 0 checks the way back down.
        const QList<std::pair<int, QString>> shown{{1, u"1 год"_s},   {2, u"2 года"_s},  {5, u"5 лет"_s},
                                                   {11, u"11 лет"_s}, {21, u"21 год"_s}, {22, u"22 года"_s},
                                                   {0, u"0 лет"_s}};
        for (const auto &[years, text] : shown) {
            zarvin_test::retype_number(experience, years);
            QCOMPARE(experience->text(), text);
        }
        // Typed digit by digit, each number shows its own word.
        experience->selectAll();
        // Replaces the selected number; the next digit is added to it, making 21, and Up then
        // steps to 22.
        QTest::keyClick(experience, Qt::Key_2);
        QCOMPARE(experience->text(), u"2 года"_s);
        QTest::keyClick(experience, Qt::Key_1);
        QCOMPARE(experience->text(), u"21 год"_s);
        QTest::keyClick(experience, Qt::Key_Up);
        QCOMPARE(experience->text(), u"22 года"_s);

        // A stored record shows its word when it is loaded again.
        zarvin_test::click(&window, u"pushButton_save_record"_s);
        // A new record puts the field back to 0, so the 22 seen at the end can only come from the
        // stored record and not from what the field still held.
        zarvin_test::click(&window, u"pushButton_new_record"_s);
        QCOMPARE(experience->text(), u"0 лет"_s);
        zarvin_test::click(&window, u"pushButton_cancel_record"_s);
        zarvin_test::click(&window, u"pushButton_edit_record"_s);
        QCOMPARE(experience->text(), u"22 года"_s);
    }
};

ZARVIN_TEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
