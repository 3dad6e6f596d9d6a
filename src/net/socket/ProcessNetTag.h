#pragma once

class Head;

namespace wm::ProcessNetTag {

enum class ErrorTag { SYSTEM_CLOSE = 100 };

/// Logs a result code other than success. The message is to be handled all the same.
void ProcessErrorTag(const Head& data);

}  // namespace wm::ProcessNetTag
