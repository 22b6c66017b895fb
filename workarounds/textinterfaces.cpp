// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "textinterfaces.h"

#include "interfacefactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDateEdit>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextBrowser>
#include <QValidator>
#include <QVariant>

#include <algorithm>

namespace {

// A line edit as the toolkit presents it to assistive technology, but with
// its whole text as one run of text attributes. The toolkit's own gives every
// offset an empty run, and a screen reader that joins the runs reads the text
// without its last letter.
// Toolkit workaround (Qt 6.4): the line edit's own interface gives each offset an empty run of attributes.
// Guarded by test_accessibility::aFieldsTextIsOneRunToTheLastLetter.
//
// Assistive technology (speech input, automation) may change the text, as
// typing does and under the same rule and limit: what the field would
// refuse from the keyboard it refuses from them, and says why.
class LineEditInterface : public QAccessibleWidget,
                          public OwnAccessibleInterface,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    explicit LineEditInterface(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void deleteText(int start, int end) override
    {
        change(start, end, QString());
    }
    void insertText(int offset, const QString &text) override
    {
        change(offset, offset, text);
    }
    void replaceText(int start, int end, const QString &text) override
    {
        change(start, end, text);
    }
    void setText(QAccessible::Text type, const QString &text) override
    {
        if (type == QAccessible::Value)
            change(0, characterCount(), text);
        else
            QAccessibleWidget::setText(type, text);
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return edit()->text();
        QString text = QAccessibleWidget::text(type);
        if (text.isEmpty() && type == QAccessible::Description)
            text = edit()->placeholderText();
        return text;
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = edit()->isReadOnly();
        state.editable = !edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = edit()->selectionEnd();
        }
    }
    [[nodiscard]] int selectionCount() const override
    {
        return edit()->hasSelectedText() ? 1 : 0;
    }
    void addSelection(int start, int end) override
    {
        setSelection(0, start, end);
    }
    void removeSelection(int /*index*/) override
    {
        edit()->deselect();
    }
    void setSelection(int /*index*/, int start, int end) override
    {
        edit()->setSelection(start, end - start);
    }
    [[nodiscard]] int cursorPosition() const override
    {
        return edit()->cursorPosition();
    }
    void setCursorPosition(int position) override
    {
        edit()->setCursorPosition(position);
    }
    [[nodiscard]] QString text(int start, int end) const override
    {
        return edit()->text().mid(start, end - start);
    }
    [[nodiscard]] int characterCount() const override
    {
        return static_cast<int>(edit()->text().size());
    }
    [[nodiscard]] QRect characterRect(int offset) const override
    {
        const QString text = edit()->text();
        const QFontMetrics metrics = edit()->fontMetrics();
        const int left =
            edit()->contentsRect().left() + edit()->textMargins().left() + metrics.horizontalAdvance(text.left(offset));
        const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 0;
        const QRect local(left, (edit()->height() - metrics.height()) / 2, width, metrics.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    [[nodiscard]] int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override
    {
        edit()->setCursorPosition(end);
        edit()->setCursorPosition(start);
    }
    [[nodiscard]] QString attributes(int /*offset*/, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }

private:
    [[nodiscard]] QLineEdit *edit() const
    {
        return static_cast<QLineEdit *>(widget());
    }

    // Replaces the text from `start` to `end` with `text` as a paste over
    // that selection does: the field's validator and length limit decide,
    // and a refusal leaves the text as it was. A field that the operator
    // cannot type into now, read-only, disabled or hidden, takes nothing.
    void change(int start, int end, const QString &text)
    {
        QLineEdit *field = edit();
        if (field->isReadOnly() || !field->isEnabled() || !field->isVisible())
            return;
        const int size = characterCount();
        start = std::clamp(start, 0, size);
        end = std::clamp(end, start, size);
        // The toolkit would let in what fits of a longer text, cut, and a
        // text its validator would mend into another one (a date edit's
        // 31.04 into 30.04) is not what was asked for either.
        const QString wanted = field->text().left(start) + text + field->text().mid(end);
        QString judged = wanted;
        int position = start + int(text.size());
        if (wanted.size() > field->maxLength() ||
            (field->validator() &&
             (field->validator()->validate(judged, position) == QValidator::Invalid || judged != wanted))) {
            Q_EMIT field->inputRejected();
            return;
        }
        field->setSelection(start, end - start);
        field->insert(text);
    }
};

// A read-only text browser as assistive technology reads it, by its plain
// text. The toolkit's own looks past the end of the text for the place of
// the last letter and warns about it on the terminal.
// Toolkit workaround (Qt 6.4): a text browser's interface asks for the place past its last letter, and warns.
// Guarded by test_accessibility::theCardsContactsAreReadToTheLastLetter.
class TextBrowserInterface : public QAccessibleWidget, public OwnAccessibleInterface, public QAccessibleTextInterface
{
public:
    explicit TextBrowserInterface(QTextBrowser *browser) : QAccessibleWidget(browser, QAccessible::StaticText)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Named, as a label is, by the text it shows, and labelled by the caption
    // beside it, which says what the text is; a reader says a name that the
    // caption holds only once. With no text it is named by its caption, so
    // that a client reading names alone still knows what is empty.
    [[nodiscard]] QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return browser()->toPlainText();
        if (type == QAccessible::Name && browser()->accessibleName().isEmpty()) {
            const QString shown = browser()->toPlainText();
            return shown.isEmpty() ? caption() : shown;
        }
        return QAccessibleWidget::text(type);
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.selectableText = true;
        return state;
    }

    void selection(int index, int *start, int *end) const override
    {
        const QTextCursor cursor = browser()->textCursor();
        *start = *end = 0;
        if (index == 0 && cursor.hasSelection()) {
            *start = cursor.selectionStart();
            *end = cursor.selectionEnd();
        }
    }
    [[nodiscard]] int selectionCount() const override
    {
        return browser()->textCursor().hasSelection() ? 1 : 0;
    }
    void addSelection(int start, int end) override
    {
        setSelection(0, start, end);
    }
    void removeSelection(int /*index*/) override
    {
        QTextCursor cursor = browser()->textCursor();
        cursor.clearSelection();
        browser()->setTextCursor(cursor);
    }
    void setSelection(int /*index*/, int start, int end) override
    {
        QTextCursor cursor = browser()->textCursor();
        cursor.setPosition(clamped(start));
        cursor.setPosition(clamped(end), QTextCursor::KeepAnchor);
        browser()->setTextCursor(cursor);
    }
    [[nodiscard]] int cursorPosition() const override
    {
        return browser()->textCursor().position();
    }
    void setCursorPosition(int position) override
    {
        setSelection(0, position, position);
    }
    [[nodiscard]] QString text(int start, int end) const override
    {
        return browser()->toPlainText().mid(start, end - start);
    }
    [[nodiscard]] int characterCount() const override
    {
        return static_cast<int>(browser()->toPlainText().size());
    }
    [[nodiscard]] QRect characterRect(int offset) const override
    {
        QTextCursor cursor(browser()->document());
        cursor.setPosition(clamped(offset));
        const QRect place = browser()->cursorRect(cursor);
        return QRect(browser()->viewport()->mapToGlobal(place.topLeft()), place.size());
    }
    [[nodiscard]] int offsetAtPoint(const QPoint &point) const override
    {
        return browser()->cursorForPosition(browser()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int /*end*/) override
    {
        QTextCursor cursor(browser()->document());
        cursor.setPosition(clamped(start));
        browser()->setTextCursor(cursor);
        browser()->ensureCursorVisible();
    }
    [[nodiscard]] QString attributes(int /*offset*/, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }

private:
    [[nodiscard]] QTextBrowser *browser() const
    {
        return static_cast<QTextBrowser *>(widget());
    }
    // The text of the caption that labels the browser, without its colon.
    [[nodiscard]] QString caption() const
    {
        const auto labels = relations(QAccessible::Label);
        for (const auto &label : labels) {
            QString text = label.first->text(QAccessible::Name).trimmed();
            if (text.endsWith(u':'))
                text.chop(1);
            if (!text.isEmpty())
                return text;
        }
        return QString();
    }
    [[nodiscard]] int clamped(int offset) const
    {
        return std::clamp(offset, 0, characterCount());
    }
};

bool is_plain_line_edit(QObject *object)
{
    auto *edit = qobject_cast<QLineEdit *>(object);
    return edit && edit->metaObject() == &QLineEdit::staticMetaObject && edit->echoMode() == QLineEdit::Normal;
}

bool is_read_only_browser(QObject *object)
{
    auto *browser = qobject_cast<QTextBrowser *>(object);
    return browser && browser->metaObject() == &QTextBrowser::staticMetaObject && browser->isReadOnly();
}

// A spin box or date edit as assistive technology reads and sets it: its
// text is its line edit's, read whole and changed under the field's rules
// as typing changes it, and a value outside its range is refused, as its
// keys refuse a digit past it, with the field's explanation. The toolkit's
// own sets the text it is given without asking the field's validator, so
// that the field showed "1x.03.1980", and clamps a value out of range.
// Toolkit workaround (Qt 6.4): a spin box's accessible text is set without its validator, and its value clamped.
// Guarded by atspi_fields.py and test_accessibility::assistiveTechnologySetsTheNumbersUnderTheirRules.
class SpinBoxInterface : public QAccessibleWidget,
                         public OwnAccessibleInterface,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface,
                         public QAccessibleValueInterface
{
public:
    explicit SpinBoxInterface(QAbstractSpinBox *box) : QAccessibleWidget(box, QAccessible::SpinBox)
    {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(type);
    }

    // The value, for a spin box of numbers; a date edit has none.
    [[nodiscard]] QVariant currentValue() const override
    {
        return box()->property("value");
    }
    void setCurrentValue(const QVariant &value) override
    {
        QLineEdit *edit = line_edit();
        if (!edit || edit->isReadOnly() || !box()->isEnabled() || !box()->isVisible() || !currentValue().isValid())
            return;
        bool number = false;
        const double wanted = value.toDouble(&number);
        if (!number || wanted < minimumValue().toDouble() || wanted > maximumValue().toDouble()) {
            Q_EMIT edit->inputRejected();
            return;
        }
        box()->setProperty("value", value);
    }
    [[nodiscard]] QVariant maximumValue() const override
    {
        return box()->property("maximum");
    }
    [[nodiscard]] QVariant minimumValue() const override
    {
        return box()->property("minimum");
    }
    [[nodiscard]] QVariant minimumStepSize() const override
    {
        return box()->property("singleStep");
    }

    // The field selects the value, or the part of the date, that the keys
    // now change, which the value and the part's notice already say: told
    // as a selection, a reader says "10 unselected, 05 selected" at each
    // part and "text unselected" at the first digit typed over it.
    void selection(int /*index*/, int *start, int *end) const override
    {
        *start = *end = 0;
    }
    [[nodiscard]] int selectionCount() const override
    {
        return 0;
    }
    void addSelection(int start, int end) override
    {
        if (QAccessibleTextInterface *line = text_of_line())
            line->addSelection(start, end);
    }
    void removeSelection(int index) override
    {
        if (QAccessibleTextInterface *line = text_of_line())
            line->removeSelection(index);
    }
    void setSelection(int index, int start, int end) override
    {
        if (QAccessibleTextInterface *line = text_of_line())
            line->setSelection(index, start, end);
    }
    [[nodiscard]] int cursorPosition() const override
    {
        QAccessibleTextInterface *line = text_of_line();
        return line ? line->cursorPosition() : 0;
    }
    void setCursorPosition(int position) override
    {
        if (QAccessibleTextInterface *line = text_of_line())
            line->setCursorPosition(position);
    }
    [[nodiscard]] QString text(int start, int end) const override
    {
        QAccessibleTextInterface *line = text_of_line();
        return line ? line->text(start, end) : QString();
    }
    [[nodiscard]] int characterCount() const override
    {
        QAccessibleTextInterface *line = text_of_line();
        return line ? line->characterCount() : 0;
    }
    [[nodiscard]] QRect characterRect(int offset) const override
    {
        QAccessibleTextInterface *line = text_of_line();
        return line ? line->characterRect(offset) : QRect();
    }
    [[nodiscard]] int offsetAtPoint(const QPoint &point) const override
    {
        QAccessibleTextInterface *line = text_of_line();
        return line ? line->offsetAtPoint(point) : -1;
    }
    void scrollToSubstring(int start, int end) override
    {
        if (QAccessibleTextInterface *line = text_of_line())
            line->scrollToSubstring(start, end);
    }
    [[nodiscard]] QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = 0;
        QAccessibleTextInterface *line = text_of_line();
        return line ? line->attributes(offset, start, end) : QString();
    }

    void deleteText(int start, int end) override
    {
        replaceText(start, end, QString());
    }
    void insertText(int offset, const QString &text) override
    {
        replaceText(offset, offset, text);
    }
    void replaceText(int start, int end, const QString &text) override
    {
        auto *numbers = qobject_cast<QSpinBox *>(box());
        QAccessibleEditableTextInterface *line = editable_line();
        if (!line)
            return;
        if (!numbers) {
            line->replaceText(start, end, text);
            return;
        }
        // A number is taken with or without the field's words around it
        // ("7", "7 лет"), as the value it names, under the value's rules.
        const QString shown = box()->text();
        const int size = int(shown.size());
        start = std::clamp(start, 0, size);
        end = std::clamp(end, start, size);
        QString wanted = (shown.left(start) + text + shown.mid(end)).trimmed();
        const QString prefix = numbers->prefix().trimmed();
        const QString suffix = numbers->suffix().trimmed();
        if (!prefix.isEmpty() && wanted.startsWith(prefix))
            wanted = wanted.mid(prefix.size()).trimmed();
        if (!suffix.isEmpty() && wanted.endsWith(suffix))
            wanted.chop(suffix.size());
        bool number = false;
        const int value = wanted.trimmed().toInt(&number);
        if (number)
            setCurrentValue(value);
        else if (QLineEdit *edit = line_edit(); edit && box()->isEnabled() && box()->isVisible())
            Q_EMIT edit->inputRejected();
    }
    void setText(QAccessible::Text type, const QString &text) override
    {
        if (type == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(type, text);
    }

private:
    [[nodiscard]] QAbstractSpinBox *box() const
    {
        return static_cast<QAbstractSpinBox *>(widget());
    }
    // The field's line edit, which holds its text.
    [[nodiscard]] QLineEdit *line_edit() const
    {
        return box()->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    }
    [[nodiscard]] QAccessibleInterface *line() const
    {
        QLineEdit *edit = line_edit();
        return edit ? QAccessible::queryAccessibleInterface(edit) : nullptr;
    }
    [[nodiscard]] QAccessibleTextInterface *text_of_line() const
    {
        QAccessibleInterface *edit = line();
        return edit ? edit->textInterface() : nullptr;
    }
    [[nodiscard]] QAccessibleEditableTextInterface *editable_line() const
    {
        QAccessibleInterface *edit = line();
        return edit ? edit->editableTextInterface() : nullptr;
    }
};

bool is_spin_box(QObject *object)
{
    auto *box = qobject_cast<QAbstractSpinBox *>(object);
    return box &&
           (box->metaObject() == &QSpinBox::staticMetaObject || box->metaObject() == &QDateEdit::staticMetaObject);
}

QAccessibleInterface *text_interface(const QString & /*class_name*/, QObject *object)
{
    if (is_plain_line_edit(object))
        return new LineEditInterface(static_cast<QLineEdit *>(object));
    if (is_read_only_browser(object))
        return new TextBrowserInterface(static_cast<QTextBrowser *>(object));
    if (is_spin_box(object))
        return new SpinBoxInterface(static_cast<QAbstractSpinBox *>(object));
    return nullptr;
}

bool is_text_field(QObject *object)
{
    return is_plain_line_edit(object) || is_read_only_browser(object) || is_spin_box(object);
}

} // namespace

void read_texts_whole(QWidget *window)
{
    use_interface_factory(window, text_interface, is_text_field);
}
