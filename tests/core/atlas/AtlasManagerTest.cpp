#include "core/atlas/AtlasManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/system/Debug.h"
#include "core/system/ManagerHub.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "tests/engine/TempFolder.h"

namespace {

using namespace Quillmoor::System;

// Common serves the lobby and the battle; each scene has one atlas of its own, and the
// battle's atlas is also the tutorial's.
constexpr const char* ATLAS_DATA_BASE = R"({
  "atlasRefs": [
    { "assetRef": "Atlas/Common", "sceneNames": ["LobbyScene", "InGameScene"] },
    { "assetRef": "Atlas/Lobby", "sceneNames": ["LobbyScene"] },
    { "assetRef": "Atlas/InGame", "sceneNames": ["InGameScene", "TutorialScene"] },
    { "assetRef": "Atlas/Tutorial", "sceneNames": ["TutorialScene"] },
    { "assetRef": "Atlas/Gone", "sceneNames": ["LobbyScene"] }
  ]
})";

class AtlasManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ManagerHub::ResetForTesting();
        Quillmoor::Debug::SetEnabled(true);
        std::ofstream(folder / "AtlasDataBase.json") << ATLAS_DATA_BASE;
        ASSERT_TRUE(assets.MountFolder(folder.Path(), {.prefix = "", .withoutExtension = true}));
        for (const char* name : {"Common", "Lobby", "InGame", "Tutorial"}) {
            ASSERT_TRUE(assets.RegisterAsset<Engine::SpriteAtlas>(
                std::string("Atlas/") + name,
                std::function<std::shared_ptr<Engine::SpriteAtlas>()>([name] {
                    auto atlas = std::make_shared<Engine::SpriteAtlas>(name);
                    atlas->Add({.name = std::string(name) + "_Icon_01"});
                    return atlas;
                })));
        }
        ASSERT_TRUE(assets.RegisterAsset(AtlasManager::CHAR_MASK_KEY, Engine::Sprite{.name = "FrameMask_Char"}));
        ASSERT_TRUE(assets.RegisterAsset(AtlasManager::SKILL_MASK_KEY, Engine::Sprite{.name = "FrameMask_Skill"}));
        ManagerHub::Instance()->atlasDataBaseKey = "AtlasDataBase";
        atlasManager = Engine::GameObject::Create("AtlasManager")->AddComponent<AtlasManager>(assets);
        Engine::Task<void> startUp = atlasManager->StartUp();
        Run(startUp);
    }
    void TearDown() override {
        Quillmoor::Debug::SetEnabled(false);
        ManagerHub::ResetForTesting();
    }

    void Run(Engine::Task<void>& task) {
        for (int i = 0; i < 20 && !task.IsDone(); ++i)
            loop.Tick();
        ASSERT_TRUE(task.IsDone());
        task.GetResult();
    }

    void ChangeScene(const std::string& prev, const std::string& next) {
        Engine::Log::Capture quiet;  // the listed atlas the catalogue lacks is logged
        Engine::Task<void> change = atlasManager->OnStartChangeScene(prev, next);
        Run(change);
    }

    EngineTest::TempFolder folder;
    Engine::Assets assets;
    Engine::Loop loop;
    AtlasManager* atlasManager = nullptr;
};

TEST_F(AtlasManagerTest, SceneChangesSwapTheAtlasesBySceneList) {
    EXPECT_TRUE(atlasManager->LoadedAtlasNames().empty()) << "start-up loads no atlas";
    ASSERT_NE(atlasManager->CharMaskSprite(), nullptr);
    EXPECT_EQ(atlasManager->SkillMaskSprite()->name, "FrameMask_Skill");

    struct Step {
        const char* prev;
        const char* next;
        std::vector<std::string> loaded;
        // Uses of each atlas in the catalogue after the change: Common, Lobby, InGame, Tutorial.
        std::vector<int> counts;
    };
    const Step steps[] = {
        {"StartUp", "LobbyScene", {"Common", "Lobby"}, {1, 1, 0, 0}},
        {"LobbyScene", "InGameScene", {"Common", "InGame"}, {1, 0, 1, 0}},
        {"InGameScene", "TutorialScene", {"InGame", "Tutorial"}, {0, 0, 1, 1}},
        {"TutorialScene", "TutorialScene", {"InGame", "Tutorial"}, {0, 0, 1, 1}},
        {"TutorialScene", "LobbyScene", {"Common", "Lobby"}, {1, 1, 0, 0}},
        {"LobbyScene", "SceneLoading", {}, {0, 0, 0, 0}},
        // The previous scene's list named it but it was never loaded: the next scene still gets it.
        {"LobbyScene", "InGameScene", {"Common", "InGame"}, {1, 0, 1, 0}},
    };
    std::shared_ptr<const Engine::Sprite> kept;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.prev) + " -> " + s.next);
        Engine::Log::Capture capture;
        Engine::Task<void> change = atlasManager->OnStartChangeScene(s.prev, s.next);
        Run(change);
        EXPECT_EQ(atlasManager->LoadedAtlasNames(), s.loaded);
        const char* keys[] = {"Atlas/Common", "Atlas/Lobby", "Atlas/InGame", "Atlas/Tutorial"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(assets.ReferenceCount(keys[i]), s.counts[i]) << keys[i];
        // The listed atlas that the catalogue lacks is logged at each load and skipped.
        EXPECT_EQ(capture.Contains("Atlas/Gone", Engine::LogLevel::Error),
                  std::string(s.next) == "LobbyScene");
    }

    // Kept across lobby and battle: the very same atlas answers before and after.
    ChangeScene("InGameScene", "LobbyScene");
    kept = atlasManager->GetSprite("Common;Icon_01");
    ChangeScene("LobbyScene", "InGameScene");
    EXPECT_EQ(atlasManager->GetSprite("Common;Icon_01"), kept);

    Engine::GameObject::Destroy(atlasManager->gameObject());
    loop.Tick();
    EXPECT_EQ(assets.ReferenceCount(AtlasManager::CHAR_MASK_KEY), 0);
    EXPECT_EQ(assets.ReferenceCount(AtlasManager::SKILL_MASK_KEY), 0);
    EXPECT_EQ(assets.ReferenceCount("Atlas/Common"), 0);
}

TEST_F(AtlasManagerTest, SpriteKeysAreAtlasAndSpriteNames) {
    ChangeScene("StartUp", "LobbyScene");
    struct Case {
        const char* key;
        const char* sprite;  // null: no sprite
        const char* logged;  // null: nothing logged
    };
    const Case cases[] = {
        {"Lobby;Icon_01", "Lobby_Icon_01", nullptr},
        {"Common;Icon_01", "Common_Icon_01", nullptr},
        {"LobbyIcon_01", nullptr, "Invalid key: LobbyIcon_01"},
        {"Lobby;Icon;01", nullptr, "Invalid key: Lobby;Icon;01"},
        {"", nullptr, "Invalid key: "},
        {"InGame;Icon_01", nullptr,
         "아틀라스 타입 'InGame_Icon_01'이 로드되지 않았습니다. AtlasDataBase을 확인하세요."},
        {"Lobby;Icon_02", nullptr, "아틀라스 스프라이트 'Lobby_Icon_02'이 존재하지 않습니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Engine::Log::Capture capture;
        auto sprite = atlasManager->GetSprite(c.key);
        if (c.sprite != nullptr) {
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->name, c.sprite);
            EXPECT_TRUE(capture.Entries().empty());
        } else {
            EXPECT_EQ(sprite, nullptr);
            EXPECT_EQ(capture.Count(c.logged), 1);
        }
    }
}

}  // namespace
