#include "net/socket/GameNetLogic.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "frame/MainTaskProcessor.h"
#include "net/protocol/Head.pb.h"
#include "net/socket/ProcessNetTag.h"

namespace wm {
namespace {

/// In real seconds.
constexpr double kAttemptTimeout = 10;
constexpr int kReconnectLimit = 3;
constexpr int kMaxMessagesAFrame = 101;

Action Logging(const char* line) {
    return [line] { Log::Info(line); };
}

int ReplyKey(ECmdMapping cmd) {
    return -static_cast<int>(cmd);
}

}  // namespace

WINDMARK_COMPONENT(GameNetLogic);

void GameNetLogic::Awake() {
    GetObject().GetOrAdd<MainTaskProcessor>();
    World::Current().Quitting.Subscribe(this, [this] {
        mManualDisconnect = true;
        Disconnect();
    });

    const auto watchCreate = [this] {
        if (HasAttemptTimedOut()) ChangeState(NetType::Reconnect);
    };
    const auto watchReconnect = [this] {
        if (HasAttemptTimedOut()) Reconnect();
    };
    mAni.Add(NetType::Non, {});
    mAni.Add(NetType::Create, {[this] { EnterCreate(); }, watchCreate, Logging("Exit Socket create.")});
    mAni.Add(NetType::Run, {[this] { EnterRun(); }, [this] { Run(); }, Logging("Exit Socket run.")});
    mAni.Add(NetType::Reconnect, {[this] { EnterReconnect(); }, watchReconnect, Logging("Exit Socket reconnect.")});
    mAni.Add(NetType::Disconnection, {.exit = Logging("Exit Socket disconnect.")});
    ChangeState(NetType::Create);
}

void GameNetLogic::Init(std::string ip, int port) {
    mIP = std::move(ip);
    mPort = port;
    Disconnect();
    if (mAni.Current() == NetType::Create) mAni.Reset();
    ChangeState(NetType::Create);
}

void GameNetLogic::ChangeState(NetType state) {
    mCurState = state;
    mAni.Request(state);
}

void GameNetLogic::EnterCreate() {
    Log::Info("Enter Socket create.");
    Log::Info("Start socket connect.");
    CreateSocket();
}

void GameNetLogic::EnterRun() {
    Log::Info("Enter Socket Run.");
    if (mSocketObject) mSocketObject->BeginReceive();
}

void GameNetLogic::EnterReconnect() {
    Log::Info("Enter Socket Reconnect.");
    mReconnectCount = 0;
    Reconnect();
}

void GameNetLogic::Reconnect() {
    Disconnect();
    if (mManualDisconnect) return;
    Log::Info("{}  : 进行第 {}  次断线重连！", Now().ToString(), ++mReconnectCount);
    if (mReconnectCount < kReconnectLimit) return CreateSocket();
    Log::Error("重连次数超过最大连接次数，连接超时……");
    ChangeState(NetType::Disconnection);
}

void GameNetLogic::CreateSocket() {
    mAttemptDeadline = World::Current().RealTime() + kAttemptTimeout;
    mConnectSucceedCall = std::make_shared<Action>([this] { ChangeState(NetType::Run); });
    const auto onMainThread = [weak = std::weak_ptr(mConnectSucceedCall)] {
        if (const auto call = weak.lock()) (*call)();
    };
    mSocketObject = std::make_unique<SocketObject>(
        mIP, mPort, [append = MainTaskProcessor::Appender(), onMainThread] { append({onMainThread}); });
}

bool GameNetLogic::HasAttemptTimedOut() const {
    return World::Current().RealTime() >= mAttemptDeadline;
}

void GameNetLogic::Disconnect() {
    mSocketObject.reset();
    mConnectSucceedCall.reset();
}

void GameNetLogic::Run() {
    if (!mSocketObject || !mSocketObject->IsConnected()) ChangeState(NetType::Reconnect);
    // A handler may disconnect.
    for (int i = 0; i < kMaxMessagesAFrame && mSocketObject && mSocketObject->IsProcessReceive(); ++i) {
        ProcessReceiveMsg();
    }
    if (mSocketObject) mSocketObject->SendMsg();
}

void GameNetLogic::ProcessReceiveMsg() {
    const std::unique_ptr<Head> head = mSocketObject->DequeuePackage();
    ProcessNetTag::ProcessErrorTag(*head);
    const auto handlers = mReceiveHandler.find(head->command());
    if (handlers == mReceiveHandler.end()) return Log::Error("未知协议号：{}", head->command());
    try {
        if (!handlers->second.HasSubscribers()) throw std::runtime_error("the command's handlers are gone");
        handlers->second(head->extend());
    } catch (...) {
        LogCurrentException(this);
        Log::Error("异常协议号：{}，异常ID：{}", head->command(), head->code());
    }
}

void GameNetLogic::SendMsg(ECmdMapping cmd, const google::protobuf::MessageLite* package) {
    if (!package) return Log::Info("package is null");
    if (!mSocketObject) return Log::Warning("Request {} is dropped: there is no connection.", static_cast<int>(cmd));
    mSocketObject->EnqueueSendPacket(cmd, *package);
}

void GameNetLogic::AddHandler(ECmdMapping cmd, const Tracked* owner, Handler handler) {
    mReceiveHandler[ReplyKey(cmd)].Subscribe(owner, std::move(handler));
}

void GameNetLogic::AddHandlerRs(ECmdMapping cmd, const Tracked* owner, Handler handler) {
    mReceiveHandler[static_cast<int>(cmd)].Subscribe(owner, std::move(handler));
}

void GameNetLogic::RemoveHandler(ECmdMapping cmd, const Tracked* owner) {
    if (const auto found = mReceiveHandler.find(ReplyKey(cmd)); found != mReceiveHandler.end()) {
        found->second.Unsubscribe(owner);
    }
}

}  // namespace wm
