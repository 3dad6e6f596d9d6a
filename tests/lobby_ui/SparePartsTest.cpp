// What the lobby keeps for panels that it does not open itself.
#include "config/tables/EquipmentTables.h"
#include "config/tables/RewardTables.h"
#include "frame/panels/NewUIManager.h"
#include "lobby_ui/home/UIModeChoosePanel.h"
#include "lobby_ui/rewards/sign_in/UISignInDayCell.h"
#include "lobby_ui/shop/packs/pkUIGiftDetailPanel.h"
#include "support/LobbyFixture.h"

namespace wm {
namespace {

class SpareParts : public LobbyFixture {
protected:
    // Hangs the described objects under the mode page and runs one frame, so that their components
    // have had a step before a test uses them.
    Object& Place(std::string_view xml) {
        Object& made = game.Make(xml, &game.At("pkUIImgModePanel"));
        game.Step();
        return made;
    }
};

TEST_F(SpareParts, TheSignSwitchShowsTheViewOfTheButtonPressed) {
    Place(R"(<Node use="page"><SignUI/><Node name="fs_Signobj"/><Node name="fs_VDobj" active="false"/>
               <Button name="DailyRewardBG" pos="0 100"/><Button name="FreeCashBG"/><Button name="Other" pos="0 -100"/>
             </Node>)");
    // The order matters: the page starts on fs_Signobj, FreeCashBG switches it, Other must leave
    // the view FreeCashBG gave, and DailyRewardBG switches back. Find serves as the visibility
    // check, as it yields null for the hidden view.
    for (const auto& [button, isDaily] : {std::pair("FreeCashBG", false), {"Other", false}, {"DailyRewardBG", true}}) {
        Tap(button, 0);
        EXPECT_EQ(game.Find("fs_Signobj") != nullptr, isDaily) << button;
        EXPECT_EQ(game.Find("fs_VDobj") != nullptr, !isDaily) << button;
    }
}

TEST_F(SpareParts, TheOtherDayCellShowsItsGiftOnlyWhileItIsDue) {
    auto& cell =
        Place(R"(<Node name="Day" use="day-cell"><pkUISignInDailyCellPanel/></Node>)").Require<UISignInDayCell>();
    // Index 2 of the table is the row titled "Day 2", so the title does not add one to the index.
    cell.Configure(SevenDaySignInRewardC::mRewards()[2], SignInType::Going);
    EXPECT_EQ(game.TextOf("Day/dayTitleText"), "Day 2");
    EXPECT_TRUE(game.IsShown("Day/animateRewardPrefab"));
    cell.Configure(SignInType::Finish);
    EXPECT_FALSE(game.IsShown("Day/animateRewardPrefab"));
    EXPECT_TRUE(game.IsShown("Day/SignedImage"));
}

TEST_F(SpareParts, AGiftCellHasABadgeOnlyForEquipment) {
    auto& cell = Instantiate("Prefabs/UI/pkUIGiftInfoCell", &game.At("pkUIImgModePanel"))->Require<pkUIGiftInfoCell>();
    cell.Init("Shop/ads", "Bow", EquipmentTables::Find(21002));
    EXPECT_TRUE(game.Find("equipmentLevelContainer"));
    // The same cell is filled a second time without equipment, so the badge from the first call
    // has to be taken away again.
    cell.Init("Shop/ads", "No ads", nullptr);
    EXPECT_FALSE(game.Find("equipmentLevelContainer"));
    EXPECT_EQ(game.TextOf("pkUIGiftInfoCell"), "No ads");
}

TEST_F(SpareParts, TheFlashRunsItsActionOnceAndLeaves) {
    int runs = 0;
    UIModeChoosePanel::CreatCutscenesPanel([&] { ++runs; });
    // Six seconds outlast the flash. Comparing with exactly 1 also catches an action that is
    // repeated, and a tappable Classic shows that nothing is left covering the page.
    game.Wait(6);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(game.CanTap("Classic"));
}

}  // namespace
}  // namespace wm
