// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// Checks WholeCharacterValidator on any text: it always accepts, it takes out
// exactly the lone surrogates (halves of characters outside the Basic
// Multilingual Plane without their other half) and nothing else, and it keeps
// the cursor on the same character, within the text.

#include "fuzzinput.h"
#include "wholecharactervalidator.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Whether the unit at `i` belongs to a whole character: anything but a
// surrogate, a high surrogate followed by a low one, or a low surrogate that
// follows a high one.
bool is_whole(const QString &text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate())
        return i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    if (c.isLowSurrogate())
        return i > 0 && text.at(i - 1).isHighSurrogate();
    return true;
}

[[noreturn]] void fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "%s, on %lld units:", what, static_cast<long long>(text.size()));
    for (const QChar c : text)
        std::fprintf(stderr, " %04x", c.unicode());
    std::fprintf(stderr, "\n");
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const WholeCharacterValidator validator;

    const FuzzInput input = read_fuzz_input(data, size);
    const int cursor = input.cursor_seed % (static_cast<int>(input.text.size()) + 1);

    QString expected;
    int expected_cursor = cursor;
    for (qsizetype i = 0; i < input.text.size(); ++i) {
        if (is_whole(input.text, i))
            expected.append(input.text.at(i));
        else if (i < cursor)
            --expected_cursor;
    }

    QString text = input.text;
    int position = cursor;
    const QValidator::State state = validator.validate(text, position);

    if (state != QValidator::Acceptable)
        fail("validate did not accept", input.text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!is_whole(text, i))
            fail("a lone surrogate is left", input.text);
    }
    if (text != expected)
        fail("validate took out more or other than the lone surrogates", input.text);
    if (position < 0 || position > text.size())
        fail("the cursor left the text", input.text);
    if (position != expected_cursor)
        fail("the cursor moved off its character", input.text);
    return 0;
}
