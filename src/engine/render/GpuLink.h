#pragma once

#include <cstdint>
#include <memory>

namespace wm {

/// What the graphics device holds for one resource. The device frees it once the resource has let go of it.
struct GpuObject {
    virtual ~GpuObject() = default;

    /// The frame after which the device frees it even so; it is made again when it is next drawn.
    std::uint64_t keepUntil = UINT64_MAX;
};

/// Ties a resource to its copy on the graphics device, which is made when the resource is first drawn. Either side may
/// end first, and a copy of a resource starts without a link.
class GpuLink {
public:
    GpuLink() = default;
    GpuLink(const GpuLink&) {}
    GpuLink& operator=(const GpuLink& other) {
        if (this != &other) mObject.reset();
        return *this;
    }

private:
    friend class Device;

    /// Holds nothing once the device has freed it.
    mutable std::shared_ptr<std::unique_ptr<GpuObject>> mObject;
};

}  // namespace wm
