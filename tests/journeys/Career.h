#pragma once

#include <vector>

#include "config/tables/EquipmentTables.h"

/// Keeps the profile of a modest player: two stars on each stage, played once, and no income but what stages and
/// levels pay. After each stage he buys the humblest better bow, arrow or sight that he can afford.
namespace wm::Career {

inline constexpr int kChapters = 6;

/// The indices of a chapter's stages, in order.
std::vector<int> StagesOf(int chapter);
/// The pieces on sale that are better than those in use, the humblest first.
EquipmentList Wishes();

/// Books a stage and goes shopping. True when something was bought.
bool Pass(int stageIndex);
/// Books all chapters before this one.
void AdvanceTo(int chapter);

}  // namespace wm::Career
