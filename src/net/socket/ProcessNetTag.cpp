/*
 * Turns a message's non-zero result code into a log line, by name for 100 and by number otherwise.
 */
#include "net/socket/ProcessNetTag.h"

#include "engine/core/Log.h"
#include "net/protocol/Head.pb.h"

namespace wm {

void ProcessNetTag::ProcessErrorTag(const Head& data) {
    if (data.code() == 0) return;
    const std::string code =
        ErrorTag{data.code()} == ErrorTag::SYSTEM_CLOSE ? "SYSTEM_CLOSE" : std::to_string(data.code());
    Log::Info("服务器错误码：{}           消息号：{}", code, data.command());
}

}  // namespace wm
