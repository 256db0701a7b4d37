// The hero's HUD that follows the hero: experience and HP fills, the level number and the
// typewriter speech bubbles (a start line at set-up, a wave-end line after each won wave). A
// new bubble cancels the one still printing or showing.
//
// Clocks: each character waits (int)(0.025 x 1000 x game speed) ms of engine time (so at game
// speed 0 it types one per frame); the finished text stays for 2 s of game time, then fades in
// 0.25 s of tween time.
#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Scope.h"
#include "engine/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Quillmoor::InGame {

struct HudTemplates;

class HeroInfo final : public Engine::Component {
public:
    /// Seconds per character.
    static constexpr float SPEECH_PRINT_TIME = 0.025f;
    /// Seconds of game time the finished text stays.
    static constexpr float SPEECH_FADE_DELAY = 2.0f;
    /// Seconds of the fade.
    static constexpr float SPEECH_FADE_TIME = 0.25f;

    /// Id lists from "Random_Hero_Text_Start" and "Random_Hero_Text_WaveEnd", a start bubble,
    /// level 1 and empty experience shown, following the stage's CurExp and Level.
    void Initialize();
    /// HP fill = trunc(cur) / trunc(max); 0 when the maximum truncates to 0.
    void RefreshHP(float maxValue, float curValue);
    /// Shows level + 1.
    void RefreshLevel(int level);
    /// Fill = curExp / MaxExp, clamped to 0..1; 0 when MaxExp is 0.
    void RefreshExp(int curExp);
    /// A random id of the list (cosmetic stream); nothing when the list is empty.
    void ShowStartSpeechBubble();
    void ShowWaveEndSpeechBubble();
    /// Cancels the running bubble, then prints the localised text of `descId`.
    void ShowSpeechBubble(int descId);

protected:
    /// Follows the hero each frame.
    void LateUpdate() override;

private:
    friend struct HudTemplates;

    /// Types the text, holds it with co_await Engine::WaitForGameSeconds(SPEECH_FADE_DELAY),
    /// then fades it out. Runs in _cts.
    Engine::Task<void> PrintSpeechBubble(std::string text);

    Engine::Ref<Engine::Image> _expFill;
    Engine::Ref<Engine::Image> _hpFill;
    Engine::Ref<Engine::Text> _levelText;
    Engine::Ref<Engine::CanvasGroup> _speechBubbleCanvasGroup;
    Engine::Ref<Engine::Text> _speechBubbleText;
    /// The running bubble; cancelling it is the bubble's cancellation.
    Engine::Scope _cts;
    std::vector<int> _startSpeechDescIds;
    std::vector<int> _waveSpeechDescIds;
    Engine::Connection _expConnection;
    Engine::Connection _levelConnection;
};

}  // namespace Quillmoor::InGame
