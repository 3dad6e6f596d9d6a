#pragma once

#include "frame/panels/Popup.h"

namespace wm {

/// Asks the player to rate the game in the store.
class pkUIRateUsPanel : public Popup {
public:
    void Init() override;
    void BtnClickOK();
    void CloseSelf() { ScaleOut(); }

    void Describe(Fields& fields) override;

private:
    void BtnTweenAction();

    Handle<Object> BtnOK;
};

}  // namespace wm
