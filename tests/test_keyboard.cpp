#include "editorinput.h"
#include "qtcompat.h"
#include "samplerecord.h"
#include "shownwindow.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStringList>

using namespace Qt::StringLiterals;
using zarvin_test::child;
namespace sample_record = zarvin_test::sample_record;

namespace {

QString focus_name()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

void press(Qt::Key key, int times = 1, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// Alt and a Cyrillic letter, as a Russian keyboard layout sends them: the key
// code of the capital letter, the small letter as text.
void press_mnemonic(QWidget *window, QChar letter)
{
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key(letter.toUpper().unicode()), QString(letter.toLower()),
                        Qt::AltModifier);
}

// A button pressed by its mnemonic clicks a moment later, as it shows itself
// pressed first.
[[nodiscard]] bool shows_page(QWidget *window, const QString &stack, int page)
{
    return QTest::qWaitFor([&] {
        return child<QStackedWidget>(window, stack)->currentIndex() == page;
    });
}

constexpr int EDITOR_PAGE = 0;
constexpr int CARD_PAGE = 2;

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
        press_mnemonic(window.get(), u'с');
        QVERIFY(shows_page(window.get(), u"stackedWidget_info"_s, EDITOR_PAGE));

        QStringList visited;
        for (int i = 0; i < 40 && !(visited.size() > 1 && focus_name() == visited.first()); ++i) {
            press(Qt::Key_Tab);
            if (visited.isEmpty() || visited.last() != focus_name())
                visited.append(focus_name());
            // Checking the box opens its group buttons to the Tab key.
            if (focus_name() == u"checkBox_disablement"_s && !child<QCheckBox>(window.get(), focus_name())->isChecked())
                press(Qt::Key_Space);
        }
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

        press_mnemonic(window.get(), u'с');
        QVERIFY(shows_page(window.get(), u"stackedWidget_info"_s, EDITOR_PAGE));
        press(Qt::Key_Tab);
        QCOMPARE(focus_name(), u"lineEdit_name"_s);
        zarvin_test::type_text(window.get(), sample_record::FIO);
        press(Qt::Key_Tab);
        // Each section of the date moves on to the next once it is full.
        zarvin_test::type_text(window.get(), u"15031990"_s);
        press(Qt::Key_Tab);
        press(Qt::Key_Down); // sex: female
        press(Qt::Key_Tab);
        press(Qt::Key_Down); // profession: engineer
        press(Qt::Key_Tab);
        press(Qt::Key_Down, 3); // education: higher
        press(Qt::Key_Tab);
        press(Qt::Key_Space); // disabled
        press(Qt::Key_Tab);
        press(Qt::Key_Down); // group 2
        press(Qt::Key_Tab);
        zarvin_test::type_text(window.get(), sample_record::EXPERIENCE);
        press(Qt::Key_Tab);
        zarvin_test::type_text(window.get(), sample_record::SALARY);
        press(Qt::Key_Tab);
        zarvin_test::type_text(window.get(), sample_record::CONTACTS);
        press_mnemonic(window.get(), u'с');
        QVERIFY(shows_page(window.get(), u"stackedWidget_info"_s, CARD_PAGE));

        auto *list = child<QListWidget>(window.get(), u"listWidget_main"_s);
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), sample_record::list_item());
        QCOMPARE(zarvin_test::card_texts(window.get()), sample_record::card(u"34"_s, u"(15.03.1990)"_s));
    }

    void eachMnemonicPressesTheButtonOnThePageShown_data()
    {
        QTest::addColumn<bool>("withRecord");
        QTest::addColumn<bool>("editorOpen");
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("button");
        QTest::newRow("Alt+С on the browser creates") << false << false << QChar(u'с') << u"pushButton_new_record"_s;
        QTest::newRow("Alt+С beside a record creates") << true << false << QChar(u'с') << u"pushButton_new_record"_s;
        QTest::newRow("Alt+Р edits") << true << false << QChar(u'р') << u"pushButton_edit_record"_s;
        QTest::newRow("Alt+У deletes") << true << false << QChar(u'у') << u"pushButton_delete_record"_s;
        QTest::newRow("Alt+С in the editor saves") << false << true << QChar(u'с') << u"pushButton_save_record"_s;
    }

    void eachMnemonicPressesTheButtonOnThePageShown()
    {
        QFETCH(bool, withRecord);
        QFETCH(bool, editorOpen);
        QFETCH(QChar, letter);
        QFETCH(QString, button);
        const auto window = zarvin_test::shown_window();
        QVERIFY(window);
        if (withRecord) {
            QTest::mouseClick(child<QPushButton>(window.get(), u"pushButton_new_record"_s), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(window.get(), u"pushButton_save_record"_s), Qt::LeftButton);
        }
        if (editorOpen)
            QTest::mouseClick(child<QPushButton>(window.get(), u"pushButton_new_record"_s), Qt::LeftButton);

        const QStringList buttons{u"pushButton_new_record"_s, u"pushButton_edit_record"_s,
                                  u"pushButton_delete_record"_s, u"pushButton_save_record"_s,
                                  u"pushButton_cancel_record"_s};
        std::vector<std::unique_ptr<QSignalSpy>> clicks;
        for (const QString &name : buttons)
            clicks.push_back(
                std::make_unique<QSignalSpy>(child<QPushButton>(window.get(), name), &QPushButton::clicked));
        press_mnemonic(window.get(), letter);
        const qsizetype pressed = buttons.indexOf(button);
        QTRY_COMPARE(clicks[pressed]->count(), 1);
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            if (i != pressed)
                QVERIFY2(clicks[i]->isEmpty(), qPrintable(buttons[i]));
        }
    }
};

ZARVIN_TEST_MAIN(KeyboardTest)
#include "test_keyboard.moc"
