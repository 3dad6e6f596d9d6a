#pragma once

#include <memory>

namespace wm {

/// What the graphics device holds for one resource. The device frees it once the resource has let go of it.
struct GpuObject {
    virtual ~GpuObject() = default;
};

/// Ties a resource to its copy on the graphics device, which is made when the resource is first drawn. Either side may
/// end first, and a copy of a resource starts without a link.
class GpuLink {
public:
    GpuLink() = default;
    GpuLink(const GpuLink&) {}
    GpuLink& operator=(const GpuLink&) {
        mObject.reset();
        return *this;
    }

private:
    friend class Device;

    /// Empty once the device has ended.
    mutable std::shared_ptr<std::unique_ptr<GpuObject>> mObject;
};

}  // namespace wm
