// A unit's status flags: invincibility that runs down in game time, and the move and attack
// flags that the buffs decide.
#include "battle/unit/CharacterStatus.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/buff/IBuff.h"
#include "tests/battle/unit/UnitTestSupport.h"

namespace {

using Quillmoor::Character::CharacterStatus;

// A buff that only carries its row's two permissions.
class RowBuff final : public Quillmoor::Skill::IBuff {
public:
    RowBuff(bool moveable, bool attackable) {
        _data.Moveable = moveable;
        _data.Attackable = attackable;
    }
    const Tamsel::Zqv::BuffData& Data() const override { return _data; }
    void SetData(int, Quillmoor::Character::CharacterBase*) override {}
    void Stack() override {}
    void OnApply() override {}
    bool AddLifeTime(float) override { return false; }
    void OnRemove() override {}

private:
    Tamsel::Zqv::BuffData _data;
};

class CharacterStatusTest : public UnitTest::UnitFixture {};

TEST_F(CharacterStatusTest, InvincibilityRunsDownInGameTimeAndStandsStillAtSpeedZero) {
    struct Case {
        const char* what;
        float speed;
        int framesInvincible;  // frames of 1/60 s before it ends; -1 = it never does
    };
    const Case cases[] = {
        {"normal speed: half a second", 1.0f, 30},
        {"a card aimed: five times as long", 0.2f, 150},
        {"a level-up choice: it waits", 0.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        flow->SetUpdateSpeed(c.speed);
        CharacterStatus status;
        status.Initialize();
        status.SetupInvincible(0.5f);
        int frames = 0;
        while (status.IsInvincible.Value() && frames < 400) {
            loop.Tick();
            ++frames;
        }
        if (c.framesInvincible < 0) {
            EXPECT_TRUE(status.IsInvincible.Value());
        } else {
            EXPECT_FALSE(status.IsInvincible.Value());
            EXPECT_NEAR(frames, c.framesInvincible, 1);
        }
    }
    flow->SetUpdateSpeed(1.0f);
}

TEST_F(CharacterStatusTest, AStatusThatIsGoneNoLongerRunsItsTimer) {
    // A unit drops its status at its next spawn; the game-flow loop must not call it again.
    auto status = std::make_unique<CharacterStatus>();
    status->Initialize();
    status->SetupInvincible(10.0f);
    loop.Tick();
    status.reset();
    loop.RunHeadless(5);  // a handler left behind would run on freed memory here
    SUCCEED();
}

TEST_F(CharacterStatusTest, EveryBuffMustAllowMovingAndAttacking) {
    struct Case {
        const char* what;
        std::vector<std::pair<bool, bool>> buffs;  // (moveable, attackable) of each row
        bool movable;
        bool attackable;
    };
    const Case cases[] = {
        {"no buffs", {}, true, true},
        {"an attack buff", {{true, true}}, true, true},
        {"a stun", {{false, false}}, false, false},
        {"a root among allowing buffs", {{true, true}, {false, true}, {true, true}}, false, true},
        {"a silence", {{true, false}}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CharacterStatus status;
        status.Initialize();
        status.SetAnything(false);
        std::vector<std::unique_ptr<Quillmoor::Skill::IBuff>> buffs;
        for (auto [moveable, attackable] : c.buffs)
            buffs.push_back(std::make_unique<RowBuff>(moveable, attackable));
        status.ReflectBuffs(buffs);
        EXPECT_EQ(status.IsMovable.Value(), c.movable);
        EXPECT_EQ(status.IsAttackable.Value(), c.attackable);
    }
}

}  // namespace
