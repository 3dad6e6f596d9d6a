#pragma once

#include <filesystem>

#include "config/reader/Columns.h"

namespace wm {

/// A variant of the configuration that the server offers.
struct ExConfigInfo {
    std::uint8_t analyticsTag = 0;
    std::uint8_t stageID = 0;   ///< The number of its stage order file.
    std::uint8_t configID = 0;  ///< The number of its file of constants.
    int weight = 0;
    WM_COLUMNS(analyticsTag, stageID, configID, weight)
};

struct BaseConfigData {
    std::uint8_t platformType = 0;
    bool isVipAudit = false;
    std::string privacyProtocolConnection;
    std::string userProtocolConnection;
    std::vector<ExConfigInfo> ExConfigs;
    bool overConfig = false;  ///< Draw a variant again even when one was chosen before.
    WM_COLUMNS(platformType, isVipAudit, privacyProtocolConnection, userProtocolConnection, ExConfigs, overConfig)
};

struct BaseConfigC {
    static const BaseConfigData& Data();
    /// The packaged table never offers variants.
    static void ReadForm(std::string_view formName);
    /// False, with the data in force kept, when the file is not a whole table.
    static bool ReadPersistentForm(const std::filesystem::path& path);
};

}  // namespace wm
