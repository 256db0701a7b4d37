// The passive cards of a battle: which cards a level-up may offer, applying the chosen one to
// the hero's skills or buffs or to the battle deck, and the cards chosen so far. One instance
// per process; Clear empties it at the battle's teardown.
//
//   std::vector<int> offer = RandomUtil::GetRandomList(manager.GetCanSelectedPassiveCards(), 3);
//   manager.AddPassiveCard(offer[0]);   // raises OnAddPassiveCard
#pragma once
#include <map>
#include <vector>

#include "engine/Signal.h"
#include "integration/common/Singleton.h"

namespace Quillmoor::Character {
class IHaveSkillBuff;
}  // namespace Quillmoor::Character

namespace Quillmoor::InGame {

class InGamePassiveCardManager final : public Tamsel::Network::Singleton<InGamePassiveCardManager> {
public:
    using AddPassiveCardHandler = Engine::Signal<int>;

    /// Chosen card ids in order of choice.
    const std::vector<int>& SelectedPassiveCards() const { return _selectedPassiveCards; }
    /// Raised with the card id after a card was applied.
    AddPassiveCardHandler OnAddPassiveCard;

    /// Table order: not chosen yet, and ChangeSkillTaget 0 or a chosen card, a hero skill or a
    /// hero buff. The hero is the character manager's.
    std::vector<int> GetCanSelectedPassiveCards() const;
    /// The same over `hero`'s skills and buffs (null: a battle without a hero).
    std::vector<int> GetCanSelectedPassiveCards(Character::IHaveSkillBuff* hero) const;
    /// Records the card, applies it by target type (Hero: ChangeSkill, AddBuff or AddSkill on
    /// the hero; Skill and Minion: the deck entry swapped; None: nothing), raises the event.
    void AddPassiveCard(int id);
    /// The same with `hero` as the hero (null: hero cards change nothing).
    void AddPassiveCard(int id, Character::IHaveSkillBuff* hero);
    void Clear();
    /// Card group to the highest chosen id in it.
    std::map<int, int> GetPassiveCardIdsToPrint() const;
    /// The highest chosen id of the group, or 0.
    int GetBestCardInGroup(int groupId) const;

private:
    friend class Tamsel::Network::Singleton<InGamePassiveCardManager>;
    InGamePassiveCardManager() = default;

    std::vector<int> _selectedPassiveCards;
};

}  // namespace Quillmoor::InGame
