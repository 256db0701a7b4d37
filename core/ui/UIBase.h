// The base of every screen, page and popup. The UI manager calls OnEnter(data) when the
// screen is shown and OnExit() when it is hidden; the enter and exit animations play on the
// screen's animator and report their start and end through callbacks.
//
// At creation the screen scans its animator's clips: the last clip whose name contains
// "Enter" is its enter clip, else the last containing "Exit" its exit clip. Each matching clip
// gets a start and an end event once (clips are shared by every screen that uses them).
#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>
#include "core/ui/CachedComponent.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"

namespace Quillmoor::System {
class UIManager;
}

namespace Quillmoor::UI {

class UIBase : public CachedComponent {
public:
    using Callback = std::function<void(UIBase*)>;

    ~UIBase() override;

    /// Set by the screen's template before it comes alive; may stay empty.
    void SetBaseAnimator(Engine::Animator* animator) { _baseAnimator = animator; }
    Engine::Animator* BaseAnimator() const { return _baseAnimator.Get(); }

    /// Called each time the screen is shown, with the shower's argument.
    virtual void OnEnter(const std::any& data) { (void)data; }
    /// Called when the screen is hidden.
    virtual void OnExit() {}

    /// Stores the pair (replacing the stored one) and plays the enter clip; without one, runs
    /// start then end before returning.
    void StartEnterAnimation(Callback startCallback, Callback endCallback);
    void StartExitAnimation(Callback startCallback, Callback endCallback);

    static Engine::AnimationEvent CreateAnimationEvent(float time, std::string functionName,
                                                       std::string stringParameter);

    void StartEnterFunction();
    void EndEnterFunction();
    void StartExitFunction();
    void EndExitFunction();

    bool HasEnterAnimation() const { return _hasEnterAnimation; }
    bool HasExitAnimation() const { return _hasExitAnimation; }
    /// Seconds.
    float EnterAnimationTime() const { return _enterAnimationTime; }
    float ExitAnimationTime() const { return _exitAnimationTime; }
    const std::string& EnterClipName() const { return _enterClipName; }
    const std::string& ExitClipName() const { return _exitClipName; }

    /// How many times the UI manager has shown this screen; a hide's late end compares it.
    int ShowCount() const { return _showCount; }

protected:
    UIBase() = default;
    /// The creation hook; overrides call the base.
    void Awake() override;

private:
    friend class Quillmoor::System::UIManager;

    static void Run(const Callback& callback, UIBase* ui) {
        if (callback)
            callback(ui);
    }

    Engine::Ref<Engine::Animator> _baseAnimator;
    Callback _onStartEnterCallback;
    Callback _onEndEnterCallback;
    Callback _onStartExitCallback;
    Callback _onEndExitCallback;
    std::string _enterClipName;
    std::string _exitClipName;
    bool _hasEnterAnimation = false;
    bool _hasExitAnimation = false;
    float _enterAnimationTime = 0.0f;
    float _exitAnimationTime = 0.0f;
    int _showCount = 0;
    std::vector<Engine::Connection> _eventHandlers;
};

}  // namespace Quillmoor::UI
