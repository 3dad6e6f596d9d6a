// No tests, but the measuring behind the pictures of docs/campaign.md. scripts/difficulty and scripts/stage-sheet run
// it.

#include <stb_image_write.h>

#include "battle/cameras/BattleCameraRoot.h"
#include "battle/cameras/PlayerCamera.h"
#include "engine/render/Camera.h"
#include "journeys/CampaignFixture.h"

namespace wm {
namespace {

/// At the first stage's target, he scores about 7 an arrow.
constexpr Archer::Skill kCasualPlayer{
    .error = 26, .delay = 0.2f, .windError = 0.3f, .hesitation = 1.3f, .flinches = 0.12f};
constexpr int kTries = 100;

using Difficulty = ChapterFixture;

// The prefix keeps the test framework from running this unless disabled tests are asked for.
TEST_P(Difficulty, DISABLED_PrintsEveryTryOfACasualPlayer) {
    Tour(GetParam(), [&](int id) {
        Archer player(game, id);
        player.skill = kCasualPlayer;
        for (int i = 0; i < kTries; ++i) {
            Begin(player, id);
            // Read after the battle has been entered, so that the seconds printed cover only the
            // play.
            const double start = game.GetWorld().Time();
            player.PlayOut();
            fmt::print("try: stage {} stars {} score {} seconds {:.1f}\n", id, StarsOf(player), player.Total(),
                       game.GetWorld().Time() - start);
        }
    });
}

// The chapter's number becomes the end of the test's name, so that a single chapter can be picked
// by a filter.
INSTANTIATE_TEST_SUITE_P(Survey, Difficulty, kEveryChapter, testing::PrintToStringParamName());

/// A cell is the part of the screen in which targets stand. A chapter is a block of cells.
constexpr glm::ivec2 kCell{310, 250}, kCellOnScreen{35, 165}, kBlock{5, 4}, kBlocks{2, 3};
// The picture is 380 pixels wide, and a cell's right edge at 35 + 310 = 345 must stay within it,
// because the copying does not check.
constexpr int kScreenPixels = 380, kGap = 4, kQuality = 55;

class StageSheet : public CampaignFixture {
protected:
    // One block measures 314 × 5 + 12 = 1582 by 254 × 4 + 12 = 1028 pixels. With the first corner
    // at 8, this leaves 16 pixels between blocks and 8 at the outer edges.
    static constexpr glm::ivec2 kBlockSize = (kCell + kGap) * kBlock + 3 * kGap;

    void Photograph(int id, glm::ivec2 corner) {
        Begin(archer, id);
        archer.Model().EChangeAniType(AniType::Pause);
        archer.WaitUntilReady();
        Object& caption = game.Make(fmt::format(R"(<Node><Canvas match="width" layer="5"/>
            <Label name="Id" use="huge-text" text="{}" fontSize="44" pos="-250 315"/></Node>)",
                                                id));
        // Comes after the caption, which has a canvas of its own and so is still there when the
        // battle's page closes.
        HideBowAndPanel();
        const Texture picture = game.Picture();
        const int bytes = picture.BytesPerPixel();
        for (int y = 0; y < kCell.y; ++y) {
            // Counted in pixels and turned into bytes below: the first row starts at 165 × 380 +
            // 35 = 62,735. Rows are copied singly because the picture is wider than the cell.
            const int start = (kCellOnScreen.y + y) * picture.Width() + kCellOnScreen.x;
            sheet.Write(corner.x, corner.y + y, kCell.x, 1, picture.Pixels().subspan(start * bytes, kCell.x * bytes));
        }
        Bow().SetEnabled(true);
        // Left in place, it would show under the next stage's number.
        caption.Destroy();
    }

    Texture sheet{kBlockSize.x * kBlocks.x, kBlockSize.y* kBlocks.y};

private:
    // Looked up afresh on each call, since every stage enters a new battle.
    Camera& Bow() const { return archer.Model().BattleCamera().CurPlayerCamera().CurCamera(); }

    void HideBowAndPanel() {
        Bow().SetEnabled(false);
        NewUIManager::Instance()->RemvoeCurFullRootUI();
        game.Step();
    }
};

TEST_F(StageSheet, DISABLED_IsWrittenToTheWorkingFolder) {
    // Must be set before the first picture, as the cell's place is measured in pixels of this
    // smaller size.
    game.pictureScale = kScreenPixels / game.screenSize.x;
    for (int block = 0; block < Career::kChapters; ++block) {
        const glm::ivec2 corner = kBlockSize * glm::ivec2(block % kBlocks.x, block / kBlocks.x) + 2 * kGap;
        int cell = 0;
        Tour(block + 1, [&](int id) {
            // Cells fill a block row by row: the seventh stage, cell 6, goes to column 1 of row 1.
            // More than 20 stages in a chapter would run into the block below.
            Photograph(id, corner + (kCell + kGap) * glm::ivec2(cell % kBlock.x, cell / kBlock.x));
            ++cell;
        });
    }
    EXPECT_TRUE(stbi_write_jpg("stages.jpg", sheet.Width(), sheet.Height(), sheet.BytesPerPixel(),
                               sheet.Pixels().data(), kQuality));
}

}  // namespace
}  // namespace wm
