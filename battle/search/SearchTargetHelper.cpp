/*
 * Turns skill data into what a target search needs: a shared searcher for the search type, and the
 * team to look in relative to the skill's owner. It also finds the unit behind a transform by
 * walking the character manager's list for one team.
 */
#include "battle/search/SearchTargetHelper.h"

#include <map>
#include <memory>
#include <string>

#include "battle/field/InGameCharacterManager.h"
#include "battle/search/SearchTargets.h"
#include "battle/unit/CharacterBase.h"
#include "engine/Log.h"

namespace Quillmoor::Character {

namespace {

using Tamsel::Zqv::SearchType;
using Tamsel::Zqv::TargetType;

// Built on the first call and kept for the process. Callers share these instances, so a searcher
// must not keep state between searches.
const std::map<SearchType, std::unique_ptr<ISearchTarget>>& SearchTargets() {
    static const auto searchers = [] {
        std::map<SearchType, std::unique_ptr<ISearchTarget>> table;
        table[SearchType::None] = nullptr;
        table[SearchType::Nearest] = std::make_unique<SearchTarget_Nearest>();
        table[SearchType::Random] = std::make_unique<SearchTarget_Random>();
        table[SearchType::MinCurrentHP] = std::make_unique<SearchTarget_MinCurrentHP>();
        table[SearchType::MaxCurrentHP] = std::make_unique<SearchTarget_MaxCurrentHP>();
        return table;
    }();
    return searchers;
}

}  // namespace

ISearchTarget* SearchTargetHelper::GetSearcher(SearchType searchType) {
    const auto& searchers = SearchTargets();
    auto it = searchers.find(searchType);
    // The null stored for None and a missing entry look the same to the caller, who must check for
    // null before searching.
    return it == searchers.end() ? nullptr : it->second.get();
}

CharacterTeam SearchTargetHelper::GetCharacterTeam(TargetType targetType, CharacterTeam ownerTeam) {
    switch (targetType) {
        case TargetType::None:
        case TargetType::Hero:
        case TargetType::Ally:
        case TargetType::Self:
            return ownerTeam;
        case TargetType::Enemy:
            return GetOppositeTeam(ownerTeam);
        default:
            break;
    }
    // A value without a name is logged as its number instead.
    std::string name(DescribeEnum(targetType).NameOf(static_cast<std::int32_t>(targetType)));
    if (name.empty())
        name = std::to_string(static_cast<std::int32_t>(targetType));
    Engine::Log::Error(name + " is not a valid target type");
    return CharacterTeam::Enemy;
}

CharacterTeam SearchTargetHelper::GetOppositeTeam(CharacterTeam baseTeam) {
    // Any team other than Player maps to Player.
    return baseTeam == CharacterTeam::Player ? CharacterTeam::Enemy : CharacterTeam::Player;
}

CharacterBase* SearchTargetHelper::FindCharacter(CharacterTeam characterTeam,
                                                 const Engine::Transform* transform) {
    if (transform == nullptr)
        return nullptr;
    for (const auto& entry :
         InGame::InGameCharacterManager::Instance().GetCharacters(characterTeam)) {
        CharacterBase* unit = entry.Get();
        // Compares identity, not position: two units on the same spot stay distinct, and a child's
        // transform does not match its unit.
        if (unit != nullptr && unit->transform() == transform)
            return unit;
    }
    return nullptr;
}

}  // namespace Quillmoor::Character
