/*
 * Shows one arrow's score as images, coloured by its value, and removes itself after two seconds.
 * Show passes the score to Init, which picks a layout: the miss image with a voice, a single
 * digit, or a left and a right sign.
 */
#include "battle_ui/fight/UIScoreNew.h"

#include <fmt/format.h>

#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "frame/audio/AudioManager.h"
#include "frame/panels/NewUIManager.h"
#include "frame/pool/PoolManager.h"

namespace wm {
namespace {

constexpr float kShownSeconds = 2;
constexpr int kBullseye = 10, kLeastYellow = 7;
constexpr Vec3 kBurstPlace{-150, 450, 0};

void ShowSign(Image& image, std::string_view sign, Color color) {
    image.SetActive(true);
    image.SetSprite(fmt::format("Point/f{}", sign));
    image.SetNativeSize();
    image.SetColor(color);
}

}  // namespace

WINDMARK_COMPONENT(UIScoreNew);

void UIScoreNew::Show(Object& panel, int score) {
    NewUIManager::Instance()->AddUI("pkUIScoreNew", panel, &panel, UiType::Cell,
                                    [score](UIScoreNew& popUp) { popUp.Init(score); });
}

void UIScoreNew::Describe(Fields& fields) {
    fields.Ref("Img_Score", Img_Score).Ref("Img_Miss", Img_Miss);
    fields.Ref("Img_ScoreLeft", Img_ScoreLeft).Ref("Img_ScoreRight", Img_ScoreRight);
    fields.Value("PointRed", PointRed).Value("PointYellow", PointYellow);
    fields.Value("PointBule", PointBule).Value("PointPop", PointPop);
}

void UIScoreNew::Init(int score) {
    Invoke("ReturnSelf", kShownSeconds, [this] { RemoveSelfUI(); });
    // Everything is hidden first, and ShowSign then turns on just the images this score needs.
    for (const auto& image : {Img_Score, Img_ScoreLeft, Img_ScoreRight}) image->SetActive(false);
    Img_Miss->SetActive(score == 0);
    if (score == 0) return AudioManager::Instance()->PlaySound("pkaudio_voMiss");

    const Color color = ColorOf(score);
    if (score > 0 && score < 10) return ShowSign(*Img_Score, std::to_string(score), color);
    // Each side holds one sign, so 10 becomes "1" and "0", and -3 becomes "-" and "3". That covers
    // -9 to 99; a longer number would ask for a sprite of more than one digit.
    ShowSign(*Img_ScoreLeft, score < 0 ? "-" : std::to_string(score / 10), color);
    ShowSign(*Img_ScoreRight, std::to_string(score < 0 ? -score : score % 10), color);
    if (score == kBullseye) {
        PoolManager::Instance()->GetPrefab("pkEffect_xsyd_js", &GetObject(), PrefabType::Effect,
                                           [](Object& burst) { burst.SetLocalPosition(kBurstPlace); });
    }
}

// The order of the checks matters, as each relies on the ones above it: over 10, exactly 10, 7 to
// 9, 1 to 6, then negative scores in white. Init returns before this for a miss.
Color UIScoreNew::ColorOf(int score) const {
    if (score > kBullseye) return PointRed;
    if (score == kBullseye) return PointPop;
    if (score >= kLeastYellow) return PointYellow;
    return score > 0 ? PointBule : kWhite;
}

}  // namespace wm
