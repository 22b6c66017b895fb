// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// What the window shows, widget by widget, and the toolkit calls that turn one such picture into another.
#pragma once

#include <QVariant>

#include <functional>
#include <vector>

class QWidget;

namespace bench {

using Call = std::function<void()>;

// Every state of the window's widgets that a user sees: the pages of the
// stacks, which widgets are enabled and which buttons shown, the texts of
// labels and fields, checked buttons, numbers and dates, the contacts, the
// list's rows and its current row, the focus and the selection in the
// focused field.
class Shown
{
public:
    static Shown capture(QWidget *window);

    // The direct toolkit calls, on the same widgets, that change what `from`
    // shows into what `to` shows, in the order the window makes such
    // changes: contents first, then the pages, the focus and the selection.
    // Worked out beforehand, so that running them costs only the calls.
    enum class Kind { Text, Checked, Value, Date, Contacts, Rows, CurrentRow, Enabled, Hidden, Page, Focus, Selection };

    // Leaves out the kinds in `skip`: what the action's input does itself.
    [[nodiscard]] static std::vector<Call> calls_from(const Shown &from, const Shown &to,
                                                      const std::vector<Kind> &skip = {});

    // What `widget` shows of this kind, and the same changed.
    [[nodiscard]] QVariant value(const QWidget *widget, Kind kind) const;
    void set(const QWidget *widget, Kind kind, const QVariant &value);

    struct Fact
    {
        QWidget *widget;
        Kind kind;
        QVariant value;
    };

private:
    std::vector<Fact> facts;
};

void run(const std::vector<Call> &calls);

} // namespace bench
