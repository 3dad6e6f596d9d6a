#pragma once

#include <array>

#include "config/stages/NewStageData.h"

namespace wm {

inline constexpr int kMostStars = 3;

inline std::array<int, kMostStars> ThresholdsOf(const NewStageData& stage) {
    return {stage.NeedScore1, stage.NeedScore2, stage.NeedScore3};
}

/// The highest threshold that the score reaches, 0 to 3.
inline int StarsByScore(const NewStageData& stage, int score) {
    if (score >= stage.NeedScore3) return 3;
    if (score >= stage.NeedScore2) return 2;
    return score >= stage.NeedScore1 ? 1 : 0;
}

/// Hostage and zombie stages are won with the top score or not at all.
inline bool IsAllOrNothing(ModelType mode) {
    return mode == ModelType::PveHostage || mode == ModelType::PveZombie;
}

}  // namespace wm
