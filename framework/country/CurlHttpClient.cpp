#include "framework/country/CurlHttpClient.h"

#include <curl/curl.h>

#include <mutex>
#include <string>

#include "engine/Platform.h"

namespace TamselFramework::Network {
namespace {

struct Transfer {
    std::string body;
    bool tooLarge = false;
    const std::atomic<bool>* stopping = nullptr;
};

std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    if (transfer->body.size() + bytes > CurlHttpClient::MAX_BODY_BYTES) {
        transfer->tooLarge = true;
        return 0;  // aborts the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // Non-zero aborts: the client is going away.
    return static_cast<Transfer*>(user)->stopping->load() ? 1 : 0;
}

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpResponse Failed(std::string error) {
    HttpResponse response;
    response.Error = std::move(error);
    return response;
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
    GlobalInit();
}

CurlHttpClient::~CurlHttpClient() {
    _stopping.store(true);
    _changed.notify_all();
    if (_thread.joinable())
        _thread.join();
}

Sdk::SdkFuture<HttpResponse> CurlHttpClient::GetAsync(const std::string& url,
                                                      std::chrono::milliseconds timeout) {
    Sdk::SdkPromise<HttpResponse> promise;
    auto future = promise.GetFuture();
    {
        std::lock_guard lock(_mutex);
        if (_stopping.load()) {
            promise.SetValue(Failed("the HTTP client is shut down"));
            return future;
        }
        _jobs.push_back(Job{url, timeout, promise});
        if (!_thread.joinable())
            _thread = std::thread([this] { Loop(); });
    }
    _changed.notify_all();
    return future;
}

std::thread::id CurlHttpClient::WorkerThread() const {
    std::lock_guard lock(_mutex);
    return _thread.get_id();
}

void CurlHttpClient::Loop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [this] { return _stopping.load() || !_jobs.empty(); });
            if (_jobs.empty())
                return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        HttpResponse response =
            _stopping.load() ? Failed("the HTTP client is shut down") : Perform(job);
        job.promise.SetValue(std::move(response));
    }
}

HttpResponse CurlHttpClient::Perform(const Job& job) {
    CURL* curl = curl_easy_init();
    if (curl == nullptr)
        return Failed("the HTTP client could not start a request");
    Transfer transfer;
    transfer.stopping = &_stopping;
    char errorText[CURL_ERROR_SIZE] = {};
    long timeoutMs = static_cast<long>(job.timeout.count());
    std::string userAgent = std::string("Quillmoor/") + Engine::Platform::BuildVersion();

    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, userAgent.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    CURLcode code = curl_easy_perform(curl);
    HttpResponse response;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.StatusCode);
    curl_easy_cleanup(curl);

    if (transfer.tooLarge) {
        response.Error = "the answer is larger than " + std::to_string(MAX_BODY_BYTES) + " bytes";
        return response;
    }
    if (code != CURLE_OK) {
        if (_stopping.load())
            return Failed("the HTTP client is shut down");
        response.Error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        return response;
    }
    if (response.StatusCode >= 400) {
        response.Error = "HTTP error " + std::to_string(response.StatusCode);
        return response;
    }
    response.Body = std::move(transfer.body);
    response.Succeeded = true;
    return response;
}

}  // namespace TamselFramework::Network
