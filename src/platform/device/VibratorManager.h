#pragma once

#include "engine/scene/Singleton.h"

namespace wm {

class VibratorManager : public Singleton<VibratorManager> {
public:
    /// Does nothing when the player has switched vibration off.
    void Vibrator(int milliseconds);
    /// The device's advertising id, if it has one.
    std::optional<std::string> GetIDFA() const;
    /// Opens the game's store page, if the `store-url` setting names one.
    void ShowRate();
};

}  // namespace wm
