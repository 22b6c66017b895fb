// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// Memory: resident memory and heap right after start and after 100 records.
#pragma once

namespace bench {

class Table;
struct Options;

// Fills a fresh window in this process and prints what memory it holds.
int memory_child();

// The same for the bare form's list given the same rows, without the window.
int memory_list_child();

void measure_memory(Table &table, const Options &options);

} // namespace bench
