#pragma once

#include "engine/anim/Tween.h"
#include "frame/panels/UIBase.h"

namespace wm {

/// A panel whose body grows as it opens and shrinks before it closes. The body is the template's "Body", or else the
/// panel itself.
class Popup : public UIBase {
public:
    void Describe(Fields& fields) override;
    bool IsClosing() const { return mClosing; }

protected:
    static constexpr float kUsualSeconds = 0.2f;

    Object& Body() const { return mBody ? *mBody : GetObject(); }
    Tween ScaleIn(float seconds = kUsualSeconds, Ease ease = Ease::OutQuad);
    /// Shrinks the body, taking no more taps, then removes the panel and runs `then`.
    /// False, and nothing happens, when it is closing already.
    bool ScaleOut(float seconds = kUsualSeconds, Action then = {});

private:
    Tween ScaleBody(float from, float to, float seconds);
    void OnClosed() final;

    Handle<Object> mBody;
    Tween mScaling;
    bool mClosing = false;
};

}  // namespace wm
