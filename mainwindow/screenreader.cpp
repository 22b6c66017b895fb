// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "screenreader.h"

#include "accessibleevents.h"
#include "dateentry.h"
#include "layoutparts.h"
#include "notice.h"
#include "qtcompat.h"
#include "textinterfaces.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QStackedWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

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
                        say(window, text);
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

void say(QWidget *context, const QString &shown_text)
{
    announce(context, spoken_words(shown_text));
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
    read_texts_whole(window);
    pass_over_layout_parts(window);
    filter_accessibility_events();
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
            say(date, part);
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
