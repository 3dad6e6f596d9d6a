/*
 * Checks the equipment page through purchases, trials and the models it displays, and then the
 * showcase that presents a won piece. OpenOn brings the page up on a chosen piece, after which the
 * tests tap its buttons and compare the labels with the player's money and bow in use. The last
 * two tests follow the models themselves, which are loaded with a delay and, on the page, borrowed
 * from the pool.
 */
#include "config/tables/EquipmentTables.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "frame/panels/NewUIManager.h"
#include "frame/pool/PoolManager.h"
#include "lobby_ui/equipment/UIEquipmentShow.h"
#include "lobby_ui/equipment/UIRewardEquipmentAlertPanel.h"
#include "lobby_ui/main/UIMainMenuPanelNew.h"
#include "progress/shop/SubscribeManager.h"
#include "support/LobbyFixture.h"

namespace wm {
namespace {

constexpr int kRanger = 21002, kYeoman = 21003, kSunfire = 21008, kFrostArrow = 22005;

class EquipmentPage : public LobbyFixture {
protected:
    void OpenOn(int id) {
        // A page that is already open is left first, so that each call opens it anew from the main
        // menu.
        if (game.IsShown("Btn_Retrun")) Tap("Btn_Retrun");
        UIMainMenuPanelNew::_Inst()->BtnClickEquipment(id);
        game.Wait(1);
    }
    std::string Name() const { return game.TextOf("Txt_EquipmentName"); }
    // Counts the models under the stand, so one left over from the piece before shows up as an
    // extra.
    int Models() const { return game.At("mContent").ChildCount(); }
};

TEST_F(EquipmentPage, APurchaseTakesItsPriceOnceAndPutsThePieceInUse) {
    // Exactly the price of the Ranger's Bow, so the purchase must leave 0; a second charge could
    // not go unnoticed.
    Profile().SetPlayerMoney(300, true);
    EXPECT_TRUE(game.IsShown("RedDot_Equipment"));
    Tap("BtnEquipment");
    EXPECT_EQ(Name(), "Ranger's Bow") << "it opens on the red dot";
    EXPECT_FALSE(game.IsShown("TabBow/Dot"));
    EXPECT_TRUE(game.IsShown("TabArrow/Dot"));

    Tap("Btn_Buy");
    EXPECT_EQ(game.TextOf("BtnAddMoney"), "0");
    // The bow owned from the start and the one just bought.
    EXPECT_EQ(game.TextOf("Txt_OwnCount"), fmt::format("2/{}", BowC::mBows().size()));
    EXPECT_EQ(Player().NowChooseBow(), kRanger);
    EXPECT_TRUE(game.IsShown("Btn_Using"));
    EXPECT_FALSE(game.IsShown("Btn_Buy") || game.IsShown("Btn_Try"));

    Tap("Btn_Own");
    // Btn_Own narrows the list to the owned bows; using the other one then puts 21001 back in
    // hand.
    EXPECT_EQ(game.At("pkUIEquipmentScrollView/Content").ChildCount(), 2);
    Tap("Btn_Use");
    EXPECT_EQ(Player().NowChooseBow(), 21001);
}

TEST_F(EquipmentPage, TooFewCoinsLeadToTheShopAndBackToThePiece) {
    // One coin short of the price of 300.
    Profile().SetPlayerMoney(299, true);
    OpenOn(kRanger);
    Tap("Btn_Buy", 1);
    EXPECT_EQ(Player().PlayerMoney, 299);
    ASSERT_TRUE(game.IsShown("pkUIShopPanel"));
    EXPECT_FALSE(game.IsShown("mContent"));

    // The coins arrive while the shop is open, so the page has to notice them on the way back.
    Profile().SetPlayerMoney(300, true);
    Tap("Btn_Retrun", 1);
    EXPECT_TRUE(game.IsShown("EquipmentBackImage") && game.IsShown("RedDot_Buy"));
    // Coming back must not put a second copy of the model on the stand.
    EXPECT_EQ(Models(), 1);
    Tap("Btn_Buy");
    Tap("Btn_Using");
    EXPECT_EQ(Player().NowChooseBow(), kRanger);
    Tap("Btn_Retrun");
    EXPECT_TRUE(game.CanTap("Classic"));
}

TEST_F(EquipmentPage, AStaleCardChargesNothingAndAPrizeHasNoPrice) {
    Profile().SetPlayerMoney(1000, true);
    OpenOn(kYeoman);
    // Unlocked behind the page's back: its card still offers the purchase, and tapping that must
    // only turn it into Btn_Use.
    Player().UnlockEquipmentSaveData.AddUnlockEquipment(kYeoman);
    Tap("Btn_Buy");
    EXPECT_EQ(Player().PlayerMoney, 1000);
    EXPECT_TRUE(game.IsShown("Btn_Use"));

    OpenOn(kSunfire);
    EXPECT_EQ(Name(), "Sunfire");
    EXPECT_FALSE(game.IsShown("Btn_Buy"));
}

TEST_F(EquipmentPage, AVipTriesOnePieceADay) {
    OpenOn(kSunfire);
    Tap("Btn_Try", 2);
    // Without a subscription, the tap on its own does not put the bow in use.
    EXPECT_NE(Player().NowChooseBow(), kSunfire);

    SubscribeManager::SetSubscribeStatus(SubscribeManager::kActive);
    Tap("Btn_Try");
    EXPECT_EQ(Player().NowChooseBow(), kSunfire);
    EXPECT_EQ(game.TextOf("Btn_Try"), "Trying");
    OpenOn(kYeoman);
    // The day's trial went to Sunfire, so another bow offers none.
    EXPECT_FALSE(game.IsShown("Btn_Try"));
}

TEST_F(EquipmentPage, EveryPieceShowsAloneAndGoesBackAsItCame) {
    for (const EquipmentType type : EquipmentTables::kTypes) {
        for (const IEquipmentBaseInfo* piece : EquipmentTables::OfType(type)) {
            OpenOn(piece->id);
            // An arrow is shown as three models and other pieces as one. Since the pieces follow
            // one another without a restart, the count also proves that the last model has gone.
            EXPECT_EQ(Models(), type == EquipmentType::Arrow ? 3 : 1) << piece->name;
            EXPECT_TRUE(game.Find("mContent/" + piece->prefabName));
        }
    }
    // The reference outlives the page because the model is parked in the pool and not destroyed.
    Object& model = game.At("mContent").Child(0);
    Tap("Btn_Retrun", 0);
    EXPECT_TRUE(PoolManager::Instance()->IsParked(model));
    // The page draws its models on another layer with a masking shader; both must be undone, or
    // the next user of the pooled model would get them.
    EXPECT_EQ(model.Layer(), 0);
    EXPECT_NE(model.GetInChildren<MeshRenderer>()->GetMaterial()->Shader(), "Shader/Mobile-PrefabsMask");
}

TEST_F(EquipmentPage, TheShowcaseDropsModelsThatArriveLateAndOpensItsBox) {
    NewUIManager::Instance()->AddUI("pkUIRewardEquipmentAlertPanel", UIMatchType::THeight, UiType::Top,
                                    [](UIRewardEquipmentAlertPanel& alert) {
                                        alert.Init(kFrostArrow, "", "", "", "");
                                        // The second piece is asked for before the first model has
                                        // arrived, so the late one has to be dropped and a single
                                        // child remains.
                                        alert.Init(kSunfire, "", "", "OK", "");
                                    });
    game.Wait(1);
    EXPECT_EQ(game.At("Ga_Bow").ChildCount(), 1);

    UIEquipmentShow::_inst()->Set3DGiftBox("pkbaoxiang_open");
    // The box needs time to open: no shine after 1.5 seconds, but there after 2.
    game.Wait(1.5f);
    EXPECT_FALSE(game.Find("Ga_Bow/Shine"));
    game.Wait(0.5f);
    EXPECT_TRUE(game.Find("Ga_Bow/Shine"));
    Tap("closeButton");
    EXPECT_FALSE(game.Find("Ga_Bow"));
}

}  // namespace
}  // namespace wm
