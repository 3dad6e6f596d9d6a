#pragma once

#include "engine/scene/Singleton.h"

namespace wm {

class Label;

/// Shows how many frames each second had.
class LShowFPS : public Singleton<LShowFPS> {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override { World::Current().TargetFrameRate = 60; }
    void Update() override;

    Handle<Label> mFps;
    float second = 0;
    int fps = 0;
};

}  // namespace wm
