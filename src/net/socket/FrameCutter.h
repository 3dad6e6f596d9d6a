#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace wm {

/// Cuts a byte stream into its length-prefixed frames, however the reads have split it.
class FrameCutter {
public:
    /// The longest frame, with its prefix.
    static constexpr std::size_t kMaxFrameSize = 1024 * 1024;

    /// Hands over the body of each frame that `bytes` completes; an empty frame is skipped.
    /// Returns false at a malformed or oversized length, after which the stream cannot be followed.
    [[nodiscard]] bool Feed(std::string_view bytes, const std::function<void(std::string_view)>& onFrame);

    /// Bytes of a frame that is not whole yet.
    std::size_t Held() const { return mReceiveBuff.size(); }

private:
    std::string mReceiveBuff;
};

}  // namespace wm
