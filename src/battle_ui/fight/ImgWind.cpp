/*
 * Shows the wind's direction and force on a small widget and animates it towards its corner. Both
 * kinds come through ShowOn, which reuses the panel's widget or opens one, and then through Init
 * to the virtual ShowWindPower. ImgWind's version starts the move at once, while the waiting kind
 * stays put until DoAction is called.
 */
#include "battle_ui/fight/ImgWind.h"

#include "config/language/StrUtil.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "frame/panels/NewUIManager.h"

namespace wm {
namespace {

constexpr float kStaySeconds = 1.5f, kMoveSeconds = 1;
constexpr float kShrunkScale = 0.8f, kShrinkSeconds = 0.75f, kRestScale = 0.9f, kSettleSeconds = 1;
constexpr float kGustDelay = 0.25f, kGustScale = 1.5f, kGustSeconds = 0.1f, kCalmSeconds = 0.5f;

}  // namespace

WINDMARK_COMPONENT(ImgWind);
WINDMARK_COMPONENT(UIWaittingImgWind);

void WindWidget::Describe(Fields& fields) {
    fields.Ref("WindForce", WindForce).Ref("WindDir", WindDir).Ref("Trans", Trans);
    fields.Value("ImgWindOrgPos", ImgWindOrgPos).Value("ImgWinfTarPos", ImgWinfTarPos);
}

void WindWidget::ShowOn(Object& panel, WindWidget* existing, std::string_view uiName, const WindInfo& wind) {
    if (existing) return existing->Init(wind);
    // The wind is captured by value, because the callback may run after the caller's reference has
    // ended.
    NewUIManager::Instance()->AddUI(uiName, panel, &panel, UiType::Cell,
                                    [wind](WindWidget& widget) { widget.Init(wind); });
}

void WindWidget::Init(const WindInfo& wind) {
    IsWindShowing = true;
    ShowWindPower(wind);
}

void WindWidget::ShowWindPower(const WindInfo& wind) {
    // A wind can change while the widget is still moving. The old tweens are stopped before the
    // resets, or they would go on pulling it away from the middle.
    Tweens::Kill(*this);
    Trans->SetAnchoredPosition(ImgWindOrgPos);
    Trans->SetLocalScale(1);
    WindDir->SetLocalScale(1);
    WindDir->SetLocalEuler({0, 0, wind.mAngle});
    // Rounded here, since the formatter would take the float nearest to 2.35 down to 2.3.
    WindForce->SetText(
        fmt::format("{} {:.1f}", StrUtil::GetText("PVE_UI_WindLevel"), std::round(wind.mWindForce * 10) / 10));
}

void WindWidget::DoAction() {
    // The scaling runs from 0 to 0.75 and on to 1.75 seconds. The move starts at 1.5, so it
    // overlaps the settling by a quarter of a second, and ends at 2.5. Meanwhile the arrow swells
    // from 0.25 to 0.35 and is back to its size at 0.85.
    Sequence(*this)
        .Append(Tweens::Scale(*Trans, kShrunkScale, kShrinkSeconds))
        .Append(Tweens::Scale(*Trans, kRestScale, kSettleSeconds))
        .Insert(kStaySeconds, Tweens::MoveAnchored(*Trans, ImgWinfTarPos, kMoveSeconds))
        .Insert(kGustDelay, Tweens::Scale(*WindDir, kGustScale, kGustSeconds))
        .Insert(kGustDelay + kGustSeconds, Tweens::Scale(*WindDir, 1, kCalmSeconds));
}

void ImgWind::Show(Object& panel, const WindInfo& wind) {
    ShowOn(panel, panel.GetInChildren<ImgWind>(), "pkImgWind", wind);
}

void ImgWind::ShowWindPower(const WindInfo& wind) {
    WindWidget::ShowWindPower(wind);
    DoAction();
}

void UIWaittingImgWind::Show(Object& panel, const WindInfo& wind) {
    ShowOn(panel, panel.GetInChildren<UIWaittingImgWind>(), "pkWaittingImgWind", wind);
}

}  // namespace wm
