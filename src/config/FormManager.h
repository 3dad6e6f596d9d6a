#pragma once

namespace wm::FormManager {

/// Reads every packaged table into its holder.
void ReadFroms();

}  // namespace wm::FormManager
