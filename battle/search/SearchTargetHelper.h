// The searchers by SearchType (None has none) and the team a skill's TargetType means for a
// unit. Searches are registry and distance maths over the character manager's snapshots, not
// physics queries, so they are stable and cheap.
//
//   auto* nearest = SearchTargetHelper::GetSearcher(SearchType::Nearest);
//   auto targets = nearest->SearchTargets(position, GetOppositeTeam(team), 1, FLT_MAX);
#pragma once
#include "battle/search/ISearchTarget.h"
#include "core/data/SheetEnums.h"
#include "engine/Transform.h"

namespace Quillmoor::Character {

class CharacterBase;

class SearchTargetHelper {
public:
    /// The shared searcher of the type; null for None or a value without one.
    static ISearchTarget* GetSearcher(Tamsel::Zqv::SearchType searchType);
    /// None, Hero, Ally, Self: the owner's team; Enemy: the other team; Minion or any other
    /// value: the error "<name> is not a valid target type" and Enemy.
    static CharacterTeam GetCharacterTeam(Tamsel::Zqv::TargetType targetType,
                                          CharacterTeam ownerTeam);
    static CharacterTeam GetOppositeTeam(CharacterTeam baseTeam);
    /// The first unit of that team whose transform is `transform`, or null. How a collider of
    /// a query or trigger is turned into a unit.
    static CharacterBase* FindCharacter(CharacterTeam characterTeam,
                                        const Engine::Transform* transform);
};

}  // namespace Quillmoor::Character
