#pragma once

#include "engine/scene/Singleton.h"

namespace wm {

/// The base of the panels. They are pooled: what Init and the opener set up, Removed undoes.
/// However a panel is removed, it lets go of the blur and the waiting overlay, and the timed calls and the tweens
/// that the component itself owns are cancelled.
class UIBase : public Component {
public:
    /// When the panel opens, before the opener's callback.
    virtual void Init() {}
    /// When it closes, after its child panels.
    virtual void Removed() {}

    bool IsOpen() const { return mIsOpen; }
    /// Closes the panel at once.
    void RemoveSelfUI();

protected:
    /// True once for each opening: the test for a press that must not count twice.
    bool TakeFirstPress() { return !std::exchange(mPressTaken, true); }
    bool IsPressTaken() const { return mPressTaken; }
    /// Takes presses again, as after an ad that gave no reward.
    void AllowPress() { mPressTaken = false; }

    /// Holding twice or releasing twice counts once.
    void HoldBlur();
    void ReleaseBlur();
    /// Blocks input with the waiting overlay.
    void HoldWaiting(bool showSpinner = false);
    void ReleaseWaiting();

    /// Wraps a callback so that it does nothing once this opening of the panel is over.
    template <class Callback>
    auto WhileOpen(Callback callback) {
        return mOpening->WhileAlive(std::move(callback));
    }
    /// An owner for subscriptions and tweens that end with this opening.
    const Tracked* Opening() const { return mOpening.get(); }

private:
    friend class UiObject;
    friend class NewUIManager;
    /// For a base class of panels, which cannot count on its heirs to call its Removed.
    virtual void OnClosed() {}
    void BeginOpening();
    void EndOpening();

    std::unique_ptr<Tracked> mOpening = std::make_unique<Tracked>();
    bool mIsOpen = false, mPressTaken = false, mHoldsBlur = false, mHoldsWaiting = false;
};

template <class T>
using UISingleton = Singleton<T, UIBase>;

}  // namespace wm
