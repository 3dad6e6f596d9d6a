// The label of the area that lets a draw down stays as readable as every other label, whatever the area is doing.

#include <algorithm>
#include <cmath>

#include "battle_ui/VersusFixture.h"
#include "config/tables/ConstConfig.h"
#include "engine/ui/graphics/Label.h"

namespace wm {
namespace {

/// The contrast that body text needs on its ground, and that the other labels over a battle have.
constexpr double kReadable = 4.5;
/// Screen pixels kept clear of the slab's rim and of the letters' outline when the slab is read.
constexpr float kRim = 14, kOutline = 8;

double Luminance(Color colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

double ContrastRatio(Color first, Color second) {
    const double one = Luminance(first), other = Luminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

Rect Grown(Rect rect, float by) {
    return {rect.min - Vec2(by), rect.max + Vec2(by)};
}

class CancelArea : public VersusFixture {
protected:
    /// The middle of the colours that the slab shows around its letters and its icon, as drawn over the battle.
    Color SlabColour(std::string_view areaName, Label& label) {
        const Texture picture = game.Picture();
        const Rect letters = Grown(label.TextRect(), kOutline);
        const Rect icon = Grown(game.At(fmt::format("{}/Icon", areaName)).WorldRect(), kOutline);
        const Rect slab = Grown(game.At(areaName).WorldRect(), -kRim);
        std::vector<Color> seen;
        for (float y = slab.min.y; y <= slab.max.y; y += 2) {
            for (float x = slab.min.x; x <= slab.max.x; x += 2) {
                if (letters.Contains({x, y}) || icon.Contains({x, y})) continue;
                seen.push_back(
                    picture.PixelAt(int(x * game.pictureScale), int((ScreenSize().y - y) * game.pictureScale)));
            }
        }
        if (seen.empty()) throw std::runtime_error("the letters cover the whole slab");
        const auto middle = seen.begin() + std::ssize(seen) / 2;
        std::ranges::nth_element(seen, middle, {}, Luminance);
        return *middle;
    }

    /// The label's letters against the slab behind them.
    void ExpectReadable(std::string_view areaName, std::string_view state) {
        SCOPED_TRACE(state);
        const std::string labelName = fmt::format("{}/CancelText", areaName);
        ASSERT_TRUE(game.IsShown(labelName));
        Label& label = game.At(labelName).Require<Label>();
        const Color slab = SlabColour(areaName, label), fill = label.GetColor();
        const Vec4 drawn = glm::mix(slab.ToVec4(), fill.ToVec4(), fill.a);
        EXPECT_GE(ContrastRatio(Color::FromVec4(drawn), slab), kReadable)
            << "\"" << label.ShownText() << "\" is drawn in " << drawn.r << " " << drawn.g << " " << drawn.b << " on "
            << slab.r << " " << slab.g << " " << slab.b;
    }

    /// At rest, while the bow is drawn, while the drawing finger is over the area, and once it has let go there.
    void ExpectReadableThroughADraw(std::string_view area) {
        archer.WaitUntilReady();
        ExpectReadable(area, "at rest");
        archer.Draw();
        ExpectReadable(area, "drawn");
        game.MoveTo(game.CenterOf(area));
        ExpectReadable(area, "under the finger");
        game.Release();
        game.Step(2);
        ExpectReadable(area, "let go");
    }
};

TEST_F(CancelArea, ItsLabelReadsThroughADrawInAStageAndInBothVersusModes) {
    Play(ModelType::PveNormal);
    ExpectReadableThroughADraw("CannelShoot");
    for (const std::string_view mode : {"Rush", "Round"}) {
        SCOPED_TRACE(mode);
        Resume();
        Enter(mode);
        ExpectReadableThroughADraw("CannelShoot");
    }
}

TEST_F(CancelArea, ItsLabelReadsThroughTheTutorialsBlinking) {
    archer.Enter(ConstConfig::mData().pveTutorialClassicID);
    archer.Shoot(*archer.BestFace());
    Tap("InfoPanel");
    archer.Shoot(*archer.BestFace());
    archer.WaitUntilReady();
    archer.Draw();
    archer.AimAt(archer.BestFace()->GetObject(), {});
    ASSERT_TRUE(game.IsShown("Tips"));
    // A whole blink, there and back.
    for (int step = 0; step <= 8; ++step) {
        ExpectReadable("BtnCancel", fmt::format("blinking for {} s", step * 0.5f));
        game.Wait(0.5f);
    }
    game.MoveTo(game.CenterOf("BtnCancel"));
    ExpectReadable("BtnCancel", "under the finger");
    game.Release();
    game.Step(2);
    ExpectReadable("BtnCancel", "let go");
}

}  // namespace
}  // namespace wm
