/*
 * Puts a message's length before its bytes: one of 300 bytes gets the prefix AC 02 and makes a
 * frame of 302.
 */
#include "net/protocol/ProtoUtils.h"

#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/util/delimited_message_util.h>

namespace wm {

std::string ProtoUtils::Encode(const google::protobuf::MessageLite& msg) {
    std::string frame;
    google::protobuf::io::StringOutputStream stream(&frame);
    google::protobuf::util::SerializeDelimitedToZeroCopyStream(msg, &stream);
    return frame;
}

}  // namespace wm
