/*
 * Lets a designer draw a line of ground points with the mouse and send Target along it.
 * ShowControls reads the input and passes it to Draw, which adds points, or to Run, which puts
 * Target on the first point and starts RunLeg. Each leg is one tween whose completion starts the
 * next, so edits to the line or the speed take effect from the following leg.
 */
#include "tools/editor/TrackEditManager.h"

#include <imgui.h>

#include "battle/home/SceneProps.h"
#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/Ribbon.h"
#include "engine/scene/Templates.h"

namespace wm {
namespace {

constexpr float kPointSpacing = 0.25f, kFastest = 20;

// Meets the ray with the plane y = 0, so only a ray that points down gives a point. From height 10
// with a direction of y = -0.5, the factor is 20. The multiplication clears what rounding leaves
// in y.
std::optional<Vec3> GroundAt(Vec2 screen) {
    const Ray ray = Camera::Main()->ScreenPointToRay(screen);
    return ray.direction.y < 0 ? std::optional(ray.At(-ray.origin.y / ray.direction.y) * Vec3(1, 0, 1)) : std::nullopt;
}

}  // namespace

WINDMARK_COMPONENT(TrackEditManager);

void TrackEditManager::Describe(Fields& fields) {
    fields.Value("TrueTrackPrefab", TrueTrackPrefab).Ref("Track", MB_Track).Ref("Target", Target);
}

void TrackEditManager::ShowControls() {
    ShowHelp();
    const Input& input = GetInput();
    if (!input.Touches().empty() && !ImGui::GetIO().WantCaptureMouse) Draw(input.Touches().front().position);
    if (input.GetMouse().rightPressed && MB_LineRenderer && !MB_LineRenderer->points.empty())
        MB_LineRenderer->points.pop_back();
    if (input.WasPressed(Key::Escape)) {
        // Only the handles are dropped. The line stays under MB_Track, where the next Draw finds
        // it and goes on adding to it.
        MB_LineRenderer = nullptr;
        MB_TrueTrack = nullptr;
    }
    if (input.WasTyped('p')) Run();
    if (input.WasTyped('o')) Tweens::Kill(*Target);
}

void TrackEditManager::ShowHelp() {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::Begin("Track", nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove);
    ImGui::TextUnformatted(
        "Left button: draw\nRight button: take back a point\nP: run     O: stop     Escape: let go of the line");
    if (MB_TrueTrack) {
        ImGui::SliderFloat("Speed", &MB_TrueTrack->TrackSpeed, 0, kFastest, "%.1f m/s");
        ImGui::Checkbox("There and back", &MB_TrueTrack->TrackGoBack);
    }
    ImGui::End();
}

void TrackEditManager::Draw(Vec2 screen) {
    const std::optional<Vec3> point = GroundAt(screen);
    // While a line is held, a point closer than kPointSpacing to the last one drawn is skipped, so
    // a resting finger does not pile up points.
    if (!point || (MB_LineRenderer && glm::distance(*point, basic_pos) < kPointSpacing)) return;
    if (!MB_LineRenderer) {
        const Handle<TrueTrack> earlier = MB_Track->GetInChildren<TrueTrack>();
        const Handle<Object> line = earlier ? &earlier->GetObject() : Instantiate(TrueTrackPrefab, MB_Track);
        line->SetName("TrueTrack");
        MB_LineRenderer = line->Require<Line>();
        MB_TrueTrack = line->Require<TrueTrack>();
    }
    MB_LineRenderer->points.push_back(basic_pos = *point);
}

void TrackEditManager::Run() {
    if (!MB_LineRenderer || MB_LineRenderer->points.size() < 2 || MB_TrueTrack->TrackSpeed <= 0) return;
    GoBack = false;
    number = 0;
    // The points are used as local positions under MB_Track, so Target has to become its child
    // before it is placed.
    Target->SetParent(MB_Track, Keep::World);
    Target->SetLocalScale(1);
    Target->SetLocalPosition(MB_LineRenderer->points.front());
    RunLeg();
}

void TrackEditManager::RunLeg() {
    Tweens::Kill(*Target);
    // The line may have been shortened or let go of meanwhile.
    const int count = MB_LineRenderer ? static_cast<int>(MB_LineRenderer->points.size()) : 0;
    if (count < 2 || number >= count || MB_TrueTrack->TrackSpeed <= 0) return;
    // The direction changes only at the ends. Four points run 0, 1, 2, 3, 2, 1, 0 with
    // TrackGoBack, and 0, 1, 2, 3, 0 without it.
    if (number == count - 1) GoBack = MB_TrueTrack->TrackGoBack;
    if (number == 0) GoBack = false;

    const int next = GoBack ? number - 1 : (number + 1) % count;
    const std::vector<Vec3>& points = MB_LineRenderer->points;
    // Dividing by the speed keeps the pace even over legs of different length: 3 m at 2 m/s takes
    // 1.5 s.
    const float seconds = glm::distance(points[number], points[next]) / MB_TrueTrack->TrackSpeed;
    Tweens::MoveLocal(*Target, points[next], seconds).With(Ease::Linear).OnComplete(WhileAlive([this, next] {
        number = next;
        RunLeg();
    }));
}

}  // namespace wm
