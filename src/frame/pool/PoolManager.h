#pragma once

#include <map>

#include "frame/pool/PrefabPool.h"

namespace wm {

struct Sprite;

/// Where nearly every object comes from and goes back to. An instance is named by its template's path and is never
/// destroyed by its user.
class PoolManager : public Component {
public:
    /// Made on first use.
    static Handle<PoolManager> Instance();
    static bool HasPrefab(std::string_view name, PrefabType type);

    /// Hands out an idle instance at once, or loads a new one. It is put under `parent` (with none, at the top of the
    /// scene) in the zero pose before `call` gets it; if that parent is gone by then, nothing is delivered.
    void GetPrefab(std::string_view name, Object* parent, PrefabType type, Delivery call = {});
    /// Makes sure that `count` instances lie ready.
    void PretreatmentPrefab(std::string_view name, PrefabType type, int count, Action finishCall = {});
    /// Returning an instance twice does nothing.
    void RetrunPrefab(Object* instance);
    /// Returns each, then clears the list.
    void RetrunPrefabs(std::vector<Handle<Object>>& instances);
    /// Whether the object lies idle in the pool, or inside an instance that does.
    bool IsParked(const Object& object) const { return object.IsWithin(*_poolManagerRoot); }

    const Sprite* GetSprite(std::string_view atlasName, std::string_view spriteName);
    /// Destroys the instances that have idled for at least their life time.
    void TyrDestoryPrefab();

private:
    void Awake() override;
    PrefabPool& PoolOf(std::string_view name, PrefabType type);

    Handle<Object> _poolManagerRoot;
    std::map<std::string, PrefabPool, std::less<>> _prefabPools;
};

}  // namespace wm
