#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace wm {

class RigidBody;

/// The pieces of a broken target. They fall for a while, and are then put together again and go back to the pool.
class Chips : public Component {
public:
    void Init();
    void Back();
    void BeginByCollider();

    void Describe(Fields& fields) override { fields.Value("mScatter", mScatter); }

private:
    struct Chip {
        Handle<RigidBody> body;
        Vec3 position;
        Quat rotation;
    };

    void Collect();

    std::vector<Chip> ChipList;
    /// How fast the pieces fly apart, in metres a second.
    float mScatter = 0;
};

}  // namespace wm
