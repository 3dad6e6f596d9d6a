/*
 * Turns a target record into an editable object from the pool, and back. Creation asks the pool,
 * fills the fields from the record and then hands the target on. The placement to be saved lives
 * apart from the object's transform, which a preview moves; placing the target sets both. Its
 * motion can be reached only while the move type is Move.
 */
#include "tools/editor/NewTargetEditor.h"

#include "frame/pool/PoolManager.h"
#include "tools/editor/NewAnimationEditor.h"

namespace wm {
namespace {

constexpr Vec3 kCopyOffset{0, 5, 0};
constexpr float kFullTurn = 360;

}  // namespace

void NewTargetEditor::Create(const TargetData& record, Object& parent, std::function<void(NewTargetEditor&)> arrived) {
    // Record and callback are captured by value, because the pool may answer after the caller's
    // own have gone.
    PoolManager::Instance()->GetPrefab(record.mPrefabName, &parent, PrefabType::Item,
                                       [record, arrived](Object& instance) {
                                           NewTargetEditor& target = instance.GetOrAdd<NewTargetEditor>();
                                           target.Adopt(record);
                                           if (arrived) arrived(target);
                                       });
}

void NewTargetEditor::Awake() {
    const Object& object = GetObject();
    mPlacement = {object.LocalPosition(), object.LocalEuler(), object.LocalScale()};
}

void NewTargetEditor::Adopt(const TargetData& record) {
    GetObject().SetName(record.mPrefabName);
    Place({record.mLocalPosition, record.mLoaclEulerAngles, record.mLocalScale});
    // Until the target is edited, its angles stay as the file has them.
    mPlacement.euler = record.mLoaclEulerAngles;
    TargetID = record.mID;
    TargetHP = record.mHP;
    IsPierce = record.mIsPierce;
    targetType = record.mTargetType;
    deathType = record.mDeathType;
    FatherAndSonID = record.mFatherNodeID;
    SetMoveType(record.mOnceAnimationList.empty() ? record.mMoveType : MoveType::Move);
    // Motion() gives null until the type is Move, so the steps come after SetMoveType, which gets
    // Move for a record with steps whatever its type says.
    if (NewAnimationEditor* motion = Motion()) {
        motion->OnceAnimationList = record.mOnceAnimationList;
        motion->circleType = record.mCircleType;
    }
}

TargetData NewTargetEditor::Record() const {
    const NewAnimationEditor* motion = Motion();
    return {.mPrefabName = GetObject().Name(),
            .mLocalPosition = mPlacement.position,
            .mLoaclEulerAngles = mPlacement.euler,
            .mLocalScale = mPlacement.scale,
            .mID = TargetID,
            .mHP = TargetHP,
            .mIsPierce = IsPierce,
            .mTargetType = targetType,
            .mDeathType = deathType,
            .mFatherNodeID = FatherAndSonID,
            .mMoveType = _moveType,
            .mOnceAnimationList = motion ? motion->OnceAnimationList : std::vector<OnceAnimation>(),
            .mCircleType = motion ? motion->circleType : CircleType::once};
}

void NewTargetEditor::CopyThis(std::function<void(NewTargetEditor&)> arrived) {
    TargetData copy = Record();
    copy.mLocalPosition += kCopyOffset;
    Create(copy, *GetObject().Parent(), std::move(arrived));
}

void NewTargetEditor::Place(const Placement& placement) {
    // Stopping puts the target back where the preview found it, so doing it after the new
    // placement would undo that.
    if (NewAnimationEditor* motion = Motion()) motion->AnimationStop();
    mPlacement = placement;
    // The saved angles are wrapped, so -30 becomes 330 and 400 becomes 40; the object gets them as
    // given.
    mPlacement.euler = glm::mod(placement.euler, kFullTurn);
    GetObject().SetLocalPosition(placement.position);
    GetObject().SetLocalEuler(placement.euler);
    GetObject().SetLocalScale(placement.scale);
}

void NewTargetEditor::SetMoveType(MoveType type) {
    // Asked before _moveType changes, since Motion() gives null once the type is Static. The
    // component itself stays, and GetOrAdd finds it again.
    if (NewAnimationEditor* motion = type == MoveType::Static ? Motion() : nullptr) {
        motion->AnimationStop();
        motion->OnceAnimationList.clear();
    }
    _moveType = type;
    if (type == MoveType::Move) GetObject().GetOrAdd<NewAnimationEditor>();
}

NewAnimationEditor* NewTargetEditor::Motion() const {
    return _moveType == MoveType::Move ? Get<NewAnimationEditor>() : nullptr;
}

}  // namespace wm
