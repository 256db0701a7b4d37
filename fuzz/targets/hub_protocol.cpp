// What the hub client reads from the gateway, as its connection reads it: the handshake reply
// (unless the first byte is odd: then the bytes are messages straight away), then framed
// messages, each decoded, and the records they carry (the Join answer, the pushed event states,
// notices, game status and action messages) read as the client reads them. A length prefix that
// reads is re-encoded to the same length; a record that reads re-encodes to bytes that read back
// to the same encoding.
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "integration/hub/HubProtocol.h"
#include "integration/hub/HubRecords.h"

namespace {

namespace Hub = Integration::Hub;
namespace Shared = RealTime::Gateway::Shared;

// Small enough that the fuzzer meets the cap, large enough for every real message.
constexpr std::size_t MAX_MESSAGE_BYTES = 1 << 16;

/// A record that reads is stable: its encoding reads back and encodes to the same bytes.
template <typename T>
void ReadRecord(const msgpack::object& value) {
    Engine::Result<T> decoded = Hub::DecodeValue<T>(value);
    if (!decoded)
        return;
    const std::string encoded = Hub::EncodeValue(decoded.Value());
    msgpack::object_handle again = msgpack::unpack(encoded.data(), encoded.size());
    Engine::Result<T> reread = Hub::DecodeValue<T>(again.get());
    QUILLMOOR_FUZZ_CHECK(reread.Ok());
    QUILLMOOR_FUZZ_CHECK(Hub::EncodeValue(reread.Value()) == encoded);
}

void ReadInvocation(const Hub::HubMessage& message) {
    QUILLMOOR_FUZZ_CHECK(message.Arguments != nullptr);
    QUILLMOOR_FUZZ_CHECK(message.Arguments->type == msgpack::type::ARRAY);
    if (message.Arguments->via.array.size != 1)
        return;  // the client's handlers take one argument and drop other shapes
    const msgpack::object& argument = message.Arguments->via.array.ptr[0];
    if (message.Target == "OnEventState")
        ReadRecord<Shared::EventStateNotify>(argument);
    else if (message.Target == "OnNotice")
        ReadRecord<Shared::NoticeNotify>(argument);
    else if (message.Target == "OnGameStatus")
        ReadRecord<Shared::GameStatusNotify>(argument);
    else if (message.Target == "OnMessageReceive")
        ReadRecord<Shared::MessageNotify>(argument);
}

void ReadMessages(std::string_view data) {
    std::size_t offset = 0;
    while (offset < data.size()) {
        const Hub::FrameHeader header =
            Hub::ReadFrameHeader(data.data() + offset, data.size() - offset, MAX_MESSAGE_BYTES);
        if (header.Status != Hub::FrameStatus::Complete)
            return;  // more bytes would be awaited, or the connection closed
        QUILLMOOR_FUZZ_CHECK(header.PrefixBytes >= 1 && header.PrefixBytes <= 5);
        QUILLMOOR_FUZZ_CHECK(header.Length <= MAX_MESSAGE_BYTES);
        QUILLMOOR_FUZZ_CHECK(header.PrefixBytes + header.Length <= data.size() - offset);
        std::string prefix;
        Hub::AppendVarInt(prefix, header.Length);
        const Hub::FrameHeader reread =
            Hub::ReadFrameHeader(prefix.data(), prefix.size(), MAX_MESSAGE_BYTES);
        QUILLMOOR_FUZZ_CHECK(reread.Length == header.Length);
        QUILLMOOR_FUZZ_CHECK(reread.PrefixBytes == prefix.size());
        QUILLMOOR_FUZZ_CHECK(reread.Status == (header.Length == 0 ? Hub::FrameStatus::Complete
                                                                  : Hub::FrameStatus::NeedMore));

        const char* body = data.data() + offset + header.PrefixBytes;
        offset += header.PrefixBytes + header.Length;
        Engine::Result<Hub::HubMessage> message =
            Hub::DecodeMessage(body, header.Length, MAX_MESSAGE_BYTES);
        if (!message)
            continue;  // dropped with a warning; the connection stays
        const Hub::HubMessage& read = message.Value();
        if (read.Type == Hub::MessageType::Invocation) {
            ReadInvocation(read);
        } else if (read.Type == Hub::MessageType::Completion &&
                   read.Kind == Hub::CompletionKind::Result) {
            QUILLMOOR_FUZZ_CHECK(read.Result != nullptr);
            ReadRecord<Shared::JoinResponse>(*read.Result);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuillmoorFuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::string_view bytes = QuillmoorFuzz::Text(data + 1, size - 1);
    if ((data[0] & 1) == 0) {
        auto reply = Hub::ParseHandshakeReply(bytes, MAX_MESSAGE_BYTES);
        if (!reply || !reply.Value())
            return 0;
        QUILLMOOR_FUZZ_CHECK(reply.Value()->Consumed >= 1);
        QUILLMOOR_FUZZ_CHECK(reply.Value()->Consumed <= bytes.size());
        QUILLMOOR_FUZZ_CHECK(bytes[reply.Value()->Consumed - 1] == Hub::RECORD_SEPARATOR);
        if (!reply.Value()->Error.empty())
            return 0;  // a refused handshake ends the start
        bytes.remove_prefix(reply.Value()->Consumed);
    }
    ReadMessages(bytes);
    return 0;
}
