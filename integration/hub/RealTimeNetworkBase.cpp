/*
 * Keeps a hub connection going: creates it, answers its events with a Join and the owner's
 * callbacks, and builds a new one after it closes. Connect and the reconnect loop both go through
 * SetupHub, which gives the connection a fresh generation; the handlers from MakeEvents drop
 * events of an older one. A connected event leads to OnConnected, a closed one to OnClosed and
 * InitializeClientAsync. _mutex guards the address, timings, hub and callback lists, and callbacks
 * run on copies outside that lock. UpdateUri has to succeed before Connect can create anything.
 */
#include "integration/hub/RealTimeNetworkBase.h"

#include <utility>  // before asio: Boost 1.74's awaitable.hpp uses std::exchange

#include <exception>
#include <stdexcept>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "integration/address/AddressInfo.h"
#include "integration/hub/packets/Join.h"

namespace Tamsel::Network::RealTime::Integration {

namespace asio = boost::asio;
namespace Hub = ::Integration::Hub;
using ::RealTime::Gateway::Shared::JoinResponse;

namespace {

/// The completion of a detached coroutine: a fault that escaped it is logged.
auto LogFault(const char* what) {
    // The handler also runs after a normal end, then with a null fault. It keeps only the pointer
    // `what`, so the text must outlive the coroutine, as a literal does.
    return [what](const std::exception_ptr& fault) {
        if (!fault)
            return;
        try {
            std::rethrow_exception(fault);
        } catch (const std::exception& e) {
            Engine::Log::Exception(std::string(what) + ": " + e.what());
        } catch (...) {
            Engine::Log::Exception(std::string(what) + ": unknown fault");
        }
    };
}

}  // namespace

Hub::HubConnectionOptions RealTimeNetworkTimings::DefaultConnectionOptions() {
    Hub::HubConnectionOptions options;
    // 30 attempts a second apart, then the slot that ends reconnecting.
    options.ReconnectDelays.assign(30, std::chrono::milliseconds(1000));
    options.ReconnectDelays.push_back(std::nullopt);
    return options;
}

RealTimeNetworkBase::RealTimeNetworkBase() {
    // The defaults go in first, so isConnect is already up to date when callbacks added by Connect
    // run.
    _startConnectedCallback.push_back([] { isConnect = true; });
    _startConnectFailCallback.push_back([] { isConnect = false; });
    _reconnectedCallback.push_back([] { isConnect = true; });
    _reconnectFailCallback.push_back([] { isConnect = false; });
    _reconnectingCallback.push_back([] { isConnect = false; });
    _exceptionFailAction.push_back([] { isConnect = false; });
}

RealTimeNetworkBase::~RealTimeNetworkBase() {
    _shutdownCancellation.Cancel();
    ++*_generation;  // whatever is still in flight belongs to no current connection now
    std::shared_ptr<Hub::HubConnection> hub;
    std::chrono::milliseconds closeTimeout;
    {
        std::lock_guard lock(_mutex);
        // Moved out under the lock, so that the stop and the wait below run without holding
        // _mutex.
        hub = std::move(_gameHub);
        closeTimeout = _timings.Connection.CloseTimeout;
    }
    // On the hub's own thread this wait would block the very thread that has to carry out the
    // stop, so it is skipped there. Elsewhere it is bounded by the close timeout plus one second.
    if (hub && _io && !_io->IsCurrentThread())
        (void)hub->StopAsync().WaitFor(closeTimeout + std::chrono::seconds(1));
    hub.reset();
    _io.reset();  // joins the hub's thread; work still pending is dropped
}

// SetupHub creates the thread in the same way under the same mutex, so whichever comes first makes
// the only one.
asio::any_io_executor RealTimeNetworkBase::Executor() {
    std::lock_guard lock(_mutex);
    if (!_io)
        _io = std::make_unique<Hub::HubIoThread>();
    return _io->Executor();
}

Hub::HubConnectionState RealTimeNetworkBase::ConnectionState() const {
    std::shared_ptr<Hub::HubConnection> hub = GameHub();
    return hub ? hub->State() : Hub::HubConnectionState::Initial;
}

std::shared_ptr<Hub::HubConnection> RealTimeNetworkBase::GameHub() const {
    std::lock_guard lock(_mutex);
    return _gameHub;
}

std::optional<std::string> RealTimeNetworkBase::GetJWT() const {
    std::function<std::string()> getter;
    {
        // The getter is copied and called after the lock is released, because it may call back
        // into this object and _mutex is not recursive.
        std::lock_guard lock(_mutex);
        getter = _getJWTAction;
    }
    if (!getter)
        return std::nullopt;
    return getter();
}

void RealTimeNetworkBase::SetGetJWTAction(std::function<std::string()> getter) {
    std::lock_guard lock(_mutex);
    _getJWTAction = std::move(getter);
}

Engine::Result<void> RealTimeNetworkBase::UpdateUri(std::string_view url) {
    std::string text = ProtocolType == ProtocolTypes::HTTP ? "http" : "https";
    text += "://";
    text += url;
    text += "/";
    text += _hubPath();
    Engine::Result<Hub::HubUri> parsed = Hub::HubUri::Parse(text);
    if (!parsed)
        return Engine::Error{parsed.Error()};
    if (!parsed->Secure && !::Tamsel::Network::Integration::IsLoopbackHost(parsed->Host)) {
        // Join carries the login token.
        Engine::Log::Warning("[ RealTimeNetworkBase ] " + parsed->HostHeader() +
                             " is reached without TLS: the login token travels unencrypted");
    }
    std::lock_guard lock(_mutex);
    _uri = std::move(parsed).Value();
    return Engine::Ok();
}

std::string RealTimeNetworkBase::Uri() const {
    std::lock_guard lock(_mutex);
    return _uri ? _uri->Text : std::string();
}

void RealTimeNetworkBase::Configure(RealTimeNetworkTimings timings) {
    std::lock_guard lock(_mutex);
    _timings = std::move(timings);
}

// The check holds the shared counter and not this, so it may outlive the client; the destructor
// counts up, which turns it false.
std::function<bool()> RealTimeNetworkBase::CurrentConnectionCheck() const {
    return
        [generation = _generation, now = _generation->load()] { return generation->load() == now; };
}

void RealTimeNetworkBase::Connect(Action startConnectedCallback, Action startConnectFailCallback,
                                  Action reconnectedCallback, Action reconnectFailCallback,
                                  Action reconnectingCallback,
                                  JoinCompleteAction joinCompleteCallback, Action preJoinCallback,
                                  Action exceptionFailAction) {
    // While this is set, InitializeClientAsync returns at once, so a close reported by the
    // previous connection during the swap starts no reconnect loop.
    _isSelfDisConnected = true;
    if (std::shared_ptr<Hub::HubConnection> previous = GameHub())
        previous->Stop();
    std::shared_ptr<Hub::HubConnection> hub = SetupHub();
    // The next join counts as a first connection again: it reports through the start-connected
    // callbacks, and an error before it through the start-fail ones.
    _startConnected = false;
    {
        std::lock_guard lock(_mutex);
        auto add = [](auto& field, auto callback) {
            // An empty callback is left out, since calling an empty std::function throws. Nothing
            // is replaced: passing the same callback to two Connect calls makes it run twice per
            // event.
            if (callback)
                field.push_back(std::move(callback));
        };
        add(_startConnectedCallback, std::move(startConnectedCallback));
        add(_startConnectFailCallback, std::move(startConnectFailCallback));
        add(_reconnectedCallback, std::move(reconnectedCallback));
        add(_reconnectFailCallback, std::move(reconnectFailCallback));
        add(_reconnectingCallback, std::move(reconnectingCallback));
        add(_joinCompleteCallback, std::move(joinCompleteCallback));
        add(_preJoinCallback, std::move(preJoinCallback));
        add(_exceptionFailAction, std::move(exceptionFailAction));
    }
    // Null when no address is set; the callbacks above are held all the same.
    if (hub)
        hub->Start();
    _isSelfDisConnected = false;
}

void RealTimeNetworkBase::Close() {
    // Stays set until the next Connect, so the closed event that follows finds reconnecting
    // switched off.
    _isSelfDisConnected = true;
    if (std::shared_ptr<Hub::HubConnection> hub = GameHub())
        hub->Stop();
}

Hub::HubCompletion<void> RealTimeNetworkBase::ShutdownAsync() {
    // Cancelling comes before the stop, so the reconnect loop finds its condition false, and a
    // wait between two attempts is cut short.
    _shutdownCancellation.Cancel();
    std::shared_ptr<Hub::HubConnection> hub = GameHub();
    if (!hub)
        return Hub::HubCompletion<void>::Completed(Engine::Ok());
    return hub->StopAsync();
}

std::shared_ptr<Hub::HubConnection> RealTimeNetworkBase::SetupHub(
    std::optional<std::uint64_t> onlyIfGeneration) {
    // Held until the registrations at the end are done, because AddNotification looks up the
    // current hub again and must find this one. PacketNotifySubscription must therefore not lead
    // back into SetupHub on the same thread: this mutex is not recursive.
    std::lock_guard setup(_setupMutex);
    std::shared_ptr<Hub::HubConnection> hub;
    std::shared_ptr<Hub::HubConnection> replaced;
    {
        std::lock_guard lock(_mutex);
        // Check and increment share one lock, so no Connect can slip in between. A loop holding
        // generation 3 that finds 4 here gives up.
        if (onlyIfGeneration && _generation->load() != *onlyIfGeneration)
            return nullptr;
        if (!_uri) {
            Engine::Log::Error("[ RealTimeNetworkBase ] No hub address: UpdateUri must come first");
            return nullptr;
        }
        if (!_io)
            _io = std::make_unique<Hub::HubIoThread>();
        // From here on, events of the older connection fail IsCurrent, even before it is stopped.
        const std::uint64_t generation = ++*_generation;
        hub = Hub::HubConnection::Create(_io->Executor(), *_uri, _timings.Connection,
                                         MakeEvents(generation));
        replaced = std::exchange(_gameHub, hub);
    }
    if (replaced)
        replaced->Stop();  // a replaced connection must not live on beside the new one
    // Runs with _mutex released, since AddNotification takes it through GameHub, and before the
    // caller starts the hub.
    PacketNotifySubscription();
    return hub;
}

// Ties each handler to the generation its connection was created with: events from generation 4
// are dropped once 5 is current. The handlers hold a plain this, so they must not run after the
// client is gone.
Hub::HubConnectionEvents RealTimeNetworkBase::MakeEvents(std::uint64_t generation) {
    Hub::HubConnectionEvents events;
    events.Connected = [this, generation] {
        if (IsCurrent(generation))
            asio::co_spawn(Executor(), OnConnected(generation), LogFault("OnConnected"));
    };
    events.Error = [this, generation](const std::string& message) {
        if (IsCurrent(generation))
            OnError(message);
    };
    events.Closed = [this, generation](const std::optional<std::string>&) {
        if (IsCurrent(generation))
            OnClosed(generation);
    };
    events.Reconnected = [this, generation] {
        if (IsCurrent(generation))
            OnReconnected(generation);
    };
    events.Reconnecting = [this, generation](const std::string& message) {
        if (IsCurrent(generation))
            OnReconnecting(message);
    };
    return events;
}

asio::awaitable<void> RealTimeNetworkBase::OnConnected(std::uint64_t generation) {
    Engine::Log::Info("OnConnected");
    std::optional<std::string> failure;
    try {
        // Read before the join: false for the first join since Connect, true for a connection the
        // reconnect loop made after an earlier success. It decides both what Join is told and
        // which callbacks run.
        const bool reconnect = _startConnected.load();
        co_await SendJoin(reconnect);
        if (!IsCurrent(generation))
            co_return;  // replaced while joining: the new connection reports for itself
        if (reconnect) {
            if (!PostToMain(Copy(_reconnectedCallback)))
                throw std::runtime_error(
                    "the reconnected callback could not reach the main thread");
        } else {
            if (!PostToMain(Copy(_startConnectedCallback)))
                throw std::runtime_error(
                    "the start-connected callback could not reach the main thread");
            // Set only once the callbacks are queued, so a failed first join leaves the next
            // attempt a first connection too.
            _startConnected = true;
        }
    } catch (const std::exception& e) {
        // Only the text is kept, because co_await is not allowed inside a catch handler and the
        // wait below needs it.
        failure = e.what();
    } catch (...) {
        failure = "the join step failed";
    }
    if (!failure)
        co_return;

    // The tenth failure makes 10, resets the count to 0 and runs the actions. A successful join
    // leaves the count alone, so the ten need not be consecutive.
    if (++failCount > 9) {
        failCount = 0;
        // Runs here, on the hub's thread, as the owner expects of this action.
        for (const Action& action : Copy(_exceptionFailAction)) {
            // A std::exception from one action is logged, so the remaining actions and the delayed
            // close still follow.
            try {
                action();
            } catch (const std::exception& e) {
                Engine::Log::Exception(std::string("[ RealTimeNetworkBase ] ") + e.what());
            }
        }
    }
    Engine::Log::Error(*failure);
    std::chrono::milliseconds delay;
    {
        std::lock_guard lock(_mutex);
        delay = _timings.JoinFailureDelay;
    }
    co_await Wait(delay, false);
    // Close acts on whichever connection is current, so without this second check it could close
    // one that Connect made during the wait.
    if (IsCurrent(generation))
        Close();  // closed by the client itself, so no reconnect loop follows
}

asio::awaitable<void> RealTimeNetworkBase::SendJoin(bool reconnect) {
    ::Network::RealTime::Packets::Join join(PreJoinAction());
    // The callbacks passed along are snapshots; one added while this Join is under way is first
    // used by the next.
    co_await join.Send(*this, reconnect, JoinComplete());
}

// Before the first completed join since Connect an error counts as a failed start, afterwards as a
// failed reconnect.
void RealTimeNetworkBase::OnError(const std::string& message) {
    Engine::Log::Info("OnError");
    Engine::Log::Info(message);
    (void)PostToMain(Copy(_startConnected ? _reconnectFailCallback : _startConnectFailCallback));
}

void RealTimeNetworkBase::OnReconnecting(const std::string& message) {
    Engine::Log::Info("서버에 다시 연결 중입니다.");
    Engine::Log::Info(message);
    (void)PostToMain(Copy(_reconnectingCallback));
}

// The same connection came back by itself. Its callbacks are queued before the Join goes out,
// whereas OnConnected waits for the Join first; a Join that fails here is logged and does not
// count in failCount.
void RealTimeNetworkBase::OnReconnected(std::uint64_t generation) {
    Engine::Log::Info("서버에 다시 연결 되었습니다.");
    (void)PostToMain(Copy(_reconnectedCallback));
    (void)generation;
    asio::co_spawn(Executor(), SendJoin(true), LogFault("Join after reconnecting"));
}

void RealTimeNetworkBase::OnClosed(std::uint64_t generation) {
    Engine::Log::Info("disconnected from the server.");
    asio::co_spawn(Executor(), InitializeClientAsync(generation), LogFault("The reconnect loop"));
}

asio::awaitable<void> RealTimeNetworkBase::InitializeClientAsync(std::uint64_t generation) {
    if (_isSelfDisConnected)
        co_return;
    // The generation this loop may replace; it moves on with each attempt.
    std::uint64_t expected = generation;
    while (!_shutdownCancellation.IsCancellationRequested()) {
        Engine::Log::Info("Connecting to the server...");
        // A Connect meanwhile made its own connection: that one is in charge now.
        std::shared_ptr<Hub::HubConnection> hub = SetupHub(expected);
        if (!hub)
            co_return;
        // SetupHub has counted up, so the old number would make the loop's next attempt end with
        // null.
        expected = _generation->load();
        Hub::HubCompletion<void> started = hub->StartAsync();
        Engine::Result<void> result = co_await started.Async();
        if (result) {
            Engine::Log::Info("Connection is established.");
            // The loop ends on success; a later close of the new connection starts another through
            // OnClosed.
            co_return;
        }
        Engine::Log::Error(result.Error());
        Engine::Log::Info("Failed to connect to the server. Retry after 2 seconds...");
        std::chrono::milliseconds delay;
        {
            std::lock_guard lock(_mutex);
            delay = _timings.ReconnectLoopDelay;
        }
        co_await Wait(delay, true);
    }
}

asio::awaitable<void> RealTimeNetworkBase::Wait(std::chrono::milliseconds delay, bool cancellable) {
    // Shared with the cancel handlers below, so the timer still exists if one of them runs after
    // this coroutine has ended.
    auto timer = std::make_shared<asio::steady_timer>(co_await asio::this_coro::executor, delay);
    ::Integration::CancellationToken::Registration registration;
    if (cancellable) {
        // A steady_timer is not thread-safe and shutdown may come from another thread, so the
        // cancel is posted to the timer's own executor.
        registration = _shutdownCancellation.Token().Register(
            [timer] { asio::post(timer->get_executor(), [timer] { timer->cancel(); }); });
    }
    boost::system::error_code cancelled;
    // A cancelled wait yields an error code instead of an exception and simply returns early; the
    // caller checks what to do next.
    auto token = asio::redirect_error(asio::use_awaitable, cancelled);
    co_await timer->async_wait(token);
}

// One queued job runs the whole list in order, on its own copy, so a later Connect cannot change
// it.
bool RealTimeNetworkBase::PostToMain(const std::vector<Action>& callbacks) {
    Engine::Result<void> posted = Engine::MainThreadQueue::Main().Post([callbacks] {
        for (const Action& callback : callbacks)
            callback();
    });
    return posted.Ok();
}

// Takes a reference to the member list and reads it only under the lock; copying it at the call
// site would race with Connect.
std::vector<RealTimeNetworkBase::Action> RealTimeNetworkBase::Copy(
    const std::vector<Action>& callbacks) const {
    std::lock_guard lock(_mutex);
    return callbacks;
}

RealTimeNetworkBase::Action RealTimeNetworkBase::PreJoinAction() const {
    std::vector<Action> callbacks = Copy(_preJoinCallback);
    // An empty function tells the receiver that there is no callback, which a wrapper around an
    // empty list would hide.
    if (callbacks.empty())
        return {};
    return [callbacks] {
        for (const Action& callback : callbacks)
            callback();
    };
}

// Takes the lock itself because Copy handles only lists of Action; otherwise it works like
// PreJoinAction.
RealTimeNetworkBase::JoinCompleteAction RealTimeNetworkBase::JoinComplete() const {
    std::vector<JoinCompleteAction> callbacks;
    {
        std::lock_guard lock(_mutex);
        callbacks = _joinCompleteCallback;
    }
    if (callbacks.empty())
        return {};
    return [callbacks](const JoinResponse& response) {
        for (const JoinCompleteAction& callback : callbacks)
            callback(response);
    };
}

}  // namespace Tamsel::Network::RealTime::Integration
