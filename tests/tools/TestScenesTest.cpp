/*
 * Plays through three scenes that start on their own: the socket test, a single battle and the
 * tuning scene. For the first, a loopback server runs ServeOneBout, which notes the command of
 * each request and sends back canned messages built by Frame. The test then compares the scene's
 * log with the replies and the noted commands with the buttons pressed. The other two use an
 * Archer to shoot in a real battle and read the score and the labels.
 */
#include <gmock/gmock.h>

#include "battle/modes/ModelBase.h"
#include "engine/ui/controls/TextInput.h"
#include "frame/GameDataCenter.h"
#include "net/LoopbackServer.h"
#include "net/protocol/Head.pb.h"
#include "net/protocol/Login.pb.h"
#include "net/protocol/PVP.pb.h"
#include "net/protocol/ProtoUtils.h"
#include "net/socket/GameNetLogic.h"
#include "support/Archer.h"

namespace wm {
namespace {

// Replies that carry this ID are logged as the player's own; a reply without it counts as the
// enemy's.
constexpr std::int64_t kOwnID = 77;

// The body travels as bytes inside the head's extend field, so the command alone tells the
// receiver how to parse it.
std::string Frame(int command, const google::protobuf::MessageLite& body) {
    Head head;
    head.set_command(command);
    head.set_extend(body.SerializeAsString());
    return ProtoUtils::Encode(head);
}

/// Every request here is shorter than 128 bytes, so its length is one byte. The last is the hit.
void ServeOneBout(const Peer& peer, Transcript& requests) {
    // An empty read means that nothing more will come, and ends the bout.
    for (std::string size; !(size = peer.Receive(1)).empty();) {
        Head head;
        head.ParseFromString(peer.Receive(static_cast<unsigned char>(size.front())));
        requests.Add(std::to_string(head.command()));

        LoginRs login;
        login.set_playerid(kOwnID);
        login.set_isstate(true);
        PvpDrawBowRs own;
        own.set_playerid(kOwnID);
        switch (static_cast<ECmdMapping>(head.command())) {
            // A direct reply carries the request's command negated, 101 becoming -101, while
            // messages that the server sends of its own accord have numbers from 20101 on.
            case ECmdMapping::Login: peer.Send(Frame(-head.command(), login)); break;
            case ECmdMapping::PvpDrawBow: peer.Send(Frame(-head.command(), own)); break;
            case ECmdMapping::PvpStartMatching: peer.Send(Frame(20104, PvpBoutMatchingEndRs())); break;
            case ECmdMapping::PvpDice:
                // Two frames go out in one send, so the client has to split them by itself.
                peer.Send(Frame(20101, PvpBoutChangePlayer()) + Frame(20102, PvpBoutSettlement()));
                break;
            case ECmdMapping::PvpHitTarget:
                peer.Send(Frame(-head.command(), PvpHitTargetRs()) + Frame(20103, PvpBoutGameOver()));
                break;
            // Serves both the cancelled matching and the shot. The message has no field set, so it
            // reads as a False result for the one and as a shot by somebody other than kOwnID for
            // the other.
            default: peer.Send(Frame(-head.command(), PvpShootRs()));
        }
    }
}

TEST(SocketScene, SendsEachRequestAndLogsEachReply) {
    Transcript requests;
    const LoopbackServer server([&](const Peer& peer) { ServeOneBout(peer, requests); });
    Driver game;
    // The port is known only once the server exists, and the scene needs it at its start.
    game.settings.Set("game-server-port", std::to_string(server.Port()));
    game.Start("socket-test").Step(2);
    game.WaitForWorker([] { return GameNetLogic::Instance()->CurState() == NetType::Run; });

    const std::pair<const char*, const char*> presses[] = {{"BtLogin", "playerID:77   IsState:True"},
                                                           {"BtMatching", "玩家装备信息"},
                                                           {"BtCancelMatching", "下发<取消匹配>：结果：False"},
                                                           {"BtDice", "下发<回合结算>"},
                                                           {"BtDrawBow", "【自己】下发<玩家拉弓>"},
                                                           {"BtShoot", "【敌人】下发<射击>"},
                                                           {"BtHit", "下发<游戏结束 结算>"}};
    // Waiting for the line of each reply before the next press keeps the requests in a fixed
    // order.
    for (const auto& [button, line] : presses) {
        game.Tap(button);
        game.WaitForWorker([&game, line = line] { return game.Logged(line); });
    }
    game.Step();
    EXPECT_THAT(requests.Lines(), testing::ElementsAre("101", "10100", "10105", "10101", "10102", "10103", "10104"));
    EXPECT_THAT(game.TextOf("Lines"), testing::HasSubstr("下发<命中>"));
    EXPECT_EQ(GetPrefs().GetString("playerID"), "77");
}

TEST(BattleScene, PlaysARushOnTheFirstField) {
    Driver game;
    game.Start("battle-test").WaitForState(EGameStateType::Gameing);
    Archer archer(game);
    archer.PlayOut();
    EXPECT_GT(archer.Total(), 50);
    game.WaitUntil([&] { return game.IsShown("Win/Ribbon"); });
    game.WaitUntil([&] { return game.CanTap("BtnBack"); });
    game.Tap("BtnBack");
    game.WaitForState(EGameStateType::LobbyFinish);
}

TEST(TuningScene, ItsNumbersChangeTheShot) {
    Driver game;
    game.Start("tuning").WaitForState(EGameStateType::Gameing);
    const auto enter = [&](std::string_view input, std::string_view text) {
        game.At(input).Require<TextInput>().SetText(text);
    };
    game.Tap("mBtSeting");
    // Text that is no number must do no harm, and the 900 entered next ends as a speed of 100.
    enter("mBowPower", "strong");
    game.Tap("BtnConfirm");
    enter("mBowPower", "900");
    enter("mTargetDistanceInput", "16");
    game.Tap("BtnConfirm");
    EXPECT_EQ(GameDataCenter::Instance()->mPlayerBattleAttributeInfo.CurArrowFlySpeed, 100);

    Archer archer(game);
    for (int shot = 0; shot < 2; ++shot) EXPECT_EQ(archer.Shoot(*archer.Faces().front()), 10);
    // At speed 100 a distance of 16 takes 0.16 seconds; the pattern leaves room for an arrow that
    // lands slightly earlier.
    EXPECT_THAT(game.TextOf("mArrowFlyTimer"), testing::MatchesRegex("0.1[56].距离：1[56].*"));
    EXPECT_THAT(game.TextOf("Fps"), testing::MatchesRegex("Fps: 6[01]"));
}

}  // namespace
}  // namespace wm
