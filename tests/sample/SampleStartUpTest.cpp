// The sample start-up program, run as a player's launcher runs it: its settings (the shipped
// ones, with the build's dev server and the country look-up pointed at loopback) in a
// temporary folder, a gRPC login server and a geolocation web server on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "integration/wire/Messages.h"
#include "tests/engine/TempFolder.h"
#include "tests/framework/country/LoopbackServer.h"
#include "tests/integration/support/FakeIntegrationServer.h"

// The process helper runs this binary's program.
#define QUILLMOOR_EXE TAMSEL_SAMPLE_EXE
#include "tests/app/GameProcess.h"

namespace {

using namespace std::chrono_literals;
namespace ResultCode = Integration::Values::ResultCodes;

// Carried by the scripted login answer. The first test searches the program's error output for
// this exact text, so it must not be a word that could turn up there for another reason.
constexpr const char* JWT = "jwt-of-the-sample-run";

class SampleStartUpTest : public testing::Test {
protected:
    // The shipped settings are copied first and then partly overwritten. The copy has no overwrite
    // option, so in the other order it would throw on a file of the same name that is already
    // there.
    void SetUp() override {
        namespace fs = std::filesystem;
        fs::copy(fs::path(QUILLMOOR_SOURCE_DIR) / "data" / "settings", Settings(),
                 fs::copy_options::recursive);
        // Only the dev entry gets the fake server's port. The stage and service entries name port
        // 1 on loopback, so a program that picked one of them would miss the fake server, and the
        // tests' count of one login call would fail.
        Write("BuildSetting",
              {{"dev", {{"server", "127.0.0.1"}, {"port", _login.Port()}, {"protocol", "HTTP"}}},
               {"stage", {{"server", "127.0.0.1"}, {"port", 1}, {"protocol", "HTTP"}}},
               {"service", {{"server", "127.0.0.1"}, {"port", 1}, {"protocol", "HTTPS"}}},
               {"deploy", "DEV"},
               {"clientVersion", "0.1.0"},
               {"market", "GOOGLE"},
               {"buildNumber", "1"}});
        _geo.AnswerJson("/own", R"({"countryCode":"VN"})");
        Write("CountryCodeEndpoints", {{"ownAddressGeolocation", _geo.Url("/own")},
                                       {"publicIpServices", nlohmann::json::array()},
                                       {"perIpGeolocationBase", _geo.Url("/geo/")}});
    }

    std::filesystem::path Settings() const { return _folder.Path() / "settings"; }
    void Write(const std::string& name, const nlohmann::json& json) const {
        std::ofstream(Settings() / (name + ".json")) << json.dump(2);
    }
    void AnswerLogin(Integration::ResultCodes code) {
        auto answer = std::make_shared<Integration::MultiChannelLookUpLoginResponse>();
        answer->set_resultcode(code);
        answer->set_jwt(JWT);
        Integration::ServerUrl* url = answer->add_serverurls();
        url->set_servertypecode("RE");
        url->set_url("hub.test:4100");
        _login.Script("MultiChannelLookUpLogin", {answer});
    }
    /// Runs the program to its end (bounded).
    void Run(AppTest::Process& run) { ASSERT_TRUE(run.Wait(60s)) << run.stderrText; }
    // The 50 passed as --seconds stays below the 60 s that Run waits for the process.
    std::vector<std::string> Args() const {
        return {"--settings", Settings().string(),
                "--data-dir", (_folder.Path() / "data").string(),
                "--seconds",  "50"};
    }

    // Declared before the servers and so destroyed after them; the folder outlives both.
    EngineTest::TempFolder _folder;
    QuillmoorTest::FakeIntegrationServer _login;
    FrameworkTest::LoopbackServer _geo;
};

TEST_F(SampleStartUpTest, ACompleteLoginPrintsTrueAndPointsTheHubAtTheAnswersServer) {
    AnswerLogin(ResultCode::Success);
    AppTest::Process run(Args());
    Run(run);
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_NE(run.stderrText.find("게임 서버 연결 : True"), std::string::npos) << run.stderrText;
    EXPECT_NE(run.stderrText.find("hub address: https://hub.test:4100/hubs/game"),
              std::string::npos)
        << run.stderrText;
    EXPECT_EQ(run.stderrText.find(JWT), std::string::npos) << "the token is never logged";

    // An ASSERT, since the lines below index the first call.
    ASSERT_EQ(_login.Calls().size(), 1u);
    Integration::MultiChannelLookUpLoginRequest request;
    ASSERT_TRUE(request.ParseFromString(_login.Calls()[0].RequestBytes));
    EXPECT_EQ(request.countrycode(), "VN") << "from the geolocation server";
    EXPECT_EQ(request.projectcode(), "QUILLMOOR");
    EXPECT_EQ(request.ostypecode(), "Android");
    EXPECT_FALSE(request.firebasetoken().empty());
    EXPECT_EQ(_geo.Hits("/own"), 1);
}

// The refused answer carries the same token and server as the accepted one. Only the result code
// differs, so exit code 1 and "False" follow from the code alone.
TEST_F(SampleStartUpTest, ARefusedLoginPrintsFalse) {
    AnswerLogin(ResultCode::Abnormal);
    AppTest::Process run(Args());
    Run(run);
    EXPECT_EQ(run.exitCode, 1) << run.stderrText;
    EXPECT_NE(run.stderrText.find("게임 서버 연결 : False"), std::string::npos) << run.stderrText;
    EXPECT_EQ(run.stderrText.find("게임 서버 연결 : True"), std::string::npos);
    // Exactly one call: a refusal is not tried again.
    EXPECT_EQ(_login.Calls().size(), 1u);
}

}  // namespace
