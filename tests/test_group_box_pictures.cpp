// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The window's group boxes painted from the pictures it keeps, and its frame
// painted from its lines, leave on the screen exactly the pixels the style
// paints: after records are browsed, edited and cancelled, in every style,
// with the default and a dark palette, in an active and an inactive window,
// with the boxes disabled and enabled again. Some styles fade a label
// between its enabled and disabled colours and a frame's focus in and out,
// and the screen shows every step: it is compared once the style has
// finished and the screen stays as it is. CTest runs it again at device
// pixel ratios 1.25, 1.5 and 2.
#include "editorinput.h"
#include "frameedges.h"
#include "groupboxpictures.h"
#include "pictures.h"
#include "qtcompat.h"
#include "shownwindow.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;
using zarvin_test::child;
using zarvin_test::click;

namespace {

// Whether the style is still changing what it shows: its animations are its
// own children, or, for the toolkit's own styles, the animated widget's.
bool style_animating(const QWidget *window)
{
    const auto running = [](const QObject *owner) {
        const QList<QAbstractAnimation *> animations = owner->findChildren<QAbstractAnimation *>();
        return std::any_of(animations.cbegin(), animations.cend(), [](const QAbstractAnimation *animation) {
            return animation->state() == QAbstractAnimation::Running;
        });
    };
    return running(window->style()) || running(window);
}

// What the window system shows of the window, its backing store, once the
// style has finished its animations and everything is painted.
QImage on_screen(QWidget *window)
{
    const auto deliver = [] {
        for (int round = 0; round < 5; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    };
    deliver();
    // What is delivered may start another animation.
    while (style_animating(window)) {
        if (!QTest::qWaitFor(
                [window] {
                    return !style_animating(window);
                },
                10000)) {
            qWarning("The style's animations did not end");
            break;
        }
        deliver();
    }
    return window->screen()->grabWindow(window->winId()).toImage();
}

// The screen once it stays as it is: some styles (Breeze) change what they
// show a moment after the window has had its events, with no animation of
// theirs to be seen running.
// Toolkit workaround (Qt 6.8, with Debian 13's Breeze): the screen changes after its events, no animation running.
// Guarded by test_group_box_pictures::theBoxesLookAsTheStylePaintsThem (Breeze rows).
QImage settled_screen(QWidget *window)
{
    QImage last = on_screen(window);
    for (int reading = 0; reading < 30; ++reading) {
        QTest::qWait(100);
        QImage now = on_screen(window);
        if (now == last)
            return now;
        last = std::move(now);
    }
    qWarning("The screen did not settle");
    return last;
}

QPalette dark_palette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(40, 100, 170));
    // The calls above set their role in all colour groups, so the group-specific colours must
    // follow them or be overwritten.
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    // Differs from the active window's (45, 45, 48), so a picture kept across a change of
    // activation would show.
    dark.setColor(QPalette::Inactive, QPalette::Window, QColor(55, 55, 58));
    return dark;
}

// The row must exist. Its rectangle is in viewport coordinates, which is why the click goes to the
// viewport and not to the list itself.
void click_row(QListWidget *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
}

} // namespace

class TestGroupBoxPictures : public QObject
{
    Q_OBJECT

private slots:
    void theBoxesLookAsTheStylePaintsThem_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("state");
        for (const QString &style : zarvin_test::styles_of_this_platform()) {
            for (const bool dark : {false, true}) {
                for (const QString &state :
                     {u"active"_s, u"inactive window"_s, u"boxes disabled"_s, u"boxes enabled again"_s}) {
                    QTest::addRow("%s, %s, %s", qPrintable(style), dark ? "dark palette" : "default palette",
                                  qPrintable(state))
                        << style << dark << state;
                }
            }
        }
    }

    void theBoxesLookAsTheStylePaintsThem()
    {
        QFETCH(QString, style);
        QFETCH(bool, dark);
        QFETCH(QString, state);
        // The style and palette given back even when a comparison fails, so
        // that the next row starts from the application's own.
        const struct GivenBack
        {
            QPalette palette = QApplication::palette();
            ~GivenBack()
            {
                QApplication::setPalette(palette);
                QApplication::setStyle(nullptr);
            }
        } given_back;
        QApplication::setStyle(QStyleFactory::create(style));
        if (dark)
            QApplication::setPalette(dark_palette());
        {
            const auto window = zarvin_test::shown_window();
            QVERIFY(window);
            auto *list = child<QListWidget>(window.get(), u"listWidget_main"_s);
            auto *create = child<QPushButton>(window.get(), u"pushButton_new_record"_s);
            for (const QString &name : {u"Иванов Иван"_s, u"Петров Петр"_s, u"Константинопольский Александр"_s}) {
                click(create);
                zarvin_test::retype(child<QWidget>(window.get(), u"lineEdit_name"_s), name);
                click(child<QPushButton>(window.get(), u"pushButton_save_record"_s));
            }
            // Every box painted whole once, then only in parts: the card's
            // labels, the list, the editor opened and closed.
            (void)on_screen(window.get());
            click_row(list, 0);
            click_row(list, 2);
            click(child<QPushButton>(window.get(), u"pushButton_edit_record"_s));
            (void)on_screen(window.get());
            click(child<QPushButton>(window.get(), u"pushButton_cancel_record"_s));
            click_row(list, 1);
            // Another window holds the activation until the screen is read.
            QWidget other;
            if (state == u"inactive window"_s) {
                other.show();
                other.activateWindow();
                QTRY_VERIFY(!window->isActiveWindow());
                (void)on_screen(window.get());
                click_row(list, 2);
            }
            const QList<QGroupBox *> boxes = window->findChildren<QGroupBox *>();
            if (state == u"boxes disabled"_s || state == u"boxes enabled again"_s) {
                for (QGroupBox *box : boxes)
                    box->setEnabled(false);
                (void)on_screen(window.get());
                // Each label repaints the part of its box under it, as when
                // its text changes.
                for (QGroupBox *box : boxes) {
                    for (QLabel *label : box->findChildren<QLabel *>())
                        label->update();
                }
            }
            if (state == u"boxes enabled again"_s) {
                for (QGroupBox *box : boxes)
                    box->setEnabled(true);
                (void)on_screen(window.get());
                click_row(list, 0);
            }
            const QImage kept_way = settled_screen(window.get());
            // The same window painted whole by the style, without pictures
            // and with every paint of the frames.
            delete window->findChild<GroupBoxPictures *>();
            delete window->findChild<FrameEdges *>();
            window->repaint();
            const QImage style_way = settled_screen(window.get());
            QCOMPARE(first_difference(kept_way, style_way), QString());
        }
    }
};

ZARVIN_TEST_MAIN(TestGroupBoxPictures)
#include "test_group_box_pictures.moc"
