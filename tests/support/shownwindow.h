// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <memory>

class zarvinMainWindow;

namespace zarvin_test {

// A new window, shown and active, as a person finds it when the program has
// started; null when it does not become active.
[[nodiscard]] std::unique_ptr<zarvinMainWindow> shown_window();

} // namespace zarvin_test
