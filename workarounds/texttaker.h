// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
#pragma once

class QLineEdit;
class QString;

enum class TextEnds { AsTheyAre, Trimmed };
enum class LineBreaks { AsTheyAre, AsShown };

// Text that reaches `field` whole, dropped or pasted, as a desktop user
// expects it. A drop the field refuses is reported to where it came from as
// refused, so that the source keeps its text (the toolkit reports every
// drop of text as taken, even one that its rule turned away). With
// TextEnds::Trimmed, the spaces and line breaks around a dropped or pasted
// text are left out, as the line they were copied from often ends in one.
// With LineBreaks::AsShown, a line break in it goes in as the space that a
// line edit shows in its place, so that the field holds what it shows.
// While the field holds `placeholder` as the program put it there, and
// nobody has edited it since, a paste or drop takes the place of all of it,
// as if it were selected.
void take_text_whole(QLineEdit *field, TextEnds ends, LineBreaks breaks, const QString &placeholder);

// The text `field` holds after `text` is pasted into it with the keys, as
// take_text_whole() lets it in.
[[nodiscard]] QString text_after_paste(const QLineEdit *field, const QString &text);
