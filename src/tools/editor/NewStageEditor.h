#pragma once

#include <filesystem>
#include <optional>

#include "tools/editor/NewTargetEditor.h"

namespace wm {

class Camera;

/// The stage being edited, in a rig far from the game's scene, and the commands that the designer's controls call.
class NewStageEditor : public Component {
public:
    static constexpr Vec3 kEyeHeight{0, 1.25f, 0};

    struct Saved {
        std::string plainText, encryptedText;
    };

    /// Loads the stage with the id in `NowStageData`. Without such a file, the editor then holds no stage.
    void LoadStageData();
    void LoadBasicStageData(std::string_view plainText);
    void StartNewStage();
    /// Whether targets of the last load have yet to arrive.
    bool IsLoading() const { return mAwaited > 0; }
    /// Writes the stage's file, a dated backup and, in a checkout, its readable source. Throws, with a message for
    /// the designer, when the stage cannot be saved; a file that was good is then still good.
    Saved SaveStageData();
    /// The header with the targets as they stand.
    NewStageData Collect() const;
    void CreateMap();

    void AllAnimationPlay();
    void AllAnimationStop();

    /// Those that are saved, each before its children.
    std::vector<NewTargetEditor*> Targets() const;
    void AddTarget(std::string_view prefabName, Vec3 position, std::function<void(NewTargetEditor&)> arrived = {});
    void CopyTarget(NewTargetEditor& target, std::function<void(NewTargetEditor&)> arrived = {});
    /// With all that it carries.
    void DeleteTarget(NewTargetEditor& target);
    /// The target stays where it is. False for a father that the target itself carries.
    bool SetFather(NewTargetEditor& target, NewTargetEditor* father);

    Camera& GetCamera() const { return *mCamera; }
    Object& CameraCarrier() const { return *GaCamera; }
    Object& TargetCarrier() const { return *GaTargetParent; }

    /// The header only; the targets are the objects under the carrier.
    std::optional<NewStageData> NowStageData;
    std::filesystem::path StageFolder;
    /// Empty outside a checkout.
    std::filesystem::path SourceFolder;

private:
    void Awake() override;
    void Update() override;
    void Show(const std::shared_ptr<NewStageData>& stage);
    void SetStageNode();
    int FreeTargetID() const;
    void Renumber(NewTargetEditor& father);
    /// Gives a new target an id of its own before `arrived` gets it.
    std::function<void(NewTargetEditor&)> Numbering(std::function<void(NewTargetEditor&)> arrived);
    void WriteBackup(const std::string& id, const std::string& content) const;

    Handle<Object> GaWorldMap, GaTargetParent, GaCamera, GaOther;
    Handle<Camera> mCamera;
    /// The last load's targets in the file's order, whatever order they arrive in.
    std::vector<Handle<NewTargetEditor>> mLoaded;
    int mAwaited = 0, mLoadNumber = 0, mMapNumber = 0;
};

/// Placed in the editor's scene, it makes the editor.
class StageEditor : public Component {
public:
    NewStageEditor& Editor() const { return *mEditor; }

private:
    void Awake() override;

    Handle<NewStageEditor> mEditor;
};

}  // namespace wm
