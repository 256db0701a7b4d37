// Shared set-up of the skill and buff tests: rows authored in the real table format (the
// default tables of the core tests plus the test's skill, buff and unit rows), the hub booted
// with the real data and save managers, the real update loop, and a unit of the tests that
// carries the records a spawn gives a unit and writes down what happens to it.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/buff/BuffContainer.h"
#include "battle/buff/templates/AuraTemplates.h"
#include "battle/skill/SkillContainer.h"
#include "battle/unit/CharacterBase.h"
#include "battle/unit/CharacterInGameStat.h"
#include "battle/unit/CharacterStatus.h"
#include "core/data/GetData.h"
#include "core/data/SheetEnums.h"
#include "core/system/GameFlowManager.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "tests/core/data/GameDataFixture.h"

namespace SkillTest {

using Quillmoor::Character::CharacterTeam;
using Quillmoor::Character::IAttacker;
using Quillmoor::Character::IHittable;
using Tamsel::Zqv::ActiveType;
using Tamsel::Zqv::BuffType;
using Tamsel::Zqv::BuffValueType;
using Tamsel::Zqv::SearchType;
using Tamsel::Zqv::SkillScript;
using Tamsel::Zqv::SkillValueType;
using Tamsel::Zqv::TargetType;

template <typename E>
int N(E value) {
    return static_cast<int>(value);
}

/// A skill row; what a test leaves out is a plain skill: one round, no delay, sure to run,
/// aimed at its owner.
struct SkillRow {
    int id = 0;
    SkillScript script = SkillScript::AddBuff;
    ActiveType type = ActiveType::Hit;
    float activeValue = 1;
    float delay = 0;
    float probability = 1;
    float scriptValue = 1;
    TargetType target = TargetType::Self;
    SearchType search = SearchType::None;
    SkillValueType valueType = SkillValueType::None;
    std::string values = "{1}";
    std::string buffs = "{}";
    std::string skills = "{}";
    bool skillAnim = false;
    std::string fx = "0";
    Tamsel::Zqv::HitType hit = Tamsel::Zqv::HitType::Single;
    float areaX = 0;
    float areaY = 0;
    float targetValue = 1;
    int projectile = 0;

    std::string Json() const {
        return "{\"ID\": " + std::to_string(id) +
               ", \"SkillScript\": " + std::to_string(N(script)) +
               ", \"SkillScriptValue\": " + std::to_string(scriptValue) +
               ", \"ActiveType\": " + std::to_string(N(type)) +
               ", \"ActiveValue\": " + std::to_string(activeValue) +
               ", \"ActiveDelay\": " + std::to_string(delay) +
               ", \"Probability\": " + std::to_string(probability) +
               ", \"SearchType\": " + std::to_string(N(search)) +
               ", \"TargetType\": " + std::to_string(N(target)) +
               ", \"TargetValue\": " + std::to_string(targetValue) +
               ", \"TargetRange\": 5, \"Projectile\": " + std::to_string(projectile) +
               ", \"HitType\": " + std::to_string(N(hit)) +
               ", \"HitAreaX\": " + std::to_string(areaX) +
               ", \"HitAreaY\": " + std::to_string(areaY) +
               ", \"SkillValueType\": " + std::to_string(N(valueType)) + ", \"SkillValue\": \"" +
               values + "\", \"AddBuff\": \"" + buffs + "\", \"AddSkill\": \"" + skills +
               "\", \"SkillFxKey\": \"" + fx + "\", \"HitFxKey\": \"0\", \"SoundFxKey\": \"0\"" +
               ", \"IsPlaySkillAnim\": " + (skillAnim ? "true" : "false") + "}";
    }
};

/// A buff row; what a test leaves out is a plain attack buff that forbids nothing.
struct BuffRow {
    int id = 0;
    BuffType type = BuffType::Buff;
    BuffValueType valueType = BuffValueType::Atk;
    float value = 0.2f;
    float lifeTime = 5;
    bool moveable = true;
    bool attackable = true;
    bool stackable = false;
    int maxStack = 0;
    bool reset = false;
    std::string fx = "0";

    std::string Json() const {
        auto flag = [](bool b) { return b ? std::string("true") : std::string("false"); };
        return "{\"ID\": " + std::to_string(id) + ", \"BuffType\": " + std::to_string(N(type)) +
               ", \"BuffValueType\": " + std::to_string(N(valueType)) +
               ", \"BuffValue\": " + std::to_string(value) +
               ", \"LifeTime\": " + std::to_string(lifeTime) + ", \"Moveable\": " + flag(moveable) +
               ", \"Attackable\": " + flag(attackable) + ", \"Stackable\": " + flag(stackable) +
               ", \"MaxStack\": " + std::to_string(maxStack) + ", \"Reset\": " + flag(reset) +
               ", \"BuffFxKey\": \"" + fx + "\"}";
    }
};

template <typename Row>
std::string Table(const std::vector<Row>& rows) {
    std::string json = "[";
    for (const Row& row : rows)
        json += (json.size() > 1 ? ", " : "") + row.Json();
    return json + "]";
}

/// The game's aura and buff-effect templates in the main catalogue (once per run).
inline void RegisterAuraTemplates() {
    auto& assets = Engine::Assets::Main();
    if (!assets.IsValidKey("Aura_Valor")) {
        ASSERT_TRUE(Quillmoor::Skill::AuraTemplates::Register(assets).Ok());
    }
}

/// The unit row of the tests' units.
inline constexpr int UNIT_ID = 901;

/// A unit of the tests. Spawn gives it what a spawn gives a unit (fresh stats, status, skills
/// and buffs from its row); hits, heals and attack ends are written down in order.
class TestUnit final : public Quillmoor::Character::CharacterBase,
                       public IHittable,
                       public IAttacker,
                       public Quillmoor::Character::IHealable {
public:
    struct HitRecord {
        float damage;
        std::size_t buffsHeld;   // buffs the unit had when the hit landed
        std::size_t skillsHeld;  // skills likewise
    };

    void Spawn(CharacterTeam team, int id = UNIT_ID) {
        _team = team;
        _dead = false;
        _stat = std::make_unique<Quillmoor::Character::CharacterInGameStat>(
            Tamsel::DataControl::GetData<Tamsel::Zqv::CharacterData>::Find(id));
        _status = std::make_unique<Quillmoor::Character::CharacterStatus>();
        _status->Initialize();
        _skills = std::make_unique<Quillmoor::Skill::SkillContainer>(this);
        _buffs = std::make_unique<Quillmoor::Skill::BuffContainer>(this);
        _hp = 50;
    }

    Quillmoor::Character::CharacterInGameStat* InGameStat() override { return _stat.get(); }
    Quillmoor::Character::CharacterStatus* Status() override { return _status.get(); }
    Quillmoor::Skill::SkillContainer* Skill() override { return _skills.get(); }
    Quillmoor::Skill::BuffContainer* Buff() override { return _buffs.get(); }
    Quillmoor::Character::IHaveSkillBuff* SkillBuff() override { return this; }
    Engine::Transform* Transform() override { return transform(); }
    CharacterTeam Team() const override { return _team; }
    bool IsActive() const override { return !_dead; }
    bool IsDead() const override { return _dead; }
    Engine::Vector3 AttackPosition() const override { return transform()->Position(); }
    Engine::Signal<>& OnHitCallback() override { return _onHit; }
    float HPCur() const override { return _hp; }
    void SetHPCur(float hp) override { _hp = hp; }
    bool IsCanGetSkillBuff() const override { return true; }

    void Hit(IAttacker*, float damage) override {
        hits.push_back({damage, _buffs->buffs().size(), _skills->Skills().size()});
        Note("Hit " + gameObject()->Name());
        _hp -= damage;
        if (_hp <= 0 || dieOnHit)
            Die(nullptr);
    }
    void Die(IAttacker*) override {
        _dead = true;
        if (releaseOnDeath) {
            // What its pool does: parked, every ordinary handle to it renewed.
            gameObject()->RenewHandles();
            gameObject()->SetActive(false);
        }
    }
    void AttackEnd(IHittable* hittable) override {
        attackEnds.push_back(hittable);
        Note("AttackEnd " + gameObject()->Name());
    }
    void Heal(float amount) override { heals.push_back(amount); }

    void Kill() { _dead = true; }
    void Note(const std::string& line) {
        if (journal != nullptr)
            journal->push_back(line);
    }

    std::vector<HitRecord> hits;
    std::vector<IHittable*> attackEnds;
    std::vector<float> heals;
    /// Shared by the units of a test, so the order across units shows.
    std::vector<std::string>* journal = nullptr;
    bool releaseOnDeath = false;
    bool dieOnHit = false;

private:
    CharacterTeam _team = CharacterTeam::Player;
    bool _dead = false;
    float _hp = 50;
    Engine::Signal<> _onHit;
    std::unique_ptr<Quillmoor::Character::CharacterInGameStat> _stat;
    std::unique_ptr<Quillmoor::Character::CharacterStatus> _status;
    std::unique_ptr<Quillmoor::Skill::SkillContainer> _skills;
    std::unique_ptr<Quillmoor::Skill::BuffContainer> _buffs;
};

class SkillFixture : public GameDataTest::GameDataFixture {
protected:
    void SetUp() override {
        GameDataTest::GameDataFixture::SetUp();
        Quillmoor::System::GameFlowManager::ResetForTesting();
        Engine::Random::InitState(20240601);
    }
    void TearDown() override {
        // The units (and the skills they own) go while their update loop still runs.
        for (auto& unit : _units) {
            if (auto* object = unit.Get())
                Engine::Object::DestroyImmediate(object);
        }
        _units.clear();
        Quillmoor::System::GameFlowManager::ResetForTesting();
        GameDataTest::GameDataFixture::TearDown();
    }

    /// The default tables with these skill and buff rows, the tests' unit row and the cost
    /// settings; the hub booted over them and the update loop started.
    void Start(const std::vector<SkillRow>& skills, const std::vector<BuffRow>& buffs = {},
               const Tables& others = {}) {
        auto tables = GameDataTest::DefaultTables();
        for (const auto& [name, json] : others)
            tables[name] = json;
        tables["SkillData"] = Table(skills);
        tables["BuffData"] = Table(buffs);
        Append(tables["CharacterData"],
               "{\"ID\": " + std::to_string(UNIT_ID) +
                   ", \"CharacterType\": 1, \"Atk\": 20, \"HPMax\": 100, \"AtkSpeed\": 1,"
                   " \"BaseAttackRange\": 1, \"MoveSpeed\": 1, \"CriRate\": 0,"
                   " \"CriDamage\": 1.5}");
        Append(tables["CommonData"], "{\"ID\": \"Cost_Regeneration_Speed\", \"Float\": 0.5}");
        MountAndBoot(tables);
        flow = Quillmoor::System::GameFlowManager::Instance();
        ASSERT_NE(flow, nullptr);
        flow->Initialize();
    }

    static void Append(std::string& table, const std::string& row) {
        table.insert(table.rfind(']'), ", " + row);
    }

    TestUnit* MakeUnit(const std::string& name, CharacterTeam team = CharacterTeam::Player) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        _units.push_back(Engine::Ref<Engine::GameObject>::Wired(object));
        auto* unit = object->AddComponent<TestUnit>();
        unit->Spawn(team);
        unit->journal = &journal;
        return unit;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            loop.Tick();
    }

    Quillmoor::System::GameFlowManager* flow = nullptr;
    std::vector<std::string> journal;

private:
    std::vector<Engine::Ref<Engine::GameObject>> _units;
};

}  // namespace SkillTest
