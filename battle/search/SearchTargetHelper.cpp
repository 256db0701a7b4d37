#include "battle/search/SearchTargetHelper.h"

namespace Quillmoor::Character {

ISearchTarget* SearchTargetHelper::GetSearcher(Tamsel::Zqv::SearchType) {
    return nullptr;
}

CharacterTeam SearchTargetHelper::GetCharacterTeam(Tamsel::Zqv::TargetType, CharacterTeam) {
    return {};
}

CharacterTeam SearchTargetHelper::GetOppositeTeam(CharacterTeam) {
    return {};
}

CharacterBase* SearchTargetHelper::FindCharacter(CharacterTeam, const Engine::Transform*) {
    return nullptr;
}

}  // namespace Quillmoor::Character
