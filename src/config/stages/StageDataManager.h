#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "config/stages/NewStageData.h"

namespace wm {

class Object;

/// Reads and writes stage files. A stage that is missing or malformed is logged and gives null.
class StageDataManager {
public:
    /// More than the file of a stage may take. The largest that the editors make take about 10 KiB.
    static constexpr std::uintmax_t kMostFileBytes = 256 * 1024;

    /// Reads "StageData/<id>". The editor passes the object that carries its targets, to have it emptied.
    static std::shared_ptr<NewStageData> LoadStageData(std::string_view stageId, Object* parent = nullptr);
    static std::shared_ptr<NewStageData> LoadStageData(int stageId) { return LoadStageData(std::to_string(stageId)); }
    static bool Exists(int stageId);
    static std::shared_ptr<NewStageData> StringToData(std::string_view text, Object* parent = nullptr);
    /// The content of the stage's file. Throws `StageFormatError`.
    static std::string DataToFileText(const NewStageData& stage);

    static std::string ConductEncryption(std::string_view plainText);
    static std::optional<std::string> ConductDecrypt(std::string_view cipherText);
    /// Destroys the active objects below `parent`, which may be null.
    static void ClearChild(Object* parent);

    static const std::string& keyValue();
    /// The stage read last.
    static std::shared_ptr<NewStageData> mPveStageData();
};

}  // namespace wm
