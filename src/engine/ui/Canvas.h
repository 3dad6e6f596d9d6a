#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace wm {

/// The size that the interface is designed for, in canvas units.
inline constexpr Vec2 kCanvasSize{768, 1366};

/// Which side of the design a root canvas fits to the screen. Whole takes the one that keeps all of it in view.
enum class CanvasMatch { Width, Height, Whole };

/// With a match it is a root: it covers the screen, and its layer decides which camera draws everything below it.
/// Without one it lies inside a root, and may lift its objects out of the tree's order by a sort order of its own.
class Canvas : public Component {
public:
    bool IsRoot() const { return mMatch.has_value(); }
    void SetMatch(CanvasMatch match);
    /// The root canvas around an object, if there is one.
    static Canvas* RootOf(const Object& object);

    /// Screen pixels a canvas unit.
    float ScaleFactor() const;
    /// A screen point in this canvas's own units, from its pivot.
    Vec2 ScreenToLocal(Vec2 screen) const { return GetObject().ToLocal({screen, 0}); }

    bool HasOwnSorting() const { return mOwnSorting; }
    void SetOwnSorting(bool own);
    int SortOrder() const { return mSortOrder; }
    /// Higher orders draw in front. Turns its own sorting on.
    void SetSortOrder(int order);

    void Describe(Fields& fields) override;

protected:
    void Assemble() override { CoverScreen(); }
    void OnEnable() override;

private:
    void CoverScreen();

    std::optional<CanvasMatch> mMatch;
    bool mOwnSorting = false;
    int mSortOrder = 0;
};

}  // namespace wm
