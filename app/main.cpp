// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "commandline.h"
#include "graphicalsession.h"
#include "logging.h"
#include "programicon.h"
#include "qtcompat.h"
#include "scalefactors.h"
#include "termination.h"
#include "threadstart.h"
#include "toolkittexts.h"
#include "zarvinmainwindow.h"

#include <QApplication>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    keep_threads_small();
    // The names by which a desktop shell matches the window with the
    // program's desktop entry (data/org.example.zarvin.desktop) and its icon:
    // the application name is the window class, the desktop file name the
    // Wayland app_id.
    QApplication::setApplicationName(program_id());
    QApplication::setApplicationVersion(QStringLiteral(ZARVIN_VERSION));
    QApplication::setDesktopFileName(program_id());
    if (const std::optional<int> answered = answer_command_line(argc, argv))
        return *answered;
    ignore_unusable_scale_factors();
    end_when_memory_runs_out();
    draw_without_opengl();
    expect_graphical_session();
    QApplication application(argc, argv);
    graphical_session_opened();
    quit_on_termination_signals(application);
    if (!install_toolkit_russian_texts(application))
        qCInfo(zarvin_log, "The toolkit's Russian catalogue did not load: its own texts stay untranslated");
    zarvinMainWindow window(nullptr, {});
#ifndef Q_OS_WIN
    // On Windows the windows take the executable's own icon.
    give_program_icon_after_first_frame(window);
#endif
    window.show();
    QObject::connect(&application, SIGNAL(lastWindowClosed()), &application, SLOT(quit()));
    return application.exec();
}
