// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The user actions: each driven through the widgets and timed beside its floor.
#pragma once

namespace bench {

class Table;
struct Options;

void measure_actions(Table &table, const Options &options);

} // namespace bench
