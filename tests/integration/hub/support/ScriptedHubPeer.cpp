/*
 * Accepts WebSocket clients on an io thread and plays the hub's side of the conversation from a
 * script the test sets. AcceptLoop starts a Serve coroutine per socket, which waits for the
 * handshake, then cuts the received bytes into messages that HandleMessage records and, for Join,
 * answers. The script and the records sit in State behind a mutex, while the acceptor, the
 * connections and their write queues have no lock and belong to the io thread. Calls that act on
 * those are therefore posted through OnIo and waited for.
 */
#include "tests/integration/hub/support/ScriptedHubPeer.h"

#include <utility>  // before asio: Boost 1.74's awaitable.hpp uses std::exchange

#include <deque>
#include <future>
#include <thread>
#include <type_traits>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "integration/hub/HubIoThread.h"

namespace QuillmoorTest {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using boost::system::error_code;
using tcp = asio::ip::tcp;

namespace {

using Packer = msgpack::packer<msgpack::sbuffer>;

// Returns the bytes of whatever the callback packs. Packed values can simply be joined, so a
// callback may write an array header that counts more elements than it packs, and the caller
// appends the rest; AnswerJoin and InvocationFrame rely on this.
std::string Pack(const std::function<void(Packer&)>& write) {
    msgpack::sbuffer buffer;
    Packer packer(buffer);
    write(packer);
    return std::string(buffer.data(), buffer.size());
}

// One accepted WebSocket. Writes go through a queue, since a WebSocket takes one at a time.
class PeerConnection : public std::enable_shared_from_this<PeerConnection> {
public:
    explicit PeerConnection(asio::any_io_executor executor) : executor(std::move(executor)) {}
    virtual ~PeerConnection() = default;

    virtual asio::awaitable<void> Accept(error_code& error) = 0;
    virtual asio::awaitable<void> Read(beast::flat_buffer& buffer, bool& text,
                                       error_code& error) = 0;
    virtual asio::awaitable<void> Write(const std::string& bytes, bool text, error_code& error) = 0;
    virtual void Drop() = 0;

    // Must run on the io thread, as the queue and both flags are unguarded. It queues and returns
    // without waiting for the write; on a closed connection the bytes are dropped.
    void Send(std::string bytes, bool text) {
        if (!open)
            return;
        queue.emplace_back(std::move(bytes), text);
        if (!writing) {
            // Set before the coroutine is spawned, so another Send that comes before the loop has
            // run doesn't start a second one.
            writing = true;
            asio::co_spawn(executor, WriteLoop(shared_from_this()), asio::detached);
        }
    }

    // Taking the shared_ptr by value keeps the connection alive in the coroutine's frame until the
    // last write has ended.
    static asio::awaitable<void> WriteLoop(std::shared_ptr<PeerConnection> self) {
        while (self->open && !self->queue.empty()) {
            // The message is moved into locals before the wait: Send may change the deque
            // meanwhile, and the bytes must stay in place until the write completes.
            auto [bytes, text] = std::move(self->queue.front());
            self->queue.pop_front();
            error_code error;
            co_await self->Write(bytes, text, error);
            if (error)
                break;
        }
        // Nothing suspends between finding the queue empty and this line, so on the io thread no
        // Send can slip in a message that the loop would miss.
        self->writing = false;
    }

    asio::any_io_executor executor;
    // Cleared by Drop and when Serve ends. Send, WriteLoop, PingLoop and Newest all look at it, so
    // a closed connection takes no more work.
    bool open = true;
    bool writing = false;
    std::deque<std::pair<std::string, bool>> queue;
};

// The same WebSocket code over TLS or plain TCP. Secure picks the layer below the WebSocket, and
// the requires clauses leave one matching constructor for each kind.
template <bool Secure>
class WebSocketPeer final : public PeerConnection {
    using Next =
        std::conditional_t<Secure, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

public:
    WebSocketPeer(tcp::socket socket, asio::ssl::context& tls) requires Secure
        : PeerConnection(socket.get_executor()),
          _ws(std::move(socket), tls) {}
    explicit WebSocketPeer(tcp::socket socket) requires(!Secure)
        : PeerConnection(socket.get_executor()), _ws(std::move(socket)) {}

    asio::awaitable<void> Accept(error_code& error) override {
        // With this token a failed operation fills error instead of throwing from co_await, so
        // callers must test error after the call.
        auto token = asio::redirect_error(asio::use_awaitable, error);
        if constexpr (Secure) {
            // The TLS handshake has to finish first, because the WebSocket upgrade in async_accept
            // already travels over the encrypted stream.
            co_await _ws.next_layer().async_handshake(asio::ssl::stream_base::server, token);
            if (error)
                co_return;
        }
        co_await _ws.async_accept(token);
    }
    asio::awaitable<void> Read(beast::flat_buffer& buffer, bool& text, error_code& error) override {
        auto token = asio::redirect_error(asio::use_awaitable, error);
        co_await _ws.async_read(buffer, token);
        text = _ws.got_text();
    }
    asio::awaitable<void> Write(const std::string& bytes, bool text, error_code& error) override {
        auto token = asio::redirect_error(asio::use_awaitable, error);
        // The mode is a setting of the stream, not an argument of the write, so it is set again
        // for every message; text and binary ones can follow each other in the queue.
        _ws.text(text);
        co_await _ws.async_write(asio::buffer(bytes), token);
    }
    void Drop() override {
        open = false;
        // Closing the lowest layer makes a pending read or write finish with an error, which is
        // how Serve learns that the connection is gone.
        beast::get_lowest_layer(_ws).close();
    }

private:
    websocket::stream<Next> _ws;
};

}  // namespace

// Held by shared_ptr because posted actions and the accept and serve coroutines keep their own
// references to it.
struct ScriptedHubPeer::State : std::enable_shared_from_this<State> {
    HubPeerOptions options;
    std::unique_ptr<Integration::Hub::HubIoThread> io;
    std::shared_ptr<tcp::acceptor> acceptor;
    std::shared_ptr<asio::ssl::context> tls;
    // Weak, since the connection's coroutines own it. Entries of ended connections stay in the
    // list, and Newest skips them.
    std::vector<std::weak_ptr<PeerConnection>> connections;  // io thread only

    mutable std::mutex mutex;  // the script and what was seen
    HandshakeAnswer handshake = HandshakeAnswer::Text;
    std::string handshakeError;
    std::string afterHandshake;
    JoinAnswer join = JoinAnswer::Result;
    std::string joinResult;
    std::string joinError;
    std::optional<std::chrono::milliseconds> pingInterval;
    // Raised for every TCP connection taken, before any TLS or WebSocket handshake, whereas open
    // counts the ones that got through both and are still being served.
    int accepted = 0;
    int open = 0;
    int handshakes = 0;
    int pings = 0;
    int textFrames = 0;
    std::vector<::RealTime::Gateway::Shared::JoinRequest> joins;
    std::vector<ReceivedInvocation> invocations;
    std::vector<std::string> completionErrors;

    /// Runs `action` on the io thread and waits for it, bounded.
    bool OnIo(std::function<bool()> action) {
        // Shared with the posted action, so the promise still exists if the action runs after the
        // wait below has timed out. Don't call OnIo from the io thread: it would block the very
        // thread that has to run the action.
        auto done = std::make_shared<std::promise<bool>>();
        std::future<bool> result = done->get_future();
        asio::post(io->Executor(),
                   [action = std::move(action), done] { done->set_value(action()); });
        if (result.wait_for(std::chrono::seconds(5)) != std::future_status::ready)
            return false;
        return result.get();
    }

    // Searches from the back, where AcceptLoop adds, and passes over connections that have ended
    // or were dropped. Io thread only.
    std::shared_ptr<PeerConnection> Newest() {
        for (auto it = connections.rbegin(); it != connections.rend(); ++it) {
            if (auto connection = it->lock(); connection && connection->open)
                return connection;
        }
        return nullptr;
    }

    // The loop holds its own pointer to the acceptor: StopListening and the destructor reset the
    // one in State while an accept is still pending here.
    static asio::awaitable<void> AcceptLoop(std::shared_ptr<State> self,
                                            std::shared_ptr<tcp::acceptor> acceptor) {
        for (;;) {
            error_code error;
            auto token = asio::redirect_error(asio::use_awaitable, error);
            tcp::socket socket = co_await acceptor->async_accept(token);
            if (error)
                co_return;  // closed: the peer stopped listening
            {
                std::lock_guard lock(self->mutex);
                ++self->accepted;
            }
            std::shared_ptr<PeerConnection> connection;
            if (self->tls) {
                connection = std::make_shared<WebSocketPeer<true>>(std::move(socket), *self->tls);
            } else {
                connection = std::make_shared<WebSocketPeer<false>>(std::move(socket));
            }
            // Listed before Serve is spawned, so Newest can already return a connection whose
            // WebSocket handshake is still running.
            self->connections.push_back(connection);
            asio::co_spawn(acceptor->get_executor(), Serve(self, connection), asio::detached);
        }
    }

    static asio::awaitable<void> PingLoop(std::shared_ptr<PeerConnection> connection,
                                          std::chrono::milliseconds interval) {
        // A ping is an array holding just the type 6. It packs to the two bytes 91 06, so the
        // frame is 02 91 06.
        const std::string ping = Frame(Pack([](Packer& p) {
            p.pack_array(1);
            p.pack(6);
        }));
        asio::steady_timer timer(connection->executor);
        while (connection->open) {
            timer.expires_after(interval);
            error_code error;
            auto token = asio::redirect_error(asio::use_awaitable, error);
            co_await timer.async_wait(token);
            // The first ping goes out after one full interval. If the connection closed during the
            // wait, Send does nothing and the loop then ends, so it can outlive the connection's
            // last read by up to one interval.
            connection->Send(ping, false);
        }
    }

    static asio::awaitable<void> Serve(std::shared_ptr<State> self,
                                       std::shared_ptr<PeerConnection> connection) {
        error_code error;
        co_await connection->Accept(error);
        if (error) {
            connection->open = false;
            co_return;
        }
        std::optional<std::chrono::milliseconds> interval;
        {
            // The lock ends with this block. Holding it over a co_await would keep the test's
            // threads waiting for as long as the coroutine is suspended.
            std::lock_guard lock(self->mutex);
            ++self->open;
            // Read once per connection, so a later PingEvery affects connections opened after it,
            // not this one.
            interval = self->pingInterval;
        }
        if (interval)
            asio::co_spawn(connection->executor, PingLoop(connection, *interval), asio::detached);

        // Kept across reads because WebSocket frames and hub messages need not line up: one frame
        // may hold several messages or just part of one.
        std::string received;
        bool handshaken = false;
        for (;;) {
            beast::flat_buffer buffer;
            bool text = false;
            co_await connection->Read(buffer, text, error);
            if (error)
                break;
            auto data = buffer.data();
            received.append(static_cast<const char*>(data.data()), data.size());
            if (text) {
                std::lock_guard lock(self->mutex);
                ++self->textFrames;
            }
            if (!handshaken) {
                // The handshake record ends at the byte 1E. Its content is not examined, and bytes
                // that follow it in the same frame stay in received and are read as messages
                // below.
                const std::size_t end = received.find('\x1e');
                if (end == std::string::npos)
                    continue;
                received.erase(0, end + 1);
                // Set whatever the scripted answer is, so messages from a client that got an error
                // or silence are still read and recorded.
                handshaken = true;
                self->AnswerHandshake(*connection);
            }
            self->ReadMessages(*connection, received);
        }
        connection->open = false;
        std::lock_guard lock(self->mutex);
        // Pairs with the ++open above; a failed Accept has returned before either of them.
        --self->open;
    }

    void AnswerHandshake(PeerConnection& connection) {
        // Sending under the lock can't deadlock, since neither Send nor WriteLoop takes this
        // mutex.
        std::lock_guard lock(mutex);
        ++handshakes;
        switch (handshake) {
            case HandshakeAnswer::Text:
                // The empty object is the success reply. The extra bytes share its WebSocket
                // message, so the client has to split at 1E and keep the rest.
                connection.Send("{}\x1e" + afterHandshake, true);
                break;
            case HandshakeAnswer::Binary:
                connection.Send("{}\x1e" + afterHandshake, false);
                break;
            case HandshakeAnswer::Error:
                // The error text goes into the JSON as it stands, so a test must choose one that
                // needs no escaping.
                connection.Send("{\"error\":\"" + handshakeError + "\"}\x1e", true);
                break;
            case HandshakeAnswer::Silent:
                break;
        }
    }

    // The client's messages, framed by a VarInt length each.
    void ReadMessages(PeerConnection& connection, std::string& received) {
        for (;;) {
            std::uint64_t length = 0;
            std::size_t prefix = 0;
            bool complete = false;
            // Each byte carries seven bits, lowest group first, and a set high bit means another
            // byte follows. For AC 02 this gives 0x2C | (2 << 7) = 44 + 256 = 300, with prefix 2.
            while (prefix < received.size() && prefix < 5) {
                const auto byte = static_cast<unsigned char>(received[prefix]);
                length |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * prefix);
                ++prefix;
                if ((byte & 0x80) == 0) {
                    complete = true;
                    break;
                }
            }
            // Nothing has been erased yet, so an incomplete message is decoded again from its
            // first length byte once more data arrives. prefix is at most received.size(), so the
            // subtraction can't wrap.
            if (!complete || received.size() - prefix < length)
                return;
            // The unpacked strings are copied into the handle, so the bytes can be erased before
            // the message is used, but the handle must live until HandleMessage returns.
            msgpack::object_handle handle = msgpack::unpack(received.data() + prefix, length);
            received.erase(0, prefix + length);
            HandleMessage(connection, handle.get());
        }
    }

    // Reads fields by position: type first, and for an invocation the id at 2, the target at 3 and
    // the arguments at 4. as<> throws if a field has another type. Message types other than 1, 3
    // and 6 are ignored.
    void HandleMessage(PeerConnection& connection, const msgpack::object& message) {
        const msgpack::object* item = message.via.array.ptr;
        const int type = item[0].as<int>();
        std::lock_guard lock(mutex);
        if (type == 6) {
            ++pings;
        } else if (type == 3) {
            // In a completion, index 3 is the result kind. Kind 1 is an error with its text at
            // index 4; other kinds leave no record.
            if (message.via.array.size >= 5 && item[3].as<int>() == 1)
                completionErrors.push_back(item[4].as<std::string>());
        } else if (type == 1) {
            ReceivedInvocation seen;
            seen.Target = item[3].as<std::string>();
            // The id is nil when the client wants no answer, and InvocationId then stays empty.
            if (item[2].type == msgpack::type::STR)
                seen.InvocationId = item[2].as<std::string>();
            invocations.push_back(seen);
            if (seen.Target == "Join") {
                joins.push_back(
                    item[4].via.array.ptr[0].as<::RealTime::Gateway::Shared::JoinRequest>());
                // Called with the mutex held, so AnswerJoin reads the script without locking; a
                // lock there would deadlock. The request is recorded first, so Joins() counts it
                // even when the answer is Silent.
                AnswerJoin(connection, seen.InvocationId.value_or(""));
            }
        }
    }

    void AnswerJoin(PeerConnection& connection, const std::string& id) {
        // Packs type 3, an empty header map, the id and the kind. With size 5 the header announces
        // one element more than is packed here, and the caller must append it: the packed result
        // for kind 3, the error text for kind 1. Kind 2 is void and complete with 4.
        auto completion = [&](int kind, int size) {
            return Pack([&](Packer& p) {
                p.pack_array(static_cast<std::uint32_t>(size));
                p.pack(3);
                p.pack_map(0);
                p.pack(id);
                p.pack(kind);
            });
        };
        switch (join) {
            case JoinAnswer::Result:
                connection.Send(Frame(completion(3, 5) + joinResult), false);
                break;
            case JoinAnswer::Void:
                connection.Send(Frame(completion(2, 4)), false);
                break;
            case JoinAnswer::Error:
                connection.Send(
                    Frame(completion(1, 5) + Pack([&](Packer& p) { p.pack(joinError); })), false);
                break;
            case JoinAnswer::Silent:
                break;
        }
    }
};

ScriptedHubPeer::ScriptedHubPeer(HubPeerOptions options) : _state(std::make_shared<State>()) {
    _state->options = std::move(options);
    ::RealTime::Gateway::Shared::JoinResponse accepted;
    accepted.ResultCode = ::RealTime::Gateway::Shared::ResultCodes::Success;
    _state->joinResult = Integration::Hub::EncodeValue(accepted);
    _state->io = std::make_unique<Integration::Hub::HubIoThread>();
    if (_state->options.Tls) {
        _state->tls = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_server);
        _state->tls->use_certificate_chain(asio::buffer(_state->options.CertificatePem));
        _state->tls->use_private_key(asio::buffer(_state->options.PrivateKeyPem),
                                     asio::ssl::context::pem);
    }
    std::shared_ptr<State> state = _state;
    std::uint16_t port = 0;
    // The port is passed back by reference, which works because OnIo waits for the action before
    // the constructor goes on.
    state->OnIo([state, &port] {
        state->acceptor = std::make_shared<tcp::acceptor>(state->io->Executor());
        tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
        state->acceptor->open(endpoint.protocol());
        // Has to be set before bind to have an effect.
        state->acceptor->set_option(tcp::acceptor::reuse_address(true));
        state->acceptor->bind(endpoint);
        state->acceptor->listen();
        // The endpoint asked for port 0, so the real number is known only after bind. The socket
        // already listens by now, so a client that connects before AcceptLoop runs waits in the
        // backlog.
        port = state->acceptor->local_endpoint().port();
        asio::co_spawn(state->io->Executor(), State::AcceptLoop(state, state->acceptor),
                       asio::detached);
        return true;
    });
    _port = port;
}

ScriptedHubPeer::~ScriptedHubPeer() {
    std::shared_ptr<State> state = _state;
    // Closes the sockets on the io thread, where the coroutines use them, and while that thread
    // still runs.
    state->OnIo([state] {
        if (state->acceptor) {
            error_code ignored;
            state->acceptor->close(ignored);
            state->acceptor.reset();
        }
        for (auto& weak : state->connections) {
            if (auto connection = weak.lock())
                connection->Drop();
        }
        state->connections.clear();
        return true;
    });
    // Has to be explicit: unfinished coroutines inside io may hold State, and State owns io, so
    // waiting for the last reference could leave both alive.
    state->io.reset();  // ends the thread; the connections' coroutines are destroyed with it
}

std::string ScriptedHubPeer::Address() const {
    return "127.0.0.1:" + std::to_string(_port);
}

void ScriptedHubPeer::AnswerHandshake(HandshakeAnswer answer, std::string error) {
    std::lock_guard lock(_state->mutex);
    _state->handshake = answer;
    _state->handshakeError = std::move(error);
}

void ScriptedHubPeer::SendAfterHandshake(std::string bytes) {
    std::lock_guard lock(_state->mutex);
    _state->afterHandshake = std::move(bytes);
}

// Replaces all three values at once, including the Success response packed by the constructor.
// With JoinAnswer::Result the caller must therefore pass a packed value, or the completion lacks
// the fifth element it announces.
void ScriptedHubPeer::AnswerJoin(JoinAnswer answer, std::string result, std::string error) {
    std::lock_guard lock(_state->mutex);
    _state->join = answer;
    _state->joinResult = std::move(result);
    _state->joinError = std::move(error);
}

void ScriptedHubPeer::PingEvery(std::optional<std::chrono::milliseconds> interval) {
    std::lock_guard lock(_state->mutex);
    _state->pingInterval = interval;
}

bool ScriptedHubPeer::SendRaw(std::string bytes, bool text) {
    std::shared_ptr<State> state = _state;
    return state->OnIo([state, bytes = std::move(bytes), text]() mutable {
        auto connection = state->Newest();
        if (!connection)
            return false;
        // Returning true means the bytes are queued; WriteLoop sends them afterwards.
        connection->Send(std::move(bytes), text);
        return true;
    });
}

bool ScriptedHubPeer::Push(const std::string& target, const std::vector<std::string>& arguments,
                           std::optional<std::string> invocationId) {
    return SendRaw(InvocationFrame(target, arguments, std::move(invocationId)));
}

std::string ScriptedHubPeer::InvocationFrame(const std::string& target,
                                             const std::vector<std::string>& arguments,
                                             std::optional<std::string> invocationId) {
    // Ends with the header of the argument array. The arguments are packed already, so they are
    // appended as bytes in order, and there must be exactly as many values as the header says.
    std::string body = Pack([&](Packer& p) {
        p.pack_array(5);
        p.pack(1);
        p.pack_map(0);
        if (invocationId) {
            p.pack(*invocationId);
        } else {
            // Nil holds the id's place, so the target stays at index 3.
            p.pack_nil();
        }
        p.pack(target);
        p.pack_array(static_cast<std::uint32_t>(arguments.size()));
    });
    for (const std::string& argument : arguments)
        body += argument;
    return Frame(body);
}

bool ScriptedHubPeer::SendClose(std::optional<std::string> error,
                                std::optional<bool> allowReconnect) {
    return SendRaw(Frame(Pack([&](Packer& p) {
        // The array length depends on the optional flag: [7, error] without it, [7, error, true]
        // with it. A missing error is sent as nil, which keeps the flag at index 2.
        p.pack_array(allowReconnect ? 3 : 2);
        p.pack(7);
        if (error) {
            p.pack(*error);
        } else {
            p.pack_nil();
        }
        if (allowReconnect)
            p.pack(*allowReconnect);
    })));
}

bool ScriptedHubPeer::Drop() {
    std::shared_ptr<State> state = _state;
    return state->OnIo([state] {
        auto connection = state->Newest();
        if (!connection)
            return false;
        // OpenConnections() goes down later, when Serve's read fails, so a test should wait for
        // the count instead of reading it straight after Drop.
        connection->Drop();
        return true;
    });
}

void ScriptedHubPeer::StopListening() {
    std::shared_ptr<State> state = _state;
    // Connections already accepted carry on. The reset makes a second call, and the destructor,
    // skip the acceptor.
    state->OnIo([state] {
        if (state->acceptor) {
            error_code ignored;
            state->acceptor->close(ignored);
            state->acceptor.reset();
        }
        return true;
    });
}

int ScriptedHubPeer::Connections() const {
    std::lock_guard lock(_state->mutex);
    return _state->accepted;
}

int ScriptedHubPeer::OpenConnections() const {
    std::lock_guard lock(_state->mutex);
    return _state->open;
}

int ScriptedHubPeer::Handshakes() const {
    std::lock_guard lock(_state->mutex);
    return _state->handshakes;
}

int ScriptedHubPeer::Pings() const {
    std::lock_guard lock(_state->mutex);
    return _state->pings;
}

int ScriptedHubPeer::Joins() const {
    std::lock_guard lock(_state->mutex);
    return static_cast<int>(_state->joins.size());
}

std::vector<::RealTime::Gateway::Shared::JoinRequest> ScriptedHubPeer::JoinRequests() const {
    std::lock_guard lock(_state->mutex);
    return _state->joins;
}

std::vector<ReceivedInvocation> ScriptedHubPeer::Invocations() const {
    std::lock_guard lock(_state->mutex);
    return _state->invocations;
}

std::vector<std::string> ScriptedHubPeer::CompletionErrors() const {
    std::lock_guard lock(_state->mutex);
    return _state->completionErrors;
}

int ScriptedHubPeer::TextFrames() const {
    std::lock_guard lock(_state->mutex);
    return _state->textFrames;
}

bool ScriptedHubPeer::WaitFor(const std::function<bool()>& done,
                              std::chrono::milliseconds timeout) const {
    const auto until = std::chrono::steady_clock::now() + timeout;
    // Runs done on the calling thread without the mutex held, so it may call the counters above,
    // which lock for themselves.
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string ScriptedHubPeer::Frame(const std::string& body) {
    std::string framed;
    std::uint32_t length = static_cast<std::uint32_t>(body.size());
    // Writes the low seven bits first. For 300 that is 44 with the high bit set, AC, then 300 >> 7
    // = 2, so AC 02. The body of the loop runs before the test, so a length of 0 still gets its
    // one byte.
    do {
        auto group = static_cast<unsigned char>(length & 0x7F);
        length >>= 7;
        if (length != 0)
            group |= 0x80;
        framed.push_back(static_cast<char>(group));
    } while (length != 0);
    return framed + body;
}

}  // namespace QuillmoorTest
