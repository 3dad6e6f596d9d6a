#pragma once

#include "frame/panels/UIBase.h"

namespace wm {

class Label;

/// What the player sees while the game starts. It closes when the lobby is ready.
class pkLoading : public UIBase {
public:
    void Init() override;
    void Removed() override;
    void Describe(Fields& fields) override;

private:
    Handle<Label> LoadingText, Dian;
};

}  // namespace wm
