#pragma once

#include <optional>
#include <string>

namespace wm {

struct NewStageData;

/// What keeps a stage from being played, as far as its record and the tables tell; nothing when all is well.
std::optional<std::string> FindStageFault(const NewStageData& stage);

}  // namespace wm
