/*
 * Moves a mode's card between locked and open, and plays the unlock when it falls due. SetLock is
 * the way in: it shows the resting state through ShowLocked, then for a due unlock goes on to
 * PlayUnlock or straight to Reveal. The picture's colour hangs on one shader value, which
 * SetMaterialEffect sets at once or slides over time.
 */
#include "lobby_ui/home/ModeCard.h"

#include "config/language/StrUtil.h"
#include "config/tables/ConstConfig.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialFields.h"
#include "engine/ui/Widgets.h"
#include "frame/panels/UiType.h"
#include "progress/modes/ModelUnlockManager.h"
#include "widgets/dialogs/UICommonTipPanel.h"

namespace wm {
namespace {

constexpr float kShakeSeconds = 1, kShakeDegrees = 90, kShrinkSeconds = 0.5f, kProgressFadeSeconds = 1;

/// The shader value that takes a picture from grey to colour.
struct Colouring {
    std::string_view property;
    float grey, colour, seconds;
};
constexpr Colouring kWave{"_curWaveDis", -1, 4, 1}, kDissolve{"_Threshold", 0.3f, 1, 4};

bool IsVersus(UnLockType mode) {
    return mode == UnLockType::Round || mode == UnLockType::Rush;
}

}  // namespace

WINDMARK_COMPONENT(ModeCard);

void ModeCard::Describe(Fields& fields) {
    fields.Enum("mode", mMode, {"Classic", "Adventure", "Rush", "Round"});
    fields.Ref("Picture", mPicture).Ref("Lock", mLock).Ref("Padlock", mPadlock).Ref("LockText", mLockText);
    fields.OptionalRef("Progress", mProgress).Action("ShowLockTip", [this] { ShowLockTip(); });
}

void ModeCard::Awake() {
    const auto& material = mPicture->GetMaterial();
    // Only the versus cards use the dissolve, so the others need neither texture.
    if (!material || !IsVersus(mMode)) return;
    material->SetTexture("_NoiseTex", LoadTexture("Textures/dissolve_noise"));
    material->SetTexture("_RampTex", LoadTexture("Textures/dissolve_edge"));
}

void ModeCard::OnDisable() {
    // The unlock sequence and the colouring call back into the card, so they end with it.
    Tweens::Kill(*this);
}

Object& ModeCard::LockTag() const {
    // Found through the hierarchy, so the label has to stay a direct child of its tag.
    return *mLockText->GetObject().Parent();
}

void ModeCard::InitText() {
    mLockText->SetText(StrUtil::FormatText("UI_UNLOCK_LEVELINFO", ModelUnlockManager::UnlockLevel(mMode)));
}

bool ModeCard::IsUnlockDue() const {
    using namespace ModelUnlockManager;
    return GetCanModelUnlock(mMode) && !CheckValueIsZero(mMode) && !GetModelUnlock(mMode);
}

void ModeCard::SetLock() {
    // Read before the unlock is recorded below, as recording it changes the answer.
    const bool isDue = IsUnlockDue();
    // A due card is first shown locked, so that the unlock starts from grey.
    ShowLocked(isDue || !ModelUnlockManager::GetCanModelUnlock(mMode));
    if (!isDue) return;
    // Recorded before the show starts, so it does not depend on the show reaching its end.
    ModelUnlockManager::SetClassicUnlockState(mMode);
    mMode == UnLockType::Classic ? Reveal() : PlayUnlock();
}

void ModeCard::ShowLocked(bool locked) {
    // An unlock that was cut short can leave the padlock turned or shrunk.
    mPadlock->SetLocalScale(1);
    mPadlock->SetLocalEuler({});
    mLock->SetActive(locked);
    LockTag().SetActive(true);
    // Takes back what PlayUnlock changed, so that a locked cover stops taps again.
    mLock->Require<CanvasGroup>().SetCatchesTaps(true);
    if (mProgress) mProgress->SetAlpha(locked ? 0 : 1);
    SetMaterialEffect(locked ? ImgShowState::Gray : ImgShowState::Color);
}

void ModeCard::PlayUnlock() {
    // The mode is open already, so a tap during the show enters it, and the level that it waited for is not told.
    mLock->Require<CanvasGroup>().SetCatchesTaps(false);
    LockTag().SetActive(false);
    Sequence(*this)
        .Append(Tweens::ShakeRotation(*mPadlock, kShakeSeconds, {0, 0, kShakeDegrees}))
        .Append(Tweens::Scale(*mPadlock, 0.f, kShrinkSeconds))
        .AppendCall([this] { Reveal(); });
}

void ModeCard::Reveal() {
    mLock->SetActive(false);
    SetMaterialEffect(ImgShowState::Gray2Color);
    if (mProgress) Tweens::Fade(*mProgress, 1, kProgressFadeSeconds);
}

void ModeCard::SetMaterialEffect(ImgShowState state) {
    const auto& material = mPicture->GetMaterial();
    if (!material || state == ImgShowState::Color2Gray) return;
    const Colouring& colouring = IsVersus(mMode) ? kDissolve : kWave;
    // The tween calls this after the method has returned, so it holds its own copy of the
    // material. The colouring can stay a reference, as both are constants.
    const auto set = [material, &colouring](float value) { material->SetFloat(colouring.property, value); };
    set(state == ImgShowState::Color ? colouring.colour : colouring.grey);
    // The value stands at grey by now and climbs from there: the dissolve from 0.3 to 1 in four
    // seconds, the wave from -1 to 4 in one.
    if (state == ImgShowState::Gray2Color)
        Tweens::Value(*this, colouring.grey, colouring.colour, colouring.seconds, set);
}

void ModeCard::ShowLockTip() const {
    const int level = ModelUnlockManager::UnlockLevel(mMode);
    // The classic text is filled with a value from the constants, the others with the unlock
    // level.
    const std::string message =
        mMode == UnLockType::Classic
            ? StrUtil::FormatText("LOCKTIPS_TEXT_CLASSIC", ConstConfig::mData().adventurerUnlockClassic)
            : StrUtil::FormatText(IsVersus(mMode) ? "LockTips_TEXT_PVP" : "LockTips_TEXT_Adventure", level);
    UICommonTipPanel::Show(UIMatchType::Width, StrUtil::FormatText("LockTips_Title", level), message, "Common_BTN_OK2");
}

}  // namespace wm
