// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "accessibility.h"

#include "dateentry.h"
#include "qtcompat.h"
#include "visiblestate.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTextBrowser>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Where the window keeps its last notice for a screen reader: a part of the
// window without size, which shows nothing and takes no input. Before Qt 6.8
// the toolkit has no announcements, and a notification that appears is how a
// reader is handed a sentence: it speaks it the moment it appears.
const QString NOTICE_OBJECT_NAME = u"spokenNotice"_s;

QAccessibleInterface *notice_interface(const QString & /*class_name*/, QObject *object)
{
    if (object->isWidgetType() && object->objectName() == NOTICE_OBJECT_NAME)
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

QWidget *notice_of(QWidget *window)
{
    if (auto *notice = window->findChild<QWidget *>(NOTICE_OBJECT_NAME, Qt::FindDirectChildrenOnly))
        return notice;
    static const bool factory_installed = [] {
        QAccessible::installFactory(notice_interface);
        return true;
    }();
    Q_UNUSED(factory_installed);
    auto *notice = new QWidget(window);
    notice->setObjectName(NOTICE_OBJECT_NAME);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->setFocusPolicy(Qt::NoFocus);
    notice->setGeometry(0, 0, 0, 0);
    notice->show();
    return notice;
}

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
        // The toolkit would let in what fits of a longer text, cut.
        if (size - (end - start) + text.size() > field->maxLength()) {
            Q_EMIT field->inputRejected();
            return;
        }
        field->setSelection(start, end - start);
        field->insert(text);
    }
};

// A read-only text browser as assistive technology reads it, by its plain
// text. The toolkit's own looks past the end of the text for the place of
// the last letter and warns about it on the terminal, and names the browser
// after its caption, which a reader then says twice.
class TextBrowserInterface : public QAccessibleWidget, public QAccessibleTextInterface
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

    // Named, as a label is, by the text it shows: the caption beside it
    // labels it and says what the text is.
    [[nodiscard]] QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value || (type == QAccessible::Name && browser()->accessibleName().isEmpty()))
            return browser()->toPlainText();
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

// A stack of pages without a name of its own, such as the one that holds the
// editor's buttons, is only a means of the layout: it is a plain grouping
// without a name, which a screen reader passes over, not a "layered pane" it
// says each time the focus enters it, nor named after the group box around
// it, which the reader has just said. A stack given a name is the layered
// pane it is.
bool is_stack(QObject *object)
{
    return qobject_cast<QStackedWidget *>(object);
}

// Toolkit workaround (Qt 6.4, with Orca 43): a stack of pages is a layered pane named after the group box around it.
// Guarded by orca_transcript.py's NEVER_HEARD and its first step.
class LayoutStackInterface : public QAccessibleWidget
{
public:
    explicit LayoutStackInterface(QWidget *stack) : QAccessibleWidget(stack, QAccessible::LayeredPane)
    {}

    [[nodiscard]] QAccessible::Role role() const override
    {
        return widget()->accessibleName().isEmpty() ? QAccessible::Grouping : QAccessible::LayeredPane;
    }

    [[nodiscard]] QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name)
            return widget()->accessibleName();
        return QAccessibleWidget::text(type);
    }

    // The pages are its children, in their order, as in the toolkit's own;
    // only the page shown is under the pointer.
    [[nodiscard]] int childCount() const override
    {
        return stack()->count();
    }
    [[nodiscard]] QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < stack()->count() ? QAccessible::queryAccessibleInterface(stack()->widget(index))
                                                      : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? stack()->indexOf(qobject_cast<QWidget *>(child->object())) : -1;
    }
    [[nodiscard]] QAccessibleInterface *childAt(int x, int y) const override
    {
        QWidget *page = stack()->currentWidget();
        if (!stack()->isVisible() || !page || !page->rect().contains(page->mapFromGlobal(QPoint(x, y))))
            return nullptr;
        return QAccessible::queryAccessibleInterface(page);
    }

private:
    [[nodiscard]] QStackedWidget *stack() const
    {
        return static_cast<QStackedWidget *>(widget());
    }
};

QAccessibleInterface *text_interface(const QString & /*class_name*/, QObject *object)
{
    if (is_plain_line_edit(object))
        return new LineEditInterface(static_cast<QLineEdit *>(object));
    if (is_read_only_browser(object))
        return new TextBrowserInterface(static_cast<QTextBrowser *>(object));
    if (is_stack(object))
        return new LayoutStackInterface(static_cast<QWidget *>(object));
    return nullptr;
}

bool is_own_interface(QAccessibleInterface *made)
{
    return dynamic_cast<LineEditInterface *>(made) || dynamic_cast<TextBrowserInterface *>(made) ||
           dynamic_cast<LayoutStackInterface *>(made);
}

QString section_word(QDateTimeEdit::Section section)
{
    switch (section) {
    case QDateTimeEdit::DaySection:
        return u"день"_s;
    case QDateTimeEdit::MonthSection:
        return u"месяц"_s;
    case QDateTimeEdit::YearSection:
        return u"год"_s;
    default:
        return QString();
    }
}

// The toolkit tells assistive technology of every change to a field's text,
// shown or not. The editor is filled while it is hidden, just before the
// focus enters it, and a screen reader that learns of the filling after the
// focus has arrived takes it for the focus arriving, and then never says what
// the field is. What happens in a hidden field's text is not told: a reader
// reads the text as it is once the field is shown.
QAccessible::UpdateHandler next_handler = nullptr;

bool is_hidden_text_change(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::ValueChanged:
        break;
    default:
        return false;
    }
    QObject *object = event->object();
    return object && object->isWidgetType() && !static_cast<QWidget *>(object)->isVisible();
}

// The object the screen reader was last told has the focus.
QPointer<QObject> focus_told;

// A field's text is selected or let go of as the focus comes and goes: the
// toolkit selects a field's text as Tab enters it, before it tells of the
// new focus, and lets the selection go once the focus has left. A reader
// says each as news of its own, "0 selected" before the field's name and
// "no text selected" after it has left. The selection of a field that has
// not been told to have the focus is not told; the reader says the
// selected text with the field as the focus arrives.
// Toolkit workaround (Qt 6.4, with Orca 43): a field's selection is told before its focus, and after the focus left.
// Guarded by orca_transcript.py's NEVER_HEARD_AFTER_TAB.
bool is_selection_outside_focus(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::TextSelectionChanged)
        return false;
    QObject *object = event->object();
    if (!object || !object->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(object);
    const auto *told = qobject_cast<QWidget *>(focus_told.data());
    return !widget->hasFocus() || !told ||
           !(told == widget || told->isAncestorOf(widget) || widget->isAncestorOf(told));
}

// The toolkit tells of a widget's focus once the widget's own focus event
// has been handled. When that handling moves the focus on (Tab into a group
// of options lands on the checked one), the toolkit tells of the second
// widget and then of the first, and a reader takes the first for the focus.
// The focus of a widget that no longer has it is not told.
// Toolkit workaround (Qt 6.4): a focus moved on within the focus event is told after the focus that replaced it.
// Guarded by orca_transcript.py's step "Shift+Tab back into the groups lands on the checked options".
bool is_stale_focus(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::Focus || event->child() >= 0)
        return false;
    QObject *object = event->object();
    return object && object->isWidgetType() && QApplication::focusWidget() &&
           !static_cast<QWidget *>(object)->hasFocus();
}

// A spin box's text is told through the spin box: a move of its cursor, and
// the selection that a reader works out from it. The toolkit tells the
// selection of the line edit inside it too, and the reader says the same
// selected text again ("05 selected, 05 selected" as Tab moves on to the
// month).
// Toolkit workaround (Qt 6.4, with Orca 43): a spin box's selection is told through the spin box and its line edit.
// Guarded by orca_transcript.py's steps "Tab to the month" and "Up in the salary, said once".
bool is_selection_inside_spin_box(QAccessibleEvent *event)
{
    QObject *object = event->object();
    return event->type() == QAccessible::TextSelectionChanged && object &&
           qobject_cast<QAbstractSpinBox *>(object->parent());
}

void tell_unless_hidden(QAccessibleEvent *event)
{
    if (is_stale_focus(event))
        return;
    if (event->type() == QAccessible::Focus)
        focus_told = event->object();
    if (is_hidden_text_change(event) || is_selection_outside_focus(event) || is_selection_inside_spin_box(event))
        return;
    if (next_handler) {
        next_handler(event);
    } else {
        // Without a handler the toolkit hands the event to the platform itself.
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(tell_unless_hidden);
    }
    if (event->type() == QAccessible::ObjectShow || event->type() == QAccessible::ObjectHide)
        tell_visible_state(event->accessibleInterface(), event->type() == QAccessible::ObjectShow);
}

class ActivationWatcher : public QObject
{
public:
    ActivationWatcher(QWidget *window, std::function<QString()> notice)
        : QObject(window), window(window), notice(std::move(notice))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The toolkit gives the window's focus widget the focus after the
        // window is told that it is active; a notice given before would be
        // cut short by the reader's words for the focus.
        if (watched == window && event->type() == QEvent::WindowActivate) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const QString text = notice();
                    if (!text.isEmpty() && window->isActiveWindow())
                        announce(window, text);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget *window;
    std::function<QString()> notice;
};

} // namespace

QString spoken_words(QString text)
{
    return text.replace(u"\u0043лесарь"_s, u"Слесарь"_s).replace(u"Обазование"_s, u"Образование"_s);
}

void announce(QWidget *context, const QString &shown_text)
{
    const QString text = spoken_words(shown_text);
    QWidget *notice = notice_of(context->window());
    notice->setAccessibleName(text);
#if ZARVIN_HAS_ACCESSIBLE_ANNOUNCEMENTS
    QAccessibleAnnouncementEvent event(context, text);
    QAccessible::updateAccessibility(&event);
#else
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

void setup_screen_reader(QWidget *window, QStackedWidget *pages, QDateTimeEdit *date,
                         std::function<QString()> on_activation)
{
    // A screen reader says the pages' stack, not the page itself, as the
    // focus enters it: the stack carries the name of the page it shows.
    const auto name_pages = [pages] {
        pages->setAccessibleName(pages->currentWidget()->accessibleName());
    };
    name_pages();
    QObject::connect(pages, &QStackedWidget::currentChanged, pages, name_pages);
    new ActivationWatcher(window, std::move(on_activation));
    static const bool texts_read_whole = [] {
        QAccessible::installFactory(text_interface);
        return true;
    }();
    Q_UNUSED(texts_read_whole);
    // The buttons and groups whose captions keep the form's own spelling.
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if ((button->accessibleName().isEmpty() || button->accessibleName() == button->text()) &&
            spoken_words(button->text()) != button->text())
            button->setAccessibleName(spoken_words(button->text()));
    }
    for (QGroupBox *group : window->findChildren<QGroupBox *>()) {
        if ((group->accessibleName().isEmpty() || group->accessibleName() == group->title()) &&
            spoken_words(group->title()) != group->title())
            group->setAccessibleName(spoken_words(group->title()));
    }
    // The fields' interfaces may have been made while the form was built.
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!is_plain_line_edit(widget) && !is_read_only_browser(widget) && !is_stack(widget))
            continue;
        QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
        if (made && !is_own_interface(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
    static const QAccessible::UpdateHandler handler_before = QAccessible::installUpdateHandler(tell_unless_hidden);
    next_handler = handler_before;

    // The part is the field's description, which a reader says as the focus
    // arrives; a reader does not say a changed description, so a change of
    // the part while the focus stays is announced.
    auto *editor = date->findChild<QLineEdit *>();
    // Whether the focus has settled in the field: the part it chooses as the
    // focus arrives is said with the focus.
    auto settled = std::make_shared<bool>(false);
    const auto describe = [date, settled] {
        const DateEntry *entry = DateEntry::of(date);
        const QDateTimeEdit::Section section = entry ? entry->section() : date->currentSection();
        const QString part = date->hasFocus() ? section_word(section) : QString();
        if (part == date->accessibleDescription())
            return;
        date->setAccessibleDescription(part);
        if (*settled && !part.isEmpty())
            announce(date, part);
    };
    QObject::connect(editor, &QLineEdit::cursorPositionChanged, date, describe);
    QObject::connect(editor, &QLineEdit::selectionChanged, date, describe);
    if (const DateEntry *entry = DateEntry::of(date))
        QObject::connect(entry, &DateEntry::sectionMoved, date, describe);
    // The toolkit reports the new focus once the field has taken it and
    // chosen its part.
    QObject::connect(qApp, &QApplication::focusChanged, date, [date, describe, settled](QWidget *old, QWidget *now) {
        if (now == date || old == date) {
            *settled = false;
            describe();
            *settled = now == date;
        }
    });
}
