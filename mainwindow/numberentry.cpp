// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "numberentry.h"

#include "editorhints.h"
#include "recordcard.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// Stands between a spin box and its events so that unfinished text outlives the moments when the
// toolkit would replace it. The filter sees an event before the field does: a key press is noted
// first, so that a refusal raised while the field handles that key can tell a digit from another
// key. Each change of the text, the filter's own restoring included, sets the italics anew. The
// object is a child of the field and is deleted with it.
class NumberKeeper : public QObject
{
public:
    NumberKeeper(QSpinBox *field, std::function<QString()> needed, std::function<QString(bool digit)> refused)
        : QObject(field), field(field), editor(field->findChild<QLineEdit *>()), needed(std::move(needed))
    {
        field->installEventFilter(this);
        QObject::connect(editor, &QLineEdit::inputRejected, field, [this, refused = std::move(refused)] {
            explain_at(this->field, refused(last_key_digit));
        });
        QObject::connect(editor, &QLineEdit::textChanged, field, [this] {
            mark_unfinished(editor, !this->field->hasAcceptableInput());
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != field)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            const QString text = key->text();
            last_key_digit = text.size() == 1 && text.front() >= u'0' && text.front() <= u'9';
            if ((key->key() == Qt::Key_Enter || key->key() == Qt::Key_Return) && !field->hasAcceptableInput()) {
                explain_at(field, needed());
                // Taken here, Enter never reaches the field, which would put its last valid value
                // back.
                return true;
            }
            return false;
        }
        case QEvent::FocusOut:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::LocaleChange: {
            if (field->hasAcceptableInput())
                return false;
            // Toolkit workaround (Qt 6.4, 6.8, 5.15): a spin box puts the
            // text of its last valid value back on these events. Guarded by
            // test_typed_values::leavingAFieldKeepsWhatWasTyped.
            const QString typed = editor->text();
            const int cursor = editor->cursorPosition();
            // The field handles the event first, then its text is overwritten. Called directly,
            // event() doesn't pass through this filter again; the cast is needed because QObject
            // declares it public and the spin box protected.
            static_cast<QObject *>(field)->event(event);
            editor->setText(typed);
            // setText() leaves the cursor at the end, so its place is put back.
            editor->setCursorPosition(cursor);
            return true;
        }
        default:
            return false;
        }
    }

private:
    QSpinBox *field;
    QLineEdit *editor;
    std::function<QString()> needed;
    // Whether the key last pressed in the field was a digit.
    bool last_key_digit = false;
};

} // namespace

void keep_typed_number(QSpinBox *field, std::function<QString()> needed, std::function<QString(bool digit)> refused)
{
    new NumberKeeper(field, std::move(needed), std::move(refused));
}

void mark_unfinished(QLineEdit *editor, bool unfinished)
{
    // An unchanged style sets no font, sparing the editor a font change at each keystroke.
    if (editor->font().italic() == unfinished)
        return;
    QFont font = editor->font();
    font.setItalic(unfinished);
    editor->setFont(font);
}

void follow_years_word(QSpinBox *years)
{
    // At 21 the suffix becomes " год", at 22 " года", at 11 " лет".
    QObject::connect(years, qOverload<int>(&QSpinBox::valueChanged), years, [years](int value) {
        years->setSuffix(QLatin1Char(' ') + years_word(value));
    });
}
