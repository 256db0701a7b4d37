// The behaviour shared by every wire message on top of its generated class: equality that also
// weighs the retained unknown fields, the hash that goes with it, the diagnostic JSON text, and
// writing and parsing with failures reported as values.
//
// The generated classes already give the rest: a copy is a deep copy (sub-messages, lists and
// unknown fields cloned), MergeFrom takes only the other's non-default values, appends its
// lists and merges its sub-messages and unknown fields, and parsing keeps any field it does not
// recognise (also a known number arriving with another wire type) to write it back last.
//
//   auto parsed = Integration::Parse<Integration::LookupResponse>(bytes);
//   if (!parsed) Engine::Log::Error(parsed.Error());
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include <google/protobuf/message.h>

#include "engine/Result.h"

namespace Integration {

/// True when both are messages of one type with equal fields, compared in number order (texts
/// by their bytes, lists element by element, sub-messages present on both sides or on neither)
/// and equal retained unknown fields.
bool Equals(const google::protobuf::Message& a, const google::protobuf::Message& b);

/// Starts at 1 and folds in, by XOR, the hash of each field not at its default and of every
/// list (empty or not), then of the unknown fields when there are any. Equal messages hash
/// alike; the value is meant for this process only.
std::int32_t GetHashCode(const google::protobuf::Message& message);

/// The proto3 JSON text of the fields not at their defaults, under their schema names; unknown
/// fields are not shown. For logs only.
std::string ToString(const google::protobuf::Message& message);

/// The message's wire encoding: fields in number order, defaults skipped, then the retained
/// unknown fields.
std::string Encode(const google::protobuf::Message& message);

/// Merges the encoded fields of `bytes` into `message`. Malformed input fails with a text that
/// names the message type; what was read before the fault is dropped.
Engine::Result<void> MergeFrom(google::protobuf::Message& message, std::string_view bytes);

namespace detail {
/// Reads `bytes` into an empty `message`, which holds garbage after a failure.
Engine::Result<void> ReadInto(google::protobuf::Message& message, std::string_view bytes);
}  // namespace detail

/// A new message of type T read from `bytes`.
template <typename T>
Engine::Result<T> Parse(std::string_view bytes) {
    T message;
    Engine::Result<void> read = detail::ReadInto(message, bytes);
    if (!read)
        return Engine::Result<T>::Fail(read.Error());
    return message;
}

}  // namespace Integration
