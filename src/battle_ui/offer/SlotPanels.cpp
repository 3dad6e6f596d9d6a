/*
 * Runs a slot machine from the first button press to the reported prize. StartButtonClick starts
 * the countdown in scrollText, during which TapButtonClick fills powerSlider; at its end
 * StartScrollAnimation reads the bar, may redraw the prizes and sets the reel spinning. A spin
 * that runs out and StopButtonClick both lead to Settle, which after a pause closes the panel and
 * hands the prize to finishAction. PrizeAt ties rows to prizes, so these steps pass on only a row
 * number. Close and Removed both go through Halt, which cancels what is still due.
 */
#include "battle_ui/offer/SlotPanels.h"

#include "battle_ui/offer/UIStageRandomGameScrollText.h"
#include "config/tables/ConstConfig.h"
#include "config/tables/ItemId.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/layout/ScrollView.h"
#include "engine/ui/layout/VirtualList.h"
#include "frame/audio/AudioManager.h"
#include "frame/pool/PoolManager.h"
#include "progress/equipment/EquipmentManager.h"

namespace wm {
namespace {

// Far more rows than a spin passes, with the prizes repeating along them: with 8 prizes, row 31
// shows number 7, since 31 % 8 is 7.
constexpr int kReelRows = 1000;
constexpr float kFullPower = 100, kHotPower = 80, kPushGrowth = 1.2f, kPushSeconds = 0.35f, kPushMemory = 1;
constexpr float kCloseDelay = 0.5f, kCloseSeconds = 0.35f, kGlideSeconds = 0.5f, kFinishDelay = 1;
/// The reel runs out a little past its row.
constexpr float kOverrun = 2;
constexpr float kHighPitch = 1.5f, kHighPitchSeconds = 1;

std::string SpriteOf(const PreMatchRewardData& prize) {
    switch (prize.item) {
        case ItemId::kCoins: return "Shop/Gold_coin6";
        case ItemId::kDiamonds: return "Shop/Diamonds6";
        case ItemId::kLives: return "Shop/power_2";
        default: return "Slot/" + prize.rare;
    }
}

}  // namespace

WINDMARK_COMPONENT(pkUIStageSlotCell);
WINDMARK_COMPONENT(pkUIStageRandomSlotPanel);
WINDMARK_COMPONENT(pkUIStageRandomGamePanel);

void pkUIStageSlotCell::Describe(Fields& fields) {
    fields.Ref("iconImage", iconImage).Ref("indexText", indexText);
}

void pkUIStageSlotCell::Init(const PreMatchRewardData& rewardData, int index) {
    indexText->SetNumber(index);
    iconImage->SetSprite(SpriteOf(rewardData));
    iconImage->SetNativeSize();
}

void pkUIStageRandomSlotPanel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Ref("goButton", goButton)
        .Ref("tapButton", tapButton)
        .Ref("stopButton", stopButton)
        .Ref("closeButton", closeButton);
    fields.Ref("titleText", titleText)
        .Ref("powerSlider", powerSlider)
        .Ref("scrollView", scrollView)
        .Ref("scrollText", scrollText);
    fields.Ref("sparkEffect", sparkEffect)
        .Ref("fullPowerEffect", fullPowerEffect)
        .Ref("hotPowerEffect", hotPowerEffect);
    fields.Ref("buttonEffect", buttonEffect)
        .Ref("goldCoinEffect", goldCoinEffect)
        .Ref("figerTapEffect", figerTapEffect);
    fields.Value("AniCurve", AniCurve).Value("mOpenCurve", mOpenCurve).Value("OpenTimer", OpenTimer);
    fields.Value("ScrollTweenTimer", ScrollTweenTimer).Value("cellHeight", cellHeight);

    fields.Action("StartButtonClick", [this] { StartButtonClick(); });
    fields.Action("TapButtonClick", [this] { TapButtonClick(); });
    fields.Action("StopButtonClick", [this] { StopButtonClick(); });
    fields.Action("SkipButtonClick", [this] { SkipButtonClick(); });
    fields.Action("CloseButtonClick", [this] { CloseButtonClick(); });
}

void pkUIStageRandomSlotPanel::Init(std::string_view title) {
    titleText->SetText(title);
    closeButton->SetInteractable(false);
    ScaleIn(OpenTimer).With(mOpenCurve);
    Invoke("EnableClose", OpenTimer + kCloseDelay, [this] { closeButton->SetInteractable(true); });

    delta = 1;
    powerSlider->SetValue(0);
    DrawPrizes(0);
    scrollText->Init([this] { StartScrollAnimation(); });

    scrollView->SetActive(false);
    scrollText->SetActive(true);
    goButton->SetActive(true);
    stopButton->SetActive(false);
    ShowTapping(false);
    for (const auto& effect : {fullPowerEffect, hotPowerEffect, sparkEffect, goldCoinEffect}) effect->SetActive(false);
}

void pkUIStageRandomSlotPanel::Removed() {
    // Halt does not touch the spinning sound, which is on loan from the pool and has to be
    // returned separately.
    Halt();
    ReleaseSpinSound();
}

void pkUIStageRandomSlotPanel::DrawPrizes(int minimumGain) {
    const ConstConfigData& config = ConstConfig::mData();
    randomArray = EquipmentManager::RandomSlotEquipments(config.luckyTimeBaseRewardLocation, minimumGain,
                                                         config.luckyTimeIncreaseRewardRare);
    // The prizes must be drawn first, since the rows read them through PrizeAt. An empty draw
    // gives no rows, which keeps PrizeAt from dividing by zero.
    scrollView->Init(randomArray.empty() ? 0 : kReelRows, [this](VirtualList& reel, int row) {
        Object* cell = reel.NewCell("Prefabs/UI/pkUIStageSlotCell");
        if (cell) cell->Require<pkUIStageSlotCell>().Init(PrizeAt(row), row);
        return cell;
    });
}

Object& pkUIStageRandomSlotPanel::Reel() const {
    return scrollView->Require<ScrollView>().Content();
}

void pkUIStageRandomSlotPanel::ShowTapping(bool isTapping) {
    tapButton->SetActive(isTapping);
    figerTapEffect->SetActive(isTapping);
    buttonEffect->SetActive(isTapping);
}

void pkUIStageRandomSlotPanel::StartButtonClick() {
    scrollText->StartToGo();
    goButton->SetActive(false);
    ShowTapping(true);
}

/// A push starts from what the bar shows, so taps quicker than a push lose some of it; the effects follow the bar.
void pkUIStageRandomSlotPanel::TapButtonClick() {
    const float shown = powerSlider->Value();
    Tweens::Kill(*powerSlider);
    // Pushes grow by 1.2 while taps keep coming: 1, 2.2, 3.4 and so on, so thirteen completed ones
    // add up to more than 100. If the second tap comes with the bar at 0.5 instead of 1, it aims
    // at 2.7, not 3.2.
    Tweens::Slide(*powerSlider, shown + std::exchange(delta, delta + kPushGrowth), kPushSeconds);
    hotPowerEffect->SetActive(shown >= kHotPower);
    fullPowerEffect->SetActive(shown >= kFullPower);
    goldCoinEffect->SetActive(shown >= kFullPower);
    // Restarts the wait, or the timer of an earlier tap would reset the push in the middle of a
    // quick run.
    CancelInvoke("ResetDelta");
    Invoke("ResetDelta", kPushMemory, [this] { delta = 1; });
}

void pkUIStageRandomSlotPanel::StartScrollAnimation() {
    // A push that is still sliding counts only as far as the bar has come. The redraw happens
    // while the reel is still hidden.
    if (powerSlider->Value() >= kFullPower) DrawPrizes(ConstConfig::mData().luckyTimeBaseIncreaseRewardRare);
    ShowTapping(false);
    scrollText->SetActive(false);
    scrollView->SetActive(true);
    sparkEffect->SetActive(true);
    stopButton->SetActive(true);
    stopButton->SetInteractable(false);
    Invoke("EnableStop", mRules.stopDelay, [this] {
        // A spin shorter than the delay is over by now, and the button then stays off.
        stopButton->SetInteractable(mSpin.IsPlaying());
        sparkEffect->SetActive(false);
    });

    const int row = GetRandom().Int(mRules.firstRow, mRules.lastRow + 1);
    // At the default cellHeight, row 31 gives 31 * 320 + 2 = 9922.
    mSpin = Tweens::MoveAnchoredY(Reel(), cellHeight * static_cast<float>(row) + kOverrun, ScrollTweenTimer);
    mSpin.With(AniCurve).OnComplete([this, row] { Settle(row); });
    // Must follow the start of mSpin, since a sound that arrives while the reel is not playing is
    // sent back.
    PlaySpinSound();
}

void pkUIStageRandomSlotPanel::PlaySpinSound() {
    const auto hold = [self = Handle(this)](AudioSource& sound) {
        // The sound may arrive after the reel has stopped.
        if (!self || !self->mSpin.IsPlaying()) return PoolManager::Instance()->RetrunPrefab(&sound.GetObject());
        // With the default 8 s the pitch rises for 3 s, holds for 1 and falls for 4, which adds up
        // to the spin. ScrollTweenTimer has to be over 2 s to leave time for the rise.
        const float half = self->ScrollTweenTimer / 2;
        self->mSpinSound = &sound.GetObject();
        self->mPitch = Sequence(*self)
                           .Append(sound.TweenPitch(kHighPitch, half - kHighPitchSeconds).With(Ease::InQuart))
                           .AppendInterval(kHighPitchSeconds)
                           .Append(sound.TweenPitch(1, half).With(Ease::OutQuint))
                           .OnComplete([self] { self->EndSpinSound(); });
    };
    AudioManager::Instance()->PlaySound("pkaudio_SlotRotate", true, hold);
}

void pkUIStageRandomSlotPanel::EndSpinSound() {
    if (mSpinSound) AudioManager::Instance()->PlaySound("pkaudio_SlotFinish");
    ReleaseSpinSound();
}

void pkUIStageRandomSlotPanel::ReleaseSpinSound() {
    // The pitch tween ends first and the pitch returns to 1, as the pool may lend this sound out
    // again.
    mPitch.Kill();
    if (!mSpinSound) return;
    mSpinSound->Require<AudioSource>().Pitch = 1;
    PoolManager::Instance()->RetrunPrefab(std::exchange(mSpinSound, nullptr));
}

void pkUIStageRandomSlotPanel::StopButtonClick() {
    // The reel must stand still before PickRow reads its rows and position.
    mSpin.Kill();
    stopButton->SetInteractable(false);
    const int row = PickRow();
    if (!mRules.stopsGently) {
        scrollView->JumpTo(row);
        return Settle(row);
    }
    EndSpinSound();
    Sequence(*this)
        .Append(Tweens::MoveAnchored(Reel(), scrollView->PositionOf(row), kGlideSeconds).With(AniCurve))
        .OnComplete([this, row] { Settle(row); });
}

/// By luck the best row in view, and otherwise the one at which the reel stands.
int pkUIStageRandomSlotPanel::PickRow() const {
    const std::span<const VirtualList::Cell> cells = scrollView->Cells();
    if (cells.empty()) return 0;
    if (GetRandom().Int(1, 100) <= ConstConfig::mData().luckySpinStopIcreaseRewardRand)
        return std::ranges::max(cells, {}, [this](const auto& cell) { return PrizeAt(cell.index).value; }).index;
    // With the reel at 3000 and a cellHeight of 320, a last row 11 lies at 3520, still ahead, so a
    // gentle stop glides on to it. A last row 9, at 2880, has been passed, and the first cell is
    // taken.
    const bool isComing = static_cast<float>(cells.back().index) * cellHeight >= Reel().AnchoredPosition().y;
    return (mRules.stopsGently && isComing ? cells.back() : cells.front()).index;
}

void pkUIStageRandomSlotPanel::Settle(int row) {
    stopButton->SetInteractable(false);
    // Null stands for an empty draw; otherwise the pointer leads to the prize itself, not into
    // randomArray. Close returns false on a panel that is closing already, and no result is
    // reported then.
    Invoke("FinishSlot", kFinishDelay, [this, selectedData = randomArray.empty() ? nullptr : &PrizeAt(row)] {
        if (Close() && finishAction) finishAction(selectedData);
    });
}

void pkUIStageRandomSlotPanel::Halt() {
    closeButton->SetInteractable(false);
    scrollText->Close();
    mSpin.Kill();
    Tweens::Kill(*powerSlider);
    // Drops the named calls still due, so that EnableClose cannot wake the button again and
    // FinishSlot cannot report a prize after a skip.
    CancelInvoke();
}

bool pkUIStageRandomSlotPanel::Close(Action then) {
    Halt();
    return ScaleOut(kCloseSeconds, std::move(then));
}

void pkUIStageRandomSlotPanel::SkipButtonClick() {
    if (Close()) RunOnce(skipAction);
}

void pkUIStageRandomSlotPanel::CloseButtonClick() {
    if (Close(closeAction)) Log::Info("老虎机关闭");
}

}  // namespace wm
