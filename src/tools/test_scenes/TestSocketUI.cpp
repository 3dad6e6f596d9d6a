/*
 * A hand-driven client for the versus protocol: each Bt method fills one request and sends it, and
 * the handlers log what comes back. Start registers the handlers, one set for replies and one for
 * pushes, and both go through Parsing to turn a body into its message type. The shared state is
 * mPlayerID, which is read from the preferences in Awake, replaced by a successful login, sent
 * with the login and matching requests, and used by IsMe to tell the two players apart in the log.
 */
#include "tools/test_scenes/TestSocketUI.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "net/protocol/Login.pb.h"
#include "net/protocol/PVP.pb.h"
#include "net/socket/GameNetLogic.h"

namespace wm {
namespace {

constexpr std::string_view kPlayerKey = "playerID";
constexpr int kModeID = 1, kMapID = 100, kIdLimit = 90;
constexpr float kFieldSize = 100, kStrongestWind = 10;

void Send(ECmdMapping command, const google::protobuf::MessageLite& request) {
    GameNetLogic::Instance()->SendMsg(command, &request);
}

/// A handler that parses the body as the message which `show` takes.
template <class Message>
GameNetLogic::Handler Parsing(std::function<void(const Message&)> show) {
    // The handler keeps its own copy of show, because it runs long after the registering call has
    // returned. A body that cannot be parsed is logged and never reaches show.
    return [show](const std::string& body) {
        Message message;
        if (!message.ParseFromString(body)) return Log::Error("Cannot read a {}", message.GetTypeName());
        show(message);
    };
}

// Fills the position in place and returns the same object, so a caller can fill it and log it in
// one expression.
const PvpPositionData& Scatter(PvpPositionData& position) {
    position.set_x(GetRandom().Float(0, kFieldSize));
    position.set_y(GetRandom().Float(0, kFieldSize));
    position.set_z(GetRandom().Float(0, kFieldSize));
    return position;
}

std::string Text(const PvpPositionData& position) {
    return fmt::format("X:{0}，Y:{1}，Z:{2}", position.x(), position.y(), position.z());
}
std::string_view Text(bool value) {
    return value ? "True" : "False";
}

}  // namespace

WINDMARK_COMPONENT(TestSocketUI);

void TestSocketUI::Describe(Fields& fields) {
    fields.Action("BtLogin", [this] { BtLogin(); }).Action("BtMatching", [this] { BtMatching(); });
    fields.Action("BtCancelMatching", [this] { BtCancelMatching(); }).Action("BtDice", [this] { BtDice(); });
    fields.Action("BtDrawBow", [this] { BtDrawBow(); })
        .Action("BtShoot", [this] { BtShoot(); })
        .Action("BtHit", [this] { BtHit(); });
}

void TestSocketUI::Awake() {
    // Without a saved number the ID is 0, and BtLogin then sends 0 until a login reply brings
    // another one.
    mPlayerID = ParseInt64(GetPrefs().GetString(kPlayerKey)).value_or(0);
}

void TestSocketUI::Start() {
    ListenForReplies();
    ListenForPushes();
}

void TestSocketUI::BtLogin() {
    // Sends the ID from the last successful login, if there was one. The answer arrives in the
    // Login handler of ListenForReplies.
    LoginRq request;
    request.set_playerid(mPlayerID);
    Send(ECmdMapping::Login, request);
}

void TestSocketUI::BtMatching() {
    Random& random = GetRandom();
    PvpStartMatchingRq request;
    // The mutable_ calls create the nested message on first use and return the same one
    // afterwards, so the setters all fill one playerdata and one equipdata.
    request.mutable_playerdata()->set_playerid(mPlayerID);
    request.mutable_playerdata()->set_playericon(random.Int(0, kIdLimit));
    request.mutable_playerdata()->set_playername(fmt::format("钢铁{}", random.Int(0, 9000)));
    request.mutable_equipdata()->set_bowid(random.Int(0, kIdLimit));
    request.mutable_equipdata()->set_arrowid(random.Int(0, kIdLimit));
    request.mutable_equipdata()->set_aimid(random.Int(0, kIdLimit));
    request.set_modeid(kModeID);
    request.set_mapid(kMapID);
    Send(ECmdMapping::PvpStartMatching, request);
}

void TestSocketUI::BtCancelMatching() {
    PvpCancelMatchingRq request;
    // The mode and map are the same constants that BtMatching sends, so the two requests name the
    // same queue.
    request.set_modeid(kModeID);
    request.set_mapid(kMapID);
    Send(ECmdMapping::PvpCancelMatching, request);
}

void TestSocketUI::BtDice() {
    PvpDiceRq request;
    request.set_dice(GetRandom().Int(0, 100));
    // Logs the value read back from the request, so the line shows exactly what is sent.
    Log::Info("[自己]   提交<玩家骰子数>：{}", request.dice());
    Send(ECmdMapping::PvpDice, request);
}

void TestSocketUI::BtDrawBow() {
    PvpDrawBowRq request;
    request.set_windpower(GetRandom().Float(0, kStrongestWind));
    Log::Info("[自己]   提交<玩家拉弓>: 风力：{}", request.windpower());
    Send(ECmdMapping::PvpDrawBow, request);
}

void TestSocketUI::BtShoot() {
    PvpShootRq request;
    // Scatter fills the request's position while the arguments of this log call are evaluated. The
    // line therefore has to stay before Send, and without it the request would go out with no
    // position set.
    Log::Info("[自己]   提交<射击>：玩家射击位置：{}", Text(Scatter(*request.mutable_targetpos())));
    Send(ECmdMapping::PvpShoot, request);
}

void TestSocketUI::BtHit() {
    PvpHitTargetRq request;
    request.set_isvalidshoot(true);
    request.set_targetid(GetRandom().Int(10, 100));
    request.set_ringcounts(GetRandom().Int(0, 10));
    // Here too the hit position is filled inside the log call, so it must run before Send.
    Log::Info("[自己]   提交<命中>：玩家命中位置：{}    环数：{}/n/n", Text(Scatter(*request.mutable_hitpos())),
              request.ringcounts());
    Send(ECmdMapping::PvpHitTarget, request);
}

void TestSocketUI::ListenForReplies() {
    const auto on = [this](ECmdMapping command, auto show) {
        // std::function deduces its signature from the lambda, and Parsing takes the message type
        // from that. A lambda that takes a const LoginRs& gives Parsing<LoginRs>, so the type is
        // written only once, in the lambda's parameter.
        GameNetLogic::Instance()->AddHandler(command, this, Parsing(std::function(show)));
    };
    on(ECmdMapping::Login, [this](const LoginRs& reply) {
        // A refused login returns here, so the current and the saved ID stay as they were.
        if (!reply.isstate()) return Log::Error("login error");
        mPlayerID = reply.playerid();
        // Saved as text because Awake reads it back with ParseInt64. The next run then starts with
        // this ID.
        GetPrefs().SetString(kPlayerKey, std::to_string(mPlayerID));
        Log::Info("playerID:{0}   IsState:{1} ", mPlayerID, Text(true));
    });
    on(ECmdMapping::PvpCancelMatching,
       [](const PvpCancelMatchingRs& reply) { Log::Info("下发<取消匹配>：结果：{0}/n/n", Text(reply.state())); });
    on(ECmdMapping::PvpDrawBow, [this](const PvpDrawBowRs& reply) {
        Log::Info("{}下发<玩家拉弓>：玩家ID：{}，玩家风力：{}/n/n", IsMe(reply.playerid()), reply.playerid(),
                  reply.windpower());
    });
    on(ECmdMapping::PvpShoot, [this](const PvpShootRs& reply) {
        Log::Info("{}下发<射击>：玩家ID：{}/n玩家射击位置：{}", IsMe(reply.playerid()), reply.playerid(),
                  Text(reply.targetpos()));
    });
    on(ECmdMapping::PvpHitTarget, [this](const PvpHitTargetRs& reply) {
        Log::Info("{}下发<命中>：玩家ID：{}/n    是否有效射击：{}，目标ID：{}，玩家射击位置：{}，环数{}",
                  IsMe(reply.playerid()), reply.playerid(), Text(reply.isvalidshoot()), reply.targetid(),
                  Text(reply.hitpos()), reply.ringcounts());
    });
}

void TestSocketUI::ListenForPushes() {
    const auto on = [this](ECmdMapping command, auto show) {
        // Differs from the helper in ListenForReplies only in using AddHandlerRs, with which the
        // messages here are registered.
        GameNetLogic::Instance()->AddHandlerRs(command, this, Parsing(std::function(show)));
    };
    on(ECmdMapping::PvpBoutChangePlayer, [this](const PvpBoutChangePlayer& push) {
        Log::Info("{}    下发<切换玩家射击>：玩家ID：{}，回合数：{}，第几箭：{}", IsMe(push.playerid()),
                  push.playerid(), push.boutcounts(), push.arrowcounts());
    });
    on(ECmdMapping::PvpBoutSettlement, [this](const PvpBoutSettlement& push) {
        Log::Info("下发<回合结算>：");
        // Logs one line per player in the settlement, marked by IsMe as oneself or the enemy.
        for (const PvpBoutSettlementData& entry : push.settlement()) {
            Log::Info("{}   玩家ID：{}，回合数：{}，本回合环数：{}", IsMe(entry.playerid()), entry.playerid(),
                      entry.boutdata().ringcounts(), entry.boutdata().boutringcounts());
        }
    });
    on(ECmdMapping::PvpBoutGameOver, [this](const PvpBoutGameOver& push) {
        Log::Info("下发<游戏结束 结算>：胜利玩家ID：{}", IsMe(push.winplayerid()));
        // Each player's total is followed by that player's rounds, so the inner lines belong to
        // the player line above them.
        for (const PvpBoutGameOverData& entry : push.settlement()) {
            Log::Info("{}   玩家ID：{}，分数：{}", IsMe(entry.playerid()), entry.playerid(), entry.score());
            for (const PvpBoutData& bout : entry.boutdatas())
                Log::Info("       回合数：{0}，本回合环数：{1}", bout.ringcounts(), bout.boutringcounts());
        }
    });
    // The only push here that does not use IsMe, since the player it describes is the matched
    // opponent.
    on(ECmdMapping::PvpBoutMatchingEnd, [](const PvpBoutMatchingEndRs& push) {
        const PvpPlayerData& player = push.playerdata();
        const PvpEquipData& equipment = push.equipdata();
        Log::Info("下发<匹配>：匹配对手成功：");
        Log::Info("   玩家信息： 玩家ID：{0}，玩家头像：{1}，玩家名字：{2}", player.playerid(), player.playericon(),
                  player.playername());
        Log::Info("   玩家装备信息： 弓ID：{0}，箭ID：{1}，瞄准镜ID：{2}/n/n", equipment.bowid(), equipment.arrowid(),
                  equipment.aimid());
    });
}

}  // namespace wm
