// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The record list pressed, dragged and let go with the real pointer of a real
// X server (the xcb platform, under the Xvfb that scripts/with-xvfb starts),
// driven by xdotool: the press, the moves with the button held and the
// release reach the list through the server and the toolkit's X input
// handling, as an operator's do. The row under the press stays the current
// row, alone highlighted and on the card, and «Удалить» deletes it.

#include "editorinput.h"
#include "formnames.h"
#include "qtcompat.h"
#include "testsupport.h"
#include "xserver.h"
#include "zarvinmainwindow.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;
using zarvin_test::child;
using zarvin_test::list_and_card;
using zarvin_test::list_and_card_of;
using zarvin_test::xdotool;

namespace {

const QStringList NAMES{u"Андреев"_s, u"Борисов"_s, u"Ведров"_s, u"Григорьев"_s};

// Counts the releases of a mouse button that reach a widget: the X server
// delivers events in order, so once a release is in, so is everything that
// was sent before it.
class ReleaseCounter : public QObject
{
public:
    explicit ReleaseCounter(QWidget *widget) : QObject(widget)
    {
        widget->installEventFilter(this);
    }
    int releases = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            ++releases;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Every wait follows what the window shows; its limit is only a safety net, a
// minute long, so that a slow or busy machine never fails it.
class ListSelectionXTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
    }

    void theRowUnderTheRealPressStaysCurrentHighlightedAndShown_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("released");
        QTest::addColumn<bool>("sloppy");

        QTest::newRow("a sloppy click, pressed at a row's lower edge and let go in the next row") << 2 << 3 << true;
        QTest::newRow("a drag from a row up across two rows") << 3 << 1 << false;
        QTest::newRow("a drag from a row down across the current row") << 0 << 2 << false;
    }

    void theRowUnderTheRealPressStaysCurrentHighlightedAndShown()
    {
        QFETCH(int, pressed);
        QFETCH(int, released);
        QFETCH(bool, sloppy);

        zarvinMainWindow window;
        QVERIFY(zarvin_test::x_show_active(&window));
        zarvin_test::add_records(&window, NAMES);

        auto *list = child<QListWidget>(&window, u"listWidget_main"_s);
        QWidget *rows = list->viewport();
        const auto *counter = new ReleaseCounter(rows);
        auto rect = [list](int row) {
            return list->visualItemRect(list->item(row));
        };
        QVERIFY(zarvin_test::x_click(rows, rect(1).center()));
        QTRY_COMPARE_WITH_TIMEOUT(counter->releases, 1, 60000);
        QCOMPARE(list_and_card(&window), list_and_card_of(1, NAMES.at(1)));

        const QPoint from =
            sloppy ? QPoint(rect(pressed).center().x(), rect(pressed).bottom() - 1) : rect(pressed).center();
        const QPoint to = sloppy ? QPoint(from.x(), rect(released).top() + 2) : rect(released).center();
        // A sloppy click moves the pointer once, into the next row.
        QVERIFY(zarvin_test::x_drag(rows, from, to, sloppy ? 1 : 8));
        QTRY_COMPARE_WITH_TIMEOUT(counter->releases, 2, 60000);
        QCOMPARE(list_and_card(&window), list_and_card_of(pressed, NAMES.at(pressed)));

        auto *remove = child<QPushButton>(&window, zarvin_test::DELETE_BUTTON);
        QVERIFY(zarvin_test::x_click(remove, remove->rect().center()));
        QStringList left = NAMES;
        left.removeAt(pressed);
        QTRY_COMPARE_WITH_TIMEOUT(zarvin_test::row_names(&window), left, 60000);
        const int next = std::min(pressed, int(left.size()) - 1);
        QCOMPARE(list_and_card(&window), list_and_card_of(next, left.at(next)));
    }
};

ZARVIN_TEST_MAIN(ListSelectionXTest)
#include "test_list_selection_x.moc"
