#pragma once

#include <deque>
#include <string>

#include "frame/pool/Delivery.h"

namespace wm {

class SpriteAtlas;

enum class AssetLevel { UI = 1, Other = 2 };

/// Turns resource paths into new instances, a few a frame so that no frame stalls.
class ResourceManager : public Component {
public:
    /// Made on first use.
    static Handle<ResourceManager> Instance();

    /// An idle loader delivers before this returns; otherwise the request waits, panels before everything else.
    /// A missing template is logged and `failed` runs in place of `call`.
    void AddLoad(std::string assetName, Delivery call, AssetLevel level, Action failed = {});
    /// Loads at once, outside the pool. Null, and logged, when there is no such template.
    Object* GetPrefab(std::string_view path, Object* parent = nullptr);
    const SpriteAtlas* GetAtlas(std::string_view atlasName);
    void DestroyPrefab(Object& instance) { instance.Destroy(); }
    /// Unloads the resources that nothing refers to.
    void DestroyPrefabs() { GetResources().UnloadUnused(); }

private:
    struct LoadAssetInfo {
        std::string mAssetName;
        Delivery mCall;
        Action mFailed;
    };

    void ReadyFromeAssets();
    void ProcessLoadAsset(const LoadAssetInfo& request);

    std::deque<LoadAssetInfo> mAssetLevel1, mAssetLevel2;
    bool mIsFirst = true;
};

}  // namespace wm
