/*
 * Checks the build settings, the server addresses made from them, the watermark text that shows
 * them and the framework's own config asset. Most tests write an asset into a temporary
 * SettingsFolder and then read it through static accessors, which load it on first use and
 * remember the result, failures included, until Unload. Tests of field parsing call
 * Engine::Settings::Parse instead, which works on a given text and leaves the remembered asset
 * alone. Log captures check that problems are reported with the file or field concerned, and that
 * good settings stay silent.
 */
#include "framework/buildsetting/BuildSetting.h"

#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "framework/buildsetting/Watermark.h"
#include "framework/buildsetting/templates/WatermarkTemplate.h"
#include "framework/common/TamselFrameworkConfig.h"
#include "tests/framework/SettingsFolder.h"

namespace {

using TamselFramework::BuildSetting::BuildSetting;
using TamselFramework::BuildSetting::Watermark;
using TamselFramework::Common::TamselFrameworkConfig;
using EDeploy = BuildSetting::EDeploy;
using EMarket = BuildSetting::EMarket;
using EProtocol = BuildSetting::EProtocol;

TEST(Watermark, InfoTextNamesMarketDeployVersionAndBuild) {
    struct Case {
        EMarket market;
        EDeploy deploy;
        const char* version;
        const char* build;
        int iFix;
        const char* text;
    };
    const Case cases[] = {
        {EMarket::GOOGLE, EDeploy::DEV, "1.2.0", "45", 0, "[ GOOGLE, DEV, 1.2.0, #45 ]"},
        {EMarket::GOOGLE, EDeploy::DEV, "1.2.0", "45", 3, "[ GOOGLE, DEV, 1.2.0, #45, IFix #3 ]"},
        {EMarket::APPLE, EDeploy::STAGE, "2.0.1", "7", -1, "[ APPLE, STAGE, 2.0.1, #7 ]"},
        {EMarket::GOOGLE, EDeploy::SERVICE, "", "", 12, "[ GOOGLE, SERVICE, , #, IFix #12 ]"},
    };
    for (const auto& c : cases) {
        // The IFix part appears only for a version above zero: 3 adds ", IFix #3", while 0 and -1
        // leave it out.
        EXPECT_EQ(Watermark::InfoText(c.market, c.deploy, c.version, c.build, c.iFix), c.text);
    }
}

TEST(Watermark, InfoTextFollowsTheLoadedBuildAndIFixVersion) {
    FrameworkTest::SettingsFolder folder;
    folder.WriteBuildSetting("STAGE");
    EXPECT_EQ(Watermark::InfoText(), "[ GOOGLE, STAGE, 1.2.0, #45 ]");
    // The text is put together again on each call, so a changed version shows without reloading
    // the asset.
    BuildSetting::IFixVersion = 3;
    EXPECT_EQ(Watermark::InfoText(), "[ GOOGLE, STAGE, 1.2.0, #45, IFix #3 ]");
}

TEST(Watermark, CreateShowsTheBuildOutsideServiceBuildsAndRefreshesOnEnable) {
    struct Case {
        const char* deploy;
        const char* text;  // null: no overlay
    };
    const Case cases[] = {
        {"DEV", "[ GOOGLE, DEV, 1.2.0, #45 ]"},
        {"STAGE", "[ GOOGLE, STAGE, 1.2.0, #45 ]"},
        {"SERVICE", nullptr},
    };
    // The asset registry is shared by the process, so the template is registered only if its key
    // is not there yet.
    if (!Engine::Assets::Main().IsValidKey(Watermark::TEMPLATE_NAME)) {
        ASSERT_TRUE(
            TamselFramework::BuildSetting::RegisterWatermarkTemplate(Engine::Assets::Main()));
    }
    for (const auto& c : cases) {
        FrameworkTest::SettingsFolder folder;
        folder.WriteBuildSetting(c.deploy);
        // Each case gets its own loop. The overlay is kept across scenes, and the SERVICE case
        // must not find the one made for STAGE.
        Engine::Loop loop;
        auto* watermark = Watermark::Create();
        if (c.text == nullptr) {
            EXPECT_EQ(watermark, nullptr);
            EXPECT_EQ(Engine::FindObjectOfType<Watermark>(), nullptr);
            continue;
        }
        ASSERT_NE(watermark, nullptr);
        EXPECT_EQ(watermark->gameObject()->Name(), "Watermark(Clone)");
        EXPECT_TRUE(watermark->gameObject()->IsKeptAcrossScenes());
        ASSERT_TRUE(watermark->TXT_Info);
        EXPECT_EQ(watermark->TXT_Info->GetText(), c.text);
        // This value must be gone again before the next case, whose first text is expected without
        // an IFix part.
        BuildSetting::IFixVersion = 2;
        // Switching the object off and on enables it again, and that is when the overlay rebuilds
        // its text. Changing the version alone is not expected to alter a text already shown.
        watermark->gameObject()->SetActive(false);
        watermark->gameObject()->SetActive(true);
        // Swaps the last two characters, a space and the bracket, for the longer ending: "[
        // GOOGLE, DEV, 1.2.0, #45 ]" becomes "[ GOOGLE, DEV, 1.2.0, #45, IFix #2 ]".
        EXPECT_EQ(watermark->TXT_Info->GetText(),
                  std::string(c.text).replace(std::string(c.text).size() - 2, 2, ", IFix #2 ]"));
    }
}

TEST(BuildSetting, LoadsEveryFieldFromTheResource) {
    FrameworkTest::SettingsFolder folder;
    // Only the deploy level is chosen here. The version, build number and servers checked below
    // are fixed by the helper, so changing its values means changing these tests and the watermark
    // texts too.
    folder.WriteBuildSetting("SERVICE");
    ASSERT_TRUE(BuildSetting::Instance()) << BuildSetting::Instance().Error();
    EXPECT_EQ(BuildSetting::Deploy(), EDeploy::SERVICE);
    EXPECT_EQ(BuildSetting::Market(), EMarket::GOOGLE);
    EXPECT_EQ(BuildSetting::ClientVersion(), "1.2.0");
    EXPECT_EQ(BuildSetting::BuildNumber(), "45");
    EXPECT_EQ(BuildSetting::DevGameSystemServer().server, "127.0.0.1");
    EXPECT_EQ(BuildSetting::StageGameSystemServer().port, 1002);
    EXPECT_EQ(BuildSetting::ServiceGameSystemServer().protocol, EProtocol::HTTPS);
}

TEST(BuildSetting, AddressCredentialsFollowTheProtocolAndThePortPassesThrough) {
    struct Case {
        EProtocol protocol;
        bool secure;
    };
    // The protocol alone decides between plain and secure credentials. Host and port are passed on
    // unchanged.
    for (const auto& c : {Case{EProtocol::HTTP, false}, Case{EProtocol::HTTPS, true}}) {
        auto address = BuildSetting::MakeAddressInfo({"game.example", 42411, c.protocol});
        ASSERT_TRUE(address.Credentials);
        EXPECT_EQ(address.Credentials->IsSecure(), c.secure);
        EXPECT_TRUE(address.Credentials->Grpc());
        EXPECT_EQ(address.Port, 42411);
        EXPECT_EQ(address.Host, "game.example");
    }
}

TEST(BuildSetting, PlainCredentialsForAHostThatIsNotLoopbackAreWarnedAbout) {
    struct Case {
        const char* host;
        EProtocol protocol;
        bool warned;
    };
    const Case cases[] = {
        {"game.example", EProtocol::HTTP, true},   {"10.0.0.7", EProtocol::HTTP, true},
        {"game.example", EProtocol::HTTPS, false}, {"127.0.0.1", EProtocol::HTTP, false},
        {"localhost", EProtocol::HTTP, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        Engine::Log::Capture log;
        auto address = BuildSetting::MakeAddressInfo({c.host, 42411, c.protocol});
        const std::string named = std::string(c.host) + ":42411";
        EXPECT_EQ(log.Contains(named + " is reached without TLS", Engine::LogLevel::Warning),
                  c.warned);
        // Exactly one line for a warned address and none otherwise, so reading an address adds no
        // other log output. The capture is new for each case, which keeps the counts apart.
        EXPECT_EQ(log.Entries().size(), c.warned ? 1u : 0u);
    }
}

TEST(BuildSetting, EachAddressReadIsANewRecordAndStageHasNone) {
    FrameworkTest::SettingsFolder folder;
    folder.WriteBuildSetting("STAGE");
    auto first = BuildSetting::DevAddressInfo();
    auto second = BuildSetting::DevAddressInfo();
    EXPECT_EQ(first.Host, "127.0.0.1");
    EXPECT_EQ(first.Port, 1001);
    EXPECT_FALSE(first.Credentials->IsSecure());
    // Same text, separate credentials objects: unequal, as the record compares identity.
    EXPECT_FALSE(first == second);
    EXPECT_TRUE(first == first);
    auto service = BuildSetting::ServiceAddressInfo();
    EXPECT_EQ(service.Host, "127.0.0.3");
    EXPECT_TRUE(service.Credentials->IsSecure());
    // The text gives the credentials by type name, so it shows whether TLS is used but cannot tell
    // two credentials objects apart.
    EXPECT_EQ(service.ToString(),
              "AddressInfo { Credentials = SslCredentials, Port = 1003, Host = 127.0.0.3 }");
}

TEST(BuildSetting, MissingFieldsKeepDefaults) {
    auto parsed =
        Engine::Settings::Parse<BuildSetting>(R"({"clientVersion": "3.0"})", "BuildSetting.json");
    ASSERT_TRUE(parsed) << parsed.Error();
    EXPECT_EQ(parsed->_deploy, EDeploy::DEV);
    EXPECT_EQ(parsed->_market, EMarket::GOOGLE);
    EXPECT_EQ(parsed->_clientVersion, "3.0");
    EXPECT_EQ(parsed->_dev.protocol, EProtocol::HTTP);
}

TEST(BuildSetting, MalformedResourcesNameTheField) {
    struct Case {
        nlohmann::json json;
        const char* names;
    };
    // The JSON library turns a braced list of pairs that start with a string into an object, which
    // is why the array case has to be spelled out. Values of the wrong type are refused, not
    // converted: a deploy level given as 2 and a port given as text both fail. The port 4294967296
    // is 2 to the power 32, which would wrap to 0 in 32 bits, so it has to be caught by a range
    // check.
    const Case cases[] = {
        {{{"deploy", "PROD"}}, "field 'deploy'"},
        {{{"deploy", 2}}, "field 'deploy'"},
        {{{"market", "STEAM"}}, "field 'market'"},
        {{{"dev", {{"port", "42410"}}}}, "field 'dev.port'"},
        {{{"service", {{"protocol", "FTP"}}}}, "field 'service.protocol'"},
        {{{"stage", {{"port", 4294967296LL}}}}, "field 'stage.port'"},
        {{{"dev", "127.0.0.1"}}, "field 'dev'"},
        {nlohmann::json::array(), "expected a JSON object"},
    };
    Engine::Log::Capture log;
    for (const auto& c : cases) {
        auto parsed = Engine::Settings::Parse<BuildSetting>(c.json.dump(), "BuildSetting.json");
        ASSERT_FALSE(parsed) << c.json.dump();
        EXPECT_NE(parsed.Error().find("BuildSetting.json"), std::string::npos) << parsed.Error();
        // The error gives a nested field by its full path, such as dev.port, so that the same key
        // under another server is not mistaken for it.
        EXPECT_NE(parsed.Error().find(c.names), std::string::npos) << parsed.Error();
    }
}

TEST(BuildSetting, AMissingAssetIsReportedOnceAndFallsBackToDev) {
    FrameworkTest::SettingsFolder folder;
    Engine::Log::Capture capture;
    auto instance = BuildSetting::Instance();
    ASSERT_FALSE(instance);
    EXPECT_NE(instance.Error().find("\"BuildSetting\""), std::string::npos);
    EXPECT_EQ(BuildSetting::Deploy(), EDeploy::DEV);
    EXPECT_EQ(BuildSetting::ClientVersion(), "");
    // With no asset, the service server has the default protocol, HTTP, and so gets plain
    // credentials.
    EXPECT_FALSE(BuildSetting::ServiceAddressInfo().Credentials->IsSecure());
    // Several accessors have read the setting by now, but the load was tried and reported once.
    EXPECT_EQ(capture.Count("BuildSetting.json"), 1);
    // The failure is remembered until the asset is unloaded.
    folder.WriteBuildSetting("SERVICE");
    // The file exists now, yet the remembered failure still gives the DEV default. Only Unload
    // makes the next read look at the folder again.
    EXPECT_EQ(BuildSetting::Deploy(), EDeploy::DEV);
    BuildSetting::Unload();
    EXPECT_EQ(BuildSetting::Deploy(), EDeploy::SERVICE);
}

TEST(BuildSetting, InvalidJsonIsReportedWithTheFile) {
    FrameworkTest::SettingsFolder folder;
    // The text breaks off where the value should be, so it fails as JSON before any field is
    // looked at.
    folder.WriteText("BuildSetting", "{ \"deploy\": ");
    Engine::Log::Capture capture;
    auto instance = BuildSetting::Instance();
    ASSERT_FALSE(instance);
    EXPECT_NE(instance.Error().find("not valid JSON"), std::string::npos) << instance.Error();
}

TEST(BuildSetting, ShippedSettingsLoad) {
    FrameworkTest::SettingsFolder folder;
    // Replaces the temporary folder with the shipped one, and has to happen before the first read
    // because the result is then remembered.
    Engine::Settings::SetFolder(FrameworkTest::ShippedSettings());
    Engine::Log::Capture capture;
    ASSERT_TRUE(BuildSetting::Instance()) << BuildSetting::Instance().Error();
    ASSERT_TRUE(TamselFrameworkConfig::Instance()) << TamselFrameworkConfig::Instance().Error();
    EXPECT_FALSE(TamselFrameworkConfig::ProjectCode().empty());
    EXPECT_FALSE(TamselFrameworkConfig::NotificationChannelID().empty());
    // Loading both shipped assets must not log anything, not even a warning.
    EXPECT_TRUE(capture.Entries().empty()) << capture.Entries().front().message;
}

TEST(TamselFrameworkConfig, ReadsFieldsAndReportsAMissingResource) {
    FrameworkTest::SettingsFolder folder;
    {
        Engine::Log::Capture capture;
        EXPECT_EQ(TamselFrameworkConfig::ProjectCode(), "");
        EXPECT_TRUE(capture.Contains("TamselFrameworkConfig.json", Engine::LogLevel::Error));
    }
    // Forgets the failed load from the block above. Without it the accessors below would not see
    // the asset that is about to be written.
    TamselFrameworkConfig::Unload();
    folder.Write("TamselFrameworkConfig", {{"projectCode", "QM"},
                                           {"gpgsSignInWebClientID", "web-client"},
                                           {"notificationChannelID", "channel"},
                                           {"uiAutoGeneratorNamespace", "Quillmoor.UI"}});
    EXPECT_EQ(TamselFrameworkConfig::ProjectCode(), "QM");
    EXPECT_EQ(TamselFrameworkConfig::GPGSSignInWebClientID(), "web-client");
    EXPECT_EQ(TamselFrameworkConfig::NotificationChannelID(), "channel");
    EXPECT_EQ(TamselFrameworkConfig::UIAutoGeneratorNamespace(), "Quillmoor.UI");
    Engine::Log::Capture capture;
    // A number in a text field is refused with the field's name and is not turned into "7".
    auto wrong = Engine::Settings::Parse<TamselFrameworkConfig>(R"({"projectCode": 7})",
                                                                "TamselFrameworkConfig.json");
    ASSERT_FALSE(wrong);
    EXPECT_NE(wrong.Error().find("field 'projectCode'"), std::string::npos);
}

}  // namespace
