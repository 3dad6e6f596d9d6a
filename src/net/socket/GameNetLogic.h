#pragma once

#include <map>

#include "engine/core/StateMachine.h"
#include "engine/scene/Singleton.h"
#include "net/socket/SocketObject.h"

namespace wm {

enum class NetType { Non, Create, Run, Reconnect, Disconnection };

/// The client of the versus protocol. It connects as it starts, tries again when the link is lost, sends requests, and
/// hands what it receives to the handlers of each command.
class GameNetLogic : public Singleton<GameNetLogic> {
public:
    /// Takes a message's body, to be parsed as the type that belongs to its command.
    using Handler = std::function<void(const std::string&)>;

    /// Starts again, with another endpoint than that of the settings.
    void Init(std::string ip, int port);
    void ChangeState(NetType state);
    /// The state last asked for; it is entered at the next update.
    NetType CurState() const { return mCurState; }
    /// Null before the first attempt and after a disconnect.
    SocketObject* CurSocket() const { return mSocketObject.get(); }
    bool ManualDisconnect() const { return mManualDisconnect; }
    void Disconnect();

    /// Queues a request on the current attempt, and is lost with it. One leaves each frame.
    void SendMsg(ECmdMapping cmd, const google::protobuf::MessageLite* package);

    /// For the reply to `cmd`. An owner has one handler for a command, which ends with it.
    void AddHandler(ECmdMapping cmd, const Tracked* owner, Handler handler);
    void RemoveHandler(ECmdMapping cmd, const Tracked* owner);
    /// For the push `cmd`.
    void AddHandlerRs(ECmdMapping cmd, const Tracked* owner, Handler handler);

private:
    void Awake() override;
    void Update() override { mAni.Step(); }

    void EnterCreate();
    void EnterRun();
    void EnterReconnect();
    void CreateSocket();
    bool HasAttemptTimedOut() const;
    /// The seconds to wait before the first attempt after a link was lost.
    double PauseAfterLoss();
    /// Whether a frame has been awaited for too long; the first call that says so logs it.
    bool HasFrameStalled();
    void Reconnect();
    void Run();
    void ProcessReceiveMsg();

    StateMachine<NetType> mAni;
    NetType mCurState = NetType::Non;
    std::string mIP = GetSettings().Text("game-server-ip");
    int mPort = GetSettings().Int("game-server-port");
    bool mManualDisconnect = false;
    int mReconnectCount = 0;
    double mAttemptDeadline = 0;
    std::optional<double> mStoodSince;
    int mQuickLosses = 0;
    std::optional<std::uint64_t> mUnfinishedFrame;
    double mUnfinishedSince = 0;
    /// What the current attempt's success does. A replaced attempt finds its own gone.
    std::shared_ptr<Action> mConnectSucceedCall;
    std::unique_ptr<SocketObject> mSocketObject;
    std::map<int, Event<const std::string&>> mReceiveHandler;
};

}  // namespace wm
