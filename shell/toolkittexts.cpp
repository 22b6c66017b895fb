// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "toolkittexts.h"

#include "qtcompat.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

// Loads the toolkit's Russian catalogue and installs it in the application, which owns the
// translator from then on; on failure the translator is deleted at once.
bool install_toolkit_russian_texts(QCoreApplication &application)
{
    auto *translator = new QTranslator(&application);
    if (!translator->load(u"qtbase_ru"_s, qtcompat::library_path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}
