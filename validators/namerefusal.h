// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QString>

// Why LineEditNameValidator refuses `candidate`, the text an edit of the
// full-name field would have left: one or two short Russian sentences that
// name the first thing wrong and the character or key that makes it so, for
// the operator to read at the field. The length is judged first, as the
// validator judges it, then the characters from the left. Empty when the
// validator accepts the text.
[[nodiscard]] QString name_refusal(const QString &candidate);
