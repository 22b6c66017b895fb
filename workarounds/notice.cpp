// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "notice.h"

#include "qtcompat.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Where the window keeps its notices for a screen reader: parts of the
// window without size, which show nothing and take no input. Before Qt 6.8
// the toolkit has no announcements, and a notification that appears is how a
// reader is handed a sentence: it speaks it the moment it appears.
// Toolkit workaround (Qt 6.4, with Orca 43): no announcements; a notification's name is read when its news is.
// Guarded by orca_transcript.py's step "two refused keys at once, both said".
//
// A reader asks for the notification's name when it comes to the news that
// it appeared, which may be after the next notice: one notification whose
// name changed would be heard with the later sentence twice. The notices
// take turns among a few notifications, each keeping its sentence until its
// turn comes again; the one named "spokenNotice" holds the last.
const QString NOTICE_OBJECT_NAME = u"spokenNotice"_s;
const QString EARLIER_NOTICE_OBJECT_NAME = u"spokenNoticeEarlier"_s;
const char *const NOTICE_PROPERTY = "zarvinNotice";
constexpr int NOTICES_IN_TURN = 4;

QAccessibleInterface *notice_interface(const QString & /*class_name*/, QObject *object)
{
    if (object->isWidgetType() && object->property(NOTICE_PROPERTY).toBool())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

QWidget *new_notice(QWidget *window)
{
    static const bool factory_installed = [] {
        QAccessible::installFactory(notice_interface);
        return true;
    }();
    Q_UNUSED(factory_installed);
    auto *notice = new QWidget(window);
    notice->setObjectName(EARLIER_NOTICE_OBJECT_NAME);
    notice->setProperty(NOTICE_PROPERTY, true);
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->setFocusPolicy(Qt::NoFocus);
    notice->setGeometry(0, 0, 0, 0);
    notice->show();
    return notice;
}

// The notification whose turn it is, named as the one holding the last
// notice; the one that held it before keeps its text under another name.
QWidget *next_notice(QWidget *window)
{
    QList<QWidget *> notices;
    for (QObject *child : window->children()) {
        if (child->isWidgetType() && child->property(NOTICE_PROPERTY).toBool())
            notices.append(static_cast<QWidget *>(child));
    }
    qsizetype last = -1;
    for (qsizetype i = 0; i < notices.size(); ++i) {
        if (notices.at(i)->objectName() == NOTICE_OBJECT_NAME)
            last = i;
    }
    // Each is made as its first sentence comes, so that none appears to a
    // reader without one.
    if (last + 1 == notices.size() && notices.size() < NOTICES_IN_TURN)
        notices.append(new_notice(window));
    QWidget *next = notices.at((last + 1) % notices.size());
    if (last >= 0)
        notices.at(last)->setObjectName(EARLIER_NOTICE_OBJECT_NAME);
    next->setObjectName(NOTICE_OBJECT_NAME);
    return next;
}

} // namespace

void announce(QWidget *context, const QString &text)
{
    QWidget *notice = next_notice(context->window());
    notice->setAccessibleName(text);
#if ZARVIN_HAS_ACCESSIBLE_ANNOUNCEMENTS
    QAccessibleAnnouncementEvent event(context, text);
    QAccessible::updateAccessibility(&event);
#else
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}
