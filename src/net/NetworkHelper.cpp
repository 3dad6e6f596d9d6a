/*
 * True if both server addresses are empty, which means local play; otherwise the answer is the
 * host's reachability.
 */
#include "net/NetworkHelper.h"

#include "engine/scene/World.h"

namespace wm {

bool NetworkHelper::checkNetwork() {
    const bool playsOffline = GetSettings().Text("account-url").empty() && GetSettings().Text("download-url").empty();
    return playsOffline || World::Current().GetHost().IsReachable();
}

}  // namespace wm
