#pragma once

#include "engine/scene/Singleton.h"
#include "platform/services/Reporting.h"

namespace wm {

/// The object to which the attribution service sends its answers.
class AttributionCallbacks : public Singleton<AttributionCallbacks> {
public:
    static constexpr std::string_view kObjectName = "pkAttributionCallbacks";

    /// Where this installation came from; empty until the service has said.
    AttributionValues ConversionData;
};

}  // namespace wm
