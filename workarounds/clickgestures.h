// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QList>
#include <QObject>
#include <QPointF>

#include <optional>

class QAbstractButton;
class QMouseEvent;

// A click on `buttons` acts once per gesture, as a held key does: a press on
// one of them within the double-click time and distance of the last press on
// one of them (the second press of a double click, the third of a triple
// one) does nothing, wherever among the buttons it lands. The toolkit
// delivers the second press of a double click to a button as another press,
// and the third of a triple click as a new one. Clicks further apart than
// the double-click time each act. Made a child of `parent`, it watches the
// application's mouse presses while it lives.
class ClickGestures : public QObject
{
    Q_OBJECT

public:
    ClickGestures(QObject *parent, const QList<QAbstractButton *> &buttons);
    ~ClickGestures() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] bool repeats_a_click(const QObject *watched, const QMouseEvent &event);

    QList<QAbstractButton *> buttons;
    // The last press of the left button on one of the buttons: when, in the
    // window system's time, and where on the screen.
    std::optional<quint64> last_press_at;
    QPointF last_press_place;
};
