#include "net/socket/GameNetLogic.h"

#include <gmock/gmock.h>

#include "net/LoopbackServer.h"
#include "net/protocol/Head.pb.h"
#include "net/protocol/Login.pb.h"
#include "net/protocol/ProtoUtils.h"
#include "support/Driver.h"

namespace wm {
namespace {

std::string Frame(int command, std::string body = {}, int code = 0) {
    Head head;
    head.set_command(command);
    head.set_code(code);
    head.set_extend(std::move(body));
    return ProtoUtils::Encode(head);
}

class GameNet : public testing::Test {
protected:
    GameNetLogic& Connect(int port, std::string_view ip = "127.0.0.1") {
        game.settings.Set("game-server-ip", ip);
        game.settings.Set("game-server-port", std::to_string(port));
        auto& net = game.Start("").Make("<GameNetLogic/>").Require<GameNetLogic>();
        game.Step();
        return net;
    }

    /// Waits for the socket's thread in frames of no length, so that no attempt runs out meanwhile.
    void Await(const std::function<bool()>& condition) {
        ASSERT_TRUE(Eventually([&] {
            game.GetWorld().Step(0);
            return condition();
        }));
    }

    Driver game;
};

TEST_F(GameNet, RepliesAndPushesReachTheirHandlersWhateverGoesWrongBetween) {
    const LoopbackServer server([](const Peer& peer) {
        if (peer.Receive(3) != "\x02\x08\x65") return;
        peer.Send(Frame(101) + Frame(20101) + Frame(-101, "reply", 100) + Frame(20103, "push"));
        peer.AwaitClose();
    });
    GameNetLogic& net = Connect(server.Port());
    std::vector<std::string> heard;
    const Tracked first, second, removed;
    net.AddHandler(ECmdMapping::Login, &first, [&](auto& body) { heard.push_back("1 " + body); });
    net.AddHandler(ECmdMapping::Login, &removed, [](auto&) { FAIL(); });
    net.AddHandler(ECmdMapping::Login, &second, [&](auto& body) { heard.push_back("2 " + body); });
    net.RemoveHandler(ECmdMapping::Login, &removed);
    net.AddHandlerRs(ECmdMapping::PvpBoutChangePlayer, &first, [](auto&) { throw std::runtime_error("careless"); });
    net.AddHandlerRs(ECmdMapping::PvpBoutGameOver, &first, [&](auto& body) { heard.push_back(body); });
    for (const char* error : {"未知协议号：101", "careless", "异常协议号：20101，异常ID：0"}) game.ExpectError(error);

    const LoginRq login;
    net.SendMsg(ECmdMapping::Login, &login);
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
    ASSERT_TRUE(Eventually([&] { return net.CurSocket()->ReceivedCount() == 150; }));
    game.Step();
    EXPECT_EQ(count, 101);
    game.Step();
    EXPECT_EQ(count, 150);
}

TEST_F(GameNet, ALostLinkIsMadeAgain) {
    int served = 0;
    const LoopbackServer server([&](const Peer& peer) {
        if (++served == 1) return;
        peer.Send(served == 2 ? "\xFF\xFF\xFF\xFF\x7F" : Frame(20101));
        peer.AwaitClose();
    });
    GameNetLogic& net = Connect(server.Port());
    bool heard = false;
    net.AddHandlerRs(ECmdMapping::PvpBoutChangePlayer, &net, [&](auto&) { heard = true; });
    Await([&] { return heard; });
    EXPECT_EQ(server.Connections(), 3);
}

TEST_F(GameNet, GivesUpAfterThreeAttemptsAndThirtySeconds) {
    for (const char* ip : {"127.0.0.1", "no address"}) {
        GameNetLogic& net = Connect(LoopbackServer::ClosedPort(), ip);
        game.ExpectError("重连次数超过最大连接次数");
        for (const NetType state : {NetType::Create, NetType::Reconnect, NetType::Reconnect}) {
            game.Wait(9.9f);
            EXPECT_EQ(net.CurState(), state);
        }
        game.Wait(0.5f);
        EXPECT_EQ(net.CurState(), NetType::Disconnection);

        const LoginRq login;
        net.SendMsg(ECmdMapping::Login, &login);
        net.Disconnect();
        game.Quit();
    }
}

TEST_F(GameNet, TheLateSuccessOfAReplacedAttemptIsIgnored) {
    const LoopbackServer server([](const Peer& peer) { peer.AwaitClose(); });
    GameNetLogic& net = Connect(server.Port());
    ASSERT_TRUE(Eventually([&] { return net.CurSocket()->IsConnected(); }));
    net.Init("127.0.0.1", LoopbackServer::ClosedPort());
    game.Wait(1);
    EXPECT_EQ(net.CurState(), NetType::Create);
}

}  // namespace
}  // namespace wm
