/*
 * Keeps a stage's goal display current: the counter of arrows or seconds, the score bar and the
 * stars along it. Init takes the current stage data and draws the opening state. It must run
 * before any refresh, because the limits and thresholds are read from that data. From then on
 * battle records bring the score, the stars and, in the normal mode, the arrows, while the seconds
 * come in separately through ReflashTimer.
 */
#include "battle_ui/fight/UIPVEMissionData.h"

#include "battle_ui/stage/Stars.h"
#include "config/language/StrUtil.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/graphics/SpriteAtlas.h"
#include "frame/GameDataCenter.h"
#include "frame/audio/AudioManager.h"
#include "frame/panels/NewUIManager.h"

namespace wm {
namespace {

constexpr Vec2 kPlace{0, -90};
constexpr std::string_view kEndless = "∞";
constexpr float kJumpScale = 1.5f, kJumpSeconds = 0.5f, kJumpDegrees = 720, kTurnOverSeconds = 0.5f;
constexpr AudioEnum kStarSounds[kMostStars] = {AudioEnum::pkaudio_seMissionBronze, AudioEnum::pkaudio_seMissionSilver,
                                               AudioEnum::pkaudio_seMissionGold};

// A whole of 0 or less gives an empty bar instead of a division by zero. The result is not
// clamped: 12 of 10 gives 1.2.
float Share(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

}  // namespace

WINDMARK_COMPONENT(UIPVEMissionData);

void UIPVEMissionData::Show(Object& panel, std::function<void(UIPVEMissionData&)> opened) {
    NewUIManager::Instance()->AddUI("pkUIPVEMissionData", panel, &panel, UiType::Cell,
                                    [opened = std::move(opened)](UIPVEMissionData& mission) {
                                        mission.GetObject().SetSiblingIndex(0);
                                        mission.GetObject().SetAnchoredPosition(kPlace);
                                        opened(mission);
                                    });
}

void UIPVEMissionData::Describe(Fields& fields) {
    fields.Ref("Text_ArrowsCount", Text_ArrowsCount).Ref("Text_ArrowsNum", Text_ArrowsNum);
    fields.Ref("Text_Score", Text_Score).Ref("Text_TopLevelInfo", Text_TopLevelInfo).Ref("CounterIcon", mCounterIcon);
    fields.Ref("Img_TimerTiao", Img_TimerTiao).Ref("ImgScoreTiao", ImgScoreTiao).Ref("Stars", mStars);
    fields.Value("EmptyStar", EmptyStar).Value("ShineStar", ShineStar);
    fields.Value("ArrowsIcon", mArrowsIcon).Value("TimeIcon", mTimeIcon);
}

void UIPVEMissionData::Init() {
    SetActive(true);
    mNewStageData = GameDataCenter::Instance()->CurStageData();
    InitTextInfo();
    InitStars();
    ShowScore(0);
}

void UIPVEMissionData::InitTextInfo() {
    const NewStageData& stage = *mNewStageData;
    // Condition is a number of seconds in the two timed modes and a number of arrows in the normal
    // mode. In other modes it is not shown, and the counter keeps the endless sign.
    const bool isTimed = stage.mModleType == ModelType::PveLimit || stage.mModleType == ModelType::PveHostage;
    Text_ArrowsCount->SetKey(isTimed ? "PVE_TEXT_Battle_TimeNums" : "PVE_TEXT_Battle_ArrowNums");
    mCounterIcon->SetSprite(isTimed ? mTimeIcon : mArrowsIcon);
    Img_TimerTiao->SetActive(isTimed);
    Text_ArrowsNum->SetText(kEndless);
    if (isTimed) ReflashTimer(stage.Condition);
    if (stage.mModleType == ModelType::PveNormal) AddArrowInTheGame(stage.Condition);

    // An all-or-nothing stage shows only its top star, so its goal is the top threshold from the
    // start.
    const int goal = IsAllOrNothing(stage.mModleType) ? stage.NeedScore3 : stage.NeedScore1;
    Text_TopLevelInfo->SetText(StrUtil::FormatText("PVE_Rich_PassScore", goal));
    // TurnGoalOver narrows this text to nothing on its way, so a scale left from a broken-off turn
    // is undone here.
    Text_TopLevelInfo->GetObject().SetLocalScale(1);
}

void UIPVEMissionData::InitStars() {
    for (int i = 0; i < kMostStars; ++i) {
        mStars.at(i)->SetSprite(EmptyStar);
        Object& star = mStars[i]->GetObject();
        star.SetActive(i == kMostStars - 1 || !IsAllOrNothing(mNewStageData->mModleType));
        // The reset comes before the anchors and the position, so that it cannot undo them.
        star.ResetLocalPose();
        // A star stands at its threshold's share of the top score: 20 under a top score of 50
        // gives 0.4 of the bar's length.
        const Vec2 alongBar{Share(ThresholdsOf(*mNewStageData)[i], mNewStageData->NeedScore3), 0.5f};
        star.SetAnchors(alongBar, alongBar);
        star.SetAnchoredPosition({});
    }
}

void UIPVEMissionData::ReflashLevelInfo(const PlayerBattleDataBase& record) {
    // In the normal mode the record must be a PB_pveNormalData, since a failed cast to a reference
    // throws std::bad_cast.
    if (mNewStageData->mModleType == ModelType::PveNormal)
        AddArrowInTheGame(dynamic_cast<const PB_pveNormalData&>(record).mResidueArrowCount);
    ShowScore(record.mCurRingTotal);
    CheckStars(record.mCurRingTotal);
}

void UIPVEMissionData::ReflashTimer(int seconds) {
    Text_ArrowsNum->SetNumber(seconds);
    Img_TimerTiao->SetFillAmount(Share(seconds, mNewStageData->Condition));
}

void UIPVEMissionData::AddArrowInTheGame(int arrowsLeft) {
    Text_ArrowsNum->SetText(fmt::format("{}/{}", arrowsLeft, mNewStageData->Condition));
}

void UIPVEMissionData::ShowScore(int total) {
    Text_Score->SetText(fmt::format("{}/{}", total, mNewStageData->NeedScore3));
    ImgScoreTiao->SetValue(Share(total, mNewStageData->NeedScore3));
}

// A star is due when its threshold is reached and it does not shine yet. The sprite is thus the
// memory that keeps the motion and the sound from repeating with each record. One arrow that
// passes two thresholds lights both stars, the higher first.
void UIPVEMissionData::CheckStars(int total) {
    for (int i = kMostStars - 1; i >= 0; --i) {
        Image& star = *mStars[i];
        const bool isDue = total >= ThresholdsOf(*mNewStageData)[i] && star.GetSprite() != ShineStar;
        if (isDue) ModelTween(star);
        // On an all-or-nothing stage only the top star is looked at. The hidden ones are left
        // alone, no star sound plays, and the goal text needs no change.
        if (IsAllOrNothing(mNewStageData->mModleType)) return;
        if (isDue) PlayAudio(kStarSounds[i]);
        if (isDue && i == 0) TurnGoalOver();
    }
}

void UIPVEMissionData::ModelTween(Image& star) {
    // The sprite changes before the motion starts, because CheckStars goes by it to see which
    // stars are lit. The two full turns then run alongside the growing and shrinking, which take a
    // quarter of a second each.
    star.SetSprite(ShineStar);
    Object& object = star.GetObject();
    Sequence(*this)
        .Append(Tweens::Scale(object, kJumpScale, kJumpSeconds / 2).With(Ease::Linear))
        .Append(Tweens::Scale(object, 1, kJumpSeconds / 2).With(Ease::Linear))
        .Insert(0, Tweens::RotateLocal(object, {0, kJumpDegrees, 0}, kJumpSeconds, Turn::Whole));
}

/// The stage is passed, so the goal becomes the top score.
void UIPVEMissionData::TurnGoalOver() {
    Object& goal = Text_TopLevelInfo->GetObject();
    // The words change in the middle, while the text has no width, so the swap itself is not seen.
    Sequence(*this)
        .Append(Tweens::Scale(goal, {0, 1, 1}, kTurnOverSeconds))
        .AppendCall([this] {
            Text_TopLevelInfo->SetText(StrUtil::FormatText("PVE_Rich_TargetScore", mNewStageData->NeedScore3));
        })
        .Append(Tweens::Scale(goal, 1, kTurnOverSeconds));
}

}  // namespace wm
