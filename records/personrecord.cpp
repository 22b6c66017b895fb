// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#include "personrecord.h"

#include "qtcompat.h"

using namespace Qt::StringLiterals;

QString list_item_text(const PersonRecord &record)
{
    // Empty parts keep their separators: fio "A", no profession and experience 0 give "A, , 0".
    return record.fio + u", "_s + record.profession + u", "_s + QString::number(record.experience, 10);
}
