// A client of a SignalR hub that speaks the MessagePack hub protocol over a WebSocket, with TLS
// for https and wss addresses. Negotiation is skipped: the socket opens straight on the hub's
// address, and no authentication header is sent.
//
//   auto hub = HubConnection::Create(thread.Executor(), uri, options, events);
//   hub->On<EventStateNotify>("OnEventState", [](const std::optional<EventStateNotify>& n) {...});
//   hub->Start();
//   auto answer = co_await hub->Invoke<JoinResponse>("Join", request).Async();
//   hub->Stop();
//
// Life of a connection:
// - Start opens the socket and exchanges the handshake; success raises Connected, failure
//   raises Error and fails the start (no retry).
// - A lost connection (socket error, nothing heard from the server for ServerTimeout, a
//   protocol error) raises Error, then Reconnecting, and tries again after each delay of
//   ReconnectDelays until one attempt succeeds (Reconnected) or an absent delay or the end of
//   the list is reached (Closed with the last error). A server Close that allows reconnecting
//   does the same without the Error; one that does not raises Closed with its error.
// - Stop ends everything, closes the socket with code 1000 and raises Closed without an error.
// - Invocations still waiting when a connection ends fail; nothing waits forever.
// - A ping goes out after KeepAliveInterval without sending anything.
//
// Threads: the connection works on a strand of the given executor, and its events and method
// handlers run there, one at a time, in the order the messages arrived; a handler must not
// block. The public operations may be called from any thread. A running connection keeps itself
// alive until it is stopped.
//
// Nothing the peer sends is trusted: message and frame sizes are capped, a message that cannot
// be read is logged by kind and dropped (the connection stays), and no payload is ever logged.
#pragma once
#include <utility>  // before asio: Boost 1.74's awaitable.hpp uses std::exchange

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>

#include "engine/Log.h"
#include "integration/hub/HubCompletion.h"
#include "integration/hub/HubProtocol.h"
#include "integration/hub/HubUri.h"

namespace boost::asio::ssl {
class context;
}

namespace Integration::Hub {

namespace detail {
class HubTransport;
}

enum class HubConnectionState { Initial, Connecting, Connected, Reconnecting, Closed };

const char* StateName(HubConnectionState state);

struct HubConnectionOptions {
    /// The wait before each automatic reconnect attempt after a lost connection. An absent
    /// entry, or the end of the list, stops reconnecting. Empty: no automatic reconnect.
    std::vector<std::optional<std::chrono::milliseconds>> ReconnectDelays;
    /// Covers name lookup, TCP, TLS, the WebSocket upgrade and the hub handshake.
    std::chrono::milliseconds HandshakeTimeout{15000};
    /// A ping goes out after this long without sending anything.
    std::chrono::milliseconds KeepAliveInterval{15000};
    /// The connection counts as lost after this long without any message from the server.
    std::chrono::milliseconds ServerTimeout{30000};
    /// How long a stop waits for the server to answer the WebSocket close.
    std::chrono::milliseconds CloseTimeout{1000};
    /// The largest message (and WebSocket frame) accepted from the server.
    std::size_t MaxMessageBytes = DEFAULT_MAX_MESSAGE_BYTES;
    /// PEM certificates trusted besides the system's store (a gateway's own root). The server's
    /// certificate and host name are always verified.
    std::string ExtraTrustedCertificatesPem;
};

/// The connection's events; each may be left empty. They run on the connection's strand.
struct HubConnectionEvents {
    std::function<void()> Connected;
    std::function<void(const std::string& message)> Error;
    /// Without a message when the client stopped the connection itself.
    std::function<void(const std::optional<std::string>& message)> Closed;
    std::function<void(const std::string& message)> Reconnecting;
    std::function<void()> Reconnected;
};

class HubConnection : public std::enable_shared_from_this<HubConnection> {
public:
    using Executor = boost::asio::any_io_executor;
    /// Receives the argument array of a server invocation.
    using RawHandler = std::function<void(const msgpack::object& arguments)>;

    static std::shared_ptr<HubConnection> Create(Executor executor, HubUri uri,
                                                 HubConnectionOptions options,
                                                 HubConnectionEvents events);
    ~HubConnection();
    HubConnection(const HubConnection&) = delete;
    HubConnection& operator=(const HubConnection&) = delete;

    HubConnectionState State() const { return _state.load(); }
    const HubUri& Uri() const { return _uri; }

    /// Opens the connection; the completion ends once it is connected or has failed. Only from
    /// Initial or Closed.
    HubCompletion<void> StartAsync();
    void Start() { (void)StartAsync(); }
    /// Ends the connection; the completion ends after Closed was raised (at once when there is
    /// nothing to stop).
    HubCompletion<void> StopAsync();
    void Stop() { (void)StopAsync(); }

    /// Serves the server's calls of `method` (exact name). A later registration replaces an
    /// earlier one. A handler that throws is logged; the message is dropped.
    void On(std::string method, RawHandler handler);

    /// Serves `method` with its one argument read as `T`; nil reads as nullopt. Arguments that
    /// cannot be read as T are logged and dropped.
    template <typename T>
    void On(std::string method, std::function<void(const std::optional<T>&)> handler) {
        On(std::move(method), [handler = std::move(handler)](const msgpack::object& arguments) {
            if (arguments.via.array.size != 1)
                throw std::invalid_argument("expected one argument, got " +
                                            std::to_string(arguments.via.array.size));
            std::optional<T> value;
            detail::ReadMember(arguments.via.array.ptr[0], value);
            handler(value);
        });
    }

    /// Calls `method` on the server and completes with its result read as `R`: nullopt for a
    /// void or nil result, a failure for the server's error, a result that cannot be read, or
    /// a connection that is not connected or ends first.
    template <typename R, typename... Args>
    HubCompletion<std::optional<R>> Invoke(std::string method, Args... args) {
        HubCompletion<std::optional<R>> completion;
        auto encode = [method, values = std::make_tuple(std::move(args)...)](std::string_view id) {
            return std::apply(
                [&](const auto&... value) { return EncodeInvocation(id, method, value...); },
                values);
        };
        auto done = [completion, method](const InvocationOutcome& outcome) {
            if (outcome.Error) {
                completion.TrySetResult(Engine::Error{*outcome.Error});
                return;
            }
            if (outcome.Result == nullptr || outcome.Result->type == msgpack::type::NIL) {
                completion.TrySetResult(std::optional<R>());
                return;
            }
            Engine::Result<R> decoded = DecodeValue<R>(*outcome.Result);
            if (!decoded) {
                Engine::Log::Error("[ HubConnection ] The result of " + method +
                                   " could not be read");
                completion.TrySetResult(
                    Engine::Error{"the result of " + method + " could not be read"});
                return;
            }
            completion.TrySetResult(std::optional<R>(std::move(decoded).Value()));
        };
        BeginInvocation(std::move(method), std::move(encode), std::move(done));
        return completion;
    }

private:
    struct Session;
    struct InvocationOutcome {
        std::optional<std::string> Error;
        const msgpack::object* Result = nullptr;  // null for a void completion
    };
    struct Pending {
        std::string Method;
        std::function<void(const InvocationOutcome&)> Done;
    };
    enum class EndKind { Stopped, Lost, ServerClosed };
    struct SessionEnd {
        EndKind Kind = EndKind::Lost;
        std::string Reason;
        std::optional<std::string> ServerError;
        bool AllowReconnect = false;
    };

    HubConnection(Executor executor, HubUri uri, HubConnectionOptions options,
                  HubConnectionEvents events);

    void BeginInvocation(std::string method, std::function<std::string(std::string_view)> encode,
                         std::function<void(const InvocationOutcome&)> done);

    // Everything below runs on the strand.
    boost::asio::awaitable<void> Run();
    boost::asio::awaitable<std::optional<std::string>> Open();
    boost::asio::awaitable<SessionEnd> RunSession(std::shared_ptr<Session> session);
    boost::asio::awaitable<void> WriteLoop(std::shared_ptr<Session> session);
    boost::asio::awaitable<void> KeepAlive(std::shared_ptr<Session> session);
    boost::asio::awaitable<void> WatchServer(std::shared_ptr<Session> session);
    /// Frames and handles what has arrived; false once the session must end (`end` says why).
    bool ProcessReceived(Session& session, SessionEnd& end);
    bool HandleMessage(Session& session, HubMessage& message, SessionEnd& end);
    void Dispatch(const HubMessage& message);
    void Send(const std::shared_ptr<Session>& session, std::string bytes);
    void FailPending(const std::string& reason);
    void Abandon(const std::exception_ptr& fault);
    void Finish(const std::optional<std::string>& closedMessage);
    std::shared_ptr<detail::HubTransport> MakeTransport();

    template <typename F, typename... Args>
    void Raise(const F& handler, const char* name, const Args&... args);

    boost::asio::strand<Executor> _strand;
    HubUri _uri;
    HubConnectionOptions _options;
    HubConnectionEvents _events;
    std::shared_ptr<boost::asio::ssl::context> _tls;
    std::atomic<HubConnectionState> _state{HubConnectionState::Initial};

    // Strand only.
    bool _running = false;
    bool _stopRequested = false;
    std::shared_ptr<Session> _session;
    std::map<std::string, Pending, std::less<>> _pending;
    std::uint64_t _nextInvocationId = 0;
    boost::asio::steady_timer _reconnectWait;
    std::vector<HubCompletion<void>> _startWaiters;
    std::vector<HubCompletion<void>> _stopWaiters;

    std::mutex _handlersMutex;
    std::map<std::string, RawHandler, std::less<>> _handlers;
};

}  // namespace Integration::Hub
