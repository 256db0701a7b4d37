/*
 * Turns the bytes of a hub connection into handshake replies, frame headers and decoded messages,
 * and builds the bytes to send. On the way in the handshake reply comes first; what follows its
 * Consumed bytes goes to ReadFrameHeader, and the body of a Complete frame goes to DecodeMessage.
 * On the way out each message encoder packs a MessagePack array and passes it through Frame, which
 * puts the length in front. The functions share no state, so buffering and the order of calls rest
 * with the caller.
 */
#include "integration/hub/HubProtocol.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace Integration::Hub {

msgpack::unpack_limit HubUnpackLimit(std::size_t maxMessageBytes) {
    // No container can hold more entries than the message has bytes, and nesting is shallow in
    // every record the hub carries.
    const std::size_t entries = std::min<std::size_t>(maxMessageBytes, 1 << 16);
    // The limits are for arrays, maps, strings, binaries, extensions and nesting depth, in that
    // order. A cap of 1048576 bytes gives 65536 entries, a cap of 1000 gives 1000. Going over one
    // makes unpack throw, which DecodeMessage turns into an error.
    return msgpack::unpack_limit(entries, entries, maxMessageBytes, maxMessageBytes,
                                 maxMessageBytes, 32);
}

std::string HandshakeRequest() {
    std::string text = R"({"protocol":"messagepack","version":1})";
    text.push_back(RECORD_SEPARATOR);
    return text;
}

Engine::Result<std::optional<HandshakeReply>> ParseHandshakeReply(std::string_view buffer,
                                                                  std::size_t maxBytes) {
    const std::size_t end = buffer.find(RECORD_SEPARATOR);
    if (end == std::string_view::npos) {
        // Without a separator the caller keeps buffering, so the cap has to be tested here too;
        // otherwise a peer that never sends one could make the buffer grow without end.
        if (buffer.size() > maxBytes)
            return Engine::Error{"the handshake reply is too long"};
        return std::optional<HandshakeReply>();
    }
    if (end > maxBytes)
        return Engine::Error{"the handshake reply is too long"};
    nlohmann::json reply = nlohmann::json::parse(buffer.substr(0, end), nullptr, false);
    if (reply.is_discarded() || !reply.is_object())
        return Engine::Error{"the handshake reply is not a JSON object"};
    HandshakeReply parsed;
    parsed.Consumed = end + 1;
    if (auto error = reply.find("error"); error != reply.end()) {
        parsed.Error = error->is_string() ? error->get<std::string>() : error->dump();
        // An empty Error stands for acceptance, so a refusal with an empty text needs words of its
        // own.
        if (parsed.Error.empty())
            parsed.Error = "the server refused the handshake";
    }
    return std::optional<HandshakeReply>(std::move(parsed));
}

FrameHeader ReadFrameHeader(const char* data, std::size_t size, std::size_t maxLength) {
    FrameHeader header;
    std::uint64_t length = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        if (i >= size)
            return header;  // NeedMore
        const auto byte = static_cast<unsigned char>(data[i]);
        // Five groups hold 35 bits, so the sum is kept in 64: the prefix FF FF FF FF 7F gives 2^35
        // - 1 and is rejected below instead of wrapping. The prefix 80 01 gives 0 + (1 << 7) =
        // 128.
        length |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) {
            if (length > MAX_VARINT_LENGTH || length > maxLength) {
                header.Status = FrameStatus::Malformed;
                return header;
            }
            header.Length = static_cast<std::uint32_t>(length);
            header.PrefixBytes = i + 1;
            // i is below size, so the subtraction can't go under zero. NeedMore from here carries
            // the length and prefix size, whereas an unfinished prefix leaves both at 0.
            header.Status = size - header.PrefixBytes >= header.Length ? FrameStatus::Complete
                                                                       : FrameStatus::NeedMore;
            return header;
        }
    }
    header.Status = FrameStatus::Malformed;  // a sixth byte would be needed
    return header;
}

void AppendVarInt(std::string& out, std::uint32_t length) {
    // The loop runs at least once, so length 0 still writes one 00 byte. For 300 the first group
    // is 44 with the high bit set, AC, and the rest is 2, giving AC 02.
    do {
        unsigned char group = length & 0x7F;
        length >>= 7;
        if (length != 0)
            group |= 0x80;
        out.push_back(static_cast<char>(group));
    } while (length != 0);
}

std::string Frame(std::string_view body) {
    std::string framed;
    framed.reserve(body.size() + 5);
    AppendVarInt(framed, static_cast<std::uint32_t>(body.size()));
    framed.append(body);
    return framed;
}

std::string EncodePing() {
    msgpack::sbuffer body;
    msgpack::packer<msgpack::sbuffer> packer(body);
    packer.pack_array(1);
    packer.pack(static_cast<int>(MessageType::Ping));
    return Frame(std::string_view(body.data(), body.size()));
}

std::string EncodeCompletionError(std::string_view invocationId, std::string_view error) {
    msgpack::sbuffer body;
    msgpack::packer<msgpack::sbuffer> packer(body);
    // The array size goes out first and the packer doesn't check it, so it must equal the number
    // of items packed below: type, empty headers map, id, kind, error.
    packer.pack_array(5);
    packer.pack(static_cast<int>(MessageType::Completion));
    packer.pack_map(0);
    packer.pack(invocationId);
    packer.pack(static_cast<int>(CompletionKind::Error));
    packer.pack(error);
    return Frame(std::string_view(body.data(), body.size()));
}

std::string EncodeCompletionVoid(std::string_view invocationId) {
    msgpack::sbuffer body;
    msgpack::packer<msgpack::sbuffer> packer(body);
    packer.pack_array(4);
    packer.pack(static_cast<int>(MessageType::Completion));
    packer.pack_map(0);
    packer.pack(invocationId);
    packer.pack(static_cast<int>(CompletionKind::Void));
    return Frame(std::string_view(body.data(), body.size()));
}

namespace {

bool IsString(const msgpack::object& o) {
    return o.type == msgpack::type::STR;
}

// Reads the string member of the union, so callers test IsString first. The copy outlives the
// message's Handle.
std::string StringOf(const msgpack::object& o) {
    return std::string(o.via.str.ptr, o.via.str.size);
}

bool IsInteger(const msgpack::object& o) {
    return o.type == msgpack::type::POSITIVE_INTEGER || o.type == msgpack::type::NEGATIVE_INTEGER;
}

Engine::Error Malformed(const char* what) {
    return Engine::Error{std::string("malformed hub message: ") + what};
}

}  // namespace

Engine::Result<HubMessage> DecodeMessage(const char* data, std::size_t size,
                                         std::size_t maxMessageBytes) {
    HubMessage message;
    try {
        std::size_t offset = 0;
        // With no reference function given, msgpack copies strings into the handle's zone, so the
        // caller may reuse data once this returns.
        message.Handle =
            msgpack::unpack(data, size, offset, nullptr, nullptr, HubUnpackLimit(maxMessageBytes));
        if (offset != size)
            return Malformed("bytes after the message array");
    } catch (const std::exception&) {
        return Malformed("not MessagePack");
    }
    const msgpack::object& root = message.Handle.get();
    if (root.type != msgpack::type::ARRAY || root.via.array.size == 0)
        return Malformed("not an array");
    // item points into the zone that Handle owns, not into Handle itself, so Arguments and Result
    // stay valid when message is moved out.
    const msgpack::object* item = root.via.array.ptr;
    const std::uint32_t count = root.via.array.size;
    if (item[0].type != msgpack::type::POSITIVE_INTEGER)
        return Malformed("no message type");
    // Types above 100 become 0, which names no message. Without the cap, 2^32 + 1 would be
    // narrowed to 1 and read as an Invocation.
    message.Type = static_cast<MessageType>(item[0].via.u64 > 100 ? 0 : item[0].via.u64);

    switch (message.Type) {
        case MessageType::Invocation: {
            // [1, headers, id or nil, target, [arguments], stream ids?]
            if (count < 5 || !IsString(item[3]) || item[4].type != msgpack::type::ARRAY)
                return Malformed("invocation");
            if (IsString(item[2])) {
                message.InvocationId = StringOf(item[2]);
            } else if (item[2].type != msgpack::type::NIL) {
                return Malformed("invocation id");
            }
            message.Target = StringOf(item[3]);
            message.Arguments = &item[4];
            break;
        }
        case MessageType::Completion: {
            // [3, headers, id, kind, result or error?]
            if (count < 4 || !IsString(item[2]) || !IsInteger(item[3]))
                return Malformed("completion");
            message.InvocationId = StringOf(item[2]);
            // msgpack keeps non-negative integers in u64 and negative ones in i64, so the type
            // picks the union member. A negative kind ends in the error below.
            const std::int64_t kind = item[3].type == msgpack::type::POSITIVE_INTEGER
                                          ? static_cast<std::int64_t>(item[3].via.u64)
                                          : item[3].via.i64;
            if (kind == static_cast<int>(CompletionKind::Error)) {
                if (count < 5 || !IsString(item[4]))
                    return Malformed("completion error");
                message.Kind = CompletionKind::Error;
                message.Error = StringOf(item[4]);
            } else if (kind == static_cast<int>(CompletionKind::Void)) {
                message.Kind = CompletionKind::Void;
            } else if (kind == static_cast<int>(CompletionKind::Result)) {
                if (count < 5)
                    return Malformed("completion result");
                message.Kind = CompletionKind::Result;
                message.Result = &item[4];
            } else {
                return Malformed("completion kind");
            }
            break;
        }
        // Unlike the two cases above, a Close has no headers map, so its error sits at index 1.
        // The body [7] alone is accepted and leaves no error and AllowReconnect false; [7, nil,
        // true] allows a reconnect.
        case MessageType::Close: {
            // [7, error or nil, allow reconnect?]
            if (count >= 2) {
                if (IsString(item[1])) {
                    message.Error = StringOf(item[1]);
                } else if (item[1].type != msgpack::type::NIL) {
                    return Malformed("close error");
                }
            }
            if (count >= 3) {
                if (item[2].type == msgpack::type::BOOLEAN) {
                    message.AllowReconnect = item[2].via.boolean;
                } else if (item[2].type != msgpack::type::NIL) {
                    return Malformed("close reconnect flag");
                }
            }
            break;
        }
        default:
            break;  // pings need nothing more; other types are ignored by the connection
    }
    return message;
}

}  // namespace Integration::Hub
