#pragma once

#include "frame/panels/UIBase.h"

namespace wm {

class Label;

/// The toast: a line of text that closes itself.
class UISimpleCommonTips : public UIBase {
public:
    /// Opens a toast with the text of a key, above the blur if that is on.
    static void Show(std::string key, Action action = {});

    using UIBase::Init;
    /// Closes after 1.5 s, running the action first.
    void Init(std::string_view key, Action action);
    /// At a place of the caller's choice, for 3 s.
    void Init(std::string_view key, float x, float y);
    void CloseSelf();
    void Describe(Fields& fields) override;

private:
    void ShowFor(std::string_view key, Vec2 place, float seconds);

    Handle<Label> Info;
    Handle<Object> PanelSelf;
    Action _action;
};

}  // namespace wm
