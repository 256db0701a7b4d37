/*
 * Works out which passive cards can be offered and applies the chosen one. The overloads without a
 * hero fetch the current one through CurrentHero and forward to those that take it, where the
 * logic sits. _selectedPassiveCards is the shared record: AddPassiveCard appends to it, the offer
 * leaves its ids out and lets them unlock further cards, and the group lookups search it. Clear
 * empties that record alone and does not undo changes made to skills, buffs or the deck.
 */
#include "battle/passive/InGamePassiveCardManager.h"

#include <algorithm>

#include "battle/buff/BuffContainer.h"
#include "battle/field/InGameCharacterManager.h"
#include "battle/skill/InGameSkillManager.h"
#include "battle/skill/SkillContainer.h"
#include "battle/unit/CharacterBase.h"
#include "core/data/GetData.h"
#include "core/data/rows/PassiveCardData.h"

namespace Quillmoor::InGame {

namespace {

using Tamsel::DataControl::GetData;
using Tamsel::Zqv::PassiveCardData;
using Tamsel::Zqv::PassiveCardType;
using Tamsel::Zqv::PassiveTargetType;

// Null without a hero; the overloads that take a hero accept that.
Character::IHaveSkillBuff* CurrentHero() {
    Character::CharacterBase* hero = InGameCharacterManager::Instance().Hero();
    return hero != nullptr ? hero->SkillBuff() : nullptr;
}

}  // namespace

std::vector<int> InGamePassiveCardManager::GetCanSelectedPassiveCards() const {
    return GetCanSelectedPassiveCards(CurrentHero());
}

// Scans the whole card table on each call. With a null hero, only cards without a target or with a
// chosen card as target remain.
std::vector<int> InGamePassiveCardManager::GetCanSelectedPassiveCards(
    Character::IHaveSkillBuff* hero) const {
    const Skill::SkillContainer* skills = hero != nullptr ? hero->Skill() : nullptr;
    const Skill::BuffContainer* buffs = hero != nullptr ? hero->Buff() : nullptr;
    auto isChosen = [this](int id) {
        return std::find(_selectedPassiveCards.begin(), _selectedPassiveCards.end(), id) !=
               _selectedPassiveCards.end();
    };
    std::vector<int> selectable;
    for (const PassiveCardData& card : GetData<PassiveCardData>::FindAll()) {
        if (isChosen(card.ID))
            continue;
        // A card building on something is offered once that thing is there: a chosen card,
        // a skill or a buff of the hero.
        const int target = card.ChangeSkillTaget;
        // A card with target 0 is free from the start. One with target 205 waits until 205 is a
        // chosen card, a skill of the hero or a buff of the hero, and one match is enough.
        if (target == 0 || isChosen(target) || (skills != nullptr && skills->HasSkill(target)) ||
            (buffs != nullptr && buffs->HasBuff(target))) {
            selectable.push_back(card.ID);
        }
    }
    return selectable;
}

void InGamePassiveCardManager::AddPassiveCard(int id) {
    AddPassiveCard(id, CurrentHero());
}

void InGamePassiveCardManager::AddPassiveCard(int id, Character::IHaveSkillBuff* hero) {
    // Recorded before it is applied, so handlers of the event below already find the id among the
    // chosen cards.
    _selectedPassiveCards.push_back(id);
    const PassiveCardData& card = GetData<PassiveCardData>::Find(id);
    switch (card.PassiveTargetType) {
        case PassiveTargetType::Hero: {
            Skill::SkillContainer* skills = hero != nullptr ? hero->Skill() : nullptr;
            Skill::BuffContainer* buffs = hero != nullptr ? hero->Buff() : nullptr;
            // If the container a card needs is null, no branch runs: the card stays recorded and
            // the event is still raised, but the hero is unchanged.
            if (card.PassiveCardType == PassiveCardType::ChangeSkill && skills != nullptr)
                skills->ChangeSkill(card.ChangeSkillTaget, card.ChangeSkillValue);
            else if (card.PassiveCardType == PassiveCardType::AddBuff && buffs != nullptr)
                buffs->AddBuff(card.AddBuff);
            else if (card.PassiveCardType == PassiveCardType::AddSkill && skills != nullptr)
                skills->AddSkill(card.AddSkill);
            break;
        }
        case PassiveTargetType::Skill:
        case PassiveTargetType::Minion:
            // For the rest of the battle: the hand draws from the changed deck.
            InGameSkillManager::Instance().ChangeDeckId(card.ChangeSkillTaget,
                                                        card.ChangeSkillValue);
            break;
        case PassiveTargetType::None:
            break;
    }
    // Reached for every target type, None included, and after the change, so a handler reads the
    // new state.
    OnAddPassiveCard.Raise(id);
}

void InGamePassiveCardManager::Clear() {
    _selectedPassiveCards.clear();
}

std::map<int, int> InGamePassiveCardManager::GetPassiveCardIdsToPrint() const {
    std::map<int, int> best;
    for (int id : _selectedPassiveCards) {
        const int group = GetData<PassiveCardData>::Find(id).PassiveCardGroup;
        // emplace leaves an existing entry alone and says so through added. If 101, 103 and 102 of
        // one group are chosen in that order, its entry goes from 101 to 103 and stays there.
        auto [it, added] = best.emplace(group, id);
        if (!added)
            it->second = std::max(it->second, id);
    }
    return best;
}

// Builds the full map for one lookup; a caller that needs many groups does less work by calling
// GetPassiveCardIdsToPrint once.
int InGamePassiveCardManager::GetBestCardInGroup(int groupId) const {
    const std::map<int, int> best = GetPassiveCardIdsToPrint();
    auto it = best.find(groupId);
    return it != best.end() ? it->second : 0;
}

}  // namespace Quillmoor::InGame
