#include "battle/ui/StageInfoSlot.h"

namespace Quillmoor::InGame {

namespace {

// The wave whose marker shows the boss until it is passed.
constexpr int BOSS_WAVE_NUMBER = 15;

void Show(const Engine::Ref<Engine::GameObject>& image, bool shown) {
    if (Engine::GameObject* object = image.Get())
        object->SetActive(shown);
}

}  // namespace

void StageInfoSlot::Setup(int waveNumber) {
    if (_waveNumber < waveNumber) {
        Show(_clearImg, true);
        Show(_eliteImg, false);
        Show(_bossImg, false);
        return;
    }
    Show(_clearImg, false);
    Show(_bossImg, _waveNumber == BOSS_WAVE_NUMBER);
    Show(_eliteImg, _waveNumber != BOSS_WAVE_NUMBER);
}

}  // namespace Quillmoor::InGame
