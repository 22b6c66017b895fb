// The user actions: each driven through the widgets and timed beside its floor.
#pragma once

namespace bench {

class Table;
struct Options;

void measure_actions(Table &table, const Options &options);

} // namespace bench
