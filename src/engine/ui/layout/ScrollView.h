#pragma once

#include "engine/ui/Mask.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace wm {

class Scrollbar;

/// A window onto the larger object "Content", which a finger drags and flings. Lengths are in canvas units.
class ScrollView : public Mask, public DragHandler {
public:
    /// What happens where the content ends: a finger may pull it past and it springs back when let go, it stops, or it
    /// goes on.
    enum class Ends { Elastic, Clamped, Free };

    Object& Content() const { return *mContent; }
    bool IsHorizontal() const { return mMoves.x; }
    void SetAxes(bool horizontal, bool vertical) { mMoves = {horizontal, vertical}; }

    /// x is 0 at the content's left end and 1 at its right; y is 0 at its bottom and 1 at its top.
    Vec2 NormalizedPosition() const;
    void SetNormalizedX(float x) { SetNormalized(0, x); }
    void SetNormalizedY(float y) { SetNormalized(1, y); }
    /// Brings a descendant of the content as near to the middle as the ends allow.
    void CenterOn(const Object& item);

    Vec2 Velocity() const { return mVelocity; }
    void StopMovement() { mVelocity = {}; }
    bool IsDragging() const { return mDragging; }

    /// Raised with the normalized position in each frame in which the content has moved, whatever moved it.
    Event<Vec2> Scrolled;

    void Describe(Fields& fields) override;
    bool Catches(Vec2 local) const override { return GetObject().LocalRect().Contains(local); }
    bool WantsDrag(const PointerEvent& event) const override;
    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { mDragging = false; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void LateUpdate() override;
    void Coast(float seconds);
    void UpdateScrollbar();
    void SetNormalized(int axis, float value);
    /// The anchored positions between which the content fills the view.
    Rect Travel() const;
    Vec2 ToContentSpace(Vec2 screen) const;
    int MainAxis() const { return mMoves.x ? 0 : 1; }

    Handle<Object> mContent;
    Handle<Scrollbar> mScrollbar;
    glm::bvec2 mMoves{false, true};
    Ends mEnds = Ends::Elastic;
    bool mInertia = true;
    /// The share of its speed that a fling keeps after a second.
    float mGlide = 0.135f;

    bool mDragging = false, mUpdatingScrollbar = false;
    Vec2 mGrip, mVelocity, mLastPosition;
};

}  // namespace wm
