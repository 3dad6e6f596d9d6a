#pragma once

#include <string>
#include <vector>

namespace wm {

/// What keeps the baked tables from being read whole, one sentence a fault, naming the source file, its line and the
/// rule. The table reader logs such a fault in its own words and drops the rest of the table, and then every test that
/// reads the tables fails on that line of the log; these sentences say plainly what to mend.
const std::vector<std::string>& FaultsOfPackagedTables();

}  // namespace wm
