// The plain animation player: named clips on a component, played one at a time by name,
// without a state machine. It runs in the animator phase on engine time like an Animator,
// with the same event and curve rules, and not while its object is inactive.
//
//   animation->AddClip(shakeStart);
//   animation->AddClip(shakeIdle);
//   animation->Play("UI_Slot_Shake_Start");
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/anim/AnimatorPlayback.h"
#include "engine/anim/ClipEvaluation.h"

namespace Engine {

class Animation : public Component {
public:
    Animation();
    ~Animation() override;

    /// Adds a clip under its own name (a second clip of that name replaces the first). The
    /// first clip added is the default one.
    void AddClip(std::shared_ptr<AnimationClip> clip);
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
    int GetClipCount() const;

    /// Plays the named clip from its start; false (with a warning) when there is none.
    bool Play(std::string_view clipName);
    /// Plays the default clip.
    bool Play();
    void Stop();
    /// A clip is playing: a looping one until stopped, another until its end.
    bool IsPlaying() const;
    bool IsPlaying(std::string_view clipName) const;
    /// The clip playing or last played; empty before the first Play.
    std::string CurrentClip() const;

    [[nodiscard]] Connection AddEventHandler(std::string functionName,
                                             std::function<void(const AnimationEvent&)> handler);

    /// Moves on by `seconds`, firing events and sampling curves.
    void Advance(float seconds);
    /// Every active, enabled player in creation order (run by the animator phase).
    static void UpdateAll();

private:
    std::shared_ptr<AnimatorController> _clips;
    AnimatorPlayback _playback;
    bool _playing = false;
    AnimationEventHandlers _handlers;
};

}  // namespace Engine
