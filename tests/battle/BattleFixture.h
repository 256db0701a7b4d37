// Shared set-up of the battle tests: the game's own tables (packed in the real table format into
// a temporary folder, with the tests' rows added where a test needs units of its own kinds), the
// hub with the data, save and localisation managers, the game-flow loop, and the battle's field,
// effect and projectile templates registered by the functions the game calls.
//
// The units of these tests are test kinds at the battle's seams: TestUnit is a hittable,
// poolable unit with HP of its own; TestMinion goes through the minion pool as the character
// manager makes minions. Their rows (90001-90007) name test templates, so the game's own unit
// templates (keyed by the content's PrefabKeys) never meet them.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/BattleLayer.h"
#include "battle/field/InGameCharacterManager.h"
#include "battle/field/templates/FieldTemplates.h"
#include "battle/pool/BattlePools.h"
#include "battle/projectile/InGameProjectileManager.h"
#include "battle/projectile/templates/ProjectileTemplates.h"
#include "battle/unit/CharacterBase.h"
#include "battle/unit/CharacterInGameStat.h"
#include "battle/unit/kinds/MinionBase.h"
#include "battle/vfx/templates/VFXTemplates.h"
#include "core/data/BytesController.h"
#include "core/data/DataLoader.h"
#include "core/data/TableKey.h"
#include "core/data/rows/CharacterData.h"
#include "core/system/Debug.h"
#include "core/system/GameFlowManager.h"
#include "engine/AtomicFile.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/core/data/GameDataFixture.h"

namespace BattleTest {

using Quillmoor::Character::CharacterBase;
using Quillmoor::Character::CharacterTeam;
using Quillmoor::Character::IAttacker;
using Quillmoor::Character::IHittable;

/// The rows the tests add to the character table, by kind.
enum TestRow : int {
    TEST_HERO = 90001,
    TEST_MINION = 90002,
    TEST_ELITE = 90003,
    TEST_BOSS = 90004,
    TEST_OBJECT = 90005,
    TEST_INVINCIBLE = 90006,
    TEST_SUMMON = 90007,
};

inline constexpr const char* TEST_UNIT_KEY = "Test_Unit";
inline constexpr const char* TEST_MINION_KEY = "Test_Minion";
inline constexpr const char* TEST_OBJECT_KEY = "Test_Object";
inline constexpr const char* TEST_INVINCIBLE_KEY = "Test_Invincible";

/// Names of the test units released, in order.
inline std::vector<std::string>& Released() {
    static std::vector<std::string> released;
    return released;
}

/// A hittable, poolable unit with its own team and HP; it records what happens to it.
class TestUnit : public CharacterBase, public IHittable, public Quillmoor::Character::IPool {
public:
    struct HitRecord {
        IAttacker* attacker;
        float damage;
    };

    // The role members shared with CharacterBase.
    Quillmoor::Character::CharacterInGameStat* InGameStat() override {
        return CharacterBase::InGameStat();
    }
    Quillmoor::Character::IHaveSkillBuff* SkillBuff() override { return this; }
    CharacterTeam Team() const override { return team; }
    bool IsActive() const override { return CharacterBase::IsActive(); }
    bool IsDead() const override { return hp <= 0; }

    void Initialize(int id, CharacterTeam spawnTeam) override {
        CharacterBase::Initialize(id, spawnTeam);
        team = spawnTeam;
        hp = maxHp;
        hits.clear();
    }
    void SetupCombat() override { ++setupCombats; }

    Engine::Transform* Transform() override { return transform(); }
    Engine::Signal<>& OnHitCallback() override { return onHit; }
    float HPCur() const override { return hp; }
    void SetHPCur(float value) override { hp = value; }
    bool IsCanGetSkillBuff() const override { return true; }
    void Hit(IAttacker* attacker, float damage) override {
        hits.push_back({attacker, damage});
        hp -= damage;
        onHit.Raise();
    }
    void Die(IAttacker*) override { SetIsActive(false); }
    void Release() override {
        Released().push_back(label);
        gameObject()->SetActive(false);
    }

    /// A unit at `position` of `team`, bound in the character manager, active.
    static TestUnit* Spawn(CharacterTeam team, Engine::Vector3 position, float hp = 10.0f,
                           std::string label = "unit") {
        auto* object = Engine::GameObject::Create("TestUnit");
        auto* unit = object->AddComponent<TestUnit>();
        unit->label = std::move(label);
        unit->maxHp = hp;
        unit->Initialize(0, team);
        Quillmoor::InGame::InGameCharacterManager::Instance().BindCharacter(unit, nullptr, position,
                                                                            team);
        unit->SetIsActive(true);
        return unit;
    }

    /// Gives the unit a body on the battle's unit layer, where hit areas look.
    Engine::CircleCollider2D* AddBody(float radius = 0.3f) {
        gameObject()->SetLayer(static_cast<int>(Quillmoor::InGame::BattleLayer::Unit));
        return gameObject()->AddComponent<Engine::CircleCollider2D>(radius);
    }

    std::string label = "unit";
    CharacterTeam team = CharacterTeam::Player;
    float hp = 10.0f;
    float maxHp = 10.0f;
    int setupCombats = 0;
    std::vector<HitRecord> hits;
    Engine::Signal<> onHit;
};

/// A minion kind of the tests: the minion pool makes and takes it back; it keeps its team.
class TestMinion final : public Quillmoor::Character::MinionBase {
public:
    void Initialize(int id, CharacterTeam spawnTeam) override {
        MinionBase::Initialize(id, spawnTeam);
        team = spawnTeam;
    }
    CharacterTeam Team() const override { return team; }
    void SetupCombat() override {
        ++setupCombats;
        MinionBase::SetupCombat();
    }
    void Release() override {
        Released().push_back(Name());
        MinionBase::Release();
    }
    CharacterTeam team = CharacterTeam::Player;
    int setupCombats = 0;
};

/// An attacker at a point: records the hits that landed for it.
class TestAttacker final : public Engine::Component, public IAttacker {
public:
    Quillmoor::Character::CharacterInGameStat* InGameStat() override { return nullptr; }
    Quillmoor::Character::IHaveSkillBuff* SkillBuff() override { return nullptr; }
    Engine::Transform* Transform() override { return transform(); }
    CharacterTeam Team() const override { return CharacterTeam::Player; }
    Engine::Vector3 AttackPosition() const override { return transform()->Position(); }
    void AttackEnd(IHittable* hittable) override { attackEnds.push_back(hittable); }

    static TestAttacker* Spawn(Engine::Vector3 position) {
        auto* attacker = Engine::GameObject::Create("Attacker")->AddComponent<TestAttacker>();
        attacker->transform()->SetPosition(position);
        return attacker;
    }

    std::vector<IHittable*> attackEnds;
};

class BattleFixture : public GameDataTest::GameDataFixture {
protected:
    using Edits = std::map<std::string, std::function<void(nlohmann::json&)>>;

    void SetUp() override {
        GameDataFixture::SetUp();
        Engine::Platform::SetScreen(std::make_shared<Engine::HeadlessScreen>(1080, 1920));
        Quillmoor::Debug::SetEnabled(true);
        Quillmoor::System::GameFlowManager::ResetForTesting();
        Engine::Random::InitState(7);
        Released().clear();
        RegisterTemplates();
        ResetBattle();
    }

    void TearDown() override {
        ResetBattle();
        Quillmoor::System::GameFlowManager::ResetForTesting();
        Quillmoor::Debug::SetEnabled(false);
        Engine::Platform::SetScreen(nullptr);
        GameDataFixture::TearDown();
    }

    static void ResetBattle() {
        Quillmoor::InGame::InGameCharacterManager::Instance().Initialize();
        Quillmoor::Pool::MinionPool::Instance().ResetRegistry();
        Quillmoor::Pool::ObjectPool::Instance().ResetRegistry();
        Quillmoor::Pool::InvincibilityPool::Instance().ResetRegistry();
        Quillmoor::Pool::ProjectilePool::Instance().ResetRegistry();
        Quillmoor::Pool::DamageTextPool::Instance().ResetRegistry();
    }

    /// The battle's templates in the game's catalogue, once per run, as the game registers
    /// them; the test kinds' templates beside them.
    static void RegisterTemplates() {
        auto& main = Engine::Assets::Main();
        if (main.IsValidKey(TEST_UNIT_KEY))
            return;
        ASSERT_TRUE(Quillmoor::InGame::FieldTemplates::Register(main, ShippedData() / "fields"));
        ASSERT_TRUE(Quillmoor::System::VFXTemplates::Register(main));
        ASSERT_TRUE(Quillmoor::InGame::ProjectileTemplates::Register(main));
        ASSERT_TRUE(main.RegisterTemplate(
            TEST_UNIT_KEY, [](Engine::GameObject& root) { root.AddComponent<TestUnit>(); }));
        ASSERT_TRUE(main.RegisterTemplate(
            TEST_MINION_KEY, [](Engine::GameObject& root) { root.AddComponent<TestMinion>(); }));
        ASSERT_TRUE(main.RegisterTemplate(TEST_OBJECT_KEY, [](Engine::GameObject& root) {
            root.AddComponent<Quillmoor::Character::ObjectBase>();
        }));
        ASSERT_TRUE(main.RegisterTemplate(TEST_INVINCIBLE_KEY, [](Engine::GameObject& root) {
            root.AddComponent<Quillmoor::Character::InvincibilityBase>();
        }));
    }

    /// The test kinds' rows added to the game's character table.
    static void AddTestCharacters(nlohmann::json& rows) {
        const auto row = [](int id, int type, const char* key, float hpMax) {
            return nlohmann::json{
                {"ID", id}, {"CharacterType", type}, {"PrefabKey", key},    {"HPMax", hpMax},
                {"Atk", 1}, {"AtkSpeed", 1},         {"RewardItemValue", 2}};
        };
        rows.push_back(row(TEST_HERO, 0, TEST_UNIT_KEY, 100));
        rows.push_back(row(TEST_MINION, 1, TEST_MINION_KEY, 20));
        rows.push_back(row(TEST_ELITE, 3, TEST_MINION_KEY, 60));
        rows.push_back(row(TEST_BOSS, 4, TEST_MINION_KEY, 200));
        rows.push_back(row(TEST_OBJECT, 5, TEST_OBJECT_KEY, 30));
        rows.push_back(row(TEST_INVINCIBLE, 6, TEST_INVINCIBLE_KEY, 0));
        rows.push_back(row(TEST_SUMMON, 2, TEST_MINION_KEY, 20));
    }

    // The game's tables with the test characters and `edits` applied (by table name, on the
    // rows as JSON), packed with the project's key, and data/settings, mounted in the test's
    // catalogue; then the hub is booted.
    void MountAndBootBattle(Edits edits = {}) {
        namespace fs = std::filesystem;
        auto characters = edits["CharacterData"];
        edits["CharacterData"] = [characters](nlohmann::json& rows) {
            AddTestCharacters(rows);
            if (characters)
                characters(rows);
        };
        auto key = Tamsel::Zqv::LoadTableKeyFile(ShippedData() / "settings" / "TableKey.json");
        ASSERT_TRUE(key) << key.Error();
        Tamsel::Zqv::BytesController::SetKeys(*key);
        const fs::path packed = folder.Path() / "packed";
        fs::create_directories(packed);
        for (const auto& entry : fs::directory_iterator(ShippedData() / "sheets")) {
            if (entry.path().extension() != ".json")
                continue;
            auto text = Engine::AtomicFile::Read(entry.path());
            ASSERT_TRUE(text) << text.Error();
            std::string json = *text;
            if (auto edit = edits.find(entry.path().stem().string()); edit != edits.end()) {
                nlohmann::json rows = nlohmann::json::parse(json);
                edit->second(rows);
                json = rows.dump();
            }
            auto bytes = Tamsel::Zqv::BytesController::PackTable(json);
            ASSERT_TRUE(bytes) << entry.path() << ": " << bytes.Error();
            ASSERT_TRUE(Engine::AtomicFile::Write(
                packed / (entry.path().stem().string() + ".bytes"),
                std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())));
        }
        ASSERT_TRUE(Tamsel::DataControl::DataLoader::MountTables(assets, packed));
        Engine::Assets::MountOptions options;
        options.withoutExtension = true;
        ASSERT_TRUE(assets.MountFolder(ShippedData() / "settings", options));
        Boot();
        Quillmoor::System::GameFlowManager::Instance()->Initialize();
        Quillmoor::InGame::InGameProjectileManager::Instance().Initialize();
    }

    /// Ticks `frames` frames (1/60 s each).
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            loop.Tick();
    }

    Engine::Log::Capture log;
};

}  // namespace BattleTest
