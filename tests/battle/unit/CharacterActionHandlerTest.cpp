// The combat step over a snapshot of the units: deaths and spawns in the middle of the walk.
#include "battle/unit/CharacterActionHandler.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/pool/TemplatePool.h"
#include "tests/battle/unit/UnitTestSupport.h"

namespace {

using Quillmoor::Character::CharacterActionHandler;
using Quillmoor::Character::ICombatable;
using UnitTest::CharacterTeam;
using UnitTest::FIGHTER;
using UnitTest::TestUnit;

// These helpers take a unit through its whole pooled life. Both are static and get the pool passed
// in, so the first unit's step can call them in the middle of a walk.
class CharacterActionHandlerTest : public UnitTest::UnitFixture {
protected:
    using Pool = Quillmoor::Pool::TemplatePool<TestUnit>;

    // The order is that of a real spawn: the object leaves the pool, gets its data row and team,
    // is made active and only then is set up for combat.
    static TestUnit* SpawnPooled(Pool& pool, CharacterTeam team) {
        TestUnit* unit = pool.Get();
        unit->Initialize(FIGHTER, team);
        unit->SetIsActive(true);
        unit->SetupCombat();
        return unit;
    }

    // The unit dies and releases its own state before the pool takes the object back. After the
    // last call the object may be handed out again at once, so the pointer no longer stands for
    // the same spawn.
    static void Kill(Pool& pool, TestUnit* unit) {
        unit->Die(nullptr);
        unit->Release();
        pool.Release(unit);
    }
};

TEST_F(CharacterActionHandlerTest, DeathsAndSpawnsDuringTheWalkDisturbNothing) {
    enum class During { Kill, KillAndRespawn, Spawn };
    struct Case {
        const char* what;
        During during;  // what the first unit's step does to the second
    };
    const Case cases[] = {
        {"a unit killed before its turn", During::Kill},
        {"its object spawned again before its turn", During::KillAndRespawn},
        {"a unit spawned during the walk", During::Spawn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pool pool;
        // Stack mode hands out the object that was returned last, which is what lets the respawn
        // case get the second unit's object again.
        pool.Bind("TestUnit", nullptr, Quillmoor::Pool::PoolMode::Stack, Pool::DEFAULT_MAXCAPACITY);
        TestUnit* first = SpawnPooled(pool, CharacterTeam::Player);
        TestUnit* second = SpawnPooled(pool, CharacterTeam::Enemy);
        TestUnit* last = SpawnPooled(pool, CharacterTeam::Enemy);
        TestUnit* spawned = nullptr;
        // The callback runs inside the first unit's step, while the walk is under way. Kill takes
        // only the first branch, Spawn only the second, and KillAndRespawn both in this order, so
        // the object is back in the pool before it is asked for.
        first->onCombat = [&] {
            if (c.during != During::Spawn)
                Kill(pool, second);
            if (c.during != During::Kill)
                spawned = SpawnPooled(pool, CharacterTeam::Player);
        };
        // The entries are handles, not raw pointers. A handle goes dead when its unit returns to
        // the pool and stays dead if the object is spawned again, so the walk can skip it. The raw
        // pointer `second` still serves to read the object's counter.
        const std::vector<Engine::Ref<ICombatable>> snapshot = {first, second, last};

        CharacterActionHandler::ExecuteCombat(snapshot, Engine::Loop::FIXED_DELTA_TIME);
        EXPECT_EQ(first->combats, 1);
        EXPECT_EQ(last->combats, 1) << "the walk goes on past the dead";
        switch (c.during) {
            case During::Kill:
                EXPECT_EQ(second->combats, 0) << "a unit back in its pool takes no step";
                break;
            case During::KillAndRespawn:
                ASSERT_EQ(spawned, second) << "the pool hands the same object out again";
                EXPECT_EQ(second->combats, 0)
                    << "the dead unit's entry does not run the unit spawned on its object";
                break;
            case During::Spawn:
                EXPECT_EQ(second->combats, 1);
                EXPECT_EQ(spawned->combats, 0) << "a new unit waits for the next frame";
                break;
        }

        // The callback must be taken off first, or the second walk would kill or spawn once more.
        // The same snapshot is used again, so in the kill cases this walk also meets a dead
        // handle.
        first->onCombat = {};
        CharacterActionHandler::ExecuteCombat(snapshot, Engine::Loop::FIXED_DELTA_TIME);
        EXPECT_EQ(first->combats, 2) << "the next frame walks as before";
        pool.Clear();
    }
}

}  // namespace
