// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

class QCoreApplication;

// Makes the toolkit's own texts that the operator meets (the context menus of
// the text fields, the spin boxes' step actions) Russian, from the toolkit's
// Russian catalogue, whatever the system's locale. The program's own texts
// are not in that catalogue and stay as they are. Does nothing when the
// catalogue is not installed; returns whether it was.
bool install_toolkit_russian_texts(QCoreApplication &application);
