#pragma once

#include "engine/scene/Component.h"

namespace wm {

/// Receives the life-cycle messages of the activity that holds the game.
class AndroidCall : public Component {
public:
    /// "AndroidOnStart", "AndroidOnPause", "AndroidOnResume", "AndroidOnNewIntent", "AndroidOnStop",
    /// "AndroidOnDestroy" or "AndroidOnRestart". Each is logged; any other is ignored.
    void Receive(std::string_view message);

private:
    void Start() override;
    /// The player has come back by another way than the ad's own button, so the ad will never report its close.
    void AndroidOnNewIntent();
};

}  // namespace wm
