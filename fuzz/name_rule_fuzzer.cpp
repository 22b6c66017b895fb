// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// Checks LineEditNameValidator against the full-name rule written out as a
// regular expression, on any text: the validator answers Acceptable exactly
// for the names the expression matches, never answers Intermediate, and
// leaves its text and cursor arguments as they were; name_refusal gives a
// reason exactly for the texts the validator refuses.

#include "fuzzinput.h"
#include "lineeditnamevalidator.h"
#include "namerefusal.h"
#include "qtcompat.h"

#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// A name is empty, or one to three words parted by single spaces, or one or
// two such words followed by one space (the space before the next word is
// typed). A word is a capital A-Z or А-Я and then small a-z or а-я; Ё and ё
// lie outside those ranges. At most 45 UTF-16 units.
bool is_name(const QString &text)
{
    static const QRegularExpression rule(
        QRegularExpression::anchoredPattern(uR"((?:W(?: W){0,2}|W(?: W)? )?)"_s.replace(u'W', u"[A-ZА-Я][a-zа-я]*"_s)));
    // A surrogate is part of no letter, and the expression would not see it as
    // a unit of its own.
    for (const QChar c : text) {
        if (c.isSurrogate())
            return false;
    }
    return text.size() <= 45 && rule.match(text).hasMatch();
}

[[noreturn]] void fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "%s: \"%s\" (%lld units)\n", what, text.toUtf8().constData(),
                 static_cast<long long>(text.size()));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const LineEditNameValidator validator;

    const FuzzInput input = read_fuzz_input(data, size);
    QString text = input.text;
    int position = input.cursor_seed - 8;
    const QValidator::State state = validator.validate(text, position);

    if (text != input.text)
        fail("validate changed the text", input.text);
    if (position != input.cursor_seed - 8)
        fail("validate moved the cursor", input.text);
    if (state == QValidator::Intermediate)
        fail("validate answered Intermediate", input.text);
    if ((state == QValidator::Acceptable) != is_name(input.text))
        fail(state == QValidator::Acceptable ? "accepted a text that breaks the name rule"
                                             : "refused a text that keeps the name rule",
             input.text);
    if (name_refusal(input.text).isEmpty() != (state == QValidator::Acceptable))
        fail(state == QValidator::Acceptable ? "gave a reason for an accepted text"
                                             : "gave no reason for a refused text",
             input.text);
    return 0;
}
