// An HTTP client over libcurl with one worker thread: requests run one after another on it, each
// bounded by its own time-out, and complete there. Only http and https are followed (up to 5
// redirects), and an answer body larger than MAX_BODY_BYTES fails the request. Destroying the
// client aborts the request in flight, fails the queued ones and joins the thread.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>

#include "framework/country/IHttpClient.h"

namespace TamselFramework::Network {

class CurlHttpClient final : public IHttpClient {
public:
    /// The look-ups answer a few dozen bytes; anything past this is not theirs.
    static constexpr std::size_t MAX_BODY_BYTES = 64 * 1024;

    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    Sdk::SdkFuture<HttpResponse> GetAsync(const std::string& url,
                                          std::chrono::milliseconds timeout) override;

    /// The worker thread's id; a default id before the first request.
    std::thread::id WorkerThread() const;

private:
    struct Job {
        std::string url;
        std::chrono::milliseconds timeout;
        Sdk::SdkPromise<HttpResponse> promise;
    };

    void Loop();
    HttpResponse Perform(const Job& job);

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _jobs;
    std::atomic<bool> _stopping{false};
    std::thread _thread;
};

}  // namespace TamselFramework::Network
