/*
 * Opens by hand the panels that are left out of the normal flow and checks that each still does
 * its work and goes away. Each test puts its panel on a canvas, through the UI manager or straight
 * from the pool, taps through it and then looks at the result: a prize, a stored name or the
 * return to the lobby.
 */
#include "battle_ui/PanelFixture.h"
#include "battle_ui/offer/SlotPanels.h"
#include "frame/panels/NewUIManager.h"
#include "frame/pool/PoolManager.h"

namespace wm {
namespace {

/// The panels that no screen opens.
class SparePanels : public PanelFixture {};

TEST_F(SparePanels, TheOlderSlotMachineStopsOnAPrizeOrTellsOfItsClosing) {
    const PreMatchRewardData* prize = nullptr;
    int closings = 0;
    const auto open = [&] {
        NewUIManager::Instance()->AddUI("pkUIStageRandomGamePanel", UIMatchType::THeight, UiType::Top,
                                        [&](pkUIStageRandomGamePanel& slot) {
                                            // Both callbacks are in place before Init() is called,
                                            // and they write to locals that outlive the panel.
                                            slot.finishAction = [&](const PreMatchRewardData* won) { prize = won; };
                                            slot.closeAction = [&] { ++closings; };
                                            slot.Init("Stage 1");
                                        });
    };
    open();
    Tap("goButton");
    Tap("stopButton");
    game.WaitUntil([&] { return !game.Find("pkUIStageRandomGamePanel"); });
    EXPECT_TRUE(prize);
    EXPECT_FALSE(game.Find("pkaudio_SlotRotate"));

    open();
    game.Wait(1);
    // The second tap comes while the panel is closing and must not report it again.
    TapTwice("pkUIStageRandomGamePanel/closeButton");
    EXPECT_EQ(closings, 1);
}

TEST_F(SparePanels, TheRankPanelStoresTheNameWhenTheEditEnds) {
    PoolManager::Instance()->GetPrefab("pkUIRankPanel", &NewUIManager::Instance()->HeightTopCanvas(), PrefabType::UI,
                                       [](Object& panel) { panel.Stretch(); });
    Tap("pkUIRankPanel/PlayerName");
    game.Type("Robin");
    // No key confirms the name: leaving the field for this button is what ends the edit and stores
    // it.
    Tap("pkUIRankPanel/BtnNext");
    EXPECT_EQ(Profile().ChangeNames, "Robin");
    EXPECT_FALSE(game.Find("pkUIRankPanel"));
}

TEST_F(SparePanels, TheOlderFightPanelLeavesABattleForTheLobby) {
    archer.Enter(1101);
    // Laid over a running battle, so its exit button has a real battle to clear.
    PoolManager::Instance()->GetPrefab("pkUIPVEFightPanel", &NewUIManager::Instance()->WidthTopCanvas(),
                                       PrefabType::UI);
    Tap("pkUIPVEFightPanel/BtnExit");
    ExpectLobbyWithNothingHeld();
    EXPECT_FALSE(game.Find("pkUIPVEFightPanel"));
}

}  // namespace
}  // namespace wm
