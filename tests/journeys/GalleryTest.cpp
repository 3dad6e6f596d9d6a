/*
 * Walks the tour and, on each screen, checks the cost of a frame and looks for untranslated text.
 * Environment variables set the screen height, the language and the folder for pictures; without a
 * folder the checks still run, but nothing is saved.
 */
#include "config/language/SystemLanguage.h"
#include "engine/core/Text.h"
#include "engine/ui/graphics/Label.h"
#include "journeys/Tour.h"

namespace wm {
namespace {

constexpr int kMostDrawCalls = 100, kMostTriangles = 80'000;

/// Draws every screen of the tour. `scripts/gallery` keeps the pictures.
class Gallery : public Tour {
protected:
    void SetUp() override {
        if (const char* height = std::getenv("WINDMARK_GALLERY_HEIGHT")) game.screenSize.y = ParseFloat(height).value();
        // With no pictures to keep, a small scale will do.
        if (!mFolder) game.pictureScale = 0.1f;
        if (const char* language = std::getenv("WINDMARK_GALLERY_LANGUAGE")) {
            // The language is saved in a short session of its own, so that the fixture's start
            // already finds it in the profile.
            game.StartInLobby();
            Profile().SavePlayerLanguages(LanguageNamed(language).value());
            game.Quit();
        }
        VersusFixture::SetUp();
    }

    /// No screen may pass the drawing budget, or show a key in place of its text.
    void Look(std::string_view name) override {
        SCOPED_TRACE(name);
        // The first frame is drawn but not measured; the figures come from the second.
        game.Draw();
        const FrameStats stats = game.Draw();
        EXPECT_LE(stats.drawCalls, kMostDrawCalls);
        EXPECT_LE(stats.triangles, kMostTriangles);
        for (Object* root : game.GetWorld().Roots()) {
            for (Label* label : root->GetAllInChildren<Label>()) {
                if (label->IsRunning()) {
                    // Keys are written with underscores, so one in a shown text gives an
                    // untranslated key away.
                    EXPECT_EQ(label->Text().find('_'), std::string::npos) << label->Text();
                }
            }
        }
        const char* walk = testing::UnitTest::GetInstance()->current_test_info()->name();
        if (mFolder) game.SavePicture(fmt::format("{}/{}-{:02}-{}.png", mFolder, walk, ++mCount, name));
    }

private:
    const char* mFolder = std::getenv("WINDMARK_GALLERY");
    // Googletest builds a new fixture for each test, so the numbers in the file names start again
    // at 01 for each walk.
    int mCount = 0;
};

WINDMARK_TOUR_TESTS(TEST_F, Gallery)

}  // namespace
}  // namespace wm
