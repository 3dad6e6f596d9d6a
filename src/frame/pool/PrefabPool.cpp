/*
 * Tracks each instance of one template through a record that says whether it is in use and how
 * long it has idled. Take reuses an idle instance or loads one, Prepare loads ahead, and both go
 * through Load, which files the record first. ReturnPrefab stops and parks an instance, Age counts
 * its idle time and DestroyIdle removes those that reached the limit.
 */
#include "frame/pool/PrefabPool.h"

#include "frame/audio/LSoundClip.h"
#include "frame/effects/AutoReturn.h"

namespace wm {
namespace {

/// Effects, sounds and animations play when they are handed out, and come back by themselves.
void Play(Object& instance, PrefabType type) {
    if (type == PrefabType::Effect) instance.GetOrAdd<LParticleAutoReturn>().Play();
    if (type == PrefabType::Sound) instance.GetOrAdd<LSoundClip>().PlaySound();
    if (type == PrefabType::UIAnimation) instance.GetOrAdd<LUIAnimatorAutoReturn>().PlayAni();
}

void Stop(Object& instance, PrefabType type) {
    if (type == PrefabType::Effect) instance.GetOrAdd<LParticleAutoReturn>().Stop();
    if (type == PrefabType::Sound) instance.GetOrAdd<LSoundClip>().StopSound();
    if (type == PrefabType::UIAnimation) instance.GetOrAdd<LUIAnimatorAutoReturn>().CancelInvoke();
}

}  // namespace

PrefabPool::PrefabPool(std::string path, PrefabType type, Object& parking)
    : mPrefabName(std::move(path)), mPrefabType(type), mPoolManagerRoot(parking) {}

void PrefabPool::Take(Object* parent, Delivery call) {
    // Records whose instance is gone are passed over; they stay in the list until DestroyIdle.
    const auto idle =
        std::ranges::find_if(_prefabs, [](const PrefabBase& record) { return record.mPrefab && !record.IsInUse(); });
    if (idle != _prefabs.end()) return UsePrefab(*idle->mPrefab, parent, call);

    Load([this, hasParent = parent != nullptr, parent = Handle(parent), call = std::move(call)](Object& instance) {
        // The handle is null both when no parent was asked for and when the parent has died, so
        // hasParent tells them apart. In the second case the new instance is parked for later use.
        hasParent && !parent ? Park(instance) : UsePrefab(instance, parent, call);
    });
}

void PrefabPool::Prepare(int count, Action finishCall) {
    _pretreatmentCallback = std::move(finishCall);
    // Loads already under way count as ready: for a count of 5 with 2 loading and 1 not in use, 2
    // more are loaded.
    const int missing =
        count - _pretreatmentCount - static_cast<int>(std::ranges::count(_prefabs, false, &PrefabBase::IsInUse));
    // With nothing missing but loads still pending, the callback waits for the last of them.
    if (missing <= 0 && _pretreatmentCount == 0) return RunOnce(_pretreatmentCallback);

    // Counted before the first load, which may finish at once.
    _pretreatmentCount += std::max(missing, 0);
    for (int i = 0; i < missing; ++i) {
        const auto loaded = [this](Object& instance) {
            Park(instance);
            if (--_pretreatmentCount == 0) RunOnce(_pretreatmentCallback);
        };
        Load(loaded, [this] { --_pretreatmentCount; });
    }
}

void PrefabPool::Load(std::function<void(Object&)> loaded, Action failed) {
    // The record must exist before `loaded` runs, because Park and UsePrefab dereference what
    // RecordOf finds.
    const auto adopt = [this, loaded = std::move(loaded)](Object& instance) {
        instance.SetName(mPrefabName);
        instance.Add<Check>();
        _prefabs.push_back({instance});
        loaded(instance);
    };
    const AssetLevel level = mPrefabType == PrefabType::UI ? AssetLevel::UI : AssetLevel::Other;
    ResourceManager::Instance()->AddLoad(mPrefabName, WhileAlive(adopt), level, std::move(failed));
}

void PrefabPool::UsePrefab(Object& instance, Object* parent, const Delivery& call) {
    // Marked first, so that a request made by the callback gets another instance.
    *RecordOf(instance) = {instance, EPrefabLiveState::Use, 0};
    instance.SetParent(parent);
    instance.ResetLocalPose();
    call(instance);
    // The callback may already have returned the instance, which must then not start playing. The
    // record is looked up anew because a load made by the callback can move the vector's elements.
    if (RecordOf(instance)->IsInUse()) Play(instance, mPrefabType);
}

bool PrefabPool::ReturnPrefab(Object& instance) {
    PrefabBase* record = RecordOf(instance);
    // On a second return the state is NoUse already, so nothing is stopped or parked, yet the
    // result is still true.
    if (record && std::exchange(record->mPrefabState, EPrefabLiveState::NoUse) == EPrefabLiveState::Use) {
        Stop(instance, mPrefabType);
        Park(instance);
    }
    return record != nullptr;
}

void PrefabPool::Park(Object& instance) {
    RecordOf(instance)->mPrefabState = EPrefabLiveState::NoUse;
    instance.SetParent(mPoolManagerRoot);
    instance.SetLocalPosition({});
}

PrefabPool::PrefabBase* PrefabPool::RecordOf(const Object& instance) {
    const auto found =
        std::ranges::find_if(_prefabs, [&](const PrefabBase& record) { return record.mPrefab == &instance; });
    return found == _prefabs.end() ? nullptr : &*found;
}

void PrefabPool::Age(int seconds, float lifeTime) {
    for (PrefabBase& record : _prefabs) {
        // Counting stops once past the limit: with steps of 5 and a life time of 12, the timer
        // goes 5, 10, 15 and stays there. DestroyIdle spares the instance at 10 and takes it at
        // 15.
        if (!record.IsInUse() && static_cast<float>(record.mCurLifeTimer) <= lifeTime) record.mCurLifeTimer += seconds;
    }
}

void PrefabPool::DestroyIdle(float lifeTime) {
    std::erase_if(_prefabs, [lifeTime](const PrefabBase& record) {
        if (!record.mPrefab) return true;
        if (record.IsInUse() || static_cast<float>(record.mCurLifeTimer) < lifeTime) return false;
        // Set before the destruction, so that the mark is in place when the instance goes.
        record.mPrefab->Require<Check>().mIsMangerDestroy = true;
        ResourceManager::Instance()->DestroyPrefab(*record.mPrefab);
        return true;
    });
}

}  // namespace wm
