// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// No caption of the window is ever cut off: every label, button and group box
// that is shown gets at least its minimum size hint, on every page, at the
// window's default and smallest size, with the default and a larger font.
#include "editorinput.h"
#include "formnames.h"
#include "qtcompat.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QAbstractButton>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>

using namespace Qt::StringLiterals;
using zarvin_test::child;
using zarvin_test::click;

namespace {

// The longest name the name rule allows: one word of 45 letters, of the
// widest.
const QString LONG_NAME = u"Ш"_s + QString(44, u'ш');
const QString LONG_CONTACTS =
    u"тел. +7 999 123-45-67, e-mail ivanov@example.com, "_s.repeated(2).left(zarvin_test::CONTACTS_LIMIT);

enum class Page { START, CREATING, EDITING, CARD };

// When the font grows to 14 points, if it does.
enum class LargerFont {
    NONE,
    BEFORE_WINDOW,
    // While the window shows its start page, before the page is reached.
    AFTER_SHOW,
    // Once the page is shown.
    ON_PAGE,
};

enum class WindowSize {
    DEFAULT,
    // Made as small as the window allows once the page is shown.
    SMALLEST,
    // Made as small as the window allows on the start page, before the page
    // is shown.
    SMALLEST_BEFORE,
};

void replace_text(QWidget *window, const QString &line_edit_name, const QString &text)
{
    auto *line_edit = child<QLineEdit>(window, line_edit_name);
    QTest::mouseClick(line_edit, Qt::LeftButton);
    QTest::keyClick(line_edit, Qt::Key_A, Qt::ControlModifier);
    zarvin_test::type_text(line_edit, text);
}

// A record with the longest texts the card can show.
void save_long_record(QWidget *window)
{
    click(window, u"pushButton_new_record"_s);
    replace_text(window, u"lineEdit_name"_s, LONG_NAME);
    replace_text(window, u"lineEdit_contacts"_s, LONG_CONTACTS);
    click(window, u"radioButton_education_sr_spec"_s);
    click(window, u"checkBox_disablement"_s);
    click(window, u"pushButton_save_record"_s);
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

void shrink(QWidget *window)
{
    // The smallest size once the layout has taken in every change.
    settle();
    window->resize(window->minimumSize());
    settle();
}

} // namespace

Q_DECLARE_METATYPE(Page)
Q_DECLARE_METATYPE(WindowSize)
Q_DECLARE_METATYPE(LargerFont)

class CaptionsFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        default_font = QApplication::font();
    }

    void cleanup()
    {
        QApplication::setFont(default_font);
    }

    void noCaptionIsCutOff_data()
    {
        QTest::addColumn<Page>("page");
        QTest::addColumn<WindowSize>("window_size");
        QTest::addColumn<LargerFont>("larger_font");

        const struct
        {
            Page page;
            const char *name;
        } pages[] = {
            {Page::START, "start page"},
            {Page::CREATING, "editor of a new record"},
            {Page::EDITING, "editor of a stored record"},
            {Page::CARD, "card of a long record"},
        };
        const struct
        {
            WindowSize size;
            const char *name;
        } sizes[] = {
            {WindowSize::DEFAULT, "default size"},
            {WindowSize::SMALLEST, "smallest size"},
            {WindowSize::SMALLEST_BEFORE, "smallest size chosen before"},
        };
        const struct
        {
            LargerFont moment;
            const char *name;
        } fonts[] = {
            {LargerFont::NONE, "default font"},
            {LargerFont::BEFORE_WINDOW, "14 point font"},
            {LargerFont::AFTER_SHOW, "font grown on the start page"},
            {LargerFont::ON_PAGE, "font grown on the page"},
        };
        for (const auto &page : pages) {
            for (const auto &size : sizes) {
                for (const auto &font : fonts) {
                    QTest::addRow("%s at the %s, %s", page.name, size.name, font.name)
                        << page.page << size.size << font.moment;
                }
            }
        }
    }

    void noCaptionIsCutOff()
    {
        QFETCH(Page, page);
        QFETCH(WindowSize, window_size);
        QFETCH(LargerFont, larger_font);

        if (larger_font == LargerFont::BEFORE_WINDOW)
            set_point_size(14);
        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (window_size == WindowSize::SMALLEST_BEFORE)
            shrink(&window);
        if (larger_font == LargerFont::AFTER_SHOW) {
            set_point_size(14);
            settle();
        }

        switch (page) {
        case Page::START:
            break;
        case Page::CREATING:
            click(&window, u"pushButton_new_record"_s);
            // The longest word for years.
            zarvin_test::retype_number(child<QSpinBox>(&window, u"spinBox_experience"_s), 22);
            break;
        case Page::EDITING:
            save_long_record(&window);
            click(&window, u"pushButton_edit_record"_s);
            zarvin_test::retype_number(child<QSpinBox>(&window, u"spinBox_experience"_s), 22);
            break;
        case Page::CARD:
            save_long_record(&window);
            QCOMPARE(child<QLabel>(&window, u"info_label_fio"_s)->text(), LONG_NAME);
            break;
        }
        settle();
        if (larger_font == LargerFont::ON_PAGE) {
            set_point_size(14);
            settle();
        }
        if (window_size == WindowSize::SMALLEST) {
            shrink(&window);
            QCOMPARE(window.size(), window.minimumSize());
        }

        int checked = 0;
        QStringList cut;
        // A page's widgets may take in their final hints only once the page
        // shows; the layouts above them take that in one turn of the event
        // loop after another, up to the window.
        QTRY_VERIFY2((cut = zarvin_test::cut_captions(&window, &checked)).isEmpty(), qPrintable(cut.join(u"; "_s)));
        QVERIFY(checked > 0);
    }

    // A limit raised for a long text or a larger font comes back down once
    // the content needs less again.
    void raisedLimitsComeBackDownWhenTheContentNeedsLess()
    {
        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *pages = child<QStackedWidget>(&window, u"stackedWidget_info"_s);
        const int first_limit = pages->maximumWidth();

        save_long_record(&window);
        settle();
        QVERIFY(pages->maximumWidth() > first_limit);
        click(&window, u"pushButton_new_record"_s);
        replace_text(&window, u"lineEdit_name"_s, u"Ян"_s);
        click(&window, u"pushButton_save_record"_s);
        settle();
        QCOMPARE(child<QLabel>(&window, u"info_label_fio"_s)->text(), u"Ян"_s);
        QCOMPARE(pages->maximumWidth(), first_limit);

        // Browsing between the two: the limit follows the card shown.
        auto *list = child<QListWidget>(&window, u"listWidget_main"_s);
        auto *name = child<QLabel>(&window, u"info_label_fio"_s);
        for (const int row : {0, 1, 0, 1}) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                              list->visualItemRect(list->item(row)).center());
            settle();
            QCOMPARE(pages->maximumWidth() > first_limit, row == 0);
            QVERIFY2(name->width() >= name->minimumSizeHint().width(), qPrintable(name->text()));
        }

        set_point_size(14);
        settle();
        QVERIFY(pages->maximumWidth() > first_limit);
        QApplication::setFont(default_font);
        settle();
        QCOMPARE(pages->maximumWidth(), first_limit);
    }

    // The list's rows hold their whole text: after a record is saved or
    // changed, and after the font grows under rows that are already there.
    void listRowsHoldTheirText_data()
    {
        QTest::addColumn<bool>("with_long_record");
        QTest::addColumn<bool>("edit_first");
        QTest::addColumn<int>("point_size");
        QTest::newRow("saved") << true << false << 0;
        QTest::newRow("first record edited to a longer name") << true << true << 0;
        QTest::newRow("only record edited to the longest name") << false << true << 0;
        QTest::newRow("font grown afterwards") << true << false << 28;
        QTest::newRow("edited, then font grown") << true << true << 28;
    }

    void listRowsHoldTheirText()
    {
        QFETCH(bool, with_long_record);
        QFETCH(bool, edit_first);
        QFETCH(int, point_size);

        zarvinMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        click(&window, u"pushButton_new_record"_s);
        replace_text(&window, u"lineEdit_name"_s, u"Ян"_s);
        click(&window, u"pushButton_save_record"_s);
        if (with_long_record)
            save_long_record(&window);
        auto *list = child<QListWidget>(&window, u"listWidget_main"_s);
        if (edit_first) {
            QTest::keyClick(list, Qt::Key_Home);
            click(&window, u"pushButton_edit_record"_s);
            replace_text(&window, u"lineEdit_name"_s, LONG_NAME);
            click(&window, u"pushButton_save_record"_s);
        }
        if (point_size > 0)
            set_point_size(point_size);
        settle();

        QCOMPARE(list->count(), with_long_record ? 2 : 1);
        const QFontMetrics metrics(list->font());
        // As far as the list scrolls sideways, plus what it shows.
        const int reach = list->horizontalScrollBar()->maximum() + list->viewport()->width();
        for (int row = 0; row < list->count(); ++row) {
            const QString text = list->item(row)->text();
            const QSize size = list->sizeHintForIndex(list->model()->index(row, 0));
            QVERIFY2(size.width() > metrics.horizontalAdvance(text) && size.height() >= metrics.height(),
                     qPrintable(u"row %1 (%2) is %3 x %4"_s.arg(row).arg(text).arg(size.width()).arg(size.height())));
            QVERIFY(list->visualRect(list->model()->index(row, 0)).height() >= metrics.height());
            QVERIFY2(reach >= size.width(),
                     qPrintable(u"row %1 needs %2, the list reaches %3"_s.arg(row).arg(size.width()).arg(reach)));
        }
        if (edit_first)
            QCOMPARE(list->item(0)->text().left(LONG_NAME.size()), LONG_NAME);
    }

private:
    void set_point_size(int point_size)
    {
        QFont font = default_font;
        font.setPointSize(point_size);
        QApplication::setFont(font);
    }

    QFont default_font;
};

ZARVIN_TEST_MAIN(CaptionsFitTest)
#include "test_captions_fit.moc"
