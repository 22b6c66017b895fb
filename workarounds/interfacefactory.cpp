// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "interfacefactory.h"

#include <QAccessibleInterface>
#include <QList>
#include <QWidget>

// Puts the factory in place before looking at the widgets below `window`, so that an interface
// dropped here is remade through it.
void use_interface_factory(QWidget *window, QAccessible::InterfaceFactory factory, bool (*takes)(QObject *object))
{
    // Shared by every call: a second window passing the same function does not install it again.
    static QList<QAccessible::InterfaceFactory> installed;
    if (!installed.contains(factory)) {
        QAccessible::installFactory(factory);
        installed.append(factory);
    }
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!takes(widget))
            continue;
        // The query makes an interface where none is cached yet, by now through `factory`; the
        // cast below spares those.
        QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
        if (made && !dynamic_cast<OwnAccessibleInterface *>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}
