#pragma once

#include <gtest/gtest.h>

#include "battle/modes/ModelBase.h"
#include "battle_ui/stage/Stars.h"
#include "config/tables/StageTables.h"
#include "frame/GameMain.h"
#include "frame/panels/NewUIManager.h"
#include "journeys/Career.h"
#include "support/Archer.h"

namespace wm {

/// Leads through the stages of the campaign, each with the equipment that a `Career` has by then.
class CampaignFixture : public testing::Test {
protected:
    CampaignFixture() { game.StartInLobby(); }

    /// Calls `visit` with the id of each of the chapter's stages.
    static void Tour(int chapter, const std::function<void(int)>& visit) {
        for (const int index : Career::StagesOf(chapter)) {
            const int id = StageC::GetStageID({}, index);
            SCOPED_TRACE(fmt::format("stage {}", id));
            visit(id);
            Career::Pass(index);
        }
    }

    /// Goes straight from one battle to the next, as a retry does.
    static void Begin(Archer& player, int stageID) {
        NewUIManager::Instance()->RemvoeCurFullRootUI();
        player.Enter(stageID);
    }

    /// What the result would show, were every offer of a resurrection refused.
    static int StarsOf(const Archer& player) {
        const NewStageData& stage = player.Model().PveStageData();
        const int stars = StarsByScore(stage, player.Total());
        return IsAllOrNothing(stage.mModleType) && stars < kMostStars ? 0 : stars;
    }

    Driver game;
    Archer archer{game};
};

/// One case for each chapter, so that they can run side by side.
class ChapterFixture : public CampaignFixture, public testing::WithParamInterface<int> {
protected:
    ChapterFixture() { Career::AdvanceTo(GetParam()); }
};

inline const auto kEveryChapter = testing::Range(1, Career::kChapters + 1);

}  // namespace wm
