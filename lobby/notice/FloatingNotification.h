// The toast: a short localised message on the floating canvas that hides itself after its
// time, counted in game time (its update handler gets the frame time times the game speed), so
// a toast stays while the game is stopped. The lobby explains every refusal with one:
//
//   FloatingNotification::CreateInstance(
//       std::any(FloatingNotification::NoticeData{20002, 1.0f})).Forget();
//
// A hidden toast waits in the UI pool; while one is on screen the next gets its own instance,
// so two can show at once, each with its own countdown.
#pragma once
#include <any>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/system/ManagerHub.h"
#include "core/ui/UIBase.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIPropertyAttribute.h"
#include "engine/Await.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/ui/Text.h"

namespace Quillmoor::Common {

class FloatingNotification final : public UI::UIBase {
public:
    static constexpr UI::UIPropertyAttribute UI_PROPERTY{UI::UIType::Alert,
                                                         "UI/FloatingNotification"};
    /// The class's registered screen name.
    static constexpr std::string_view SCREEN_NAME = "FloatingNotification";
    /// The data: (LocalizationData id, seconds of game time on screen).
    using NoticeData = std::pair<std::int32_t, float>;
    static constexpr float DEFAULT_DURATION = 1.0f;

    /// Shows a toast on the floating canvas with `data` and yields it once shown (null when the
    /// screen is not registered). Every lobby caller starts it without awaiting. It shows the
    /// screen by its registered name, so a page that explains a refusal builds and links
    /// without the toast's own code.
    static Engine::Task<UI::UIBase*> CreateInstance(std::any data) {
        System::UIManager* ui = System::ManagerHub::UI();
        if (ui == nullptr)
            return Engine::FromResult<UI::UIBase*>(nullptr);
        return ui->ShowUIAsync(SCREEN_NAME, std::move(data), false);
    }

    /// The template's label.
    void Setup(Engine::Text* text);

    /// `data` is a NoticeData; anything else shows text 0 for DEFAULT_DURATION. Starts the
    /// countdown and shows the localised text.
    void OnEnter(const std::any& data) override;
    /// The per-frame step on game time (`dt` seconds, already times the game speed): hides the
    /// toast at the first step at which the summed time reaches its duration.
    void ManagedUpdate(float dt);
    /// Hands the toast back to the UI manager's pool.
    void Hide();

    bool IsShowing() const { return _isShowing; }

protected:
    /// Registers ManagedUpdate with the game's update loop (priority Normal) for the toast's
    /// whole life, pooled or shown; OnDestroy removes it.
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Text> _text;
    float _timer = 0.0f;
    float _delay = 0.0f;
    bool _isShowing = false;
};

}  // namespace Quillmoor::Common
