#pragma once

#include "engine/scene/Component.h"
#include "platform/services/OutsideServices.h"

namespace wm {

/// A developer's check that calls reach the phone's side.
class TRAndroidBridge : public Component {
public:
    void SendToast() { Shared<OutsideServices>().device->ShowToast("这是测试"); }
};

/// The game asks nothing of an iPhone's own side.
class TRiOSBridge {};

}  // namespace wm
