#pragma once

#include "engine/scene/Component.h"

namespace wm {

class Label;

/// A bar that drops in now and then and scrolls a playing tip across the screen.
class UIScrollTipPanel : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void ShowNextTip();

    Handle<Object> containerView;
    Handle<Label> content;
    /// Those still to come in this round.
    std::vector<std::string> tips;
};

/// A text that hides itself a moment after it is shown.
class UITipPanel : public Component {
public:
    void setText(std::string_view text, std::function<void(bool)> callback);
    void exit();
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { CancelInvoke(); }

    Handle<Label> _text;
    std::function<void(bool)> _callback;
};

}  // namespace wm
