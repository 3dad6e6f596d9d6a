#pragma once

#include "engine/anim/Tween.h"
#include "frame/panels/UIBase.h"
#include "frame/panels/UiType.h"

namespace wm {

class Image;

/// The white flash that hides a change of scene or state. It swallows input while it runs.
class UICutscenesPanel : public UIBase {
public:
    /// Opens the flash above all panels, with the usual times. It belongs to none, so it fades out whatever
    /// `atFullWhite` closes.
    static void Play(Action atFullWhite);

    /// Fades to white in `appear` seconds and runs the action; `interval` seconds after the start it fades out and
    /// closes.
    void InitToStart(Action action, float appear = 1.5f, float interval = 2);
    void AppearAction();
    void ResertUsedInfo() { AppearInterval = Interval = 0; }
    void Describe(Fields& fields) override;

private:
    Handle<Image> ImgFlash;
    float AppearInterval = 0, Interval = 0;
    Action CutscenesAction;
    Sequence CutscenesQueue;
};

}  // namespace wm
