#pragma once

#include <string>
#include <string_view>

namespace wm {

/// The configuration variant that was drawn for this player, kept between runs.
class ServerConfigSaveData {
public:
    /// Reads the choice and puts its tables in force, unless another version of the game saved them.
    void LoadData();
    /// The paths are those of the variant's two files, or empty.
    void SaveServerInfo(std::string_view tag, std::string_view stagePath, std::string_view configPath);

    std::string UseAnalyticsTag = "default";
    bool ServerState = false;      ///< A choice was saved, be it that of no variant.
    std::string CurConfigVersion;  ///< The version of the game that saved it.
    /// Where the variant's stage order and constants are kept, or empty.
    std::string PersistentStage, PersistentConfig;
};

}  // namespace wm
