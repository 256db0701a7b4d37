#include "battle/field/InGameField.h"

namespace Quillmoor::InGame {

void InGameField::Initialize(const std::vector<int>&, int, int, CharacterTeam, FieldType) {}

InGameField::CharacterBase* InGameField::CreateCharacter(Engine::Vector3, int) {
    return nullptr;
}

void InGameField::SetActive(bool) {}

void InGameField::AddCharacter(CharacterBase*) {}

void InGameField::RemoveCharacter(CharacterBase*) {}

void InGameField::AlertSetActive() {}

const std::vector<Engine::Ref<InGameField::CharacterBase>>& InGameField::GetAllCharacters() const {
    return _characters;
}

std::vector<Engine::Vector3> InGameField::StaticLayout(int, int, Engine::Vector2, int) {
    return {};
}

std::vector<Engine::Vector3> InGameField::DynamicLayout(int, int, Engine::Vector2, int) {
    return {};
}

void InGameField::CreateInGameTiles(FieldType) {}

}  // namespace Quillmoor::InGame
