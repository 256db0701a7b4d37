/*
 * Converts between hex text and bytes, and builds messages through protobuf reflection, with no
 * code for a particular message type apart from Timestamp. FillAllFields and SetValue call each
 * other to descend into sub-messages, so the schema's message types must not contain themselves.
 */
#include "tests/integration/support/WireTestHelpers.h"

#include <stdexcept>

#include "integration/wire/Reflection.h"

namespace QuillmoorTest {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// "0A 03 61" is first reduced to "0A0361" and then read two digits at a time as 10, 3 and 97. An
// odd number of digits throws, as does a pair that does not start with a number.
std::string Bytes(const std::string& hex) {
    std::string digits;
    for (char c : hex) {
        if (c != ' ')
            digits.push_back(c);
    }
    if (digits.size() % 2 != 0)
        throw std::invalid_argument("odd hex: " + hex);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        out.push_back(static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return out;
}

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps both table indexes within 0 to 15; a negative char would shift to a
    // negative index.
    for (unsigned char c : bytes) {
        if (!out.empty())
            out.push_back(' ');
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

std::vector<const google::protobuf::Descriptor*> AllMessageTypes() {
    std::vector<const google::protobuf::Descriptor*> types;
    for (const google::protobuf::FileDescriptor* file :
         {Integration::IntegrationGameSystemMessagesReflection::Descriptor(),
          Integration::IntegrationSeasonRankingMessagesReflection::Descriptor()}) {
        // Counts top-level messages only; a nested type would not be listed.
        for (int i = 0; i < file->message_type_count(); ++i)
            types.push_back(file->message_type(i));
    }
    return types;
}

std::unique_ptr<Message> NewMessage(const google::protobuf::Descriptor* type) {
    // The factory owns the prototype; New() makes a separate message that the caller owns.
    const Message* prototype =
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(type);
    return std::unique_ptr<Message>(prototype->New());
}

namespace {

void SetValue(Message& message, const FieldDescriptor& field, int seed, int element) {
    const Reflection& r = *message.GetReflection();
    // Elements of a list get different values: seed 3 gives 31 for the first and 32 for the
    // second.
    const int value = seed * 10 + element + 1;
    const bool repeated = field.is_repeated();
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: {
            // Alternate signs so negative values travel too.
            std::int32_t v = (field.number() % 2 == 0) ? -value : value;
            repeated ? r.AddInt32(&message, &field, v) : r.SetInt32(&message, &field, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_INT64: {
            // The shift puts the value beyond 32 bits, so a cut to 32 bits would lose it.
            std::int64_t v = (std::int64_t{value} << 33) + field.number();
            repeated ? r.AddInt64(&message, &field, v) : r.SetInt64(&message, &field, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_BOOL:
            // SetBool takes singular fields only, so this case counts on bool fields not being
            // lists.
            r.SetBool(&message, &field, true);
            break;
        case FieldDescriptor::CPPTYPE_ENUM: {
            const google::protobuf::EnumDescriptor* e = field.enum_type();
            // The last named value, or a number the enumeration does not name when it has one
            // value.
            int number = e->value_count() > 1 ? e->value(e->value_count() - 1)->number() : 7;
            repeated ? r.AddEnumValue(&message, &field, number)
                     : r.SetEnumValue(&message, &field, number);
            break;
        }
        case FieldDescriptor::CPPTYPE_STRING: {
            // The Korean suffix makes each text contain multi-byte UTF-8.
            std::string v = field.name() + "-" + std::to_string(value) + "-한국어";
            repeated ? r.AddString(&message, &field, v) : r.SetString(&message, &field, v);
            break;
        }
        case FieldDescriptor::CPPTYPE_MESSAGE: {
            Message* sub =
                repeated ? r.AddMessage(&message, &field) : r.MutableMessage(&message, &field);
            if (field.message_type()->full_name() == "google.protobuf.Timestamp") {
                const google::protobuf::Descriptor* t = sub->GetDescriptor();
                sub->GetReflection()->SetInt64(sub, t->FindFieldByName("seconds"),
                                               1700000000 + value);
                sub->GetReflection()->SetInt32(sub, t->FindFieldByName("nanos"), value * 1000);
            } else {
                // The value becomes the seed one level down: seed 1 passes 11, whose first fields
                // then use 111.
                FillAllFields(*sub, value);
            }
            break;
        }
        default:
            throw std::logic_error("no such field type in the schema: " + field.full_name());
    }
}

}  // namespace

void FillAllFields(Message& message, int seed) {
    const google::protobuf::Descriptor* type = message.GetDescriptor();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor& field = *type->field(i);
        // Two elements are enough to show a lost or reordered entry.
        int count = field.is_repeated() ? 2 : 1;
        for (int k = 0; k < count; ++k)
            SetValue(message, field, seed, k);
    }
}

}  // namespace QuillmoorTest
