/*
 * Simulates particles in the late update and hands them to the render queue as meshes or flat
 * quads. Play() only sets flags and the clock; LateUpdate() then runs any prewarm and one
 * Advance(), which moves the living before it gives birth, so newborns stay at age zero until the
 * next step. Positions and velocities are kept in the object's space, or in the world's with
 * inWorld, and Move(), NewParticle() and Submit() have to agree on which it is.
 */
#include "engine/render/effects/ParticleSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/RenderScene.h"
#include "engine/render/effects/Ramp.h"
#include "engine/render/frame/RenderQueue.h"
#include "engine/render/model/ModelData.h"

namespace wm {
namespace {

// kLeastSeconds keeps lifetimes and durations above zero, since both serve as divisors.
// kFlutterRate is in radians a second.
constexpr float kPrewarmStep = 0.1f, kLeastSeconds = 0.01f, kFlutterRate = 2.4f;
/// Whatever a template asks for, one frame's work stays bounded.
constexpr float kLongestPrewarm = 30;
constexpr int kMostParticles = 10'000;

Random& Chance() {
    return Shared<RenderScene>().EffectRandom();
}

float Draw(Vec2 range) {
    return Chance().Float(range.x, range.y);
}

/// Any direction within an angle of the z axis, each as likely as the other.
Vec3 DirectionWithin(float degrees) {
    // Equal steps of z cut equal areas from a sphere, so z is drawn evenly; an evenly drawn angle
    // would crowd directions around the axis. For 60 degrees z runs from 0.5 to 1, for 180 over
    // the whole sphere.
    const float z = Chance().Float(std::cos(glm::radians(degrees)), 1), turn = Chance().Float(0, 2 * kPi);
    return {Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(1 - z * z, 0.f)), z};
}

/// Where a particle starts, and where it heads.
Ray Launch(const ParticleSettings& settings) {
    using enum ParticleSettings::Shape;
    if (settings.shape == Box) return {Vec3{Draw({-.5f, .5f}), Draw({-.5f, .5f}), Draw({-.5f, .5f})} * settings.box};
    const float turn = Chance().Float(0, 2 * kPi);
    const Vec3 outwards{std::cos(turn), std::sin(turn), 0};
    if (settings.shape == Circle) return {outwards * settings.radius, outwards};
    // The root spreads a cone's starting points evenly over its disc: a draw of 0.25 gives half
    // the radius, within which a quarter of the area lies.
    const float reach = settings.radius * std::sqrt(Chance().Float());
    if (settings.shape == Cone) return {outwards * reach, DirectionWithin(settings.angle)};
    const Vec3 direction = DirectionWithin(180);
    return {direction * reach, direction};
}

}  // namespace

WINDMARK_COMPONENT(ParticleSystem);

ParticleSystem::ParticleSystem() {
    EditMaterial().SetShader("Shader/Unlit");
    EditMaterial().SetKeyword("TRANSPARENT", true);
}

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    ParticleSettings& s = settings;
    fields.Value("playOnEnable", s.playOnEnable).Value("loop", s.loop).Value("prewarm", s.prewarm);
    fields.Value("realTime", s.realTime).Value("delay", s.delay).Value("duration", s.duration);
    fields.Value("rate", s.rate).Value("burst", s.burst).Value("limit", s.limit);
    fields.Enum("shape", s.shape, {"sphere", "cone", "circle", "box"});
    fields.Value("radius", s.radius).Value("angle", s.angle).Value("box", s.box).Value("inWorld", s.inWorld);
    fields.Value("lifetime", s.lifetime).Value("speed", s.speed).Value("startSize", s.size);
    fields.Value("rotation", s.rotation).Value("spin", s.spin);
    fields.Value("gravity", s.gravity).Value("drag", s.drag).Value("flutter", s.flutter);
    fields.Value("colors", s.colors).Value("colorOverLife", s.colorOverLife).Value("sizeOverLife", s.sizeOverLife);
    fields.Value("aspect", s.aspect).Value("stretch", s.stretch).Value("tumble", s.tumble);
    fields.Custom("mesh", [this](std::string_view reference) {
        const auto node = ModelData::LoadMeshNode(reference);
        mMesh = node->mesh;
        SetMaterial(node->material);
    });
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Stop();
    Clear();
}

// Births wait for the late update, by which time whoever started the effect has put it in its place.
void ParticleSystem::Play() {
    mEmitting = mBurstDue = true;
    mPrewarmDue = settings.prewarm;
    // A negative clock counts the delay down; GiveBirth() brings nothing forth until it reaches
    // zero.
    mClock = -settings.delay;
    mBirthsOwed = 0;
    mParticles.reserve(std::clamp(settings.limit, 0, kMostParticles));
}

void ParticleSystem::LateUpdate() {
    if (std::exchange(mPrewarmDue, false)) {
        // Stepping through the longest lifetime fills the effect as if it had been running for a
        // while. A longest lifetime of 0.25 gives three steps of 0.1. The delay passes in these
        // steps too.
        const float seconds = settings.lifetime.y > 0 ? std::min(settings.lifetime.y, kLongestPrewarm) : 0;
        for (int steps = int(std::ceil(seconds / kPrewarmStep)); steps > 0; --steps) Advance(kPrewarmStep);
    }
    if (IsAlive()) Advance(settings.realTime ? World::Current().RealDeltaTime() : DeltaTime());
}

void ParticleSystem::Advance(float seconds) {
    Move(seconds);
    if (mEmitting) GiveBirth(seconds);
}

void ParticleSystem::Move(float seconds) {
    // Gravity has to be in the space of the positions. In the world it is scaled here; in the
    // object's space only the rotation is undone, because Submit() applies the scale with the
    // matrix.
    const Vec3 down = settings.inWorld ? -kUp * Scale() : glm::conjugate(GetObject().Rotation()) * -kUp;
    const Vec3 fall = down * (settings.gravity * seconds);
    // The exponential makes the fading independent of the step: two half steps keep as much as one
    // whole.
    const float kept = std::exp(-settings.drag * seconds);
    for (Particle& particle : mParticles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + fall;
        // This is the rate of change of a sine, so over time the particle sways about `flutter` to
        // each side of its path. The axis shifts the phase, so that particles of one age do not
        // sway in step.
        const float wander = std::cos(particle.age * kFlutterRate + particle.axis.z * kPi) * kFlutterRate;
        particle.position += (particle.velocity + particle.axis * (settings.flutter * wander)) * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::GiveBirth(float seconds) {
    const float duration = std::max(settings.duration, kLeastSeconds);
    const float before = std::exchange(mClock, mClock + seconds);
    if (mClock < 0) return;
    if (std::exchange(mBurstDue, false)) Emit(settings.burst);

    // Only the part of the step after the delay counts, and in a single round only the part before
    // its end. At a rate of 10 and steps of 0.25, 2.5 births are owed: two come now, and the half
    // left over makes three in the next step.
    mBirthsOwed += settings.rate * ((settings.loop ? mClock : std::min(mClock, duration)) - std::max(before, 0.f));
    Emit(int(mBirthsOwed));
    mBirthsOwed -= std::floor(mBirthsOwed);

    // A single burst with no rate is over at once, so IsAlive() turns false when its last particle
    // dies, without waiting for the duration.
    const bool nothingToCome = !settings.loop && settings.rate <= 0;
    if (mClock < duration && !nothingToCome) return;
    mEmitting = mBurstDue = settings.loop;
    // The overshoot carries into the next round: 1.25 with a duration of 1 goes on from 0.25. A
    // loop's next burst comes with the next step.
    mClock = std::fmod(mClock, duration);
}

void ParticleSystem::Emit(int count) {
    // Births beyond the limit are dropped, not put off.
    const int limit = std::min(settings.limit, kMostParticles);
    for (; count > 0 && ParticleCount() < limit; --count) mParticles.push_back(NewParticle());
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    const Ray launch = Launch(settings);
    const auto& colors = settings.colors;
    Particle particle{.position = launch.origin,
                      .velocity = launch.direction * Draw(settings.speed),
                      .axis = DirectionWithin(180),
                      .lifetime = std::max(Draw(settings.lifetime), kLeastSeconds),
                      .size = Draw(settings.size),
                      .rotation = Draw(settings.rotation),
                      .spin = Draw(settings.spin),
                      .color = colors.empty() ? kWhite : colors[Chance().Int(0, int(colors.size()))]};
    if (settings.inWorld) {
        particle.position = GetObject().ToWorld(particle.position);
        // A zero w leaves out the object's position, while its rotation and scale still apply.
        particle.velocity = GetObject().WorldMatrix() * Vec4(particle.velocity, 0);
    }
    return particle;
}

float ParticleSystem::Scale() const {
    // The length of the x axis stands for the scale in every direction.
    return glm::length(GetObject().WorldMatrix()[0]);
}

void ParticleSystem::Submit(RenderQueue& queue) const {
    if (mParticles.empty() || !GetMaterial()) return;
    DrawStyle style = Style();
    style.blended |= !mMesh;
    const Mat4 toWorld = settings.inWorld ? Mat4(1) : GetObject().WorldMatrix();
    const float scale = Scale();

    for (const Particle& particle : mParticles) {
        const float life = particle.age / particle.lifetime;
        const Vec3 center = toWorld * Vec4(particle.position, 1);
        const float size = particle.size * scale * RampAt(settings.sizeOverLife, life, 1.f);
        const Color tint = color * particle.color * RampAt(settings.colorOverLife, life, kWhite);
        if (mMesh) {
            const Mat4 turned =
                glm::rotate(glm::translate(Mat4(1), center), glm::radians(particle.rotation), particle.axis);
            queue.AddMesh(*mMesh, style, glm::scale(turned, Vec3(size)), tint);
            continue;
        }
        const auto [right, up] = HalfEdges(particle, toWorld * Vec4(particle.velocity, 0), size, queue);
        const auto corner = [&, bytes = ToBytes(tint.ToVec4())](float x, float y) {
            return Vertex{center + right * x + up * y, -queue.View().forward, Vec2(1 + x, 1 - y) / 2.f, bytes};
        };
        queue.AddQuad(style, corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1));
    }
}

std::pair<Vec3, Vec3> ParticleSystem::HalfEdges(const Particle& particle, Vec3 velocity, float size,
                                                const RenderQueue& queue) const {
    const Viewpoint& view = queue.View();
    const float halfWidth = size / 2, halfHeight = halfWidth * settings.aspect;
    const Vec3 across = glm::cross(velocity, view.forward);
    // The length of `across` is the speed as the viewer sees it, without the part towards or away
    // from them. A particle flying straight at the viewer has none, and falls through to its own
    // rotation.
    if (const float speed = glm::length(across); settings.stretch > 0 && speed > 0) {
        const Vec3 side = across / speed;
        // With a size of 0.2, an aspect of 1, a speed of 4 and a stretch of 0.05, the half height
        // is 0.1 + 0.1, so the quad is twice as long as it is wide.
        return {side * halfWidth, glm::cross(view.forward, side) * (halfHeight + speed * settings.stretch / 2)};
    }
    const Quat turn = glm::angleAxis(glm::radians(particle.rotation), settings.tumble ? particle.axis : view.forward);
    return {turn * view.right * halfWidth, turn * view.up * halfHeight};
}

}  // namespace wm
