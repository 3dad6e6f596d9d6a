#pragma once

#include "engine/render/Drawable.h"

namespace wm {

class Mesh;

/// How particles are born, move and look. A Vec2 is a range that each particle draws its own value from.
struct ParticleSettings {
    /// Cone and Circle open along the object's z axis; a Box sends its particles along that axis.
    enum class Shape { Sphere, Cone, Circle, Box };

    bool playOnEnable = true, loop = false, prewarm = false, realTime = false;
    /// A round lasts `duration` seconds. It begins with `burst` particles at once, and adds `rate` each second.
    float delay = 0, duration = 1, rate = 0;
    int burst = 0, limit = 200;

    Shape shape = Shape::Sphere;
    float radius = 0, angle = 25;
    Vec3 box{1};
    /// Whether particles stay behind when the object moves on.
    bool inWorld = false;

    Vec2 lifetime{1}, speed{1}, size{0.1f}, rotation, spin;
    /// Downwards in the world, in the object's units a second squared.
    float gravity = 0;
    /// The rate at which speed fades.
    float drag = 0;
    /// How far a particle wanders from side to side, as a leaf does.
    float flutter = 0;

    /// Each particle takes one of these.
    std::vector<Color> colors;
    /// Multipliers, spread evenly over a particle's life.
    std::vector<Color> colorOverLife;
    std::vector<float> sizeOverLife;
    /// A flat particle's height over its width.
    float aspect = 1;
    /// Draws a flat particle out along its path, by the way it covers in that many seconds.
    float stretch = 0;
    /// Turns a flat particle about any axis, as confetti does, instead of facing the viewer.
    bool tumble = false;
};

/// Sparks, smoke, splinters and leaves: flat shapes or small meshes. They are simulated whether drawn or not.
class ParticleSystem : public Drawable {
public:
    ParticleSystem();

    /// Starts a new round; the particles that are alive stay.
    void Play();
    /// Ends the births; the particles that are alive run their course.
    void Stop() { mEmitting = false; }
    void Clear() { mParticles.clear(); }
    void Emit(int count);
    /// Whether it still gives birth or has particles left.
    bool IsAlive() const { return mEmitting || !mParticles.empty(); }
    int ParticleCount() const { return int(mParticles.size()); }

    void Submit(RenderQueue& queue) const override;
    void Describe(Fields& fields) override;

    ParticleSettings settings;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Particle {
        Vec3 position, velocity, axis;
        float age = 0, lifetime, size, rotation, spin;
        Color color;
    };

    void Advance(float seconds);
    void Move(float seconds);
    void GiveBirth(float seconds);
    Particle NewParticle() const;
    float Scale() const;
    /// The half edges of a flat particle, whose velocity is given in the world.
    std::pair<Vec3, Vec3> HalfEdges(const Particle& particle, Vec3 velocity, float size,
                                    const RenderQueue& queue) const;

    std::shared_ptr<const Mesh> mMesh;
    std::vector<Particle> mParticles;
    bool mEmitting = false, mBurstDue = false, mPrewarmDue = false;
    float mClock = 0, mBirthsOwed = 0;
};

}  // namespace wm
