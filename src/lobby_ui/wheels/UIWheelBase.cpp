/*
 * Runs a wheel from its stored prizes to the prize pop-up. Opening loads the saved set or draws a
 * new one. A press lets the subclass settle the cost, then WheelStartToPlay picks a slot by
 * weight, grants the prize, starts the turn and reports the spin. When the turn ends the pop-up
 * opens, and its callback frees the button and draws the next set. ShowReward and IconRotation
 * share their indexes, so a drawn slot names both the prize and the place where the wheel stops.
 */
#include "lobby_ui/wheels/UIWheelBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "frame/audio/AudioManager.h"
#include "frame/panels/NewUIManager.h"
#include "frame/pool/PoolManager.h"
#include "lobby_ui/rewards/Items.h"
#include "lobby_ui/rewards/UILuckyWheelRewardPanel.h"
#include "lobby_ui/wheels/UILuckyWheelRulePanel.h"
#include "platform/analytics/GameDotting.h"
#include "progress/SaveManager.h"
#include "progress/daily/TasksManager.h"

namespace wm {
namespace {

using ShowType = UICoinFlyImgTop::ShowType;

constexpr float kIconScale = 0.8f, kFadeSeconds = 0.5f;
constexpr float kWholeTurns = 11 * 360;
constexpr float kTopPitch = 1.5f, kTopPitchSeconds = 1;
/// What the event of an income calls a wheel, for coins, diamonds and lives.
constexpr int kIncomeSources[] = {8, 3, 4};

std::string SlotIcon(const TurnplateRewardData& prize) {
    switch (prize.type) {
        case LuckyWheelRewardType::Bow: return "LuckyWheel/zhuanpan_gong";
        case LuckyWheelRewardType::Arrow: return "LuckyWheel/zhuanpan_jian";
        case LuckyWheelRewardType::Aim: return "LuckyWheel/zhuanpan_jing";
        default: return Items::Icon(prize.rewardid);
    }
}

void ShowInSlot(const Object& slot, const TurnplateRewardData& prize) {
    Image& icon = slot.At("Icon").Require<Image>();
    Items::ShowIcon(icon, SlotIcon(prize));
    icon.SetNativeSize();
    icon.GetObject().SetLocalScale(kIconScale);
    // Currency shows its amount, with grouped digits; other prizes show their name, so their
    // number is not seen here.
    const bool isCurrency = Items::CurrencyOf(prize.rewardid).has_value();
    slot.At("Count").Require<Label>().SetText(isCurrency ? GroupDigits(prize.number) : Items::Name(prize.rewardid));
}

}  // namespace

WINDMARK_COMPONENT(UILuckWheelItem3);
WINDMARK_COMPONENT(UILuckWheelItem4);

void UIWheelBase::Describe(Fields& fields) {
    fields.Ref("Wheel", Wheel).Ref("AllReward", AllReward).Ref("IconRotation", IconRotation);
    fields.Ref("IdelEffect", IdelEffect).Ref("RunningEffect", RunningEffect).Ref("BtnCostText", BtnCostText);
    fields.Value("WheelRunningTime", WheelRunningTime).Value("Chime", mChime);
    fields.Action("BtnClickToPlay", [this] { BtnClickToPlay(); }).Action("BtnRuleClick", [this] { BtnRuleClick(); });
}

void UIWheelBase::Init() {
    SetEffectStateInTheFirstTime();
    AllReward->SetAlpha(1);
    if (CheckRewardByID()) return ShowRewardInTheWheel();
    // With no usable set the slots start out invisible, and the new set fades in once it is drawn.
    AllReward->SetAlpha(0);
    RandomRewardInTheFirstTime();
}

void UIWheelBase::SetEffectStateInTheFirstTime() {
    NewUIManager& ui = *NewUIManager::Instance();
    ui.AddUI(fmt::format("pkEffect_dazhuanpan_daiji_{}", mNumber), *IdelEffect, &GetObject(), UiType::Cell);
    ui.AddUI(fmt::format("pkEffect_dazhuanpan_jiasu_{}", mNumber), *RunningEffect, &GetObject(), UiType::Cell);
    SetEffect(LuckyWheelState::Idel);
}

void UIWheelBase::SetEffect(LuckyWheelState state) {
    IdelEffect->SetActive(state == LuckyWheelState::Idel);
    RunningEffect->SetActive(state == LuckyWheelState::Running);
}

bool UIWheelBase::CheckRewardByID() {
    ShowReward.clear();
    MaxWeight = 0;
    const std::vector<int> ids = Profile().GetWheelReward(mNumber);
    // Rejects a stored set that is empty, starts with 0 or has more prizes than the wheel has
    // slots; Init then draws another.
    if (ids.empty() || ids.front() == 0 || ids.size() > IconRotation.size()) return false;

    for (const int id : ids) {
        const TurnplateRewardData* prize = TurnplateRewardC::mTurnplateRewardDatas().Find(id);
        // Ids that are not in the table or belong to another wheel are skipped, and the later
        // prizes move up a slot.
        if (!prize || prize->turnplate_type != mNumber) continue;
        ShowReward.push_back(prize);
        MaxWeight += prize->weight;
    }
    if (WheelType{mNumber} != WheelType::FreeWheel) Log::Info("转盘的最大权重{}", MaxWeight);
    return MaxWeight > 0;
}

void UIWheelBase::ShowRewardInTheWheel() {
    for (std::size_t i = 0; i < IconRotation.size(); ++i) {
        IconRotation[i]->SetActive(i < ShowReward.size());
        if (i < ShowReward.size()) ShowInSlot(*IconRotation[i], *ShowReward[i]);
    }
}

void UIWheelBase::RandomRewardInTheFirstTime() {
    std::vector<int> ids;
    for (const TurnplateRewardData* prize : AllFreeReward()) ids.push_back(prize->id);
    GetRandom().Shuffle(ids);
    // Twelve prizes and eight slots give the first eight of the shuffled order; five prizes stay
    // five, and ShowRewardInTheWheel hides the spare slots.
    ids.resize(std::min(ids.size(), IconRotation.size()));
    Profile().SetWheelReward(mNumber, std::move(ids));
    CheckRewardByID();

    Sequence(*this)
        .Append(Tweens::Fade(*AllReward, 0, kFadeSeconds))
        .AppendCall([this] { ShowRewardInTheWheel(); })
        .Append(Tweens::Fade(*AllReward, 1, kFadeSeconds));
}

void UIWheelBase::BtnClickToPlay() {
    if (MaxWeight <= 0) RandomRewardInTheFirstTime();
    // Covers payment and prize when PayAndPlay spins at once. A spin that waits for a video or the
    // server outlasts this scope, and so UILuckWheelItem1 opens its own transaction.
    const Prefs::Transaction paidAndGranted(GetPrefs());
    if (MaxWeight > 0 && !IsPressTaken()) PayAndPlay();
}

void UIWheelBase::WheelStartToPlay(SpinKind kind) {
    // The press stays taken until the pop-up's callback runs AllowPress, so a second press during
    // the turn does not pay again.
    TakeFirstPress();
    const int slot = RandomReward();
    GiveReward(*ShowReward[slot]);
    WheelToGoAction(*IconRotation[slot]);
    // Comes after GiveReward, which fills the mRewardData that the report reads.
    if (kind != SpinKind::Cheat) ReportSpin(kind);
}

void UIWheelBase::ReportSpin(SpinKind kind) const {
    // All equipment counts as one type of prize.
    const int prizeType = static_cast<int>(std::min(mRewardData.type, LuckyWheelRewardType::Bow));
    GameDotting& hook = *GameDotting::Instance();
    hook.SetDotting(EGameDottingType::RouletteLotto, UILuckWheelPanel::EventName(WheelType{mNumber}), kind, prizeType,
                    mRewardData.number);

    const auto currency = Items::CurrencyOf(mRewardData.rewardid);
    const bool isVipChance = kind == SpinKind::Free && WheelType{mNumber} == WheelType::DiamondWheel;
    if (!currency || isVipChance) return;
    hook.SetDotting(EGameDottingType::CurrencyOut, prizeType, kIncomeSources[static_cast<int>(*currency)],
                    mRewardData.number);
}

int UIWheelBase::RandomReward() const {
    // With weights 10, 30 and 60, a roll of 35 leaves 25 after slot 0 and -5 after slot 1, so slot
    // 1 wins. Rolls of 1 to 10 give slot 0. A weight of 0 never wins, and the loop ends in range
    // because a roll is at most the sum of the weights.
    int roll = GetRandom().Int(1, MaxWeight), slot = 0;
    while ((roll -= ShowReward.at(slot)->weight) > 0) ++slot;
    return slot;
}

void UIWheelBase::GiveReward(const TurnplateRewardData& prize) {
    mRewardData = prize;
    RewardThisEquipment = 0;
    IsCoinFly = true;
    if (const auto currency = Items::CurrencyOf(prize.rewardid)) {
        mCoinFlyType = *currency;
        Profile().AddCurrency(prize.rewardid, prize.number, false);
    } else {
        CheckHaveEquipmentOrNot(prize.rewardid);
    }
}

void UIWheelBase::CheckHaveEquipmentOrNot(int itemId) {
    const IEquipmentBaseInfo* piece = EquipmentTables::Find(itemId);
    if (!piece) return;
    PlayerUnlockEquipmentSaveData& owned = Player().UnlockEquipmentSaveData;
    IsCoinFly = owned.CheckEquipmentHas(itemId);
    if (!IsCoinFly) return owned.AddUnlockEquipment(itemId);

    // A duplicate pays back its price, in coins if it has a coin price and otherwise in diamonds.
    // A goldPrice of 0 and a diamondPrice of 50 give 50 diamonds.
    mCoinFlyType = piece->goldPrice != 0 ? ShowType::Coin : ShowType::Dia;
    RewardThisEquipment = piece->goldPrice != 0 ? piece->goldPrice : piece->diamondPrice;
    Profile().AddCurrency(Items::IdOf(mCoinFlyType), RewardThisEquipment, false);
}

void UIWheelBase::WheelToGoAction(const Object& slot) {
    HoldWaiting();
    SetEffect(LuckyWheelState::Running);
    PlaySpinSound();
    TasksManager::Instance().AlterTasks(TaskKind::WheelSpin);

    const auto turnTo = [this](float angle) { Wheel->SetLocalEuler({0, 0, angle}); };
    // A slot at 90 degrees gives -(3960 + 90) = -4050, which is eleven full turns and -90, so the
    // slot's own angle is cancelled and it stops at zero degrees.
    const float end = -(kWholeTurns + slot.LocalEuler().z);
    Tweens::Value(*this, Wheel->LocalEuler().z, end, static_cast<float>(WheelRunningTime), turnTo)
        .With(Ease::InOutCubic)
        .OnComplete([this] {
            SetEffect(LuckyWheelState::Idel);
            ReleaseWaiting();
            CreatInComePanel();
        });
}

/// The clatter rises with the wheel's speed. It ends by itself, whatever becomes of the wheel.
void UIWheelBase::PlaySpinSound() const {
    // At the default 7 seconds, half is 3, and 3 rising, 1 held and 3 falling fill the whole turn.
    const float half = std::floor(static_cast<float>(WheelRunningTime) / 2);
    // The lambda takes half by value and not the wheel, because the sound may outlive it.
    AudioManager::Instance()->CreateAudio(AudioEnum::pkaudio_seSpinTurn, true, [half](AudioSource& sound) {
        Sequence(sound)
            .Append(sound.TweenPitch(kTopPitch, half).With(Ease::InQuart))
            .AppendInterval(kTopPitchSeconds)
            .Append(sound.TweenPitch(1, half).With(Ease::OutQuint))
            .OnComplete([&sound] {
                PoolManager::Instance()->RetrunPrefab(&sound.GetObject());
                PlayAudio(AudioEnum::pkaudio_seSpinFinish);
            });
    });
}

void UIWheelBase::CreatInComePanel() {
    AudioManager::Instance()->PlaySound(mChime);
    // The pop-up decides when this runs; until then the button stays taken and the old set stays
    // in place.
    const Action redraw = WhileOpen([this] {
        AllowPress();
        RandomRewardInTheFirstTime();
    });
    NewUIManager::Instance()->AddUI("pkUILuckyWheelRewardPanel", UIMatchType::Height, UiType::Top,
                                    WhileAlive([this, redraw](UILuckyWheelRewardPanel& popup) {
                                        popup.Init(mRewardData, mCoinFlyType, RewardThisEquipment, IsCoinFly,
                                                   UIMatchType::Height);
                                        popup.ReflashNowWheel = redraw;
                                    }));
}

void UIWheelBase::BtnRuleClick() {
    // Passes the wheel's full list of prizes, not just those now in its slots.
    NewUIManager::Instance()->AddUI("pkUILuckyWheelRulePanel", UIMatchType::THeight, UiType::Top,
                                    [prizes = AllFreeReward()](UILuckyWheelRulePanel& rules) { rules.Init(prizes); });
}

}  // namespace wm
