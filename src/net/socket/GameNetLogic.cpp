/*
 * Keeps a connection to the game server through a state machine and passes messages both ways on
 * the main thread. Create makes the first attempt; success leads to Run, a timeout or a lost link
 * to Reconnect, and used-up attempts to Disconnection. Each attempt is a new SocketObject, whose
 * success callback comes over from the socket's thread through MainTaskProcessor. Run polls that
 * object for loss, for received messages and for one message to send. Replies and pushes share one
 * handler map, told apart by the sign of the key.
 */
#include "net/socket/GameNetLogic.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "frame/MainTaskProcessor.h"
#include "net/protocol/Head.pb.h"
#include "net/socket/ProcessNetTag.h"

namespace wm {
namespace {

// In real seconds.
constexpr double kAttemptTimeout = 10;
/// For the rest of a frame that has begun.
constexpr double kFrameTimeout = 10;
/// A link that stood this long was sound, and one lost after it is made again at once.
constexpr double kSteadyLink = 60;
constexpr double kLongestPause = 60;
// Reconnect raises its count before comparing it, so 3 allows two attempts and the third call
// gives up.
constexpr int kReconnectLimit = 3;
constexpr int kMaxMessagesAFrame = 101;

Action Logging(const char* line) {
    return [line] { Log::Info(line); };
}

// A reply carries its request's number negated: request 7 is answered by -7, which cannot collide
// with a push numbered 7.
int ReplyKey(ECmdMapping cmd) {
    return -static_cast<int>(cmd);
}

}  // namespace

WINDMARK_COMPONENT(GameNetLogic);

void GameNetLogic::Awake() {
    GetObject().GetOrAdd<MainTaskProcessor>();
    World::Current().Quitting.Subscribe(this, [this] {
        // Set first, so that a Reconnect that follows this disconnect makes no new attempt while
        // the game quits.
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
    // The machine may already be in Create; the reset lets EnterCreate run again, now with the new
    // endpoint.
    if (mAni.Current() == NetType::Create) mAni.Reset();
    ChangeState(NetType::Create);
}

void GameNetLogic::ChangeState(NetType state) {
    mCurState = state;
    mAni.Request(state);
}

void GameNetLogic::EnterCreate() {
    Log::Info("Enter Socket create.");
    // A start that was asked for is no loss, so PauseAfterLoss must not count the link before it.
    mStoodSince.reset();
    Log::Info("Start socket connect.");
    CreateSocket();
}

void GameNetLogic::EnterRun() {
    Log::Info("Enter Socket Run.");
    mStoodSince = World::Current().RealTime();
    mUnfinishedFrame.reset();
    if (mSocketObject) mSocketObject->BeginReceive();
}

void GameNetLogic::EnterReconnect() {
    Log::Info("Enter Socket Reconnect.");
    mReconnectCount = 0;
    Disconnect();
    if (const double pause = PauseAfterLoss(); pause > 0) {
        Log::Info("The link fell {} times in a row soon after it stood; the next attempt is in {} s.", mQuickLosses,
                  pause);
        // The pause borrows the attempt's deadline: no socket exists meanwhile, and watchReconnect
        // calls Reconnect once the time has passed.
        mAttemptDeadline = World::Current().RealTime() + pause;
        return;
    }
    Reconnect();
}

// Short-lived links in a row give pauses of 0, 1, 2, 4, 8, 16, 32 and then 60 s, where 64 meets
// the cap. Limiting the count to 32 keeps the exponent small. The loss of a steady link starts
// again from 0.
double GameNetLogic::PauseAfterLoss() {
    const std::optional<double> stoodSince = std::exchange(mStoodSince, std::nullopt);
    // An attempt that came to nothing has waited its time already.
    if (!stoodSince) return 0;
    if (World::Current().RealTime() - *stoodSince >= kSteadyLink) mQuickLosses = 0;
    // The first loss is made good at once, as a link that merely broke should be; a peer that keeps failing waits
    // twice as long each time.
    return ++mQuickLosses == 1 ? 0 : std::min(kLongestPause, std::ldexp(1.0, std::min(mQuickLosses, 32) - 2));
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
    // The socket's callback holds only a weak pointer to this. Disconnect or the next attempt
    // destroys it, so a success still waiting for the main thread then does nothing.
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

// The clock starts when an unfinished frame is first seen, and more bytes of that same frame do
// not restart it. Frame 5 first seen at 100 s has stalled at 110 s, unless it was completed and
// frame 6 begun meanwhile. Needs a socket, which Run checks first.
bool GameNetLogic::HasFrameStalled() {
    const std::optional<std::uint64_t> frame = mSocketObject->UnfinishedFrame();
    const double now = World::Current().RealTime();
    if (frame != mUnfinishedFrame) {
        mUnfinishedFrame = frame;
        mUnfinishedSince = now;
        return false;
    }
    if (!frame || now - mUnfinishedSince < kFrameTimeout) return false;
    Log::Warning("The connection is lost: a message from the server stopped halfway {} s ago", kFrameTimeout);
    return true;
}

void GameNetLogic::Run() {
    if (!mSocketObject || !mSocketObject->IsConnected() || HasFrameStalled()) ChangeState(NetType::Reconnect);
    // A handler may disconnect.
    for (int i = 0; i < kMaxMessagesAFrame && mSocketObject && mSocketObject->IsProcessReceive(); ++i) {
        ProcessReceiveMsg();
    }
    if (mSocketObject) mSocketObject->SendMsg();
}

void GameNetLogic::ProcessReceiveMsg() {
    // Not null, as Run has just seen a message and only the main thread takes them. The head is
    // owned here, so it outlives a handler that disconnects.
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
