// A unit's sprites as one: facing by the x scale, shown and hidden together, now or after a
// delay of engine time that a later change overrides.
#include "battle/unit/SpriteRendererGroup.h"

#include <gtest/gtest.h>

#include "tests/battle/unit/UnitTestSupport.h"

namespace {

using Quillmoor::Character::SpriteRendererGroup;

class SpriteRendererGroupTest : public UnitTest::UnitFixture {
protected:
    SpriteRendererGroup* Sprites(UnitTest::TestUnit* unit) { return unit->SpriteRendererGroup(); }
    bool Shown(UnitTest::TestUnit* unit) { return Sprites(unit)->Renderers().front()->Enabled(); }
};

TEST_F(SpriteRendererGroupTest, OnlyAClearSidewaysDirectionTurnsTheSprites) {
    struct Case {
        const char* what;
        float startX;
        Engine::Vector2 direction;
        float x;
    };
    const Case cases[] = {
        {"right", -1, {0.02f, 0}, 1},
        {"left", 1, {-0.02f, 5}, -1},
        {"0.01 is not enough", -1, {0.01f, 0}, -1},
        {"-0.005 is not enough", 1, {-0.005f, -3}, 1},
        {"straight up keeps the facing", -1, {0, 1}, -1},
    };
    UnitTest::TestUnit* unit = Spawn(UnitTest::FIGHTER, UnitTest::CharacterTeam::Player);
    Engine::Transform* group = Sprites(unit)->transform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        group->SetLocalScale({c.startX, 2, 3});
        Sprites(unit)->SetDirection(c.direction);
        const Engine::Vector3 scale = group->LocalScale();
        EXPECT_FLOAT_EQ(scale.x, c.x);
        EXPECT_FLOAT_EQ(scale.y, 1) << "y and z are always reset";
        EXPECT_FLOAT_EQ(scale.z, 1);
    }
}

TEST_F(SpriteRendererGroupTest, ADelayedHideWaitsEngineTimeAndALaterChangeCancelsIt) {
    UnitTest::TestUnit* unit = Spawn(UnitTest::FIGHTER, UnitTest::CharacterTeam::Player);
    ASSERT_TRUE(Shown(unit));

    // The game speed does not slow it: half a second of engine time.
    flow->SetUpdateSpeed(0);
    Sprites(unit)->SetEnable(false, 0.5f);
    loop.RunHeadless(25);
    EXPECT_TRUE(Shown(unit));
    loop.RunHeadless(10);
    EXPECT_FALSE(Shown(unit));
    flow->SetUpdateSpeed(1);

    // A unit that died with a delayed hide and is spawned again before it falls due stays
    // visible.
    Sprites(unit)->SetEnable(false, 0.5f);
    loop.RunHeadless(10);
    unit->Initialize(UnitTest::FIGHTER, UnitTest::CharacterTeam::Enemy);
    loop.RunHeadless(60);
    EXPECT_TRUE(Shown(unit));
}

TEST_F(SpriteRendererGroupTest, AHitFlashesTheBody) {
    UnitTest::TestUnit* unit = Spawn(UnitTest::FIGHTER, UnitTest::CharacterTeam::Player);
    Engine::SpriteRenderer* body = Sprites(unit)->Renderers().front().Get();
    Sprites(unit)->PlayHitEffect();
    loop.RunHeadless(6);
    EXPECT_LT(body->GetColor().a, 0.9f) << "faded in the flash";
    loop.RunHeadless(12);
    EXPECT_FLOAT_EQ(body->GetColor().a, 1) << "back after 0.2 s";
}

}  // namespace
