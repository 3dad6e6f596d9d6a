#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace wm {

class Component;
class World;
struct Blueprint;

/// Which pose an object keeps when it gets a new parent.
enum class Keep { Local, World };

/// A node of the scene: a name, a pose, a rectangle (for the interface) and components.
class Object final : public Tracked {
public:
    ~Object() override;

    const std::string& Name() const { return mName; }
    void SetName(std::string_view name) { mName = name; }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    /// Removes the object and all below it at the end of the frame.
    void Destroy();
    /// Makes the object anew from the template that it came from, in this one's local pose. Null if it came from none.
    Object* Clone(Object* parent);

    // The tree.
    Object* Parent() const { return mParent; }
    /// Copy it before a loop that moves or adds children.
    std::span<Object* const> Children() const { return mChildren; }
    int ChildCount() const { return static_cast<int>(mChildren.size()); }
    Object& Child(int index) const { return *mChildren.at(index); }
    Object& AddChild(std::string_view name);
    void SetParent(Object* parent, Keep keep = Keep::Local);
    /// True for `ancestor` itself too.
    bool IsWithin(const Object& ancestor) const;
    int SiblingIndex() const;
    /// Later siblings draw in front.
    void SetSiblingIndex(int index);
    void MoveToFront();
    /// The nearest descendant of that name, hidden ones included. "Ok/Label" finds a Label somewhere below an Ok.
    Object* Find(std::string_view path) const;
    /// As Find, but throws when there is none.
    Object& At(std::string_view path) const;
    /// Visits this object and then every descendant, depth first.
    template <class Visit>
    void ForEach(Visit&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->ForEach(visit);
    }

    /// Whether this object and all its ancestors are active.
    bool IsActive() const { return mActive; }
    bool IsActiveSelf() const { return mActiveSelf; }
    void SetActive(bool active);

    /// 0 to 31. Cameras and rays choose layers by a bit mask. A new object takes its parent's.
    int Layer() const { return mLayer; }
    void SetLayer(int layer);
    void SetLayerOfTree(int layer);
    bool IsInMask(std::uint32_t mask) const { return mask >> mLayer & 1; }

    // The pose in the parent's space.
    Vec3 LocalPosition() const { return mPosition + Vec3(AnchorPoint(), 0); }
    Quat LocalRotation() const { return mRotation; }
    Vec3 LocalEuler() const { return ToEuler(mRotation); }
    Vec3 LocalScale() const { return mScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// Position zero, no rotation, scale one.
    void ResetLocalPose();

    // The pose in the world. For the interface, the world is the screen's pixels.
    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Turns the z axis towards a point; a point at the object itself changes nothing.
    void LookAt(Vec3 point);
    const Mat4& WorldMatrix() const;
    /// Changes whenever the world matrix or the rectangle may have; for caches.
    std::uint32_t PoseVersion() const;
    Vec3 ToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    /// An axis of scale zero reads as zero.
    Vec3 ToLocal(Vec3 world) const;

    // The rectangle. Anchors are fractions of the parent's rectangle and the pivot a fraction of this one.
    Vec2 AnchorMin() const { return mAnchorMin; }
    Vec2 AnchorMax() const { return mAnchorMax; }
    Vec2 Pivot() const { return mPivot; }
    /// Where the pivot lies relative to the anchors.
    Vec2 AnchoredPosition() const { return mPosition; }
    /// How much larger the rectangle is than the box between its anchors.
    Vec2 SizeDelta() const { return mSizeDelta; }
    Vec2 Size() const;
    Rect LocalRect() const { return {-mPivot * Size(), (1.f - mPivot) * Size()}; }
    /// The upright box around the rectangle's corners in the world.
    Rect WorldRect() const;
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 delta);
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// Fills the parent's rectangle.
    void Stretch();

    // Components. A new one's Awake and OnEnable have run when Add returns.
    std::span<const std::unique_ptr<Component>> Components() const { return mComponents; }
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(component));
        Wake(*component);
        return *component;
    }
    /// T may also be an interface that a component implements.
    template <class T>
    T* Get() const {
        for (const auto& component : mComponents) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// As Get, but throws when there is none.
    template <class T>
    T& Require() const {
        if (T* found = Get<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// These three look at this object too, and at hidden ones.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !mParent ? found : mParent->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = mChildren.begin(); !found && child != mChildren.end(); ++child)
            found = (*child)->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren() {
        std::vector<T*> all;
        ForEach([&all](Object& object) {
            for (const auto& component : object.mComponents) {
                if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }

private:
    friend class Component;
    friend class Instantiation;
    friend class World;

    Object(World& world, std::string_view name, Object* parent);
    std::vector<Object*>& Siblings() const;
    void Detach();
    void RefreshActive();
    void Attach(std::unique_ptr<Component> component);
    void Wake(Component& component);
    void Remove(Component& component);
    void SayFarewell();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void Invalidate();
    void Recompute() const;
    template <class T>
    void Change(T& member, const T& value);

    World& mWorld;
    std::size_t mSlot = 0;
    std::string mName;
    Object* mParent;
    std::vector<Object*> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    std::shared_ptr<const Blueprint> mBlueprint;
    int mLayer;
    bool mActiveSelf = true, mActive, mDoomed = false;

    Vec3 mPosition;  // relative to the anchors
    Quat mRotation{1, 0, 0, 0};
    Vec3 mScale{1};
    Vec2 mAnchorMin{0.5f}, mAnchorMax{0.5f}, mPivot{0.5f}, mSizeDelta;

    mutable bool mStale = true;
    mutable std::uint32_t mPoseVersion = 0;
    mutable Mat4 mWorldMatrix{1};
    mutable Vec2 mSize;
};

}  // namespace wm
