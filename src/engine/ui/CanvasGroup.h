#pragma once

#include "engine/ui/Widget.h"

namespace wm {

/// Fades or greys an object and all below it as one, or lets fingers pass through them.
class CanvasGroup : public Widget {
public:
    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha) { mAlpha = std::clamp(alpha, 0.f, 1.f); }
    void SetGrey(bool grey) { mGrey = grey; }
    /// A group that has faded out still catches taps, unless this is switched off.
    void SetCatchesTaps(bool catches) { mCatchesTaps = catches; }

    void Describe(Fields& fields) override;
    void Enclose(Surroundings& surroundings) const override;

private:
    float mAlpha = 1;
    bool mGrey = false, mCatchesTaps = true;
};

}  // namespace wm
