#include "battle/unit/templates/UnitTemplates.h"

namespace Quillmoor::Character {

void UnitTemplateData::Read(Engine::SettingsReader&) {}

void UnitTemplateSettings::Read(Engine::SettingsReader&) {}

Engine::Result<void> UnitTemplates::Register(Engine::Assets&, const UnitTemplateSettings&) {
    return {};
}

void UnitTemplates::BuildParts(Engine::GameObject&, CharacterBase&, const UnitTemplateData&) {}

}  // namespace Quillmoor::Character
