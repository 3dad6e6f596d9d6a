/*
 * Hands out new instances from two queues, the UI queue first, in batches of up to five. A request
 * that finds the loader idle is served inside AddLoad. Each batch schedules a further run, and the
 * run that finds both queues empty marks the loader idle again.
 */
#include "frame/pool/ResourceManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "engine/ui/graphics/SpriteAtlas.h"

namespace wm {
namespace {

constexpr std::size_t kBatchSize = 5;

}  // namespace

Handle<ResourceManager> ResourceManager::Instance() {
    auto& instance = Shared<Handle<ResourceManager>>();
    if (!instance) instance = World::Current().CreateObject("ResourceManager").Add<ResourceManager>();
    return instance;
}

void ResourceManager::AddLoad(std::string assetName, Delivery call, AssetLevel level, Action failed) {
    if (level != AssetLevel::UI && level != AssetLevel::Other) return;
    (level == AssetLevel::UI ? mAssetLevel1 : mAssetLevel2)
        .push_back({std::move(assetName), std::move(call), std::move(failed)});
    if (mIsFirst) ReadyFromeAssets();
}

void ResourceManager::ReadyFromeAssets() {
    std::vector<LoadAssetInfo> batch;
    for (std::deque<LoadAssetInfo>* queue : {&mAssetLevel1, &mAssetLevel2}) {
        // With 3 UI requests and 4 others waiting, this run takes 3 and 2 and leaves 2 for the
        // next.
        for (; !queue->empty() && batch.size() < kBatchSize; queue->pop_front())
            batch.push_back(std::move(queue->front()));
    }
    mIsFirst = batch.empty();
    if (mIsFirst) return;

    // Scheduled before the callbacks run. mIsFirst is false by now, so an AddLoad made inside a
    // callback only joins a queue.
    Invoke("ReadyFromeAssets", 0, [this] { ReadyFromeAssets(); });
    for (const LoadAssetInfo& request : batch) {
        // Caught for each request, so one failing callback does not cost the rest of the batch
        // theirs.
        try {
            ProcessLoadAsset(request);
        } catch (const std::exception& error) {
            Log::Error("Resource error:{}", error.what());
        }
    }
}

void ResourceManager::ProcessLoadAsset(const LoadAssetInfo& request) {
    if (Object* instance = GetPrefab(request.mAssetName)) return request.mCall(*instance);
    if (request.mFailed) request.mFailed();
}

Object* ResourceManager::GetPrefab(std::string_view path, Object* parent) {
    Object* instance = Instantiate(path, parent);
    if (!instance) Log::Error("ResourcesLoad Error, assetName:{}", path);
    return instance;
}

const SpriteAtlas* ResourceManager::GetAtlas(std::string_view atlasName) {
    return SpriteAtlas::Load(atlasName);
}

}  // namespace wm
