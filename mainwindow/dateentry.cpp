// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "dateentry.h"

#include "editorhints.h"
#include "numberentry.h"
#include "qtcompat.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace {

const QString DAY_RANGE = u"День — от 01 до 31."_s;
const QString MONTH_RANGE = u"Месяц — от 01 до 12."_s;
const QString YEAR_DIGITS = u"Год — четыре цифры."_s;
const QString DIGITS_ONLY = u"Дата набирается цифрами: день, месяц и год, между ними точка."_s;
const QString DATE_FORMAT = u"dd.MM.yyyy"_s;
// What moves on to the next part, as the field's own dots do.
const QString SEPARATORS = u"./, -"_s;

bool is_digit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QDateTimeEdit::Section section_of(int part)
{
    switch (part) {
    case 0:
        return QDateTimeEdit::DaySection;
    case 1:
        return QDateTimeEdit::MonthSection;
    default:
        return QDateTimeEdit::YearSection;
    }
}

} // namespace

DateEntry::DateEntry(QDateEdit *field, std::function<QString()> needed)
    : QObject(field), field(field), editor(field->findChild<QLineEdit *>()), needed(std::move(needed))
{
    field->installEventFilter(this);
    editor->installEventFilter(this);
    // The text typed here is shown with the editor's signals blocked: a
    // cursor or selection that moves all the same was moved by someone else,
    // and the keys follow it to its part.
    connect(editor, &QLineEdit::selectionChanged, this, &DateEntry::follow_editor);
    connect(editor, &QLineEdit::cursorPositionChanged, this, &DateEntry::follow_editor);
    // A text the field refuses whole, as assistive technology may give it,
    // is answered with what the field needs.
    connect(editor, &QLineEdit::inputRejected, this, [this] {
        explain_at(this->field, this->needed());
    });
}

void DateEntry::follow_editor()
{
    if (!typing())
        return;
    const int at = editor->hasSelectedText() ? editor->selectionStart() : editor->cursorPosition();
    part = part_at(at);
    fresh = editor->hasSelectedText();
}

const DateEntry *DateEntry::of(const QDateTimeEdit *field)
{
    return field->findChild<DateEntry *>(QString(), Qt::FindDirectChildrenOnly);
}

bool DateEntry::typing() const
{
    return active && editor->text() == shown;
}

bool DateEntry::unfinished() const
{
    return typing() && judge_typed_date(typed, field->minimumDate(), field->maximumDate()) != TypedDateVerdict::Whole;
}

QString DateEntry::refusal() const
{
    return typing() ? typed_date_refusal(typed, field->minimumDate(), field->maximumDate()) : QString();
}

QDateTimeEdit::Section DateEntry::section() const
{
    return typing() ? section_of(part) : field->currentSection();
}

bool DateEntry::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == editor)
        return typing() && mouse(event);
    if (watched != field)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return key(static_cast<QKeyEvent *>(event));
    case QEvent::Wheel:
        step_from_value();
        return false;
    case QEvent::Hide:
        // The editor closes; it is filled anew before it opens again.
        end();
        return false;
    case QEvent::FocusOut:
        commit_if_whole();
        [[fallthrough]];
    case QEvent::FocusIn:
    case QEvent::Show:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LocaleChange: {
        if (!unfinished()) {
            end();
            return false;
        }
        // Toolkit workaround (Qt 6.4, 6.8, 5.15): the date field puts the
        // text of its last valid date back on these events. Guarded by
        // test_typed_values::leavingAFieldKeepsWhatWasTyped.
        static_cast<QObject *>(field)->event(event);
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::TabFocusReason)
                part = 0;
            else if (reason == Qt::BacktabFocusReason)
                part = 2;
            fresh = true;
        }
        show_typed();
        return true;
    }
    default:
        return false;
    }
}

bool DateEntry::key(QKeyEvent *event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    const int key = event->key();
    if (text.size() == 1 && is_digit(text.front())) {
        begin();
        type_digit(text.front());
        return true;
    }
    if (text.size() == 1 && SEPARATORS.contains(text.front())) {
        begin();
        if (!fresh && !part_text(part).isEmpty() && part < 2)
            move_to(part + 1);
        return true;
    }
    switch (key) {
    case Qt::Key_Backspace:
        begin();
        backspace();
        return true;
    case Qt::Key_Delete:
        begin();
        part_text(part).clear();
        fresh = false;
        show_typed();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!typing())
            return false;
        move_to(key == Qt::Key_Left ? part - 1 : key == Qt::Key_Right ? part + 1 : key == Qt::Key_Home ? 0 : 2);
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        if (!typing())
            return false;
        const bool back = key == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
        if (move_to(back ? part - 1 : part + 1))
            return true;
        // Out of the field: to the widget before or after it, as the
        // toolkit's own Tab goes, whatever part it last saw.
        commit_if_whole();
        QKeyEvent leave(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab, event->modifiers());
        QCoreApplication::sendEvent(field->parentWidget(), &leave);
        return true;
    }
    case Qt::Key_Enter:
    case Qt::Key_Return:
        if (!unfinished()) {
            end();
            return false;
        }
        explain_at(field, needed());
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        step_from_value();
        return false;
    default:
        break;
    }
    if (!text.isEmpty() && text.front().isPrint()) {
        explain_at(field, DIGITS_ONLY);
        return true;
    }
    return false;
}

bool DateEntry::mouse(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const QPoint at = qtcompat::event_position(*static_cast<QMouseEvent *>(event)).toPoint();
        move_to(part_at(editor->cursorPositionAt(at)));
        return true;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return true;
    default:
        return false;
    }
}

// Typing starts from the date shown, in the part the field has chosen.
void DateEntry::begin()
{
    if (typing())
        return;
    typed = TypedDate::of(field->date());
    switch (field->currentSection()) {
    case QDateTimeEdit::MonthSection:
        part = 1;
        break;
    case QDateTimeEdit::YearSection:
        part = 2;
        break;
    default:
        part = 0;
        break;
    }
    fresh = true;
    active = true;
}

int DateEntry::part_at(int position) const
{
    return position < typed.start_of(1) ? 0 : position < typed.start_of(2) ? 1 : 2;
}

QString &DateEntry::part_text(int index)
{
    return index == 0 ? typed.day : index == 1 ? typed.month : typed.year;
}

void DateEntry::type_digit(QChar digit)
{
    QString &text = part_text(part);
    const QString next = fresh ? QString(digit) : text + digit;
    if (part == 2 && next.size() > 4) {
        explain_at(field, YEAR_DIGITS);
        return;
    }
    if (part < 2 && next.size() == 2) {
        const int value = next.toInt();
        if (value < 1 || value > (part == 0 ? 31 : 12)) {
            explain_at(field, part == 0 ? DAY_RANGE : MONTH_RANGE);
            return;
        }
    }
    text = next;
    fresh = false;
    // A part moves on when no further digit could follow: two digits, or a
    // day from 4 on, or a month from 2 on.
    const QChar first = text.front();
    if ((part == 0 && (text.size() == 2 || first > u'3')) || (part == 1 && (text.size() == 2 || first > u'1'))) {
        move_to(part + 1);
    } else {
        commit_if_whole();
        show_typed();
    }
    if (part == 2 && typed.year.size() == 4 && !refusal().isEmpty())
        explain_at(field, refusal());
}

void DateEntry::backspace()
{
    if (fresh || part_text(part).isEmpty()) {
        if (!fresh && part > 0)
            --part;
        fresh = false;
    }
    QString &text = part_text(part);
    text.chop(1);
    show_typed();
}

// Moves the keys to another part, which the next digit starts anew. A part
// left with one digit shows it with two. False when there is no such part.
bool DateEntry::move_to(int next_part)
{
    if (next_part < 0 || next_part > 2)
        return false;
    QString &left = part_text(part);
    if (part < 2 && left.size() == 1) {
        if (left == u"0"_s) {
            explain_at(field, part == 0 ? DAY_RANGE : MONTH_RANGE);
            return true;
        }
        left.prepend(u'0');
    }
    part = next_part;
    fresh = true;
    commit_if_whole();
    show_typed();
    emit sectionMoved();
    return true;
}

// The field's value follows the typed date as soon as it is a whole one.
void DateEntry::commit_if_whole()
{
    if (!active || judge_typed_date(typed, field->minimumDate(), field->maximumDate()) != TypedDateVerdict::Whole)
        return;
    if (field->date() != typed.date())
        field->setDate(typed.date());
}

// Puts `text` into the editor without the field or its validator reading it.
void DateEntry::set_text_unread(const QString &text)
{
    const QSignalBlocker blocker(editor);
    const QValidator *validator = editor->validator();
    editor->setValidator(nullptr);
    editor->setText(text);
    editor->setValidator(validator);
}

void DateEntry::show_typed()
{
    shown = typed.text();
    {
        const QSignalBlocker blocker(editor);
        // Toolkit workaround (Qt 6.4, 6.8, 5.15): the field reads every
        // change of its text as a date at once, and its editor's validator
        // cuts a day it cannot have yet; the text typed here is its own
        // until it is whole. Guarded by test_typed_values::aDateIsTypedWhole.
        set_text_unread(shown);
        const int start = typed.start_of(part);
        const int length = part < 2 ? typed.start_of(part + 1) - 1 - start : int(typed.year.size());
        if (fresh)
            editor->setSelection(start, length);
        else
            editor->setCursorPosition(start + length);
    }
    mark_unfinished(editor, unfinished());
}

// Gives the field back to the toolkit, showing its value.
void DateEntry::end()
{
    if (!active)
        return;
    active = false;
    if (editor->text() == shown)
        set_text_unread(field->date().toString(DATE_FORMAT));
    mark_unfinished(editor, false);
}

// The arrows and the wheel step the field's value, in the part being typed.
void DateEntry::step_from_value()
{
    if (!typing())
        return;
    commit_if_whole();
    const int stepped = part;
    end();
    field->setCurrentSection(section_of(stepped));
}
