// The unit kinds as the character manager makes them from their rows: obstacles with HP of
// their own that forget who listened to their last spawn, indestructible ones that no search or
// hit area sees, and the hero's damage point above its head.
#include <gtest/gtest.h>

#include <vector>

#include "battle/pool/BattlePools.h"
#include "battle/skill/hit/HitCasters.h"
#include "battle/unit/kinds/HeroBase.h"
#include "battle/unit/kinds/InvincibilityBase.h"
#include "battle/unit/kinds/MinionBase.h"
#include "battle/unit/kinds/ObjectBase.h"
#include "core/data/GetData.h"
#include "engine/GameObject.h"
#include "engine/nav/NavMeshModifier2D.h"
#include "engine/nav/NavMeshSurface2D.h"
#include "tests/battle/BattleFixture.h"

namespace {

using namespace BattleTest;
using Quillmoor::Character::InvincibilityBase;
using Quillmoor::Character::MinionBase;
using Quillmoor::Character::MinionDrop;
using Quillmoor::Character::ObjectBase;
using Quillmoor::InGame::InGameCharacterManager;

// Boots the battle before each test, so that the character manager has the TEST_ rows and pools to
// make units from. UnreachableTargetTest further down builds on this SetUp as well.
class UnitKindsTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        MountAndBootBattle();
    }

    // Goes through the manager instead of adding the component by hand, so the unit gets its row's
    // values and comes from a pool. The cast gives null when no unit was made or it is of another
    // kind, so callers assert on the result before using it.
    static ObjectBase* MakeObstacle() {
        return dynamic_cast<ObjectBase*>(InGameCharacterManager::Instance().CreateCharacter(
            TEST_OBJECT, nullptr, {0, 0, 0}, CharacterTeam::Enemy, true));
    }
};

TEST_F(UnitKindsTest, AnObstacleTakesHitsOnHPOfItsOwn) {
    ObjectBase* rock = MakeObstacle();
    ASSERT_NE(rock, nullptr);
    EXPECT_FLOAT_EQ(rock->HPCur(), 30.0f) << "the row's HPMax";
    EXPECT_FALSE(rock->IsDead());
    EXPECT_FALSE(rock->IsCanGetSkillBuff());
    // Both accessors have to name the same transform.
    EXPECT_EQ(rock->Transform(), rock->transform());

    // Counts hit events. The callback holds it by reference, so it has to outlive every Hit made
    // below.
    int hits = 0;
    Engine::Connection counted = rock->OnHitCallback().Connect([&] { ++hits; });
    // Every spawn is invincible for its first half second of game time.
    rock->Hit(nullptr, 12.0f);
    // A hit during the invincible time is dropped whole: neither the HP nor the event counter
    // moves.
    EXPECT_FLOAT_EQ(rock->HPCur(), 30.0f) << "invincible";
    EXPECT_EQ(hits, 0);
    // The half second of invincibility ends within these frames; without them the hits below would
    // be dropped like the first.
    Tick(31);
    // Made after the invincible time on purpose, so that the missing event can only come from the
    // zero damage.
    rock->Hit(nullptr, 0.0f);
    EXPECT_EQ(hits, 0) << "no damage, no hit event";
    rock->Hit(nullptr, 12.0f);
    // 30 - 12 = 18.
    EXPECT_FLOAT_EQ(rock->HPCur(), 18.0f);
    EXPECT_EQ(hits, 1);
    // 100 against the 18 left ends at 0, not at -82, and still raises its event as the second hit.
    rock->Hit(nullptr, 100.0f);
    EXPECT_FLOAT_EQ(rock->HPCur(), 0.0f) << "never below 0";
    EXPECT_TRUE(rock->IsDead());
    EXPECT_EQ(hits, 2);
    // Once dead, a hit raises no event, so the counter stays at 2.
    rock->Hit(nullptr, 5.0f);
    EXPECT_EQ(hits, 2) << "a broken obstacle takes no more hits";
}

TEST_F(UnitKindsTest, APooledObstacleForgetsWhoListenedToItsLastSpawn) {
    ObjectBase* rock = MakeObstacle();
    ASSERT_NE(rock, nullptr);
    int oldField = 0;
    Engine::Connection alert = rock->OnHitCallback().Connect([&] { ++oldField; });
    // Removing switches the object off and keeps it in its pool, which is why rock can still be
    // read on the next line.
    InGameCharacterManager::Instance().RemoveCharacter(rock);
    EXPECT_FALSE(rock->gameObject()->ActiveSelf()) << "back in the obstacle pool";

    ObjectBase* again = MakeObstacle();
    // The rest of the test means something only if the second spawn is the same object, hence the
    // assert.
    ASSERT_EQ(again, rock) << "the pooled one";
    EXPECT_FLOAT_EQ(again->HPCur(), 30.0f);
    again->Hit(nullptr, 1.0f);
    EXPECT_EQ(oldField, 0);
}

TEST_F(UnitKindsTest, AnIndestructibleObstacleIsNoTarget) {
    auto* totem = InGameCharacterManager::Instance().CreateCharacter(
        TEST_INVINCIBLE, nullptr, {0, 0, 0}, CharacterTeam::Enemy, true);
    ASSERT_NE(dynamic_cast<InvincibilityBase*>(totem), nullptr);
    // The layer and the collider are added by hand to give the hit area something to find. The
    // empty result below then comes from the kind of the unit and not from a missing body.
    totem->gameObject()->SetLayer(static_cast<int>(Quillmoor::InGame::BattleLayer::Unit));
    totem->gameObject()->AddComponent<Engine::CircleCollider2D>(0.5f);
    // No frame runs between adding the collider and casting, so the physics has to be brought up
    // to date by hand.
    Engine::Physics2D::SyncTransforms();
    // The character search below asks for this same interface, so a unit without it cannot be
    // among the results.
    EXPECT_EQ(dynamic_cast<IHittable*>(totem), nullptr);
    EXPECT_TRUE(
        InGameCharacterManager::Instance().GetCharacters<IHittable>(CharacterTeam::Enemy).empty());
    // Cast at the spot where the totem stands, so distance is no reason for the empty result.
    EXPECT_TRUE(Quillmoor::Skill::HitCaster_Circle()
                    .CastHitBox({0, 0, 0}, {2, 0, 0, 0}, CharacterTeam::Enemy)
                    .empty());

    InGameCharacterManager::Instance().RemoveCharacter(totem);
    EXPECT_FALSE(totem->gameObject()->ActiveSelf()) << "back in the indestructible pool";
    // Getting the very same object back for its key shows that this pool took it in.
    EXPECT_EQ(Quillmoor::Pool::InvincibilityPool::Get(TEST_INVINCIBLE_KEY), totem);
}

TEST_F(UnitKindsTest, TheHerosDamageNumbersAppearAboveIt) {
    // Made straight as a component, with no row or manager: the point is checked against the
    // transform alone.
    auto* hero = Engine::GameObject::Create("Hero")->AddComponent<Quillmoor::Character::HeroBase>();
    hero->transform()->SetPosition({0.5f, -3, 0});
    // One unit up from y -3 gives -2, with x left as it is.
    EXPECT_EQ(hero->DamageCreatePos(), (Engine::Vector3{0.5f, -2, 0}));
}

// Drops is called as a static function, so each case needs only a row, a team, the wave's reward
// and a position, and no spawned unit.
TEST_F(UnitKindsTest, AFallenUnitDropsByItsKindAndTeam) {
    using Quillmoor::InGame::ExpStoneType;
    // Every test row pays RewardItemValue 2; the wave pays 3 a unit.
    struct Case {
        const char* what;
        int row;
        CharacterTeam team;
        int dropRewardValue;
        // The row's reward times the wave's, here 2 * 3 = 6. 0 means that no gold entry is
        // expected at all, which moves the stones up to index 0.
        int gold;
        // Compared index by index, so the order counts as well.
        std::vector<std::pair<ExpStoneType, float>> stones;  // kind and x offset
    };
    // The cosine of 30 degrees. An elite's six stones take their x offsets from half a circle in
    // steps of 30 degrees: 1, 0.866, 0.5, 0, -0.5, -0.866.
    const float c30 = 0.8660254f;
    // The stones do not depend on the gold: a boss has gold and no stones, a minion in a wave
    // paying 0 has its stone and no gold. On the player's side nothing drops, even with a reward
    // of 3.
    const Case cases[] = {
        {"minion", TEST_MINION, CharacterTeam::Enemy, 3, 6, {{ExpStoneType::small, 0.0f}}},
        {"elite",
         TEST_ELITE,
         CharacterTeam::Enemy,
         3,
         6,
         {{ExpStoneType::medium, 1.0f},
          {ExpStoneType::medium, c30},
          {ExpStoneType::medium, 0.5f},
          {ExpStoneType::medium, 0.0f},
          {ExpStoneType::medium, -0.5f},
          {ExpStoneType::medium, -c30}}},
        {"boss: gold only", TEST_BOSS, CharacterTeam::Enemy, 3, 6, {}},
        {"enemy summon kind: gold only", TEST_SUMMON, CharacterTeam::Enemy, 3, 6, {}},
        {"a wave paying nothing: no gold",
         TEST_MINION,
         CharacterTeam::Enemy,
         0,
         0,
         {{ExpStoneType::small, 0.0f}}},
        {"player summon", TEST_SUMMON, CharacterTeam::Player, 3, 0, {}},
        {"player minion", TEST_MINION, CharacterTeam::Player, 3, 0, {}},
        {"player elite", TEST_ELITE, CharacterTeam::Player, 3, 0, {}},
    };
    // Away from the origin on both axes, so a drop that ignores the unit's position fails.
    const Engine::Vector2 at{2.0f, -4.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto& row = Tamsel::DataControl::GetData<Tamsel::Zqv::CharacterData>::Find(c.row);
        // Makes sure the wanted row was found before its kind and reward are used.
        ASSERT_EQ(row.ID, c.row);
        const std::vector<MinionDrop> drops = MinionBase::Drops(row, c.team, c.dropRewardValue, at);
        std::size_t next = 0;
        if (c.gold > 0) {
            ASSERT_FALSE(drops.empty());
            EXPECT_TRUE(drops[0].isGold) << "the gold comes first";
            EXPECT_EQ(drops[0].gold, c.gold);
            EXPECT_EQ(drops[0].position, at);
            next = 1;
        }
        // An assert, because the loop below indexes drops by the expected number of stones.
        ASSERT_EQ(drops.size(), next + c.stones.size());
        for (std::size_t i = 0; i < c.stones.size(); ++i) {
            const MinionDrop& stone = drops[next + i];
            EXPECT_FALSE(stone.isGold);
            EXPECT_EQ(stone.stone, c.stones[i].first);
            // Compared with a tolerance because the offsets are rounded cosines.
            EXPECT_NEAR(stone.position.x, at.x + c.stones[i].second, 1e-5f) << "stone " << i;
            EXPECT_FLOAT_EQ(stone.position.y, at.y) << "at the unit's height";
        }
    }
}

}  // namespace

namespace {

// Two floors with a gap between them: nothing on the lower one can reach the upper one.
class UnreachableTargetTest : public UnitKindsTest {
protected:
    // The centres are 10 apart in y and the areas 4 in size, so the floors cannot touch. The
    // surface is built last, once both floors exist.
    void SetUp() override {
        UnitKindsTest::SetUp();
        for (float y : {-5.0f, 5.0f}) {
            Engine::GameObject* floor = Engine::GameObject::Create("floor");
            floor->transform()->SetPosition({0, y, 0});
            floor->AddComponent<Engine::NavMeshModifier2D>(Engine::NavArea::Walkable,
                                                           Engine::Vector2{6, 4});
        }
        ASSERT_TRUE(Engine::GameObject::Create("NavMesh")
                        ->AddComponent<Engine::NavMeshSurface2D>()
                        ->Build()
                        .Ok());
    }

    // Looks through the actions the unit has yet to run. It has to be asked right after Move,
    // before a frame can take the action off the queue.
    static bool WalkQueued(const MinionBase& unit) {
        for (const auto& action : unit.PendingActions()) {
            if (action->State == Quillmoor::Character::CharacterState::Move)
                return true;
        }
        return false;
    }
};

TEST_F(UnreachableTargetTest, AnEnemyWaitsUntilHitThenWalksAsFarAsThePathGoes) {
    struct Case {
        const char* what;
        CharacterTeam team;
        Engine::Vector3 to;
        bool hitFirst;
        bool walks;
    };
    // Each unit starts on the lower floor, at y -5. The upper floor, at y 5, is out of reach,
    // while (1, -4) is on the unit's own floor. Rows two to four each change one thing of the
    // first: the hit, the target or the team.
    const Case cases[] = {
        {"an unhit enemy before a target out of reach",
         CharacterTeam::Enemy,
         {0, 5, 0},
         false,
         false},
        {"the same enemy once hit", CharacterTeam::Enemy, {0, 5, 0}, true, true},
        {"an unhit enemy before a target in reach", CharacterTeam::Enemy, {1, -4, 0}, false, true},
        {"a player unit before a target out of reach",
         CharacterTeam::Player,
         {0, 5, 0},
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* unit = dynamic_cast<MinionBase*>(InGameCharacterManager::Instance().CreateCharacter(
            TEST_MINION, nullptr, {0, -5, 0}, c.team, true));
        ASSERT_NE(unit, nullptr);
        if (c.hitFirst) {
            // A hit made earlier would be dropped and would leave the unit unattacked, which the
            // assert below guards against.
            Tick(31);  // past the spawn's half second of invincibility
            unit->Hit(nullptr, 1.0f);
            ASSERT_TRUE(unit->IsAttacked());
        }
        unit->Move(c.to);
        EXPECT_EQ(WalkQueued(*unit), c.walks);
        // Taken off the field so that the next case starts with one unit again.
        InGameCharacterManager::Instance().RemoveCharacter(unit);
    }
}

}  // namespace
