// The outcome of a call: the response message, or the gRPC status the runtime reported. Calls
// never throw; a transport error, an expired deadline, a cancelled call or a status sent by the
// server all arrive here as a failure.
//
//   RpcResult<LookupResponse> result = client.Lookup(request);
//   if (!result) Engine::Log::Error("lookup failed: " + result.Error());
#pragma once
#include <optional>
#include <string>
#include <utility>

#include <grpcpp/support/status.h>

namespace Integration {

/// The status code's name as gRPC spells it ("DEADLINE_EXCEEDED").
const char* StatusCodeName(grpc::StatusCode code);

template <typename T>
class RpcResult {
public:
    RpcResult(T value) : _value(std::move(value)) {}
    /// A failure; an OK status without a response stands for an empty failure text.
    RpcResult(grpc::Status status)
        : _status(status.ok() ? grpc::Status(grpc::StatusCode::UNKNOWN, "no response")
                              : std::move(status)) {}

    bool Ok() const { return _value.has_value(); }
    explicit operator bool() const { return Ok(); }

    T& Value() & { return *_value; }
    const T& Value() const& { return *_value; }
    T&& Value() && { return std::move(*_value); }
    T* operator->() { return &*_value; }
    const T* operator->() const { return &*_value; }

    /// OK for a response; otherwise the failure's status.
    const grpc::Status& Status() const { return _status; }
    grpc::StatusCode Code() const { return _status.error_code(); }
    /// "CODE: detail" of a failure; empty for a response.
    std::string Error() const {
        if (Ok())
            return {};
        std::string text = StatusCodeName(_status.error_code());
        if (!_status.error_message().empty())
            text += ": " + _status.error_message();
        return text;
    }

private:
    std::optional<T> _value;
    grpc::Status _status;
};

}  // namespace Integration
