// One marker of the stage progress bar: cleared once its wave is behind, else the boss image
// for wave 15 and the elite image for any other.
#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Quillmoor::InGame {

struct HudTemplates;

class StageInfoSlot final : public Engine::Component {
public:
    /// `waveNumber` is the current wave.
    void Setup(int waveNumber);
    int WaveNumber() const { return _waveNumber; }

private:
    friend struct HudTemplates;

    Engine::Ref<Engine::GameObject> _clearImg;
    Engine::Ref<Engine::GameObject> _eliteImg;
    Engine::Ref<Engine::GameObject> _bossImg;
    int _waveNumber = 0;
};

}  // namespace Quillmoor::InGame
