// The stage of a battle of the game's content: the waves from the first played to the last,
// stacked bottom to top; the enemies of a wave made only once the camera comes near it, and a
// wave woken once the camera reaches it.
#include <gtest/gtest.h>

#include "battle/field/InGameCharacterManager.h"
#include "battle/field/InGameWave.h"
#include "battle/unit/CharacterBase.h"
#include "core/util/CameraUtil.h"
#include "engine/Assets.h"
#include "tests/app/battle/BattleFixture.h"

namespace {

using BattleTest::BattleFixture;
using Quillmoor::Common::CameraUtil;
using Quillmoor::InGame::InGameCharacterManager;
using Quillmoor::InGame::InGameWave;

class BattleStageTest : public BattleFixture {};

TEST_F(BattleStageTest, WavesGetTheirEnemiesAsTheCameraComesNearAndWakeWhenItReachesThem) {
    // Stage 1 from its second wave (wave id 2): waves 2 to 15.
    ASSERT_TRUE(Harness::EnterBattle("InGameScene", 1, 2));
    ASSERT_TRUE(Harness::WaitForBattleScreen());
    ASSERT_TRUE(Harness::TickUntil(IsStageRunning, 120));
    Quillmoor::Character::CharacterBase* hero = InGameCharacterManager::Instance().Hero();
    ASSERT_NE(hero, nullptr);
    // Engine time stands still (as under the settings popup): the battle does not start and
    // the hero stays where the test puts it, while the stage goes on tracking.
    Harness::Loop()->SetTimeScale(0.0f);
    const auto& waves = Stage().InGameWaves();
    ASSERT_EQ(waves.size(), 14u);
    EXPECT_EQ(Stage().CurWave(), waves[0].Get()) << "the first wave played is the first listed";
    for (std::size_t i = 1; i < waves.size(); ++i)
        EXPECT_GT(waves[i]->transform()->Position().y, waves[i - 1]->transform()->Position().y);

    auto expectSetUpInView = [&] {
        const float cameraY = CameraUtil::CameraPosition().y;
        const float height = CameraUtil::CameraHeight();
        for (std::size_t i = 0; i < waves.size(); ++i) {
            const bool inView =
                StageManager::IsWaveInView(waves[i]->transform()->Position().y, cameraY, height);
            // A wave once set up stays set up; the first is set up with the battle.
            if (inView || i == 0) {
                EXPECT_TRUE(waves[i]->IsSetup()) << i;
            }
        }
    };
    for (int i = 0; i < 5; ++i)
        Harness::Tick();
    expectSetUpInView();
    EXPECT_FALSE(waves.back()->IsSetup()) << "the boss wave is far above";

    // The hero (and the camera after it) climbs to the fourth wave.
    hero->transform()->SetPosition({0.0f, waves[3]->transform()->Position().y, 0.0f});
    for (int i = 0; i < 5; ++i)
        Harness::Tick();
    expectSetUpInView();
    EXPECT_TRUE(waves[3]->IsSetup());

    // The win state makes the next wave current: reached already, it wakes.
    Stage().Wave().SetValue(Stage().Wave().Value() + 1);
    Harness::Tick();
    Harness::Tick();
    EXPECT_TRUE(waves[1]->IsActive());
    // One far above is not reached yet.
    Stage().Wave().SetValue(Stage().Wave().Value() + 9);
    Harness::Tick();
    EXPECT_FALSE(waves[10]->IsActive());
}

}  // namespace
