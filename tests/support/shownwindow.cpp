// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "shownwindow.h"

#include "zarvinmainwindow.h"

#include <QTest>

namespace zarvin_test {

// Builds and shows a main window, then waits for it to become active; if the wait runs out, the
// window is destroyed on return.
std::unique_ptr<zarvinMainWindow> shown_window()
{
    auto window = std::make_unique<zarvinMainWindow>();
    window->show();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

} // namespace zarvin_test
