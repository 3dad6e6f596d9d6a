#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace wm {

/// These hold the records that name the pieces of a downloaded configuration while it is being put together.
class ConfigFileBase : public Component {
public:
    enum class ConfigPlatformType { Android, Ios };
};

class ConfigFileBaseGenerator : public ConfigFileBase {
public:
    struct ConfigInfo {
        ConfigPlatformType PlatformType{};
        bool IsVipAudit = true;
        int ConfigSum = -1;
    };
};

class ConfigFileGenerator : public ConfigFileBase {
public:
    struct ConfigInspectorInfo {
        int Index = -1;
        ConfigPlatformType PlatformType{};
        int StageID = -1, ConfigID = -1;
    };
    struct ExConfigInfo {
        std::string AnalyticsTag, StageFormName, ConfigFormName, StageDatas, ConfigDatas;
    };
};

}  // namespace wm
