#include "framework/country/CountryCodeGetter.h"

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/MainThreadQueue.h"
#include "engine/Platform.h"
#include "engine/PlayerPrefs.h"
#include "framework/country/CurlHttpClient.h"
#include "framework/country/SMCC.h"
#include "tests/framework/SettingsFolder.h"
#include "tests/framework/country/LoopbackServer.h"
#include "tests/framework/sdk/FrameDriver.h"

namespace {

using namespace TamselFramework::Network;
using namespace std::chrono_literals;
using Engine::SystemLanguage;

// The preference under which a found code is stored. Tests that look up several times delete it
// first, or the earlier answer would be returned.
constexpr const char* KEY = "KEY_COUNTRY_CODE";

// Filled in by Detect; code stays empty until the look-up has finished, which is what the waiting
// loops test for.
struct Detected {
    std::optional<std::string> code;
    std::thread::id thread;
};

// Takes a reference and is started detached, so the Detected object has to live until the
// coroutine ends.
Engine::Task<void> Detect(Detected& detected) {
    detected.code = co_await CountryCodeGetter::Get();
    // Read after the co_await, so it names the thread on which the coroutine resumed.
    detected.thread = std::this_thread::get_id();
}

class CountryCodeGetterTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Engine::PlayerPrefs::Load(_folder.Path() / "prefs.json"));
        // Tests that never set a SIM country rely on this plugin giving no usable code, which lets
        // the look-up move on to the web.
        SMCC::SetPlugin(_sim);
        // Korean makes the language step answer KR, a code the web answers in these tests do not
        // yield, so KR marks the last resort.
        SetLanguage(SystemLanguage::Korean);
        Engine::MainThreadQueue::Main().Clear();
    }
    void TearDown() override {
        // The plugin, HTTP client, system information, preferences and queue are reached through
        // static calls and would otherwise carry over into the next test.
        SMCC::SetPlugin(nullptr);
        CountryCodeGetter::SetHttpClient(nullptr);
        Engine::Platform::SetSystem(nullptr);
        Engine::PlayerPrefs::Reset();
        Engine::MainThreadQueue::Main().Clear();
    }

    static void SetLanguage(SystemLanguage language) {
        Engine::Platform::SetSystem(
            std::make_shared<Engine::HeadlessSystemInfo>(language, "Android OS 13 / API-33", "1"));
    }
    // The per-IP base always points at the loopback server; the look-up appends the address and
    // "/json/" to it.
    void WriteEndpoints(const std::string& own, const std::vector<std::string>& ipServices) {
        _folder.Write("CountryCodeEndpoints", {{"ownAddressGeolocation", own},
                                               {"publicIpServices", ipServices},
                                               {"perIpGeolocationBase", _server.Url("/geo/")}});
    }
    /// Own address and public-IP services all fail; only the language is left.
    void WriteFailingEndpoints() {
        // No answer is set up for the two IP paths, so both services fail. A test may still give
        // "/own" an answer.
        WriteEndpoints(_server.Url("/own"), {_server.Url("/ip-a"), _server.Url("/ip-b")});
    }

    Detected Get() {
        Detected detected;
        // Forget lets the coroutine run unattended. Code and thread are set with no suspension
        // between them, so once code has a value, both can be read.
        Detect(detected).Forget();
        EXPECT_TRUE(FrameworkTest::TickUntil(_loop, [&] { return detected.code.has_value(); }));
        return detected;
    }

    // Declared first and so destroyed last, after the server and the fixture's reference to the
    // plugin.
    Engine::Loop _loop;
    FrameworkTest::SettingsFolder _folder;
    FrameworkTest::LoopbackServer _server;
    std::shared_ptr<HeadlessSimCountryPlugin> _sim = std::make_shared<HeadlessSimCountryPlugin>();
};

TEST_F(CountryCodeGetterTest, AStoredCodeIsReturnedAsItWasStored) {
    WriteEndpoints(_server.Url("/own"), {});
    // A detected code would come back in upper case; a stored one is returned untouched, and
    // neither the SIM nor the server is asked.
    Engine::PlayerPrefs::SetString(KEY, "kr");
    Detected detected = Get();
    EXPECT_EQ(detected.code, "kr");
    EXPECT_EQ(_sim->GetSimIsoCalls(), 0);
    EXPECT_EQ(_server.TotalHits(), 0);
}

TEST_F(CountryCodeGetterTest, TheSimCountryIsUsedWhenItIsATwoLetterCode) {
    struct Case {
        std::string iso;
        HeadlessSimCountryPlugin::Step failAt;
        std::string code;
    };
    // The web answers JP, which no SIM case contains, so JP shows that the SIM value was rejected.
    _server.AnswerJson("/own", R"({"countryCode":"JP"})");
    WriteEndpoints(_server.Url("/own"), {});
    // Two letters in either case are accepted and put in upper case. Dashes, an empty string, a
    // digit and three letters are refused, and a plugin failing at either step counts as having no
    // code.
    for (const Case& c : {
             Case{"de", HeadlessSimCountryPlugin::Step::None, "DE"},
             Case{"Kr", HeadlessSimCountryPlugin::Step::None, "KR"},
             Case{"--", HeadlessSimCountryPlugin::Step::None, "JP"},
             Case{"", HeadlessSimCountryPlugin::Step::None, "JP"},
             Case{"D1", HeadlessSimCountryPlugin::Step::None, "JP"},
             Case{"DEU", HeadlessSimCountryPlugin::Step::None, "JP"},
             Case{"de", HeadlessSimCountryPlugin::Step::Instance, "JP"},
             Case{"de", HeadlessSimCountryPlugin::Step::GetSimIso, "JP"},
         }) {
        SCOPED_TRACE(c.iso + " failing at " + std::to_string(static_cast<int>(c.failAt)));
        Engine::PlayerPrefs::DeleteKey(KEY);
        _sim->SetSimIso(c.iso);
        _sim->FailAt(c.failAt);
        // The server counts hits over the whole test, so each case compares the difference.
        int ownBefore = _server.Hits("/own");
        EXPECT_EQ(Get().code, c.code);
        // The code is stored whether it came from the SIM or from the web.
        EXPECT_EQ(Engine::PlayerPrefs::GetString(KEY), c.code);
        EXPECT_EQ(_server.Hits("/own") - ownBefore, c.code == "JP" ? 1 : 0);
        // Every Java handle was released, and the look-up left no object behind.
        EXPECT_EQ(_sim->Disposed(), _sim->Handles());
        // The look-up's object may still be awaiting destruction, which the tick completes before
        // the search.
        _loop.Tick();
        EXPECT_EQ(Engine::Object::FindObjectOfType<SMCC>(), nullptr);
    }
}

TEST_F(CountryCodeGetterTest, TheOwnAddressAnswerIsReadCountryCodeFirst) {
    struct Case {
        std::string body;
        int status;
        std::string code;
    };
    WriteFailingEndpoints();
    // country_code wins over countryCode when both are valid, and an empty or malformed value
    // falls through to the other field. "ZZZ" is too long, so FR is used. A number, a country name
    // alone, an array, text that is not JSON or a status of 500 yields no code, even when the body
    // holds a valid one.
    for (const Case& c : {
             Case{R"({"countryCode":"JP","country_name":"Japan"})", 200, "JP"},
             Case{R"({"country_code":"","countryCode":"FR"})", 200, "FR"},
             Case{R"({"country_code":"de","countryCode":"FR"})", 200, "DE"},
             Case{R"({"country_code":"ZZZ","countryCode":"FR"})", 200, "FR"},
             Case{R"({"countryCode":"Z9"})", 200, "KR"},
             Case{R"({"countryCode":7})", 200, "KR"},
             Case{R"({"country_name":"Nowhere"})", 200, "KR"},
             Case{"<html>not json</html>", 200, "KR"},
             Case{R"(["JP"])", 200, "KR"},
             Case{R"({"countryCode":"JP"})", 500, "KR"},
         }) {
        SCOPED_TRACE(c.body + " " + std::to_string(c.status));
        Engine::PlayerPrefs::DeleteKey(KEY);
        _server.AnswerJson("/own", c.body, c.status);
        int ipBefore = _server.HitsUnder("/ip");
        EXPECT_EQ(Get().code, c.code);
        // A code from the own-address look-up asks no public-IP service.
        EXPECT_EQ(_server.HitsUnder("/ip") - ipBefore, c.code == "KR" ? 2 : 0);
    }
}

TEST_F(CountryCodeGetterTest, ThePublicIpLeadsToThePerIpLookUpOnTheMainThread) {
    FrameworkTest::RefusedPort refused;
    for (const std::string ip : {"203.0.113.7", "2001:db8::7"}) {
        SCOPED_TRACE(ip);
        Engine::PlayerPrefs::DeleteKey(KEY);
        // The services are tried in the listed order. A 500, an unreachable port and a blank body
        // each pass the turn to the next, and only the fourth gives an address.
        _server.Answer("/ip-broken", 500, "oops");
        _server.Answer("/ip-blank", 200, "  \n");
        _server.Answer("/ip-good", 200, "  " + ip + " \n");
        // Registered under the bare address, so the look-up finds it only if the spaces and line
        // break around the service's answer were trimmed.
        _server.AnswerJson("/geo/" + ip + "/json/", R"({"country_code":"vn"})");
        WriteEndpoints(_server.Url("/own"), {_server.Url("/ip-broken"), refused.Url("/ip"),
                                             _server.Url("/ip-blank"), _server.Url("/ip-good")});
        int goodBefore = _server.Hits("/ip-good");
        Detected detected = Get();
        EXPECT_EQ(detected.code, "VN");
        // The caller resumes on the thread that ticks the loop, although the answers come from web
        // requests.
        EXPECT_EQ(detected.thread, std::this_thread::get_id());
        EXPECT_EQ(_server.Hits("/ip-good") - goodBefore, 1);
        // The path contains the address, so each pass has its own counter and no earlier value to
        // subtract.
        EXPECT_EQ(_server.Hits("/geo/" + ip + "/json/"), 1);
        EXPECT_EQ(Engine::PlayerPrefs::GetString(KEY), "VN");
    }
}

TEST_F(CountryCodeGetterTest, AnAnswerThatIsNotAnIpAddressNeverReachesAnAddress) {
    // Covers a path, a host name, two addresses in one answer, an octet above 255, a query string
    // and an IPv6 zone suffix. Each would change the request's address or is not a plain IP
    // address.
    const std::vector<std::string> answers = {
        "203.0.113.7/../../admin", "evil.example.com", "203.0.113.7 198.51.100.2", "999.1.1.1",
        "203.0.113.7?x=1",         "::1%eth0",
    };
    std::vector<std::string> services;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        std::string path = "/ip-" + std::to_string(i);
        _server.Answer(path, 200, answers[i]);
        services.push_back(_server.Url(path));
    }
    WriteEndpoints(_server.Url("/own"), services);
    Engine::Log::Capture log;
    EXPECT_EQ(Get().code, "KR");
    // A refused answer does not end the search: every service is asked once, and none leads to a
    // per-IP request.
    EXPECT_EQ(_server.HitsUnder("/ip-"), static_cast<int>(answers.size()));
    EXPECT_EQ(_server.HitsUnder("/geo/"), 0);
    // Counts matching error entries, so that each of the six answers must have been logged, not
    // just one of them.
    int refused = 0;
    for (const auto& entry : log.Entries()) {
        refused += entry.level == Engine::LogLevel::Error &&
                   entry.message.find("not an IP address") != std::string::npos;
    }
    EXPECT_EQ(refused, static_cast<int>(answers.size()));
}

TEST_F(CountryCodeGetterTest, ThePerIpLookUpIsTriedTwiceWaitingAfterEachFailure) {
    _server.Answer("/ip", 200, "198.51.100.4");
    // The address itself is valid, but its look-up fails with 503 each time, so the retry is what
    // gets tested.
    _server.AnswerJson("/geo/198.51.100.4/json/", "{}", 503);
    WriteEndpoints(_server.Url("/own"), {_server.Url("/ip")});
    Detected detected;
    Detect(detected).Forget();
    ASSERT_TRUE(FrameworkTest::TickUntil(
        _loop, [&] { return _server.Hits("/geo/198.51.100.4/json/") == 2; }));
    // Frozen engine time holds the wait that follows the second failure.
    _loop.SetTimeScale(0.0f);
    // One real second of ticking must bring no result: the wait runs on scaled engine time, which
    // stands still at scale 0.
    EXPECT_FALSE(FrameworkTest::TickUntil(
        _loop, [&] { return detected.code.has_value(); }, 1s));
    _loop.SetTimeScale(1.0f);
    // With time running again the wait ends, and the language decides. The hit count shows there
    // is no third attempt.
    ASSERT_TRUE(FrameworkTest::TickUntil(_loop, [&] { return detected.code.has_value(); }));
    EXPECT_EQ(detected.code, "KR");
    EXPECT_EQ(_server.Hits("/geo/198.51.100.4/json/"), 2);
}

TEST_F(CountryCodeGetterTest, WhenEveryWebSourceFailsTheLanguageDecides) {
    FrameworkTest::RefusedPort refused;
    // One service answers with an error status and the other cannot be reached. Neither gives an
    // address, so no per-IP look-up follows.
    _server.Answer("/ip-a", 404, "");
    WriteEndpoints(refused.Url("/own"), {_server.Url("/ip-a"), refused.Url("/ip-b")});
    Engine::Log::Capture log;
    EXPECT_EQ(Get().code, "KR");
    EXPECT_EQ(_server.HitsUnder("/geo/"), 0);
    // A code taken from the language is stored like any other.
    EXPECT_EQ(Engine::PlayerPrefs::GetString(KEY), "KR");
    EXPECT_TRUE(log.Contains("HTTP error 404", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("[ CountryCodeGetter ] ", Engine::LogLevel::Error));
}

TEST_F(CountryCodeGetterTest, TheSystemLanguageMapsToACode) {
    struct Case {
        SystemLanguage language;
        std::string code;
    };
    // No endpoints configured: the web look-ups are skipped, with an error naming the resource.
    for (const Case& c : {
             // Simplified Chinese and plain Chinese share CN, while Traditional gives TW. English
             // and Unknown both end at US.
             Case{SystemLanguage::Chinese, "CN"},
             Case{SystemLanguage::ChineseSimplified, "CN"},
             Case{SystemLanguage::ChineseTraditional, "TW"},
             Case{SystemLanguage::French, "FR"},
             Case{SystemLanguage::German, "DE"},
             Case{SystemLanguage::Italian, "IT"},
             Case{SystemLanguage::Japanese, "JP"},
             Case{SystemLanguage::Korean, "KR"},
             Case{SystemLanguage::Portuguese, "PT"},
             Case{SystemLanguage::Russian, "RU"},
             Case{SystemLanguage::Spanish, "ES"},
             Case{SystemLanguage::Thai, "TH"},
             Case{SystemLanguage::Vietnamese, "VN"},
             Case{SystemLanguage::English, "US"},
             Case{SystemLanguage::Unknown, "US"},
         }) {
        SCOPED_TRACE(c.code);
        Engine::PlayerPrefs::DeleteKey(KEY);
        SetLanguage(c.language);
        // A new capture for each case, since every look-up without endpoints must report the error
        // again.
        Engine::Log::Capture log;
        EXPECT_EQ(Get().code, c.code);
        EXPECT_TRUE(log.Contains("CountryCodeEndpoints", Engine::LogLevel::Error));
    }
}

/// Passes every request on to a real client and notes the time-out each one asked for.
class RecordingClient final : public IHttpClient {
public:
    // Notes the time-out before passing the request on, so a request that later fails is recorded
    // too.
    TamselFramework::Sdk::SdkFuture<HttpResponse> GetAsync(
        const std::string& url, std::chrono::milliseconds timeout) override {
        timeouts.push_back(timeout);
        return _client.GetAsync(url, timeout);
    }
    // One entry per request, in the order they were made.
    std::vector<std::chrono::milliseconds> timeouts;

private:
    CurlHttpClient _client;
};

TEST_F(CountryCodeGetterTest, EveryLookUpGivesUpAfterTenSeconds) {
    // The test keeps its own shared reference, to read the recorded time-outs after the look-up.
    auto client = std::make_shared<RecordingClient>();
    CountryCodeGetter::SetHttpClient(client);
    _server.Answer("/ip", 200, "198.51.100.4");
    _server.AnswerJson("/geo/198.51.100.4/json/", R"({"country_code":"TH"})");
    WriteEndpoints(_server.Url("/own"), {_server.Url("/ip")});
    EXPECT_EQ(Get().code, "TH");
    // Three requests are expected, for the own address, the public IP and the per-IP look-up, each
    // with a limit of 10000 ms. The own address has no answer set up, which is what makes the
    // other two happen.
    EXPECT_EQ(client->timeouts, std::vector<std::chrono::milliseconds>(3, 10000ms));
}

}  // namespace
