/*
 * Equips an archer from the pool and holds his arrow. Each piece hangs on the one before, so they
 * load as a chain: the arm, the bow on it, then the sight on the bow, whose arrival also asks for
 * the arrow. Arm, bow and sight report to LoadFinish, which announces the full set; the arrow is
 * not counted and may come later. GameOver hands everything back, after which Init and Equip can
 * start again.
 */
#include "battle/archer/PlayerBase.h"

#include "battle/archer/PlayerAniController.h"
#include "battle/modes/ModelBase.h"
#include "battle/shot/ArrowLogic.h"
#include "config/tables/EquipmentTables.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "frame/Config.h"
#include "frame/GameDataCenter.h"
#include "frame/GameLayerType.h"
#include "frame/audio/AudioManager.h"
#include "progress/SaveManager.h"

namespace wm {

void PlayerBase::Describe(Fields& fields) {
    fields.Ref("ArmAnchor", mArmAnchor);
}

void PlayerBase::Init(ModelBase& model, BattleRecord record) {
    mCurModel = model;
    mData = std::move(record);
    // A repeated Init with the marker in hand changes only the model and the record.
    if (mTargetSignal) return;
    mPrefabs.Take("pkTargetSignal", &GetObject(), PrefabType::Item, [this](Object& signal) { mTargetSignal = signal; });
}

void PlayerBase::EquipFromProfile() {
    BattleAttributeInfo& attributes = GameDataCenter::Instance()->mPlayerBattleAttributeInfo;
    // The result is written into the shared attributes because the draw speed and the arrow's
    // speed are read from there during play.
    attributes.CalculateBattleAttribute(Player().NowChooseBow(), Player().NowChooseArrow(), Player().NowChooseAim());
    Equip(attributes);
}

void PlayerBase::Equip(const BattleAttributeInfo& attributes) {
    CreateEquips(attributes.CurBowData->prefabName, attributes.CurAimData->prefabName, "pkPVPArm",
                 attributes.CurArrowData->prefabName);
}

void PlayerBase::CreateEquips(std::string bowName, std::string aimName, std::string_view armName,
                              std::string arrowName) {
    mLoadSum = 0;
    // The names are kept because each is needed only when the piece before it has arrived.
    mBowName = std::move(bowName);
    mAimName = std::move(aimName);
    mArrowName = std::move(arrowName);
    mPrefabs.Take(armName, mArmAnchor, PrefabType::Item, [this](Object& arm) { TakeArm(arm); });
}

void PlayerBase::TakeArm(Object& arm) {
    mArmAnimator = arm.GetOrAdd<PlayerAniController>();
    mArrowAnchor = arm.At("Arrow_Point");
    mPrefabs.Take(mBowName, &arm.At("Bow_Point"), PrefabType::Item, [this](Object& bow) { TakeBow(bow); });
    LoadFinish(EquipType::Arm);
}

void PlayerBase::TakeBow(Object& bow) {
    Animator* animator = bow.Get<Animator>();
    if (!animator) Log::Error("{},缺失动画控制器。", bow.Name());
    // The arm's controller has to wait for the bow, whose animator it drives as well. If the bow
    // has none, the arm plays alone.
    mArmAnimator->Init(WhileAlive([this] { DrawFullBow(); }), animator, mPlayerType);
    bow.SetLayerOfTree(GameLayerType::PlayerEquips);
    mAimAnchor = bow.At("Aims_Point");
    mPrefabs.Take(mAimName, mAimAnchor, PrefabType::Item, [this](Object& sight) { TakeSight(sight); });
    LoadFinish(EquipType::Bow);
}

void PlayerBase::TakeSight(Object& sight) {
    sight.SetLayerOfTree(GameLayerType::PlayerEquips);
    CreateArrow();
    LoadFinish(EquipType::Aim);
}

void PlayerBase::LoadFinish(EquipType) {
    // The count alone decides, whatever the piece, so each one must report exactly once per set.
    if (++mLoadSum == static_cast<int>(EquipType::End)) EquipsLoadFinish();
}

void PlayerBase::EquipsLoadFinish() {
    if (mEquipLoadFinish) mEquipLoadFinish();
    if (Config::IsDebug()) Log::Info("装备加载完成,{}, {},{}", mBowName, mAimName, mArrowName);
}

void PlayerBase::CreateArrow() {
    // The exchange raises the flag as it tests it, so a second request made during loading ends
    // here. With an arrow in hand the test stops before the flag is touched.
    if (mCurArrow || std::exchange(mIsArrowComing, true)) return;
    mPrefabs.Take(mArrowName, mArrowAnchor, PrefabType::Item, [this](Object& arrow) { TakeArrow(arrow); });
}

void PlayerBase::TakeArrow(Object& arrow) {
    mIsArrowComing = false;
    mCurArrow = arrow.GetOrAdd<ArrowLogic>();
    mCurArrow->Reset();
    arrow.SetLayerOfTree(GameLayerType::PlayerEquips);
}

void PlayerBase::AnnounceScore(int score) {
    constexpr float kDelay = 0.5f;
    // The call is virtual, so a derived archer's version runs. GameOver cancels one that is still
    // waiting.
    Invoke("PlayerScoreAudio", kDelay, [this, score] { PlayerScoreAudio(score); });
}

void PlayerBase::PlayerScoreAudio(int score) {
    AudioManager::Instance()->PlayHitClapRingAudio(score);
    AudioManager::Instance()->PlayRingAudio(score);
}

void PlayerBase::GameOver() {
    CancelInvoke();
    // The flight and the breath are ended through handles that are cleared just below, so these
    // calls must come first.
    if (mCurArrow) mCurArrow->FlyComplete();
    if (mArmAnimator) mArmAnimator->Silence();
    mCurArrow = nullptr;
    mArmAnimator = nullptr;
    mTargetSignal = mAimAnchor = mArrowAnchor = nullptr;
    // ReturnAll drops an arrow that is still loading without calling TakeArrow. If the flag stayed
    // up, CreateArrow would refuse every later request.
    mIsArrowComing = false;
    mPrefabs.ReturnAll();
}

}  // namespace wm
