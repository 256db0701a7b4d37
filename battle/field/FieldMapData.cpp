#include "battle/field/FieldMapData.h"

namespace Quillmoor::InGame {

void FieldMapData::Read(Engine::SettingsReader&) {}

Engine::Result<void> FieldMapData::Validate() const {
    return {};
}

std::vector<FieldMapData::BlockedBox> FieldMapData::BlockedBoxes() const {
    return {};
}

Engine::Result<FieldMapData> FieldMapData::Load(const std::filesystem::path&) {
    return FieldMapData{};
}

}  // namespace Quillmoor::InGame
