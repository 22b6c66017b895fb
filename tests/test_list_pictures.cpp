// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The record list looks the same, pixel for pixel, with the window's row
// delegate, which keeps each row's picture, as with the toolkit's stock
// delegate: enabled, disabled while a record is edited, with the selected row
// focused, with a long row elided, in every style, with another font, at
// device pixel ratios 1, 1.25, 1.5 and 2, and again after the state changes back.
#include "editorinput.h"
#include "pictures.h"
#include "qtcompat.h"
#include "shownwindow.h"
#include "testsupport.h"
#include "zarvinmainwindow.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QStyledItemDelegate>

#include <memory>

using namespace Qt::StringLiterals;
using zarvin_test::child;
using zarvin_test::click;

namespace {

const QString LONG_NAME = u"Константинопольский Александр Вячеславович"_s;

// The list as it paints itself onto an image of the given device pixel ratio.
QImage picture(QListWidget *list, qreal ratio)
{
    QImage image(list->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    list->render(&image);
    return image;
}

// Enters one record for each name through the editor, as a person does.
void enter_records(QWidget *window, const QStringList &names)
{
    auto *create = child<QPushButton>(window, u"pushButton_new_record"_s);
    auto *save = child<QPushButton>(window, u"pushButton_save_record"_s);
    for (const QString &name : names) {
        click(create);
        zarvin_test::retype(child<QWidget>(window, u"lineEdit_name"_s), name);
        click(save);
    }
}

} // namespace

class TestListPictures : public QObject
{
    Q_OBJECT

    std::unique_ptr<zarvinMainWindow> window;

    [[nodiscard]] QListWidget *window_list() const
    {
        return child<QListWidget>(window.get(), u"listWidget_main"_s);
    }

private slots:
    void initTestCase()
    {
        window = zarvin_test::shown_window();
        QVERIFY(window);
        const QStringList names{u"Иванов Иван"_s, u"Петров Петр"_s, u"Сидоров Сергей"_s, LONG_NAME,
                                u"Кузнецов Андрей"_s};
        enter_records(window.get(), names);
        QCOMPARE(window_list()->count(), int(names.size()));
    }

    void cleanupTestCase()
    {
        window.reset();
    }

    void theListLooksAsWithTheStockDelegate_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("look");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("state");
        const QStringList states{u"enabled"_s, u"disabled while editing"_s, u"selected row focused"_s,
                                 u"long row elided"_s};
        for (const QString &style : zarvin_test::styles_of_this_platform()) {
            for (const QString &look : {u"default look"_s, u"large italic font"_s, u"tinted palette"_s}) {
                for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
                    for (const QString &state : states) {
                        QTest::addRow("%s, %s, ratio %g, %s", qPrintable(style), qPrintable(look), ratio,
                                      qPrintable(state))
                            << style << look << ratio << state;
                    }
                }
            }
        }
    }

    void theListLooksAsWithTheStockDelegate()
    {
        QFETCH(QString, style);
        QFETCH(QString, look);
        QFETCH(qreal, ratio);
        QFETCH(QString, state);

        const std::unique_ptr<QStyle> list_style(QStyleFactory::create(style));
        QVERIFY(list_style);
        QListWidget *list = window_list();
        QVERIFY(list);
        const QFont font = list->font();
        const QPalette palette = list->palette();
        list->setStyle(list_style.get());
        if (look == u"large italic font"_s) {
            QFont large = font;
            large.setPointSizeF(font.pointSizeF() * 1.6);
            large.setItalic(true);
            list->setFont(large);
        }
        // Every group of colours different, so that a row drawn in the
        // wrong state shows.
        if (look == u"tinted palette"_s) {
            QPalette tinted = palette;
            tinted.setColor(QPalette::Active, QPalette::Base, QColor(255, 250, 235));
            tinted.setColor(QPalette::Inactive, QPalette::Base, QColor(250, 255, 240));
            tinted.setColor(QPalette::Disabled, QPalette::Base, QColor(225, 225, 230));
            tinted.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 110, 100));
            tinted.setColor(QPalette::Active, QPalette::Highlight, QColor(40, 120, 60));
            tinted.setColor(QPalette::Inactive, QPalette::Highlight, QColor(150, 170, 150));
            list->setPalette(tinted);
        }
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(1)).center());
        if (state == u"enabled"_s)
            list->clearFocus();
        if (state == u"disabled while editing"_s)
            click(child<QPushButton>(window.get(), u"pushButton_edit_record"_s));
        if (state == u"selected row focused"_s)
            QVERIFY(list->hasFocus());
        // Rows as high and wide as the first: the long one is elided.
        if (state == u"long row elided"_s) {
            list->setUniformItemSizes(true);
            list->doItemsLayout();
        }
        QCOMPARE(list->isEnabled(), state != u"disabled while editing"_s);
        if (state == u"long row elided"_s)
            QVERIFY(list->visualItemRect(list->item(3)).width() <
                    QFontMetrics(list->font()).horizontalAdvance(list->item(3)->text()));

        QAbstractItemDelegate *window_delegate = list->itemDelegate();
        QStyledItemDelegate stock;
        // Twice the window's way: the second time its delegate draws the
        // pictures it kept.
        const QImage window_first = picture(list, ratio);
        const QImage window_again = picture(list, ratio);
        list->setItemDelegate(&stock);
        const QImage stock_way = picture(list, ratio);
        list->setItemDelegate(window_delegate);
        const QString first = first_difference(window_first, stock_way);
        const QString again = first_difference(window_again, stock_way);

        if (state == u"disabled while editing"_s)
            click(child<QPushButton>(window.get(), u"pushButton_cancel_record"_s));
        list->setUniformItemSizes(false);
        list->setFont(font);
        list->setPalette(palette);
        list->setStyle(nullptr);
        QCOMPARE(first, QString());
        QCOMPARE(again, QString());
    }

    // A row kept as a picture is drawn anew when its state changes and
    // changes back, and when its text changes.
    void theListLooksAsWithTheStockDelegateAfterChanges()
    {
        const auto opened = zarvin_test::shown_window();
        QVERIFY(opened);
        zarvinMainWindow &window = *opened;
        auto *list = child<QListWidget>(&window, u"listWidget_main"_s);
        auto *save = child<QPushButton>(&window, u"pushButton_save_record"_s);
        auto *edit = child<QPushButton>(&window, u"pushButton_edit_record"_s);
        enter_records(&window, {u"Иванов Иван"_s, u"Петров Петр"_s});
        QAbstractItemDelegate *window_delegate = list->itemDelegate();
        QStyledItemDelegate stock;
        const auto compare_with_stock = [&] {
            const QImage window_way = picture(list, 1);
            list->setItemDelegate(&stock);
            const QImage stock_way = picture(list, 1);
            list->setItemDelegate(window_delegate);
            return first_difference(window_way, stock_way);
        };
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(0)).center());
        QCOMPARE(compare_with_stock(), QString());
        click(edit);
        QCOMPARE(compare_with_stock(), QString());
        zarvin_test::retype(child<QWidget>(&window, u"lineEdit_name"_s), u"Иванов Илья"_s);
        click(save);
        QCOMPARE(list->item(0)->text().contains(u"Илья"_s), true);
        QCOMPARE(compare_with_stock(), QString());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(1)).center());
        QCOMPARE(compare_with_stock(), QString());
    }
};

ZARVIN_TEST_MAIN(TestListPictures)
#include "test_list_pictures.moc"
