#pragma once

#include "engine/ui/controls/Slider.h"

namespace wm {

/// A slider whose knob is as long as the share of the content that is in view.
class Scrollbar : public Slider {
public:
    void SetShare(float share);

    void Describe(Fields& fields) override;

protected:
    float KnobShare() const override { return mShare; }

private:
    float mShare = 0.2f;
};

}  // namespace wm
