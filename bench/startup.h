// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// Start-up: building, showing and first painting the window, beside its floors.
#pragma once

#include <QString>

#include <optional>

namespace bench {

class Table;
struct Options;

// The bare form shows its first page, the editor; the window shows the start
// page. FormOnStartPage is the bare form turned to the start page before it
// is shown, so that it paints what the window paints: the difference between
// the two is the window's own work.
enum class Variant { Empty, Form, FormOnStartPage, Window };

// The variant that --startup names: empty, form, form-start or window.
std::optional<Variant> variant_named(const QString &name);

// One cold start-up of the variant in this process; prints what it measured.
int startup_child(Variant variant);

void measure_startup(Table &table, const Options &options);

} // namespace bench
