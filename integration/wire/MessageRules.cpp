/*
 * Compares, hashes, prints, encodes and decodes protobuf messages through descriptors and
 * reflection, so one set of functions serves the different generated types. Equals leaves the work
 * to MessageDifferencer, while GetHashCode walks the fields itself, recursing through MessageHash
 * for sub-messages and UnknownSetHash for groups; messages that compare equal must go on hashing
 * alike, so weigh a change to one against the other. Decoding runs through detail::ReadInto, which
 * MergeFrom points at a scratch copy that replaces the target only on success.
 */
#include "integration/wire/MessageRules.h"

#include <limits>
#include <memory>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/unknown_field_set.h>
#include <google/protobuf/util/json_util.h>
#include <google/protobuf/util/message_differencer.h>

namespace Integration {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using google::protobuf::UnknownField;
using google::protobuf::UnknownFieldSet;

// 32-bit FNV-1a: consistent with byte-wise text equality, which is all the rule asks.
std::uint32_t TextHash(std::string_view text) {
    // The bytes are taken as unsigned, so 0x80 and above are not sign-extended before the XOR. An
    // empty text returns this starting value, so a list holding one empty text hashes differently
    // from an empty list.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Folds the high half onto the low one, so both count: 0x100000002 gives 1 ^ 2 = 3. Small
// non-negative values hash to themselves, and -1 gives 0 because its halves are equal.
std::uint32_t Int64Hash(std::uint64_t value) {
    return static_cast<std::uint32_t>(value) ^ static_cast<std::uint32_t>(value >> 32);
}

std::uint32_t MessageHash(const Message& message);

std::uint32_t UnknownSetHash(const UnknownFieldSet& set);

std::uint32_t UnknownFieldHash(const UnknownField& field) {
    std::uint32_t value = 0;
    switch (field.type()) {
        case UnknownField::TYPE_VARINT:
            value = Int64Hash(field.varint());
            break;
        case UnknownField::TYPE_FIXED32:
            value = field.fixed32();
            break;
        case UnknownField::TYPE_FIXED64:
            value = Int64Hash(field.fixed64());
            break;
        case UnknownField::TYPE_LENGTH_DELIMITED:
            value = TextHash(field.length_delimited());
            break;
        case UnknownField::TYPE_GROUP:
            value = UnknownSetHash(field.group());
            break;
    }
    // Number and type share one key, since the type values are all below 8. Field 5 as varint 7
    // gives (5 * 8 + 0) * 31 + 7 = 1247, and as fixed32 7 it gives 1278; overflow simply wraps.
    return (static_cast<std::uint32_t>(field.number()) * 8u +
            static_cast<std::uint32_t>(field.type())) *
               31u +
           value;
}

// A sum, so the hash does not depend on the order in which fields of different numbers arrived.
std::uint32_t UnknownSetHash(const UnknownFieldSet& set) {
    std::uint32_t h = 0;
    for (int i = 0; i < set.field_count(); ++i)
        h += UnknownFieldHash(set.field(i));
    return h;
}

// MessageHash checks HasField first, so an absent sub-message never gets here; a present but empty
// one hashes to 1 and so still changes the parent's hash.
std::uint32_t SingleValueHash(const Message& message, const Reflection& reflection,
                              const FieldDescriptor& field) {
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return static_cast<std::uint32_t>(reflection.GetInt32(message, &field));
        case FieldDescriptor::CPPTYPE_UINT32:
            return reflection.GetUInt32(message, &field);
        case FieldDescriptor::CPPTYPE_INT64:
            return Int64Hash(static_cast<std::uint64_t>(reflection.GetInt64(message, &field)));
        case FieldDescriptor::CPPTYPE_UINT64:
            return Int64Hash(reflection.GetUInt64(message, &field));
        case FieldDescriptor::CPPTYPE_BOOL:
            return reflection.GetBool(message, &field) ? 1u : 0u;
        case FieldDescriptor::CPPTYPE_ENUM:
            return static_cast<std::uint32_t>(reflection.GetEnumValue(message, &field));
        case FieldDescriptor::CPPTYPE_STRING: {
            // GetStringReference may return a reference to scratch, which therefore has to live
            // until the hash is done.
            std::string scratch;
            return TextHash(reflection.GetStringReference(message, &field, &scratch));
        }
        case FieldDescriptor::CPPTYPE_MESSAGE:
            return MessageHash(reflection.GetMessage(message, &field));
        default:
            return 0;  // the schema has no floating-point fields
    }
}

std::uint32_t ElementHash(const Message& message, const Reflection& reflection,
                          const FieldDescriptor& field, int index) {
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            return static_cast<std::uint32_t>(reflection.GetRepeatedInt32(message, &field, index));
        case FieldDescriptor::CPPTYPE_UINT32:
            return reflection.GetRepeatedUInt32(message, &field, index);
        case FieldDescriptor::CPPTYPE_INT64:
            return Int64Hash(
                static_cast<std::uint64_t>(reflection.GetRepeatedInt64(message, &field, index)));
        case FieldDescriptor::CPPTYPE_UINT64:
            return Int64Hash(reflection.GetRepeatedUInt64(message, &field, index));
        case FieldDescriptor::CPPTYPE_BOOL:
            return reflection.GetRepeatedBool(message, &field, index) ? 1u : 0u;
        case FieldDescriptor::CPPTYPE_ENUM:
            return static_cast<std::uint32_t>(
                reflection.GetRepeatedEnumValue(message, &field, index));
        case FieldDescriptor::CPPTYPE_STRING: {
            std::string scratch;
            return TextHash(
                reflection.GetRepeatedStringReference(message, &field, index, &scratch));
        }
        case FieldDescriptor::CPPTYPE_MESSAGE:
            return MessageHash(reflection.GetRepeatedMessage(message, &field, index));
        default:
            return 0;
    }
}

std::uint32_t MessageHash(const Message& message) {
    const Reflection& reflection = *message.GetReflection();
    const google::protobuf::Descriptor& descriptor = *message.GetDescriptor();
    std::uint32_t h = 1;
    // Fields in declaration order, which is number order in every schema file of ours.
    for (int i = 0; i < descriptor.field_count(); ++i) {
        const FieldDescriptor& field = *descriptor.field(i);
        if (field.is_repeated()) {
            // The multiplier makes element order count: [2, 3] gives 2 * 31 + 3 = 65, while [3, 2]
            // gives 95. With a single int32 field of 5 beside the first list, the message hashes
            // to 1 ^ 5 ^ 65 = 69. An empty list yields 0 and leaves h unchanged.
            std::uint32_t list = 0;
            int size = reflection.FieldSize(message, &field);
            for (int k = 0; k < size; ++k)
                list = list * 31u + ElementHash(message, reflection, field, k);
            h ^= list;
        } else if (reflection.HasField(message, &field)) {
            // Proto3 reports a scalar as present exactly when it is not at its default.
            h ^= SingleValueHash(message, reflection, field);
        }
    }
    const UnknownFieldSet& unknown = reflection.GetUnknownFields(message);
    if (!unknown.empty())
        h ^= UnknownSetHash(unknown);
    return h;
}

}  // namespace

bool Equals(const Message& a, const Message& b) {
    if (&a == &b)
        return true;
    // Descriptors are compared by address, and before the differencer runs, since it expects both
    // messages to share one.
    if (a.GetDescriptor() != b.GetDescriptor())
        return false;
    return google::protobuf::util::MessageDifferencer::Equals(a, b);
}

std::int32_t GetHashCode(const Message& message) {
    // The bits are kept as they are, so hashes from 2147483648 up come out negative; 4294967295
    // becomes -1.
    return static_cast<std::int32_t>(MessageHash(message));
}

std::string ToString(const Message& message) {
    std::string text;
    google::protobuf::util::JsonPrintOptions options;
    google::protobuf::util::Status status =
        google::protobuf::util::MessageToJsonString(message, &text, options);
    // On failure any partial text is dropped, and a bracketed note with the type name and the
    // reason takes its place, so a log line still says which message it was.
    if (!status.ok())
        return "<" + message.GetTypeName() + ": " + std::string(status.message()) + ">";
    return text;
}

std::string Encode(const Message& message) {
    return message.SerializeAsString();
}

namespace detail {

// Nothing is cleared first: the fields are merged onto what the message already holds, which
// MergeFrom relies on when it passes a filled copy.
Engine::Result<void> ReadInto(Message& message, std::string_view bytes) {
    // CodedInputStream counts in int, so a size above 2147483647 has to be refused before the cast
    // below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return Engine::Result<void>::Fail("malformed " + message.GetTypeName() + " (too large)");
    }
    google::protobuf::io::CodedInputStream input(
        reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
    // An end-of-group tag ends the fields early; at the top level that is malformed input.
    if (!message.MergePartialFromCodedStream(&input) || !input.ConsumedEntireMessage()) {
        return Engine::Result<void>::Fail("malformed " + message.GetTypeName() + " (" +
                                          std::to_string(bytes.size()) + " bytes)");
    }
    return Engine::Ok();
}

}  // namespace detail

Engine::Result<void> MergeFrom(Message& message, std::string_view bytes) {
    // Read into a copy, so a failure leaves the message as it was.
    std::unique_ptr<Message> scratch(message.New());
    scratch->CopyFrom(message);
    Engine::Result<void> read = detail::ReadInto(*scratch, bytes);
    if (!read)
        return read;
    // Swap needs both sides to be of one type, which New() ensures; the old contents go away with
    // scratch.
    message.GetReflection()->Swap(&message, scratch.get());
    return Engine::Ok();
}

}  // namespace Integration
