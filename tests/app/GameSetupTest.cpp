// The composition root's set-up, run in this process as the executable runs it.
#include "app/GameSetup.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/tutorial/InGameTutorial.h"
#include "core/sound/SoundManager.h"
#include "core/system/ManagerHub.h"
#include "core/system/StartUp.h"
#include "engine/Loop.h"
#include "engine/PersistentData.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/present/NullPresenter.h"
#include "lobby/tutorial/TutorialManager.h"
#include "tests/engine/TempFolder.h"

namespace {

using Quillmoor::System::ManagerHub;

// A manager the hub already lists cannot be listed again; the set-up must not go on as if it
// had been, or the boot would start without knowing.
TEST(GameSetup, ARefusedRegistrationEndsTheSetUpNamingIt) {
    ManagerHub::ResetRegistryForTesting();
    ASSERT_TRUE(ManagerHub::RegisterManager<Quillmoor::System::SoundManager>());
    auto data = Quillmoor::App::FindDataFolder();
    ASSERT_TRUE(data) << data.Error();
    Engine::Loop loop;
    auto set = Quillmoor::App::SetUpGame(*data);
    ManagerHub::ResetRegistryForTesting();
    ASSERT_FALSE(set);
    EXPECT_NE(set.Error().find("'SoundManager'"), std::string::npos) << set.Error();
    EXPECT_EQ(set.Error().find("'DataManager'"), std::string::npos) << "only the refused one";
}

// The battle reaches the tutorial of the lobby library through its own registry; the game as
// the executable sets it up must fill it, or every battle would play as past the tutorial.
TEST(GameSetup, TheBootedGamesBattleAsksTheLobbysTutorial) {
    EngineTest::TempFolder dataDir;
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

    using Quillmoor::InGame::InGameTutorial;
    Quillmoor::System::TutorialManager* tutorial = ManagerHub::Tutorial();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(InGameTutorial::Get(), static_cast<Quillmoor::InGame::IInGameTutorial*>(tutorial));
    EXPECT_FALSE(InGameTutorial::IsClearTutorial()) << "a new player starts in the lessons";
    EXPECT_EQ(InGameTutorial::GetSkillDeck(2), (std::vector<std::int32_t>{11101, 43101}))
        << "the lessons' scripted cards";
    loop.Shutdown();
    Engine::PersistentData::SetDataDir(std::nullopt);
    Engine::PlayerPrefs::Reset();
}

}  // namespace
