// A scripted SignalR hub on 127.0.0.1 with a port the kernel chooses, plain or TLS, for tests
// of the hub client. It frames and packs its messages by hand (its own VarInt and msgpack
// calls), so it checks the client's codec instead of sharing it. It answers the handshake as
// scripted (text frame, binary frame, an error or not at all), answers "Join" with a result,
// void, an error or nothing, and on request pushes invocations, sends Close, drops the socket
// or stops listening. Everything it saw is counted; waits are bounded. Destroying it closes
// every connection and ends its thread.
#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "integration/hub/HubRecords.h"

namespace QuillmoorTest {

enum class HandshakeAnswer { Text, Binary, Error, Silent };
enum class JoinAnswer { Result, Void, Error, Silent };

struct HubPeerOptions {
    bool Tls = false;
    std::string CertificatePem;
    std::string PrivateKeyPem;
};

struct ReceivedInvocation {
    std::string Target;
    std::optional<std::string> InvocationId;
};

class ScriptedHubPeer {
public:
    explicit ScriptedHubPeer(HubPeerOptions options = {});
    ~ScriptedHubPeer();
    ScriptedHubPeer(const ScriptedHubPeer&) = delete;
    ScriptedHubPeer& operator=(const ScriptedHubPeer&) = delete;

    std::uint16_t Port() const { return _port; }
    /// "127.0.0.1:port".
    std::string Address() const;

    // The script; it applies from the next message on.
    void AnswerHandshake(HandshakeAnswer answer, std::string error = "refused by the test");
    /// Raw bytes sent in the same frame right after the handshake reply.
    void SendAfterHandshake(std::string bytes);
    /// How to answer Join; `result` is the packed result value for JoinAnswer::Result. Until
    /// told otherwise the peer answers with a Success JoinResponse without game data.
    void AnswerJoin(JoinAnswer answer, std::string result = {}, std::string error = "join failed");
    /// Sends a ping this often on every connection; nullopt (the default) sends none.
    void PingEvery(std::optional<std::chrono::milliseconds> interval);

    // Actions on the newest open connection; each returns once it is done (false when there is
    // no open connection).
    bool SendRaw(std::string bytes, bool text = false);
    /// An invocation of `target` without an id; `arguments` are packed values in order.
    bool Push(const std::string& target, const std::vector<std::string>& arguments,
              std::optional<std::string> invocationId = std::nullopt);
    bool SendClose(std::optional<std::string> error, std::optional<bool> allowReconnect);
    /// Closes the TCP socket without a WebSocket close.
    bool Drop();
    /// Stops accepting; connection attempts are refused from now on.
    void StopListening();

    // What the peer saw.
    int Connections() const;
    int OpenConnections() const;
    int Handshakes() const;
    int Pings() const;
    int Joins() const;
    std::vector<::RealTime::Gateway::Shared::JoinRequest> JoinRequests() const;
    std::vector<ReceivedInvocation> Invocations() const;
    /// Completions the client sent (its answers to invocations with an id): the error texts.
    std::vector<std::string> CompletionErrors() const;
    /// Frames the client sent in text mode (the handshake).
    int TextFrames() const;

    /// Waits until `done` holds; false after `timeout`.
    bool WaitFor(const std::function<bool()>& done,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

    /// The framed message for a hand-packed body: its VarInt length, then the body.
    static std::string Frame(const std::string& body);
    /// The framed invocation of `target` with packed `arguments`; without an id it wants no
    /// result.
    static std::string InvocationFrame(const std::string& target,
                                       const std::vector<std::string>& arguments,
                                       std::optional<std::string> invocationId = std::nullopt);

    struct State;

private:
    std::shared_ptr<State> _state;
    std::uint16_t _port = 0;
};

}  // namespace QuillmoorTest
