/*
 * Maps an archer's type to a standing place: Authority goes left and every other type right, even
 * Non, which is logged first.
 */
#include "battle/PlayerBrithManager.h"

#include "engine/core/Log.h"

namespace wm {

WINDMARK_COMPONENT(PlayerBrithManager);

Object& PlayerBrithManager::GetBrithPos(PlayerType type) const {
    if (type == PlayerType::Non) Log::Error("PlayerType  error.");
    return GetBrithPos(type == PlayerType::Authority ? BrithType::Left : BrithType::Right);
}

}  // namespace wm
