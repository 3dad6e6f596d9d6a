#pragma once

#include <span>
#include <string>

#include "engine/scene/Component.h"
#include "frame/EGameStateType.h"

namespace wm {

/// The way from the lobby, or from a result, into a one-player stage.
namespace StageEntry {

/// Opens the stage's preview or, where that is switched on, its reward offer.
void Open(int stageIndex);
/// Loads the stage and makes it the current one. False, with a word to the player, when it cannot be played.
bool Choose(int stageIndex);
bool HasLifeToPlay();
/// Goes to BattleResourceLoading or BattleRetry behind the flash; without a life it offers one instead.
void Enter(EGameStateType state);
/// The same change at once, and whatever the lives.
void EnterNow(EGameStateType state);

/// "Stage 7", by the number within its map.
std::string Title(int stageIndex);
/// Lights the first `count` of the kit's stars.
void LightStars(std::span<const Handle<Object>> stars, int count);

}  // namespace StageEntry

}  // namespace wm
