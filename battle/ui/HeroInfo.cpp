#include "battle/ui/HeroInfo.h"

namespace Quillmoor::InGame {

void HeroInfo::Initialize() {}

void HeroInfo::RefreshHP(float, float) {}

void HeroInfo::RefreshLevel(int) {}

void HeroInfo::RefreshExp(int) {}

void HeroInfo::ShowStartSpeechBubble() {}

void HeroInfo::ShowWaveEndSpeechBubble() {}

void HeroInfo::ShowSpeechBubble(int) {}

void HeroInfo::LateUpdate() {}

Engine::Task<void> HeroInfo::PrintSpeechBubble(std::string) {
    co_return;
}

}  // namespace Quillmoor::InGame
