#include "battle/field/InGameCharacterManager.h"

namespace Quillmoor::InGame {

void InGameCharacterManager::Initialize() {}

InGameCharacterManager::CharacterBase* InGameCharacterManager::CreateCharacter(
    int, Engine::Transform*, Engine::Vector3, CharacterTeam, bool) {
    return nullptr;
}

void InGameCharacterManager::BindCharacter(CharacterBase*, Engine::Transform*, Engine::Vector3,
                                           CharacterTeam) {}

const InGameCharacterManager::UnitList& InGameCharacterManager::GetCharacters(
    CharacterTeam targetTeam) const {
    return targetTeam == CharacterTeam::Player ? _playerCharacters : _enemyCharacters;
}

std::vector<InGameCharacterManager::CharacterBase*> InGameCharacterManager::GetCharacters(
    CharacterTeam, int) const {
    return {};
}

std::vector<InGameCharacterManager::CharacterBase*> InGameCharacterManager::GetCharacters(
    CharacterTeam, bool) const {
    return {};
}

std::vector<InGameCharacterManager::CharacterBase*> InGameCharacterManager::GetAllCharacters()
    const {
    return {};
}

InGameCharacterManager::CharacterBase* InGameCharacterManager::FindCharacter(
    const Engine::Transform*) const {
    return nullptr;
}

void InGameCharacterManager::RemoveCharacter(CharacterBase*) {}

void InGameCharacterManager::RemoveCharacters(const std::vector<CharacterBase*>&) {}

void InGameCharacterManager::RemoveAllCharacters(CharacterTeam) {}

void InGameCharacterManager::ChangeTeam(CharacterBase*, CharacterTeam) {}

void InGameCharacterManager::CreateDamageText(CharacterBase*, float, Engine::Color) {}

void InGameCharacterManager::Clear() {}

}  // namespace Quillmoor::InGame
