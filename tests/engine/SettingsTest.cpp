/*
 * Checks how JSON text becomes a typed settings struct: each struct has a Read method that names
 * its fields to a SettingsReader, and Parse or Load returns either the filled struct or an error.
 * Fields absent from the JSON keep their member initialisers, bad values fail with the source name
 * and the path of the field, and unknown fields only cause a warning. Parse works on text given in
 * place, while Load finds a file by key in the folder set with SetFolder.
 */
#include "engine/Settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/Log.h"
#include "tests/engine/TempFolder.h"

namespace {

enum class DeployLevel { Dev, QA, Live };

}  // namespace

// Has to stand outside the unnamed namespace, because a specialization must be declared in a
// namespace that encloses Engine. That is why the unnamed namespace is closed after the enum and
// opened again below.
template <>
struct Engine::EnumNames<DeployLevel> {
    // The text is what the JSON must contain, and the order here is the order in which an error
    // message lists the accepted names.
    static constexpr std::pair<const char*, DeployLevel> VALUES[] = {
        {"Dev", DeployLevel::Dev}, {"QA", DeployLevel::QA}, {"Live", DeployLevel::Live}};
};

namespace {

struct SceneEntry {
    std::string SceneName;
    // Applies per array element: in the test below, TutorialScene gives no addressableName and
    // keeps "none", while LobbyScene gets its own value.
    std::string AddressableName = "none";
    void Read(Engine::SettingsReader& r) {
        r.Field("sceneName", SceneName);
        r.Field("addressableName", AddressableName);
    }
};

struct ProjectSettings {
    int TargetFrameRate = 60;
    float ReferenceWidth = 1080.0f;
    bool VSync = false;
    std::string NextSceneName = "LobbyScene";
    DeployLevel Level = DeployLevel::Dev;
    std::vector<SceneEntry> Scenes;
    // Starts non-empty so that the tests can tell an absent array, which leaves {1, 2}, from a
    // present but empty one, which replaces it with nothing.
    std::vector<int> Ids = {1, 2};
    std::map<std::string, std::string> AdUnits;
    // Narrower than an int to test the range check: 255 is accepted, while 256 and -1 are refused
    // instead of wrapping round.
    std::uint8_t Small = 7;

    // The JSON names are given by hand and start in lower case, unlike the members; deployLevel
    // even fills a member called Level.
    void Read(Engine::SettingsReader& r) {
        r.Field("targetFrameRate", TargetFrameRate);
        r.Field("referenceWidth", ReferenceWidth);
        r.Field("vSync", VSync);
        r.Field("nextSceneName", NextSceneName);
        r.Field("deployLevel", Level);
        r.Field("scenes", Scenes);
        r.Field("ids", Ids);
        r.Field("adUnits", AdUnits);
        r.Field("small", Small);
        // A rule the type cannot express: -3 is a valid integer and is read without trouble, so
        // the range has to be checked after the field is filled. An absent field passes, since the
        // default is 60.
        if (TargetFrameRate <= 0)
            r.Fail("targetFrameRate", "must be above 0");
    }
};

TEST(Settings, MissingFieldsKeepTheirDefaults) {
    Engine::Log::Capture capture;
    auto empty = Engine::Settings::Parse<ProjectSettings>("{}", "ProjectDataBase.json");
    ASSERT_TRUE(empty.Ok()) << empty.Error();
    EXPECT_EQ(empty->TargetFrameRate, 60);
    EXPECT_EQ(empty->NextSceneName, "LobbyScene");
    EXPECT_EQ(empty->Level, DeployLevel::Dev);
    EXPECT_EQ(empty->Ids, (std::vector<int>{1, 2}));

    // Sets most fields to values other than their defaults, so that a field which was not read
    // would show. ProjectSettings does not read nullMeansDefault, so that entry shows only that an
    // extra null does not fail the parse.
    auto full = Engine::Settings::Parse<ProjectSettings>(R"({
        "targetFrameRate": 30, "referenceWidth": 720, "vSync": true,
        "nextSceneName": "InGameScene", "deployLevel": "Live", "ids": [],
        "scenes": [{"sceneName": "LobbyScene", "addressableName": "Scenes/Lobby"},
                   {"sceneName": "TutorialScene"}],
        "adUnits": {"banner": "ca-app-pub-0", "rewarded": "ca-app-pub-1"},
        "small": 255, "nullMeansDefault": null
    })",
                                                         "ProjectDataBase.json");
    ASSERT_TRUE(full.Ok()) << full.Error();
    EXPECT_EQ(full->TargetFrameRate, 30);
    EXPECT_EQ(full->ReferenceWidth, 720.0f);
    EXPECT_TRUE(full->VSync);
    EXPECT_EQ(full->Level, DeployLevel::Live);
    EXPECT_TRUE(full->Ids.empty());
    ASSERT_EQ(full->Scenes.size(), 2u);
    EXPECT_EQ(full->Scenes[1].SceneName, "TutorialScene");
    EXPECT_EQ(full->Scenes[1].AddressableName, "none");
    EXPECT_EQ(full->AdUnits.at("rewarded"), "ca-app-pub-1");
    EXPECT_EQ(full->Small, 255);
}

TEST(Settings, WrongTypesAndUnknownEnumTextNameTheFileAndField) {
    struct Case {
        const char* json;
        const char* field;
        const char* reason;
    };
    // Paths grow with nesting: an index in brackets for arrays, a dot for members and map keys, as
    // in 'scenes[0].sceneName' or 'adUnits.banner'. Of the large numbers, 1e39 fits a double but
    // not a float, whose limit is about 3.4e38, and is reported as 1e+39; 1e400 exceeds even a
    // double and is reported as it was written.
    const Case cases[] = {
        {R"({"targetFrameRate": "sixty"})", "'targetFrameRate'", "expected an integer, found text"},
        {R"({"targetFrameRate": 2.5})", "'targetFrameRate'", "found a fractional number"},
        {R"({"targetFrameRate": 99999999999})", "'targetFrameRate'", "out of range"},
        {R"({"targetFrameRate": -3})", "'targetFrameRate'", "must be above 0"},
        {R"({"small": 256})", "'small'", "out of range"},
        {R"({"small": -1})", "'small'", "out of range"},
        {R"({"vSync": 1})", "'vSync'", "expected true or false"},
        {R"({"referenceWidth": "wide"})", "'referenceWidth'", "expected a number"},
        {R"({"deployLevel": "Production"})", "'deployLevel'",
         "unknown value \"Production\" (expected one of Dev, QA, Live)"},
        {R"({"deployLevel": 2})", "'deployLevel'", "expected an enum name"},
        {R"({"scenes": {"a": 1}})", "'scenes'", "expected an array"},
        {R"({"scenes": [{"sceneName": 3}]})", "'scenes[0].sceneName'", "expected text"},
        {R"({"ids": [1, "two"]})", "'ids[1]'", "expected an integer"},
        {R"({"adUnits": {"banner": false}})", "'adUnits.banner'", "expected text"},
        // Numbers beyond a double fail while the text is read, beyond a float at the field.
        {R"({"referenceWidth": 1e400})", "'referenceWidth'", "the number 1e400 is out of range"},
        {R"({"targetFrameRate": -1e400})", "'targetFrameRate'",
         "the number -1e400 is out of range"},
        {R"({"referenceWidth": 1e39})", "'referenceWidth'", "the number 1e+39 is out of range"},
        {R"({"scenes": [{"sceneName": "A"}, {"sceneName": 2e999}]})", "'scenes[1].sceneName'",
         "out of range"},
        {R"({"ids": [1, 2, 3e400]})", "'ids[2]'", "out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Made anew for each case, so a message logged by an earlier case cannot satisfy the check
        // at the end of this one.
        Engine::Log::Capture capture;
        auto result = Engine::Settings::Parse<ProjectSettings>(c.json, "ProjectDataBase.json");
        ASSERT_FALSE(result.Ok());
        EXPECT_NE(result.Error().find("Settings 'ProjectDataBase.json'"), std::string::npos)
            << result.Error();
        EXPECT_NE(result.Error().find(std::string("field ") + c.field), std::string::npos)
            << result.Error();
        // The reason is matched as a part of the message, so a case may give only the telling
        // words, such as "out of range".
        EXPECT_NE(result.Error().find(c.reason), std::string::npos) << result.Error();
        EXPECT_TRUE(capture.Contains("ProjectDataBase.json", Engine::LogLevel::Error));
    }
}

TEST(Settings, FilesAreReadByKeyFromTheSettingsFolder) {
    EngineTest::TempFolder folder;
    Engine::Settings::SetFolder(folder.Path());
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before Load opens the file.
    std::ofstream(folder / "ProjectDataBase.json") << R"({"targetFrameRate": 45, "tyop": 1,
        "scenes": [{"sceneName": "A", "extra": true}]})";
    std::ofstream(folder / "Broken.json") << R"({"targetFrameRate": )";
    std::ofstream(folder / "List.json") << "[1]";

    // Stays in place for the rest of the test and so collects the warnings of the good file as
    // well as the errors of the bad ones.
    Engine::Log::Capture capture;
    // The key has no extension; the messages below show that Load looks for the key plus .json.
    auto loaded = Engine::Settings::Load<ProjectSettings>("ProjectDataBase");
    ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    EXPECT_EQ(loaded->TargetFrameRate, 45);
    // The load has succeeded by now: a misspelt or extra field is reported with its full path but
    // does not cost the rest of the file.
    EXPECT_TRUE(capture.Contains("unknown field 'tyop'", Engine::LogLevel::Warning));
    EXPECT_TRUE(capture.Contains("unknown field 'scenes[0].extra'", Engine::LogLevel::Warning));

    // Three different stages can fail: reading the file, parsing its text, and finding an object
    // at the top. "[1]" is valid JSON and gets as far as the last.
    const std::pair<const char*, const char*> failures[] = {
        {"Broken", "Settings 'Broken.json': not valid JSON"},
        {"List", "Settings 'List.json': expected a JSON object, found an array"},
        {"Missing", "Settings 'Missing.json': Cannot read"},
    };
    for (const auto& [key, message] : failures) {
        auto result = Engine::Settings::Load<ProjectSettings>(key);
        ASSERT_FALSE(result.Ok());
        EXPECT_NE(result.Error().find(message), std::string::npos) << result.Error();
        EXPECT_TRUE(capture.Contains(message, Engine::LogLevel::Error));
    }
    // The folder was set through a static call and would stay set after this test, so it is
    // pointed away from the temporary folder before that goes out of scope.
    Engine::Settings::SetFolder("data/settings");
}

}  // namespace
