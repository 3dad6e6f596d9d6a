#pragma once

#include "engine/physics/Physics.h"

namespace wm {

/// A box that reports the colliders it meets. Each frame, after the updates, it is swept along the straight line from
/// where it was, so it misses nothing at any speed. Nothing collides with it.
class TriggerBox : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes the next move a jump, which meets nothing on the way. Switching the trigger on does the same.
    void Warp() { mLastCenter.reset(); }
    /// The objects that it touched where the last sweep ended.
    std::span<const Handle<Object>> Touching() const { return mTouching; }

    /// Raised once a touch, in order of contact. Switching the trigger off drops the reports that would follow.
    Event<Object&> Entered;

    Vec3 Center;
    /// "extent" in a template.
    Vec3 Size{1};
    std::uint32_t Layers = kEveryLayer;

private:
    friend class Physics;
    struct Contact {
        Handle<Collider> collider;
        ContactSpan span;
    };

    void OnEnable() override;
    void Sweep();
    SweptBox TakeMove();
    void FindContacts(const SweptBox& box);
    bool Meets(const Collider& collider) const;

    std::optional<Vec3> mLastCenter;
    std::vector<Contact> mContacts;
    std::vector<Handle<Object>> mTouching, mTouchedBefore;
};

}  // namespace wm
