// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The bare form as a program of its own: the window's form built by uic on a
// plain QMainWindow, turned to the start page, shown, and the event loop; none
// of the program's own work. The benchmark starts it beside the program.
#include "ui_zarvinmainwindow.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    Ui::zarvinMainWindowClass form;
    form.setupUi(&window);
    form.stackedWidget_info->setCurrentIndex(1);
    window.show();
    return application.exec();
}
