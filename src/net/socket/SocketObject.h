#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "net/protocol/ECmdMapping.h"

class Head;
namespace google::protobuf {
class MessageLite;
}

namespace wm {

/// One attempt at a TCP connection to the game server, and that connection once it stands. The socket is worked by
/// a thread of its own; the members here are for the main thread, and none of them waits on the network.
class SocketObject {
public:
    /// The most that waits for the main thread, in messages and in their bytes. A peer that sends more than the game
    /// takes is dropped.
    static constexpr std::size_t kMaxHeldMessages = 1024;
    static constexpr std::size_t kMaxHeldBytes = 4 * 1024 * 1024;

    /// Starts connecting to a dotted IPv4 address. `connectSucceedCall` runs on the socket's thread, and never after
    /// `Disconnect` has returned. A failure, a bad address included, is logged and leaves the object unconnected.
    SocketObject(const std::string& ip, int port, std::function<void()> connectSucceedCall);
    ~SocketObject();

    /// False while connecting, and again once the link is lost or can no longer be followed.
    bool IsConnected() const;
    void Disconnect();

    void BeginReceive();
    bool IsProcessReceive() const { return ReceivedCount() > 0; }
    std::size_t ReceivedCount() const;
    std::size_t ReceivedBytes() const;
    /// When part of a frame has come but not the rest: a number that is the same for as long as that frame is
    /// awaited, and changes once it is whole.
    std::optional<std::uint64_t> UnfinishedFrame() const;
    /// The oldest received message, or none.
    std::unique_ptr<Head> DequeuePackage();

    void EnqueueSendPacket(ECmdMapping cmd, const google::protobuf::MessageLite& package);
    bool IsSend() const { return !mSendQueue.empty(); }
    /// Starts sending the oldest queued message.
    void SendMsg();

private:
    class Link;

    std::unique_ptr<Link> mLink;
    std::deque<std::string> mSendQueue;
};

}  // namespace wm
