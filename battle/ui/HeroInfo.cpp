/*
 * Feeds the hero's HUD from three sides: stage signals update level and experience, RefreshHP
 * takes the health from its caller, and LateUpdate moves the whole object to the hero. Initialize
 * loads the text ids, resets level and experience and renews the subscriptions, so each battle
 * needs its own call. Speech goes through ShowSpeechBubble, which keeps one printing coroutine in
 * _cts; the fade that follows is a tween outside that scope and is ended separately.
 */
#include "battle/ui/HeroInfo.h"

#include <algorithm>

#include "battle/field/InGameCharacterManager.h"
#include "battle/stage/InGameStageManager.h"
#include "battle/unit/CharacterBase.h"
#include "core/data/GetData.h"
#include "core/data/LocalizeManager.h"
#include "core/data/rows/CommonData.h"
#include "core/system/GameFlowManager.h"
#include "core/system/ManagerHub.h"
#include "engine/Await.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/camera/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace Quillmoor::InGame {

namespace {

using Tamsel::DataControl::GetData;
using Tamsel::Zqv::CommonData;

constexpr const char* START_TEXTS_KEY = "Random_Hero_Text_Start";
constexpr const char* WAVE_END_TEXTS_KEY = "Random_Hero_Text_WaveEnd";

float GameSpeed() {
    System::GameFlowManager* flow = System::GameFlowManager::Instance();
    return flow != nullptr ? flow->UpdateSpeed() : 1.0f;
}

// A bubble text is picked on the cosmetic stream: it never shifts the battle's draws.
void ShowRandom(HeroInfo& info, const std::vector<int>& ids) {
    // An empty list has no index to draw, so no bubble is shown and a running one goes on.
    if (ids.empty())
        return;
    info.ShowSpeechBubble(ids[static_cast<std::size_t>(
        Engine::Random::Cosmetic().Index(static_cast<int>(ids.size())))]);
}

}  // namespace

void HeroInfo::Initialize() {
    // Both lists are filled before the start bubble below, which draws from the first of them.
    _startSpeechDescIds = GetData<CommonData>::Find(START_TEXTS_KEY).IntArray;
    _waveSpeechDescIds = GetData<CommonData>::Find(WAVE_END_TEXTS_KEY).IntArray;
    ShowStartSpeechBubble();
    RefreshLevel(0);
    RefreshExp(0);
    // The stage makes its values anew at each battle: drop the last battle's subscriptions.
    InGameStageManager& stage = InGameStageManager::Instance();
    _expConnection.Disconnect();
    _levelConnection.Disconnect();
    _expConnection = stage.CurExp().OnValueChanged.Connect([this](int exp) { RefreshExp(exp); });
    _levelConnection =
        stage.Level().OnValueChanged.Connect([this](int level) { RefreshLevel(level); });
}

void HeroInfo::RefreshHP(float maxValue, float curValue) {
    // Both values lose their fraction first: 99.6 of 100 fills 0.99, and 0.8 HP left reads as 0.
    const int max = static_cast<int>(maxValue);
    const int cur = static_cast<int>(curValue);
    // A maximum below 1 has nothing to divide by: the fill reads empty.
    if (Engine::Image* fill = _hpFill.Get())
        fill->SetFillAmount(max != 0 ? static_cast<float>(cur) / static_cast<float>(max) : 0.0f);
}

void HeroInfo::RefreshLevel(int level) {
    if (Engine::Text* text = _levelText.Get())
        text->SetText(std::to_string(level + 1));
}

void HeroInfo::RefreshExp(int curExp) {
    // The maximum is read again at every change, so a new one counts from the next experience
    // value on. 30 of 120 fills 0.25.
    const int maxExp = InGameStageManager::Instance().MaxExp();
    const float ratio =
        maxExp != 0
            ? std::clamp(static_cast<float>(curExp) / static_cast<float>(maxExp), 0.0f, 1.0f)
            : 0.0f;
    if (Engine::Image* fill = _expFill.Get())
        fill->SetFillAmount(ratio);
}

void HeroInfo::ShowStartSpeechBubble() {
    ShowRandom(*this, _startSpeechDescIds);
}

void HeroInfo::ShowWaveEndSpeechBubble() {
    ShowRandom(*this, _waveSpeechDescIds);
}

void HeroInfo::ShowSpeechBubble(int descId) {
    // The bubble still printing or showing ends here, its fade included.
    _cts.Cancel();
    Engine::CanvasGroup* group = _speechBubbleCanvasGroup.Get();
    if (group == nullptr)
        return;
    // The fade tween outlives the coroutine that started it, so cancelling _cts does not reach it.
    // Left running, it would lower the alpha of the new text and then switch the bubble off.
    Engine::Tweens::Kill(group);
    group->gameObject()->SetActive(true);
    System::LocalizeManager* local = System::ManagerHub::Local();
    _cts.Run(PrintSpeechBubble(local != nullptr ? local->GetLocalizedString(descId) : ""));
}

void HeroInfo::LateUpdate() {
    Character::CharacterBase* hero = InGameCharacterManager::Instance().Hero();
    if (hero == nullptr)
        return;
    Engine::Vector3 position = hero->transform()->Position();
    // On an overlay canvas the world is screen pixels: the hero's place as the camera sees it.
    const Engine::Canvas* canvas = GetComponentInParent<Engine::Canvas>();
    const Engine::Camera* camera = Engine::Camera::Main();
    // With an event camera, or without a canvas or main camera, the world position is used as it
    // is. After the conversion z is cleared to keep the HUD in the canvas plane.
    if (canvas != nullptr && canvas->EventCamera() == nullptr && camera != nullptr) {
        position = camera->WorldToScreenPoint(position);
        position.z = 0.0f;
    }
    transform()->SetPosition(position);
}

// The text is a by-value parameter, so the coroutine frame owns it across the waits. Handles are
// looked up again after each wait because the label or the group can be destroyed meanwhile.
Engine::Task<void> HeroInfo::PrintSpeechBubble(std::string text) {
    if (Engine::Text* label = _speechBubbleText.Get())
        label->SetText("");
    if (Engine::CanvasGroup* group = _speechBubbleCanvasGroup.Get())
        group->SetAlpha(1.0f);
    // One character at a time, Hangul included; at game speed 0 the wait is a single frame.
    const std::size_t length = Engine::Utf8::Length(text);
    // Counts characters, not bytes, so a multi-byte one is not cut in half. At game speed 1 each
    // step waits 25 ms, so 20 characters take at least 500 ms.
    for (std::size_t shown = 1; shown <= length; ++shown) {
        if (Engine::Text* label = _speechBubbleText.Get())
            label->SetText(std::string(Engine::Utf8::Prefix(text, shown)));
        co_await Engine::Delay(static_cast<int>(SPEECH_PRINT_TIME * 1000.0f * GameSpeed()));
    }
    if (Engine::Text* label = _speechBubbleText.Get())
        label->SetText(text);
    co_await Engine::WaitForGameSeconds(SPEECH_FADE_DELAY);
    Engine::CanvasGroup* group = _speechBubbleCanvasGroup.Get();
    if (group == nullptr)
        co_return;
    // The tween finishes after this coroutine has returned, so its callback holds a handle, not a
    // pointer, and does nothing once the bubble is gone.
    Engine::Ref<Engine::GameObject> bubble = group->gameObject();
    Engine::Tweens::Fade(group, 0.0f, SPEECH_FADE_TIME)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([bubble] {
            if (Engine::GameObject* object = bubble.Get())
                object->SetActive(false);
        });
}

}  // namespace Quillmoor::InGame
