/*
 * Keeps the score text, the bar and the wave markers in step with the stage. Initialize paints the
 * starting state and then subscribes; later changes come back through the same two setters.
 */
#include "battle/ui/InGameStageProgress.h"

#include <string>

#include "battle/stage/InGameStageManager.h"
#include "battle/ui/StageInfoSlot.h"

namespace Quillmoor::InGame {

void InGameStageProgress::Initialize() {
    InGameStageManager& stage = InGameStageManager::Instance();
    SetStageInfoSlots(stage.Wave().Value());
    // The score keeps its value object across battles: the bar starts from 0 whatever the
    // last battle left in it.
    UpdateScore(0);
    // The old subscriptions go before new ones are made, so a repeated Initialize leaves one
    // handler per value.
    _waveConnection.Disconnect();
    _scoreConnection.Disconnect();
    _waveConnection =
        stage.Wave().OnValueChanged.Connect([this](int wave) { SetStageInfoSlots(wave); });
    _scoreConnection =
        stage.Score().OnValueChanged.Connect([this](int score) { UpdateScore(score); });
}

void InGameStageProgress::SetStageInfoSlots(int waveNumber) {
    for (const Engine::Ref<StageInfoSlot>& slot : _stageInfoSlots) {
        if (StageInfoSlot* marker = slot.Get())
            marker->Setup(waveNumber);
    }
}

void InGameStageProgress::UpdateScore(int score) {
    if (Engine::Text* text = _scoreText.Get())
        text->SetText(std::to_string(score) + "m");
    // A score of 750 out of 1500 gives 0.5; a maximum of 0 gives an empty bar instead of a
    // division by zero.
    const int maxScore = InGameStageManager::Instance().MaxScore();
    if (Engine::Slider* slider = _slider.Get())
        slider->SetValue(maxScore != 0 ? static_cast<float>(score) / static_cast<float>(maxScore)
                                       : 0.0f);
}

}  // namespace Quillmoor::InGame
