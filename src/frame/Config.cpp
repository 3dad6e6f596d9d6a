/*
 * Joins two sources: the settings give the key, and the described fields give the wall distance
 * and the prefab life in seconds.
 */
#include "frame/Config.h"

namespace wm {

WINDMARK_COMPONENT(Config);

bool Config::IsDebug() {
    const Handle<Config> config = Instance();
    return config && config->mDebug;
}

const std::string& Config::ServerFileKey() {
    return GetSettings().Text("config-key");
}

void Config::Describe(Fields& fields) {
    fields.Value("mBattleWall", mBattleWall).Value("mPrefabLifeTimer", mPrefabLifeTimer);
}

}  // namespace wm
