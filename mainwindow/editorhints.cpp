// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "editorhints.h"

#include "namerefusal.h"
#include "screenreader.h"
#include "texttaker.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextOption>
#include <QToolTip>
#include <QValidator>

#include <optional>
#include <utility>

namespace {

constexpr int REFUSAL_SHOWN_MS = 5000;
// About as many characters as a line of a book holds.
constexpr int LINE_CHARACTERS = 50;

// `text` broken into lines of at most `width` pixels of `font` between
// words, by a line feed after the last character of each line but the last:
// taking the line feeds out gives `text` back. A tooltip shows plain text
// as one line, however long.
QString in_lines(const QString &text, const QFont &font, int width)
{
    // The layout breaks a line at a line separator, not at a line feed.
    QTextLayout layout(QString(text).replace(u'\n', QChar::LineSeparator), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QString lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (!lines.isEmpty() && !lines.endsWith(u'\n'))
            lines += u'\n';
        lines += text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// `text` with its part from `start` to `end` replaced by `inserted`.
QString replaced(const QString &text, int start, int end, const QString &inserted)
{
    return text.left(start) + inserted + text.mid(end);
}

// Whether a line edit takes the key's text as typed text, as the toolkit
// decides it (QInputControl::isAcceptableInput).
bool types_text(const QKeyEvent &key)
{
    const QString text = key.text();
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    if (first.category() == QChar::Other_Format)
        return true;
    if (key.modifiers() == Qt::ControlModifier || key.modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return first.isPrint() || first.category() == QChar::Other_PrivateUse ||
           (first.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// Explains each refusal of the full-name field by what the refused edit
// would have left in it. Just before the field handles a key, the text that
// the key would leave is worked out from the field's text, selection and
// cursor, as the field itself edits; the next event of another kind of
// input, from the release of the key on, forgets it. A refusal while it is
// known is explained by name_refusal(), any other one by the whole rule.
class NameRefusals : public QObject
{
public:
    NameRefusals(QLineEdit *field, QString rule) : QObject(field), field(field), rule(std::move(rule))
    {
        field->installEventFilter(this);
        QObject::connect(field, &QLineEdit::inputRejected, this, [this] {
            const QString reason = candidate ? name_refusal(*candidate) : QString();
            explain_at(this->field, reason.isEmpty() ? this->rule : reason);
        });
    }

protected:
    // Takes no event: it only looks.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != field)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto &key = *static_cast<QKeyEvent *>(event);
            candidate = after_key(key);
            // The field would take the edit and at once undo it, telling
            // assistive technology of the edit and not of its undoing: over
            // a selection a screen reader says "selection deleted", and then
            // takes the text for changed. The refusal is the same without
            // the edit.
            // Toolkit workaround (Qt 6.4, with Orca 43): a refused edit is told as made, its undoing not told.
            // Guarded by test_accessibility::aRefusedKeyOverASelectionTellsOfNoChange.
            if (candidate && edits_in_place(key) && undone_by_field(*candidate)) {
                Q_EMIT field->inputRejected();
                return true;
            }
            break;
        }
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::DragEnter:
        case QEvent::Drop:
        case QEvent::ContextMenu:
        case QEvent::FocusOut:
            candidate.reset();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The text the field would have after handling `key`, as the toolkit's
    // line edit handles it (QWidgetLineControl::processKeyEvent); none for a
    // key that edits in a way not worked out here, or not at all.
    [[nodiscard]] std::optional<QString> after_key(const QKeyEvent &key) const
    {
        if (field->isReadOnly())
            return std::nullopt;
        const QString text = field->text();
        const bool selected = field->hasSelectedText();
        const int start = selected ? field->selectionStart() : field->cursorPosition();
        const int end = selected ? start + int(field->selectedText().size()) : start;
        if (key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo))
            return std::nullopt;
        if (key.matches(QKeySequence::Paste)) {
            // Ctrl+Shift+Insert pastes the selection of X11 instead.
            if (key.key() == Qt::Key_Insert && key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
                return std::nullopt;
            const QString pasted = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
            return text_after_paste(field, pasted);
        }
        if (key.matches(QKeySequence::Cut))
            return replaced(text, start, end, QString());
        if (key.matches(QKeySequence::DeleteEndOfLine))
            return text.left(field->cursorPosition());
        if (key.matches(QKeySequence::Delete)) {
            if (selected || start == text.size())
                return replaced(text, start, end, QString());
            // The whole character after the cursor, as the field deletes it.
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
            characters.setPosition(start);
            return replaced(text, start, int(characters.toNextBoundary()), QString());
        }
        if (key.matches(QKeySequence::DeleteStartOfWord) || key.matches(QKeySequence::DeleteEndOfWord) ||
            key.matches(QKeySequence::DeleteCompleteLine))
            return std::nullopt;
        if (key.key() == Qt::Key_Backspace) {
            if (key.modifiers() & Qt::ControlModifier)
                return std::nullopt;
            if (selected || start == 0)
                return replaced(text, start, end, QString());
            // The character before the cursor, both halves of a surrogate
            // pair.
            const bool pair = start > 1 && text.at(start - 1).isLowSurrogate() && text.at(start - 2).isHighSurrogate();
            return replaced(text, start - (pair ? 2 : 1), start, QString());
        }
        if (types_text(key))
            return replaced(text, start, end, key.text());
        return std::nullopt;
    }

    // Whether `key` only types or deletes, with no other effect (a cut also
    // fills the clipboard).
    [[nodiscard]] static bool edits_in_place(const QKeyEvent &key)
    {
        return types_text(key) || key.matches(QKeySequence::Delete) ||
               (key.key() == Qt::Key_Backspace && !(key.modifiers() & Qt::ControlModifier));
    }

    // Whether the field, given the edit that leaves `text`, would undo it:
    // its validator refuses `text` whole, from a text it accepts, and the
    // length limit would not have cut it first.
    [[nodiscard]] bool undone_by_field(const QString &text) const
    {
        const QValidator *validator = field->validator();
        if (!validator || text.size() > field->maxLength())
            return false;
        QString before = field->text();
        QString after = text;
        int position = 0;
        return validator->validate(before, position) != QValidator::Invalid &&
               validator->validate(after, position) == QValidator::Invalid;
    }

    QLineEdit *field;
    QString rule;
    std::optional<QString> candidate;
};

// Whether the last key that went down in the program is a held key's
// repeat.
class HeldKeyWatch : public QObject
{
public:
    HeldKeyWatch() : QObject(qApp)
    {
        qApp->installEventFilter(this);
    }

    [[nodiscard]] bool held() const
    {
        return repeated;
    }

protected:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        // Each key press reaches the filter once for every widget it passes
        // through; all of them say the same.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
            repeated = static_cast<QKeyEvent *>(event)->isAutoRepeat();
        else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Drop)
            repeated = false;
        return false;
    }

private:
    bool repeated = false;
};

} // namespace

void explain_at(QWidget *widget, const QString &why)
{
    static const auto *keys = new HeldKeyWatch;
    const QFont font = QToolTip::font();
    const QString lines = in_lines(why, font, LINE_CHARACTERS * QFontMetrics(font).averageCharWidth());
    // A held key is refused again and again: a screen reader says why once
    // for as long as the key is held and the explanation stays shown. Each
    // press of its own is told again.
    const bool shown = QToolTip::isVisible() && QToolTip::text() == lines;
    QToolTip::showText(widget->mapToGlobal(QPoint(0, widget->height())), lines, widget, QRect(), REFUSAL_SHOWN_MS);
    if (!(shown && keys->held()))
        say(widget, why);
}

void explain_refusals(QLineEdit *field, const QString &why)
{
    QObject::connect(field, &QLineEdit::inputRejected, field, [field, why] {
        explain_at(field, why);
    });
}

void explain_name_refusals(QLineEdit *field, const QString &rule)
{
    new NameRefusals(field, rule);
}
