// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include "typeddate.h"

#include <QDateTimeEdit>
#include <QObject>

#include <functional>

class QDateEdit;
class QEvent;
class QKeyEvent;
class QLineEdit;

// Takes what the operator types into a date field part by part, as typed.
//
// The toolkit's date field keeps a whole date at every key: typed over
// 15.04.1977, the day 29 of 29.02.1980 meets February 1977 and is cut to 28
// before the year is typed, and typed dots or slashes jump to parts of their
// own choosing. Here the digits, the separators (. / , - and space) and
// Backspace go into the day, month and year as typed; the field's value
// follows whenever they make a whole date within the field's range. A day
// that does not exist, or a date outside the range, is said at the field
// and kept as typed, never moved to a neighbouring day; so is an unfinished
// date when the focus leaves. The arrows, Page Up and Down and the wheel
// step the field's value as the toolkit does, from the last whole date.
class DateEntry : public QObject
{
    Q_OBJECT

public:
    // Enter on a date that is not whole says what the field needs, `needed`.
    DateEntry(QDateEdit *field, std::function<QString()> needed);

    // Whether the field shows a typed date that is not its value: still
    // unfinished, a day that does not exist, or outside the range.
    [[nodiscard]] bool unfinished() const;
    // Why the date shown is refused, or empty while it is only unfinished.
    [[nodiscard]] QString refusal() const;
    // The part of the date that the keys change now.
    [[nodiscard]] QDateTimeEdit::Section section() const;

    // The entry that takes typing for `field`, if there is one.
    [[nodiscard]] static const DateEntry *of(const QDateTimeEdit *field);

signals:
    // The part that the keys change has moved while typing.
    void sectionMoved();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool key(QKeyEvent *event);
    bool mouse(QEvent *event);
    void follow_editor();
    [[nodiscard]] int part_at(int position) const;
    void begin();
    void type_digit(QChar digit);
    void backspace();
    bool move_to(int next_part);
    void commit_if_whole();
    void set_text_unread(const QString &text);
    void show_typed();
    void end();
    void step_from_value();
    [[nodiscard]] QString &part_text(int index);
    [[nodiscard]] bool typing() const;

    QDateEdit *field;
    QLineEdit *editor;
    std::function<QString()> needed;
    TypedDate typed;
    // The part the keys change (0 day, 1 month, 2 year), and whether the next
    // digit starts it anew, as it does when the part has just been entered.
    int part = 0;
    bool fresh = true;
    bool active = false;
    // The text last shown while typing: anything else in the field means
    // that the program or the toolkit has put a date there since.
    QString shown;
};
