#pragma once

#include <array>
#include <string>
#include <string_view>

#include "config/stages/NewStageData.h"

/// The readable form of a stage, which the bake turns into its file; see docs/assets.md.
namespace wm::StageSource {

// The names of the enumerations' members, from 0.
inline constexpr std::array kModes{"Test",     "PvpRound",   "PvpLimit",  "PvpFind",       "PveNormal",
                                   "PveLimit", "PveHostage", "PveZombie", "TutorialStage", "AdventrueTutorial"};
inline constexpr std::array kTargetTypes{"Non",    "Normal", "ForbiddenPierce", "ForbiddenNumber",
                                         "Zombie", "Animal", "Terrorist",       "Hostage"};
inline constexpr std::array kDeathTypes{"Non", "Hide", "Down", "Broken", "Effect"};
inline constexpr std::array kMoveKinds{"JingZhi", "PingYi", "TiaoYue", "BuGuiZeYiDong_JinYong", "Pingyi_JianSu"};
inline constexpr std::array kTurnKinds{"JingZhi", "ZhouXuanZhuan", "Pendulum"};
inline constexpr std::array kScaleKinds{"JingZhi", "SuoFang"};

/// Fathers must come before their children. The remarks that head `earlierSource` are kept.
std::string Write(const NewStageData& stage, std::string_view earlierSource = {});

}  // namespace wm::StageSource
