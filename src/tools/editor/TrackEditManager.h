#pragma once

#include "tools/editor/GuiLayer.h"

namespace wm {

class Line;
class TrueTrack;

/// Draws a track on the ground with the mouse, and runs an object along it.
class TrackEditManager : public GuiLayer {
public:
    /// Null until the first press, and after Escape.
    Line* CurrentLine() const { return MB_LineRenderer; }
    /// The point that the runner reached last.
    int ReachedPoint() const { return number; }
    void Describe(Fields& fields) override;

private:
    void ShowControls() override;
    void ShowHelp();
    void Draw(Vec2 screen);
    void Run();
    void RunLeg();

    std::string TrueTrackPrefab;
    Handle<Object> MB_Track, Target;
    Handle<Line> MB_LineRenderer;
    Handle<TrueTrack> MB_TrueTrack;
    Vec3 basic_pos;
    int number = 0;
    bool GoBack = false;
};

}  // namespace wm
