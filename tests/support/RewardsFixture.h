/*
 * Checks rewards by double entry: a ledger starts as a copy of the profile, prizes are added to it
 * as the tables promise them, and ExpectLedger compares it with the profile again. The taps drive
 * the panels, and TakeSpinPrize joins the two sides: it waits for the wheel, reads the prize off
 * the screen, books it and confirms it. SetUp restarts the game before it copies, as the copy
 * needs a loaded profile.
 */
#pragma once

#include <set>
#include "config/tables/ItemId.h"
#include "config/tables/WheelTables.h"
#include "engine/core/Text.h"
#include "engine/ui/graphics/Label.h"
#include "support/LobbyFixture.h"

namespace wm {

/// What the player ought to own, worked out from the tables alone.
struct Ledger {
    std::map<int, int> wallet;
    std::set<int> gear;

    /// What the profile holds.
    static Ledger OfPlayer() {
        Ledger ledger{{{ItemId::kCoins, Player().PlayerMoney},
                       {ItemId::kDiamonds, Player().PlayerDiamond},
                       {ItemId::kLives, Player().NowHP()}}};
        for (const EquipmentType type : EquipmentTables::kTypes) {
            for (const IEquipmentBaseInfo* piece : Player().UnlockEquipmentSaveData.Owned(type))
                ledger.gear.insert(piece->id);
        }
        return ledger;
    }

    // Gear is owned once, so `amount` plays no part for it, and a piece that is owned already
    // turns into its coin and diamond prices: one priced at 500 coins and 0 diamonds adds 500
    // coins. An item that is neither gear nor in the wallet makes `at` throw.
    void Add(int itemId, int amount) {
        const IEquipmentBaseInfo* piece = EquipmentTables::Find(itemId);
        if (!piece) {
            wallet.at(itemId) += amount;
        } else if (!gear.insert(itemId).second) {
            wallet[ItemId::kCoins] += piece->goldPrice;
            wallet[ItemId::kDiamonds] += piece->diamondPrice;
        }
    }
};

/// The lobby, a ledger, and the taps that the reward panels take.
class RewardsFixture : public LobbyFixture {
protected:
    void SetUp() override {
        Restart();
        ledger = Ledger::OfPlayer();
    }

    void ExpectLedger() const {
        const Ledger actual = Ledger::OfPlayer();
        EXPECT_EQ(actual.wallet, ledger.wallet);
        EXPECT_EQ(actual.gear, ledger.gear);
    }

    void WatchVideo() { Tap("pkAdCard/BtnCollect"); }

    /// Taps the button and waits for the pop-up around it to go.
    void Dismiss(std::string_view button) {
        game.Wait(0.5f);
        Tap(button, 0);
        // A button that no longer exists counts as not shown, so this ends whether the pop-up is
        // hidden or destroyed.
        game.WaitUntil([&] { return !game.IsShown(button); });
        game.Wait(1.1f);
    }

    void ConfirmPrize() { Dismiss("pkUILuckyWheelRewardPanel/BtnOK"); }

    void OpenWheel(int wheel) {
        if (!game.IsShown("pkUILuckWheelPanel")) Tap("BtnLuckWheel");
        Tap(fmt::format("Label_{}", wheel));
    }

    /// Waits for the wheel to stop, and gives the prize that stands under the pointer.
    TurnplateRewardData PrizeUnderPointer(int wheel) {
        game.WaitUntil([&] { return game.IsShown("pkUILuckyWheelRewardPanel"); });
        const Vec2 pointer = game.CenterOf("Machine/Pointer");
        const auto ids = Profile().GetWheelReward(wheel);
        // Slots are named from 1, so ids[0] belongs to Slot1.
        for (std::size_t slot = 0; slot < ids.size(); ++slot) {
            const Vec3 icon = game.At(fmt::format("AllReward/Slot{}/Icon", slot + 1)).Position();
            // The slot opposite the pointer can line up with it in x as well, so y must tell the
            // two apart.
            if (std::abs(icon.x - pointer.x) < 1 && icon.y > game.At("Machine/Wheel").Position().y)
                return TurnplateRewardC::mTurnplateRewardDatas()[ids[slot]];
        }
        throw std::runtime_error("no prize stands under the pointer");
    }

    /// Books and confirms the prize of the spin that is under way.
    void TakeSpinPrize(int wheel) {
        const TurnplateRewardData prize = PrizeUnderPointer(wheel);
        if (!EquipmentTables::Find(prize.rewardid)) {
            EXPECT_EQ(game.TextOf("pkUILuckyWheelRewardPanel/RewardCount"), GroupDigits(prize.number));
        }
        ledger.Add(prize.rewardid, prize.number);
        ConfirmPrize();
    }

    /// The shown cell of that template whose label reads `text`.
    Object& CellWith(std::string_view panel, std::string_view cell, std::string_view label, std::string_view text) {
        // Each match overwrites the one before, so the last in the walk is returned.
        Object* found = nullptr;
        game.At(panel).ForEach([&](Object& object) {
            if (object.Name().ends_with(cell) && object.At(label).IsActive() &&
                object.At(label).Require<Label>().ShownText() == text)
                found = &object;
        });
        if (!found) throw std::runtime_error(fmt::format("no {} reads {}", cell, text));
        return *found;
    }

    Object& Product(std::string_view title) { return CellWith("pkUIShopPanel", "pkUIShopIAPCell", "TopLable", title); }
    Object& Task(std::string_view info) { return CellWith("pkUITasksListPanel", "pkUITaskItem", "mInfo", info); }
    Object& Pack(std::string_view title) { return CellWith("pkVIPShopPanel", "pkPackList", "mTopTitleText", title); }
    Object& CoinOffer(int index) { return game.At("pkUIRewardPanel/BtnGrid/Grid").Child(index); }

    void TapCoinOffer(int index) {
        // Unlike the fixture's Tap, this does not wait for the offer to become reachable, but
        // throws at once.
        game.Tap(CoinOffer(index));
        game.Wait(0.7f);
    }

    // Restart leaves it as it is, so it can also be held against the profile after a new run.
    Ledger ledger;
};

}  // namespace wm
