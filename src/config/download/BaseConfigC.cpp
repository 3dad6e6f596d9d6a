/*
 * Holds the one base configuration in force, first from the packaged table and later from the
 * server's file. Both readers replace the shared data as a whole, so Data() shows whichever was
 * read last.
 */
#include "config/download/BaseConfigC.h"

#include "config/reader/ReadTable.h"
#include "engine/core/Log.h"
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
    if (!data) return false;
    for (const ExConfigInfo& variant : data->ExConfigs) {
        // The blank element after a trailing ";" has been spoken of already.
        const bool isBlank = variant.analyticsTag == 0 && variant.stageID == 0 && variant.configID == 0;
        // A weight of 0 passes silently only on a blank element; a negative weight is warned about
        // even there. The warning removes nothing: the drawing code passes such variants over.
        if (variant.weight > 0 || (isBlank && variant.weight == 0)) continue;
        Log::Warning("{}: variant {} of weight {} is not taken, since only a weight above 0 can be drawn",
                     path.filename().string(), variant.analyticsTag, variant.weight);
    }
    Shared<BaseConfigData>() = *data;
    return true;
}

}  // namespace wm
