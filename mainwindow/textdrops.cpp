// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "textdrops.h"

#include "qtcompat.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace {

class TextTaker : public QObject
{
public:
    TextTaker(QLineEdit *field, TextEnds ends) : QObject(field), field(field), ends(ends)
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
            return ends == TextEnds::Trimmed && context_menu(static_cast<QContextMenuEvent *>(event));
        default:
            return false;
        }
    }

private:
    // `text` as it goes in between `start` and `end` of the field's text.
    // The spaces and line breaks around it go where the field's text begins
    // or ends, or where a space is there already; between words they become
    // one space, so that two words never run into one.
    [[nodiscard]] QString taken(const QString &text, int start, int end) const
    {
        const QString body = text.trimmed();
        if (ends == TextEnds::AsTheyAre || body.isEmpty() || body == text)
            return text;
        const QString current = field->text();
        QString result = body;
        if (text.front().isSpace() && start > 0 && current.at(start - 1) != u' ')
            result.prepend(u' ');
        if (text.back().isSpace() && end < current.size() && current.at(end) != u' ')
            result.append(u' ');
        return result;
    }

    // Pastes the clipboard's text as taken() fits it in. Text that needs no
    // fitting is left to the field.
    bool paste(QClipboard::Mode mode)
    {
        const QString text = QGuiApplication::clipboard()->text(mode);
        const int start = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
        const int end = field->hasSelectedText() ? start + field->selectedText().size() : start;
        const QString fitted = taken(text, start, end);
        if (field->isReadOnly() || fitted == text)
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
        QMimeData trimmed;
        const QMimeData *data = event->mimeData();
        const int at = field->cursorPositionAt(qtcompat::event_position(*event).toPoint());
        const QString fitted = data->hasText() ? taken(data->text(), at, at) : QString();
        const bool substitute = data->hasText() && fitted != data->text();
        if (substitute)
            trimmed.setText(fitted);
        QDropEvent delivered(qtcompat::event_position(*event), event->possibleActions(), substitute ? &trimmed : data,
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
                             event->buttons(), event->modifiers());
#else
                             event->mouseButtons(), event->keyboardModifiers());
#endif
        delivered.setDropAction(event->dropAction());
        static_cast<QObject *>(field)->event(&delivered);
        const QString &inserted = substitute ? fitted : data->text();
        if (field->text() == before || !delivered.isAccepted()) {
            event->setDropAction(Qt::IgnoreAction);
            event->ignore();
        } else if (field->text().size() != before.size() + inserted.size() &&
                   event->possibleActions().testFlag(Qt::CopyAction)) {
            // Cut short by the field's limit: only a copy, so that the source
            // does not lose what did not fit.
            event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            event->setDropAction(delivered.dropAction());
            event->accept();
        }
        return true;
    }

    // The field's own menu, with its paste trimmed as the keys' is.
    bool context_menu(QContextMenuEvent *event)
    {
        QMenu *menu = field->createStandardContextMenu();
        for (QAction *action : menu->actions()) {
            if (action->objectName() == QLatin1String("edit-paste")) {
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
};

} // namespace

void take_text_whole(QLineEdit *field, TextEnds ends)
{
    new TextTaker(field, ends);
}
