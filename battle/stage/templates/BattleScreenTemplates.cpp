#include "battle/stage/templates/BattleScreenTemplates.h"

namespace Quillmoor::InGame {

Engine::Result<void> BattleScreenTemplates::Register(Engine::Assets&) {
    return {};
}

InGameStarter* BattleScreenTemplates::BuildBattleScreen(Engine::GameObject&, Engine::FollowCamera*,
                                                        Engine::FollowCamera*) {
    return nullptr;
}

}  // namespace Quillmoor::InGame
