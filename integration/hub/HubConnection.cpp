/*
 * Keeps one hub connection alive with coroutines that share a strand, so connection and session
 * state need no lock; the handler table has its own mutex because handlers are registered from the
 * calling thread. A run opens a fresh session (socket, upgrade, handshake), reads it until it
 * ends, then finishes or opens another after each configured delay. Beside the read loop, a
 * session has two timer loops and, while frames are queued, one writer. Whichever of them finds a
 * fault records the reason and aborts the socket; the failing read then ends the session in one
 * place. Invocations need a finished start and fail at once in other states.
 */
#include "integration/hub/HubConnection.h"

#include <utility>  // before asio: Boost 1.74's awaitable.hpp uses std::exchange

#include <exception>
#include <stdexcept>
#include <type_traits>

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <nlohmann/json.hpp>

namespace Integration::Hub {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using boost::system::error_code;
using Clock = std::chrono::steady_clock;

// These words end up in the error text of a refused invocation. There is no default label, so a
// compiler with switch warnings on can point out a state added without a name; such a value reads
// "Unknown" at run time.
const char* StateName(HubConnectionState state) {
    switch (state) {
        case HubConnectionState::Initial:
            return "Initial";
        case HubConnectionState::Connecting:
            return "Connecting";
        case HubConnectionState::Connected:
            return "Connected";
        case HubConnectionState::Reconnecting:
            return "Reconnecting";
        case HubConnectionState::Closed:
            return "Closed";
    }
    return "Unknown";
}

namespace detail {

// One WebSocket, plain or over TLS. Once Abort() has closed the socket, every operation in
// flight completes with an error.
class HubTransport {
public:
    virtual ~HubTransport() = default;
    // Success means the WebSocket upgrade is done; the hub's own handshake is still to be sent by
    // the caller. Failures are reported in `error`, as in the other operations here, not thrown.
    virtual asio::awaitable<void> Open(const HubUri& uri, std::size_t maxMessageBytes,
                                       error_code& error) = 0;
    // The caller keeps `bytes` alive until this completes and starts no second write meanwhile.
    // `text` is true for the handshake and false for hub messages.
    virtual asio::awaitable<void> Write(const std::string& bytes, bool text, error_code& error) = 0;
    // Completes with one whole WebSocket message, which may hold part of a hub message or several
    // of them.
    virtual asio::awaitable<void> Read(beast::flat_buffer& buffer, error_code& error) = 0;
    virtual asio::awaitable<void> Close(error_code& error) = 0;
    virtual void Abort() = 0;
};

}  // namespace detail

namespace {

void LogWarning(const std::string& message) {
    Engine::Log::Warning("[ HubConnection ] " + message);
}

void LogError(const std::string& message) {
    Engine::Log::Error("[ HubConnection ] " + message);
}

/// The completion of a detached coroutine: a fault that escaped it is logged, never lost.
auto LogFault(const char* what) {
    // Only the pointer `what` is captured, so it has to outlive the coroutine; the callers pass
    // string literals.
    return [what](const std::exception_ptr& fault) {
        if (!fault)
            return;
        try {
            std::rethrow_exception(fault);
        } catch (const std::exception& e) {
            LogError(std::string(what) + " failed: " + e.what());
        } catch (...) {
            LogError(std::string(what) + " failed");
        }
    };
}

// A flat_buffer keeps its readable bytes in one contiguous block, so a single append copies them
// all.
void Append(std::string& to, const beast::flat_buffer& buffer) {
    auto data = buffer.data();
    to.append(static_cast<const char*>(data.data()), data.size());
}

// `Secure` picks the layer under the WebSocket at compile time. The executor handed in is the
// connection's strand, so resolver and socket completions arrive there.
template <bool Secure>
class WebSocketTransport final : public detail::HubTransport {
    using Next =
        std::conditional_t<Secure, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

public:
    WebSocketTransport(const asio::any_io_executor& executor,
                       asio::ssl::context& tls) requires Secure : _resolver(executor),
                                                                  _ws(executor, tls) {}
    explicit WebSocketTransport(const asio::any_io_executor& executor) requires(!Secure)
        : _resolver(executor), _ws(executor) {}

    asio::awaitable<void> Open(const HubUri& uri, std::size_t maxMessageBytes,
                               error_code& error) override {
        // With this token a failed step sets `error` instead of throwing. It has to be tested
        // after each step, because the next operation would overwrite it.
        auto token = asio::redirect_error(asio::use_awaitable, error);
        const std::string port = std::to_string(uri.Port);
        auto endpoints = co_await _resolver.async_resolve(uri.Host, port, token);
        if (error)
            co_return;
        // The resolver may return several endpoints; they are tried in turn until one accepts.
        co_await beast::get_lowest_layer(_ws).async_connect(endpoints, token);
        if (error)
            co_return;
        if constexpr (Secure) {
            // This has to come before the TLS handshake: the server name is sent in the client's
            // first message, and the certificate is checked against the expected peer during the
            // handshake.
            if (!ExpectPeer(uri.Host)) {
                error = asio::error::invalid_argument;
                co_return;
            }
            co_await _ws.next_layer().async_handshake(asio::ssl::stream_base::client, token);
            if (error)
                co_return;
        }
        // The suggested client settings limit the WebSocket handshake but set no idle time-out, so
        // silence on an open connection is left to WatchServer.
        _ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        _ws.set_option(websocket::stream_base::decorator([](websocket::request_type& request) {
            request.set(beast::http::field::user_agent, "Quillmoor hub client");
        }));
        // A larger incoming message makes the read fail instead of growing the buffer without
        // limit.
        _ws.read_message_max(maxMessageBytes);
        // A named local, because the handshake borrows the text and the coroutine frame keeps it
        // alive across the wait.
        const std::string host = uri.HostHeader();
        co_await _ws.async_handshake(host, uri.Target, token);
    }

    asio::awaitable<void> Write(const std::string& bytes, bool text, error_code& error) override {
        auto token = asio::redirect_error(asio::use_awaitable, error);
        _ws.text(text);
        co_await _ws.async_write(asio::buffer(bytes), token);
    }

    asio::awaitable<void> Read(beast::flat_buffer& buffer, error_code& error) override {
        auto token = asio::redirect_error(asio::use_awaitable, error);
        co_await _ws.async_read(buffer, token);
    }

    // Completes after the peer's own close frame has arrived or the socket has failed. A silent
    // peer would hold it up, which is why WriteLoop arms closeDeadline first.
    asio::awaitable<void> Close(error_code& error) override {
        auto token = asio::redirect_error(asio::use_awaitable, error);
        const websocket::close_reason reason(websocket::close_code::normal);
        co_await _ws.async_close(reason, token);
    }

    // May be called more than once for a transport, for instance by a time-out and again at the
    // session's end. The shutdown error is dropped because the socket may be unconnected or closed
    // already; closing it then makes waiting reads and writes return.
    void Abort() override {
        error_code ignored;
        beast::get_lowest_layer(_ws).socket().shutdown(asio::ip::tcp::socket::shutdown_both,
                                                       ignored);
        beast::get_lowest_layer(_ws).close();
    }

private:
    /// The name (with SNI) or address the server's certificate must be issued for.
    bool ExpectPeer(const std::string& host) requires Secure {
        SSL* ssl = _ws.next_layer().native_handle();
        X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
        error_code notAnAddress;
        (void)asio::ip::make_address(host, notAnAddress);
        // A host that parses as an IP address is matched against the addresses in the certificate.
        // No server name is sent for it, since that TLS extension carries DNS names only.
        if (!notAnAddress)
            return X509_VERIFY_PARAM_set1_ip_asc(param, host.c_str()) == 1;
        // A certificate for "*.example" can match, one for "f*.example" cannot: a wildcard has to
        // fill its whole label.
        X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        return SSL_set_tlsext_host_name(ssl, host.c_str()) == 1 &&
               X509_VERIFY_PARAM_set1_host(param, host.c_str(), host.size()) == 1;
    }

    asio::ip::tcp::resolver _resolver;
    websocket::stream<Next> _ws;
};

}  // namespace

// The state of one attempt to connect and of the connection that follows; a reconnect builds a new
// one. It is used on the strand, and its loops and timer handlers share ownership, so it outlives
// the connection's own reference while they wind down.
struct HubConnection::Session {
    Session(const asio::strand<Executor>& strand, std::shared_ptr<detail::HubTransport> t)
        : transport(std::move(t)),
          keepAlive(strand),
          serverTimeout(strand),
          closeDeadline(strand) {}

    std::shared_ptr<detail::HubTransport> transport;
    std::string received;  // bytes not framed yet
    // Encoded frames in sending order. WriteLoop takes from the front while Send may append at the
    // back.
    std::deque<std::string> writes;
    // True while a WriteLoop exists for this session. It keeps the writer single, as a WebSocket
    // stream allows one write at a time.
    bool writing = false;
    bool connected = false;  // the handshake is done
    bool closing = false;    // a WebSocket close goes out once the writes are sent
    // Set once, before the timers are cancelled, so that the loops they wake see it and leave.
    // Send drops frames from then on.
    bool ended = false;
    // The real cause, stored before Abort(). Without it the reader could report only the socket
    // error that the abort itself produced.
    std::optional<std::string> abortReason;
    // The time a frame was last queued, not the time its write finished.
    Clock::time_point lastSend;
    // The time the last complete hub message was unpacked, pings included.
    Clock::time_point lastReceive;
    asio::steady_timer keepAlive;
    asio::steady_timer serverTimeout;
    asio::steady_timer closeDeadline;
};

// The object must be owned by a shared_ptr from the start, since posted work and coroutines call
// shared_from_this() to keep it alive.
std::shared_ptr<HubConnection> HubConnection::Create(Executor executor, HubUri uri,
                                                     HubConnectionOptions options,
                                                     HubConnectionEvents events) {
    return std::shared_ptr<HubConnection>(new HubConnection(std::move(executor), std::move(uri),
                                                            std::move(options), std::move(events)));
}

HubConnection::HubConnection(Executor executor, HubUri uri, HubConnectionOptions options,
                             HubConnectionEvents events)
    : _strand(asio::make_strand(executor)),
      _uri(std::move(uri)),
      _options(std::move(options)),
      _events(std::move(events)),
      _reconnectWait(_strand) {
    // The TLS context is built once and reused by each reconnect. Certificate problems here are
    // logged rather than reported; if the needed root is missing, the TLS handshake fails later
    // because peer verification is on.
    if (_uri.Secure) {
        _tls = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
        error_code error;
        _tls->set_default_verify_paths(error);
        if (error)
            LogWarning("The system's trusted certificates could not be loaded");
        _tls->set_verify_mode(asio::ssl::verify_peer);
        // These certificates are added to the system's trusted ones; they do not replace them.
        if (!_options.ExtraTrustedCertificatesPem.empty()) {
            _tls->add_certificate_authority(asio::buffer(_options.ExtraTrustedCertificatesPem),
                                            error);
            if (error)
                LogWarning("An extra trusted certificate could not be read");
        }
    }
}

HubConnection::~HubConnection() = default;

// Open() asks for a new transport on each attempt, because an aborted stream is not used again.
// `_tls` is set exactly when the address is secure, so the dereference holds.
std::shared_ptr<detail::HubTransport> HubConnection::MakeTransport() {
    if (_uri.Secure)
        return std::make_shared<WebSocketTransport<true>>(_strand, *_tls);
    return std::make_shared<WebSocketTransport<false>>(_strand);
}

// Completes when the first attempt to open has ended, well or badly. A start during a run fails on
// its own and leaves that run alone; once the run is over, the connection can be started again.
HubCompletion<void> HubConnection::StartAsync() {
    HubCompletion<void> done;
    asio::post(_strand, [self = shared_from_this(), done] {
        if (self->_running) {
            done.TrySetResult(Engine::Error{"the hub connection is already started"});
            return;
        }
        self->_running = true;
        // Clears the mark of an earlier stop; otherwise Open() would refuse at once after a
        // restart.
        self->_stopRequested = false;
        self->_state = HubConnectionState::Connecting;
        self->_startWaiters.push_back(done);
        asio::co_spawn(self->_strand, self->Run(), [self](const std::exception_ptr& fault) {
            if (fault)
                self->Abandon(fault);
        });
    });
    return done;
}

// Completes when the run has finished, after the Closed event. If nothing is running it succeeds
// immediately, and several callers may wait for the same stop.
HubCompletion<void> HubConnection::StopAsync() {
    HubCompletion<void> done;
    asio::post(_strand, [self = shared_from_this(), done] {
        if (!self->_running) {
            done.TrySetResult(Engine::Ok());
            return;
        }
        self->_stopWaiters.push_back(done);
        if (self->_stopRequested)
            return;
        self->_stopRequested = true;
        // Wakes Run() if it is sleeping between two reconnect attempts.
        self->_reconnectWait.cancel();
        const std::shared_ptr<Session>& session = self->_session;
        // There is no live socket to close. Run() tests _stopRequested before its next attempt and
        // finishes by itself.
        if (!session || session->ended)
            return;
        // No hub session exists yet, so there is nothing to close politely; the abort makes the
        // pending step of Open() fail.
        if (!session->connected) {
            session->transport->Abort();
            return;
        }
        // Send what is queued, then close with 1000; the read loop ends when the close is done.
        session->closing = true;
        // A writer that is already running looks at `closing` after its queue is empty and sends
        // the close itself. A new one is needed only when none is active.
        if (!session->writing) {
            session->writing = true;
            asio::co_spawn(self->_strand, self->WriteLoop(session), LogFault("Sending"));
        }
    });
    return done;
}

// A later registration for the same method replaces the earlier one and takes effect from the next
// message dispatched.
void HubConnection::On(std::string method, RawHandler handler) {
    std::lock_guard lock(_handlersMutex);
    _handlers[std::move(method)] = std::move(handler);
}

// `done` runs on the strand: at once when the call is refused, otherwise from the matching
// completion or from FailPending(). `encode` receives the id as decimal text and builds the frame
// around it, so ids are handed out in sending order.
void HubConnection::BeginInvocation(std::string method,
                                    std::function<std::string(std::string_view)> encode,
                                    std::function<void(const InvocationOutcome&)> done) {
    asio::post(_strand, [self = shared_from_this(), method = std::move(method),
                         encode = std::move(encode), done = std::move(done)]() mutable {
        const std::shared_ptr<Session> session = self->_session;
        // `closing` counts as not connected: Send() would drop the frame, and the caller would
        // wait until the session ended.
        if (self->_state != HubConnectionState::Connected || !session || session->ended ||
            session->closing) {
            done(InvocationOutcome{"cannot invoke " + method + ": the hub connection is " +
                                       StateName(self->_state.load()),
                                   nullptr});
            return;
        }
        std::string id = std::to_string(self->_nextInvocationId++);
        std::string frame = encode(id);
        // Registered before sending, so that the completion finds its entry. `id` is moved here,
        // which is why the frame is encoded first.
        self->_pending.emplace(std::move(id), Pending{std::move(method), std::move(done)});
        self->Send(session, std::move(frame));
    });
}

template <typename F, typename... Args>
void HubConnection::Raise(const F& handler, const char* name, const Args&... args) {
    // An event without a handler is simply skipped. Exceptions from a handler end in the log,
    // because they would otherwise unwind Run() and bring the connection down.
    if (!handler)
        return;
    try {
        handler(args...);
    } catch (const std::exception& e) {
        LogError(std::string("The ") + name + " handler failed: " + e.what());
    } catch (...) {
        LogError(std::string("The ") + name + " handler failed");
    }
}

// The main coroutine, alive from start to finish. A failed first attempt is not retried: it fails
// the start and raises Error without Closed, unless a stop caused it. Delays and retries apply
// only once a connection has been up.
asio::awaitable<void> HubConnection::Run() {
    auto self = shared_from_this();
    std::optional<std::string> failure = co_await Open();
    if (failure) {
        // The state is final before anyone learns of the outcome.
        const bool stopped = _stopRequested;
        _state = HubConnectionState::Closed;
        // After a stop, _running stays set until Finish() clears it and answers those waiting for
        // the stop.
        if (!stopped)
            _running = false;
        // The list is emptied before the waiters are completed, as their continuations run right
        // here. The same exchange is used for the other waiter lists.
        for (auto& waiter : std::exchange(_startWaiters, {}))
            waiter.TrySetResult(Engine::Error{*failure});
        if (stopped) {
            Finish(std::nullopt);
        } else {
            Raise(_events.Error, "Error", *failure);
        }
        co_return;
    }
    // Set before the start completes, so that a continuation which invokes a method finds the hub
    // connected.
    _state = HubConnectionState::Connected;
    for (auto& waiter : std::exchange(_startWaiters, {}))
        waiter.TrySetResult(Engine::Ok());
    Raise(_events.Connected, "Connected");

    for (;;) {
        SessionEnd end = co_await RunSession(_session);
        // Calls do not carry over to the next session: its server knows nothing of the old ids.
        FailPending(end.Reason);
        // A requested stop wins over whatever else ended the session, and Closed then carries no
        // message.
        if (end.Kind == EndKind::Stopped || _stopRequested) {
            Finish(std::nullopt);
            co_return;
        }
        // The server forbade reconnecting. Closed carries the server's error text, or nothing when
        // it gave none.
        if (end.Kind == EndKind::ServerClosed && !end.AllowReconnect) {
            Finish(end.ServerError);
            co_return;
        }
        // A close by the server that allows reconnecting is not raised as an error.
        if (end.Kind == EndKind::Lost)
            Raise(_events.Error, "Error", end.Reason);
        const auto& delays = _options.ReconnectDelays;
        // An empty list, or a first entry without a value, turns reconnecting off.
        if (_stopRequested || delays.empty() || !delays.front()) {
            Finish(_stopRequested ? std::nullopt : std::optional<std::string>(end.Reason));
            co_return;
        }
        _state = HubConnectionState::Reconnecting;
        Raise(_events.Reconnecting, "Reconnecting", end.Reason);
        std::string lastError = end.Reason;
        bool reconnected = false;
        // Each entry is the wait before one attempt, counted from the previous failure; an entry
        // without a value ends the list. With 0 ms, 2000 ms, 10000 ms and then no value there are
        // at most three attempts. The next loss starts at the first delay again.
        for (const auto& delay : delays) {
            if (!delay || _stopRequested)
                break;
            _reconnectWait.expires_after(*delay);
            error_code cancelled;
            auto token = asio::redirect_error(asio::use_awaitable, cancelled);
            co_await _reconnectWait.async_wait(token);
            // The flag is tested rather than `cancelled`: a timer that had already expired when
            // the stop came reports no error.
            if (_stopRequested)
                break;
            std::optional<std::string> attempt = co_await Open();
            if (!attempt) {
                reconnected = true;
                break;
            }
            lastError = *attempt;
            LogWarning("A reconnect attempt failed: " + lastError);
        }
        // A stop during an attempt lands here too, as Open() fails for it and the loop then breaks
        // or runs out.
        if (_stopRequested) {
            Finish(std::nullopt);
            co_return;
        }
        // The message given to Closed is the error of the last attempt, not the loss that began
        // the reconnecting.
        if (!reconnected) {
            Finish(lastError);
            co_return;
        }
        _state = HubConnectionState::Connected;
        Raise(_events.Reconnected, "Reconnected");
    }
}

void HubConnection::Abandon(const std::exception_ptr& fault) {
    // Nothing should get here; if something does, end the connection cleanly so that nobody
    // waits on it forever.
    std::string reason = "the hub connection failed";
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& e) {
        reason += std::string(": ") + e.what();
    } catch (...) {
    }
    LogError(reason);
    // Run() is gone, so the teardown RunSession() would have done happens here. Aborting the
    // transport releases the loops that still hold the session.
    if (_session && !_session->ended) {
        _session->ended = true;
        _session->keepAlive.cancel();
        _session->serverTimeout.cancel();
        _session->closeDeadline.cancel();
        _session->transport->Abort();
    }
    FailPending(reason);
    for (auto& waiter : std::exchange(_startWaiters, {}))
        waiter.TrySetResult(Engine::Error{reason});
    Finish(reason);
}

// The common end of a run; without a message the end was orderly. State and _running change first,
// so a handler or waiter can start the connection again. Closed is raised before the stop
// completes, so whoever awaited the stop knows that its handler has returned.
void HubConnection::Finish(const std::optional<std::string>& closedMessage) {
    _state = HubConnectionState::Closed;
    _running = false;
    _session.reset();
    Raise(_events.Closed, "Closed", closedMessage);
    for (auto& waiter : std::exchange(_stopWaiters, {}))
        waiter.TrySetResult(Engine::Ok());
}

// Makes one attempt and returns nothing on success or the reason on failure. A failed attempt
// leaves its session ended and its socket closed.
asio::awaitable<std::optional<std::string>> HubConnection::Open() {
    if (_stopRequested)
        co_return std::string("the hub connection was stopped");
    auto session = std::make_shared<Session>(_strand, MakeTransport());
    // Stored before the first wait, so that StopAsync() can abort an attempt still in progress.
    _session = session;

    // One deadline covers lookup, TCP, TLS, the upgrade and the handshake.
    auto deadline = std::make_shared<asio::steady_timer>(_strand, _options.HandshakeTimeout);
    deadline->async_wait([session](const error_code& error) {
        // Cancelling cannot recall a timer that has already expired; its handler still runs
        // without an error. The flags keep it from aborting a session that has just connected or
        // ended.
        if (!error && !session->connected && !session->ended) {
            session->abortReason = "the handshake timed out";
            session->transport->Abort();
        }
    });

    error_code error;
    std::optional<std::string> failure;
    co_await session->transport->Open(_uri, _options.MaxMessageBytes, error);
    if (!error) {
        const std::string handshake = HandshakeRequest();
        // Written straight to the transport: Send() refuses until `connected` is set, and the
        // handshake goes out as text, unlike later frames.
        co_await session->transport->Write(handshake, true, error);
    }
    while (!error && !session->connected) {
        beast::flat_buffer buffer;
        co_await session->transport->Read(buffer, error);
        if (error)
            break;
        Append(session->received, buffer);
        auto reply = ParseHandshakeReply(session->received, _options.MaxMessageBytes);
        if (!reply) {
            failure = reply.Error();
            break;
        }
        if (!reply.Value())
            continue;  // the reply goes on in the next frame
        if (!reply.Value()->Error.empty()) {
            failure = "the server refused the handshake: " + reply.Value()->Error;
            break;
        }
        // If 40 bytes have arrived and the reply took 3 of them, the other 37 stay in `received`
        // and are handled first by RunSession().
        session->received.erase(0, reply.Value()->Consumed);  // what follows is messages
        session->connected = true;
    }
    deadline->cancel();
    // A stop overrides even a handshake that has just succeeded, so no session starts after it.
    if (_stopRequested) {
        failure = "the hub connection was stopped";
    } else if (error && !failure) {
        // After a time-out the read reports just a closed or cancelled socket; abortReason says
        // why.
        failure = session->abortReason.value_or("the hub connection could not be opened: " +
                                                error.message());
    }
    if (failure) {
        session->ended = true;
        session->transport->Abort();
        co_return failure;
    }
    co_return std::nullopt;
}

asio::awaitable<HubConnection::SessionEnd> HubConnection::RunSession(
    std::shared_ptr<Session> session) {
    auto self = shared_from_this();
    // Both times start now; left at their defaults they would make the keep-alive and the server
    // time-out due at once.
    session->lastSend = session->lastReceive = Clock::now();
    asio::co_spawn(_strand, KeepAlive(session), LogFault("The keep-alive"));
    asio::co_spawn(_strand, WatchServer(session), LogFault("The server time-out"));

    SessionEnd end;
    bool open = ProcessReceived(*session, end);  // bytes that came with the handshake reply
    while (open) {
        beast::flat_buffer buffer;
        error_code error;
        co_await session->transport->Read(buffer, error);
        if (error) {
            // Once a stop was requested, a failing read is the expected end: the close was
            // completed, or the wait for it was cut short.
            if (_stopRequested) {
                end.Kind = EndKind::Stopped;
                end.Reason = "the hub connection was stopped";
            } else {
                end.Kind = EndKind::Lost;
                end.Reason = session->abortReason.value_or("the hub connection was lost: " +
                                                           error.message());
            }
            break;
        }
        Append(session->received, buffer);
        open = ProcessReceived(*session, end);
    }
    // `ended` comes first: the cancelled timers wake their loops, which test it to leave.
    session->ended = true;
    session->keepAlive.cancel();
    session->serverTimeout.cancel();
    session->closeDeadline.cancel();
    session->transport->Abort();
    co_return end;
}

// Takes the complete messages out of `received` and keeps the rest for the next read. With 10
// bytes, a 1-byte prefix and a length of 6, the offset moves to 7; if the last 3 bytes are an
// unfinished message, they stay. Returns false when the session must end, with `end` filled in.
bool HubConnection::ProcessReceived(Session& session, SessionEnd& end) {
    std::string& data = session.received;
    std::size_t offset = 0;
    bool open = true;
    while (open && offset < data.size()) {
        const FrameHeader header =
            ReadFrameHeader(data.data() + offset, data.size() - offset, _options.MaxMessageBytes);
        if (header.Status == FrameStatus::NeedMore)
            break;
        // With a bad length the start of the next message is unknown, so reading cannot go on. The
        // end counts as Lost, which allows a reconnect.
        if (header.Status == FrameStatus::Malformed) {
            end.Kind = EndKind::Lost;
            end.Reason = "protocol error: a message length is malformed or too large";
            LogError("A message length was malformed or too large; the connection is closed");
            open = false;
            break;
        }
        session.lastReceive = Clock::now();
        // Points into `received`, which must therefore stay unchanged until the loop is over; that
        // is why the erase comes after it.
        const char* body = data.data() + offset + header.PrefixBytes;
        offset += header.PrefixBytes + header.Length;
        Engine::Result<HubMessage> message =
            DecodeMessage(body, header.Length, _options.MaxMessageBytes);
        // The length was good, so the offset already stands at the next message and only this one
        // is skipped.
        if (!message) {
            LogWarning("A message that could not be read was dropped (" + message.Error() + ")");
            continue;
        }
        open = HandleMessage(session, message.Value(), end);
    }
    data.erase(0, offset);
    return open;
}

// Runs on the read loop, so a slow handler delays all later messages. A message must carry the
// fields its type uses, as they are dereferenced here: the id of a completion, the text of an
// error. Only a close message returns false.
bool HubConnection::HandleMessage(Session& session, HubMessage& message, SessionEnd& end) {
    switch (message.Type) {
        case MessageType::Invocation:
            Dispatch(message);
            if (message.InvocationId) {
                // Handlers here return nothing, so a call that wants a result is refused.
                Send(_session, EncodeCompletionError(*message.InvocationId,
                                                     "Client didn't provide a result."));
            }
            return true;
        case MessageType::Completion: {
            auto found = _pending.find(*message.InvocationId);
            if (found == _pending.end()) {
                LogWarning("A completion for an unknown invocation was dropped");
                return true;
            }
            // Taken out of the table before the callback, so that a second completion with this id
            // counts as unknown.
            Pending pending = std::move(found->second);
            _pending.erase(found);
            InvocationOutcome outcome;
            // A completion with neither error nor result leaves both fields at their defaults;
            // that is how a method without a return value ends.
            if (message.Kind == CompletionKind::Error) {
                outcome.Error = "the server failed " + pending.Method + ": " + *message.Error;
            } else if (message.Kind == CompletionKind::Result) {
                outcome.Result = message.Result;
            }
            pending.Done(outcome);
            return true;
        }
        // The reason text is used for pending calls and for the Reconnecting event; ServerError
        // keeps just what the server said, for Closed.
        case MessageType::Close:
            end.Kind = EndKind::ServerClosed;
            end.ServerError = message.Error;
            end.AllowReconnect = message.AllowReconnect;
            end.Reason = message.Error ? "the server closed the connection: " + *message.Error
                                       : std::string("the server closed the connection");
            return false;
        case MessageType::StreamItem:
            LogWarning("A stream item was refused: this client starts no streams");
            return true;
        default:
            // Pings only keep the connection alive; stream invocations, cancellations, acks,
            // sequence messages and unknown types are not used by this client.
            (void)session;
            return true;
    }
}

void HubConnection::Dispatch(const HubMessage& message) {
    // The handler is copied under the lock and called outside it, so it may itself register
    // handlers without a deadlock, and replacing it meanwhile does not destroy the copy in use.
    RawHandler handler;
    {
        std::lock_guard lock(_handlersMutex);
        auto found = _handlers.find(message.Target);
        if (found != _handlers.end())
            handler = found->second;
    }
    if (!handler) {
        Engine::Log::Verbose("[ HubConnection ] No handler for " + message.Target);
        return;
    }
    // The boundary: nothing a handler or a malformed argument throws reaches the read loop. The
    // log names the method and the kind of fault, never the payload.
    try {
        handler(*message.Arguments);
    } catch (const msgpack::type_error&) {
        LogError("The arguments of " + message.Target +
                 " do not have the expected shape; the message was dropped");
    } catch (const nlohmann::json::exception& e) {
        LogError("The message of " + message.Target + " is not valid JSON (error " +
                 std::to_string(e.id) + "); it was dropped");
    } catch (const std::exception& e) {
        LogError("The handler of " + message.Target + " failed: " + e.what() +
                 "; the message was dropped");
    } catch (...) {
        LogError("The handler of " + message.Target + " failed; the message was dropped");
    }
}

// Strand only. Frames for a session that is not open, or is already closing, are dropped without a
// word; BeginInvocation() tests for this beforehand to give its caller an error.
void HubConnection::Send(const std::shared_ptr<Session>& session, std::string bytes) {
    if (!session || session->ended || !session->connected || session->closing)
        return;
    session->writes.push_back(std::move(bytes));
    session->lastSend = Clock::now();
    if (!session->writing) {
        session->writing = true;
        asio::co_spawn(_strand, WriteLoop(session), LogFault("Sending"));
    }
}

// Sends the queue one frame at a time, then the WebSocket close if one was asked for. Frames
// queued during a write are picked up by the same loop.
asio::awaitable<void> HubConnection::WriteLoop(std::shared_ptr<Session> session) {
    auto self = shared_from_this();
    while (!session->ended && !session->writes.empty()) {
        // Moved into the coroutine frame, where the bytes stay put until the write is done.
        std::string bytes = std::move(session->writes.front());
        session->writes.pop_front();
        error_code error;
        co_await session->transport->Write(bytes, false, error);
        if (error) {
            // If the session has already ended, the error merely follows from its abort. Otherwise
            // the abort makes the pending read fail, and RunSession() reports this reason.
            if (!session->ended) {
                session->abortReason = "sending failed: " + error.message();
                session->transport->Abort();
            }
            break;
        }
    }
    // Tested after the loop, because a stop may arrive during the last write.
    if (session->closing && !session->ended) {
        session->closeDeadline.expires_after(_options.CloseTimeout);
        session->closeDeadline.async_wait([session](const error_code& error) {
            if (!error)
                session->transport->Abort();  // the server did not answer the close
        });
        error_code error;
        co_await session->transport->Close(error);
    }
    session->writing = false;
}

// Sends a ping when nothing else was queued for a whole interval. With 15 s and a frame queued at
// second 10, the loop wakes at 15, finds the due time moved to 25 and sleeps again, so Send() need
// not touch the timer.
asio::awaitable<void> HubConnection::KeepAlive(std::shared_ptr<Session> session) {
    auto self = shared_from_this();
    const std::string ping = EncodePing();
    while (!session->ended && !session->closing) {
        const Clock::time_point due = session->lastSend + _options.KeepAliveInterval;
        if (Clock::now() >= due) {
            // Send() renews lastSend, so the next pass computes a later due time and waits.
            Send(session, ping);
            continue;
        }
        session->keepAlive.expires_at(due);
        error_code cancelled;
        auto token = asio::redirect_error(asio::use_awaitable, cancelled);
        co_await session->keepAlive.async_wait(token);
    }
}

// Works like KeepAlive() but on received messages, and goes on while the connection is closing. A
// message that arrives during the sleep moves the due time, which is worked out again on waking.
asio::awaitable<void> HubConnection::WatchServer(std::shared_ptr<Session> session) {
    auto self = shared_from_this();
    while (!session->ended) {
        const Clock::time_point due = session->lastReceive + _options.ServerTimeout;
        if (Clock::now() >= due) {
            session->abortReason = "the server sent nothing for " +
                                   std::to_string(_options.ServerTimeout.count()) + " ms";
            session->transport->Abort();
            co_return;
        }
        session->serverTimeout.expires_at(due);
        error_code cancelled;
        auto token = asio::redirect_error(asio::use_awaitable, cancelled);
        co_await session->serverTimeout.async_wait(token);
    }
}

// The server may have carried out such a call before the connection ended; the caller learns only
// that no answer came. The table is emptied first, so each call is answered once.
void HubConnection::FailPending(const std::string& reason) {
    auto pending = std::exchange(_pending, {});
    for (auto& [id, call] : pending)
        call.Done(InvocationOutcome{
            "the call of " + call.Method + " ended with the connection: " + reason, nullptr});
}

}  // namespace Integration::Hub
