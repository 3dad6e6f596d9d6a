/*
 * Cuts a stream of received bytes into frames, each a varint length and then that many bytes.
 * `Feed` adds the new bytes to those left over, passes on the whole frames and keeps the rest for
 * the next call.
 */
#include "net/socket/FrameCutter.h"

#include <cstdint>

namespace wm {
namespace {

constexpr std::size_t kMaxPrefixSize = 5;

struct Prefix {
    enum class State { Incomplete, Valid, Bad } state;
    std::size_t size = 0;
    std::size_t bodySize = 0;
};

Prefix ReadPrefix(std::string_view bytes) {
    std::uint64_t length = 0;
    for (std::size_t i = 0; i < kMaxPrefixSize; ++i) {
        if (i == bytes.size()) return {Prefix::State::Incomplete};
        const auto byte = static_cast<std::uint8_t>(bytes[i]);
        // Seven bits from each byte, the lowest first: AC 02 gives 44 + (2 << 7) = 300.
        length |= std::uint64_t{byte & 0x7Fu} << (7 * i);
        // Further bytes can only raise the length, so an oversized frame is refused before its
        // prefix is complete.
        if (i + 1 + length > FrameCutter::kMaxFrameSize) break;
        if ((byte & 0x80) == 0) return {Prefix::State::Valid, i + 1, static_cast<std::size_t>(length)};
    }
    return {Prefix::State::Bad};
}

}  // namespace

bool FrameCutter::Feed(std::string_view bytes, const std::function<void(std::string_view)>& onFrame) {
    mReceiveBuff.append(bytes);

    std::string_view rest = mReceiveBuff;
    Prefix prefix = ReadPrefix(rest);
    while (prefix.state == Prefix::State::Valid && rest.size() >= prefix.size + prefix.bodySize) {
        // The view points into `mReceiveBuff`: it is valid only during the call, and `onFrame`
        // must not call `Feed`.
        if (prefix.bodySize > 0) onFrame(rest.substr(prefix.size, prefix.bodySize));
        rest.remove_prefix(prefix.size + prefix.bodySize);
        prefix = ReadPrefix(rest);
    }
    mReceiveBuff.erase(0, mReceiveBuff.size() - rest.size());
    return prefix.state != Prefix::State::Bad;
}

}  // namespace wm
