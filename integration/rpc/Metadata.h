// Request headers of a call: an ordered list of key and value entries. Keys travel in lower case
// (HTTP/2 header names are lower case, and gRPC aborts the process on any other key), so a key
// is lower-cased when the call is made: "Authorization" goes out as "authorization".
#pragma once
#include <string>
#include <vector>

#include <grpcpp/client_context.h>
#include <grpcpp/support/status.h>

namespace Integration {

struct MetadataEntry {
    std::string Key;
    std::string Value;
};

using Metadata = std::vector<MetadataEntry>;

/// No headers, as a default argument that makes no temporary.
inline const Metadata NO_HEADERS{};

/// Adds the entries to a call in order, keys lower-cased. A key the wire cannot carry (empty, or
/// not only letters, digits, '-', '_' and '.') or a text value with bytes outside printable
/// ASCII gives INVALID_ARGUMENT, and nothing is added; keys ending in "-bin" take any bytes.
grpc::Status AddMetadata(const Metadata& headers, grpc::ClientContext& context);

}  // namespace Integration
