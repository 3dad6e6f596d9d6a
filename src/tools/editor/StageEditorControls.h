#pragma once

#include "engine/core/Log.h"
#include "tools/editor/EditorView.h"
#include "tools/editor/GuiLayer.h"

namespace wm {

/// The designer's windows beside the view: the stage and its targets on the left, the selected target on the right.
class StageEditorControls : public GuiLayer {
public:
    NewTargetEditor* Selected() const { return mSelected; }
    const EditorView& View() const { return mView; }

private:
    void Start() override;
    void ShowControls() override;
    void ShowFile();
    void ShowHeader(NewStageData& stage);
    void ShowTargetList();
    void ShowTools();
    void ShowTarget(NewTargetEditor& target);
    void ShowFather(NewTargetEditor& target);
    void ShowMotion(NewAnimationEditor& motion);
    void Open(std::string id);
    void Save();

    Handle<NewStageEditor> mEditor;
    Handle<NewTargetEditor> mSelected;
    EditorView mView;
    std::vector<std::string> mTemplates, mScenes;
    std::string mMessage;
    /// Whatever goes wrong shows under the buttons.
    LogListener mErrors{[this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) mMessage = line;
    }};
};

}  // namespace wm
