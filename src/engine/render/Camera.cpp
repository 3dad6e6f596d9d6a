/*
 * Turns lens settings into rays, screen points and a projection, all through one rectangle:
 * Window, the part of the plane at distance 1 that the picture covers. LocalDirection places a
 * pixel on that plane, the conversions scale it by depth, and GetViewpoint builds its matrix from
 * the same rectangle, so points and drawing agree. For screen-space cameras the point conversions
 * and GetViewpoint bypass it, as world x and y are pixels already.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/render/RenderScene.h"
#include "engine/render/Texture.h"
#include "engine/render/frame/RenderQueue.h"

namespace wm {
namespace {

std::uint32_t ParseLayers(std::string_view text) {
    std::vector<int> layers;
    ParseValue(text, layers);
    std::uint32_t mask = 0;
    for (const int layer : layers) {
        // Shifting by a negative count or by 32 and more is undefined, so such layers are refused.
        // Layers 0 and 3 give 1 + 8 = 9.
        if (layer < 0 || layer >= std::numeric_limits<std::uint32_t>::digits)
            throw std::runtime_error("layers run from 0 to 31");
        mask |= 1u << layer;
    }
    return mask;
}

}  // namespace

WINDMARK_COMPONENT(Camera);

void Camera::Describe(Fields& fields) {
    fields.Value("focalLength", focalLength).Value("sensorSize", sensorSize).Value("lensShift", lensShift);
    fields.Value("fieldOfView", fieldOfView).Value("near", nearClip).Value("far", farClip);
    fields.Value("depth", depth).Value("main", main).Value("screenSpace", screenSpace);
    fields.Enum("clear", clear, {"sky", "color", "depth"}).Value("background", background);
    // Both fields replace the whole mask, so the one set last wins.
    fields.Custom("layers", [this](std::string_view text) { layerMask = ParseLayers(text); });
    fields.Custom("exceptLayers", [this](std::string_view text) { layerMask = ~ParseLayers(text); });
}

void Camera::OnEnable() {
    Shared<RenderScene>().mCameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Shared<RenderScene>().mCameras, this);
}

Camera* Camera::Main() {
    Camera* latest = nullptr;
    for (Camera* camera : Shared<RenderScene>().Cameras())
        if (camera->main) latest = camera;
    return latest;
}

Vec2 Camera::PixelSize() const {
    return target ? target->Size() : ScreenSize();
}

Rect Camera::Window() const {
    const Vec2 pixels = PixelSize();
    // At 1600 by 800 pixels, a field of view of 90 gives tan 45 = 1, so half is (2, 1). The
    // default lens gives 18 / 60 = 0.3 across and 0.15 up: the height follows the pixels, not
    // sensorSize.y.
    const Vec2 half = fieldOfView > 0 ? pixels / pixels.y * std::tan(glm::radians(fieldOfView) / 2)
                                      : pixels / pixels.x * (sensorSize.x / 2 / focalLength);
    const Vec2 center = lensShift * sensorSize / focalLength;
    return {center - half, center + half};
}

Vec3 Camera::LocalDirection(Vec2 point) const {
    const Rect window = Window();
    return {window.min + window.Size() * point / PixelSize(), 1};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    return {ScreenToWorldPoint({point, nearClip}), GetObject().Rotation() * glm::normalize(LocalDirection(point))};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    if (screenSpace) return point;
    return GetObject().Position() + GetObject().Rotation() * (LocalDirection(point) * point.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    if (screenSpace) return world;
    const Vec3 local = glm::conjugate(GetObject().Rotation()) * (world - GetObject().Position());
    // A point level with the camera has no place in the picture and would divide by zero. One
    // behind it gives a negative z with x and y flipped, so look at z first.
    if (local.z == 0) return {};
    const Rect window = Window();
    return {(Vec2(local) / local.z - window.min) / window.Size() * PixelSize(), local.z};
}

Viewpoint Camera::GetViewpoint() const {
    if (screenSpace) {
        constexpr float kReach = 5000;
        const Vec2 size = PixelSize();
        return {.worldToClip = glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -kReach, kReach),
                .position = {size / 2.f, -kReach},
                .perspective = false};
    }
    const Rect window = Window();
    Mat4 projection(0);
    projection[0][0] = 2 / window.Size().x;
    projection[1][1] = 2 / window.Size().y;
    // This column makes w the distance ahead and brings an off-centre window to the middle. Depth
    // runs from -1 at nearClip to 1 at farClip, so the two must differ and nearClip must not be 0.
    projection[2] = Vec4(-2.f * window.Center() / window.Size(), (farClip + nearClip) / (farClip - nearClip), 1);
    projection[3][2] = -2 * farClip * nearClip / (farClip - nearClip);

    const Vec3 position = GetObject().Position();
    const Quat rotation = GetObject().Rotation();
    const Mat4 worldToLocal = glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
    return {projection * worldToLocal, position, rotation * kRight, rotation * kUp, rotation * kForward};
}

}  // namespace wm
