/*
 * Prepares a call's headers in two passes. The first lower-cases and checks each entry into a side
 * list, and the second copies that list into the context. Nothing reaches the context until the
 * last entry has passed, since a ClientContext offers no way to take a header back.
 */
#include "integration/rpc/Metadata.h"

namespace Integration {
namespace {

// Touches ASCII letters only and ignores the locale, unlike std::tolower.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    // The size test comes first because the subtraction below would wrap for a text shorter than
    // the suffix.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

grpc::Status AddMetadata(const Metadata& headers, grpc::ClientContext& context) {
    // The values are pointers into `headers`, not copies, so the list must not outlive this call.
    std::vector<std::pair<std::string, const std::string*>> checked;
    checked.reserve(headers.size());
    for (const MetadataEntry& entry : headers) {
        std::string key;
        key.reserve(entry.Key.size());
        for (char c : entry.Key)
            key.push_back(Lower(c));
        bool keyOk = !key.empty();
        for (char c : key)
            keyOk = keyOk && IsKeyChar(c);
        if (!keyOk) {
            return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT,
                                "metadata key \"" + entry.Key + "\" cannot be sent");
        }
        // Tested on the lower-cased key, so "Trace-BIN" also counts as binary and skips the byte
        // check.
        if (!EndsWith(key, "-bin")) {
            // Over the bytes themselves: a token is hundreds of bytes, checked on every call.
            const unsigned char* byte = reinterpret_cast<const unsigned char*>(entry.Value.data());
            const unsigned char* const end = byte + entry.Value.size();
            for (; byte != end; ++byte) {
                // Space (0x20) passes; tab (0x09), line breaks and UTF-8 bytes from 0x80 up are
                // refused.
                if (*byte < 0x20 || *byte > 0x7E) {
                    return grpc::Status(
                        grpc::StatusCode::INVALID_ARGUMENT,
                        "metadata value of \"" + key + "\" holds a byte that cannot be sent");
                }
            }
        }
        checked.emplace_back(std::move(key), &entry.Value);
    }
    for (auto& [key, value] : checked)
        context.AddMetadata(key, *value);
    return grpc::Status::OK;
}

}  // namespace Integration
