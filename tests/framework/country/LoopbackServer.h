// A real HTTP server on 127.0.0.1 at a port the kernel picks, for the web look-ups: each path
// answers a scripted status and body, or stalls until the server is stopped (at most
// STALL_LIMIT), and every request is counted per path. Unknown paths answer 404. Stopped and
// joined when destroyed.
#pragma once
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace FrameworkTest {

class LoopbackServer {
public:
    static constexpr std::chrono::seconds STALL_LIMIT{5};

    LoopbackServer() {
        _server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Route route;
            {
                std::lock_guard lock(_mutex);
                ++_hits[request.path];
                auto it = _routes.find(request.path);
                if (it != _routes.end())
                    route = it->second;
            }
            if (route.stall) {
                std::unique_lock lock(_mutex);
                _released.wait_for(lock, STALL_LIMIT, [this] { return _stopping; });
            }
            response.status = route.status;
            response.set_content(route.body, route.contentType);
        });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // stop() only ends a server that is running: wait, briefly, until it is.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!_server.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _released.notify_all();
        _server.stop();
        _thread.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Answer(const std::string& path, int status, std::string body,
                std::string contentType = "text/plain") {
        std::lock_guard lock(_mutex);
        _routes[path] = Route{status, std::move(body), std::move(contentType), false};
    }
    void AnswerJson(const std::string& path, std::string body, int status = 200) {
        Answer(path, status, std::move(body), "application/json");
    }
    void Stall(const std::string& path) {
        std::lock_guard lock(_mutex);
        _routes[path] = Route{200, "", "text/plain", true};
    }

    int Hits(const std::string& path) const {
        std::lock_guard lock(_mutex);
        auto it = _hits.find(path);
        return it == _hits.end() ? 0 : it->second;
    }
    int HitsUnder(const std::string& prefix) const {
        std::lock_guard lock(_mutex);
        int total = 0;
        for (const auto& [path, hits] : _hits)
            total += path.rfind(prefix, 0) == 0 ? hits : 0;
        return total;
    }
    int TotalHits() const {
        std::lock_guard lock(_mutex);
        int total = 0;
        for (const auto& [path, hits] : _hits)
            total += hits;
        return total;
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    struct Route {
        int status = 404;
        std::string body = "not found";
        std::string contentType = "text/plain";
        bool stall = false;
    };

    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _stopping = false;
    std::map<std::string, Route> _routes;
    std::map<std::string, int> _hits;
};

/// A loopback port that refuses connections: bound, never listening, held for the test.
class RefusedPort {
public:
    RefusedPort() {
        _socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
    }
    ~RefusedPort() { ::close(_socket); }
    RefusedPort(const RefusedPort&) = delete;
    RefusedPort& operator=(const RefusedPort&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    int Port() const { return _port; }

private:
    int _socket = -1;
    int _port = 0;
};

}  // namespace FrameworkTest
