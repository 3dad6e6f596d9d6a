#pragma once

#include <gtest/gtest.h>

#include "battle_ui/stage/StageEntry.h"
#include "config/stages/StageDataManager.h"
#include "frame/GameDataCenter.h"
#include "frame/GameMain.h"
#include "frame/effects/CameraBlurEffect.h"
#include "frame/overlays/pkUIWaittingPanel.h"
#include "progress/SaveManager.h"
#include "support/Archer.h"
#include "support/LobbyFixture.h"

namespace wm {

/// The game in its lobby, for a player whose first day of unlimited lives is over.
class PanelFixture : public LobbyFixture {
protected:
    void SetUp() override {
        Restart();
        Player().IsNewPlayer = false;
    }

    static int FirstStageOf(ModelType mode) {
        int index = 1;
        while (StageDataManager::LoadStageData(StageC::GetStageID({}, index))->mModleType != mode) ++index;
        return index;
    }

    static NewStageData& Stage() { return *GameDataCenter::Instance()->CurStageData(); }
    static const CoinData& Coins() {
        return CoinC::mCoins()[StageC::GetStageID({}, GameDataCenter::Instance()->CurStageIndex)];
    }
    static void LoseAllLives() { Profile().SetPlayerLife(-Player().NowHP(), true); }

    /// Waits until a finger can reach it, and has come to rest.
    void Reach(std::string_view path) {
        SCOPED_TRACE(path);
        game.WaitUntil([&] { return game.CanTap(path); });
        game.Wait(0.5f);
    }
    /// These panels move in, so the rest comes before the tap instead of after it.
    void Tap(std::string_view path) {
        Reach(path);
        game.Tap(path);
    }
    void TapTwice(std::string_view path) {
        Reach(path);
        const Vec2 place = game.CenterOf(path);
        game.TapAt(place);
        game.TapAt(place);
    }
    void WatchVideo() { Tap("pkAdCard/BtnCollect"); }
    void SkipVideo() { Tap("pkAdCard/BtnClose"); }

    /// Through its preview. A `condition` replaces the stage's arrows or seconds.
    void Play(ModelType mode, std::optional<int> condition = {}) {
        StageEntry::Open(FirstStageOf(mode));
        Reach("BtnPlay");
        if (condition) Stage().Condition = *condition;
        TapTwice("BtnPlay");
        game.WaitForState(EGameStateType::Gameing);
    }

    void ExpectLobbyWithNothingHeld() {
        game.WaitForState(EGameStateType::LobbyFinish);
        game.Wait(5);
        EXPECT_FALSE(game.Find("pkUIPVEResultPanel"));
        EXPECT_EQ(pkUIWaittingPanel::Instance()->ReferenceCount(), 0);
        EXPECT_GE(CameraBlurEffect::Instance()->RequestCount(), 0);
        EXPECT_EQ(game.GetWorld().TimeScale(), 1);
    }

    Archer archer{game};
};

}  // namespace wm
