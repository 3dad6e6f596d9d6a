/*
 * Starts the whole game on profiles that cannot be written or hold bad data, and checks what the
 * player is told and what is kept. SetUp leaves a saved profile behind with the game closed, so a
 * test can alter the file or fill the disk before the next start. The tip is then read on the way
 * to the lobby, and a later restart shows what really reached the file.
 */
#include <sqlite3.h>

#include "progress/daily/ForcedPopupManager.h"
#include "progress/stages/StageInforManager.h"
#include "support/Archer.h"
#include "support/FullDisk.h"
#include "support/LobbyFixture.h"

namespace wm {
namespace {

constexpr std::string_view kTip = "pkUICommonTipPanel";

class Saving : public LobbyFixture {
protected:
    void SetUp() override {
        game.StartInLobby();
        Profile().SetPlayerMoney(1234, true);
        game.Quit();
    }

    std::filesystem::path File() const { return game.DataFolder() / "profile.db"; }

    /// Changes the file as another program would.
    void Change(const char* sql) const {
        // Call this while the game is closed. A failed open leaves just this function, and the
        // test goes on with the failure recorded.
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(database);
    }

    /// Starts, and closes the tip that the game opens by itself on its way to the lobby.
    std::string StartAndReadTheTip() {
        game.Start();
        const std::string button = fmt::format("{}/BtnOK", kTip);
        game.WaitUntil([&] {
            // Set again at each poll once the profile is loaded, so that the daily popups stay
            // back and cannot cover the tip.
            if (SaveManager::IsLoaded()) ForcedPopupManager::TempClose() = true;
            return game.CanTap(button);
        });
        game.Wait(1);
        const std::string text = game.TextOf(fmt::format("{}/Info", kTip));
        Tap(button);
        game.WaitForState(EGameStateType::LobbyFinish);

        return text;
    }

    void PlayTheNextStage() {
        Tap("Classic", 1);
        Tap("pkUIPVEShowMissionDataPanel/BtnPlay", 0);
        game.WaitForState(EGameStateType::Gameing);
        Archer(game).PlayOut();
        game.WaitForState(EGameStateType::BattleResourceClear);
        game.Wait(5);
        Tap("Btn_Next", 0);
        game.WaitForState(EGameStateType::LobbyFinish);
        game.Wait(5);
    }
};

TEST_F(Saving, AFullDiskLetsThePlayerInToPlayAndWritesOnceThereIsRoom) {
    // Read through a store of its own that is closed again at once, before the disk fills up.
    const Prefs::Values stored = Prefs(File()).All();
    {
        FullDisk full;
        EXPECT_THAT(StartAndReadTheTip(), testing::StartsWith("Your device is full"));
        PlayTheNextStage();
        EXPECT_GT(StageInforManager::GetStageStar(1), 0);
        EXPECT_FALSE(game.IsShown(kTip)) << "the player is told once";
        // Quits while the disk is still full; after the scope ends there would be room, and the
        // progress could be saved after all.
        game.Quit();
    }
    EXPECT_EQ(Prefs(File()).All(), stored);

    FullDisk full;
    StartAndReadTheTip();
    PlayTheNextStage();
    const int coins = Player().PlayerMoney;
    full.Free();
    // Nothing but the retry can notice the freed space, so one full interval has to pass before
    // saving is back.
    game.Wait(SaveManager::kSecondsBetweenRetries);
    EXPECT_TRUE(GetPrefs().IsSaving());
    Restart();
    EXPECT_GT(StageInforManager::GetStageStar(1), 0);
    EXPECT_EQ(Player().PlayerMoney, coins);
    // The stage must have earned coins, or the comparison above would hold for the old profile
    // too.
    EXPECT_GT(coins, 1234);
}

TEST_F(Saving, AProfileWhosePrefsIsAViewIsSetAsideAndThePlayerTold) {
    // A view answers queries like a table, here with 9 coins, but SQLite refuses to write to it.
    // Reading alone would not reveal the damage.
    Change("DROP TABLE prefs; CREATE VIEW prefs AS SELECT 'PlayerMoney' AS key, 9 AS value");

    EXPECT_THAT(StartAndReadTheTip(), testing::StartsWith("Your saved game was damaged"));
    Profile().SetPlayerMoney(50, true);
    EXPECT_TRUE(GetPrefs().IsSaving());
    Restart();
    EXPECT_EQ(Player().PlayerMoney, 50);
}

TEST_F(Saving, ANumberTooLargeForItsCountIsGarbledAsANegativeOneIs) {
    // Cut to 32 bits, the coins would become -1 and the level 2147483647. The diamonds are a real
    // number beyond even 64 bits. The insert replaces a row or adds it, so it works whether or not
    // the key was saved.
    Change(
        "UPDATE prefs SET value = 9223372036854775807 WHERE key = 'PlayerMoney';"
        "INSERT OR REPLACE INTO prefs VALUES('PlayerDiamond', 1e30), ('PlayerLevel', -2147483649)");
    for (const char* key : {"PlayerMoney", "PlayerDiamond", "PlayerLevel"}) {
        game.ExpectError(fmt::format("The profile's value \"{}\" is garbled", key));
    }
    game.StartInLobby();
    EXPECT_EQ(game.TextOf("BtnAddMoney"), "0");
    EXPECT_EQ(game.TextOf("BtnAddDiamond"), "0");
    EXPECT_EQ(Player().GetPlayerLevel(), 1);
}

}  // namespace
}  // namespace wm
