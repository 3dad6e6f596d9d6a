/*
 * Presents a stage before it is played and starts it from there. Init has StageEntry choose the
 * stage first and only then reads the stage's data from GameDataCenter, so the choice has to come
 * before the calls that fill the panel. Goals, scores and pay come from the configuration tables
 * and the earned stars from StageInforManager. Play closes the panel, hands over to StageEntry for
 * loading and reports the start.
 */
#include "battle_ui/stage/UIPVEShowMissionDataPanel.h"

#include "battle_ui/Services.h"
#include "battle_ui/stage/StageEntry.h"
#include "battle_ui/stage/Stars.h"
#include "config/language/StrUtil.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Widgets.h"
#include "frame/GameDataCenter.h"
#include "frame/audio/AudioManager.h"
#include "frame/panels/NewUIManager.h"
#include "platform/analytics/EGameDottingType.h"
#include "platform/analytics/GameDotting.h"
#include "progress/SaveManager.h"
#include "progress/modes/PlayerGuideManager.h"
#include "progress/stages/StageInforManager.h"

namespace wm {
namespace {

struct Goal {
    ModelType mode;
    std::string_view key, icon;
};

constexpr Goal kGoals[] = {{ModelType::PveNormal, "PVE_Rich_LevelInfo_PassTargetArrow", "Icons/quiver"},
                           {ModelType::PveLimit, "PVE_Rich_LevelInfo_PassTargetTime", "Icons/stopwatch"},
                           {ModelType::PveHostage, "PVE_Rich_LevelInfo_PassTargetTerr", "Icons/shield"},
                           {ModelType::PveZombie, "PVE_Rich_LevelInfo_PassTargetZomb", "Icons/skull"}};

}  // namespace

WINDMARK_COMPONENT(UIPVEShowMissionDataPanel);

void UIPVEShowMissionDataPanel::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Ref("TopLevel", TopLevel).Ref("MapLevelInfo", MapLevelInfo).Ref("ModeIcon", mModeIcon);
    fields.Ref("BtnPlay", BtnPlay).Ref("ImgStar", ImgStar).Ref("Ranks", mRanks);
    fields.Action("Play", [this] { Play(); }).Action("Close", [this] { ScaleOut(); });
}

void UIPVEShowMissionDataPanel::Init(int stageIndex) {
    // The lines below read the current stage and mode, which this call sets. On a refusal the
    // panel goes away before IsShow or any text has been touched.
    if (!StageEntry::Choose(stageIndex)) return RemoveSelfUI();
    IsShow = true;
    mCurStageIndex = stageIndex;
    HoldBlur();
    // The guide marks BtnPlay, so it waits until the panel has finished growing.
    ScaleIn().OnComplete([this] { ContinueGuide(); });

    const GameDataCenter& play = *GameDataCenter::Instance();
    TopLevel->SetText(StageEntry::Title(stageIndex));
    ShowRanks(*play.CurStageData(), CoinC::mCoins()[StageC::GetStageID(play.CurPveMode, stageIndex)]);
    ShowGoal(*play.CurStageData());
    CherkStar(stageIndex);
    // Stage 0 lights no star, whatever its record says. StarCount is filled by CherkStar, which
    // therefore has to run first.
    StageEntry::LightStars(ImgStar, stageIndex == 0 ? 0 : StarCount);
}

void UIPVEShowMissionDataPanel::CherkStar(int stageIndex) {
    StarCount = StageInforManager::GetStageStar(stageIndex);
}

void UIPVEShowMissionDataPanel::ShowRanks(const NewStageData& stage, const CoinData& coins) {
    const std::array scores = ThresholdsOf(stage);
    // The order must match the rows: index 0 is one star, index 2 is three stars.
    const std::array pay{coins.bronze, coins.sliver, coins.gold};
    for (int i = 0; i < kMostStars; ++i) {
        const auto label = [&](std::string_view path) -> Label& { return mRanks.at(i)->At(path).Require<Label>(); };
        // An all-or-nothing mode shows just the last row, since lower star counts cannot be earned
        // there.
        mRanks.at(i)->SetActive(i == kMostStars - 1 || !IsAllOrNothing(stage.mModleType));
        label("Score").SetNumber(scores[i]);
        label("Point").SetText(StrUtil::FormatText("PVE_Rich_LevelInfo_ScoreRank", scores[i]));
        label("Gold/Label").SetNumber(pay[i]);
        label("Exp/Label").SetNumber(coins.exp);
    }
}

void UIPVEShowMissionDataPanel::ShowGoal(const NewStageData& stage) {
    const Goal* goal = std::ranges::find(kGoals, stage.mModleType, &Goal::mode);
    // A mode without an entry in kGoals falls back to the first one, the quiver.
    if (goal == std::end(kGoals)) goal = kGoals;
    // A special stage replaces only the text; the icon still follows the mode.
    const SpecialStageInfoDate* special = SpecialStageInfoC::mSpecialStageInfos().Find(mCurStageIndex);
    MapLevelInfo->SetText(StrUtil::FormatText(special ? special->info : goal->key, stage.Condition));
    mModeIcon->SetSprite(goal->icon);
}

void UIPVEShowMissionDataPanel::ContinueGuide() {
    if (!PlayerGuideManager::GetGuideNext()) return;
    PlayerGuideManager::CreatGuidePanel(UnLockType::None, GuideType::Rect, UIMatchType::TWidth, *BtnPlay);
    PlayerGuideManager::GuideEnd();
}

void UIPVEShowMissionDataPanel::Play() {
    // When ScaleOut returns false, neither the stage is entered nor the event sent.
    if (!ScaleOut()) return;
    StageEntry::Enter(EGameStateType::BattleResourceLoading);
    GameDotting::Instance()->SetDotting(EGameDottingType::BeginGame, BattleServices::EquipmentText(), mCurStageIndex,
                                        Player().GetPlayerLevel());
}

}  // namespace wm
