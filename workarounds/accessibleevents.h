// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

// Keeps from assistive technology the toolkit's news that would mislead a
// screen reader: changes in hidden fields' text, a selection told outside
// the focus or twice through a spin box, a focus that has already moved on;
// and tells, beside a part being shown or hidden, that it is visible or not.
// Once for the application.
void filter_accessibility_events();
