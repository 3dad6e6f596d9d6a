/*
 * Runs the game's socket client against small servers on the loopback address. Each server is a
 * function called with a connected peer, which sends whole, broken or endless frames; the client's
 * socket thread queues what arrives, and the game's steps hand it to the handlers. Two clocks are
 * therefore in play: steps of no length wait for the thread, while ordinary steps let pauses and
 * time limits run. The fixture must connect before its waiting helpers are used, as they look at
 * the current socket.
 */
#include "net/socket/GameNetLogic.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include "net/LoopbackServer.h"
#include "net/protocol/Head.pb.h"
#include "net/protocol/Login.pb.h"
#include "net/protocol/ProtoUtils.h"
#include "support/Driver.h"

namespace wm {
namespace {

// Builds the bytes a server sends: the body travels in the extend field, and the code stays 0
// unless a test wants another.
std::string Frame(int command, std::string body = {}, int code = 0) {
    Head head;
    head.set_command(command);
    head.set_code(code);
    head.set_extend(std::move(body));
    return ProtoUtils::Encode(head);
}

class GameNet : public testing::Test {
protected:
    // The address is stored before the component is made and given its first step, so that it is
    // there when the client starts. Each call replaces mNet, and the reference returned is good
    // until the game quits.
    GameNetLogic& Connect(int port, std::string_view ip = "127.0.0.1") {
        game.settings.Set("game-server-ip", ip);
        game.settings.Set("game-server-port", std::to_string(port));
        mNet = &game.Start("").Make("<GameNetLogic/>").Require<GameNetLogic>();
        game.Step();
        return *mNet;
    }

    /// Waits for the socket's thread in frames of no length, so that no attempt runs out meanwhile.
    void Await(const std::function<bool()>& condition) {
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_TRUE(Eventually([&] {
            game.GetWorld().Step(0);
            return condition();
        }));
    }

    /// The same, but lets the game's time run while the client pauses between attempts.
    void AwaitThroughPauses(const std::function<bool()>& condition) {
        for (;;) {
            // Stops either on the condition or when the client has no socket, which is the pause
            // between attempts. Steps of no length would never end such a pause, so the loop below
            // runs normal frames until a new socket exists.
            Await([&] { return condition() || !mNet->CurSocket(); });
            if (condition()) return;
            while (!mNet->CurSocket()) game.Step();
        }
    }

    int Losses() const { return mLosses; }

    Driver game;
    GameNetLogic* mNet = nullptr;
    /// The real seconds at which each attempt after the first began.
    std::vector<double> mAttempts;
    // Atomic, so that a line logged on another thread can be counted while the test reads the
    // number.
    std::atomic<int> mLosses = 0;
    // Declared last and so destroyed first: its function uses the game and both records, which
    // must outlive it.
    LogListener mListener{[this](LogLevel, std::string_view line) {
        if (line.find("次断线重连") != std::string_view::npos) mAttempts.push_back(game.GetWorld().RealTime());
        if (line.starts_with("The connection is lost")) ++mLosses;
    }};
};

TEST_F(GameNet, RepliesAndPushesReachTheirHandlersWhateverGoesWrongBetween) {
    const LoopbackServer server([](const Peer& peer) {
        if (peer.Receive(3) != "\x02\x08\x65") return;
        // All four frames go out together, so a bad one must not swallow those behind it. The
        // login handlers are reached by -101, while plain 101 is reported as unknown.
        peer.Send(Frame(101) + Frame(20101) + Frame(-101, "reply", 100) + Frame(20103, "push"));
        peer.AwaitClose();
    });
    GameNetLogic& net = Connect(server.Port());
    std::vector<std::string> heard;
    const Tracked first, second, removed;
    net.AddHandler(ECmdMapping::Login, &first, [&](auto& body) { heard.push_back("1 " + body); });
    net.AddHandler(ECmdMapping::Login, &removed, [](auto&) { FAIL(); });
    net.AddHandler(ECmdMapping::Login, &second, [&](auto& body) { heard.push_back("2 " + body); });
    // Handlers are removed by owner, so the two others for the same command stay and keep their
    // order.
    net.RemoveHandler(ECmdMapping::Login, &removed);
    net.AddHandlerRs(ECmdMapping::PvpBoutChangePlayer, &first, [](auto&) { throw std::runtime_error("careless"); });
    net.AddHandlerRs(ECmdMapping::PvpBoutGameOver, &first, [&](auto& body) { heard.push_back(body); });
    for (const char* error : {"未知协议号：101", "careless", "异常协议号：20101，异常ID：0"}) game.ExpectError(error);

    const LoginRq login;
    net.SendMsg(ECmdMapping::Login, &login);
    // Three entries are two login handlers and the push. The handler that throws adds none, and
    // the push arrives after it.
    Await([&] { return heard.size() == 3; });
    EXPECT_THAT(heard, testing::ElementsAre("1 reply", "2 reply", "push"));
    EXPECT_TRUE(game.Logged("SYSTEM_CLOSE"));
}

TEST_F(GameNet, ABurstIsSpreadOverFrames) {
    const LoopbackServer server([](const Peer& peer) {
        for (int i = 0; i < 150; ++i) peer.Send(Frame(20101));
        peer.AwaitClose();
    });
    GameNetLogic& net = Connect(server.Port());
    int count = 0;
    net.AddHandlerRs(ECmdMapping::PvpBoutChangePlayer, &net, [&](auto&) { ++count; });
    Await([&] { return game.Logged("Enter Socket Run."); });
    // Waits without stepping the game, since a step would already hand out part of the queue.
    ASSERT_TRUE(Eventually([&] { return net.CurSocket()->ReceivedCount() == 150; }));
    game.Step();
    // One frame handles 101 messages and the next takes the remaining 49.
    EXPECT_EQ(count, 101);
    game.Step();
    EXPECT_EQ(count, 150);
}

TEST_F(GameNet, ALostLinkIsMadeAgain) {
    int served = 0;
    const LoopbackServer server([&](const Peer& peer) {
        // The first connection closes at once, the second sends bytes that make the client drop
        // it, and the third delivers a message, hence three connections.
        if (++served == 1) return;
        peer.Send(served == 2 ? "\xFF\xFF\xFF\xFF\x7F" : Frame(20101));
        peer.AwaitClose();
    });
    GameNetLogic& net = Connect(server.Port());
    bool heard = false;
    net.AddHandlerRs(ECmdMapping::PvpBoutChangePlayer, &net, [&](auto&) { heard = true; });
    AwaitThroughPauses([&] { return heard; });
    EXPECT_EQ(server.Connections(), 3);
}

TEST_F(GameNet, APeerThatKeepsFailingIsTriedAgainLessAndLessOften) {
    const LoopbackServer server([](const Peer& peer) {
        peer.Send("\xFF\xFF\xFF\xFF\x7F");
        peer.AwaitClose();
    });
    GameNetLogic& net = Connect(server.Port());
    const double start = game.GetWorld().RealTime();
    AwaitThroughPauses([&] { return server.Connections() == 10; });
    // Ten connections mean nine new attempts, as the first connection is not one of them.
    ASSERT_EQ(mAttempts.size(), 9u);
    std::vector<double> pauses{mAttempts[0] - start};
    for (std::size_t i = 1; i < mAttempts.size(); ++i) pauses.push_back(mAttempts[i] - mAttempts[i - 1]);
    EXPECT_LT(pauses[0], 0.1) << "a link that merely broke is made again at once";
    EXPECT_NEAR(pauses[1], 1, 0.1);
    // Each pause is at least twice the one before until the ceiling: about 0, 1, 2, 4, 8, 16, 32,
    // then 60 twice. Doubling 32 would give 64, so the bound is capped at 59, just under the
    // ceiling.
    for (std::size_t i = 2; i < pauses.size(); ++i) EXPECT_GE(pauses[i], std::min(2 * pauses[i - 1], 59.0)) << i;
    EXPECT_NEAR(pauses.end()[-2], 60, 0.1);
    EXPECT_NEAR(pauses.back(), 60, 0.1);
    // Nine broken links do not end the attempts, because each one had been connected; the limit of
    // three is for attempts that never get through.
    EXPECT_NE(net.CurState(), NetType::Disconnection);
}

TEST_F(GameNet, AFrameThatStopsHalfwayIsGivenUpAfterTenSeconds) {
    const LoopbackServer server([](const Peer& peer) {
        // A whole frame, then the start of another whose rest never comes. The client must deliver
        // the first and then be found holding an unfinished one.
        peer.Send(Frame(20101) + "\x09\x08");
        peer.AwaitClose();
    });
    GameNetLogic& net = Connect(server.Port());
    bool heard = false;
    net.AddHandlerRs(ECmdMapping::PvpBoutChangePlayer, &net, [&](auto&) { heard = true; });
    Await([&] { return heard && net.CurSocket()->UnfinishedFrame(); });
    // The wait above used steps of no length, so the ten seconds have barely begun: at 9.5 the
    // link still stands, at 10.5 it has been given up.
    game.Wait(9.5f);
    EXPECT_EQ(server.Connections(), 1);
    EXPECT_EQ(net.CurState(), NetType::Run);
    game.Wait(1);
    EXPECT_TRUE(game.Logged("stopped halfway"));
    Await([&] { return server.Connections() == 2; });
}

TEST_F(GameNet, AFloodingPeerIsCutOffAgainAndAgainWhileTheHeapStaysFlat) {
    // Grows to 262,146 bytes, which is 87,382 copies of one three-byte frame.
    std::string flood;
    while (flood.size() < 256 * 1024) flood += "\x02\x08\x02";
    const LoopbackServer server([&](const Peer& peer) {
        // Sends until the client cuts the link and Send reports failure.
        while (peer.Send(flood)) {
        }
    });
    GameNetLogic& net = Connect(server.Port());
    int handled = 0;
    net.AddHandlerRs(static_cast<ECmdMapping>(2), &net, [&](auto&) { ++handled; });
    const auto overflowing = [&] { return net.CurSocket() && net.CurSocket()->ReceivedCount() > 1'000'000; };

    std::vector<double> heap;
    for (int round = 0; round < 8; ++round) {
        // Round 0 waits for the first loss, round 1 for the second. The other half ends the wait
        // if the queue passes a million messages, so a missing limit fails on the next line
        // instead of filling memory.
        AwaitThroughPauses([&] { return Losses() > round || overflowing(); });
        ASSERT_FALSE(overflowing());
        ASSERT_EQ(Losses(), round + 1) << "one line for each peer dropped";
        const struct mallinfo2 now = mallinfo2();
        // Heap blocks in use plus the blocks mapped separately, in megabytes. Large buffers may be
        // mapped, so the first figure alone could miss them.
        heap.push_back((now.uordblks + now.hblkhd) / 1e6);
    }
    EXPECT_EQ(server.Connections(), 8);
    EXPECT_GT(handled, 0);
    EXPECT_LT(*std::ranges::max_element(heap) - *std::ranges::min_element(heap), 8) << "megabytes";
}

TEST_F(GameNet, GivesUpAfterThreeAttemptsAndThirtySeconds) {
    for (const char* ip : {"127.0.0.1", "no address"}) {
        GameNetLogic& net = Connect(LoopbackServer::ClosedPort(), ip);
        game.ExpectError("重连次数超过最大连接次数");
        for (const NetType state : {NetType::Create, NetType::Reconnect, NetType::Reconnect}) {
            // Samples the state at 9.9, 19.8 and 29.7 seconds, shortly before each attempt's ten
            // seconds end; the half second after the loop passes thirty.
            game.Wait(9.9f);
            EXPECT_EQ(net.CurState(), state);
        }
        game.Wait(0.5f);
        EXPECT_EQ(net.CurState(), NetType::Disconnection);

        const LoginRq login;
        // Sending and disconnecting after the client has given up must simply return.
        net.SendMsg(ECmdMapping::Login, &login);
        net.Disconnect();
        // The next pass connects again in the same fixture, so this game has to end first.
        game.Quit();
    }
}

TEST_F(GameNet, TheLateSuccessOfAReplacedAttemptIsIgnored) {
    const LoopbackServer server([](const Peer& peer) { peer.AwaitClose(); });
    GameNetLogic& net = Connect(server.Port());
    // Waits without stepping, so the socket is connected while the client has not yet acted on it.
    // Init then replaces it, and a state of Run would mean that the old success was taken for the
    // new attempt's.
    ASSERT_TRUE(Eventually([&] { return net.CurSocket()->IsConnected(); }));
    net.Init("127.0.0.1", LoopbackServer::ClosedPort());
    game.Wait(1);
    EXPECT_EQ(net.CurState(), NetType::Create);
}

}  // namespace
}  // namespace wm
