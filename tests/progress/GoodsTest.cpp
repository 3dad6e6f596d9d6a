/*
 * Checks how goods reach the player and what follows from owning them. The equipment tests fill
 * the list of owned pieces and then ask for red dots and offers, which depend on what is owned,
 * worn or lent. The purchase tests send a product's name through GameCenterLogic::Purchase and
 * read the result from the player, the profile or the raw prefs. Expected amounts come mostly from
 * the config tables, so a change of prices does not break them.
 */
#include "config/tables/ConstConfig.h"
#include "config/tables/ItemId.h"
#include "progress/equipment/EquipmentManager.h"
#include "progress/shop/IAPGiftManager.h"
#include "progress/shop/SubscribeManager.h"
#include "support/ProfileFixture.h"

namespace wm {
namespace {

using Equipment = ProfileFixture;
using Purchases = ProfileFixture;

TEST_F(Equipment, BoughtPiecesAreSortedInAndWonOnesAppended) {
    PlayerUnlockEquipmentSaveData& owned = Player().UnlockEquipmentSaveData;
    owned.AddUnlockEquipment(21005);
    owned.AddUnlockEquipment(21003);
    // The repeated id must leave no second entry. The entries are type_id pairs, and 21003 stays
    // behind 21005 because adding by id appends.
    owned.AddUnlockEquipment(21003);
    EXPECT_EQ(GetPrefs().GetString("UnlockList"), "1_21001;1_21005;1_21003;2_22001;3_23001;");
    // Adding by the table's record sorts the whole list: 21003, appended out of order before,
    // moves to its place as well.
    owned.AddUnlockEquipment(BowC::GetBowById(21004));
    EXPECT_EQ(GetPrefs().GetString("UnlockList"), "1_21001;1_21003;1_21004;1_21005;2_22001;3_23001;");
    // The index counts from one: the bows are now 21001, 21003, 21004 and 21005, so 2 gives 21003
    // and 5 lies past the end.
    EXPECT_EQ(owned.GetByIndex(EquipmentType::Bow, 2)->id, 21003);
    EXPECT_EQ(owned.GetByIndex(EquipmentType::Bow, 5), nullptr);
}

TEST_F(Equipment, TheRedDotMarksTheDearestAffordableUpgradeUntilItIsSeen) {
    PlayerEquipmentRedDotSaveData& dots = Player().PlayerEquipmentRedDotSaveData_;
    const auto marked = [&] { return dots.GetShowRedDotEquipemnt(EquipmentType::Bow); };
    EXPECT_FALSE(dots.GetHasRedDotShow());

    const BowData &forCoins = BowC::GetBowById(21003), &forDiamonds = BowC::GetBowById(21005);
    Profile().SetPlayerMoney(forCoins.goldPrice, false);
    Profile().SetPlayerDiamond(forDiamonds.diamondPrice, false);
    EXPECT_EQ(marked(), &forCoins);
    // Once the coin upgrade has been seen, the mark passes to the one for diamonds. The two are
    // compared by address, so both sides must refer to the table's own records.
    dots.SetRedDotState(forCoins);
    EXPECT_EQ(marked(), &forDiamonds);
    Player().UnlockEquipmentSaveData.AddUnlockEquipment(21007);
    EXPECT_EQ(marked(), nullptr) << "a better diamond bow is owned";
}

TEST_F(Equipment, OffersBeforeAStageNeverHoldAPieceThatIsNoBetter) {
    Profile().SetPlayerNowChooseBow(21008);
    Profile().SetPlayerNowChooseAim(23006);
    // A lent arrow counts like a worn one: with 22006 on trial, 22007 and 22008 are the arrows
    // still worth offering.
    Player().TryEquipment(22006);
    std::set<int> offered;
    // Draws are random, and the comparison works both ways: a worse piece fails it, and so does an
    // item that never turns up. The number of draws makes a miss of one of the five unlikely.
    for (int draw = 0; draw < 500; ++draw) offered.insert(EquipmentManager::PrematchRandomReward()->item);
    EXPECT_EQ(offered, (std::set{ItemId::kCoins, ItemId::kDiamonds, ItemId::kLives, 22007, 22008}));

    const auto items = [](const EquipmentManager::Rewards& cells) {
        std::vector<int> ids;
        for (const PreMatchRewardData* cell : cells) ids.push_back(cell->item);
        return ids;
    };
    EXPECT_THAT(items(EquipmentManager::RandomSlotEquipments(5, 10, 20)),
                testing::ElementsAre(22008, ItemId::kCoins, ItemId::kDiamonds, ItemId::kLives, 22008));
    EXPECT_EQ(EquipmentManager::RandomSlotEquipments(0, 0, 21).size(), 3u);
}

TEST_F(Purchases, EachKindOfProductGrantsItsGoods) {
    const int basic = ConstConfig::mData().basicHP;
    const QuiverData_IAPData &coins = *QuiverData_IAPC::mGolds()[1], &diamonds = *QuiverData_IAPC::mDimonds()[2];
    GameCenterLogic::Purchase(coins.name);
    GameCenterLogic::Purchase(diamonds.name);
    EXPECT_EQ(Player().PlayerMoney, coins.number);
    EXPECT_EQ(Player().PlayerDiamond, diamonds.number);

    // Starts one life short to show that a larger maximum also fills the lives. Were basicHP 5,
    // they would go from 4 to 15, and to 25 after the two energy products.
    Profile().SetPlayerLife(-1, false);
    GameCenterLogic::Purchase("Increase 10 Maximum");
    EXPECT_EQ(Player().NowHP(), basic + 10);
    GameCenterLogic::Purchase("Infinite Energy");
    GameCenterLogic::Purchase("3 Days Unlimited Energy");
    EXPECT_EQ(Player().NowHP(), basic + 20);
    EXPECT_TRUE(Player().GetPlayerBuyInfiniteEnergy() && Player().GetPlayerBuyThreeDaysEnergy());

    EXPECT_FALSE(Profile().IsNoAds());
    GameCenterLogic::Purchase(QuiverData_IAPC::mRemoveADS().front()->name);
    Restart();
    EXPECT_TRUE(Profile().IsNoAds() && Profile().IsPayUser);
}

TEST_F(Purchases, AnUnknownProductGrantsNothing) {
    game.ExpectError("未查到商品");
    // A snapshot of the whole store catches a grant of any kind, not just of coins or diamonds.
    const Prefs::Values before = GetPrefs().All();
    GameCenterLogic::Purchase("A pony");
    EXPECT_EQ(GetPrefs().All(), before);
}

TEST_F(Purchases, AGiftPackRefundsWhatThePlayerOwns) {
    const QuiverData_IAPData& gift = *QuiverData_IAPC::mGift().front();
    const auto& contents = PackInfoDataC::mRewards()[1].PackGiftsInfo;
    const IEquipmentBaseInfo& piece = *EquipmentTables::Find(contents.back().id);
    // Owned beforehand, so the pack cannot add the piece and pays its goldPrice on top of the
    // pack's own coins.
    Player().UnlockEquipmentSaveData.AddUnlockEquipment(piece);

    GameCenterLogic::Purchase(gift.name);
    EXPECT_EQ(Player().PlayerMoney, contents.front().number + piece.goldPrice);
    EXPECT_TRUE(Profile().IsNoAds());
    EXPECT_TRUE(IAPGiftManager::IsBuyed(gift.billingPoint));
    EXPECT_FALSE(IAPGiftManager::IsBuyed(QuiverData_IAPC::mGift().back()->billingPoint));
}

TEST_F(Purchases, ABoughtPackIsKnownByItsWholeKeyInTheStoredList) {
    GetPrefs().SetString("ShopBuyedGifts", ";gift_3");
    IAPGiftManager::SaveBuyedKey("pack_10");
    EXPECT_EQ(GetPrefs().GetString("ShopBuyedGifts"), ";gift_3;pack_10");
    for (const std::string_view bought : {"gift_3", "pack_10"}) EXPECT_TRUE(IAPGiftManager::IsBuyed(bought)) << bought;
    // These are a key's beginning, a key's end and two keys with their separator. A plain search
    // for the text would find them in the list.
    for (const std::string_view other : {"pack_1", "ack_10", "gift_3;pack_10", ""})
        EXPECT_FALSE(IAPGiftManager::IsBuyed(other)) << other;
}

TEST_F(Purchases, VipBringsLivesOneRewardADayAndATrialThatEndsOvernight) {
    SubscribeManager::GetEverydayReward();
    EXPECT_EQ(Player().PlayerMoney, 0);
    GameCenterLogic::Purchase(QuiverData_IAPC::mSubscription().front()->name);
    EXPECT_EQ(Player().GetPlayerMaximumLife(), ConstConfig::mData().basicHP + ConstConfig::mData().vipHpincrease);

    // The days are steps from the previous one: the first call pays, the same day and the day
    // before do not, and the step of 2 lands one day after the first reward. That makes two
    // rewards.
    for (double days : {0., 0., -1., 2.}) {
        PassDays(days);
        SubscribeManager::GetEverydayReward();
    }
    EXPECT_EQ(Player().PlayerMoney, 2 * VIPDailyRewardC::mRewards()[ItemId::kCoins].rewardNumber);
    EXPECT_EQ(Profile().GetDiaFreeWheelChance(), 2);

    ASSERT_TRUE(SubscribeManager::CanTryEquipmentToday());
    // Takes the arrow to go back to, so it has to come before the next line replaces the chosen
    // one.
    SubscribeManager::TryEquipment(22005, Player().NowChooseArrow());
    Profile().SetPlayerNowChooseArrow(22005);
    Restart();
    EXPECT_FALSE(SubscribeManager::CanTryEquipmentToday());
    EXPECT_EQ(Player().NowChooseArrow(), 22005);
    // The trial ends when the profile is loaded on a later day; the restart on the same day left
    // 22005 in place.
    PassDays(1);
    Restart();
    EXPECT_EQ(Player().NowChooseArrow(), 22001);
    EXPECT_TRUE(SubscribeManager::CanTryEquipmentToday());
}

}  // namespace
}  // namespace wm
