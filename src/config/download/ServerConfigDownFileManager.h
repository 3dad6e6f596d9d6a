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

    void Start() override;
    void OnBaseFile(bool isRead);
    bool KeepsEarlierChoice() const;
    void ChooseVariant();
    void DownloadVariant(const ExConfigInfo& variant);
    void SaveNoVariant();
    /// Fetches and reads one file behind the waiting overlay, and tells whether both worked.
    std::filesystem::path Download(std::string_view what, std::string_view suffix, Reader read,
                                   std::function<void(bool)> done);
    void Finish() { RunOnce(mFinishCall); }

    Action mFinishCall;
    std::string mVersionPlatform;
    int mResidueDownloadSum = 0;
};

}  // namespace wm
