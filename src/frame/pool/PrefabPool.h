#pragma once

#include <string>
#include <vector>

#include "frame/pool/PrefabType.h"
#include "frame/pool/ResourceManager.h"

namespace wm {

/// Just loaded, handed out, or idle.
enum class EPrefabLiveState { Non, Use, NoUse };

/// Marks an instance as the pool's, which alone may destroy it.
class Check : public Component {
public:
    void Init(std::string info) { mStrInfo = std::move(info); }

    bool mIsMangerDestroy = false;
    std::string mStrInfo = "请勿私自销毁对象，必须走UIManager的销毁： ";
};

/// The instances of one template.
class PrefabPool : public Tracked {
public:
    PrefabPool(std::string path, PrefabType type, Object& parking);

    void Take(Object* parent, Delivery call);
    void Prepare(int count, Action finishCall);
    /// False when the instance is not from this pool.
    bool ReturnPrefab(Object& instance);
    void Age(int seconds, float lifeTime);
    void DestroyIdle(float lifeTime);

private:
    struct PrefabBase {
        Handle<Object> mPrefab;
        EPrefabLiveState mPrefabState = EPrefabLiveState::Non;
        int mCurLifeTimer = 0;

        bool IsInUse() const { return mPrefabState == EPrefabLiveState::Use; }
    };

    void Load(std::function<void(Object&)> loaded, Action failed = {});
    void UsePrefab(Object& instance, Object* parent, const Delivery& call);
    void Park(Object& instance);
    PrefabBase* RecordOf(const Object& instance);

    std::string mPrefabName;
    PrefabType mPrefabType;
    Handle<Object> mPoolManagerRoot;
    std::vector<PrefabBase> _prefabs;
    int _pretreatmentCount = 0;
    Action _pretreatmentCallback;
};

}  // namespace wm
