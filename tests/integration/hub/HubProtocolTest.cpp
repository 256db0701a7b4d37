// The hub protocol's bytes: golden frames of the messages the client writes, the protocol
// document's examples read back, the VarInt length prefix and its caps, and the handshake.
#include "integration/hub/HubProtocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Integration::Hub;

// Takes ints, so values above 0x7F and letters such as 'x' can stand in one list without casts.
// The length comes from the list, so zero bytes are kept as well.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values)
        bytes.push_back(static_cast<char>(v));
    return bytes;
}

// DecodeMessage expects a message without its length prefix. For the invocation "xyz" below, 17
// framed bytes begin with 0x10 and the 16 after it are returned.
std::string WithoutPrefix(const std::string& framed) {
    FrameHeader header = ReadFrameHeader(framed.data(), framed.size(), DEFAULT_MAX_MESSAGE_BYTES);
    EXPECT_EQ(header.Status, FrameStatus::Complete);
    return framed.substr(header.PrefixBytes);
}

struct GoldenFrame {
    const char* name;
    std::string encoded;
    std::string expected;
};

TEST(HubProtocol, WritesTheGoldenFrames) {
    // In each frame the first byte is the count of those after it: a ping is 0x02, then an array
    // of one entry holding type 6. Leaving out the invocation id turns the four bytes of "xyz"
    // into a single nil, and the length falls from 0x10 to 0x0D.
    const std::vector<GoldenFrame> cases = {
        {"ping", EncodePing(), Bytes({0x02, 0x91, 0x06})},
        {"void completion", EncodeCompletionVoid("1"),
         Bytes({0x06, 0x94, 0x03, 0x80, 0xA1, 0x31, 0x02})},
        // [1, {}, "xyz", "method", [42]]
        {"invocation", EncodeInvocation(std::string_view("xyz"), "method", 42),
         Bytes({0x10, 0x95, 0x01, 0x80, 0xA3, 'x', 'y', 'z', 0xA6, 'm', 'e', 't', 'h', 'o', 'd',
                0x91, 0x2A})},
        // [1, {}, nil, "method", [42]]: no result wanted
        {"non-blocking invocation", EncodeInvocation(std::nullopt, "method", 42),
         Bytes({0x0D, 0x95, 0x01, 0x80, 0xC0, 0xA6, 'm', 'e', 't', 'h', 'o', 'd', 0x91, 0x2A})},
        // [3, {}, "xyz", 1, "Error"]
        {"error completion", EncodeCompletionError("xyz", "Error"),
         Bytes({0x0E, 0x95, 0x03, 0x80, 0xA3, 'x', 'y', 'z', 0x01, 0xA5, 'E', 'r', 'r', 'o', 'r'})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.encoded, c.expected) << c.name;
}

TEST(HubProtocol, ReadsTheProtocolDocumentsExamples) {
    // [1, {}, "xyz", "method", [42]]
    auto invocation = DecodeMessage(
        WithoutPrefix(EncodeInvocation(std::string_view("xyz"), "method", 42)).data(), 16);
    // The unframed text was a temporary and is gone by now, so the checks below rely on the
    // decoded message keeping its own data.
    ASSERT_TRUE(invocation) << invocation.Error();
    EXPECT_EQ(invocation->Type, MessageType::Invocation);
    EXPECT_EQ(invocation->InvocationId, "xyz");
    EXPECT_EQ(invocation->Target, "method");
    ASSERT_EQ(invocation->Arguments->via.array.size, 1u);
    EXPECT_EQ(invocation->Arguments->via.array.ptr[0].as<int>(), 42);

    // [3, {}, "xyz", 3, 42]
    const std::string result = Bytes({0x95, 0x03, 0x80, 0xA3, 'x', 'y', 'z', 0x03, 0x2A});
    auto completion = DecodeMessage(result.data(), result.size());
    ASSERT_TRUE(completion);
    EXPECT_EQ(completion->Type, MessageType::Completion);
    EXPECT_EQ(completion->Kind, CompletionKind::Result);
    EXPECT_EQ(completion->Result->as<int>(), 42);

    // [3, {}, "xyz", 1, "Error"]
    const std::string error =
        Bytes({0x95, 0x03, 0x80, 0xA3, 'x', 'y', 'z', 0x01, 0xA5, 'E', 'r', 'r', 'o', 'r'});
    auto failed = DecodeMessage(error.data(), error.size());
    ASSERT_TRUE(failed);
    // Kind tells which field to read: Result for a result, Error for an error, and neither for a
    // void completion, where Result is a null pointer.
    EXPECT_EQ(failed->Kind, CompletionKind::Error);
    EXPECT_EQ(failed->Error, "Error");

    // [3, {}, "xyz", 2]
    const std::string nothing = Bytes({0x94, 0x03, 0x80, 0xA3, 'x', 'y', 'z', 0x02});
    auto voided = DecodeMessage(nothing.data(), nothing.size());
    ASSERT_TRUE(voided);
    EXPECT_EQ(voided->Kind, CompletionKind::Void);
    EXPECT_EQ(voided->Result, nullptr);

    // [7, "Error", true] and [7, nil]
    const std::string close = Bytes({0x93, 0x07, 0xA5, 'E', 'r', 'r', 'o', 'r', 0xC3});
    auto closed = DecodeMessage(close.data(), close.size());
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->Type, MessageType::Close);
    EXPECT_EQ(closed->Error, "Error");
    EXPECT_TRUE(closed->AllowReconnect);
    // The shorter form leaves out the third entry, which then counts as false.
    const std::string plainClose = Bytes({0x92, 0x07, 0xC0});
    auto plain = DecodeMessage(plainClose.data(), plainClose.size());
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->Error.has_value());
    EXPECT_FALSE(plain->AllowReconnect);
}

TEST(HubProtocol, RefusesMessagesOfTheWrongShape) {
    // In the truncated case 0x95 promises five entries and two follow. Where the target is
    // missing, 0x2A puts the number 42 in the place of a text. The last case is a full ping with a
    // byte left over, so a message must use up its input.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not msgpack", Bytes({0xC1})},
        {"truncated", Bytes({0x95, 0x03, 0x80})},
        {"not an array", Bytes({0x2A})},
        {"empty array", Bytes({0x90})},
        {"type is text", Bytes({0x91, 0xA1, 'x'})},
        {"invocation without target", Bytes({0x95, 0x01, 0x80, 0xC0, 0x2A, 0x90})},
        {"invocation id is a number", Bytes({0x95, 0x01, 0x80, 0x01, 0xA1, 'm', 0x90})},
        {"completion kind 9", Bytes({0x94, 0x03, 0x80, 0xA1, '1', 0x09})},
        {"error completion without text", Bytes({0x94, 0x03, 0x80, 0xA1, '1', 0x01})},
        {"close error is a number", Bytes({0x92, 0x07, 0x05})},
        {"bytes after the array", Bytes({0x91, 0x06, 0x00})},
    };
    for (const auto& [name, bytes] : cases) {
        auto decoded = DecodeMessage(bytes.data(), bytes.size());
        EXPECT_FALSE(decoded) << name;
    }
}

TEST(HubProtocol, CapsWhatMsgpackMayAllocate) {
    // An array that claims 2^32-1 entries in a 9-byte message.
    const std::string huge = Bytes({0x91, 0xDD, 0xFF, 0xFF, 0xFF, 0xFF, 0x00});
    EXPECT_FALSE(DecodeMessage(huge.data(), huge.size(), 64));
    // A text of 200 bytes in a message capped at 64.
    std::string text = Bytes({0x92, 0x06, 0xD9, 200}) + std::string(200, 'a');
    EXPECT_FALSE(DecodeMessage(text.data(), text.size(), 64));
    // The same 204 bytes pass under the wider cap, so it was the cap that refused them. It also
    // shows that a ping may carry an entry more than it needs.
    EXPECT_TRUE(DecodeMessage(text.data(), text.size(), 1024));
}

TEST(HubProtocol, ReadsAndCapsTheVarIntLength) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t max;
        FrameStatus status;
        std::uint32_t length;
        std::size_t prefix;
    };
    const std::string body128(128, 'x');
    // Each byte gives seven bits, lowest first, and its top bit says that another follows. 0x80
    // 0x01 is 1 * 128 = 128; 0x80 0x08 is 8 * 128 = 1024, above the cap of 1000. After four 0xFF
    // bytes a fifth of 0x07 gives 2^31-1, while 0x08 already goes past it.
    const std::vector<Case> cases = {
        {"one byte", Bytes({0x03, 1, 2, 3}), 1024, FrameStatus::Complete, 3, 1},
        {"128 takes two bytes", Bytes({0x80, 0x01}) + body128, 1024, FrameStatus::Complete, 128, 2},
        {"body not all here", Bytes({0x05, 1, 2}), 1024, FrameStatus::NeedMore, 5, 1},
        {"prefix not all here", Bytes({0x80}), 1024, FrameStatus::NeedMore, 0, 0},
        {"above the cap", Bytes({0x80, 0x08}), 1000, FrameStatus::Malformed, 0, 0},
        {"five bytes at 2^31-1", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07}), 0xFFFFFFFF,
         FrameStatus::NeedMore, 0x7FFFFFFF, 5},
        {"above 2^31-1", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x08}), 0xFFFFFFFF, FrameStatus::Malformed,
         0, 0},
        {"a sixth byte", Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}), 0xFFFFFFFF,
         FrameStatus::Malformed, 0, 0},
    };
    for (const auto& c : cases) {
        FrameHeader header = ReadFrameHeader(c.bytes.data(), c.bytes.size(), c.max);
        EXPECT_EQ(header.Status, c.status) << c.name;
        // Length and prefix mean something only once the prefix is complete and accepted; the
        // other rows hold zeros that are not compared.
        if (c.status != FrameStatus::Malformed && c.prefix != 0) {
            EXPECT_EQ(header.Length, c.length) << c.name;
            EXPECT_EQ(header.PrefixBytes, c.prefix) << c.name;
        }
    }

    std::string written;
    AppendVarInt(written, 128);
    EXPECT_EQ(written, Bytes({0x80, 0x01}));
    written.clear();
    AppendVarInt(written, 0x7FFFFFFF);
    EXPECT_EQ(written, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x07}));
}

TEST(HubProtocol, WritesAndReadsTheHandshake) {
    EXPECT_EQ(HandshakeRequest(), std::string("{\"protocol\":\"messagepack\",\"version\":1}\x1e"));

    // There are three outcomes: a failed Result is a reply that cannot be accepted, an empty
    // optional means that the separator has not come yet and more must be read, and a value is a
    // whole reply.
    auto waiting = ParseHandshakeReply("{", 1024);
    ASSERT_TRUE(waiting);
    EXPECT_FALSE(waiting.Value().has_value());

    // What follows the separator is messages already, and stays in the buffer.
    const std::string withPing = std::string("{}\x1e") + EncodePing();
    auto accepted = ParseHandshakeReply(withPing, 1024);
    ASSERT_TRUE(accepted && accepted.Value());
    // Two braces and the separator; the three bytes of the ping are not counted, so a caller can
    // remove just the reply.
    EXPECT_EQ(accepted.Value()->Consumed, 3u);
    EXPECT_TRUE(accepted.Value()->Error.empty());

    auto unknownKeys = ParseHandshakeReply("{\"minorVersion\":1}\x1e", 1024);
    ASSERT_TRUE(unknownKeys && unknownKeys.Value());
    EXPECT_TRUE(unknownKeys.Value()->Error.empty());

    // A refusal is a well-formed reply, so parsing succeeds and the reason sits in Error; an empty
    // Error means accepted.
    auto refused =
        ParseHandshakeReply("{\"error\":\"Requested protocol is not available\"}\x1e", 1024);
    ASSERT_TRUE(refused && refused.Value());
    EXPECT_EQ(refused.Value()->Error, "Requested protocol is not available");

    // Valid JSON that is not an object fails just like text that is not JSON.
    EXPECT_FALSE(ParseHandshakeReply("[1]\x1e", 1024));
    EXPECT_FALSE(ParseHandshakeReply("not json\x1e", 1024));
    // 2000 bytes without a separator exceed the cap of 1024, so this fails where the short "{"
    // above was told to wait.
    EXPECT_FALSE(ParseHandshakeReply(std::string(2000, ' '), 1024)) << "no separator in sight";
}

}  // namespace
