#pragma once

#include "engine/scene/Singleton.h"
#include "frame/EGameStateType.h"
#include "frame/panels/Popup.h"

namespace wm {

/// Stands between a player without lives and a stage, and offers one life for a video.
class UINoLifePanelNew : public Singleton<UINoLifePanelNew, Popup> {
public:
    using Popup::Init;
    /// `state` is entered once there is a life: BattleResourceLoading or BattleRetry.
    void Init(EGameStateType state);
    void Removed() override { IsShow = false; }
    void BtnClose_Click();
    void BtnFree_Click();
    void Describe(Fields& fields) override;

    bool IsShow = false;

private:
    void TakeFreeLife();

    EGameStateType TempEGameStateType = EGameStateType::BattleResourceLoading;
};

}  // namespace wm
