#pragma once

#include "battle/BattleManager.h"
#include "battle/BattleTargetManager.h"
#include "battle/targets/TargetScoreBase.h"
#include "battle/versus/ModelPvpRoundOffLine.h"
#include "battle/versus/PlayerAI.h"
#include "battle_ui/PanelFixture.h"
#include "progress/modes/ModelUnlockManager.h"

namespace wm {

/// The home page of a player who has both versus modes, and the coins for a few matches.
class VersusFixture : public PanelFixture {
protected:
    static constexpr int kPurse = 1000;

    void SetUp() override {
        PanelFixture::SetUp();
        // So high that no match completes a level, whose reward would add to the coins.
        Player().SetPlayerLevel(20);
        ModelUnlockManager::SetClassicUnlockState(UnLockType::Rush);
        Resume();
    }

    /// Fills the purse and starts the game again, so that the home page shows the profile as it now is.
    void Resume() {
        Profile().SetPlayerMoney(kPurse, true);
        game.Quit();
        PanelFixture::SetUp();
    }

    static int Gain() { return Player().PlayerMoney - kPurse; }
    /// A part of one of the menu's cards.
    static std::string OnCard(int index, std::string_view part) { return fmt::format("Content/{}/{}", index, part); }

    /// From the home page or the menu, by the first field's fee.
    void Enter(std::string_view homeButton) {
        if (!game.Find("pkUIPVPMenuPanel")) Tap(homeButton);
        TapTwice(OnCard(0, "ImgBG"));
        game.WaitForState(EGameStateType::Gameing);
    }

    PlayerAI& Rival() const { return archer.Model().GetPlayerByID(kComputerPlayerID)->Require<PlayerAI>(); }

    /// Into the middle of that ring's band; 0 goes into the sky.
    int ShootRing(int ring) {
        if (ring <= 0) return archer.Miss();
        const TargetScoreBase& face = *BattleManager::Instance()->TargetManager().GetTarget(kLocalPlayerID);
        const float offset = ring == 10 ? 0 : (10.5f - static_cast<float>(ring)) * face.RingWidth();
        return archer.ShootAt(face.GetObject(), {0, offset, -face.Thickness()});
    }

    void Leave() {
        Tap("BtnReturnMenu");
        TapTwice("Btn_LevelGame");
    }

    /// Checks the result's verdict, and taps on it wildly until the payout is over.
    void Collect(std::string_view verdict) {
        game.WaitUntil([&] { return game.IsShown(fmt::format("MainPanel/{}/Ribbon", verdict)); }, 60);
        for (int tap = 0; tap < 40; ++tap) {
            game.TapAt(ScreenSize() / 2.f);
            game.Wait(0.05f);
        }
        Reach("BtnBack");
    }

    void ExpectMenu() {
        game.WaitForState(EGameStateType::LobbyFinish);
        Reach("pkUIPVPMenuPanel/BtnLeave");
        EXPECT_FALSE(game.Find("pkUIPVPMatchingPanel"));
        EXPECT_EQ(pkUIWaittingPanel::Instance()->ReferenceCount(), 0);
    }
};

}  // namespace wm
