// Projectiles from the projectile pool follow their target on game time and hit on arrival:
// the target itself, or every unit of its team in the row's area. The arrival radius is 0.1 x
// game speed, a step that reaches the point arrives, and a target that is gone is not followed.
#include "battle/projectile/ProjectileBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/projectile/InGameProjectileManager.h"
#include "battle/projectile/ProjectileMovers.h"
#include "core/data/DataManager.h"
#include "core/data/GetData.h"
#include "core/pool/TemplatePool.h"
#include "core/system/ManagerHub.h"
#include "tests/battle/BattleFixture.h"

namespace {

using namespace BattleTest;
using Quillmoor::InGame::InGameProjectileManager;
using Quillmoor::InGame::ProjectileBase;
using Tamsel::Zqv::ProjectileData;
using Tamsel::Zqv::ProjectileType;

// The game's rows: 1 an arrow (straight, 10 units/s, the target itself), 3 a mortar (drop,
// 6 units/s, a circle of 1.2). The tests add a still one, a fast one, a curved one and one
// whose bullet has no template.
enum Row : int { ARROW = 1, MORTAR = 3, STILL = 91, FAST = 92, CURVED = 94, NO_BULLET = 95 };

// Boots a battle on the game's data plus four extra projectile rows, with one attacker at the
// origin. Tests launch through the manager and then tick the loop; hits are read from the target,
// and finished attacks from the attacker.
class ProjectileTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        MountAndBootBattle({{"ProjectileData", [](nlohmann::json& rows) {
                                 // The arguments are id, type, speed, hit type and bullet key. The
                                 // still row has speed 0, so it can hit only by the arrival radius
                                 // and never by travelling.
                                 const auto row = [](int id, int type, float speed, int hit,
                                                     const char* key) {
                                     return nlohmann::json{{"ID", id},
                                                           {"ProjectileType", type},
                                                           {"ProjectileSpeed", speed},
                                                           {"HitType", hit},
                                                           {"BulletFxKey", key}};
                                 };
                                 rows.push_back(row(STILL, 3, 0, 1, "Projectile_Arrow"));
                                 rows.push_back(row(FAST, 3, 30, 1, "Projectile_Arrow"));
                                 rows.push_back(row(CURVED, 1, 10, 1, "Projectile_MagicBolt"));
                                 rows.push_back(row(NO_BULLET, 3, 10, 1, "Projectile_Missing"));
                             }}});
        attacker = TestAttacker::Spawn({0, 0, 0});
    }

    static InGameProjectileManager& Manager() { return InGameProjectileManager::Instance(); }
    static const ProjectileData& RowOf(int id) {
        return Tamsel::DataControl::GetData<ProjectileData>::Find(id);
    }
    // The speed is kept by the game flow manager, not by the fixture, so a test that changes it
    // sets it back to 1 at the end.
    static void SetGameSpeed(float speed) {
        Quillmoor::System::GameFlowManager::Instance()->SetUpdateSpeed(speed);
    }

    ProjectileBase* Launch(int row, IHittable* target, float damage = 5.0f) {
        return Manager().CreateProjectile(RowOf(row), damage, attacker, target);
    }

    // Frames until the target is hit, or -1 within `frames`.
    static int FramesToHit(const TestUnit& target, int frames) {
        // The check follows each tick, so a hit in the first frame answers 1. The target has to
        // come in without hits, since an old one would also answer 1.
        for (int i = 1; i <= frames; ++i) {
            Engine::Loop::Current()->Tick();
            if (!target.hits.empty())
                return i;
        }
        return -1;
    }

    TestAttacker* attacker = nullptr;
};

TEST_F(ProjectileTest, AnArrowFliesToItsTargetAndHitsItOnce) {
    TestUnit* target = TestUnit::Spawn(CharacterTeam::Enemy, {0, 2, 0});
    ProjectileBase* arrow = Launch(ARROW, target);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->gameObject()->Name(), "Projectile_1");
    EXPECT_EQ(arrow->transform()->Position(), attacker->AttackPosition());
    EXPECT_EQ(Manager().GetAllProjectiles(), (std::vector<ProjectileBase*>{arrow}));

    Tick();
    // One frame is a sixtieth of a second, so the arrow covers 10/60, about 0.167 units. Rotation
    // is measured from the x axis, which makes straight up 90 degrees.
    EXPECT_NEAR(arrow->transform()->Position().y, 10.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(arrow->transform()->RotationZ(), 90.0f, 1e-3f) << "pointing at the target";

    // 2 units at 10 units per second of game time: twelve frames.
    const int frames = FramesToHit(*target, 30);
    // The tick above already used one of the twelve frames, so about eleven are left; the bounds
    // allow one either way.
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 12);
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_EQ(target->hits[0].attacker, attacker);
    EXPECT_FLOAT_EQ(target->hits[0].damage, 5.0f);
    EXPECT_EQ(attacker->attackEnds, (std::vector<IHittable*>{target}));
    EXPECT_TRUE(Manager().GetAllProjectiles().empty());
    EXPECT_FALSE(arrow->gameObject()->ActiveSelf()) << "back in its pool";

    Tick(30);
    EXPECT_EQ(target->hits.size(), 1u) << "a parked projectile does not fly";
    // Getting the same object from the pool by key shows that the arrival really released it,
    // rather than merely switching it off.
    EXPECT_EQ(Quillmoor::Pool::ProjectilePool::Get("Projectile_Arrow"), arrow) << "reused";
}

TEST_F(ProjectileTest, TheArrivalRadiusIsATenthOfTheGameSpeed) {
    struct Case {
        const char* name;
        float gameSpeed;
        float distance;
        bool arrives;
    };
    // The radius is 0.1 at speed 1 and 0.02 at speed 0.2, so a distance of 0.05 would arrive in
    // the first case but not in the second. At speed 0 the radius is 0 too, and even 0.01 is too
    // far.
    const std::vector<Case> cases = {
        {"inside the radius at speed 1", 1.0f, 0.09f, true},
        {"outside it at speed 1", 1.0f, 0.11f, false},
        {"0.02 at speed 0.2", 0.2f, 0.05f, false},
        {"inside 0.02", 0.2f, 0.01f, true},
        {"nothing moves or arrives at speed 0", 0.0f, 0.01f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetGameSpeed(c.gameSpeed);
        TestUnit* target = TestUnit::Spawn(CharacterTeam::Enemy, {c.distance, 0, 0});
        ProjectileBase* still = Launch(STILL, target);
        ASSERT_NE(still, nullptr);
        Tick(3);
        EXPECT_EQ(!target->hits.empty(), c.arrives);
        if (!c.arrives) {
            EXPECT_EQ(still->transform()->Position(), (Engine::Vector3{0, 0, 0}));
        }
        // A projectile that did not arrive is still live, so it is sent back before the next case
        // changes the speed.
        Manager().Clear();
    }
    SetGameSpeed(1.0f);
}

TEST_F(ProjectileTest, AStepThatReachesThePointArrivesInsteadOfHoppingAroundIt) {
    // 30 units per second: half a unit a frame, five times the arrival radius.
    TestUnit* target = TestUnit::Spawn(CharacterTeam::Enemy, {0.75f, 0, 0});
    ProjectileBase* fast = Launch(FAST, target);
    ASSERT_NE(fast, nullptr);
    // The first step goes from 0 to 0.5. The 0.25 left is outside the radius of 0.1 but shorter
    // than a step, so the second frame lands on the point. A full step would overshoot to 1.0 and
    // then swing back to 0.5, again and again.
    EXPECT_EQ(FramesToHit(*target, 60), 2);
    EXPECT_EQ(fast->transform()->Position(), (Engine::Vector3{0.75f, 0, 0})) << "landed on it";
}

TEST_F(ProjectileTest, ATargetBackInItsPoolIsNotFollowedAndTheFlightEndsWhereItWas) {
    Quillmoor::Pool::TemplatePool<TestUnit> units;
    // The test needs its own unit pool so that the target can come back as the very same object. A
    // raw pointer could not tell the two spawns apart; only the handle of the first use goes dead.
    units.Bind(TEST_UNIT_KEY, nullptr, Quillmoor::Pool::PoolMode::Stack, 100);
    TestUnit* target = units.Get();
    ASSERT_NE(target, nullptr);
    target->Initialize(0, CharacterTeam::Enemy);
    target->transform()->SetPosition({0, 1, 0});
    target->SetIsActive(true);

    ProjectileBase* arrow = Launch(ARROW, target);
    ASSERT_NE(arrow, nullptr);
    // Three frames at 10 units per second put the arrow at about y 0.5, halfway to the target's
    // last position at y 1.
    Tick(3);
    // It died and went back to its pool, then spawned again somewhere else.
    units.Release(target);
    ASSERT_EQ(units.Get(), target);
    target->Initialize(0, CharacterTeam::Enemy);
    // The new spawn stands well off the flight path, so an arrow that followed it would leave x 0.
    target->transform()->SetPosition({4, 4, 0});
    target->SetIsActive(true);

    Tick(30);
    EXPECT_TRUE(target->hits.empty()) << "the new spawn is not the one aimed at";
    EXPECT_TRUE(Manager().GetAllProjectiles().empty()) << "landed at the last position";
    EXPECT_NEAR(arrow->transform()->Position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(arrow->transform()->Position().x, 0.0f, 1e-4f);
    // Nobody was hit, so the attacker is not told of a finished attack either.
    EXPECT_EQ(attacker->attackEnds.size(), 0u);
}

TEST_F(ProjectileTest, AnAreaProjectileStillHitsAroundTheLastPositionOfAGoneTarget) {
    // All three units get a body, which the single-target tests do without. Both neighbours stand
    // 0.5 from the target, well inside the circle of 1.2, so only the team can keep the ally from
    // being hit.
    TestUnit* target = TestUnit::Spawn(CharacterTeam::Enemy, {0, 1, 0}, 10, "target");
    target->AddBody();
    TestUnit* beside = TestUnit::Spawn(CharacterTeam::Enemy, {0.5f, 1, 0}, 10, "beside");
    beside->AddBody();
    TestUnit* ally = TestUnit::Spawn(CharacterTeam::Player, {-0.5f, 1, 0}, 10, "ally");
    ally->AddBody();

    ASSERT_NE(Launch(MORTAR, target, 3.0f), nullptr);
    Tick(2);
    // Switching the object off and renewing its handles does by hand what a return to the pool
    // does: the projectile's hold on its target goes dead in flight.
    target->gameObject()->SetActive(false);  // gone from the field
    target->gameObject()->RenewHandles();

    EXPECT_GT(FramesToHit(*beside, 60), 0);
    EXPECT_TRUE(target->hits.empty());
    EXPECT_TRUE(ally->hits.empty()) << "only the target's team";
    ASSERT_EQ(beside->hits.size(), 1u);
    EXPECT_FLOAT_EQ(beside->hits[0].damage, 3.0f);
    // The attack end names the unit actually hit, not the one that was aimed at.
    EXPECT_EQ(attacker->attackEnds, (std::vector<IHittable*>{beside}));
}

TEST_F(ProjectileTest, ADeadTargetIsNotFollowedButIsStillTheOneHit) {
    TestUnit* target = TestUnit::Spawn(CharacterTeam::Enemy, {0, 1, 0});
    ProjectileBase* arrow = Launch(ARROW, target);
    ASSERT_NE(arrow, nullptr);
    Tick(2);
    // Unlike a return to the pool, this leaves the handles alive. The projectile stops following
    // but still knows its target, so the hit lands on it even though it now stands at (3, 3), away
    // from the point of arrival.
    target->SetIsActive(false);  // fell, its object kept (as the hero's is)
    target->transform()->SetPosition({3, 3, 0});
    EXPECT_GT(FramesToHit(*target, 60), 0);
    EXPECT_EQ(target->hits.size(), 1u);
    EXPECT_NEAR(arrow->transform()->Position().x, 0.0f, 1e-4f) << "where it was last seen";
    EXPECT_NEAR(arrow->transform()->Position().y, 1.0f, 1e-4f);
}

TEST_F(ProjectileTest, ABulletWithoutATemplateIsLoggedAndNoneIsMade) {
    TestUnit* target = TestUnit::Spawn(CharacterTeam::Enemy, {0, 1, 0});
    EXPECT_EQ(Launch(NO_BULLET, target), nullptr);
    // The message names the row's id, 95, and not the missing bullet key.
    EXPECT_TRUE(log.Contains("'95' projectile could not be found", Engine::LogLevel::Error));
    EXPECT_TRUE(Manager().GetAllProjectiles().empty());
}

TEST_F(ProjectileTest, EveryBulletTheContentNamesHasAProjectileTemplate) {
    TestUnit* target = TestUnit::Spawn(CharacterTeam::Enemy, {0, 5, 0});
    int shipped = 0;
    for (int id : Quillmoor::System::ManagerHub::Data()->ProjectileIDs()) {
        // The added ids start at 91, so the comparison skips all four of them. It relies on the
        // game's own ids staying below that.
        if (id >= STILL)
            continue;  // the tests' own rows
        ++shipped;
        const ProjectileData& row = RowOf(id);
        ProjectileBase* projectile = Launch(id, target);
        ASSERT_NE(projectile, nullptr) << row.BulletFxKey;
        // The pool key must be the row's own bullet key, so a launch that fell back on some other
        // template would not pass.
        EXPECT_EQ(projectile->PoolKey(), row.BulletFxKey);
    }
    // Without this count, an empty list of rows would let the test pass without launching
    // anything.
    EXPECT_GT(shipped, 0);
    EXPECT_FALSE(log.Contains("projectile could not be found", Engine::LogLevel::Error));
}

TEST_F(ProjectileTest, ClearSendsEveryLiveProjectileBack) {
    TestUnit* target = TestUnit::Spawn(CharacterTeam::Enemy, {0, 9, 0});
    std::vector<ProjectileBase*> made;
    for (int row : {ARROW, MORTAR, ARROW})
        made.push_back(Launch(row, target));
    // The launch order was arrow, mortar, arrow, but live projectiles are grouped by row id. Both
    // arrows of row 1 therefore come before the mortar of row 3.
    EXPECT_EQ(Manager().GetAllProjectiles(),
              (std::vector<ProjectileBase*>{made[0], made[2], made[1]}))
        << "row lists in row order";
    Manager().Clear();
    EXPECT_TRUE(Manager().GetAllProjectiles().empty());
    for (ProjectileBase* projectile : made)
        EXPECT_FALSE(projectile->gameObject()->ActiveSelf());
    // An arrow needs 54 frames for the 9 units, so 90 frames would show a hit if a cleared arrow
    // were still flying.
    Tick(90);
    EXPECT_TRUE(target->hits.empty());
}

TEST_F(ProjectileTest, ARowWithoutAMoverFliesStraight) {
    const auto* straight = Manager().GetMover(ProjectileType::Straight);
    EXPECT_NE(dynamic_cast<const Quillmoor::InGame::ProjectileMover_Straight*>(straight), nullptr);
    EXPECT_NE(dynamic_cast<const Quillmoor::InGame::ProjectileMover_Straight*>(
                  Manager().GetMover(ProjectileType::None)),
              nullptr);
    EXPECT_NE(dynamic_cast<const Quillmoor::InGame::ProjectileMover_Drop*>(
                  Manager().GetMover(ProjectileType::Drop)),
              nullptr);
    // The fallback is the very same mover object that serves Straight, and asking for it leaves a
    // warning. None also gets a straight mover.
    EXPECT_EQ(Manager().GetMover(ProjectileType::Curved), straight);
    EXPECT_TRUE(log.Contains("ProjectileType Curved has no mover", Engine::LogLevel::Warning));

    // The launch goes through the same fallback: at 10 units per second, one unit takes about six
    // of the thirty frames.
    TestUnit* target = TestUnit::Spawn(CharacterTeam::Enemy, {1, 0, 0});
    ASSERT_NE(Launch(CURVED, target), nullptr);
    EXPECT_GT(FramesToHit(*target, 30), 0);
}

TEST(ProjectileMover, AStraightStepGoesSpeedTimesDtTowardsThePoint) {
    Engine::Loop loop;
    Engine::GameObject* object = Engine::GameObject::Create("Projectile");
    object->transform()->SetPosition({1, 1, 0});
    const Quillmoor::InGame::ProjectileMover_Straight mover;
    struct Case {
        Engine::Vector3 target;
        Engine::Vector3 position;
        float rotation;
    };
    // A step is 5 x 0.1 = 0.5 units from (1, 1). For the target (-2, 4) the direction is (-3, 3),
    // so each axis changes by 0.5 / sqrt(2), about 0.354, giving (0.646, 1.354) at 135 degrees.
    const std::vector<Case> cases = {
        {{4, 1, 0}, {1.5f, 1, 0}, 0.0f},
        {{1, -3, 0}, {1, 0.5f, 0}, -90.0f},
        {{-2, 4, 0}, {1 - 0.5f / std::sqrt(2.0f), 1 + 0.5f / std::sqrt(2.0f), 0}, 135.0f},
        // Already there (within 1e-5): no direction.
        {{1, 1.000001f, 0}, {1, 1, 0}, 0.0f},
    };
    for (const auto& c : cases) {
        // Move only reports the step and leaves the object where it is, so every case can start
        // from (1, 1).
        const auto step = mover.Move(*object, c.target, 5.0f, 0.1f);
        EXPECT_NEAR(step.position.x, c.position.x, 1e-5f);
        EXPECT_NEAR(step.position.y, c.position.y, 1e-5f);
        EXPECT_NEAR(step.rotationZ, c.rotation, 1e-3f);
    }
}

}  // namespace
