/*
 * Plays scripted conversations over real loopback sockets, so that tests can decide each byte a
 * client receives. The constructor binds, listens and starts a thread, where Serve accepts one
 * client at a time and hands it to the script as a Peer. The destructor shuts down the sockets to
 * wake whatever that thread is blocked in, then joins it. A lock guards the current client's
 * descriptor and the stopping flag, which both threads use.
 */
#include "net/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <utility>

namespace wm {

bool Eventually(const std::function<bool()>& step) {
    // The steady clock keeps a change of the system time from stretching or cutting the wait. The
    // step runs at least once, since the deadline is looked at after a failed try.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!step()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

bool Peer::Send(std::string_view bytes) const {
    // MSG_NOSIGNAL turns a write to a closed connection into a failed call; otherwise SIGPIPE
    // would end the whole test process. A partial write counts as a failure too.
    return send(mSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

std::string Peer::Receive(std::size_t size) const {
    std::string bytes(size, '\0');
    // MSG_WAITALL blocks until the full size has come, the connection ends or an error occurs. An
    // error gives -1, which the next line treats as nothing received.
    const ssize_t received = size == 0 ? 0 : recv(mSocket, bytes.data(), size, MSG_WAITALL);
    bytes.resize(received > 0 ? received : 0);
    return bytes;
}

std::string Peer::ReceiveHttp() const {
    std::string request;
    // Reading byte by byte stops exactly at the blank line, so no part of the body is swallowed
    // with the head.
    while (!request.ends_with("\r\n\r\n")) {
        const std::string byte = Receive(1);
        if (byte.empty()) return request;
        request += byte;
    }
    constexpr std::string_view kLength = "Content-Length: ";
    const std::size_t at = request.find(kLength);
    // The header's spelling must match exactly. For "Content-Length: 2" the number ends at the
    // line break and two more bytes are read; without the header the head is returned alone.
    return at == std::string::npos ? request : request + Receive(std::stoul(request.substr(at + kLength.size())));
}

void Peer::SendHttp(std::string_view body, int status) const {
    Send(fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status, body.size(),
                     body));
}

void Peer::AwaitClose() const {
    while (!Receive(1).empty()) {
    }
}

LoopbackServer::LoopbackServer(std::function<void(const Peer&)> script) : mListener(socket(AF_INET, SOCK_STREAM, 0)) {
    // Runs once per process. A proxy set in the environment could otherwise receive the requests
    // meant for this server.
    [[maybe_unused]] static const int bypassProxy = setenv("no_proxy", "127.0.0.1", 1);

    // The port stays zero, which lets the system pick a free one; getsockname then writes the
    // choice back into address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(mListener, generic, size) != 0 || listen(mListener, SOMAXCONN) != 0 ||
        getsockname(mListener, generic, &size) != 0) {
        throw std::runtime_error("Cannot listen on loopback");
    }
    mPort = ntohs(address.sin_port);
    mThread = std::thread([this, script = std::move(script)] { Serve(script); });
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(mClientLock);
        mStopping = true;
        // Shutting the listener down makes the blocked accept fail, which ends the loop in Serve.
        // Shutting the client down does the same for a script that waits in a send or receive.
        shutdown(mListener, SHUT_RDWR);
        if (mClient >= 0) shutdown(mClient, SHUT_RDWR);
    }
    mThread.join();
    // Closed only after the join, so the descriptor cannot be reused while the thread may still
    // accept on it.
    close(mListener);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", mPort, path);
}

void LoopbackServer::Serve(const std::function<void(const Peer&)>& script) {
    for (int client; (client = accept(mListener, nullptr, nullptr)) >= 0;) {
        const int on = 1;
        // Sends small writes at once instead of gathering them, which matters to scripts that drip
        // single bytes.
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        std::unique_lock lock(mClientLock);
        mClient = client;
        // A client accepted just as the destructor ran is closed without a script, because the
        // destructor could not yet see it to shut it down.
        if (!mStopping) {
            ++mConnections;
            // The lock is released while the script runs; held, it would keep the destructor from
            // reaching the shutdown that wakes the script.
            lock.unlock();
            script(Peer(client));
            lock.lock();
        }
        // Closing and clearing under the lock means the destructor never shuts down a number that
        // the system has since given to another socket.
        close(std::exchange(mClient, -1));
    }
}

}  // namespace wm
