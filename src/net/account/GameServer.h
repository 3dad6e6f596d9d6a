#pragma once

#include "engine/scene/Singleton.h"
#include "net/account/AccountService.h"
#include "net/account/MsgAccountInfo.h"

namespace wm {

/// The client of the account service. It registers or logs in as it starts; nothing waits for the answer.
class GameServer : public Singleton<GameServer> {
public:
    /// Asks for the server's time. `action` gets it as Unix seconds, for `SaveManager::GetTime`; `timeOutCallBack` runs
    /// when no reply comes. A reply that is not the time calls neither, and a later request takes the place of this
    /// one.
    void PosSeverTime(std::function<void(const std::string&)> action, Action timeOutCallBack);

    /// Whether the last reply had a result.
    bool GetAlready() const { return mGetAlready; }
    /// Whether any request of this run has timed out.
    bool TimeOut() const { return mTimeOut; }

private:
    void Awake() override;
    void Start() override;
    void Update() override { mService->Poll(); }

    void Reg();
    void Login() { DoPost(AccountAct::Login); }
    void DoPost(AccountAct act);
    void OnNoReply(const HttpResult& result);
    void OnReply(std::string_view body);
    void OnRegistered(const MsgAccountInfo& gameModel);
    void InitAccountInfo(const MsgAccountInfo& gameModel);

    std::string mGameUrl;
    std::unique_ptr<AccountService> mService;
    bool mGetAlready = false;
    bool mTimeOut = false;
    std::function<void(const std::string&)> mActionCallBack;
    Action mTimeOutCallBack;
};

}  // namespace wm
