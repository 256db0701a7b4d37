/*
 * Checks which sprite atlases are in memory for a scene and how a sprite is found in them. The
 * fixture writes a small atlas list, registers fake atlases and starts the manager by hand. A
 * scene change then releases the atlases that the next scene does not list, loads the new ones and
 * keeps the shared ones, which the catalogue's use counts make visible. Look-ups split a key into
 * atlas and sprite name, and those by row ID first fetch the key from the data tables. Sprites are
 * found only after a change to a scene that lists their atlas.
 */
#include "core/atlas/AtlasManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/data/DataContainer.h"
#include "core/data/rows/CharacterData.h"
#include "core/data/rows/GradeData.h"
#include "core/data/rows/ItemData.h"
#include "core/data/rows/ItemSkillData.h"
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

// Full sprite names, with the atlas name in front: the key "Lobby;Slot_1" finds "Lobby_Slot_1". A
// passive card's one key leads to two sprites, ending in _Base and _Deco.
constexpr const char* LOBBY_SPRITES[] = {
    "Lobby_Fire",    "Lobby_Hero_Idle", "Lobby_Hero_Profile",   "Lobby_Slot_1",
    "Lobby_Skill_3", "Lobby_Char_3",    "Lobby_Passive_1_Base", "Lobby_Passive_1_Deco"};

class AtlasManagerTest : public ::testing::Test {
protected:
    // The order matters: the list, the atlases and the two mask sprites have to be in the
    // catalogue, and the list's key set on the hub, before StartUp runs.
    void SetUp() override {
        ManagerHub::ResetForTesting();
        // A static switch, so TearDown turns it off again.
        Quillmoor::Debug::SetEnabled(true);
        std::ofstream(folder / "AtlasDataBase.json") << ATLAS_DATA_BASE;
        // Mounted without prefix and extension, so the file is found under the plain key
        // "AtlasDataBase".
        ASSERT_TRUE(assets.MountFolder(folder.Path(), {.prefix = "", .withoutExtension = true}));
        // "Atlas/Gone" is in the list but deliberately not registered here, to show that a missing
        // atlas is logged and skipped.
        for (const char* name : {"Common", "Lobby", "InGame", "Tutorial"}) {
            ASSERT_TRUE(assets.RegisterAsset<Engine::SpriteAtlas>(
                std::string("Atlas/") + name,
                std::function<std::shared_ptr<Engine::SpriteAtlas>()>([name] {
                    // Built by a function, so each fresh load gives a new atlas object. The test
                    // of kept atlases depends on that.
                    auto atlas = std::make_shared<Engine::SpriteAtlas>(name);
                    atlas->Add({.name = std::string(name) + "_Icon_01"});
                    if (std::string(name) == "Lobby") {
                        for (const char* sprite : LOBBY_SPRITES)
                            atlas->Add({.name = sprite});
                    }
                    return atlas;
                })));
        }
        ASSERT_TRUE(assets.RegisterAsset(AtlasManager::CHAR_MASK_KEY,
                                         Engine::Sprite{.name = "FrameMask_Char"}));
        ASSERT_TRUE(assets.RegisterAsset(AtlasManager::SKILL_MASK_KEY,
                                         Engine::Sprite{.name = "FrameMask_Skill"}));
        ManagerHub::Instance()->atlasDataBaseKey = "AtlasDataBase";
        atlasManager =
            Engine::GameObject::Create("AtlasManager")->AddComponent<AtlasManager>(assets);
        Engine::Task<void> startUp = atlasManager->StartUp();
        Run(startUp);
    }
    void TearDown() override {
        Quillmoor::Debug::SetEnabled(false);
        ManagerHub::ResetForTesting();
    }

    // Ticks until the task is done, at most 20 frames, so a stuck task fails instead of hanging. A
    // failed assert here leaves only this helper.
    void Run(Engine::Task<void>& task) {
        for (int i = 0; i < 20 && !task.IsDone(); ++i)
            loop.Tick();
        ASSERT_TRUE(task.IsDone());
        task.GetResult();
    }

    // For tests in which the change is only a preparation. A test that looks at the log of a
    // change runs it by hand with a capture of its own.
    void ChangeScene(const std::string& prev, const std::string& next) {
        Engine::Log::Capture quiet;  // the listed atlas the catalogue lacks is logged
        Engine::Task<void> change = atlasManager->OnStartChangeScene(prev, next);
        Run(change);
    }

    // Members are destroyed in reverse order: the loop goes before the catalogue, and the folder
    // that the catalogue was mounted from goes last.
    EngineTest::TempFolder folder;
    Engine::Assets assets;
    Engine::Loop loop;
    AtlasManager* atlasManager = nullptr;
};

TEST_F(AtlasManagerTest, SceneChangesSwapTheAtlasesBySceneList) {
    // Start-up fetches only the two mask sprites, which do not belong to a scene.
    EXPECT_TRUE(atlasManager->LoadedAtlasNames().empty()) << "start-up loads no atlas";
    ASSERT_NE(atlasManager->CharMaskSprite(), nullptr);
    EXPECT_EQ(atlasManager->SkillMaskSprite()->name, "FrameMask_Skill");

    // One scene change with the state expected after it. The steps build on each other, so they
    // cannot be reordered or run alone.
    struct Step {
        const char* prev;
        const char* next;
        std::vector<std::string> loaded;
        // Uses of each atlas in the catalogue after the change: Common, Lobby, InGame, Tutorial.
        std::vector<int> counts;
    };
    // From lobby to battle, Lobby falls to 0, InGame rises to 1 and Common stays at 1, not 2, as
    // it is kept and not loaded again. Going from the tutorial to itself changes no count.
    // SceneLoading is in no atlas's list, so everything is released.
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
        // New for each step, so the error about the missing atlas from one step is not counted in
        // the next.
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
    // Compares pointers, not names: a reload would have built a new atlas with a new sprite. As
    // kept holds on to the old sprite, a new one cannot turn up at the same address.
    EXPECT_EQ(atlasManager->GetSprite("Common;Icon_01"), kept);

    // The manager gives back its masks and the atlases still loaded when it is destroyed, and the
    // tick lets that happen before the counts are read.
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
    // A key needs exactly one semicolon; none or two make it invalid. "Lobby;Icon_01" looks in the
    // atlas Lobby for "Lobby_Icon_01". InGame exists but is not loaded in the lobby, and Lobby is
    // loaded but has no Icon_02, so these two failures have messages of their own.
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
            // A found sprite must not log anything.
            EXPECT_TRUE(capture.Entries().empty());
        } else {
            EXPECT_EQ(sprite, nullptr);
            // Exactly one message for each failure.
            EXPECT_EQ(capture.Count(c.logged), 1);
        }
    }
}

// Names a row type's table by the row alone and takes the key type from the row.
template <typename Row>
using Table = Tamsel::DataControl::DataContainer<Tamsel::DataControl::RowKey<Row>, Row>;

TEST_F(AtlasManagerTest, RowLookUpsUseTheKeysOfTheirRows) {
    using namespace Tamsel::Zqv;
    // The tables are process-wide: start from empty ones, and leave them empty.
    struct EmptyTables {
        // Clearing in both constructor and destructor keeps the tables clean even when a failed
        // ASSERT leaves the test early.
        EmptyTables() { Clear(); }
        ~EmptyTables() { Clear(); }
        static void Clear() {
            Table<GradeData>::Clear();
            Table<ItemSkillData>::Clear();
            Table<CharacterData>::Clear();
            Table<ItemData>::Clear();
        }
    } emptyTables;
    GradeData grade1;
    grade1.ID = 1;
    grade1.GradeType = GradeType::Common;
    grade1.SlotFrameKey = "Lobby;Slot_1";
    // The lobby atlas has no sprite for this key or for the next one. A frame look-up that takes
    // grade 1 instead of grade 3 therefore finds nothing.
    grade1.SkillFrameKey = "Lobby;Skill_1";
    grade1.CharFrameKey = "Lobby;Char_1";
    grade1.PassiveCardFrameKey = "Lobby;Passive_1";
    // A copy, so the slot and passive card keys stay those of grade 1; only the skill and
    // character frames get keys of their own.
    GradeData grade3 = grade1;
    grade3.ID = 3;
    grade3.GradeType = GradeType::Rare;
    grade3.SkillFrameKey = "Lobby;Skill_3";
    grade3.CharFrameKey = "Lobby;Char_3";
    Table<GradeData>::Add({grade1, grade3});
    ItemSkillData skill;
    skill.ID = 100;
    skill.Grade = 3;
    skill.IconKey = "Lobby;Fire";
    skill.ItemSkillType = ItemSkillType::Skill;
    // Has the same ID as the hero row and the character item below, so 200 can be looked up in all
    // three tables.
    ItemSkillData summon = skill;
    summon.ID = 200;
    summon.ItemSkillType = ItemSkillType::Character;
    Table<ItemSkillData>::Add({skill, summon});
    CharacterData hero;
    hero.ID = 200;
    hero.Grade = 3;
    hero.IdleSpriteKey = "Lobby;Hero_Idle";
    hero.ProfileKey = "Lobby;Hero_Profile";
    Table<CharacterData>::Add({hero});
    // One item for each way a frame is chosen: by skill, by character, and the slot frame for the
    // rest.
    ItemData skillItem, charItem, goldItem;
    skillItem.ID = 100;
    skillItem.ItemType = ItemType::Skill;
    charItem.ID = 200;
    charItem.ItemType = ItemType::Character;
    goldItem.ID = 1;
    goldItem.ItemType = ItemType::Gold;
    Table<ItemData>::Add({skillItem, charItem, goldItem});

    {
        // Ends with this block, so messages from the scene change do not reach the capture used
        // for the look-ups.
        Engine::Log::Capture quiet;
        ChangeScene("StartUp", "LobbyScene");
    }
    struct Case {
        const char* what;
        std::shared_ptr<const Engine::Sprite> sprite;
        const char* expected;
    };
    // Has to come before the table, because the look-ups run while the table is being filled.
    Engine::Log::Capture capture;
    // For item 100 the item row says Skill, the skill row of the same ID has grade 3, and that
    // grade's key "Lobby;Skill_3" gives the sprite "Lobby_Skill_3".
    const Case cases[] = {
        {"item skill icon", atlasManager->GetItemSkillIconSprite(100), "Lobby_Fire"},
        {"idle", atlasManager->GetCharacterIdleSprite(200), "Lobby_Hero_Idle"},
        {"profile", atlasManager->GetCharacterProfileSprite(200), "Lobby_Hero_Profile"},
        {"slot frame", atlasManager->GetSlotFrameSprite(1), "Lobby_Slot_1"},
        {"skill frame", atlasManager->GetItemSkillFrameSprite(3), "Lobby_Skill_3"},
        {"char frame", atlasManager->GetItemCharFrameSprite(3), "Lobby_Char_3"},
        {"passive base", atlasManager->GetPassiveCardFrameSprite(1), "Lobby_Passive_1_Base"},
        {"passive deco", atlasManager->GetPassiveCardGradeSprite(1), "Lobby_Passive_1_Deco"},
        {"skill item frame", atlasManager->GetItemFrameSpriteByID(100), "Lobby_Skill_3"},
        {"character item frame", atlasManager->GetItemFrameSpriteByID(200), "Lobby_Char_3"},
        {"other item frame", atlasManager->GetItemFrameSpriteByID(1), "Lobby_Slot_1"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.sprite, nullptr) << c.what;
        EXPECT_EQ(c.sprite->name, c.expected) << c.what;
    }
    EXPECT_TRUE(capture.Entries().empty());
    // Compared as pointers: the mask is one of the two sprites fetched at start-up, not a new one.
    EXPECT_EQ(atlasManager->GetMaskSprite(100), atlasManager->SkillMaskSprite());
    EXPECT_EQ(atlasManager->GetMaskSprite(200), atlasManager->CharMaskSprite());
    EXPECT_EQ(atlasManager->ConvertToGradeType(3), GradeType::Rare);

    // Starts the count afresh for the look-up that is meant to fail.
    capture.Clear();
    // No row has this ID, so the look-up goes on with an empty key and ends in the same message as
    // any invalid key.
    EXPECT_EQ(atlasManager->GetCharacterIdleSprite(999), nullptr);
    EXPECT_EQ(capture.Count("Invalid key: "), 1) << "a missed row has no key";
}

}  // namespace
