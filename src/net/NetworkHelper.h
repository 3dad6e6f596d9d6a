#pragma once

namespace wm::NetworkHelper {

/// Whether the device has any network; no connection is tried. With no server's address set the local stand-ins
/// serve, and those can always be reached.
bool checkNetwork();

}  // namespace wm::NetworkHelper
