/*
 * Drives the running game by tapping named controls and hands a name to Look at each stop, so the
 * deriving fixture decides what looking means. Visit, LookAtAShot, LookAtACancel and
 * LookAtATaskHit are the shared steps from which the public walks are put together. Within a walk
 * a tap relies on the screen that the step before it left, so the order of steps matters. The
 * macros at the end turn the walks into tests, each run through the virtual Walk so that a fixture
 * can wrap it.
 */
#pragma once

#include "battle_ui/VersusFixture.h"
#include "engine/render/MeshRenderer.h"
#include "progress/stages/StageInforManager.h"
#include "progress/stages/StageMapUnlockManager.h"

namespace wm {

/// Walks the running game through every screen, mode and world, and has each looked at by the test that walks.
class Tour : public VersusFixture {
protected:
    // Also the number of the stage that Worlds opens last in a chapter, since points count from 1.
    static constexpr int kStagesInAChapter = 20;

    /// Looks at what is on the screen now.
    virtual void Look(std::string_view name) = 0;
    /// Takes one of the walks below.
    virtual void Walk(void (Tour::*walk)()) { (this->*walk)(); }

    // The wait lies between the tap and the look, so that the screen is not caught while it is
    // still opening. Pass more seconds where the interesting moment comes later, as for the
    // wheel's spin.
    void Visit(std::string_view button, std::string_view name, float seconds = 1) {
        Tap(button);
        game.Wait(seconds);
        Look(name);
    }

    /// At rest, drawn and aimed, let down on the cancel area where there is one, and the arrow's flight and hit.
    void LookAtAShot(std::string_view name) {
        archer.WaitUntilReady();
        Look(fmt::format("{}-rest", name));
        const Object& face = archer.BestFace()->GetObject();
        // The centre of the mesh in the face's own space. It is kept because a cancelled draw has
        // to be aimed at the same spot again.
        const Vec3 middle = face.Require<MeshRenderer>().GetMesh()->LocalBounds().Center();
        archer.Draw();
        archer.AimAt(face, middle);
        Look(fmt::format("{}-draw", name));
        // The cancel area is not shown in each mode. Where it is, LookAtACancel lets the bow down,
        // so the bow must be drawn and aimed again or the release below would have no arrow to
        // shoot.
        if (game.IsShown("CannelShoot")) {
            LookAtACancel(name);
            archer.Draw();
            archer.AimAt(face, middle);
        }
        archer.Release();
        // Short enough that the arrow is still in the air; a longer wait would show the hit under
        // the name of the flight.
        game.Wait(0.15f);
        Look(fmt::format("{}-flight", name));
        archer.WaitForHit();
        game.Wait(1.1f);
        Look(fmt::format("{}-hit", name));
    }

    /// With the bow drawn, the finger slides onto the cancel area and rests there.
    void LookAtACancel(std::string_view name, std::string_view area = "CannelShoot") {
        // The finger must be on the area before the release, which would shoot the arrow anywhere
        // else.
        game.MoveTo(game.CenterOf(area));
        Look(fmt::format("{}-cancel", name));
        archer.Release();
    }

    // A whole shot with a single look half a second after it, for places where the looks at rest,
    // draw and flight are not wanted.
    void LookAtATaskHit(std::string_view name) {
        archer.Shoot(*archer.BestFace());
        game.Wait(0.5f);
        Look(name);
    }

    // Wins points 1 to count, the last included. Points divisible by four get two stars and the
    // others three: a count of 19 gives two stars to 4, 8, 12 and 16, which makes 15 * 3 + 4 * 2 =
    // 53 stars.
    static void WinStages(int chapter, int count) {
        for (int point = 1; point <= count; ++point) {
            StageInforManager::SetStageStar(StageInforManager::GetStageIDByIndex(point, chapter), point % 4 ? 3 : 2,
                                            true);
        }
    }

public:
    // The walks.
    void FirstStart() {
        // Read before the preferences are erased and saved again after, so that the first start
        // comes up in the language the test was running in.
        const SystemLanguage language = GameMain::Instance()->CurLanguage();
        game.settings.Set("skip-tutorial", "false");
        GetPrefs().EraseAll();
        Profile().SavePlayerLanguages(language);
        game.Restart();
        // Only a few steps, because the loading screen has to be still up when it is looked at.
        game.Step(3);
        Look("loading");
        game.WaitForState(EGameStateType::Gameing);
        LookAtAShot("tutorial");
        Reach("InfoPanel");
        Look("wind-lesson");
        Tap("InfoPanel");
        LookAtATaskHit("task-first-hit");
        archer.WaitUntilReady();
        archer.Draw();
        // No particular spot is needed here: this draw ends on the cancel area, and LookAtATaskHit
        // then takes a fresh shot.
        archer.AimAt(archer.BestFace()->GetObject(), {});
        Look("lesson-draw");
        LookAtACancel("lesson", "BtnCancel");
        LookAtATaskHit("task-second-hit");
        archer.PlayOut();
        game.WaitUntil([&] { return game.IsShown("FinishBanner"); });
        game.Wait(1);
        Look("finish");
        Reach("pkUIPVEShowMissionDataPanel/BtnPlay");
        Look("first-stage");
    }

    void Lobby() {
        game.Wait(3);
        Look("home");
        Visit("BtnChooseFace", "profile");
        Tap("BtnFaceClose");
        Visit("BtnSetting", "settings");
        Visit("Btn_Language", "languages");
        Tap("Second_BtnClose");
        Visit("Btn_RateUS", "rating");
        // The walk goes on from the lobby's own buttons, so Resume stands between them and the
        // rating dialog.
        Resume();
        Visit("BtnEquipment", "bows");
        Visit("TabArrow", "arrows");
        Visit("TabSight", "sights");
        Visit("BtnShop", "shop");
        Visit("BtnAddHP", "shop-lives");
        Visit("uiTaskImg", "tasks");
    }

    void Rewards() {
        Visit("BtnGift", "packs");
        Tap("pkVIPShopPanel/BtnClose");
        Visit("BtnReward", "free-coins");
        Visit("signInTab", "thirty-days");
        Visit("sevenDayButton", "seven-days");
        Tap("pkUIRewardPanel/BtnClose");
        Visit("BtnLuckWheel", "wheel-1");
        // The wheel opens on its first tab, looked at above, so only the other three are tapped.
        for (const int tab : {2, 3, 4}) Visit(fmt::format("Label_{}", tab), fmt::format("wheel-{}", tab));
        Visit("BtnRule", "wheel-prizes");
        Tap("pkUILuckyWheelRulePanel/BtnClose");
        // Three seconds let the wheel turn before the look; Reach then waits for the prize,
        // however long the rest of the spin takes.
        Visit("pkUILuckWheelPanel/BtnPlay", "spin", 3);
        Reach("pkUILuckyWheelRewardPanel/BtnOK");
        Look("prize");
    }

    void Worlds() {
        for (int chapter = 1; chapter <= MapStarsC::GetMapsCount(); ++chapter) {
            // The unlock, the last played map and the wins are all set before the lobby is
            // resumed, so that the map opens on this chapter with its progress in place.
            StageMapUnlockManager::SetUnLockStageMapByID(chapter);
            StageMapUnlockManager::SetPlayerLastPlayMapID(chapter);
            WinStages(chapter, kStagesInAChapter - 1);
            Resume();
            Tap("Adventure");
            // The stage preview lies over the map, so the look follows its closing.
            Visit("pkUIPVEShowMissionDataPanel/BtnClose", fmt::format("map-{}", chapter));
            StageEntry::Open(StageInforManager::GetStageIDByIndex(kStagesInAChapter, chapter));
            Tap("pkUIPVEShowMissionDataPanel/BtnPlay");
            game.WaitForState(EGameStateType::Gameing);
            archer.WaitUntilReady();
            game.Wait(2);
            Look(fmt::format("world-{}", chapter));
        }
    }

    void Stages() {
        using enum ModelType;
        // The name starts the name of each look: PveLimit gives time-preview, time-rest, and so on
        // to time-result.
        for (const auto& [mode, name] :
             {std::pair(PveNormal, "arrows"), {PveLimit, "time"}, {PveHostage, "hostage"}, {PveZombie, "zombie"}}) {
            StageEntry::Open(FirstStageOf(mode));
            Reach("BtnPlay");
            Look(fmt::format("{}-preview", name));
            Tap("BtnPlay");
            game.WaitForState(EGameStateType::Gameing);
            LookAtAShot(name);
            // LookAtAShot takes just one shot; the stage has to be played to its end before
            // Btn_Next can appear.
            archer.PlayOut();
            Reach("Btn_Next");
            game.Wait(2);
            Look(fmt::format("{}-result", name));
            Resume();
        }
    }

    void Losing() {
        Play(ModelType::PveNormal, 1);
        Visit("BtnReturnMenu", "pause");
        Tap("Btn_Resume");
        // The first miss leads to the offer of a video. Once that is watched play goes on, and the
        // two misses further down bring the supply panel, whose closing leads to the failed
        // screen.
        archer.Miss();
        Reach("BtnWV");
        Look("offer");
        Visit("BtnWV", "ad");
        WatchVideo();
        game.WaitForState(EGameStateType::Gameing);
        archer.Miss();
        archer.Miss();
        Tap("pkUISupplyPanel/BtnClose");
        Reach("Btn_ReTry");
        Look("failed");
        // The lives must be gone before the retry, which would otherwise start the stage again.
        LoseAllLives();
        Visit("Btn_ReTry", "no-lives");
    }

    void Versus() {
        // The mode is both the button to tap and the start of each name, as in Rush-menu.
        for (const std::string mode : {"Rush", "Round"}) {
            Visit(mode, mode + "-menu");
            Visit(OnCard(0, "ImgBG"), mode + "-search", 2);
            game.Wait(5);
            Look(mode + "-found");
            game.WaitForState(EGameStateType::Gameing);
            ShootRing(10);
            game.Wait(1);
            Look(mode + "-hit");
            archer.WaitUntilReady();
            Look(mode + "-match");
            archer.Draw();
            // This lets the drawn bow down, so that the loop below can start its shots afresh.
            LookAtACancel(mode);
            while (GameMain::Instance()->CurGameStateType() == EGameStateType::Gameing) ShootRing(10);
            game.WaitForState(EGameStateType::BattleResourceClear);
            game.Wait(2.5f);
            Look(mode + "-result");
            game.TapAt(ScreenSize() / 2.f);
            Reach("BtnBack");
            Look(mode + "-payout");
            Resume();
        }
    }
};

// Name serves as the test's name and as the member to point at. The walks are public because a
// deriving test class may not form a pointer to a protected member through Tour. Test is a
// parameter so that the same list works with different test macros.
#define WINDMARK_TOUR_WALK(Test, Fixture, Name) \
    Test(Fixture, Name) {                       \
        Walk(&Tour::Name);                      \
    }

/// One test for each of the tour's walks.
#define WINDMARK_TOUR_TESTS(Test, Fixture)        \
    WINDMARK_TOUR_WALK(Test, Fixture, FirstStart) \
    WINDMARK_TOUR_WALK(Test, Fixture, Lobby)      \
    WINDMARK_TOUR_WALK(Test, Fixture, Rewards)    \
    WINDMARK_TOUR_WALK(Test, Fixture, Worlds)     \
    WINDMARK_TOUR_WALK(Test, Fixture, Stages)     \
    WINDMARK_TOUR_WALK(Test, Fixture, Losing)     \
    WINDMARK_TOUR_WALK(Test, Fixture, Versus)

}  // namespace wm
