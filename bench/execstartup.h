// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// Start-up from exec: the program itself started on an X server until its
// first frame is there, beside a bare program that shows the same form.
#pragma once

namespace bench {

class Table;
struct Options;

void measure_exec_startup(Table &table, const Options &options);

} // namespace bench
