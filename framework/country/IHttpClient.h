// The HTTP client the country-code detection asks the public web services with. A request is
// answered on the client's own thread; a failure is an answer too, never an exception.
#pragma once
#include <chrono>
#include <string>

#include "framework/sdk/SdkFuture.h"

namespace TamselFramework::Network {

struct HttpResponse {
    /// An answer arrived with a status below 400 and its whole body was read.
    bool Succeeded = false;
    /// The HTTP status, 0 when no answer arrived.
    long StatusCode = 0;
    std::string Body;
    /// What went wrong, when it did not succeed.
    std::string Error;
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    /// A GET of `url` that gives up after `timeout`. Any thread.
    virtual Sdk::SdkFuture<HttpResponse> GetAsync(const std::string& url,
                                                  std::chrono::milliseconds timeout) = 0;
};

}  // namespace TamselFramework::Network
