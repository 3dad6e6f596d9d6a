/*
 * Checks the chapter page: the ring of maps, the marker that walks from stage to stage, and the
 * gate of a closed chapter. Open enters the page from the lobby by taps, while ReturnFrom writes
 * the outcome of a stage into GameDataCenter and changes the game state, as if a battle had ended.
 * The tests then compare what is on the screen with the shared GameDataCenter values.
 */
#include "frame/GameDataCenter.h"
#include "frame/GameMain.h"
#include "frame/overlays/pkUIWaittingPanel.h"
#include "frame/panels/NewUIManager.h"
#include "lobby_ui/main/UIMainMenuPanelNew.h"
#include "progress/stages/StageInforManager.h"
#include "support/LobbyFixture.h"

namespace wm {
namespace {

constexpr std::string_view kPreview = "pkUIPVEShowMissionDataPanel";

class ChapterPage : public LobbyFixture {
protected:
    static GameDataCenter& State() { return *GameDataCenter::Instance(); }

    // Entering also brings up the stage preview, which is closed here so that it does not cover
    // the ring.
    void Open() {
        Tap("Classic");
        Tap("pkUIPVEShowMissionDataPanel/BtnClose");
    }

    /// Comes back to the lobby as the result of a stage leaves things.
    void ReturnFrom(int stage, int starsBefore, int stars) {
        // The stages before this one count as won with one star, so the progress has no gap.
        for (int earlier = 1; earlier < stage; ++earlier) StageInforManager::SetStageStar(earlier, 1, true);
        // Zero stars is a loss and is recorded as not passed.
        StageInforManager::SetStageStar(stage, stars, stars > 0);
        State().NowMainMode = MainMenuType::PVEArenaGame;
        State().EntryMapFromBattle = true;
        State().CurStageIndex = stage;
        // The pair of counts tells a first win (0 to 2) from a better repeat (2 to 3).
        State().PVEEntryLevelStarCount = starsBefore;
        State().PVENowLevelStarCount = stars;
        // The old page goes first, or the wait below could find its marker instead of the new one.
        NewUIManager::Instance()->LobbyScene().RemoveSceneUI();
        GameMain::Instance()->ChangeState(EGameStateType::Lobby);
        game.WaitUntil([this] { return game.Find("mPlayerFaceObj"); });
        game.Step(2);
    }

    // The distance allows for rounding and for a marker that is not quite centred on its point.
    bool IsMarkerOn(int point) const {
        return glm::distance(game.CenterOf("mPlayerFaceObj"), game.CenterOf("Point" + std::to_string(point))) < 2;
    }
};

TEST_F(ChapterPage, TheRingTurnsByArrowsTapsAndDragsThroughEveryMap) {
    Open();
    const Vec2 middle = game.CenterOf("mBtnCellContent"), aside{300, 0};
    // From map 1 a step to the left wraps round to 6. The second tap comes a tenth of a second
    // later and must not count, or the map would be 5.
    Tap("BtnLeft", 0.1f);
    Tap("BtnLeft");  // while it turns
    EXPECT_EQ(State().PVEMapID, 6);
    // A drag of 150 to the left steps forward, here from 6 round to 1.
    game.Drag(middle, middle - aside / 2.f);
    game.Wait(1);
    EXPECT_EQ(State().PVEMapID, 1);

    for (const int chapter : {2, 3, 4, 5, 6, 1}) {
        game.TapAt(middle + aside);
        game.Wait(1);
        // A tap on the map in front neither turns the ring nor opens a preview.
        game.TapAt(middle);
        EXPECT_EQ(game.At("mMapContent").ChildCount(), 1);
        ASSERT_TRUE(game.Find(MapStarsC::GetDataById(chapter).stageMap));
        for (int point = 1; point <= MapStarsC::GetDataById(chapter).mapStageNumber; ++point) {
            EXPECT_TRUE(game.CanTap(fmt::format("Point{}/pkUIPVEMapPointNew", point))) << chapter << " " << point;
        }
        EXPECT_FALSE(game.Find(kPreview));
    }
}

TEST_F(ChapterPage, ClosedInMidStepItStillSteps) {
    Open();
    Tap("BtnRight", 0.1f);
    UIMainMenuPanelNew::_Inst()->BtnClickRetrun();
    game.Wait(1);
    Open();
    Tap("BtnRight");
    // Opened on map 1, one full step gives 2: the step cut short has neither blocked this one nor
    // added to it.
    EXPECT_EQ(State().PVEMapID, 2);
}

TEST_F(ChapterPage, OnlyAFirstWinWalksTheMarkerAndOffersTheNextStage) {
    ReturnFrom(2, 0, 2);
    EXPECT_TRUE(IsMarkerOn(2));
    // Input is held back while the marker walks.
    EXPECT_FALSE(game.CanTap("BtnBack"));
    game.Wait(3);
    EXPECT_TRUE(IsMarkerOn(3) && game.Find(kPreview));
    EXPECT_EQ(State().CurStageIndex, 3);

    struct Case {
        int stage, starsBefore, stars, marker;
    };
    const int last = MapStarsC::GetDataById(1).mapStageNumber;
    // A better repeat of stage 2, a loss on stage 3, and a first win on the last stage, which has
    // no next one to walk to.
    for (const Case& visit : {Case{2, 2, 3, 3}, Case{3, 0, 0, 3}, Case{last, 0, 3, last}}) {
        ReturnFrom(visit.stage, visit.starsBefore, visit.stars);
        EXPECT_TRUE(IsMarkerOn(visit.marker)) << visit.stage;
        game.Wait(3);
        EXPECT_FALSE(game.Find(kPreview)) << visit.stage;
    }
}

TEST_F(ChapterPage, ClosedInMidWalkItLetsInputThrough) {
    ReturnFrom(1, 0, 3);
    UIMainMenuPanelNew::_Inst()->BtnClickRetrun();
    game.Wait(3);
    // The walk holds the waiting panel to block input; a hold left behind would keep the lobby
    // locked.
    EXPECT_EQ(pkUIWaittingPanel::Instance()->ReferenceCount(), 0);
    EXPECT_FALSE(game.Find(kPreview));
}

TEST_F(ChapterPage, AChapterOpensOnlyWithEnoughStarsAndAYes) {
    constexpr std::string_view kGate = "Point1/pkUIPVEMapPointNew";
    Open();
    Tap("BtnRight");
    Tap(kGate);
    EXPECT_FALSE(game.Find("pkUIUnLockMapPanel"));

    // Ten stages with three stars each make 30 stars, enough for the second chapter.
    for (int stage = 1; stage <= 10; ++stage) StageInforManager::SetStageStar(stage, 3, true);
    // Turning away and back brings the gate up again with the new stars.
    Tap("BtnLeft");
    Tap("BtnRight");
    Tap(kGate);
    Tap("BtnLater");
    EXPECT_FALSE(game.Find("mPlayerFaceObj") || game.Find(kPreview));
    Tap(kGate);
    Tap("BtnNow", 1);
    EXPECT_TRUE(game.Find(kPreview));
    // Stage numbers run on across chapters, so point 1 of the second chapter is stage 26 and not
    // 1.
    EXPECT_EQ(State().CurStageIndex, 26);
    EXPECT_TRUE(IsMarkerOn(1));
    EXPECT_FALSE(game.Find("pkEffect_suo_01"));
}

}  // namespace
}  // namespace wm
