// The fade transition: a full-screen dim image whose alpha rises to 1 to cover the screen and
// falls to 0 to uncover it, on engine frame time (not the game speed). Note the durations:
// covering takes _fadeOutDuration (0.5 s by default) and uncovering _fadeInDuration (0.25 s),
// as the game has always timed them. One is made per scene change and kept across scenes
// until its FadeOutAsync(true).
//
//   auto* fade = SceneTransitionFX_FadeInOut::CreateInstance();   // null: template missing
//   ManagerHub::Scene()->GoToNextScene("LobbyScene", {}, fade).Forget();
#pragma once
#include <string_view>

#include "core/scene/SceneTransitionFX_Base.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace Quillmoor::System {

class SceneTransitionFX_FadeInOut final : public SceneTransitionFX_Base {
public:
    static constexpr const char* TEMPLATE_KEY = "UI/SceneTransitionFX_FadeInOut";

    /// Instantiates the template, gives it a canvas with a raycaster (so it blocks touches)
    /// through the UI manager and keeps it across scenes. Null, logged, when the template is
    /// missing or lacks the component; the scene manager then uses the one-frame transition.
    static SceneTransitionFX_FadeInOut* CreateInstance() { return CreateInstance(TEMPLATE_KEY); }
    /// The same from another template.
    static SceneTransitionFX_FadeInOut* CreateInstance(std::string_view templateKey);

    /// Set by the template.
    void SetDim(Engine::Image* image) { dim = image; }
    Engine::Image* Dim() const { return dim.Get(); }
    /// Seconds; the template may change the defaults.
    void SetDurations(float fadeInDuration, float fadeOutDuration) {
        _fadeInDuration = fadeInDuration;
        _fadeOutDuration = fadeOutDuration;
    }
    float FadeInDuration() const { return _fadeInDuration; }
    float FadeOutDuration() const { return _fadeOutDuration; }

    /// The object's canvas, found on first use.
    Engine::Canvas* Canvas() override;
    /// Raises the dim's alpha by engine dt / _fadeOutDuration per frame, starting in this
    /// frame; done at once when it is already 1.
    Engine::Task<void> FadeInAsync() override;
    /// Lowers it by engine dt / _fadeInDuration per frame to 0; `withDelete` then releases the
    /// object.
    Engine::Task<void> FadeOutAsync(bool withDelete) override;

private:
    Engine::Ref<Engine::Image> dim;
    float _fadeInDuration = 0.25f;
    float _fadeOutDuration = 0.5f;
    Engine::Ref<Engine::Canvas> _canvas;
};

}  // namespace Quillmoor::System
