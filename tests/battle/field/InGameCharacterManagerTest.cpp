// The registry of a battle's units: each kind comes from where its row's type says, is bound
// under its team in binding order, and the snapshots list the player's units first and may be
// changed while they are walked.
#include "battle/field/InGameCharacterManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/pool/BattlePools.h"
#include "tests/battle/BattleFixture.h"

namespace {

using namespace BattleTest;
using Quillmoor::InGame::InGameCharacterManager;
namespace Pool = Quillmoor::Pool;

// A unit that does not go back to a pool: the registry keeps it.
class KeptUnit final : public CharacterBase {};

// Every test starts from a booted battle whose CharacterData has one extra row, 90008. That row
// can be found, but its template yields no unit, which lets a test tell this failure from a
// missing row.
class InGameCharacterManagerTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        MountAndBootBattle(
            {{"CharacterData", [](nlohmann::json& rows) {
                  // A hero row whose template carries no unit.
                  rows.push_back({{"ID", 90008}, {"CharacterType", 0}, {"PrefabKey", "VFX_Die"}});
              }}});
    }

    static InGameCharacterManager& Manager() { return InGameCharacterManager::Instance(); }

    // Turns the registry's entries into plain pointers, keeping their order, so that a test can
    // compare both the identity and the sequence of a team's units.
    static std::vector<CharacterBase*> Listed(CharacterTeam team) {
        std::vector<CharacterBase*> out;
        for (const auto& entry : Manager().GetCharacters(team))
            out.push_back(entry.Get());
        return out;
    }
};

TEST_F(InGameCharacterManagerTest, EachKindComesFromWhereItsRowSays) {
    struct Case {
        int id;
        const char* pool;  // null: instantiated, not pooled
    };
    const std::vector<Case> cases = {
        {TEST_HERO, nullptr},
        {TEST_MINION, "minion"},
        {TEST_ELITE, "minion"},
        {TEST_BOSS, "minion"},
        {TEST_SUMMON, "minion"},
        {TEST_OBJECT, "object"},
        {TEST_INVINCIBLE, "invincible"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The pool checks expect to find only the pool that this case needs. Without the reset,
        // the pool and the units of an earlier case would still be there, and the minion pool
        // would be found in the object case.
        ResetBattle();
        CharacterBase* unit =
            Manager().CreateCharacter(c.id, nullptr, {1, 2, 0}, CharacterTeam::Enemy, false);
        ASSERT_NE(unit, nullptr);
        // An empty name equals none of the three pool names, so for the hero all three look-ups
        // must come back null.
        const std::string pool = c.pool == nullptr ? "" : c.pool;
        EXPECT_EQ(Pool::MinionPool::Find(TEST_MINION_KEY) != nullptr, pool == "minion");
        EXPECT_EQ(Pool::ObjectPool::Find(TEST_OBJECT_KEY) != nullptr, pool == "object");
        EXPECT_EQ(Pool::InvincibilityPool::Find(TEST_INVINCIBLE_KEY) != nullptr,
                  pool == "invincible");
        // The hero is recognised by its row and not by its team: every unit here joins the
        // enemies, yet only the TEST_HERO case becomes Hero().
        EXPECT_EQ(Manager().Hero() == unit, c.pool == nullptr);
        EXPECT_EQ(unit->transform()->Position(), (Engine::Vector3{1, 2, 0}));
        EXPECT_EQ(Listed(CharacterTeam::Enemy), (std::vector<CharacterBase*>{unit}));
        EXPECT_EQ(Manager().FindCharacter(unit->transform()), unit);
        EXPECT_FALSE(unit->IsActive()) << "no combat set-up asked";
    }
}

// The parent stands at y 5 and the hero is asked for at y -4. Keeping the world position means a
// local y of -9; had -4 been taken as local, the hero would stand at y 1.
TEST_F(InGameCharacterManagerTest, TheHeroStartsWithCombatUnderItsParentWhereItWasPut) {
    Engine::GameObject* field = Engine::GameObject::Create("Field");
    field->transform()->SetPosition({0, 5, 0});
    CharacterBase* hero = Manager().CreateCharacter(TEST_HERO, field->transform(), {0.01f, -4, 0},
                                                    CharacterTeam::Player, true);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->transform()->Parent(), field->transform());
    EXPECT_NEAR(hero->transform()->Position().y, -4.0f, 1e-5f) << "world position kept";
    EXPECT_TRUE(hero->IsActive());
    // The cast relies on the test hero's template carrying a TestUnit. A count of 1 shows that the
    // combat set-up ran once and was not repeated by the binding.
    EXPECT_EQ(static_cast<TestUnit*>(hero)->setupCombats, 1);
}

// Names and id look-ups read the row a unit takes at its spawn.
TEST_F(InGameCharacterManagerTest, UnitsAreNamedByTeamAndIdAndFoundById) {
    CharacterBase* hero =
        Manager().CreateCharacter(TEST_HERO, nullptr, {}, CharacterTeam::Player, true);
    ASSERT_NE(hero, nullptr);
    ASSERT_EQ(hero->ID(), TEST_HERO) << "the unit's row at spawn";
    EXPECT_EQ(hero->gameObject()->Name(), "Player_90001");
    CharacterBase* a =
        Manager().CreateCharacter(TEST_MINION, nullptr, {}, CharacterTeam::Enemy, true);
    // This one has the same id as the unit before it but no combat set-up, so it stays inactive
    // and must be missing from the look-up by id.
    CharacterBase* b =
        Manager().CreateCharacter(TEST_MINION, nullptr, {}, CharacterTeam::Enemy, false);
    CharacterBase* c =
        Manager().CreateCharacter(TEST_ELITE, nullptr, {}, CharacterTeam::Enemy, true);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->gameObject()->Name(), "Enemy_90002");
    EXPECT_EQ(c->gameObject()->Name(), "Enemy_90003");
    // The cast makes the argument an int, which selects the look-up by id and not the overload
    // that takes a bool.
    EXPECT_EQ(Manager().GetCharacters(CharacterTeam::Enemy, static_cast<int>(TEST_MINION)),
              (std::vector<CharacterBase*>{a}))
        << "active ones only";
    EXPECT_EQ(Manager().GetCharacters(CharacterTeam::Enemy, static_cast<int>(TEST_ELITE)),
              (std::vector<CharacterBase*>{c}));
}

// Two failures end in the same message: 12345 has no row at all, while 90008 has a row whose
// template holds no unit. Both are asked for on the player's side, and neither may replace the
// present hero or leave an entry in the lists.
TEST_F(InGameCharacterManagerTest, AMissingRowOrUnitMakesNothingAndKeepsTheHero) {
    CharacterBase* hero =
        Manager().CreateCharacter(TEST_HERO, nullptr, {}, CharacterTeam::Player, false);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(Manager().CreateCharacter(12345, nullptr, {}, CharacterTeam::Player, false), nullptr);
    EXPECT_TRUE(log.Contains("Character '12345' is null", Engine::LogLevel::Error));
    EXPECT_EQ(Manager().CreateCharacter(90008, nullptr, {}, CharacterTeam::Player, false), nullptr);
    EXPECT_TRUE(log.Contains("Character '90008' is null", Engine::LogLevel::Error));
    EXPECT_EQ(Manager().Hero(), hero);
    EXPECT_EQ(Manager().GetAllCharacters(), (std::vector<CharacterBase*>{hero}));

    // With no unit there is no id to report, so the message names 0.
    Manager().BindCharacter(nullptr, nullptr, {}, CharacterTeam::Enemy);
    EXPECT_TRUE(log.Contains("Character '0' is null", Engine::LogLevel::Error));
}

// Enemies and players are spawned in turn, so the expected order can only come from grouping by
// team. Within a team, the order of binding is kept.
TEST_F(InGameCharacterManagerTest, SnapshotsListPlayerUnitsFirstInBindingOrder) {
    TestUnit* e1 = TestUnit::Spawn(CharacterTeam::Enemy, {}, 10, "e1");
    TestUnit* p1 = TestUnit::Spawn(CharacterTeam::Player, {}, 10, "p1");
    TestUnit* e2 = TestUnit::Spawn(CharacterTeam::Enemy, {}, 10, "e2");
    TestUnit* p2 = TestUnit::Spawn(CharacterTeam::Player, {}, 10, "p2");
    EXPECT_EQ(Manager().GetAllCharacters(), (std::vector<CharacterBase*>{p1, p2, e1, e2}));
    // The typed snapshot must give the same units in the same order, seen through the interface.
    EXPECT_EQ(Manager().GetAllCharacters<IHittable>(), (std::vector<IHittable*>{p1, p2, e1, e2}));

    // Walking a snapshot while units leave and join skips nobody and meets no newcomer.
    std::vector<std::string> walked;
    // The loop walks the returned list while the body changes the registry: each pass removes the
    // current unit and binds a new enemy. Walking the live lists would skip units or never end.
    for (CharacterBase* unit : Manager().GetAllCharacters()) {
        walked.push_back(static_cast<TestUnit*>(unit)->label);
        Manager().RemoveCharacter(unit);
        TestUnit::Spawn(CharacterTeam::Enemy, {}, 10, "late");
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"p1", "p2", "e1", "e2"}));
    EXPECT_EQ(Released(), walked);
    // Four passes removed the four original units and added four late ones, all of them enemies,
    // so the player's side ends up empty.
    EXPECT_EQ(Manager().GetCharacters(CharacterTeam::Enemy).size(), 4u);
    EXPECT_TRUE(Manager().GetCharacters(CharacterTeam::Player).empty());
}

// The flag splits the active units by whether they have fallen: true gives only the unit spawned
// with 0, false gives the others. The second minion was never set up for combat, so it appears in
// neither list.
TEST_F(InGameCharacterManagerTest, FilteredSnapshotsKeepActiveUnitsOnly) {
    CharacterBase* a =
        Manager().CreateCharacter(TEST_MINION, nullptr, {}, CharacterTeam::Enemy, true);
    CharacterBase* b =
        Manager().CreateCharacter(TEST_MINION, nullptr, {}, CharacterTeam::Enemy, false);
    CharacterBase* c =
        Manager().CreateCharacter(TEST_ELITE, nullptr, {}, CharacterTeam::Enemy, true);
    TestUnit* fallen = TestUnit::Spawn(CharacterTeam::Enemy, {}, 0, "fallen");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(Manager().GetCharacters(CharacterTeam::Enemy, true),
              (std::vector<CharacterBase*>{fallen}));
    EXPECT_EQ(Manager().GetCharacters(CharacterTeam::Enemy, false),
              (std::vector<CharacterBase*>{a, c}));
    EXPECT_TRUE(Manager().GetCharacters(CharacterTeam::Player, false).empty());
}

// The units are released in the reverse of their binding order, and the player's unit is left
// alone. Code that reacts to a release can rely on the later units having gone first.
TEST_F(InGameCharacterManagerTest, RemovingATeamReleasesItsUnitsLastToFirst) {
    for (const char* label : {"a", "b", "c"})
        TestUnit::Spawn(CharacterTeam::Enemy, {}, 10, label);
    TestUnit* player = TestUnit::Spawn(CharacterTeam::Player, {}, 10, "player");
    Manager().RemoveAllCharacters(CharacterTeam::Enemy);
    EXPECT_EQ(Released(), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(Manager().GetAllCharacters(), (std::vector<CharacterBase*>{player}));
}

TEST_F(InGameCharacterManagerTest, OnlyPoolableUnitsAreRemoved) {
    auto* kept = Engine::GameObject::Create("Kept")->AddComponent<KeptUnit>();
    // The unit is bound directly, since CreateCharacter would need a row and a template for it.
    Manager().BindCharacter(kept, nullptr, {}, CharacterTeam::Enemy);
    TestUnit* pooled = TestUnit::Spawn(CharacterTeam::Enemy, {}, 10, "pooled");
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    // The pooled unit gets a parent first, so that the null parent checked below shows that
    // removal detached it.
    pooled->transform()->SetParent(parent->transform());

    Manager().RemoveCharacter(kept);
    Manager().RemoveCharacter(pooled);
    // Asking to remove a unit that cannot go back to a pool has no effect: it stays listed and can
    // still be found by its transform.
    EXPECT_EQ(Manager().GetAllCharacters(), (std::vector<CharacterBase*>{kept}));
    EXPECT_EQ(Manager().FindCharacter(kept->transform()), kept);
    EXPECT_EQ(Manager().FindCharacter(pooled->transform()), nullptr);
    EXPECT_EQ(pooled->transform()->Parent(), nullptr) << "detached";
    EXPECT_EQ(Released(), (std::vector<std::string>{"pooled"}));
}

// Changing sides puts the unit behind those already on the new team and closes the gap in the old
// one. No order from before the change is kept.
TEST_F(InGameCharacterManagerTest, AUnitChangingSidesMovesToTheEndOfItsNewTeam) {
    TestUnit* p1 = TestUnit::Spawn(CharacterTeam::Player, {}, 10, "p1");
    TestUnit* e1 = TestUnit::Spawn(CharacterTeam::Enemy, {}, 10, "e1");
    TestUnit* e2 = TestUnit::Spawn(CharacterTeam::Enemy, {}, 10, "e2");
    Manager().ChangeTeam(e1, CharacterTeam::Player);
    EXPECT_EQ(Listed(CharacterTeam::Player), (std::vector<CharacterBase*>{p1, e1}));
    EXPECT_EQ(Listed(CharacterTeam::Enemy), (std::vector<CharacterBase*>{e2}));
}

TEST_F(InGameCharacterManagerTest, ClearReleasesEveryUnitAndTheHeroObject) {
    CharacterBase* hero =
        Manager().CreateCharacter(TEST_HERO, nullptr, {}, CharacterTeam::Player, true);
    CharacterBase* minion =
        Manager().CreateCharacter(TEST_MINION, nullptr, {}, CharacterTeam::Enemy, true);
    ASSERT_TRUE(hero && minion);
    // The hero fell: it left the lists, but its object stays for the defeat test and camera.
    Manager().RemoveCharacter(hero);
    // A frame passes after the removal, so a hero object that was only marked for destruction
    // would be gone by the next check.
    Tick();
    ASSERT_EQ(Manager().Hero(), hero);
    // The Ref can be asked whether the object is still alive after Clear, when the plain hero
    // pointer may no longer be followed.
    Engine::Ref<Engine::GameObject> heroObject = hero->gameObject();

    Manager().Clear();
    // Whether the hero's object is gone is checked only after another frame, which gives its
    // destruction time to finish.
    Tick();
    EXPECT_FALSE(heroObject.IsAlive());
    EXPECT_EQ(Manager().Hero(), nullptr);
    EXPECT_TRUE(Manager().GetAllCharacters().empty());
    // There is one release for each unit: the hero's from its earlier removal and the minion's
    // from Clear. Clear must not release the fallen hero a second time.
    ASSERT_EQ(Released().size(), 2u);
    EXPECT_EQ(Released()[0], "unit") << "the hero, when it fell";
    // Unlike the hero's object, the minion's goes back to its pool and lives on, so it can still
    // be read here and is merely inactive.
    EXPECT_FALSE(minion->gameObject()->ActiveSelf()) << "parked in its pool";
}

}  // namespace
