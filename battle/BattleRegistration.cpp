#include "battle/BattleRegistration.h"

namespace Quillmoor::InGame {

bool RegisterBattleManagers() {
    return true;
}

void RegisterBattleStartUpTasks() {}

void RegisterBattleScreens() {}

Engine::Result<void> RegisterBattleTemplates(Engine::Assets&, const std::filesystem::path&) {
    return {};
}

void BuildBattleScreen(Engine::GameObject&, Engine::FollowCamera*, Engine::FollowCamera*) {}

}  // namespace Quillmoor::InGame
