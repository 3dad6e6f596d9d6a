#pragma once

#include <filesystem>

#include "config/download/BaseConfigC.h"
#include "engine/scene/Component.h"

namespace wm {

/// Fetches the base configuration at every start and, when one is due, draws a variant and fetches its tables.
/// Whatever fails, the tables in force stay and the finish callback runs once.
class ServerConfigDownFileManager : public Component {
public:
    void Init(Action finishCall) { mFinishCall = std::move(finishCall); }

    /// The variant at a draw from 1 to the sum of the weights, or null.
    static const ExConfigInfo* VariantAt(const std::vector<ExConfigInfo>& variants, int draw);

private:
    using Reader = bool (*)(const std::filesystem::path&);
    /// Whether a file was kept, and where.
    using Reported = std::function<void(bool, const std::filesystem::path&)>;

    /// What a variant saves once both of its files have reported: for each table, the file in force by then.
    struct Choice {
        std::string tag, stagePath, configPath;
        bool isAnyKept = false;
    };

    void Start() override;
    void OnBaseFile(bool isKept);
    bool KeepsEarlierChoice() const;
    void ChooseVariant();
    void DownloadVariant(const ExConfigInfo& variant);
    void SaveVariant();
    void SaveNoVariant();
    /// Fetches one file beside its place behind the waiting overlay, and puts it in its place only once it has been
    /// read whole.
    void Download(std::string_view what, std::string_view suffix, Reader read, Reported done);
    void Finish() { RunOnce(mFinishCall); }

    Action mFinishCall;
    std::string mVersionPlatform;
    int mResidueDownloadSum = 0;
    Choice mChoice;
};

}  // namespace wm
