// The promises of docs/campaign.md.

#include <set>

#include "battle/cameras/BattleCameraRoot.h"
#include "battle/cameras/SceneCamera.h"
#include "battle/targets/TargetScoreBase.h"
#include "engine/render/Camera.h"
#include "journeys/CampaignFixture.h"
#include "progress/modes/ModelUnlockManager.h"
#include "progress/stages/StageMapUnlockManager.h"

namespace wm {
namespace {

// Both limits are inclusive and apply to one drawn frame.
constexpr int kMostDrawCalls = 100, kMostTriangles = 80'000;
// The bound is exclusive: eight stages in a row without a purchase still pass, the ninth fails.
constexpr int kLongestWaitForAnUpgrade = 9;

class Chapter : public ChapterFixture {
protected:
    void ExpectEveryFaceInView() const {
        const Camera& view = archer.Model().BattleCamera().CurSceneCamera().CurCamera();
        for (const TargetScoreBase* face : archer.Faces()) {
            // Dividing by the screen size turns pixels into shares from 0 to 1, so the margins
            // hold at any resolution. On a screen 1000 wide and 2000 high, a face must lie between
            // 50 and 950 across and between 400 and 1600 up.
            const Vec2 place = Vec2(view.WorldToScreenPoint(face->GetObject().Position())) / game.screenSize;
            EXPECT_TRUE(place.x > 0.05f && place.x < 0.95f && place.y > 0.2f && place.y < 0.8f)
                << face->GetObject().Path();
        }
    }

    /// These stages are won by score, so it must be reached with the last enemy and no sooner.
    void ExpectNoEnemyStanding() const {
        // Whatever faces are left must be hostages, since any other type counts as an enemy that
        // is still up.
        for (const TargetScoreBase* face : archer.Faces()) {
            EXPECT_EQ(face->CurTargetScoreType(), TargetType::Hostage) << face->GetObject().Path();
        }
        // Equality also fails a total that overshoots the third star's score.
        EXPECT_EQ(archer.Total(), archer.Model().PveStageData().NeedScore3);
    }
};

TEST_P(Chapter, GivesThreeStarsOnEveryStageWithoutAResurrection) {
    // Filled by the callback over the whole tour. A set drops repeats, so the check at the end
    // counts different modes, not stages.
    std::set<ModelType> modes;
    Tour(GetParam(), [&](int id) {
        Begin(archer, id);
        archer.PlayOut();
        EXPECT_EQ(StarsOf(archer), kMostStars) << "with a score of " << archer.Total();
        if (IsAllOrNothing(archer.Model().CurModelType())) ExpectNoEnemyStanding();
        modes.insert(archer.Model().CurModelType());
    });
    EXPECT_GE(modes.size(), 3u);
}

TEST_P(Chapter, ShowsEveryTargetWithinTheDrawingBudget) {
    game.pictureScale = 0.05f;
    Tour(GetParam(), [&](int id) {
        Begin(archer, id);
        archer.WaitUntilReady();
        ExpectEveryFaceInView();
        const FrameStats stats = game.Draw();
        EXPECT_LE(stats.drawCalls, kMostDrawCalls);
        EXPECT_LE(stats.triangles, kMostTriangles);
    });
}

INSTANTIATE_TEST_SUITE_P(Campaign, Chapter, kEveryChapter, testing::PrintToStringParamName());

using Economy = CampaignFixture;

TEST_F(Economy, TwoStarsAStageOpenEverythingAndBuyAnUpgradeEveryFewStages) {
    int stagesSinceUpgrade = 0;
    for (int chapter = 1; chapter <= Career::kChapters; ++chapter) {
        // Asserted before the unlock is written, so the stars booked in the earlier chapters must
        // suffice by themselves.
        ASSERT_TRUE(StageMapUnlockManager::CheckCanUnlockMapByID(chapter)) << "chapter " << chapter;
        StageMapUnlockManager::SetUnLockStageMapByID(chapter);
        for (const int index : Career::StagesOf(chapter)) {
            // Pass always runs, as it stands first. The count returns to 0 after a purchase, or
            // when nothing better is left to wish for, so a fully equipped player is never seen as
            // waiting.
            stagesSinceUpgrade = Career::Pass(index) || Career::Wishes().empty() ? 0 : stagesSinceUpgrade + 1;
            EXPECT_LT(stagesSinceUpgrade, kLongestWaitForAnUpgrade) << "at index " << index;
        }
        for (const UnLockType mode :
             {UnLockType::Classic, UnLockType::Adventure, UnLockType::Rush, UnLockType::Round}) {
            EXPECT_TRUE(ModelUnlockManager::GetCanModelUnlock(mode)) << "after chapter " << chapter;
        }
    }
}

}  // namespace
}  // namespace wm
