// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "visiblestate.h"

#include "qtcompat.h"

#include <QAccessible>

#if ZARVIN_HAS_ATSPI
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#endif

using namespace Qt::StringLiterals;

#if ZARVIN_HAS_ATSPI
// Toolkit workaround (Qt 6.4, AT-SPI bridge): a widget shown or hidden is told as a change of "showing" alone,
// never of "visible". Guarded by orca_transcript.py's flat review of the card after the editor's.
void tell_visible_state(QAccessibleInterface *object, bool visible)
{
    // The toolkit's own connection to the accessibility bus, under the name
    // it gives it, and its way of naming an object there.
    const QDBusConnection bus(u"a11y"_s);
    if (!bus.isConnected() || !object || !object->isValid())
        return;
    const QString path = u"/org/a11y/atspi/accessible/"_s + QString::number(QAccessible::uniqueId(object));
    QDBusMessage signal = QDBusMessage::createSignal(path, u"org.a11y.atspi.Event.Object"_s, u"StateChanged"_s);
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(u"/org/a11y/atspi/accessible/root"_s);
    application.endStructure();
    signal << u"visible"_s << (visible ? 1 : 0) << 0 << QVariant::fromValue(QDBusVariant(0))
           << QVariant::fromValue(application);
    bus.send(signal);
}
#else
void tell_visible_state(QAccessibleInterface * /*object*/, bool /*visible*/)
{}
#endif
