// How far up the field the hero has come: "<score>m", a bar of score / MaxScore (1500) and the
// wave markers. "0m" and an empty bar at each battle's start.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Quillmoor::InGame {

class StageInfoSlot;
struct HudTemplates;

class InGameStageProgress final : public Engine::Component {
public:
    /// Markers for the current wave, score 0, following the stage's Wave and Score (once).
    void Initialize();
    void SetStageInfoSlots(int waveNumber);
    void UpdateScore(int score);

private:
    friend struct HudTemplates;

    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::Text> _scoreText;
    std::vector<Engine::Ref<StageInfoSlot>> _stageInfoSlots;
    Engine::Connection _waveConnection;
    Engine::Connection _scoreConnection;
};

}  // namespace Quillmoor::InGame
