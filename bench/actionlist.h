// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 zarvin developers
// The user actions of one table size, each with the floors it is measured beside.
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace bench {

class Driver;

using Step = std::function<void(Driver &)>;

// One figure: what brings the window into the state it starts from, what is
// timed until idle, and what undoes it. `floor` names the figure its ratio is
// taken against, `diagnostic` a second floor shown beside it.
struct Action
{
    QString name;
    QString floor;
    Step before;
    Step act;
    Step after;
    bool available = true;
    QString diagnostic{};
};

std::vector<Action> actions_for(int records);

} // namespace bench
