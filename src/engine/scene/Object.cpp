/*
 * Keeps the scene tree: the links between nodes, whether they are active, their poses and
 * rectangles, and the components they own. Pose setters store values relative to the parent or the
 * anchors and mark the node and its descendants stale; the world matrix and size are worked out
 * when next asked for, after the parent's. Changes to links, effective activity, layers or
 * components raise the world's mStructureVersion instead.
 */
#include "engine/scene/Object.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiation.h"

namespace wm {
namespace {

constexpr int kLastLayer = 31;

Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = by[axis] == 0 ? 0 : value[axis] / by[axis];
    return value;
}

}  // namespace

Object::Object(World& world, std::string_view name, Object* parent)
    : mWorld(world),
      mName(name),
      mParent(parent),
      mLayer(parent ? parent->mLayer : 0),
      mActive(!parent || parent->mActive) {
    Siblings().push_back(this);
    ++mWorld.mStructureVersion;
}

Object::~Object() {
    Expire();
    // Components go last to first. Each has left the list before its destructor runs, so a lookup
    // made from there cannot return the one being destroyed.
    while (!mComponents.empty()) {
        const std::unique_ptr<Component> last = std::move(mComponents.back());
        mComponents.pop_back();
    }
}

std::string Object::Path() const {
    return mParent ? mParent->Path() + "/" + mName : mName;
}

void Object::Destroy() {
    if (!std::exchange(mDoomed, true)) mWorld.mDoomed.emplace_back(this);
}

Object* Object::Clone(Object* parent) {
    if (!mBlueprint) return nullptr;
    Object& clone = Instantiation::Run(mBlueprint, parent);
    // Run gives the template's state; the name, the local pose and the object's own active flag
    // are then copied over it. Later changes to size, anchors or descendants are not carried
    // across. The pose fields are written directly, so Invalidate must be called by hand.
    clone.mName = mName;
    clone.mPosition = mPosition;
    clone.mRotation = mRotation;
    clone.mScale = mScale;
    clone.Invalidate();
    clone.SetActive(mActiveSelf);
    return &clone;
}

Object& Object::AddChild(std::string_view name) {
    return mWorld.CreateObject(name, this);
}

std::vector<Object*>& Object::Siblings() const {
    return mParent ? mParent->mChildren : mWorld.mRoots;
}

void Object::Detach() {
    std::erase(Siblings(), this);
    ++mWorld.mStructureVersion;
}

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == mParent) return;
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put below itself");
    // The world pose must be read before the links change, because it is computed through the old
    // parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();

    Detach();
    mParent = parent;
    Siblings().push_back(this);
    // With Keep::Local no setter runs, yet the world matrix now depends on another parent.
    Invalidate();
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
    }
    RefreshActive();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    // The index counts places in the list without this object. Moving A in [A, B, C] to 2 first
    // leaves [B, C], then gives [B, C, A]. MoveToFront passes 3 here, which is clamped to 2.
    Detach();
    std::vector<Object*>& siblings = Siblings();
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::MoveToFront() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    std::vector<Object*> queue = mChildren;
    // Children join the end of the queue while it is read, so nearer descendants come first. For
    // "Ok/Label" the rest is sought below an "Ok" as it is met; if that one has no Label, the
    // search goes on.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object* candidate = queue[i];
        // A name may itself hold slashes: pooled objects are named by their template's path.
        if (candidate->mName == path) return candidate;
        if (slash != path.npos && candidate->mName == path.substr(0, slash)) {
            if (Object* found = candidate->Find(path.substr(slash + 1))) return found;
        }
        queue.insert(queue.end(), candidate->mChildren.begin(), candidate->mChildren.end());
    }
    return nullptr;
}

Object& Object::At(std::string_view path) const {
    if (Object* found = Find(path)) return *found;
    throw std::runtime_error(fmt::format("{} has no \"{}\"", Path(), path));
}

void Object::SetActive(bool active) {
    mActiveSelf = active;
    RefreshActive();
}

void Object::RefreshActive() {
    if (mActive == (mActiveSelf && (!mParent || mParent->mActive))) return;
    ++mWorld.mStructureVersion;
    // Settle the whole tree before any hook runs: a hook may change it again.
    std::vector<Component*> affected;
    // A parent is visited before its children, so its mActive is already settled when they read
    // it. The return skips the components of an unchanged object, but its descendants are still
    // visited.
    ForEach([&affected](Object& object) {
        const bool active = object.mActiveSelf && (!object.mParent || object.mParent->mActive);
        if (std::exchange(object.mActive, active) == active) return;
        for (const auto& component : object.mComponents) affected.push_back(component.get());
    });
    for (Component* component : affected) component->RefreshRunning();
}

void Object::SetLayer(int layer) {
    mLayer = std::clamp(layer, 0, kLastLayer);
    ++mWorld.mStructureVersion;
}

void Object::SetLayerOfTree(int layer) {
    ForEach([layer](Object& object) { object.SetLayer(layer); });
}

template <class T>
void Object::Change(T& member, const T& value) {
    // Setting an equal value leaves the cached matrix and PoseVersion alone, so caches that depend
    // on them stay valid.
    if (member == value) return;
    member = value;
    Invalidate();
}

void Object::SetLocalPosition(Vec3 position) {
    // The stored position is relative to the anchors: with AnchorPoint at x = -100, a local x of
    // -80 is kept as 20.
    Change(mPosition, position - Vec3(AnchorPoint(), 0));
}
void Object::SetLocalRotation(Quat rotation) {
    Change(mRotation, rotation);
}
void Object::SetLocalScale(Vec3 scale) {
    Change(mScale, scale);
}

void Object::ResetLocalPose() {
    SetLocalPosition({});
    SetLocalRotation({1, 0, 0, 0});
    SetLocalScale(1);
}

Quat Object::Rotation() const {
    return mParent ? mParent->Rotation() * mRotation : mRotation;
}
Vec3 Object::WorldScale() const {
    return mParent ? mParent->WorldScale() * mScale : mScale;
}
void Object::SetPosition(Vec3 position) {
    SetLocalPosition(mParent ? mParent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    // The conjugate undoes the parent's rotation, provided that has unit length; normalising keeps
    // rounding errors from building up.
    SetLocalRotation(mParent ? glm::normalize(glm::conjugate(mParent->Rotation()) * rotation) : rotation);
}

void Object::LookAt(Vec3 point) {
    constexpr float kTooNear = 1e-4f;
    if (glm::distance(point, Position()) > kTooNear) SetRotation(LookRotation(point - Position()));
}

Vec3 Object::ToLocal(Vec3 world) const {
    const Vec3 inParent = mParent ? mParent->ToLocal(world) : world;
    return DivideOrZero(glm::conjugate(mRotation) * (inParent - LocalPosition()), mScale);
}

const Mat4& Object::WorldMatrix() const {
    if (mStale) Recompute();
    return mWorldMatrix;
}

std::uint32_t Object::PoseVersion() const {
    if (mStale) Recompute();
    return mPoseVersion;
}

Vec2 Object::Size() const {
    if (mStale) Recompute();
    return mSize;
}

/// The descendants of a stale object are stale already.
void Object::Invalidate() {
    if (std::exchange(mStale, true)) return;
    for (Object* child : mChildren) child->Invalidate();
}

// Asking for the parent's matrix and size refreshes the parent first. A fresh object therefore has
// no stale ancestor, which is what lets Invalidate stop at an object that is already stale.
void Object::Recompute() const {
    Mat4 local = glm::mat4_cast(mRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= mScale[axis];
    local[3] = Vec4(LocalPosition(), 1);
    mWorldMatrix = mParent ? mParent->WorldMatrix() * local : local;
    mSize = mSizeDelta + AnchorSpan();
    mStale = false;
    ++mPoseVersion;
}

Vec2 Object::AnchorPoint() const {
    // The result is measured from the parent's pivot, the origin of its space. In a parent 200
    // wide with a centred pivot, anchors at the left edge give (0 - 0.5) * 200 = -100.
    return mParent ? (glm::mix(mAnchorMin, mAnchorMax, mPivot) - mParent->mPivot) * mParent->Size() : Vec2();
}

Vec2 Object::AnchorSpan() const {
    return mParent ? (mAnchorMax - mAnchorMin) * mParent->Size() : Vec2();
}

Rect Object::WorldRect() const {
    const Rect local = LocalRect();
    const Vec2 first = ToWorld({local.min, 0});
    Rect box{first, first};
    for (const Vec2& corner : {Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y), local.max}) {
        const Vec2 point = ToWorld({corner, 0});
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

void Object::SetAnchors(Vec2 min, Vec2 max) {
    Change(mAnchorMin, min);
    Change(mAnchorMax, max);
}

void Object::SetPivot(Vec2 pivot) {
    Change(mPivot, pivot);
}
void Object::SetAnchoredPosition(Vec2 position) {
    Change(mPosition, Vec3(position, mPosition.z));
}
void Object::SetSizeDelta(Vec2 delta) {
    Change(mSizeDelta, delta);
}

void Object::Stretch() {
    // With these anchors the anchor point lies at the pivot's own fraction of the parent, so a
    // zero offset fits whatever the pivot is.
    SetAnchors(Vec2(0), Vec2(1));
    SetSizeDelta({});
    SetAnchoredPosition({});
}

void Object::Attach(std::unique_ptr<Component> component) {
    component->mObject = this;
    mComponents.push_back(std::move(component));
    ++mWorld.mStructureVersion;
}

void Object::Wake(Component& component) {
    // Instantiation may record one component twice, when a template part adds to an existing one.
    // This check keeps its Awake from running again.
    if (component.mAwake) return;
    RunGuarded(&component, [&component] { component.Awake(); });
    component.mAwake = true;
    component.RefreshRunning();
}

void Object::Remove(Component& component) {
    // The farewell comes while the component is still in the list; its destructor runs on return,
    // after the list and version are updated. The component must be one of this object's.
    component.SayFarewell();
    const auto found = std::ranges::find(mComponents, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> removed = std::move(*found);
    mComponents.erase(found);
    ++mWorld.mStructureVersion;
}

void Object::SayFarewell() {
    for (Component* component : GetAllInChildren<Component>()) component->SayFarewell();
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::runtime_error(fmt::format("{} has no {}", Path(), Demangle(type.name())));
}

}  // namespace wm
