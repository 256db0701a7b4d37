// The player's settings persist: the boot reads playerprefs.json before the sound manager
// starts and the quit writes it. Once in this process with the executable's own set-up, then
// through the real executable.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameSetup.h"
#include "core/sound/SoundManager.h"
#include "core/system/ManagerHub.h"
#include "core/system/StartUp.h"
#include "engine/Loop.h"
#include "engine/PersistentData.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/present/NullPresenter.h"
#include "tests/app/GameProcess.h"
#include "tests/engine/TempFolder.h"

namespace {

using AppTest::Process;
using Quillmoor::System::ManagerHub;
using Quillmoor::System::SoundManager;

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    return nlohmann::json::parse(ReadText(file), nullptr, false);
}

Process RunGame(const std::filesystem::path& dataDir) {
    return Process({"--headless", "--frames", "300", "--data-dir", dataDir.string()});
}

TEST(PlayerSettings, ASettingChangedInTheGameHoldsAfterAQuitAndARestart) {
    EngineTest::TempFolder dataDir;
    const std::filesystem::path prefs = dataDir / Engine::PlayerPrefs::FILE_NAME;
    {
        // The game as the executable sets it up, in this process.
        Engine::PersistentData::SetDataDir(dataDir.Path());
        auto data = Quillmoor::App::FindDataFolder();
        ASSERT_TRUE(data) << data.Error();
        Engine::Loop loop;
        Engine::NullPresenter presenter;
        presenter.Attach(loop);
        ASSERT_TRUE(Quillmoor::App::SetUpGame(*data));
        bool booted = false;
        auto finished = Quillmoor::System::StartUp::OnBootFinished.Connect([&] { booted = true; });
        Engine::SceneManager::LoadScene(Quillmoor::App::START_UP_SCENE);
        for (int i = 0; i < 600 && !booted; ++i)
            loop.Tick();
        ASSERT_TRUE(booted);
        SoundManager* sound = ManagerHub::Sound();
        ASSERT_NE(sound, nullptr);
        EXPECT_TRUE(sound->IsOnBGM.Value()) << "a new player hears everything";

        // The player turns the music off and the effects down, and quits.
        sound->EnableBGMChannel(false);
        sound->SetSFXVolume(0.25f, true);
        loop.Shutdown();
        Engine::PersistentData::SetDataDir(std::nullopt);
        Engine::PlayerPrefs::Reset();
    }
    ASSERT_TRUE(std::filesystem::is_regular_file(prefs)) << "written when the game quit";
    nlohmann::json quit = ReadJson(prefs);
    EXPECT_EQ(quit.value("IsOnBGM", -1), 0);
    EXPECT_FLOAT_EQ(quit.value("SFXVolume", -1.0f), 0.25f);
    EXPECT_EQ(quit.value("IsOnMaster", -1), 1);

    // Started again as the real executable: it reads the file at boot and writes what it read
    // at its quit. Left on one line, the file comes back in the store's own layout.
    std::ofstream(prefs, std::ios::trunc) << quit.dump();
    const std::string before = ReadText(prefs);
    Process game = RunGame(dataDir.Path());
    ASSERT_TRUE(game.Wait(std::chrono::seconds(60)));
    EXPECT_EQ(game.exitCode, 0) << game.stderrText;
    EXPECT_NE(ReadText(prefs), before) << "the restarted game wrote the settings back";
    nlohmann::json again = ReadJson(prefs);
    EXPECT_EQ(again.value("IsOnBGM", -1), 0) << "the setting holds";
    EXPECT_FLOAT_EQ(again.value("SFXVolume", -1.0f), 0.25f);
    EXPECT_FLOAT_EQ(again.value("BGMVolume", -1.0f), 1.0f) << "off keeps its volume";
}

TEST(PlayerSettings, ACorruptFileIsKeptAsideAndTheDefaultsApply) {
    EngineTest::TempFolder dataDir;
    const std::filesystem::path prefs = dataDir / Engine::PlayerPrefs::FILE_NAME;
    const std::string broken = "{ \"IsOnBGM\": 0, ";
    std::ofstream(prefs) << broken;
    Process game = RunGame(dataDir.Path());
    ASSERT_TRUE(game.Wait(std::chrono::seconds(60)));
    EXPECT_EQ(game.exitCode, 0) << game.stderrText;
    EXPECT_NE(game.stderrText.find("is corrupt"), std::string::npos) << game.stderrText;
    std::filesystem::path aside = prefs;
    aside += ".corrupt";
    ASSERT_TRUE(std::filesystem::is_regular_file(aside)) << "kept aside, never lost";
    EXPECT_EQ(ReadText(aside), broken);
    nlohmann::json now = ReadJson(prefs);
    ASSERT_TRUE(now.is_object()) << "the defaults were written at quit";
    for (const char* key : {"IsOnMaster", "IsOnBGM", "IsOnSFX"})
        EXPECT_EQ(now.value(key, -1), 1) << key;
    for (const char* key : {"MasterVolume", "BGMVolume", "SFXVolume"})
        EXPECT_FLOAT_EQ(now.value(key, -1.0f), 1.0f) << key;
}

}  // namespace
