#pragma once

#include <string>

namespace google::protobuf {
class MessageLite;
}

namespace wm::ProtoUtils {

/// The message as a frame: its size as a varint, then its bytes.
std::string Encode(const google::protobuf::MessageLite& msg);

}  // namespace wm::ProtoUtils
