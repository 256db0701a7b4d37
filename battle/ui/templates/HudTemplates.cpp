#include "battle/ui/templates/HudTemplates.h"

namespace Quillmoor::InGame {

Engine::Result<void> HudTemplates::Register(Engine::Assets&) {
    return {};
}

HPBarView* HudTemplates::BuildHPBar(Engine::GameObject&, float) {
    return nullptr;
}

InGameTopUI* HudTemplates::BuildTopUI(Engine::GameObject&) {
    return nullptr;
}

HeroInfo* HudTemplates::BuildHeroInfo(Engine::GameObject&) {
    return nullptr;
}

InGameStageProgress* HudTemplates::BuildStageProgress(Engine::GameObject&) {
    return nullptr;
}

InGameCostInfo* HudTemplates::BuildCostInfo(Engine::GameObject&) {
    return nullptr;
}

InGameDefaultSlot* HudTemplates::BuildDefaultSlot(Engine::GameObject&) {
    return nullptr;
}

}  // namespace Quillmoor::InGame
