// While a card is aimed its indicator lists, in order of entry and each once, the units the
// card may affect, and tints them; leaving untints. Units meet the indicator through the real
// triggers of the physics step.
#include "battle/card/IndicatorDetector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/CircleCollider2D.h"
#include "tests/battle/card/CardFixture.h"

namespace {

using namespace CardTest;
using Character::CharacterTeam;
using Engine::Color;
using Engine::Vector2;
using InGame::IndicatorDetector;
using Tamsel::Zqv::TargetType;

constexpr int MINION = 12101;  // CharacterType Minions
constexpr int ELITE = 13301;   // CharacterType Elite
constexpr int SUMMON = 11101;  // CharacterType Summon

// Every test here starts from a running battle, places its own units and then lets physics frames
// carry them into the detector. Nothing fills the list by hand, so a check made before Frames()
// has run would see no units.
class IndicatorDetectorTest : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        Battle battle;
        battle.hand = false;
        StartBattle(battle);
    }

    /// An indicator at `at` (radius 1) of a card of `type`.
    IndicatorDetector* Indicator(TargetType type, Vector2 at, bool detectDead = false,
                                 bool onlyMinions = false) {
        // The detector is built onto this holder object. Its target type is set before the caller
        // runs a frame, so the first trigger is already judged by that type. The caller must run
        // Frames() before it reads the list or a tint.
        Engine::GameObject* holder = Engine::GameObject::Create("Card");
        IndicatorDetector* detector =
            InGame::CardTemplates::BuildIndicatorArea(*holder, 1.0f, detectDead, onlyMinions);
        detector->Initialize(type);
        detector->transform()->SetPosition({at.x, at.y, 0.0f});
        return detector;
    }

    // Turns the detector's handles into plain pointers and keeps their order, so that one vector
    // comparison checks membership, order and duplicates together.
    static std::vector<const Character::CharacterBase*> Listed(const IndicatorDetector* detector) {
        std::vector<const Character::CharacterBase*> out;
        for (const auto& unit : detector->DetectedUnits())
            out.push_back(unit.Get());
        return out;
    }
};

TEST_F(IndicatorDetectorTest, TheIndicatorListsTheUnitsItsCardMayAffect) {
    enum class Kind { Minion, Hero };
    struct Case {
        const char* what;
        TargetType type;
        bool detectDead, onlyMinions;
        Kind kind;
        int row;
        CharacterTeam team;
        float hp;
        bool listed;
        Color tint;
    };
    const Color enemy = IndicatorDetector::DETECTED_ENEMY_COLOR;
    const Color player = IndicatorDetector::DETECTED_PLAYER_COLOR;
    const Color none = IndicatorDetector::NOTDETECTED_COLOR;
    // The rows work in pairs that change one condition at a time. The hero under the minion card
    // stands on the enemy side, where a minion would be listed, so only its kind can keep it out.
    // The elite and the minion that follow share team, HP and target type, so only onlyMinions
    // separates them.
    const Case cases[] = {
        {"an enemy for an enemy card", TargetType::Enemy, false, false, Kind::Minion, MINION,
         CharacterTeam::Enemy, 50, true, enemy},
        {"an ally for an enemy card", TargetType::Enemy, false, false, Kind::Minion, MINION,
         CharacterTeam::Player, 50, false, none},
        {"an ally for an ally card", TargetType::Ally, false, false, Kind::Minion, SUMMON,
         CharacterTeam::Player, 50, true, player},
        {"an enemy for an ally card", TargetType::Ally, false, false, Kind::Minion, MINION,
         CharacterTeam::Enemy, 50, false, none},
        {"the hero for a hero card", TargetType::Hero, false, false, Kind::Hero, 10001,
         CharacterTeam::Player, 50, true, player},
        {"a summon for a hero card", TargetType::Hero, false, false, Kind::Minion, SUMMON,
         CharacterTeam::Player, 50, false, none},
        {"an enemy minion for a minion card", TargetType::Minion, false, false, Kind::Minion,
         MINION, CharacterTeam::Enemy, 50, true, enemy},
        {"the hero for a minion card", TargetType::Minion, false, false, Kind::Hero, 10001,
         CharacterTeam::Enemy, 50, false, none},
        {"an elite where only minions count", TargetType::Enemy, false, true, Kind::Minion, ELITE,
         CharacterTeam::Enemy, 50, false, none},
        {"a minion where only minions count", TargetType::Enemy, false, true, Kind::Minion, MINION,
         CharacterTeam::Enemy, 50, true, enemy},
        {"a fallen unit for a living card", TargetType::Enemy, false, false, Kind::Minion, MINION,
         CharacterTeam::Enemy, 0, false, none},
        {"a fallen unit for a revival card", TargetType::Ally, true, false, Kind::Minion, SUMMON,
         CharacterTeam::Player, 0, true, player},
        {"a living unit for a revival card", TargetType::Ally, true, false, Kind::Minion, SUMMON,
         CharacterTeam::Player, 50, false, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The two Spawn calls return different pointer types, and the conditional operator needs a
        // common one. Casting the hero to the base class lets the other branch convert to it.
        Character::CharacterBase* unit =
            c.kind == Kind::Hero
                ? static_cast<Character::CharacterBase*>(
                      Spawn<Character::HeroBase>(TEST_HERO_KEY, c.row, c.team, {0.0f, 0.0f}, c.hp))
                : Spawn(c.row, c.team, {0.0f, 0.0f}, c.hp);
        ASSERT_NE(unit, nullptr);
        Frames(1);
        // The centre lies about 0.36 from the unit (the root of 0.3² + 0.2²), well inside the
        // radius of 1. Distance therefore does not decide any row; the filters do.
        IndicatorDetector* detector = Indicator(c.type, {0.3f, 0.2f}, c.detectDead, c.onlyMinions);
        Frames(2);
        // One unit stands on the field per case, so the size alone tells whether it was listed.
        EXPECT_EQ(Listed(detector).size(), c.listed ? 1u : 0u);
        const Color tint = Tint(unit);
        EXPECT_EQ(tint.r, c.tint.r);
        EXPECT_EQ(tint.g, c.tint.g);
        EXPECT_EQ(tint.b, c.tint.b);
        // The parent is destroyed rather than the detector's own object, so the card object made
        // by Indicator() goes with it. An indicator left behind would also meet the unit of the
        // next case.
        Engine::Object::Destroy(detector->gameObject()->Parent());
        ClearField();
    }
}

TEST_F(IndicatorDetectorTest, AUnitListsOnceAndLeavesUntintedInTheOrderTheyCame) {
    TestUnit* first = Spawn(MINION, CharacterTeam::Enemy, {0.0f, 0.0f});
    TestUnit* second = Spawn(MINION, CharacterTeam::Enemy, {2.0f, 0.0f});
    ASSERT_TRUE(first && second);
    // The second unit has two bodies: it enters twice.
    second->gameObject()->AddComponent<Engine::CircleCollider2D>(0.3f, Vector2{0.2f, 0.0f});
    Frames(1);
    // The circle spans x -1 to 1 and starts over the first unit alone, while the second's extra
    // body covers 1.9 to 2.5. That fixes the order of entry before the move to x 1 brings the
    // second in.
    IndicatorDetector* detector = Indicator(TargetType::Enemy, {0.0f, 0.0f});
    Frames(2);
    detector->transform()->SetPosition({1.0f, 0.0f, 0.0f});  // covers both
    Frames(2);
    // Both bodies of the second unit are now under the circle, yet it may appear once, behind the
    // unit that came first.
    EXPECT_EQ(Listed(detector), (std::vector<const Character::CharacterBase*>{first, second}));

    // The circle now spans x 1.2 to 3.2, so the unit at x 0 is left behind and the remaining one
    // must stay listed and tinted.
    detector->transform()->SetPosition({2.2f, 0.0f, 0.0f});  // the first is out
    Frames(2);
    EXPECT_EQ(Listed(detector), (std::vector<const Character::CharacterBase*>{second}));
    // Green alone is compared, which works as long as the tinted and untinted colours differ in
    // that channel.
    EXPECT_EQ(Tint(first).g, IndicatorDetector::NOTDETECTED_COLOR.g);
    EXPECT_EQ(Tint(second).g, IndicatorDetector::DETECTED_ENEMY_COLOR.g);

    // No frame runs between this call and the checks, so ClearTargets() itself has to empty the
    // list and take the tint away, without waiting for a trigger exit.
    detector->ClearTargets();
    EXPECT_TRUE(detector->DetectedUnits().empty());
    EXPECT_EQ(Tint(second).g, IndicatorDetector::NOTDETECTED_COLOR.g);
}

TEST_F(IndicatorDetectorTest, AFallenUnitShowsWhileARevivalCardPointsAtIt) {
    TestUnit* fallen = Spawn(SUMMON, CharacterTeam::Player, {0.0f, 0.0f}, 0.0f);
    ASSERT_NE(fallen, nullptr);
    // The sprites are switched off by hand to give the hidden state that the indicator must lift
    // and later restore.
    fallen->SpriteRendererGroup()->SetEnable(false);
    Frames(1);
    // The indicator starts five units away. The check that follows shows that a revival indicator
    // merely existing does not reveal the unit.
    IndicatorDetector* detector = Indicator(TargetType::Ally, {5.0f, 0.0f}, true);
    Frames(2);
    EXPECT_FALSE(SpritesShown(fallen));
    detector->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    Frames(2);
    EXPECT_TRUE(SpritesShown(fallen));
    EXPECT_EQ(Listed(detector).size(), 1u);
    detector->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    Frames(2);
    EXPECT_FALSE(SpritesShown(fallen)) << "hidden again once the indicator leaves it";
    EXPECT_TRUE(Listed(detector).empty());
}

TEST_F(IndicatorDetectorTest, AUnitThatWalksOutIsNotHitWhenTheCardIsPlayed) {
    TestUnit* stays = Spawn(MINION, CharacterTeam::Enemy, {0.0f, 2.0f});
    TestUnit* walks = Spawn(MINION, CharacterTeam::Enemy, {0.5f, 2.0f});
    ASSERT_TRUE(stays && walks);
    Frames(1);
    InGame::ItemSkillBase* card = AimAt(43102, {0.0f, 2.0f});  // the thorn card
    ASSERT_NE(card, nullptr);
    // The unit leaves after the aim has already picked it up, dropping from y 2 to y -3. The two
    // frames let the exit reach the indicator before the card is played; without them the unit
    // could still be listed.
    walks->transform()->SetPosition({0.5f, -3.0f, 0.0f});
    Frames(2);
    Play(card, {0.0f, 2.0f});
    // The unit that stayed has to be hit as well, otherwise a card that did nothing would pass.
    EXPECT_EQ(stays->hits.size(), 1u);
    EXPECT_TRUE(walks->hits.empty());
}

}  // namespace
