/*
 * Pins down the socket protocol from single bytes up to whole connections. On the wire each
 * message is a length, stored as a varint, followed by that many bytes of a serialised Head. The
 * first tests check the encoding and the splitting of a stream into frames without a network; the
 * later ones join a SocketObject to a LoopbackServer that sends good, broken or endless streams.
 * Transcript and atomic counters bring what other threads saw back to the test's thread.
 */
#include "net/socket/SocketObject.h"

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "net/LoopbackServer.h"
#include "net/protocol/Head.pb.h"
#include "net/protocol/Login.pb.h"
#include "net/protocol/PVP.pb.h"
#include "net/protocol/ProtoUtils.h"
#include "net/socket/FrameCutter.h"

namespace wm {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(Protocol, MessagesHaveTheAgreedBytes) {
    Head head;
    head.set_command(101);
    EXPECT_EQ(ProtoUtils::Encode(head), "\x02\x08\x65");
    head.set_command(-101);
    // A negative int32 is sign-extended to 64 bits and takes ten varint bytes. With the one-byte
    // tag that makes 11, hence the leading 0x0B.
    EXPECT_EQ(ProtoUtils::Encode(head), "\x0B\x08\x9B\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01");

    PvpHitTargetRs hit;
    hit.set_playerid(7);
    hit.set_isvalidshoot(true);
    hit.set_targetid(3);
    hit.mutable_hitpos()->set_y(1.5f);
    hit.set_ringcounts(9);
    // The nested position takes five bytes: tag 0x15 and 1.5f as 00 00 C0 3F, lowest byte first.
    // Its unset fields add nothing. The s suffix is needed because the text holds zero bytes, at
    // which a plain literal would end.
    EXPECT_EQ(hit.SerializeAsString(), "\x08\x07\x10\x01\x18\x03\x22\x05\x15\x00\x00\xC0\x3F\x28\x09"s);

    PvpBoutGameOver over;
    over.add_settlement()->set_score(1);
    over.add_settlement()->add_boutdatas()->set_boutringcounts(2);
    // Each settlement is a separate field 2 with its own length. The first holds two bytes; the
    // second holds four, because its nested record brings a tag and a length of its own.
    EXPECT_EQ(over.SerializeAsString(), "\x12\x02\x10\x01\x12\x04\x1A\x02\x10\x02");
}

TEST(FrameCutter, FindsTheSameFramesWhereverTheStreamIsSplit) {
    const std::string longBody(300, 'x');
    // AC 02 is 300 in two varint bytes: 0x2C is 44, plus 2 times 128. The zero byte is an empty
    // frame, which must be passed over without reaching the callback.
    const std::string stream = "\x03one"s + '\0' + "\xAC\x02" + longBody + "\x03two";
    // Covers a cut at both ends of the stream, inside each body and between the two bytes of the
    // long length.
    for (std::size_t split = 0; split <= stream.size(); ++split) {
        FrameCutter cutter;
        std::vector<std::string> frames;
        const auto keep = [&](std::string_view frame) { frames.emplace_back(frame); };
        ASSERT_TRUE(cutter.Feed(stream.substr(0, split), keep) && cutter.Feed(stream.substr(split), keep));
        ASSERT_THAT(frames, ElementsAre("one", longBody, "two")) << "split at " << split;
    }
}

TEST(FrameCutter, TakesAFrameOfOneMebibyteAndNoMore) {
    std::vector<std::size_t> sizes;
    const auto keep = [&](std::string_view frame) { sizes.push_back(frame.size()); };
    // The limit includes the length prefix, which takes three bytes at this size. FD FF 3F is 125
    // + 127 * 128 + 63 * 16384 = 1048573, three below 1048576.
    const std::size_t largest = FrameCutter::kMaxFrameSize - 3;
    EXPECT_TRUE(FrameCutter().Feed("\xFD\xFF\x3F" + std::string(largest, 'x') + "\x01y", keep));
    EXPECT_THAT(sizes, ElementsAre(largest, 1));
    // One more than the largest body, and refused from its length alone, before a single byte of
    // the body has come.
    EXPECT_FALSE(FrameCutter().Feed("\xFE\xFF\x3F", keep));
}

// Gives back a socket that has connected and been told to receive. The server must outlive it, so
// tests declare the server first.
std::unique_ptr<SocketObject> Connect(const LoopbackServer& server) {
    auto socket = std::make_unique<SocketObject>("127.0.0.1", server.Port(), nullptr);
    EXPECT_TRUE(Eventually([&] { return socket->IsConnected(); }));
    socket->BeginReceive();
    return socket;
}

TEST(SocketObject, SendsQueuedRequestsOneACallAndInOrder) {
    Transcript received;
    const LoopbackServer server([&](const Peer& peer) {
        // Receive blocks until the full count is there, so each entry is one whole message however
        // TCP divides the bytes.
        received.Add(peer.Receive(7));
        received.Add(peer.Receive(3));
    });
    const auto socket = Connect(server);
    LoginRq login;
    login.set_playerid(5);
    socket->EnqueueSendPacket(ECmdMapping::Login, login);
    socket->EnqueueSendPacket(ECmdMapping::Register, RegisterRq());

    socket->SendMsg();
    // Still true after the first call because the second packet is waiting; it turns false when
    // the queue is empty.
    EXPECT_TRUE(socket->IsSend());
    socket->SendMsg();
    EXPECT_FALSE(socket->IsSend());
    ASSERT_TRUE(Eventually([&] { return received.Lines().size() == 2; }));
    // The login is six bytes long: 08 65 is command 101, and 1A 02 wraps the two payload bytes 08
    // 05 for player 5. The empty registration adds no payload, which leaves just command 100.
    EXPECT_THAT(received.Lines(), ElementsAre("\x06\x08\x65\x1A\x02\x08\x05", "\x02\x08\x64"));
}

TEST(SocketObject, ReceivesADrippedStreamAndSkipsWhatIsNoHeader) {
    const LoopbackServer server([](const Peer& peer) {
        // Between the two good frames come one whose two bytes do not parse as a Head and one of
        // length zero. Neither may be counted or end the connection.
        for (const char byte : "\x02\x08\x01"s + "\x02\xFF\xFF" + '\0' + "\x02\x08\x02") peer.Send({&byte, 1});
        // Keeps the connection open, so that the final check cannot fail merely because the script
        // ended.
        peer.AwaitClose();
    });
    const auto socket = Connect(server);
    ASSERT_TRUE(Eventually([&] { return socket->ReceivedCount() == 2; }));
    EXPECT_EQ(socket->DequeuePackage()->command(), 1);
    EXPECT_EQ(socket->DequeuePackage()->command(), 2);
    EXPECT_EQ(socket->DequeuePackage(), nullptr);
    EXPECT_TRUE(socket->IsConnected());
}

TEST(SocketObject, ALinkThatCannotBeFollowedReadsAsLostButKeepsWhatArrived) {
    // In the second row a length of 9 is followed by a single byte. In the last, 80 80 80 01 is 1
    // shifted left by 21, or 2097152, which is over the frame limit.
    const std::pair<std::string, bool> endingsAndCloses[] = {
        {"", true},                           // the peer closes
        {"\x09\x08", true},                   // it dies inside a frame
        {"\xFF\xFF\xFF\xFF\x0F", false},      // a negative length
        {"\x80\x80\x80\x80\x80\x80", false},  // a length without end
        {"\x80\x80\x80\x01", false},          // two mebibytes
    };
    for (const auto& entry : endingsAndCloses) {
        const LoopbackServer server([&](const Peer& peer) {
            peer.Send("\x02\x08\x01" + entry.first);
            // Where the peer stays, the loss can only come from the client's own refusal of the
            // bytes.
            if (!entry.second) peer.AwaitClose();
        });
        const auto socket = Connect(server);
        EXPECT_TRUE(Eventually([&] { return !socket->IsConnected(); }));
        EXPECT_EQ(socket->ReceivedCount(), 1u);
    }
}

TEST(SocketObject, APeerThatFloodsIsDroppedOnceWhatWaitsReachesItsBound) {
    const std::string small = "\x02\x08\x02", large = ProtoUtils::Encode([] {
                                                  Head head;
                                                  head.set_extend(std::string(64 * 1024, 'x'));
                                                  return head;
                                              }());
    // Three-byte frames press on the limit for the number of messages, and frames of over 64 KiB
    // on the limit for bytes.
    for (const std::string& frame : {small, large}) {
        std::string flood;
        while (flood.size() < 256 * 1024) flood += frame;
        const LoopbackServer server([&](const Peer& peer) {
            while (peer.Send(flood)) {
            }
        });
        // Declared before the socket, like the listener, so both outlive whatever the socket still
        // logs. It is atomic because those lines may come from another thread.
        std::atomic<int> drops = 0;
        const LogListener listener([&](LogLevel, std::string_view line) {
            if (line.starts_with("The connection is lost")) ++drops;
        });
        const auto socket = Connect(server);
        // Nothing is taken meanwhile; without a bound the queue would only grow.
        ASSERT_TRUE(Eventually([&] { return !socket->IsConnected() || socket->ReceivedCount() > 100'000; }));
        EXPECT_FALSE(socket->IsConnected());
        // Held as doubles so that the shares below are fractions; whole-number division would
        // round them down to zero.
        const double messages = socket->ReceivedCount(), bytes = socket->ReceivedBytes();
        EXPECT_LE(messages, SocketObject::kMaxHeldMessages);
        EXPECT_LE(bytes, SocketObject::kMaxHeldBytes);
        // At least one limit must be over nine tenths full, so that dropping the peer far too
        // early fails as well.
        EXPECT_GT(std::max(messages / SocketObject::kMaxHeldMessages, bytes / SocketObject::kMaxHeldBytes), 0.9);
        EXPECT_EQ(drops, 1);
        // What waits can still be handled.
        EXPECT_EQ(socket->DequeuePackage()->extend().size(), frame == large ? 64 * 1024 : 0);
    }
}

TEST(SocketObject, AnAttemptCanBeDroppedAtAnyMoment) {
    const LoopbackServer server([](const Peer& peer) { peer.Send("\x02\x08\x01"); });
    for (const char* address : {"127.0.0.1", "not an address", ""}) {
        // Ports -1 and 70000 lie outside the range of 0 to 65535, while the closed port is valid
        // but refuses.
        for (const int port : {server.Port(), LoopbackServer::ClosedPort(), -1, 70000}) {
            SocketObject socket(address, port, [] {});
            // Nothing waits for the connection here, so each call may meet an attempt that is
            // pending, failed or complete.
            socket.BeginReceive();
            socket.EnqueueSendPacket(ECmdMapping::Login, LoginRq());
            socket.SendMsg();
            socket.Disconnect();
            EXPECT_FALSE(socket.IsConnected());
        }
    }
}

}  // namespace
}  // namespace wm
