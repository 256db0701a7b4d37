// The real-time hub client: keeps one connection to the gateway's hub, sends Join on every
// connection, serves the server's notifications and reconnects on its own.
//
//   auto& hub = RealTimeNetworkHandler::Instance();
//   hub.SetGetJWTAction([jwt] { return jwt; });
//   if (auto ok = hub.UpdateUri("gateway.example:443"); !ok) { ... }
//   hub.Connect(onConnected, onConnectFail, onReconnected, onReconnectFail, onReconnecting,
//               onJoinComplete, onPreJoin, onExceptionFail);
//
// Callbacks: Connect adds its callbacks after those already held (each kind starts with a
// default that keeps isConnected() up to date). All of them run on the main thread through
// Engine::MainThreadQueue::Main(), in the order they were handed over, except two that run on
// the hub's thread: the pre-join callback (just before each Join goes out; what it throws fails
// the join step) and the exception-fail action (on every tenth failed join step).
//
// Reconnecting: after a lost connection the hub connection itself retries 30 times, a second
// apart. When a connection closes (the server closed it, or those retries ran out) a fresh one
// is tried every 2 seconds until one connects or ShutdownAsync is called. A connection the
// client closes itself (Close, a failed join step) is not retried.
//
// Each connection has a generation: events of a connection that has been replaced are
// ignored, and the replaced connection is stopped.
#pragma once
#include <utility>  // before asio: Boost 1.74's awaitable.hpp uses std::exchange

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/asio/awaitable.hpp>

#include "engine/Result.h"
#include "integration/hub/HubConnection.h"
#include "integration/hub/HubIoThread.h"
#include "integration/hub/HubRecords.h"
#include "integration/rpc/CancellationToken.h"

namespace Tamsel::Network::RealTime::Integration {

enum class ProtocolTypes { HTTP = 1, HTTPS = 2 };

/// The hub client's waits. The defaults are the shipped ones; tests shorten them.
struct RealTimeNetworkTimings {
    /// The hub connection's own options: its reconnect slots (30 of 1 s, then none) and its
    /// handshake, keep-alive and server time-outs.
    ::Integration::Hub::HubConnectionOptions Connection = DefaultConnectionOptions();
    /// The wait after a failed join step before the connection is closed.
    std::chrono::milliseconds JoinFailureDelay{1000};
    /// The wait between two attempts of the reconnect loop.
    std::chrono::milliseconds ReconnectLoopDelay{2000};

    static ::Integration::Hub::HubConnectionOptions DefaultConnectionOptions();
};

class RealTimeNetworkBase {
public:
    using Action = std::function<void()>;
    using JoinCompleteAction =
        std::function<void(const ::RealTime::Gateway::Shared::JoinResponse&)>;

    RealTimeNetworkBase();
    /// Stops the connection and the hub's thread. Call ShutdownAsync and wait for it first: a
    /// reconnect in flight must not run into a half-destroyed client.
    virtual ~RealTimeNetworkBase();
    RealTimeNetworkBase(const RealTimeNetworkBase&) = delete;
    RealTimeNetworkBase& operator=(const RealTimeNetworkBase&) = delete;

    /// The connected flag the default callbacks keep (set on the main thread).
    static bool isConnected() { return isConnect.load(); }
    /// The current connection's state; Initial when there is none.
    ::Integration::Hub::HubConnectionState ConnectionState() const;
    /// The current connection; null before the first Connect.
    std::shared_ptr<::Integration::Hub::HubConnection> GameHub() const;
    /// The operating-system code sent to the servers.
    static std::string OsType() { return "Android"; }

    /// The JWT from the getter; nullopt when no getter is set.
    std::optional<std::string> GetJWT() const;
    /// Replaces the JWT getter (the server connector sets it after each login). Any thread.
    void SetGetJWTAction(std::function<std::string()> getter);

    /// Sets the hub address to ProtocolType's scheme, "://", `url`, "/" and the hub path. An
    /// empty `url` (or any text that is not an address) fails and leaves the address as it was.
    [[nodiscard]] Engine::Result<void> UpdateUri(std::string_view url);
    /// The hub address text; empty before UpdateUri.
    std::string Uri() const;

    /// Starts a connection, replacing (and stopping) the current one; the callbacks are added
    /// to those already held. Needs an address (UpdateUri).
    void Connect(Action startConnectedCallback = {}, Action startConnectFailCallback = {},
                 Action reconnectedCallback = {}, Action reconnectFailCallback = {},
                 Action reconnectingCallback = {}, JoinCompleteAction joinCompleteCallback = {},
                 Action preJoinCallback = {}, Action exceptionFailAction = {});

    /// Closes the connection without reconnecting.
    void Close();
    void CloseOnQuit() { Close(); }

    /// Ends the reconnect loop for good and closes the connection; the completion ends once it
    /// is closed.
    ::Integration::Hub::HubCompletion<void> ShutdownAsync();

    /// Serves a notification of Network::RealTime::Packets on the current connection, under
    /// its class name.
    template <typename TNotification>
    void AddNotification(std::shared_ptr<TNotification> notification) {
        using Notify = typename TNotification::NotifyType;
        std::shared_ptr<::Integration::Hub::HubConnection> hub = GameHub();
        if (!hub || !notification)
            return;
        hub->template On<Notify>(notification->Name(),
                                 [notification](const std::optional<Notify>& notify) {
                                     notification->Notification(notify ? &*notify : nullptr);
                                 });
    }

    /// Called for every new connection, before it starts, to register its notifications.
    virtual void PacketNotifySubscription() {}

    /// Replaces the waits; call before Connect.
    void Configure(RealTimeNetworkTimings timings);

    /// Failed join steps since the last tenth one.
    int FailCount() const { return failCount.load(); }
    /// Whether a connection has joined since the last Connect.
    bool StartConnected() const { return _startConnected.load(); }

    /// A check, callable from any thread at any later time, that the current connection is
    /// still the one of now.
    std::function<bool()> CurrentConnectionCheck() const;

    /// The development real-time host; nothing reads it.
    std::string Host = "localhost";
    /// The scheme UpdateUri uses. Main thread, before UpdateUri.
    ProtocolTypes ProtocolType = ProtocolTypes::HTTPS;
    /// Run first by the handler's PacketNotifySubscription (on the thread that sets up a
    /// connection). Set it before Connect.
    Action PacketNotifySubscriptionAction;

protected:
    /// The hub's path under the server address.
    virtual std::string _hubPath() const { return {}; }

private:
    static inline std::atomic<bool> isConnect{false};

    boost::asio::any_io_executor Executor();
    /// Makes the next connection. With `onlyIfGeneration`, only while that is still the
    /// current generation (the reconnect loop must not replace a connection Connect made).
    std::shared_ptr<::Integration::Hub::HubConnection> SetupHub(
        std::optional<std::uint64_t> onlyIfGeneration = std::nullopt);
    ::Integration::Hub::HubConnectionEvents MakeEvents(std::uint64_t generation);
    bool IsCurrent(std::uint64_t generation) const { return _generation->load() == generation; }

    boost::asio::awaitable<void> OnConnected(std::uint64_t generation);
    void OnError(const std::string& message);
    void OnClosed(std::uint64_t generation);
    void OnReconnected(std::uint64_t generation);
    void OnReconnecting(const std::string& message);
    boost::asio::awaitable<void> InitializeClientAsync(std::uint64_t generation);
    boost::asio::awaitable<void> SendJoin(bool reconnect);
    boost::asio::awaitable<void> Wait(std::chrono::milliseconds delay, bool cancellable);

    /// Hands copies of the callbacks to the main thread; false when the queue refused them.
    bool PostToMain(const std::vector<Action>& callbacks);
    std::vector<Action> Copy(const std::vector<Action>& callbacks) const;
    Action PreJoinAction() const;
    JoinCompleteAction JoinComplete() const;

    mutable std::mutex _mutex;
    std::mutex _setupMutex;  // one SetupHub at a time, registrations included
    std::unique_ptr<::Integration::Hub::HubIoThread> _io;
    std::shared_ptr<::Integration::Hub::HubConnection> _gameHub;
    std::optional<::Integration::Hub::HubUri> _uri;
    RealTimeNetworkTimings _timings;
    std::function<std::string()> _getJWTAction = [] { return std::string(); };
    std::vector<Action> _startConnectedCallback;
    std::vector<Action> _startConnectFailCallback;
    std::vector<Action> _reconnectedCallback;
    std::vector<Action> _reconnectFailCallback;
    std::vector<Action> _reconnectingCallback;
    std::vector<JoinCompleteAction> _joinCompleteCallback;
    std::vector<Action> _preJoinCallback;
    std::vector<Action> _exceptionFailAction;

    // Shared by the main thread and the hub's thread.
    std::shared_ptr<std::atomic<std::uint64_t>> _generation =
        std::make_shared<std::atomic<std::uint64_t>>(0);
    std::atomic<bool> _isSelfDisConnected{false};
    std::atomic<bool> _startConnected{false};
    std::atomic<int> failCount{0};
    ::Integration::CancellationSource _shutdownCancellation;
};

}  // namespace Tamsel::Network::RealTime::Integration
