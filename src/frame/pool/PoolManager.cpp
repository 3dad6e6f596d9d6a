/*
 * Keeps one PrefabPool for each template path and passes requests on to it. An instance carries
 * that path as its name, which is how a returned object finds its pool again. Idle instances hang
 * under an inactive root and grow older on a repeating timer, but are destroyed only when
 * TyrDestoryPrefab is called.
 */
#include "frame/pool/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/ui/graphics/SpriteAtlas.h"
#include "frame/Config.h"

namespace wm {
namespace {

constexpr int kIdleCheckSeconds = 5;
constexpr Vec3 kOutOfSight{10000, 10000, 0};

// Must pass before PrefabPath runs, since that uses the type as an index into its folder table
// without checking it.
bool IsKnown(PrefabType type) {
    if (type >= PrefabType::UI && type <= PrefabType::Logic) return true;
    Log::Error("获取预制体失败，预制体类型未被归属类型。");
    Log::Error(" prefab = null");
    return false;
}

// Without a Config the life time is infinite, so no idle instance ever reaches it.
float LifeTime() {
    const Handle<Config> config = Config::Instance();
    return config ? config->PrefabLifeTimer() : std::numeric_limits<float>::infinity();
}

}  // namespace

Handle<PoolManager> PoolManager::Instance() {
    auto& instance = Shared<Handle<PoolManager>>();
    if (!instance) instance = World::Current().CreateObject("PoolManager").Add<PoolManager>();
    return instance;
}

bool PoolManager::HasPrefab(std::string_view name, PrefabType type) {
    return IsKnown(type) && TemplateExists(PrefabPath(type, name));
}

void PoolManager::Awake() {
    GetObject().SetPosition(kOutOfSight);
    _poolManagerRoot = GetObject().AddChild("Root");
    // Being inactive, the root also switches off whatever is parked under it.
    _poolManagerRoot->SetActive(false);
    InvokeRepeating("UpdateCheck", 0, kIdleCheckSeconds, [this] {
        for (auto& [path, pool] : _prefabPools) pool.Age(kIdleCheckSeconds, LifeTime());
    });
}

PrefabPool& PoolManager::PoolOf(std::string_view name, PrefabType type) {
    const std::string path = PrefabPath(type, name);
    // An existing pool is kept and the arguments go unused. The map does not move its elements,
    // which matters because pending loads hold a pointer to their pool.
    return _prefabPools.try_emplace(path, path, type, *_poolManagerRoot).first->second;
}

void PoolManager::GetPrefab(std::string_view name, Object* parent, PrefabType type, Delivery call) {
    if (IsKnown(type)) PoolOf(name, type).Take(parent, std::move(call));
}

void PoolManager::PretreatmentPrefab(std::string_view name, PrefabType type, int count, Action finishCall) {
    if (IsKnown(type)) PoolOf(name, type).Prepare(count, std::move(finishCall));
}

void PoolManager::RetrunPrefab(Object* instance) {
    if (!instance) return Log::Error("归还失败：");
    // Renaming an instance while it is in use would make this lookup fail.
    const auto pool = _prefabPools.find(instance->Name());
    if (pool == _prefabPools.end()) return Log::Error("池子查找失败，该资源不受缓存池管理:{}", instance->Name());
    if (!pool->second.ReturnPrefab(*instance)) Log::Error("归还失败，未找到该资源{}", instance->Name());
}

void PoolManager::RetrunPrefabs(std::vector<Handle<Object>>& instances) {
    // The caller's list is emptied before the first return, so code that runs during a return
    // cannot disturb the loop.
    for (Object* instance : std::exchange(instances, {})) RetrunPrefab(instance);
}

const Sprite* PoolManager::GetSprite(std::string_view atlasName, std::string_view spriteName) {
    const SpriteAtlas* atlas = ResourceManager::Instance()->GetAtlas(atlasName);
    if (!atlas) {
        Log::Error("{}  :Atlas create failure.", atlasName);
        return nullptr;
    }
    const Sprite* sprite = atlas->Find(spriteName);
    if (!sprite) Log::Error("The atlas {} has no sprite \"{}\"", atlasName, spriteName);
    return sprite;
}

void PoolManager::TyrDestoryPrefab() {
    for (auto& [path, pool] : _prefabPools) pool.DestroyIdle(LifeTime());
}

}  // namespace wm
