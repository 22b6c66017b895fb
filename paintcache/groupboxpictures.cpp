// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "groupboxpictures.h"

#include "paintedimage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyle>
#include <QTransform>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

// A box's state words in its key: whether it is enabled, whether its window
// is active, and the serial of the picture under it.
enum BoxState { ENABLED, ACTIVE, UNDER };

} // namespace

PictureKey GroupBoxPictures::key_of(const QGroupBox *box, int format, int ratio, QRgb background, quint64 under)
{
    PictureKey key;
    key.ratio = ratio;
    key.text = box->title();
    key.font = box->font();
    key.size = box->size();
    key.palette = box->palette().cacheKey();
    key.style = box->style();
    key.direction = int(box->layoutDirection());
    key.format = format;
    key.background = background;
    key.state[ENABLED] = box->isEnabled();
    key.state[ACTIVE] = box->isActiveWindow();
    key.state[UNDER] = qint64(under);
    return key;
}

bool GroupBoxPictures::known_background(const QGroupBox *box, int format, QColor *color, quint64 *under) const
{
    // Everything between the box and the window is a plain container that
    // paints nothing there, or a group box whose kept picture is what it
    // shows now; the window fills itself with one opaque colour.
    *under = 0;
    for (const QWidget *parent = box->parentWidget(); parent != window; parent = parent->parentWidget()) {
        if (!parent || parent->autoFillBackground() || parent->testAttribute(Qt::WA_StyledBackground))
            return false;
        if (const auto *stack = qobject_cast<const QStackedWidget *>(parent)) {
            // A stack paints its frame, at its edges only.
            const QRect place(box->mapTo(stack, QPoint()), box->size());
            if (!stack->contentsRect().contains(place))
                return false;
        } else if (const auto *outer = qobject_cast<const QGroupBox *>(parent)) {
            const auto kept = pictures.find(outer);
            if (kept == pictures.end() || kept->second.line_of_row.empty())
                return false;
            const PictureKey &outer_key = kept->second.key;
            if (*under == 0) {
                if (!(outer_key == key_of(outer, format, int(outer_key.ratio), outer_key.background,
                                          quint64(outer_key.state[UNDER]))))
                    return false;
                *under = kept->second.serial;
            }
        } else if (parent->metaObject() != &QWidget::staticMetaObject) {
            return false;
        }
    }
    const std::optional<QColor> fill = plain_fill(window);
    if (!fill)
        return false;
    *color = *fill;
    return true;
}

GroupBoxPictures::GroupBoxPictures(QWidget *window) : QObject(window), window(window)
{
    const QList<QGroupBox *> boxes = window->findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes) {
        box->installEventFilter(this);
        connect(box, &QObject::destroyed, this, [this, box] {
            pictures.erase(box);
        });
    }
}

bool GroupBoxPictures::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || watched == drawing)
        return false;
    auto *box = static_cast<QGroupBox *>(watched);
    if (box->isCheckable())
        return false;
    QPainter painter(box);
    const QImage *target = painted_image(&painter);
    const int ratio = whole_pixel_ratio(&painter);
    if (!target || ratio == 0)
        return false;
    QColor background;
    quint64 under = 0;
    if (!known_background(box, int(target->format()), &background, &under))
        return false;
    const PictureKey key = key_of(box, int(target->format()), ratio, background.rgba(), under);

    auto *paint = static_cast<QPaintEvent *>(event);
    Picture &picture = pictures[box];
    if (picture.key == key && !picture.line_of_row.empty()) {
        draw(painter, picture, paint->rect(), ratio);
        return true;
    }
    // Painted whole by the style, the box is kept as it then is on the
    // screen: exactly the pixels it leaves there.
    if (!paint->region().contains(box->rect()))
        return false;
    const QRect place(QPoint(int(painter.deviceTransform().dx()), int(painter.deviceTransform().dy())),
                      key.size * ratio);
    painter.end();
    if (!target->rect().contains(place))
        return false;
    drawing = box;
    QCoreApplication::sendEvent(box, event);
    drawing = nullptr;
    picture.key = key;
    picture.serial = ++last_serial;
    keep_lines(*target, place, picture);
    return true;
}

void GroupBoxPictures::draw(QPainter &painter, const Picture &picture, const QRect &area, int ratio)
{
    // Each run of equal lines is one tile of its line, copied as it is, in
    // device pixels.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setWorldTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio));
    const int first_row = std::max(area.top() * ratio, 0);
    const int last_row = std::min((area.bottom() + 1) * ratio - 1, int(picture.line_of_row.size()) - 1);
    const int width = picture.key.size.width() * ratio;
    for (int row = first_row; row <= last_row;) {
        const int line = picture.line_of_row[row];
        int end = row + 1;
        while (end <= last_row && picture.line_of_row[end] == line)
            ++end;
        painter.drawTiledPixmap(QRect(0, row, width, end - row), picture.lines[line]);
        row = end;
    }
}

void GroupBoxPictures::keep_lines(const QImage &screen, const QRect &place, Picture &picture)
{
    // Read where they lie, without a copy of the whole box: a box's copy at
    // ratio 2 is megabytes, and once freed the heap keeps them.
    const auto line_at = [&screen, &place](int y) {
        return screen.constScanLine(place.top() + y) + qsizetype(place.left()) * 4;
    };
    picture.lines.clear();
    picture.line_of_row.assign(place.height(), 0);
    QHash<QByteArray, int> seen;
    const auto bytes = qsizetype(place.width()) * 4;
    for (int y = 0; y < place.height(); ++y) {
        // Most lines are the one above them again.
        if (y > 0 && std::memcmp(line_at(y), line_at(y - 1), size_t(bytes)) == 0) {
            picture.line_of_row[y] = picture.line_of_row[y - 1];
            continue;
        }
        const QByteArray line(reinterpret_cast<const char *>(line_at(y)), bytes);
        const auto found = seen.constFind(line);
        if (found != seen.cend()) {
            picture.line_of_row[y] = *found;
            continue;
        }
        const int index = int(picture.lines.size());
        seen.insert(line, index);
        // In device pixels, as they are drawn back.
        QImage kept = screen.copy(place.left(), place.top() + y, place.width(), 1);
        kept.setDevicePixelRatio(1);
        picture.lines.push_back(QPixmap::fromImage(kept));
        picture.line_of_row[y] = index;
    }
}
