#include "engine/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>
#include <vector>

#include "engine/AtomicFile.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/PersistentData.h"
#include "tests/engine/TempFolder.h"

namespace {

using Engine::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerPrefs::Reset(); }
    void TearDown() override {
        PlayerPrefs::Reset();
        Engine::PersistentData::SetDataDir(std::nullopt);
    }

    void WriteRaw(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

    EngineTest::TempFolder folder;
    std::filesystem::path file = folder / PlayerPrefs::FILE_NAME;
};

TEST_F(PlayerPrefsTest, ValuesSurviveASaveAndALoad) {
    Engine::PersistentData::SetDataDir(folder.Path() / "data");
    ASSERT_TRUE(PlayerPrefs::Load().Ok());
    EXPECT_EQ(PlayerPrefs::GetInt("IsOnMaster", 1), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("IsOnMaster"));

    PlayerPrefs::SetInt("IsOnMaster", 0);
    PlayerPrefs::SetFloat("MasterVolume", 0.1f);
    PlayerPrefs::SetFloat("BGMVolume", 1.0f);
    PlayerPrefs::SetString("KEY_COUNTRY_CODE", "KR");
    PlayerPrefs::SetString("Note", "한국어 \"quoted\"");
    PlayerPrefs::SetInt("Removed", 5);
    PlayerPrefs::DeleteKey("Removed");
    ASSERT_TRUE(PlayerPrefs::Save().Ok());

    PlayerPrefs::Reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("IsOnMaster"));
    ASSERT_TRUE(PlayerPrefs::Load().Ok());
    EXPECT_EQ(PlayerPrefs::GetInt("IsOnMaster", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("MasterVolume", 1.0f), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("BGMVolume", 0.5f), 1.0f);  // an integral float stays a float
    EXPECT_EQ(PlayerPrefs::GetString("KEY_COUNTRY_CODE"), "KR");
    EXPECT_EQ(PlayerPrefs::GetString("Note"), "한국어 \"quoted\"");
    EXPECT_FALSE(PlayerPrefs::HasKey("Removed"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data" / PlayerPrefs::FILE_NAME));
}

struct QuitWriter : Engine::Component {
    void OnApplicationQuit() override { PlayerPrefs::SetInt("IsOnBGM", 0); }
};

TEST_F(PlayerPrefsTest, ValuesSetWhileQuittingAreSavedAtQuit) {
    Engine::Loop loop;
    Engine::GameObject::Create("Sound")->AddComponent<QuitWriter>();
    ASSERT_TRUE(PlayerPrefs::Load(file).Ok());
    PlayerPrefs::SaveAtQuit(loop);
    loop.Tick();
    EXPECT_FALSE(std::filesystem::exists(file));
    loop.Shutdown();
    PlayerPrefs::Reset();
    ASSERT_TRUE(PlayerPrefs::Load(file).Ok());
    EXPECT_EQ(PlayerPrefs::GetInt("IsOnBGM", 1), 0);
}

TEST_F(PlayerPrefsTest, AKeyReadAsAnotherTypeGivesTheDefault) {
    ASSERT_TRUE(PlayerPrefs::Load(file).Ok());
    PlayerPrefs::SetInt("A", 3);
    PlayerPrefs::SetString("B", "text");
    EXPECT_EQ(PlayerPrefs::GetFloat("A", 7.5f), 7.5f);
    EXPECT_EQ(PlayerPrefs::GetString("A", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("B", -1), -1);
    PlayerPrefs::SetFloat("A", 2.5f);  // a key takes the type of its last set
    EXPECT_EQ(PlayerPrefs::GetInt("A", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("A"), 2.5f);
}

TEST_F(PlayerPrefsTest, ACorruptFileIsKeptAsideAndTheDefaultsApply) {
    const std::string cases[] = {
        "{\"IsOnMaster\": 1,",     // cut short
        "[1, 2, 3]",               // not an object
        "{\"IsOnMaster\": true}",  // a type the store never writes
        "{\"Big\": 99999999999}",  // beyond int
        "\xff\xfe garbage",
        "{\"MasterVolume\": 1e400}",  // beyond a double
        "{\"Deep\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directories(folder.Path());
        WriteRaw(text);

        Engine::Log::Capture capture;
        ASSERT_TRUE(PlayerPrefs::Load(file).Ok());
        EXPECT_TRUE(capture.Contains("is corrupt", Engine::LogLevel::Warning));
        EXPECT_TRUE(capture.Contains(file.string()));
        EXPECT_EQ(PlayerPrefs::GetInt("IsOnMaster", 1), 1);

        auto aside = file;
        aside += ".corrupt";
        ASSERT_TRUE(std::filesystem::exists(aside));
        EXPECT_EQ(*Engine::AtomicFile::Read(aside), text);
        EXPECT_FALSE(std::filesystem::exists(file));

        // A second corrupt file does not replace the first copy.
        WriteRaw(text);
        ASSERT_TRUE(PlayerPrefs::Load(file).Ok());
        auto second = file;
        second += ".corrupt.1";
        EXPECT_TRUE(std::filesystem::exists(second));

        PlayerPrefs::SetInt("IsOnMaster", 0);
        ASSERT_TRUE(PlayerPrefs::Save().Ok());
        EXPECT_EQ(*Engine::AtomicFile::Read(aside), text);
    }
}

TEST_F(PlayerPrefsTest, NothingIsWrittenWithoutALoadOrOverAFileThatCouldNotBeRead) {
    Engine::Log::Capture capture;
    PlayerPrefs::SetInt("IsOnSFX", 0);
    auto save = PlayerPrefs::Save();
    EXPECT_FALSE(save.Ok());

    // A folder where the file should be cannot be read; it must not be replaced either.
    std::filesystem::create_directories(file);
    EXPECT_FALSE(PlayerPrefs::Load(file).Ok());
    PlayerPrefs::SetInt("IsOnSFX", 0);
    EXPECT_FALSE(PlayerPrefs::Save().Ok());
    EXPECT_TRUE(std::filesystem::is_directory(file));
}

TEST_F(PlayerPrefsTest, ANonFiniteFloatIsRefused) {
    ASSERT_TRUE(PlayerPrefs::Load(file).Ok());
    PlayerPrefs::SetFloat("SFXVolume", 0.5f);
    Engine::Log::Capture capture;
    PlayerPrefs::SetFloat("SFXVolume", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetFloat("SFXVolume", std::numeric_limits<float>::infinity());
    EXPECT_EQ(capture.Count("non-finite"), 2);
    EXPECT_EQ(PlayerPrefs::GetFloat("SFXVolume"), 0.5f);
    ASSERT_TRUE(PlayerPrefs::Save().Ok());
    PlayerPrefs::Reset();
    ASSERT_TRUE(PlayerPrefs::Load(file).Ok());
    EXPECT_EQ(PlayerPrefs::GetFloat("SFXVolume"), 0.5f);
}

TEST_F(PlayerPrefsTest, ANumberBeyondAFloatIsDroppedWithAWarningAndTheOtherKeysStay) {
    struct Case {
        const char* number;
    };
    for (const Case& c : {Case{"1e39"}, Case{"-3.5e38"}, Case{"1.7976931348623157e308"}}) {
        SCOPED_TRACE(c.number);
        WriteRaw(std::string(R"({"IsOnMaster": 0, "MasterVolume": )") + c.number +
                 R"(, "BGMVolume": 0.25})");
        Engine::Log::Capture capture;
        ASSERT_TRUE(PlayerPrefs::Load(file).Ok());
        EXPECT_TRUE(capture.Contains("'MasterVolume'", Engine::LogLevel::Warning));
        EXPECT_FALSE(PlayerPrefs::HasKey("MasterVolume"));
        EXPECT_EQ(PlayerPrefs::GetFloat("MasterVolume", 1.0f), 1.0f);
        EXPECT_EQ(PlayerPrefs::GetInt("IsOnMaster", 1), 0);
        EXPECT_EQ(PlayerPrefs::GetFloat("BGMVolume", 1.0f), 0.25f);
        EXPECT_TRUE(std::filesystem::exists(file)) << "the file itself is not corrupt";
    }
}

TEST_F(PlayerPrefsTest, LoadingRemovesTheTemporaryFilesOfAnInterruptedSave) {
    WriteRaw(R"({"IsOnBGM": 0})");
    // What a save killed before its rename leaves: its writer (a pid no process has) is gone.
    const auto stale = folder / ".playerprefs.json.tmp.2147483646.0";
    std::ofstream(stale) << R"({"IsOnBGM": 1)";
    Engine::Log::Capture capture;
    ASSERT_TRUE(PlayerPrefs::Load(file).Ok());
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(capture.Contains(stale.string(), Engine::LogLevel::Info));
    EXPECT_EQ(PlayerPrefs::GetInt("IsOnBGM", 1), 0);
}

TEST_F(PlayerPrefsTest, ThreadsMaySetAndSaveAtOnce) {
    ASSERT_TRUE(PlayerPrefs::Load(file).Ok());
    constexpr int THREADS = 4;
    constexpr int KEYS = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < KEYS; ++i) {
                PlayerPrefs::SetInt("k" + std::to_string(t) + "_" + std::to_string(i), i);
                if (i % 25 == 0) {
                    EXPECT_TRUE(PlayerPrefs::Save().Ok());
                }
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    ASSERT_TRUE(PlayerPrefs::Save().Ok());
    PlayerPrefs::Reset();
    ASSERT_TRUE(PlayerPrefs::Load(file).Ok());
    for (int t = 0; t < THREADS; ++t) {
        for (int i = 0; i < KEYS; ++i) {
            ASSERT_EQ(PlayerPrefs::GetInt("k" + std::to_string(t) + "_" + std::to_string(i), -1),
                      i);
        }
    }
}

}  // namespace
