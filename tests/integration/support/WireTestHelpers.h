// Helpers for wire tests: hex text to bytes and back, every message type of the schema, and a
// message with every field set to a value that is not its default.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

namespace QuillmoorTest {

/// "0A 03 61" → the bytes; spaces are ignored.
std::string Bytes(const std::string& hex);
/// The bytes as upper-case hex pairs separated by spaces.
std::string Hex(const std::string& bytes);

/// The descriptors of all 46 messages of the two message files, in file order.
std::vector<const google::protobuf::Descriptor*> AllMessageTypes();

/// A new, empty message of the type.
std::unique_ptr<google::protobuf::Message> NewMessage(const google::protobuf::Descriptor* type);

/// Sets every field to a non-default value derived from `seed`: texts "<field>-<seed>", numbers
/// from the seed (negative ones included), bools true, sub-messages filled, lists of two.
void FillAllFields(google::protobuf::Message& message, int seed);

}  // namespace QuillmoorTest
