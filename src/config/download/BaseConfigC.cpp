#include "config/download/BaseConfigC.h"

#include "config/reader/ReadTable.h"
#include "engine/scene/World.h"
#include "frame/Config.h"

namespace wm {

const BaseConfigData& BaseConfigC::Data() {
    return Shared<BaseConfigData>();
}

void BaseConfigC::ReadForm(std::string_view formName) {
    Shared<BaseConfigData>() = ReadTable::ReadConstFormByResources<BaseConfigData>(formName);
    Shared<BaseConfigData>().ExConfigs.clear();
}

bool BaseConfigC::ReadPersistentForm(const std::filesystem::path& path) {
    const auto data = ReadTable::ReadConstFormByPersistent_Decrypt<BaseConfigData>(path, Config::ServerFileKey());
    if (data) Shared<BaseConfigData>() = *data;
    return data.has_value();
}

}  // namespace wm
