/*
 * Loads encrypted stage files and remembers the stage parsed last. A load locates the file, checks
 * its size, reads and decrypts it, then passes the text to StringToData, which stores the result
 * in the shared LastStage that mPveStageData returns. A failure at any of these steps is logged
 * and leaves the former stage in place. Writing runs the other way, with the same key from the
 * settings.
 */
#include "config/stages/StageDataManager.h"

#include "config/GameCryptography.h"
#include "config/stages/NewStageDataTool.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace wm {
namespace {

struct LastStage {
    std::shared_ptr<NewStageData> data;
};

}  // namespace

std::shared_ptr<NewStageData> StageDataManager::LoadStageData(std::string_view stageId, Object* parent) {
    const std::string path = fmt::format("StageData/{}", stageId);
    // The name is tested before it becomes part of a looked-up path, so an id that is not a plain
    // file name ends as a file not found.
    const auto file = IsPlainFileName(stageId) ? GetResources().Locate(path + ".txt") : std::nullopt;
    if (!file) {
        Log::Error("查无此文件：  {}", path);
        return nullptr;
    }
    std::error_code unknownSize;
    // The size is checked before the content is read into memory. If the size cannot be told, the
    // load goes on and Read decides.
    if (const auto size = std::filesystem::file_size(*file, unknownSize); !unknownSize && size > kMostFileBytes) {
        Log::Error("{} is not loaded: its {} KiB are more than a stage may take ({} KiB)", path, size / 1024,
                   kMostFileBytes / 1024);
        return nullptr;
    }
    const auto cipherText = GetResources().Read(path + ".txt");
    if (!cipherText) {
        Log::Error("查无此文件：  {}", path);
        return nullptr;
    }
    const auto text = ConductDecrypt(*cipherText);
    if (!text) {
        Log::Error("{} is damaged or has another key", path);
        return nullptr;
    }
    return StringToData(*text, parent);
}

bool StageDataManager::Exists(int stageId) {
    return GetResources().Locate(fmt::format("StageData/{}.txt", stageId)).has_value();
}

std::shared_ptr<NewStageData> StageDataManager::StringToData(std::string_view text, Object* parent) {
    try {
        auto stage = std::make_shared<NewStageData>(NewStageDataTool::ReadStage(text));
        // Clearing waits until the text has parsed, so a malformed stage leaves the parent's
        // objects untouched.
        ClearChild(parent);
        // The caller and LastStage share one object, so a change made through either pointer shows
        // in both.
        return Shared<LastStage>().data = stage;
    } catch (const StageFormatError& error) {
        Log::Error("The stage is malformed: {}", error.what());
        return nullptr;
    }
}

std::string StageDataManager::DataToFileText(const NewStageData& stage) {
    return ConductEncryption(NewStageDataTool::WriteStage(stage)) + '\n';
}

std::string StageDataManager::ConductEncryption(std::string_view plainText) {
    return GameCryptography::ConductEncryption(plainText, keyValue());
}

std::optional<std::string> StageDataManager::ConductDecrypt(std::string_view cipherText) {
    return GameCryptography::ConductDecrypt(cipherText, keyValue());
}

void StageDataManager::ClearChild(Object* parent) {
    if (!parent) return;
    // The loop walks a copy of the child list, so it stays valid even if Destroy changes the
    // parent's own list.
    for (Object* child : std::vector(parent->Children().begin(), parent->Children().end())) {
        if (child->IsActive()) child->Destroy();
    }
}

const std::string& StageDataManager::keyValue() {
    return GetSettings().Text("stage-key");
}

std::shared_ptr<NewStageData> StageDataManager::mPveStageData() {
    return Shared<LastStage>().data;
}

}  // namespace wm
