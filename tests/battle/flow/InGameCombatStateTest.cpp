// A wave's outcome: victory when every hittable unit of its field has fallen (tested first,
// so a frame in which the last enemy and the hero fall together is won), defeat when the hero
// has no HP left.
#include "battle/flow/InGameCombatState.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/unit/CharacterBase.h"
#include "battle/unit/CharacterInterfaces.h"
#include "engine/GameObject.h"
#include "engine/Loop.h"

namespace {

using Quillmoor::Character::CharacterBase;
using Quillmoor::Character::CharacterTeam;
using Quillmoor::Character::IHittable;
using Outcome = Quillmoor::InGame::InGameCombatState::CombatState;

// A unit with its own HP and fall, as a field holds them.
class TestUnit : public CharacterBase, public IHittable {
public:
    // The fall is a flag of its own, not derived from HP: Hit can take hp below 0 without setting
    // dead. The cases rely on this split, as fallen enemies still have 100 HP and the beaten hero
    // is not marked dead.
    bool IsDead() const override { return dead; }
    // With no stats to offer, the unit forces the outcome to come from IsDead and HPCur alone.
    Quillmoor::Character::CharacterInGameStat* InGameStat() override { return nullptr; }
    Quillmoor::Character::IHaveSkillBuff* SkillBuff() override { return this; }
    Engine::Transform* Transform() override { return transform(); }
    Engine::Signal<>& OnHitCallback() override { return onHit; }
    CharacterTeam Team() const override { return CharacterTeam::Enemy; }
    float HPCur() const override { return hp; }
    void SetHPCur(float value) override { hp = value; }
    bool IsActive() const override { return true; }
    bool IsCanGetSkillBuff() const override { return true; }
    void Hit(Quillmoor::Character::IAttacker*, float damage) override { hp -= damage; }
    void Die(Quillmoor::Character::IAttacker*) override { dead = true; }

    bool dead = false;
    float hp = 100.0f;
    Engine::Signal<> onHit;
};

// An indestructible unit: on the field, but never hittable.
class Indestructible : public CharacterBase {};

TEST(InGameCombatState, VictoryComesBeforeDefeatAndCountsOnlyWhatCanFall) {
    Engine::Loop loop;
    // Released differs from Fallen in its handle: the unit is marked dead as well, but the field's
    // reference to it no longer resolves.
    enum Unit { Alive, Fallen, Released, Unbreakable };
    struct Case {
        const char* what;
        std::vector<Unit> field;
        bool hasHero;
        float heroHp;
        Outcome expected;
    };
    // The hero's limit is HP <= 0: 0 and -3 lose, while 0.001 keeps the fight going. For {Fallen}
    // with 0 HP both outcomes apply, and the order of the tests decides for Win. An empty field
    // has nobody standing and so counts as won.
    const Case cases[] = {
        {"an empty field is won at once", {}, true, 100.0f, Outcome::Win},
        {"an enemy stands", {Alive, Fallen}, true, 100.0f, Outcome::Doing},
        {"every enemy fell", {Fallen, Fallen}, true, 100.0f, Outcome::Win},
        {"the last enemy and the hero fall together", {Fallen}, true, 0.0f, Outcome::Win},
        {"the hero fell", {Alive}, true, 0.0f, Outcome::Defeat},
        {"the hero's HP went below 0", {Alive}, true, -3.0f, Outcome::Defeat},
        {"a sliver of HP is still alive", {Alive}, true, 0.001f, Outcome::Doing},
        {"an indestructible unit blocks nothing",
         {Fallen, Unbreakable},
         true,
         100.0f,
         Outcome::Win},
        {"a unit back in its pool has fallen", {Released, Fallen}, true, 100.0f, Outcome::Win},
        {"one released, one standing", {Released, Alive}, true, 100.0f, Outcome::Doing},
        {"without a hero nothing is lost", {Alive}, false, 0.0f, Outcome::Doing},
    };
    // Units of earlier cases are not destroyed between cases. They do no harm because the check
    // gets its units only through the vector, which is new in each pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Engine::Ref<CharacterBase>> field;
        for (Unit kind : c.field) {
            Engine::GameObject* object = Engine::GameObject::Create("Enemy");
            // This kind has no dead flag to set and is no IHittable, so the check has to pass over
            // it. Counting it as standing would make {Fallen, Unbreakable} go on for ever.
            if (kind == Unbreakable) {
                field.emplace_back(object->AddComponent<Indestructible>());
                continue;
            }
            auto* unit = object->AddComponent<TestUnit>();
            unit->dead = kind == Fallen || kind == Released;
            // The reference must be stored before the handles are renewed. One taken afterwards
            // would resolve again, and the case would only repeat that of a fallen unit.
            field.emplace_back(unit);
            // What a pool does when it takes a unit back.
            if (kind == Released)
                object->RenewHandles();
        }
        Engine::GameObject* heroObject = Engine::GameObject::Create("Hero");
        auto* hero = heroObject->AddComponent<TestUnit>();
        // A hero is made in every case, but where hasHero is false a null pointer is passed
        // instead, so the 0 HP of that case never reaches the check and the result stays Doing.
        hero->hp = c.heroHp;
        EXPECT_EQ(Quillmoor::InGame::InGameCombatState::CheckCombatState(
                      field, c.hasHero ? hero : nullptr),
                  c.expected);
    }
    loop.Tick();
}

}  // namespace
