/*
 * Serves canned HTTP answers from threads: one accepts connections and starts another for each,
 * which reads the request, records its path and sends the matching route's bytes. The mutex guards
 * the stop flag and the lists of connections, threads and requests; the routes are const and read
 * without it. The destructor wakes the blocked threads by shutting their sockets down, then joins
 * them before the members go.
 */
#include "tests/support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

namespace {

// Each header passed in must bring its own line end, as Content-Length follows directly.
std::string answer(std::string_view status, std::string_view headers, std::string_view body) {
    return "HTTP/1.1 " + std::string(status) + "\r\n" + std::string(headers) +
           "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" +
           std::string(body);
}

// Sends all of bytes; false once the client has gone.
bool sendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take only part of the bytes, hence the loop. Without MSG_NOSIGNAL a client that
        // has gone would end the test process with SIGPIPE.
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

} // namespace

std::string fileAnswer(std::string_view body) {
    return answer("200 OK", "Content-Type: text/csv\r\n", body);
}

std::string statusAnswer(int status, std::string_view reason) {
    return answer(std::to_string(status) + " " + std::string(reason), "", reason);
}

std::string redirectAnswer(std::string_view location) {
    return answer("302 Found", "Location: " + std::string(location) + "\r\n", "");
}

LoopbackServer::LoopbackServer(std::vector<Route> routes) : m_routes(std::move(routes)) {
    // Not inherited by kazuyomi-report when a test starts it.
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    where.sin_port = 0;
    socklen_t size = sizeof where;
    // Port 0 lets the system choose, and getsockname tells which it chose. If a step fails, port()
    // stays 0 and no acceptor starts.
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&where), size) != 0 ||
        ::listen(m_listener, 16) != 0 ||
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&where), &size) != 0)
        return;
    m_port = ntohs(where.sin_port);
    m_acceptor = std::thread([this] { acceptConnections(); });
}

LoopbackServer::~LoopbackServer() {
    {
        // The acceptor registers connections under the same lock, so each is either in the list
        // and shut down here, or meets the flag and is closed there.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        for (const int fd : m_connections)
            ::shutdown(fd, SHUT_RDWR);
    }
    m_stopped.notify_all();
    if (m_listener >= 0)
        ::shutdown(m_listener, SHUT_RDWR);
    if (m_acceptor.joinable())
        m_acceptor.join();
    // No thread is added once the acceptor has ended.
    for (std::thread& t : m_threads)
        t.join();
    // Closed only after the joins, so the descriptor cannot be reused while the acceptor still
    // holds its number.
    if (m_listener >= 0)
        ::close(m_listener);
}

std::string LoopbackServer::address(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + std::string(path);
}

std::vector<std::string> LoopbackServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void LoopbackServer::acceptConnections() {
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        std::lock_guard lock(m_mutex);
        if (fd < 0 || m_stopping) {
            if (fd >= 0)
                ::close(fd);
            return;
        }
        m_connections.push_back(fd);
        m_threads.emplace_back([this, fd] { serve(fd); });
    }
}

void LoopbackServer::serve(int fd) {
    // The request line and headers; a GET has no body. Bytes that are no HTTP, such as
    // a TLS handshake, are answered at once.
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 &&
           (request.empty() || std::isupper(static_cast<unsigned char>(request[0])))) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        request.append(buffer, static_cast<size_t>(n));
    }
    // In "GET /n3.csv HTTP/1.1" the spaces are at 3 and 11, so the path is the 7 characters from
    // 4. Without a space, npos + 1 wraps to 0 and the whole text is taken as the path.
    const size_t from = request.find(' ') + 1;
    const std::string path = request.substr(from, request.find(' ', from) - from);
    const auto route = std::ranges::find(m_routes, path, &Route::path);
    {
        // Recorded before answering, so a client that has its answer finds its path in requests().
        std::lock_guard lock(m_mutex);
        m_requests.push_back(path);
    }
    if (route == m_routes.end()) {
        sendAll(fd, statusAnswer(404, "Not Found"));
    } else if (sendAll(fd, route->answer) && route->holdOpen) {
        std::unique_lock lock(m_mutex);
        m_stopped.wait(lock, [this] { return m_stopping; });
    }
    // Erasing and closing under one lock keeps the destructor from shutting down a descriptor
    // number that has since been reused.
    std::lock_guard lock(m_mutex);
    std::erase(m_connections, fd);
    ::close(fd);
}
