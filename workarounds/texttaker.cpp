// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "texttaker.h"

#include "qtcompat.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace {

// The line breaks that a line edit shows as a space each, CR LF as two. The
// next-line character (U+0085) it draws as a character of its own, and the
// card keeps it on its line, so it stays as it is.
// Toolkit workaround (Qt 5.15, 6.4): a line edit shows these as spaces but keeps them in its text.
// Guarded by test_hostile_input::aLineBreakPastedOrDroppedIntoTheContactsIsStoredAsTheFieldShowsIt.
[[nodiscard]] bool shown_as_space(QChar character)
{
    switch (character.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case QChar::LineSeparator:
    case QChar::ParagraphSeparator:
        return true;
    default:
        return false;
    }
}

[[nodiscard]] QString with_line_breaks_as_shown(QString text)
{
    for (QChar &character : text) {
        if (shown_as_space(character))
            character = u' ';
    }
    return text;
}

// Whether `action` of a line edit's standard context menu is its paste.
[[nodiscard]] bool is_paste(const QAction *action)
{
    // Toolkit workaround (Qt 5.15, 6.4; named "edit-paste" later): the menu's actions have no object names.
    // The paste is known by the toolkit's own caption instead.
    // Guarded by test_namerule::aNamePastedOrDroppedIntoTheUntouchedDefaultTakesItsPlace.
    return action->objectName() == QLatin1String("edit-paste") ||
           action->text().section(u'\t', 0, 0) == QCoreApplication::translate("QLineEdit", "&Paste");
}

class TextTaker : public QObject
{
public:
    TextTaker(QLineEdit *field, TextEnds ends, LineBreaks breaks, const QString &placeholder)
        : QObject(field), field(field), ends(ends), breaks(breaks), placeholder(placeholder)
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != field)
            return false;
        switch (event->type()) {
        case QEvent::Drop:
            return drop(static_cast<QDropEvent *>(event));
        case QEvent::KeyPress:
            return static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste) && paste(QClipboard::Clipboard);
        case QEvent::MouseButtonRelease:
            // The X11 way of pasting the selected text.
            return static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton &&
                   QGuiApplication::clipboard()->supportsSelection() &&
                   field->rect().contains(qtcompat::event_position(*static_cast<QMouseEvent *>(event)).toPoint()) &&
                   paste(QClipboard::Selection);
        case QEvent::ContextMenu:
            return context_menu(static_cast<QContextMenuEvent *>(event));
        default:
            return false;
        }
    }

private:
    // `text` as it goes in between `start` and `end` of the field's text.
    [[nodiscard]] QString taken(const QString &text, int start, int end) const
    {
        const QString fitted = ends == TextEnds::Trimmed ? trimmed(text, start, end) : text;
        return breaks == LineBreaks::AsShown ? with_line_breaks_as_shown(fitted) : fitted;
    }

    // The spaces and line breaks around `text` go where the field's text
    // begins or ends, or where a space is there already; between words they
    // become one space, so that two words never run into one.
    [[nodiscard]] QString trimmed(const QString &text, int start, int end) const
    {
        const QString body = text.trimmed();
        if (body.isEmpty() || body == text)
            return text;
        const QString current = field->text();
        QString result = body;
        if (text.front().isSpace() && start > 0 && current.at(start - 1) != u' ')
            result.prepend(u' ');
        if (text.back().isSpace() && end < current.size() && current.at(end) != u' ')
            result.append(u' ');
        return result;
    }

    // Whether `text`, pasted or dropped, takes the place of the field's whole
    // text: the placeholder that the program put there and nobody has edited
    // (the toolkit counts only the user's edits as modifications).
    [[nodiscard]] bool replaces_placeholder(const QString &text) const
    {
        return !text.isEmpty() && !placeholder.isEmpty() && !field->isModified() && field->text() == placeholder;
    }

    // Puts `text` in place of the placeholder. When the field's rule refuses
    // it, the cursor and selection stay as they were.
    void replace_placeholder(const QString &text)
    {
        const int cursor = field->cursorPosition();
        const int selection_start = field->selectionStart();
        const int selection_length = int(field->selectedText().size());
        field->selectAll();
        field->insert(text);
        if (field->isModified())
            return;
        if (selection_length > 0)
            field->setSelection(selection_start, selection_length);
        else
            field->setCursorPosition(cursor);
    }

public:
    // The field's text after a paste of `text`, as paste() puts it in.
    [[nodiscard]] QString after_paste(const QString &text) const
    {
        const QString current = field->text();
        if (replaces_placeholder(text))
            return taken(text, 0, int(current.size()));
        const int start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
        const int end = field->hasSelectedText() ? start + int(field->selectedText().size()) : start;
        return current.left(start) + taken(text, start, end) + current.mid(end);
    }

private:
    // Pastes the clipboard's text as taken() fits it in. Text that needs no
    // fitting is left to the field.
    bool paste(QClipboard::Mode mode)
    {
        if (field->isReadOnly())
            return false;
        const QString text = QGuiApplication::clipboard()->text(mode);
        if (replaces_placeholder(text)) {
            replace_placeholder(taken(text, 0, int(field->text().size())));
            return true;
        }
        const int start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
        const int end = field->hasSelectedText() ? start + int(field->selectedText().size()) : start;
        const QString fitted = taken(text, start, end);
        if (fitted == text)
            return false;
        field->insert(fitted);
        return true;
    }

    bool drop(QDropEvent *event)
    {
        // A move within the field itself is the field's own business.
        if (event->source() == field)
            return false;
        const QString before = field->text();
        const QMimeData *data = event->mimeData();
        if (data->hasText() && !field->isReadOnly() && replaces_placeholder(data->text())) {
            const QString fitted = taken(data->text(), 0, int(before.size()));
            replace_placeholder(fitted);
            // The field stops showing where the text would go, as it does
            // after a drop of its own.
            QDragLeaveEvent leave;
            static_cast<QObject *>(field)->event(&leave);
            report(event, field->isModified(), field->text().size() == fitted.size(), event->proposedAction());
            return true;
        }
        QMimeData trimmed;
        const int at = field->cursorPositionAt(qtcompat::event_position(*event).toPoint());
        const QString fitted = data->hasText() ? taken(data->text(), at, at) : QString();
        const bool substitute = data->hasText() && fitted != data->text();
        if (substitute)
            trimmed.setText(fitted);
        QDropEvent delivered(qtcompat::event_position(*event), event->possibleActions(), substitute ? &trimmed : data,
                             qtcompat::drop_keys(*event).buttons, qtcompat::drop_keys(*event).modifiers);
        delivered.setDropAction(event->dropAction());
        static_cast<QObject *>(field)->event(&delivered);
        const QString &inserted = substitute ? fitted : data->text();
        report(event, field->text() != before && delivered.isAccepted(),
               field->text().size() == before.size() + inserted.size(), delivered.dropAction());
        return true;
    }

    // Tells the source of a drop what became of its text: refused, taken
    // with `action`, or, cut short by the field's limit, only copied, so that
    // the source does not lose what did not fit.
    // Toolkit workaround (Qt 6.4): a line edit reports every drop of text as taken, even one its validator refused.
    // Guarded by test_namerule::aDropOrPasteIsTakenWithoutTheSpacesAroundIt.
    static void report(QDropEvent *event, bool taken, bool whole, Qt::DropAction action)
    {
        if (!taken) {
            event->setDropAction(Qt::IgnoreAction);
            event->ignore();
        } else if (!whole && event->possibleActions().testFlag(Qt::CopyAction)) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            event->setDropAction(action);
            event->accept();
        }
    }

    // The field's own menu, with its paste fitted as the keys' is.
    bool context_menu(QContextMenuEvent *event)
    {
        QMenu *menu = field->createStandardContextMenu();
        for (QAction *action : menu->actions()) {
            if (is_paste(action)) {
                action->disconnect(field);
                QObject::connect(action, &QAction::triggered, field, [this] {
                    if (!paste(QClipboard::Clipboard))
                        field->paste();
                });
            }
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        return true;
    }

    QLineEdit *field;
    TextEnds ends;
    LineBreaks breaks;
    QString placeholder;
};

} // namespace

void take_text_whole(QLineEdit *field, TextEnds ends, LineBreaks breaks, const QString &placeholder)
{
    new TextTaker(field, ends, breaks, placeholder);
}

QString text_after_paste(const QLineEdit *field, const QString &text)
{
    for (const QObject *child : field->children()) {
        if (const auto *taker = dynamic_cast<const TextTaker *>(child))
            return taker->after_paste(text);
    }
    const QString current = field->text();
    const int start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
    const int end = field->hasSelectedText() ? start + int(field->selectedText().size()) : start;
    return current.left(start) + text + current.mid(end);
}
