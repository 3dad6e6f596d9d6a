/*
 * Turns pointer input into camera moves and target edits, then draws guides over the scene through
 * ImGui's background list. The camera moves first in each frame, so picking, dragging and drawing
 * share one view. A press casts a ray to choose the target, and the drag that follows changes its
 * placement with the current tool until the finger lifts. While ImGui claims the mouse, neither a
 * pick nor a camera move starts. The calls to ImGui require Update to run between NewFrame and
 * Render.
 */
#include "tools/editor/EditorView.h"

#include <fmt/format.h>
#include <imgui.h>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace wm {
namespace {

constexpr float kDegreesPerPixel = 0.25f, kScalePerPixel = 0.004f, kNearerPerNotch = 0.9f;
constexpr float kNearest = 4, kFarthest = 120, kSteepest = 85;
/// The archer's screen spans this much to each side for every metre ahead.
constexpr float kHalfView = 0.3f;
constexpr int kFirstMark = 10, kLastMark = 35, kMarkStep = 5;
/// Pixels between two marks that had to make way for each other.
constexpr float kMarkGap = 8;
constexpr ImU32 kGuideColor = IM_COL32(255, 255, 255, 130), kSelectionColor = IM_COL32(255, 216, 77, 255);

/// Where the ray through a screen point meets a plane, if it does so within sight.
std::optional<Vec3> OnPlane(const Camera& camera, Vec2 point, Vec3 origin, Vec3 normal) {
    const Ray ray = camera.ScreenPointToRay(point);
    // A ray parallel to the plane divides by zero, and the resulting infinity or NaN fails the
    // range check below. Points behind the camera give a negative distance and fail it too.
    const float distance = glm::dot(origin - ray.origin, normal) / glm::dot(ray.direction, normal);
    return distance > 0 && distance < 2 * kFarthest ? std::optional(ray.At(distance)) : std::nullopt;
}

std::optional<ImVec2> Project(const Camera& camera, Vec3 world) {
    const Vec3 point = camera.WorldToScreenPoint(world);
    // A point behind the near plane has no usable place on the screen. The height is flipped
    // because ImGui counts y from the top.
    return point.z > camera.nearClip ? std::optional(ImVec2(point.x, ScreenSize().y - point.y)) : std::nullopt;
}

void DrawLine(const Camera& camera, Vec3 from, Vec3 to, ImU32 color) {
    const std::optional<ImVec2> a = Project(camera, from), b = Project(camera, to);
    // A line is drawn whole or not at all: if one end cannot be projected, the rest is left out
    // too.
    if (a && b) ImGui::GetBackgroundDrawList()->AddLine(*a, *b, color, 2);
}

void DrawBox(const Camera& camera, Vec3 min, Vec3 max) {
    // The three bits pick min or max on x, y and z. Corner 5 is binary 101, which gives max x, min
    // y and max z.
    const auto corner = [&](int bits) { return glm::mix(min, max, Vec3(bits & 1, bits >> 1 & 1, bits >> 2 & 1)); };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // An edge joins two corners that differ in one bit. Drawing it only from the corner
            // where that bit is clear gives each of the 12 edges once.
            if (!(bits & axis)) DrawLine(camera, corner(bits), corner(bits | axis), kSelectionColor);
        }
    }
}

}  // namespace

void EditorView::Update(NewStageEditor& editor, Handle<NewTargetEditor>& selected) {
    const bool hasMouse = !ImGui::GetIO().WantCaptureMouse;
    MoveCamera(editor, hasMouse);
    for (const Touch& finger : GetInput().Touches()) {
        if (finger.phase == TouchPhase::Began && hasMouse) {
            const std::optional<RayHit> hit = Physics::Raycast(editor.GetCamera().ScreenPointToRay(finger.position));
            // The ray may hit a part of a target, so the search goes up through the parents. A
            // press that hits nothing clears the selection.
            selected = hit ? hit->object->GetInParents<NewTargetEditor>() : nullptr;
            mDragging = selected != nullptr;
        }
        // The mouse check applies only to the press, so a drag that began in the view carries on
        // when the pointer crosses a window.
        if (mDragging && selected && finger.delta != Vec2()) {
            editor.AllAnimationStop();
            Drag(editor.GetCamera(), *selected, finger);
        }
        if (finger.IsOver()) mDragging = false;
    }
    DrawGuides(editor, selected);
}

void EditorView::MoveCamera(NewStageEditor& editor, bool hasMouse) {
    const ImGuiIO& io = ImGui::GetIO();
    if (hasMouse && io.MouseDown[ImGuiMouseButton_Right])
        mOrbit += Vec2(io.MouseDelta.x, io.MouseDelta.y) * kDegreesPerPixel;
    // A notch multiplies the distance, so steps shrink close to the target: from 20, a wheel value
    // of 1 gives 18 and -1 gives about 22.2. A resting wheel gives a factor of 1.
    if (hasMouse) mDistance = std::clamp(mDistance * std::pow(kNearerPerNotch, io.MouseWheel), kNearest, kFarthest);
    // The pitch stops short of 90 degrees, so the camera never looks straight down, and at 0 it is
    // level.
    mOrbit.y = std::clamp(mOrbit.y, 0.f, kSteepest);

    // As wide, between the side windows, as the archer's screen.
    const float between = std::max(ScreenSize().x - 2 * kSideWidth, kSideWidth);
    // On a screen of 1600 by 900 the free width is 1600 - 660 = 940. Half the angle is atan(0.3 *
    // 900 / 940), about 16 degrees, so the field is about 32. The lower bound on the free width
    // keeps the divisor positive in a narrow window.
    editor.GetCamera().fieldOfView = 2 * glm::degrees(std::atan(kHalfView * ScreenSize().y / between));
    Object& eye = editor.GetCamera().GetObject();
    eye.SetLocalEuler({mOrbit.y, mOrbit.x, 0});
    // The rotation has to be set before this, since Forward() depends on it. The camera backs away
    // from a point 20 ahead at eye height, so at distance 20 and without any orbit it stands where
    // the archer's eye is.
    eye.SetLocalPosition(NewStageEditor::kEyeHeight + kForward * kArcherDistance - eye.Forward() * mDistance);
}

void EditorView::Drag(const Camera& camera, NewTargetEditor& target, const Touch& finger) const {
    NewTargetEditor::Placement placement = target.GetPlacement();
    const Object& object = target.GetObject();
    if (tool == Tool::Turn) placement.euler.y = std::round(placement.euler.y - finger.delta.x);
    // The exponential keeps the factor positive and makes opposite drags cancel, apart from
    // rounding. A drag of 100 pixels scales by e^0.4, about 1.49, and 100 pixels back by about
    // 0.67.
    if (tool == Tool::Scale)
        placement.scale = ToThousandths(placement.scale * std::exp((finger.delta.x + finger.delta.y) * kScalePerPixel));
    if (tool == Tool::Slide || tool == Tool::Ground) {
        // Over the ground, dragging upwards pushes the target away, which also works from the archer's eye level.
        const Vec3 facing = tool == Tool::Slide ? kForward : camera.GetObject().Forward();
        // Both planes pass through the target, so the difference between the two hits is the
        // distance the pointer covered at the target's depth.
        const auto from = OnPlane(camera, finger.position - finger.delta, object.Position(), facing);
        const auto to = OnPlane(camera, finger.position, object.Position(), facing);
        // A ray that misses the plane leaves the placement as it was for this event.
        if (!from || !to) return;
        Vec3 shift = *to - *from;
        if (tool == Tool::Ground) {
            const Vec3 right = camera.GetObject().Right();
            // The sideways part is kept, and the part along the camera's up axis becomes level
            // movement away from the viewer, three times as long: 0.1 up the view pushes the
            // target 0.3 away.
            shift = right * glm::dot(shift, right) +
                    glm::cross(right, kUp) * glm::dot(shift, camera.GetObject().Up()) * 3.f;
        }
        // The placement is relative to the parent, so the new world position is converted before
        // it is stored.
        placement.position = ToThousandths(object.Parent()->ToLocal(object.Position() + shift));
    }
    target.Place(placement);
}

/// What the archer's screen shows of the ground, with the distances, and a box round the selection.
void EditorView::DrawGuides(const NewStageEditor& editor, NewTargetEditor* selected) {
    const Camera& camera = editor.GetCamera();
    mMarks.clear();
    const auto edge = [&](float side, int metres) {
        // At 20 metres the edges lie 20 * 0.3 = 6 metres to either side of the middle.
        return editor.TargetCarrier().ToWorld(Vec3(side * kHalfView, 0, 1) * static_cast<float>(metres));
    };
    for (int metres = kFirstMark; metres <= kLastMark; metres += kMarkStep) {
        DrawLine(camera, edge(-1, metres), edge(1, metres), kGuideColor);
        if (metres > kFirstMark) {
            for (const float side : {-1.f, 1.f})
                DrawLine(camera, edge(side, metres - kMarkStep), edge(side, metres), kGuideColor);
        }
        if (const auto at = Project(camera, edge(-0.5f, metres)))
            PlaceMark({at->x, at->y}, fmt::format("{} m", metres));
    }
    if (!selected) return;
    // Starting from the target's own position gives a box of zero size when no running mesh is
    // found.
    Vec3 min = selected->GetObject().Position(), max = min;
    for (const MeshRenderer* mesh : selected->GetObject().GetAllInChildren<MeshRenderer>()) {
        if (!mesh->IsRunning() || !mesh->GetMesh()) continue;
        min = glm::min(min, mesh->WorldBounds().min);
        max = glm::max(max, mesh->WorldBounds().max);
    }
    DrawBox(camera, min, max);
}

/// The far marks gather at the horizon, so a mark that would touch the height of nearer ones follows them along its
/// line, and they read from near to far.
void EditorView::PlaceMark(Vec2 at, const std::string& text) {
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    float left = at.x;
    for (const Rect& nearer : mMarks) {
        // Two texts share a height when each starts above the other's end. A mark that would start
        // at 120 beside a nearer one ending at 140 moves to 148. The position only moves right, so
        // later checks cannot undo earlier ones.
        if (nearer.min.y < at.y + size.y && at.y < nearer.max.y) left = std::max(left, nearer.max.x + kMarkGap);
    }
    mMarks.push_back({{left, at.y}, {left + size.x, at.y + size.y}});
    ImGui::GetBackgroundDrawList()->AddText({left, at.y}, IM_COL32_WHITE, text.c_str());
}

}  // namespace wm
