// Plays an AnimatorController on its object: one state at a time on layer 0, advanced each
// frame in the loop's animator phase by engine time × Speed (unscaled time in UnscaledTime
// mode), and not at all while the object is inactive or the component disabled. Clip events
// call the handlers registered under their function names; clip curves move, scale, fade or
// show the bound objects.
//
//   _events = animator->AddEventHandler("EndEnterFunction", [this](auto&) { EndEnterFunction(); });
//   animator->Play("Popup_Enter", 0, 0.0f);
//
// Play takes effect at once: the state info reads the new state right away, and its events
// from the given time on fire in the next animator phase.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Signal.h"
#include "engine/anim/AnimatorPlayback.h"
#include "engine/anim/ClipEvaluation.h"

namespace Engine {

class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    Animator();
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    ~Animator() override;

    const std::shared_ptr<const AnimatorController>& Controller() const {
        return _playback.Controller();
    }
    /// Starts over in the controller's default state with default parameters.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    float Speed() const { return _speed; }
    /// Negative speeds count as 0.
    void SetSpeed(float speed) { _speed = speed < 0.0f ? 0.0f : speed; }
    UpdateMode GetUpdateMode() const { return _updateMode; }
    void SetUpdateMode(UpdateMode mode) { _updateMode = mode; }

    /// Plays `stateName` from `normalizedTime` of its clip (the default: from the start unless
    /// it is already playing). `layer` -1 or 0; other layers do not exist. An unknown state
    /// logs a warning and changes nothing.
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = AnimatorPlayback::KEEP_TIME);
    bool HasState(int layer, std::string_view stateName) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

    void SetBool(std::string_view name, bool value) { _playback.SetBool(name, value); }
    bool GetBool(std::string_view name) const { return _playback.GetBool(name); }
    void SetTrigger(std::string_view name) { _playback.SetTrigger(name); }
    void ResetTrigger(std::string_view name) { _playback.ResetTrigger(name); }

    /// Registers a handler for clip events calling `functionName`; it stays until the
    /// returned connection is dropped.
    [[nodiscard]] Connection AddEventHandler(std::string functionName,
                                             std::function<void(const AnimationEvent&)> handler);

    /// Moves on by `seconds` of its clock (before Speed), firing events and sampling curves.
    void Advance(float seconds);

    /// The animator phase: every active, enabled animator in creation order.
    static void UpdateAll();

private:
    void Dispatch(const AnimationEvent& event);
    void SampleCurves();

    AnimatorPlayback _playback;
    float _speed = 1.0f;
    UpdateMode _updateMode = UpdateMode::Normal;
    AnimationEventHandlers _handlers;
};

}  // namespace Engine
