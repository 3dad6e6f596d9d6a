#pragma once

#include <string>

#include "engine/scene/Singleton.h"

namespace wm {

/// Counts as the currency bars and the prices show them.
class NumberManager : public Singleton<NumberManager> {
public:
    /// "999,999", and from a million on in thousands: "1,000K".
    static std::string GetNum(int num);
    /// In thousands above 10,000.
    static std::string GetNum(float num);
    static std::string AddDouHao(int num);
};

}  // namespace wm
