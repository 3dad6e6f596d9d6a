#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace wm {

/// Repeats `step` until it returns true; false when that takes unreasonably long. For waits on other threads.
bool Eventually(const std::function<bool()>& step);

/// The server's end of one connection.
class Peer {
public:
    explicit Peer(int socket) : mSocket(socket) {}

    /// False once the client has gone.
    bool Send(std::string_view bytes) const;
    /// Exactly `size` bytes, or fewer when the client closes first.
    std::string Receive(std::size_t size) const;
    /// One HTTP request, head and body.
    std::string ReceiveHttp() const;
    void SendHttp(std::string_view body, int status = 200) const;
    /// Stays silent until the client gives up.
    void AwaitClose() const;

private:
    int mSocket;
};

/// A TCP server on a free loopback port that plays a script to each client in turn, then closes on it. It speaks raw
/// bytes, so that it can misbehave in ways that a real server library would not.
class LoopbackServer {
public:
    explicit LoopbackServer(std::function<void(const Peer&)> script);
    ~LoopbackServer();

    int Port() const { return mPort; }
    std::string Url(std::string_view path = "/") const;
    int Connections() const { return mConnections; }

    /// A port on which nothing listens.
    static int ClosedPort() {
        return LoopbackServer([](const Peer&) {}).Port();
    }

private:
    void Serve(const std::function<void(const Peer&)>& script);

    int mListener;
    int mPort = 0;
    std::atomic<int> mConnections = 0;
    std::mutex mClientLock;
    int mClient = -1;
    bool mStopping = false;
    std::thread mThread;
};

/// What a server's script noted, for the test's thread to read.
class Transcript {
public:
    void Add(std::string line) {
        const std::scoped_lock lock(mLock);
        mLines.push_back(std::move(line));
    }
    std::vector<std::string> Lines() const {
        const std::scoped_lock lock(mLock);
        return mLines;
    }

private:
    mutable std::mutex mLock;
    std::vector<std::string> mLines;
};

}  // namespace wm
