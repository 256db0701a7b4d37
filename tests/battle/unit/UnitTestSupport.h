// Shared set-up of the unit tests: the game's data manager booted over tables in the real
// format (the common settings the stat formulas read, and a few test characters), the
// game-flow manager started as the boot starts it, and a fighting unit of the tests' own kind
// built by the real unit template builder.
//
//   TestUnit* unit = Spawn(FIGHTER, CharacterTeam::Player, {0, 0, 0});
//   unit->target = enemy;   // what its searches find
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/unit/BattleCharacter.h"
#include "battle/unit/CharacterInGameStat.h"
#include "battle/unit/CharacterStatus.h"
#include "battle/unit/templates/UnitTemplates.h"
#include "core/system/GameFlowManager.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "tests/core/data/GameDataFixture.h"

namespace UnitTest {

using Quillmoor::Character::CharacterState;
using Quillmoor::Character::CharacterTeam;
using Quillmoor::Character::IHittable;

// Rows of the test tables.
inline constexpr int FIGHTER = 901;      // attack 10, HP 100, 2 attacks a second, range 1.5
inline constexpr int SLOW = 902;         // 1 attack a second, range 1
inline constexpr int OWNED_HERO = 1001;  // the new user's hero: its growth adds 10 % attack

// A fighting unit whose searches find what the test names, and that counts its attacks.
// Nothing sends it back to a pool: a test that pools it releases it itself.
class TestUnit final : public Quillmoor::Character::BattleCharacter {
public:
    std::vector<IHittable*> SearchTargets(Engine::Vector3, CharacterTeam, int, float) override {
        if (IHittable* found = target.Get())
            return {found};
        return {};
    }
    void AttackStart() override {
        ++attackStarts;
        BattleCharacter::AttackStart();
    }
    void SetupCombat() override {
        ++setups;
        BattleCharacter::SetupCombat();
    }
    void Combat(float dt) override {
        ++combats;
        if (onCombat)
            onCombat();
        BattleCharacter::Combat(dt);
    }

    Engine::Ref<IHittable> target;
    int attackStarts = 0;
    int setups = 0;
    int combats = 0;
    /// Runs at the start of each combat step (a death or a spawn in the middle of a frame).
    std::function<void()> onCombat;
};

/// A template entry of the test kind: no animator unless `clips` are given, no HP bar.
inline Quillmoor::Character::UnitTemplateData TestTemplate(
    std::string key, std::map<std::string, float> clips = {}) {
    Quillmoor::Character::UnitTemplateData data;
    data.key = std::move(key);
    data.kind = Quillmoor::Character::UnitKind::Minion;
    data.clipLengths = std::move(clips);
    data.hpBarHeight = -1;
    data.hasTombStone = true;
    return data;
}

/// Registers (once per process) a template of the test kind in the main catalogue, where the
/// pools look.
inline void RegisterTestTemplate(const Quillmoor::Character::UnitTemplateData& data) {
    auto& assets = Engine::Assets::Main();
    if (assets.IsValidKey(data.key))
        return;
    ASSERT_TRUE(assets
                    .RegisterTemplate(data.key,
                                      [data](Engine::GameObject& root) {
                                          auto* unit = root.AddComponent<TestUnit>();
                                          Quillmoor::Character::UnitTemplates::BuildParts(
                                              root, *unit, data);
                                      })
                    .Ok());
}

class UnitFixture : public GameDataTest::GameDataFixture {
protected:
    void SetUp() override {
        GameDataTest::GameDataFixture::SetUp();
        Quillmoor::System::GameFlowManager::ResetForTesting();
        MountAndBoot(UnitTables());
        ASSERT_FALSE(HasFatalFailure());
        flow = Quillmoor::System::GameFlowManager::Instance();
        ASSERT_NE(flow, nullptr);
        flow->Initialize();
        RegisterTestTemplate(TestTemplate("TestUnit"));
    }

    static Tables UnitTables() {
        return With({
            {"CharacterData", R"([
                {"ID": 1001, "CharacterType": 0, "Atk": 10, "HPMax": 100, "AtkSpeed": 1.5,
                 "BaseAttackRange": 2, "MoveSpeed": 1.5, "CriRate": 0.1, "CriDamage": 1.5,
                 "PrefabKey": "TestUnit"},
                {"ID": 1002, "CharacterType": 1, "Atk": 4, "HPMax": 40, "AtkSpeed": 1,
                 "BaseAttackRange": 1, "MoveSpeed": 1, "CriRate": 0, "CriDamage": 1.5,
                 "PrefabKey": "TestUnit"},
                {"ID": 901, "CharacterType": 1, "Atk": 10, "HPMax": 100, "AtkSpeed": 2,
                 "BaseAttackRange": 1.5, "MoveSpeed": 1.5, "CriRate": 0.1, "CriDamage": 2,
                 "PrefabKey": "TestUnit"},
                {"ID": 902, "CharacterType": 1, "Atk": 5, "HPMax": 50, "AtkSpeed": 1,
                 "BaseAttackRange": 1, "MoveSpeed": 1, "CriRate": 0, "CriDamage": 1.5,
                 "PrefabKey": "TestUnit"}
            ])"},
        });
    }

    /// A unit of `templateKey` made and initialised with row `id` at `at`, active.
    TestUnit* Spawn(int id, CharacterTeam team, Engine::Vector3 at = {},
                    const std::string& templateKey = "TestUnit") {
        auto made = Engine::Assets::Main().Instantiate(templateKey, nullptr, at, 0.0f);
        EXPECT_TRUE(made) << made.Error();
        if (!made)
            return nullptr;
        auto* unit = (*made)->GetComponent<TestUnit>();
        unit->Initialize(id, team);
        unit->SetIsActive(true);
        return unit;
    }

    /// One combat step of `unit` per frame for `frames` frames of 1/60 s.
    void Fight(TestUnit* unit, int frames) {
        for (int i = 0; i < frames; ++i) {
            unit->Combat(Engine::Loop::FIXED_DELTA_TIME);
            loop.Tick();
        }
    }

    Quillmoor::System::GameFlowManager* flow = nullptr;
};

}  // namespace UnitTest
