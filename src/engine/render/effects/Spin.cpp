#include "engine/scene/Component.h"

namespace wm {
namespace {

/// Turns its object for ever: sails, circling birds, drifting clouds.
class Spin : public Component {
public:
    void Describe(Fields& fields) override { fields.Value("speed", mDegreesPerSecond); }

private:
    void Update() override {
        const Quat turn = FromEuler(mDegreesPerSecond * DeltaTime());
        GetObject().SetLocalRotation(glm::normalize(GetObject().LocalRotation() * turn));
    }

    Vec3 mDegreesPerSecond;
};

WINDMARK_COMPONENT(Spin);

}  // namespace
}  // namespace wm
