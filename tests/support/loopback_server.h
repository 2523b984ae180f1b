#pragma once
// A web server of the test's own on 127.0.0.1, on a port the system picks, so that no
// test of the download reaches beyond the loopback address. Each connection gets one
// answer, made in full by the test (status line, headers, body), and is then closed or,
// to stall the client, held open in silence until the server stops.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct Route {
    std::string path;   // as requested: "/n3.csv"
    std::string answer; // the bytes sent
    bool holdOpen = false;
};

// The answers a test sends: a file, an error status, a redirect. Each says how long it is
// and closes its connection.
std::string fileAnswer(std::string_view body);
std::string statusAnswer(int status, std::string_view reason);
std::string redirectAnswer(std::string_view location);

class LoopbackServer {
  public:
    // A path without a route is answered 404.
    explicit LoopbackServer(std::vector<Route> routes);
    // Ends every connection, held ones too, and waits for their threads.
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:PORT" and path.
    std::string address(std::string_view path) const;
    uint16_t port() const { return m_port; }
    // The paths requested so far, in the order they came.
    std::vector<std::string> requests() const;

  private:
    void acceptConnections();
    void serve(int connection);

    const std::vector<Route> m_routes;
    int m_listener = -1;
    uint16_t m_port = 0;
    mutable std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    std::vector<int> m_connections;
    std::vector<std::string> m_requests;
    std::vector<std::thread> m_threads; // one a connection
    std::thread m_acceptor;
};
