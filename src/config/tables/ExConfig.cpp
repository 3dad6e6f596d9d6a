#include "config/tables/ExConfig.h"

#include "config/DebugLog.h"
#include "config/reader/ReadTable.h"
#include "engine/scene/World.h"

namespace wm {
namespace {

struct ValuesInForce {
    ExConfigData data;
    bool isPersistent = false;
};

}  // namespace

ExConfigData& ExConfig::mData() {
    return Shared<ValuesInForce>().data;
}

bool ExConfig::IsPersistent() {
    return Shared<ValuesInForce>().isPersistent;
}

void ExConfig::ReadFormByResources(std::string_view formName) {
    if (!IsPersistent()) mData() = ReadTable::ReadConstFormByResources<ExConfigData>(formName);
}

bool ExConfig::ReadFormByPersistent(const std::filesystem::path& path) {
    const auto data =
        ReadTable::ReadConstFormByPersistent_Decrypt<ExConfigData>(path, Config::ServerFileKey(), Callback);
    if (data) Shared<ValuesInForce>() = {*data, true};
    return data.has_value();
}

void ExConfig::Callback(std::string_view text) {
    DebugLog("服务器扩展配置文件：{}", text);
}

}  // namespace wm
