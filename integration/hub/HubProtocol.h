// The SignalR hub protocol in its MessagePack form, as bytes: the JSON handshake closed by the
// record separator (0x1E), the length prefix of each binary message (a VarInt of 7-bit groups,
// low group first, at most 5 bytes) and the message arrays. No I/O here; HubConnection moves
// these bytes over a WebSocket.
//
//   std::string ping = EncodePing();                 // 02 91 06
//   FrameHeader header = ReadFrameHeader(data, size, limit);
//   Engine::Result<HubMessage> message = DecodeMessage(data + header.PrefixBytes, header.Length);
//
// Everything the peer controls is capped: the handshake reply's length, each message's length
// and the sizes msgpack may allocate for it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Result.h"
#include "integration/hub/HubMessagePack.h"

namespace Integration::Hub {

enum class MessageType : int {
    Invocation = 1,
    StreamItem = 2,
    Completion = 3,
    StreamInvocation = 4,
    CancelInvocation = 5,
    Ping = 6,
    Close = 7,
    Ack = 8,
    Sequence = 9,
};

enum class CompletionKind : int { Error = 1, Void = 2, Result = 3 };

constexpr char RECORD_SEPARATOR = '\x1e';
/// The largest message length a VarInt prefix may carry (2^31 - 1).
constexpr std::uint32_t MAX_VARINT_LENGTH = 0x7FFFFFFF;
/// A message larger than this is a protocol error unless the options say otherwise.
constexpr std::size_t DEFAULT_MAX_MESSAGE_BYTES = 1 << 20;

/// `{"protocol":"messagepack","version":1}` and the record separator.
std::string HandshakeRequest();

struct HandshakeReply {
    /// Bytes of the buffer the reply took, separator included; what follows are messages.
    std::size_t Consumed = 0;
    /// The server's refusal, empty when it accepted.
    std::string Error;
};

/// The handshake reply at the start of `buffer`: nullopt while the separator has not arrived;
/// a failure for a reply that is not a JSON object or is longer than `maxBytes`.
Engine::Result<std::optional<HandshakeReply>> ParseHandshakeReply(std::string_view buffer,
                                                                  std::size_t maxBytes);

enum class FrameStatus { Complete, NeedMore, Malformed };

struct FrameHeader {
    FrameStatus Status = FrameStatus::NeedMore;
    std::uint32_t Length = 0;
    std::size_t PrefixBytes = 0;
};

/// Reads the length prefix at `data`. Complete only when the whole message is in the buffer;
/// Malformed for a prefix longer than 5 bytes, above 2^31 - 1 or above `maxLength`.
FrameHeader ReadFrameHeader(const char* data, std::size_t size, std::size_t maxLength);

/// Appends `length` as a VarInt.
void AppendVarInt(std::string& out, std::uint32_t length);

/// The framed message: its VarInt length, then `body`.
std::string Frame(std::string_view body);

std::string EncodePing();
/// A completion with an error text (how the client refuses a server invocation that wants a
/// result).
std::string EncodeCompletionError(std::string_view invocationId, std::string_view error);
std::string EncodeCompletionVoid(std::string_view invocationId);

/// An invocation of `target` with the arguments in order; a nullopt id asks for no result.
template <typename... Args>
std::string EncodeInvocation(std::optional<std::string_view> invocationId, std::string_view target,
                             const Args&... args) {
    msgpack::sbuffer body;
    msgpack::packer<msgpack::sbuffer> packer(body);
    packer.pack_array(5);
    packer.pack(static_cast<int>(MessageType::Invocation));
    packer.pack_map(0);
    if (invocationId) {
        packer.pack(*invocationId);
    } else {
        packer.pack_nil();
    }
    packer.pack(target);
    packer.pack_array(static_cast<std::uint32_t>(sizeof...(Args)));
    (packer.pack(args), ...);
    return Frame(std::string_view(body.data(), body.size()));
}

/// One decoded message. The pointers point into `Handle`'s memory and live as long as it.
struct HubMessage {
    MessageType Type = MessageType::Ping;
    /// Invocation and Completion: the id (an Invocation without one wants no result).
    std::optional<std::string> InvocationId;
    /// Invocation: the method the server calls.
    std::string Target;
    /// Invocation: the argument array.
    const msgpack::object* Arguments = nullptr;
    /// Completion: its kind, and the result for kind Result.
    CompletionKind Kind = CompletionKind::Void;
    const msgpack::object* Result = nullptr;
    /// Completion: the error text for kind Error. Close: the server's error, if any.
    std::optional<std::string> Error;
    /// Close: whether the server lets the client reconnect.
    bool AllowReconnect = false;

    msgpack::object_handle Handle;
};

/// Decodes one message body (without its length prefix). Types this client does not know keep
/// only their Type; a message whose fields do not have the protocol's shapes is a failure.
Engine::Result<HubMessage> DecodeMessage(const char* data, std::size_t size,
                                         std::size_t maxMessageBytes = DEFAULT_MAX_MESSAGE_BYTES);

}  // namespace Integration::Hub
