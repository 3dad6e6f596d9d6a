/*
 * Works one TCP connection with asio on a thread of its own and exchanges whole messages with the
 * main thread. Calls pass through SocketObject to Link, which posts reads and writes to the
 * context, so that only the socket's thread runs them. Received bytes go from Read through the
 * cutter to Enqueue, and wait parsed in a locked queue for Dequeue. Outgoing messages wait in the
 * main thread's own queue until SendMsg moves one across. Close stops and joins the thread before
 * it touches the socket itself.
 */
#include "net/socket/SocketObject.h"

#include <array>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <limits>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "net/protocol/Head.pb.h"
#include "net/protocol/ProtoUtils.h"
#include "net/socket/FrameCutter.h"

namespace wm {

using asio::ip::tcp;

/// The socket and its thread. Only `mConnected` and the receive queue are shared with the main thread.
class SocketObject::Link {
public:
    // The thread must be joined before the members go: its handlers use them, and destroying a
    // joinable std::thread ends the program.
    ~Link() { Close(); }

    void CreateSocket(const std::string& ip, int port, std::function<void()> connectSucceedCall) {
        asio::error_code error;
        const auto address = asio::ip::make_address_v4(ip, error);
        if (error || port <= 0 || port > std::numeric_limits<std::uint16_t>::max()) {
            Log::Warning("\"{}:{}\" is not an IPv4 address and port.", ip, port);
            return;
        }
        // The connect is started before the thread, so the context already has work when it runs.
        // The handler may use `this` because Close joins the thread first.
        mSocket.async_connect({address, static_cast<std::uint16_t>(port)},
                              [this, call = std::move(connectSucceedCall)](asio::error_code result) {
                                  if (FinishConnect(result) && call) call();
                              });
        mThread = std::thread([this] { mContext.run(); });
    }

    // Does nothing when no thread was started or it has been joined already, so a second call is
    // harmless. It must not be called from the socket's thread, which would then join itself.
    // Handlers still pending after the stop are not run.
    void Close() {
        if (!mThread.joinable()) return;
        mContext.stop();
        mThread.join();

        asio::error_code error;
        if (mConnected.exchange(false)) std::ignore = mSocket.shutdown(tcp::socket::shutdown_both, error);
        ReportCloseError(error);
        std::ignore = mSocket.close(error);
        ReportCloseError(error);
    }

    bool IsConnected() const { return mConnected; }

    void BeginReceive() {
        // A second chain of reads would fill the same buffer, so only the first call starts one.
        if (std::exchange(mReceiving, true)) return;
        asio::post(mContext, [this] { Read(); });
    }

    void Send(std::string frame) {
        asio::post(mContext, [this, frame = std::move(frame)]() mutable {
            mOutgoing.push_back(std::move(frame));
            // A size of 1 means that no write was under way. With more, the completion of the
            // current write goes on to this frame.
            if (mOutgoing.size() == 1) Write();
        });
    }

    std::size_t ReceivedCount() {
        const std::scoped_lock lock(mReceiveLock);
        return mReceiveQueue.size();
    }

    std::size_t ReceivedBytes() {
        const std::scoped_lock lock(mReceiveLock);
        return mReceivedBytes;
    }

    // One atomic number carries both facts, so they always match. After three whole frames and
    // part of a fourth it is 7, which gives 3; once the fourth is whole it is 8, which gives none.
    std::optional<std::uint64_t> UnfinishedFrame() const {
        const std::uint64_t progress = mProgress;
        return progress % 2 != 0 ? std::optional(progress / 2) : std::nullopt;
    }

    std::unique_ptr<Head> Dequeue() {
        const std::scoped_lock lock(mReceiveLock);
        if (mReceiveQueue.empty()) return nullptr;
        auto head = std::move(mReceiveQueue.front().head);
        mReceivedBytes -= mReceiveQueue.front().size;
        mReceiveQueue.pop_front();
        return head;
    }

private:
    static constexpr std::size_t kReceiveLen = 8192;

    static void ReportCloseError(asio::error_code error) {
        if (error) Log::Warning("Exception in ListenerThread: {}", error.message());
    }

    bool FinishConnect(asio::error_code error) {
        if (!error) std::ignore = mSocket.set_option(tcp::no_delay(true), error);
        if (error) {
            Log::Warning(error.message());
            return false;
        }
        Log::Info("Tcp Socked connected，Blocking: {}", mSocket.non_blocking() ? "False" : "True");
        // Set before the success callback runs, so that the main thread finds the link connected
        // when it hears of it.
        mConnected = true;
        return true;
    }

    void Read() {
        mSocket.async_read_some(asio::buffer(mReadBuff), [this](asio::error_code error, std::size_t size) {
            if (error) return Drop(error.message());
            bool isFull = false;
            const bool canFollow = mCutter.Feed({mReadBuff.data(), size}, [&](std::string_view frame) {
                ++mFramesCut;
                // After the first frame without room the rest of this read is discarded too, so
                // the queue never has a gap in the middle.
                if (!isFull) isFull = !Enqueue(frame);
            });
            mProgress = mFramesCut * 2 + (mCutter.Held() > 0 ? 1 : 0);
            if (!canFollow) return Drop("A frame's length is malformed or too great.");
            if (isFull) {
                return Drop(fmt::format("the server sends faster than the game takes, past {} messages or {} KiB",
                                        SocketObject::kMaxHeldMessages, SocketObject::kMaxHeldBytes / 1024));
            }
            Read();
        });
    }

    /// False when the queue has no room for the frame.
    bool Enqueue(std::string_view frame) {
        {
            // The lock is released while the frame is parsed, so the main thread need not wait for
            // that. The room found here cannot vanish meanwhile, because only this thread adds to
            // the queue.
            const std::scoped_lock lock(mReceiveLock);
            if (mReceiveQueue.size() >= SocketObject::kMaxHeldMessages ||
                mReceivedBytes + frame.size() > SocketObject::kMaxHeldBytes) {
                return false;
            }
        }
        auto head = std::make_unique<Head>();
        if (!head->ParseFromArray(frame.data(), static_cast<int>(frame.size()))) {
            Log::Warning("TryParesPacket error:a frame of {} bytes is no header", frame.size());
            // An unreadable body is skipped and the link kept, since the cutter still knows where
            // the next frame begins.
            return true;
        }
        const std::scoped_lock lock(mReceiveLock);
        mReceiveQueue.push_back({std::move(head), frame.size()});
        mReceivedBytes += frame.size();
        return true;
    }

    // One write at a time, so that frames never interleave when the peer reads slowly.
    void Write() {
        // The buffer only points at the front string, which must stay in place until the write
        // completes. Appending to a deque does not move its elements.
        asio::async_write(mSocket, asio::buffer(mOutgoing.front()), [this](asio::error_code error, std::size_t) {
            if (error) Log::Warning(error.message());
            mOutgoing.pop_front();
            if (!mOutgoing.empty()) Write();
        });
    }

    // Runs on the socket's thread, so it cannot call Close. It only clears the flag, and since
    // Read is not called again the receiving ends; the owner does the closing.
    void Drop(std::string_view reason) {
        Log::Warning("The connection is lost: {}", reason);
        mConnected = false;
    }

    asio::io_context mContext;
    // Keeps the context running while nothing is pending, as between the connection and
    // BeginReceive.
    asio::executor_work_guard<asio::io_context::executor_type> mKeepRunning{mContext.get_executor()};
    tcp::socket mSocket{mContext};
    std::thread mThread;
    std::atomic<bool> mConnected = false;
    bool mReceiving = false;

    std::array<char, kReceiveLen> mReadBuff{};
    FrameCutter mCutter;
    std::uint64_t mFramesCut = 0;
    /// Twice the frames cut, plus one while part of the next one is held.
    std::atomic<std::uint64_t> mProgress = 0;
    std::deque<std::string> mOutgoing;

    struct Received {
        std::unique_ptr<Head> head;
        std::size_t size;
    };
    std::mutex mReceiveLock;
    std::deque<Received> mReceiveQueue;
    std::size_t mReceivedBytes = 0;
};

SocketObject::SocketObject(const std::string& ip, int port, std::function<void()> connectSucceedCall)
    : mLink(std::make_unique<Link>()) {
    mLink->CreateSocket(ip, port, std::move(connectSucceedCall));
}

SocketObject::~SocketObject() = default;

bool SocketObject::IsConnected() const {
    return mLink->IsConnected();
}

void SocketObject::Disconnect() {
    mLink->Close();
}

void SocketObject::BeginReceive() {
    mLink->BeginReceive();
}

std::size_t SocketObject::ReceivedCount() const {
    return mLink->ReceivedCount();
}

std::size_t SocketObject::ReceivedBytes() const {
    return mLink->ReceivedBytes();
}

std::optional<std::uint64_t> SocketObject::UnfinishedFrame() const {
    return mLink->UnfinishedFrame();
}

std::unique_ptr<Head> SocketObject::DequeuePackage() {
    return mLink->Dequeue();
}

// Encodes at once, so the caller may change or destroy the package afterwards.
void SocketObject::EnqueueSendPacket(ECmdMapping cmd, const google::protobuf::MessageLite& package) {
    Head head;
    head.set_command(static_cast<int>(cmd));
    head.set_extend(package.SerializeAsString());
    mSendQueue.push_back(ProtoUtils::Encode(head));
}

// Moves at most one message to the socket's thread. Until this is called, as while still
// connecting, requests simply wait in the main thread's queue.
void SocketObject::SendMsg() {
    if (mSendQueue.empty()) return;
    mLink->Send(std::move(mSendQueue.front()));
    mSendQueue.pop_front();
}

}  // namespace wm
