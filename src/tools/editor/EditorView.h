#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/editor/NewStageEditor.h"

namespace wm {

/// The mouse in the editor's 3D view: the left button picks and drags a target, the right one circles the camera round
/// the stage, and the wheel moves it nearer.
class EditorView {
public:
    enum class Tool { Slide, Ground, Turn, Scale };

    /// Of each of the two windows that flank the view.
    static constexpr float kSideWidth = 330;

    /// Once a frame, inside the controls' frame.
    void Update(NewStageEditor& editor, Handle<NewTargetEditor>& selected);
    void LookAsArcher() { mOrbit = {}, mDistance = kArcherDistance; }
    /// Where the distance marks were written in the last frame, in screen pixels from the top left.
    std::span<const Rect> Marks() const { return mMarks; }

    Tool tool = Tool::Slide;

private:
    static constexpr float kArcherDistance = 20;

    void MoveCamera(NewStageEditor& editor, bool hasMouse);
    void Drag(const Camera& camera, NewTargetEditor& target, const Touch& finger) const;
    void DrawGuides(const NewStageEditor& editor, NewTargetEditor* selected);
    void PlaceMark(Vec2 at, const std::string& text);

    /// Degrees round and above the point that the archer looks at.
    Vec2 mOrbit;
    float mDistance = kArcherDistance;
    bool mDragging = false;
    std::vector<Rect> mMarks;
};

}  // namespace wm
