// The battle as the game runs it: the game booted in this process by the battle harness (the
// build's data folder, a player past the tutorial), each test entering battles from the lobby
// as the lobby's combat page does and leaving them as the end popup's exit does. The game's
// own log facade is on, so its messages can be read.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "battle/flow/InGameCombatState.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/stage/InGameStarter.h"
#include "core/system/Debug.h"
#include "core/system/GameFlowManager.h"
#include "core/system/UpdateCallback.h"
#include "engine/Loop.h"
#include "engine/SceneManager.h"
#include "engine/Settings.h"
#include "framework/attribution/AdjustManager.h"
#include "framework/attribution/IAdjustSdk.h"
#include "tests/app/harness/BattleHarness.h"

namespace BattleTest {

class BattleFixture : public ::testing::Test {
public:
    using Harness = BattleHarness;
    using StageManager = Quillmoor::InGame::InGameStageManager;
    using Starter = Quillmoor::InGame::InGameStarter;

    void SetUp() override {
        const std::string failed = Harness::Boot(true);
        ASSERT_TRUE(failed.empty()) << failed;
        Quillmoor::Debug::SetEnabled(true);
        if (auto* sdk = Events())
            sdk->Clear();
    }
    void TearDown() override {
        if (Engine::Loop* loop = Harness::Loop())
            loop->SetTimeScale(1.0f);
        if (!IsActiveScene("LobbyScene")) {
            EXPECT_TRUE(Harness::LeaveBattle());
        }
        Quillmoor::Debug::SetEnabled(false);
    }

    /// (Public: the tests' own doubles ask too.)
    static StageManager& Stage() { return StageManager::Instance(); }
    static Quillmoor::System::GameFlowManager* Flow() {
        return Quillmoor::System::GameFlowManager::Instance();
    }
    /// The stage manager runs a battle: its update handler is registered.
    static bool IsStageRunning() {
        const auto handler =
            Quillmoor::System::UpdateCallback::Of<&StageManager::ManagedUpdate>(&Stage());
        return Flow() != nullptr && Flow()->HasUpdateHandler(handler);
    }
    static bool IsActiveScene(const char* name) {
        const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
        return scene != nullptr && scene->Name() == name;
    }

protected:
    /// Enters stage `stage` from its first wave and waits until it is set up (not started).
    void EnterSetUp(int stage = 1) {
        ASSERT_TRUE(Harness::EnterBattle(stage, false));
        ASSERT_TRUE(Harness::WaitForBattleScreen());
        ASSERT_TRUE(Harness::TickUntil(IsStageRunning, 120)) << "the battle was not set up";
    }
    /// Enters and plays until the first wave's combat runs.
    void EnterCombat(int stage = 1) {
        EnterSetUp(stage);
        ASSERT_TRUE(Harness::TickUntil(
            [] { return Flow()->CheckState<Quillmoor::InGame::InGameCombatState>(); }, 120))
            << "the combat never started";
    }

public:
    /// The attribution service's record of the battle's events.
    static TamselFramework::Attribution::HeadlessAdjustSdk* Events() {
        return dynamic_cast<TamselFramework::Attribution::HeadlessAdjustSdk*>(
            &TamselFramework::Attribution::AdjustManager::Instance().Sdk());
    }
    /// How many times the event named `key` was sent (by its configured token).
    static int EventCount(const std::string& key) {
        auto tokens = Engine::Settings::Load<TamselFramework::Attribution::AdjustEventTokens>(
            TamselFramework::Attribution::AdjustManager::TOKENS_RESOURCE);
        if (!tokens || !tokens->tokens.contains(key) || Events() == nullptr)
            return 0;
        int count = 0;
        for (const auto& event : Events()->Tracked())
            count += event.EventToken == tokens->tokens.at(key) ? 1 : 0;
        return count;
    }
};

}  // namespace BattleTest
