// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The window on a real X server whose screen is smaller than the form
// (scripts/with-xvfb with ZARVIN_XVFB_SCREEN, some runs with a scale factor):
// the window stays within the screen, every button and field of every page
// can be scrolled to and clicked through the server, and no caption is cut
// off.
#include "editorinput.h"
#include "qtcompat.h"
#include "testsupport.h"
#include "xserver.h"
#include "zarvinmainwindow.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextBrowser>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;
using zarvin_test::child;

namespace {

enum class Page { START, CREATING, CREATING_WITH_DISABLEMENT, EDITING, CARD };

// Which widget received the last press of a mouse button, and whether the
// button has been let go of since.
class PressRecorder : public QObject
{
public:
    PressRecorder()
    {
        qApp->installEventFilter(this);
    }

    ~PressRecorder() override
    {
        qApp->removeEventFilter(this);
    }

    PressRecorder(const PressRecorder &) = delete;
    PressRecorder &operator=(const PressRecorder &) = delete;

    QPointer<QWidget> pressed;
    bool released = false;

    // Whether a whole click, press and release, reached `widget`.
    [[nodiscard]] bool clicked(const QWidget *widget) const
    {
        return pressed && released && (pressed == widget || widget->isAncestorOf(pressed));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A press soon after one at the same place arrives as a double click.
        const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        if (press && watched->isWidgetType()) {
            pressed = static_cast<QWidget *>(watched);
            released = false;
        } else if (event->type() == QEvent::MouseButtonRelease && watched == pressed) {
            released = true;
        }
        return false;
    }
};

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

QScrollArea *scroll_area(QWidget *window)
{
    return window->findChild<QScrollArea *>(u"scrollArea_central"_s);
}

// What of the window a person sees: the screen's free area, and of that
// the scroll area's view where there is one.
QRect sight(QWidget *window)
{
    const QRect free = window->screen()->availableGeometry();
    QScrollArea *area = scroll_area(window);
    if (!area)
        return free;
    return free.intersected(QRect(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size()));
}

// Whether `widget` is in sight: the whole of it, or in a direction where it
// is larger than the view, at least half the view of it.
bool in_sight(QWidget *window, QWidget *widget)
{
    const QRect view = sight(window);
    const QRect on_screen(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    const QRect shown = view.intersected(on_screen);
    const auto enough = [](int shown_part, int whole, int view_part) {
        return whole <= view_part ? shown_part == whole : 2 * shown_part >= view_part;
    };
    return enough(shown.width(), on_screen.width(), view.width()) &&
           enough(shown.height(), on_screen.height(), view.height());
}

// The scroll bar as its style draws it.
QStyleOptionSlider slider_option(const QScrollBar *bar)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return option;
}

// Drags a scroll bar's slider through the X server as a person does to move
// it by `distance` pixels of what it scrolls, less than its arrows step.
bool drag_by(QScrollBar *bar, int distance)
{
    const QStyleOptionSlider option = slider_option(bar);
    const auto rect = [&](QStyle::SubControl part) {
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
    };
    const QRect slider = rect(QStyle::SC_ScrollBarSlider);
    const QRect groove = rect(QStyle::SC_ScrollBarGroove);
    const bool horizontal = bar->orientation() == Qt::Horizontal;
    const int span = horizontal ? groove.width() - slider.width() : groove.height() - slider.height();
    const auto place = [&](int value) {
        return QStyle::sliderPositionFromValue(bar->minimum(), bar->maximum(), value, span, option.upsideDown);
    };
    const int moved = place(std::clamp(bar->value() + distance, bar->minimum(), bar->maximum())) - place(bar->value());
    const int before = bar->value();
    const QPoint from = slider.center();
    const QPoint to = from + (horizontal ? QPoint(moved, 0) : QPoint(0, moved));
    return moved != 0 && zarvin_test::x_drag(bar, from, to) && QTest::qWaitFor([&] {
               return bar->value() != before && !bar->isSliderDown();
           });
}

// Clicks a scroll bar through the X server as a person does to move it on
// towards `forward` by `distance` pixels: beyond the slider for a page,
// on the arrow for less.
bool scroll_on(QScrollBar *bar, bool forward, int distance)
{
    const QStyleOptionSlider option = slider_option(bar);
    const auto part = [&](QStyle::SubControl forward_part, QStyle::SubControl backward_part) {
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, forward ? forward_part : backward_part, bar);
    };
    QRect target = part(QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine);
    if (distance >= bar->pageStep() || target.isEmpty())
        target = part(QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubPage);
    if (target.isEmpty())
        return false;
    const int before = bar->value();
    PressRecorder recorder;
    const bool ok = zarvin_test::x_click(bar, target.center()) && QTest::qWaitFor([&] {
                        return recorder.clicked(bar) && bar->value() != before;
                    });
    return ok;
}

// Scrolls `widget` into sight as a person does, with the scroll bars: their
// arrows and the space beside the slider, and where an arrow's step would
// carry the widget past the other edge, a drag of the slider.
bool scroll_to(QWidget *window, QWidget *widget)
{
    // The way each scroll bar moved last: -1 back, 1 on.
    int vertical = 0;
    int horizontal = 0;
    const auto step = [](QScrollBar *bar, int &last, int distance) {
        const int way = distance > 0 ? 1 : -1;
        const bool back_again = last == -way && std::abs(distance) < bar->singleStep();
        last = way;
        return back_again ? drag_by(bar, distance) : scroll_on(bar, way > 0, std::abs(distance));
    };
    for (int clicks = 0; clicks < 50 && !in_sight(window, widget); ++clicks) {
        QScrollArea *area = scroll_area(window);
        if (!area)
            return false;
        const QRect viewport = sight(window);
        const QRect on_screen(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        bool moved = false;
        if (on_screen.bottom() > viewport.bottom())
            moved = step(area->verticalScrollBar(), vertical, on_screen.bottom() - viewport.bottom());
        else if (on_screen.top() < viewport.top())
            moved = step(area->verticalScrollBar(), vertical, on_screen.top() - viewport.top());
        else if (on_screen.right() > viewport.right())
            moved = step(area->horizontalScrollBar(), horizontal, on_screen.right() - viewport.right());
        else if (on_screen.left() < viewport.left())
            moved = step(area->horizontalScrollBar(), horizontal, on_screen.left() - viewport.left());
        if (!moved)
            return false;
    }
    return in_sight(window, widget);
}

// Where a person clicks `widget`: a check box or radio button on its
// indicator, anything else in the middle of what is in sight of it.
QPoint click_point(QWidget *window, QWidget *widget)
{
    if (qobject_cast<QCheckBox *>(widget) || qobject_cast<QRadioButton *>(widget))
        return {widget->height() / 2, widget->height() / 2};
    const QRect on_screen(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return widget->mapFromGlobal(sight(window).intersected(on_screen).center());
}

// Clicks `widget` through the X server, scrolled into sight first, and
// waits for the press to reach it.
bool press(QWidget *window, QWidget *widget)
{
    if (!widget || !scroll_to(window, widget))
        return false;
    PressRecorder recorder;
    const bool ok = zarvin_test::x_click(widget, click_point(window, widget)) && QTest::qWaitFor([&] {
                        return recorder.clicked(widget);
                    });
    return ok;
}

bool press(QWidget *window, const QString &name)
{
    return press(window, child<QWidget>(window, name));
}

bool bring_to(QWidget *window, Page page)
{
    switch (page) {
    case Page::START:
        return true;
    case Page::CREATING:
        return press(window, u"pushButton_new_record"_s);
    case Page::CREATING_WITH_DISABLEMENT:
        return press(window, u"pushButton_new_record"_s) && press(window, u"checkBox_disablement"_s);
    case Page::EDITING:
        return press(window, u"pushButton_new_record"_s) && press(window, u"pushButton_save_record"_s) &&
               press(window, u"pushButton_edit_record"_s);
    case Page::CARD:
        return press(window, u"pushButton_new_record"_s) && press(window, u"pushButton_save_record"_s);
    }
    return false;
}

// The window, shown on the screen with the keyboard.
std::unique_ptr<zarvinMainWindow> opened_window()
{
    auto window = std::make_unique<zarvinMainWindow>();
    window->show();
    // Without a window manager the program asks the X server for the
    // keyboard itself.
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window.get()) || !QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    // Once it has fitted itself to the screen.
    const QRect free = window->screen()->availableGeometry();
    if (!QTest::qWaitFor([&] {
            return free.contains(window->frameGeometry());
        }))
        return nullptr;
    settle();
    return window;
}

// The widgets of the page that a person clicks or types into: every button
// and field that is shown and enabled, the list and the card's contacts.
QStringList controls(QWidget *window)
{
    QStringList names;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QAbstractSpinBox *>(widget) ||
                             qobject_cast<QListWidget *>(widget) || qobject_cast<QTextBrowser *>(widget) ||
                             (qobject_cast<QLineEdit *>(widget) && !qobject_cast<QAbstractSpinBox *>(widget->parent()));
        if (control && widget->isVisible() && widget->isEnabled() && !widget->objectName().isEmpty())
            names << widget->objectName();
    }
    return names;
}

// The named widgets of the window in the order of its focus chain.
QStringList focus_chain(QWidget *window)
{
    QStringList chain;
    for (QWidget *widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain()) {
        // Only what Tab can reach: the window also has children that take no
        // focus and come and go, as the screen reader's notice.
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"_s) &&
            widget->objectName() != u"scrollArea_central"_s && (widget->focusPolicy() & Qt::TabFocus))
            chain << widget->objectName();
    }
    return chain;
}

} // namespace

Q_DECLARE_METATYPE(Page)

class SmallScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == u"xcb"_s, "runs on an X server");
        const QSize free = QGuiApplication::primaryScreen()->availableGeometry().size();
        qInfo("The screen has %d x %d free", free.width(), free.height());
    }

    void theWindowStaysWithinTheScreen()
    {
        const auto window = opened_window();
        QVERIFY(window);
        const QRect free = window->screen()->availableGeometry();
        QTRY_VERIFY2(
            free.contains(window->frameGeometry()),
            qPrintable(u"%1 x %2"_s.arg(window->frameGeometry().width()).arg(window->frameGeometry().height())));
        // The window can be made as small as the screen.
        QVERIFY(window->minimumSize().width() <= free.width() && window->minimumSize().height() <= free.height());
        // The keyboard starts where it does on a larger screen.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), u"pushButton_new_record"_s);
    }

    void everyButtonAndFieldCanBeScrolledToAndClicked_data()
    {
        QTest::addColumn<Page>("page");
        QTest::newRow("start page") << Page::START;
        QTest::newRow("editor of a new record") << Page::CREATING;
        QTest::newRow("editor with a disability") << Page::CREATING_WITH_DISABLEMENT;
        QTest::newRow("editor of a stored record") << Page::EDITING;
        QTest::newRow("card") << Page::CARD;
    }

    void everyButtonAndFieldCanBeScrolledToAndClicked()
    {
        QFETCH(Page, page);

        QStringList leaving;
        QStringList staying;
        {
            const auto window = opened_window();
            QVERIFY(window);
            QVERIFY(bring_to(window.get(), page));
            const QStringList names = controls(window.get());
            for (const QString &name : names)
                (qobject_cast<QPushButton *>(child<QWidget>(window.get(), name)) ? leaving : staying) << name;
        }
        QVERIFY(!leaving.isEmpty() && !staying.isEmpty());
        // The buttons, which leave the page or change it, each in a window
        // of its own; the fields, the check box and the radio buttons in one.
        for (const QString &name : std::as_const(leaving)) {
            const auto window = opened_window();
            QVERIFY(window);
            QVERIFY(bring_to(window.get(), page));
            QVERIFY2(press(window.get(), name), qPrintable(name));
        }
        const auto window = opened_window();
        QVERIFY(window);
        QVERIFY(bring_to(window.get(), page));
        for (const QString &name : std::as_const(staying))
            QVERIFY2(press(window.get(), name), qPrintable(name));
    }

    // Moved into the scroll area, the form keeps its order of Tab, and Tab
    // scrolls to the widget it moves to.
    void tabKeepsItsOrderAndScrollsToWhereItGoes()
    {
        zarvinMainWindow window;
        const QStringList built = focus_chain(&window);
        QVERIFY(built.contains(u"lineEdit_name"_s) && built.contains(u"info_label_contacts"_s));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(scroll_area(&window));
        settle();
        QCOMPARE(focus_chain(&window), built);

        QVERIFY(press(&window, u"pushButton_new_record"_s));
        auto *cancel = child<QWidget>(&window, u"pushButton_cancel_record"_s);
        for (int presses = 0; presses < 40 && QApplication::focusWidget() != cancel; ++presses)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), cancel);
        QVERIFY(in_sight(&window, cancel));
    }

    // Each step that moves the keyboard (the editor opened, Save, Cancel, a
    // deletion) brings where it went into sight, wherever the step was
    // clicked.
    void theKeyboardIsInSightAfterEachStep_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("focus");
        const QString create = u"pushButton_new_record"_s;
        const QString save = u"pushButton_save_record"_s;
        const QString cancel = u"pushButton_cancel_record"_s;
        const QString edit = u"pushButton_edit_record"_s;
        const QString remove = u"pushButton_delete_record"_s;
        const QString name = u"lineEdit_name"_s;
        const QString list = u"listWidget_main"_s;
        QTest::newRow("the editor of a new record opened") << QStringList{create} << name;
        QTest::newRow("a new record saved") << QStringList{create, save} << list;
        QTest::newRow("the first record cancelled") << QStringList{create, cancel} << create;
        QTest::newRow("a second record cancelled") << QStringList{create, save, create, cancel} << list;
        QTest::newRow("the editor of a stored record opened") << QStringList{create, save, edit} << name;
        QTest::newRow("an edited record saved") << QStringList{create, save, edit, save} << list;
        QTest::newRow("one of two records deleted") << QStringList{create, save, create, save, remove} << list;
        const QStringList five = {create, save, create, save, create, save, create, save, create, save};
        QTest::newRow("a fifth record saved") << five << list;
        QTest::newRow("the fifth record edited and saved") << five + QStringList{edit, save} << list;
        QTest::newRow("the last record deleted") << QStringList{create, save, remove} << create;
    }

    void theKeyboardIsInSightAfterEachStep()
    {
        QFETCH(QStringList, buttons);
        QFETCH(QString, focus);

        const auto window = opened_window();
        QVERIFY(window);
        for (const QString &button : std::as_const(buttons))
            QVERIFY2(press(window.get(), button), qPrintable(button));
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == focus,
                                 10000);
        auto *list = qobject_cast<QListWidget *>(QApplication::focusWidget());
        if (!list) {
            QTRY_VERIFY_WITH_TIMEOUT(in_sight(window.get(), QApplication::focusWidget()), 10000);
            return;
        }
        // In the list, the keyboard is at the current row; and the card
        // beside it is in sight from its first line down, as far as the
        // view's height goes.
        const QRect row = list->visualItemRect(list->currentItem());
        QTRY_VERIFY_WITH_TIMEOUT(
            sight(window.get()).contains(QRect(list->viewport()->mapToGlobal(row.topLeft()), row.size())), 10000);
        auto *first_line = child<QWidget>(window.get(), u"info_label_fio"_s);
        const int top = first_line->mapToGlobal(QPoint(0, 0)).y();
        QVERIFY(top >= sight(window.get()).top());
        QVERIFY(top + first_line->height() <= sight(window.get()).bottom() + 1);
    }

    // Over a field that the keyboard is not in, the wheel scrolls the form
    // and leaves the field as it was.
    void theWheelOverAFieldWithoutTheKeyboardScrollsTheForm_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("salary") << u"spinBox_salary"_s;
        QTest::newRow("years of work") << u"spinBox_experience"_s;
        QTest::newRow("birth date") << u"dateEdit_birthday"_s;
    }

    void theWheelOverAFieldWithoutTheKeyboardScrollsTheForm()
    {
        QFETCH(QString, field);

        const auto window = opened_window();
        QVERIFY(window);
        QVERIFY(bring_to(window.get(), Page::CREATING));
        auto *spin_box = child<QAbstractSpinBox>(window.get(), field);
        QVERIFY(scroll_to(window.get(), spin_box));
        QScrollArea *area = scroll_area(window.get());
        QVERIFY(area);
        QScrollBar *bar = area->verticalScrollBar();
        QVERIFY(bar->maximum() > bar->minimum());
        QWidget *keyboard = QApplication::focusWidget();
        QVERIFY(keyboard && keyboard != spin_box);
        const QString shown = spin_box->text();
        const int before = bar->value();
        const auto turn = before < bar->maximum() ? zarvin_test::WheelTurn::Down : zarvin_test::WheelTurn::Up;
        QVERIFY(zarvin_test::x_turn_wheel(spin_box, click_point(window.get(), spin_box), turn));
        QTRY_VERIFY_WITH_TIMEOUT(bar->value() != before, 10000);
        QCOMPARE(spin_box->text(), shown);
        QCOMPARE(QApplication::focusWidget(), keyboard);
    }

    // The field that the keyboard is in takes the wheel, and the form stays.
    void theWheelStepsTheFieldThatHasTheKeyboard_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("salary") << u"spinBox_salary"_s;
        QTest::newRow("birth date") << u"dateEdit_birthday"_s;
    }

    void theWheelStepsTheFieldThatHasTheKeyboard()
    {
        QFETCH(QString, field);

        const auto window = opened_window();
        QVERIFY(window);
        QVERIFY(bring_to(window.get(), Page::CREATING));
        auto *spin_box = child<QAbstractSpinBox>(window.get(), field);
        QVERIFY(press(window.get(), spin_box));
        QTRY_VERIFY(spin_box->hasFocus());
        QScrollArea *area = scroll_area(window.get());
        QVERIFY(area);
        settle();
        const QString shown = spin_box->text();
        const QPoint scrolled(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
        QVERIFY(zarvin_test::x_turn_wheel(spin_box, click_point(window.get(), spin_box), zarvin_test::WheelTurn::Up));
        QTRY_VERIFY_WITH_TIMEOUT(spin_box->text() != shown, 10000);
        QCOMPARE(QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value()), scrolled);
        QVERIFY(spin_box->hasFocus());
    }

    void noCaptionIsCutOff_data()
    {
        everyButtonAndFieldCanBeScrolledToAndClicked_data();
    }

    void noCaptionIsCutOff()
    {
        QFETCH(Page, page);

        const auto window = opened_window();
        QVERIFY(window);
        QVERIFY(bring_to(window.get(), page));
        int checked = 0;
        QStringList cut;
        QTRY_VERIFY2((cut = zarvin_test::cut_captions(window.get(), &checked)).isEmpty(),
                     qPrintable(cut.join(u"; "_s)));
        QVERIFY(checked > 0);
    }
};

ZARVIN_TEST_MAIN(SmallScreenTest)
#include "test_small_screen.moc"
