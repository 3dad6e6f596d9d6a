/*
 * Runs the account exchange of a session: it picks the service as it awakes, then logs in with the
 * stored id or registers for a new one. Each request goes out through `DoPost`, and its result
 * comes back during `Update` into `OnReply` or `OnNoReply`. A reply is handled by its own act, not
 * by that of the request, and feeds the profile, the player's data or the waiting time callback.
 */
#include "net/account/GameServer.h"

#include "engine/core/Log.h"
#include "frame/Config.h"
#include "frame/GameDataCenter.h"
#include "frame/util/Q2Tools.h"
#include "net/account/AccountMessages.h"
#include "net/account/MaskId.h"
#include "platform/analytics/GameDotting.h"
#include "platform/services/OutsideServices.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

constexpr std::string_view kGamePath = "/tolverRun/android/game";

/// The setting may name just the server.
std::string GameUrl(std::string address) {
    while (address.ends_with('/')) address.pop_back();
    // The slashes are gone by now, which avoids a double one before the path. An empty address
    // stays empty, since that is what selects the local service.
    return address.empty() || address.ends_with(kGamePath) ? address : address.append(kGamePath);
}

std::optional<std::string> DeviceId() {
    return Shared<OutsideServices>().attribution->DeviceId();
}

DateTime ServerTime(const MsgAccountInfo& reply) {
    return SaveManager::GetTime(reply.sync).value_or(DateTime());
}

}  // namespace

// Must run before `Start`, which reads the address, and before the first `Update`, which uses the
// service without a check.
void GameServer::Awake() {
    mGameUrl = GameUrl(GetSettings().Text("account-url"));
    mService = AccountService::At(mGameUrl);
}

void GameServer::Start() {
    const std::string& uid = Profile().uid;
    // A local id counts only while no address is set. Once there is a server the player registers
    // anew, and `OnRegistered` saves the server's id over the local one.
    const bool isKnown = !uid.empty() && (mGameUrl.empty() || !AccountService::IsLocalId(uid));
    isKnown ? Login() : Reg();
}

void GameServer::Reg() {
    Log::Info("act：{},afid：{}", static_cast<int>(AccountAct::Register), MaskId(DeviceId().value_or("")));
    DoPost(AccountAct::Register);
}

void GameServer::PosSeverTime(std::function<void(const std::string&)> action, Action timeOutCallBack) {
    mActionCallBack = std::move(action);
    mTimeOutCallBack = std::move(timeOutCallBack);
    DoPost(AccountAct::ServerTime);
}

void GameServer::DoPost(AccountAct act) {
    Log::Info("GameServer url ::: {}", mGameUrl);
    // Capturing `this` holds because the service belongs to this object and calls back only from
    // its `Poll`.
    mService->Post(AccountMessages::WriteRequest(act, Profile().uid, DeviceId()),
                   [this](const HttpResult& result) { result.Succeeded() ? OnReply(result.body) : OnNoReply(result); });
}

void GameServer::OnNoReply(const HttpResult& result) {
    if (result.isTimeout) {
        Log::Info("GameServer download Timeout!!!");
        mTimeOut = true;
    } else {
        Log::Info("GameServer download failed!NetWorkException: {}", result.error);
    }
    RunOnce(mTimeOutCallBack);
}

void GameServer::OnReply(std::string_view body) {
    MsgAccountInfo reply;
    try {
        reply = AccountMessages::ReadReply(body);
    } catch (const std::exception& error) {
        // An unreadable reply changes no state: `mGetAlready` keeps its value and a waiting time
        // callback stays in place.
        return Log::Error("The account service's reply is unreadable: {}", error.what());
    }

    mGetAlready = reply.act != AccountAct::None;
    if (reply.act == AccountAct::Register) {
        OnRegistered(reply);
    } else if (reply.act == AccountAct::Login) {
        InitAccountInfo(reply);
        Player().CheckIsNewPlayer(ServerTime(reply));
    } else if (reply.act == AccountAct::ServerTime) {
        // The member is emptied before the call, so the action runs once and may itself ask for
        // the time again.
        if (const auto action = std::exchange(mActionCallBack, nullptr)) action(reply.sync);
    }
}

void GameServer::OnRegistered(const MsgAccountInfo& gameModel) {
    InitAccountInfo(gameModel);
    // A reply without an id leaves the stored one alone. If that is empty too, the next start
    // registers again.
    if (!gameModel.uid.empty()) Profile().SaveUid(gameModel.uid);
    Player().SetNewPlayerNoLimitLife(ServerTime(gameModel));
    Player().CheckIsNewPlayer(ServerTime(gameModel));
    Log::Info("uid:{}", MaskId(gameModel.uid));
    AcheryTools::Debug("(新)请求广告：uid" + MaskId(gameModel.uid), "ff0000");
}

void GameServer::InitAccountInfo(const MsgAccountInfo& gameModel) {
    // The reply is a local of `OnReply`, so this pointer is good only until that returns.
    GameDataCenter::Instance()->SetAccountInfo(&gameModel);
    if (Config::IsDebug()) {
        Log::Info("<LoginL> act:{}，sync：{}，uid：{}，regTime：{}，lastLogin：{}", static_cast<int>(gameModel.act),
                  gameModel.sync, MaskId(gameModel.uid), gameModel.regTime, gameModel.lastLogin);
    }
    GameDotting::Instance()->InitFistInfo();
    Profile().SaveSync(gameModel.sync);
}

}  // namespace wm
