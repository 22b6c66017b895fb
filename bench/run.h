// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// What every part of a run is given: its options, and a fresh process of the benchmark.
#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <vector>

namespace bench {

struct Options
{
    int runs = 15;
    int reps = 40;
    bool callgrind = true;
    // Callgrind counts the instructions of every action too (not in --smoke).
    bool callgrind_actions = true;
    // Callgrind's samples of each start-up from exec (one in --smoke).
    int exec_instruction_samples = 3;
    // This process runs under callgrind for the parent: it hands over the
    // instructions of every sample and nothing else.
    bool dump_samples = false;
    std::vector<int> sizes{1, 30, 100};
    QString only;
    // Figures whose name holds any of these texts ("|" between them in
    // --action); all when empty.
    QString action;

    [[nodiscard]] bool keeps_action(const QString &name) const
    {
        if (action.isEmpty())
            return true;
        const QStringList texts = action.split(u'|', Qt::SkipEmptyParts);
        return std::any_of(texts.cbegin(), texts.cend(), [&name](const QString &text) {
            return name.contains(text);
        });
    }
};

// Runs the benchmark (or `program`) with these arguments in a fresh process
// and reads the "name value" lines it prints; stops the run if it fails.
std::map<QString, double> run_child(const QStringList &arguments, const QString &program = {},
                                    QString *error_output = nullptr);

} // namespace bench
