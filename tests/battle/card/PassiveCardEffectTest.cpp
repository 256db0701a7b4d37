// Passive cards on a battle with a hero of the game's own rows: which cards a level-up may
// offer as the hero's skills and buffs change, and what each card does once chosen, by its
// target type and card type, to the hero's records or to the battle deck the hand draws from.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/buff/BuffContainer.h"
#include "battle/passive/InGamePassiveCardManager.h"
#include "battle/skill/SkillContainer.h"
#include "tests/battle/card/CardFixture.h"

namespace {

using namespace CardTest;
using Character::CharacterTeam;
using InGame::InGamePassiveCardManager;

// The same id picks the CharacterData row that SetUp edits and the unit it then creates, so a
// change here moves both.
constexpr int HERO = 10001;
// A buff no card of the content gives; a card is edited to build on it.
constexpr int HERO_BUFF = 5171;
// SetUp points this card's ChangeSkillTaget at HERO_BUFF, so whether it is offered depends on that
// buff alone.
constexpr int BUILDS_ON_BUFF = 70202;

// The tests compare the whole list, so slot order counts and the 0 in the third slot has to
// survive each swap. Card 71101 later turns 43101 into 43401, and 71001 turns 11101 into 11201.
const std::vector<std::int32_t> DECK{11101, 11102, 0, 43101, 43201, 43103};

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

class PassiveCardEffectTest : public CardFixture {
protected:
    // The row edits and the deck go into the Battle before StartBattle, and the hero is created
    // after it, because its row must already carry the test template's key.
    void SetUp() override {
        CardFixture::SetUp();
        // The card manager is a single shared instance, so cards chosen by an earlier test would
        // otherwise still count as selected here.
        Cards().Clear();
        Battle battle;
        battle.hand = false;
        battle.deck = DECK;
        battle.edits["CharacterData"] = [](nlohmann::json& rows) {
            for (auto& row : rows) {
                if (row["ID"] == HERO)
                    row["PrefabKey"] = TEST_HERO_KEY;
            }
        };
        battle.edits["PassiveCardData"] = [](nlohmann::json& rows) {
            for (auto& row : rows) {
                // A hero card of a type with no effect of its own.
                if (row["ID"] == 70501)
                    row["PassiveCardType"] = 5;
                // A card building on a buff of the hero.
                if (row["ID"] == BUILDS_ON_BUFF)
                    row["ChangeSkillTaget"] = HERO_BUFF;
            }
        };
        StartBattle(battle);
        // A failed ASSERT inside StartBattle only leaves that function. Without this check SetUp
        // would go on to create a hero in a battle that did not start.
        if (HasFatalFailure())
            return;
        // The last argument asks for the combat set-up. The asserts below then make sure that the
        // tests can use the hero's skill and buff containers without checking them again.
        hero = InGame::InGameCharacterManager::Instance().CreateCharacter(
            HERO, nullptr, {0.0f, -4.0f, 0.0f}, CharacterTeam::Player, true);
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(hero->Skill(), nullptr);
        ASSERT_NE(hero->Buff(), nullptr);
        Frames(1);
    }
    void TearDown() override {
        Cards().Clear();
        CardFixture::TearDown();
    }

    static InGamePassiveCardManager& Cards() { return InGamePassiveCardManager::Instance(); }
    // The result is returned by value, so a caller can keep it as the deck before a card and
    // compare it with a later call.
    static std::vector<int> Deck() { return InGame::InGameSkillManager::Instance().EquipDeckIds(); }

    Character::CharacterBase* hero = nullptr;
};

TEST_F(PassiveCardEffectTest, ACardBuildingOnTheHerosSkillOrBuffIsOfferedOnceTheHeroHasIt) {
    // 70901 builds on the hero's own skill 2001; 70602 on 2101, which card 70601 gives.
    std::vector<int> offered = Cards().GetCanSelectedPassiveCards();
    // Called without an argument, the manager works with the battle's hero. The next check passes
    // a null hero and loses the same card.
    EXPECT_TRUE(Contains(offered, 70901)) << "the hero's base skill";
    EXPECT_FALSE(Contains(Cards().GetCanSelectedPassiveCards(nullptr), 70901))
        << "a battle without a hero";
    EXPECT_FALSE(Contains(offered, 70602));
    EXPECT_FALSE(Contains(offered, BUILDS_ON_BUFF));

    // Choosing 70601 does two things that the next checks tell apart: it gives the hero skill
    // 2101, which opens 70602, and it marks 70601 itself as taken.
    Cards().AddPassiveCard(70601);
    offered = Cards().GetCanSelectedPassiveCards();
    EXPECT_TRUE(Contains(offered, 70602)) << "the skill the chosen card gave";
    EXPECT_FALSE(Contains(offered, 70601)) << "a chosen card is not offered again";

    hero->Buff()->AddBuff(HERO_BUFF);
    EXPECT_TRUE(Contains(Cards().GetCanSelectedPassiveCards(), BUILDS_ON_BUFF));
    // Taking the buff away must withdraw the offer too, so the list has to follow the hero's
    // present buffs and not those it once had.
    hero->Buff()->RemoveBuff(HERO_BUFF);
    EXPECT_FALSE(Contains(Cards().GetCanSelectedPassiveCards(), BUILDS_ON_BUFF));
}

// The cases share one battle and run in order with no reset between them, so each one starts from
// what the earlier ones left. A new case that touches the deck changes what the later cases must
// expect.
TEST_F(PassiveCardEffectTest, EachTargetTypeAndCardTypeChangesWhatItSays) {
    struct Case {
        const char* what;
        int card;
        // Runs just before the card is added and shows that the effect is not there yet. Otherwise
        // the check in after could pass on a state that already held.
        std::function<void()> before;
        std::function<void()> after;
    };
    // The container is fetched from the hero at each call, so the cases do not hold a pointer
    // taken when the table was built.
    auto skills = [this] { return hero->Skill(); };
    auto buffs = [this] { return hero->Buff(); };
    // The lambdas capture this by reference and the loop refills it before each card. In a case's
    // after step it therefore holds the deck as it was just before that card.
    std::vector<std::int32_t> deck;
    const Case cases[] = {
        {"a hero card adding buffs", 70101, [&] { EXPECT_FALSE(buffs()->HasBuff(5131)); },
         [&] {
             EXPECT_TRUE(buffs()->HasBuff(5131));
             EXPECT_EQ(Deck(), deck);
         }},
        {"a hero card adding skills", 70601, [&] { EXPECT_FALSE(skills()->HasSkill(2101)); },
         [&] { EXPECT_TRUE(skills()->HasSkill(2101)); }},
        {"a hero card changing a skill", 70901,
         [&] {
             EXPECT_TRUE(skills()->HasSkill(2001));
             EXPECT_FALSE(skills()->HasSkill(2002));
         },
         [&] {
             EXPECT_FALSE(skills()->HasSkill(2001));
             EXPECT_TRUE(skills()->HasSkill(2002));
             EXPECT_TRUE(skills()->HasSkill(2011)) << "the hero's other skill stays";
         }},
        {"a hero card of a type without an effect", 70501, [] {},
         [&] { EXPECT_FALSE(buffs()->HasBuff(5171)) << "its buff list is not read"; }},
        {"a skill card swapping a deck card", 71101, [] {},
         [&] {
             // Only the fourth slot differs from DECK: 43101 became 43401.
             const std::vector<std::int32_t> swapped{11101, 11102, 0, 43401, 43201, 43103};
             EXPECT_EQ(Deck(), swapped);
             EXPECT_TRUE(
                 Contains(InGame::InGameSkillManager::Instance().GetValidItemSkillIds(), 43401))
                 << "the hand draws from the changed deck";
         }},
        {"a minion card swapping a deck card", 71001, [] {},
         [&] {
             // The fourth slot still shows 43401 from the case before. This card changes only the
             // first slot, from 11101 to 11201.
             const std::vector<std::int32_t> swapped{11201, 11102, 0, 43401, 43201, 43103};
             EXPECT_EQ(Deck(), swapped);
         }},
        {"a skill card whose card is not in the deck", 71102, [] {},
         [&] { EXPECT_EQ(Deck(), deck); }},
        {"a card without a target", 71201, [] {}, [&] { EXPECT_EQ(Deck(), deck); }},
    };
    std::vector<int> announced;
    // The listener writes into announced, which is declared first and so is destroyed after the
    // connection.
    Engine::Connection listening =
        Cards().OnAddPassiveCard.Connect([&announced](int id) { announced.push_back(id); });
    std::vector<int> chosen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        deck = Deck();
        c.before();
        Cards().AddPassiveCard(c.card);
        chosen.push_back(c.card);
        c.after();
        // Comparing the full lists after every card shows that each was announced exactly once and
        // in order, including the cards that changed nothing.
        EXPECT_EQ(announced, chosen) << "announced after it was applied";
        EXPECT_EQ(Cards().SelectedPassiveCards(), chosen);
    }
}

// These three cards each change the hero in the table test above, so a missing change here comes
// from the null hero and not from the card.
TEST_F(PassiveCardEffectTest, HeroCardsWithoutAHeroChangeNothingButAreStillChosen) {
    for (int card : {70101, 70601, 70901}) {
        SCOPED_TRACE(card);
        Cards().AddPassiveCard(card, nullptr);
    }
    EXPECT_EQ(Cards().SelectedPassiveCards(), (std::vector<int>{70101, 70601, 70901}));
    // The battle does have a hero, and it must stay untouched: an explicit null is not replaced by
    // the battle's own hero. Skill 2001 would be gone had 70901 been applied.
    EXPECT_FALSE(hero->Buff()->HasBuff(5131));
    EXPECT_FALSE(hero->Skill()->HasSkill(2101));
    EXPECT_TRUE(hero->Skill()->HasSkill(2001));
}

}  // namespace
