// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// What one fuzz input means: a text for a line edit and a number to place
// its cursor with.
struct FuzzInput
{
    QString text;
    int cursor_seed = 0;
};

// Reads a fuzz input. The first byte chooses how the rest is read: with its
// lowest bit clear, as raw UTF-16 units (little-endian pairs of bytes), so
// that any sequence of units can occur, lone surrogates included; with it set,
// one character per byte from a small alphabet of the name rule's letter
// bounds and their neighbours, so that long, nearly valid names come up
// quickly. The first byte's other bits are the cursor seed.
inline FuzzInput read_fuzz_input(const uint8_t *data, size_t size)
{
    static constexpr char16_t alphabet[32] = {
        u'A',      u'Z',      u'M',      u'@',      u'[',      u'a',      u'z',      u'm',
        u'`',      u'{',      u'\u0410', u'\u042F', u'\u041C', u'\u040F', u'\u0430', u'\u044F',
        u'\u043C', u'\u0450', u'\u0401', u'\u0451', u' ',      u' ',      u' ',      u'\t',
        u'\n',     u'\0',     u'\u00A0', u'\u0301', u'\u200D', u'\u2028', 0xD83D,    0xDE00,
    };

    FuzzInput input;
    if (size == 0)
        return input;
    input.cursor_seed = data[0] >> 1;
    if (data[0] & 1) {
        for (size_t i = 1; i < size; ++i)
            input.text.append(QChar(alphabet[data[i] % 32]));
    } else {
        for (size_t i = 1; i + 1 < size; i += 2)
            input.text.append(QChar(char16_t(data[i] | (data[i + 1] << 8))));
    }
    return input;
}
