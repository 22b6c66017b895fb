// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QAccessible>

class QObject;
class QWidget;

// What every interface the program makes for assistive technology also is,
// to tell it from the toolkit's own.
class OwnAccessibleInterface
{
public:
    virtual ~OwnAccessibleInterface() = default;
};

// Installs `factory`, once for the application, for the widgets that
// `takes` names, and drops the interfaces the toolkit already made for such
// widgets of `window` while the form was built: they are made anew, by
// `factory`, when next asked for.
void use_interface_factory(QWidget *window, QAccessible::InterfaceFactory factory, bool (*takes)(QObject *object));
