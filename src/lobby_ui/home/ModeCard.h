#pragma once

#include "engine/scene/Component.h"
#include "progress/UnLockType.h"

namespace wm {

class CanvasGroup;
class Graphic;
class Label;

enum class ImgShowState { Gray, Color, Gray2Color, Color2Gray };

/// One mode's entry on the home page: grey under a cover until the player's level opens it.
class ModeCard : public Component {
public:
    /// Shows the mode as locked or open, or, the first time that it is reachable, unlocks it with a show.
    void SetLock();
    /// The level is reached, and the unlock has still to be shown.
    bool IsUnlockDue() const;
    UnLockType Mode() const { return mMode; }
    void InitText();

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnDisable() override;
    void ShowLocked(bool locked);
    /// The tag that tells the level at which the mode opens.
    Object& LockTag() const;
    void PlayUnlock();
    void Reveal();
    void SetMaterialEffect(ImgShowState state);
    void ShowLockTip() const;

    UnLockType mMode = UnLockType::None;
    Handle<Graphic> mPicture;
    Handle<Object> mLock, mPadlock;
    Handle<Label> mLockText;
    /// Only the single-player cards show progress.
    Handle<CanvasGroup> mProgress;
};

}  // namespace wm
