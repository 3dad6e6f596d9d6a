#pragma once

#include <string>
#include <vector>

#include "frame/pool/PrefabType.h"
#include "frame/pool/ResourceManager.h"

namespace wm {

/// The instances of one template.
class PrefabPool : public Tracked {
public:
    PrefabPool(std::string path, PrefabType type, Object& parking);

    void Take(Object* parent, Delivery call);
    void Prepare(int count, Action finishCall);
    /// False when the instance is not from this pool.
    bool Return(Object& instance);
    void Age(int seconds, float lifeTime);
    void DestroyIdle(float lifeTime);

private:
    struct Record {
        Handle<Object> mPrefab;
        bool mInUse = false;
        int mCurLifeTimer = 0;
    };

    void Load(std::function<void(Object&)> loaded, Action failed = {});
    void Use(Object& instance, Object* parent, const Delivery& call);
    void Park(Object& instance);
    Record* RecordOf(const Object& instance);

    std::string mPrefabName;
    PrefabType mPrefabType;
    Handle<Object> mPoolManagerRoot;
    std::vector<Record> _prefabs;
    int _pretreatmentCount = 0;
    Action _pretreatmentCallback;
};

}  // namespace wm
