// The protobuf wire messages with the checks the integration library puts around them: the
// first byte picks the message type (every message of the schema), the rest is its encoding.
// Malformed bytes fail and leave the message as it was; a message that reads re-encodes to
// bytes that read back equal, with the same hash.
#include <memory>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include "fuzz/FuzzSupport.h"
#include "integration/wire/MessageRules.h"
#include "integration/wire/Messages.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::Message;

void AddTypes(const Descriptor* type, std::vector<const Message*>& out) {
    out.push_back(google::protobuf::MessageFactory::generated_factory()->GetPrototype(type));
    for (int i = 0; i < type->nested_type_count(); ++i)
        AddTypes(type->nested_type(i), out);
}

// Every message type of the schema's message files, in file order.
const std::vector<const Message*>& Types() {
    static const std::vector<const Message*> types = [] {
        std::vector<const Message*> all;
        for (const auto* file : {Integration::LookupResponse::descriptor()->file(),
                                 Integration::EnterLeagueRequest::descriptor()->file()}) {
            for (int i = 0; i < file->message_type_count(); ++i)
                AddTypes(file->message_type(i), all);
        }
        return all;
    }();
    return types;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuillmoorFuzz::QuietLog();
    // The library logs each malformed text field it refuses; the refusal itself is checked.
    google::protobuf::SetLogHandler(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const Message& prototype = *Types()[data[0] % Types().size()];
    const std::string_view bytes = QuillmoorFuzz::Text(data + 1, size - 1);
    std::unique_ptr<Message> message(prototype.New());
    auto read = Integration::MergeFrom(*message, bytes);
    if (!read) {
        QUILLMOOR_FUZZ_CHECK(read.Error().find(prototype.GetTypeName()) != std::string::npos);
        QUILLMOOR_FUZZ_CHECK(Integration::Equals(*message, prototype));
        return 0;
    }
    const std::string encoded = Integration::Encode(*message);
    std::unique_ptr<Message> again(prototype.New());
    QUILLMOOR_FUZZ_CHECK(Integration::MergeFrom(*again, encoded).Ok());
    QUILLMOOR_FUZZ_CHECK(Integration::Equals(*message, *again));
    QUILLMOOR_FUZZ_CHECK(Integration::GetHashCode(*message) == Integration::GetHashCode(*again));
    (void)Integration::ToString(*message);
    // Reading the same bytes again merges them: a failure then keeps what was read.
    std::unique_ptr<Message> before(message->New());
    before->CopyFrom(*message);
    if (!Integration::MergeFrom(*message, bytes.substr(0, bytes.size() / 2)))
        QUILLMOOR_FUZZ_CHECK(Integration::Equals(*message, *before));
    return 0;
}
