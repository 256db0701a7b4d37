/*
 * Plays one clip at a time by storing the clips as states of a private controller and letting an
 * AnimatorPlayback run them. Play binds that controller and raises _playing; Advance steps the
 * time, dispatches events, then samples curves. The flag drops on Stop or once a non-looping clip
 * has run out. UpdateAll is the per-frame entry and feeds engine time to the registered players.
 */
#include "engine/anim/Animation.h"

#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/UiSystems.h"

namespace Engine {

Animation::Animation() : _clips(std::make_shared<AnimatorController>("Animation")) {
    ComponentRegistry<Animation>::Add(this);
    EnsureUiSystems();
}

Animation::~Animation() {
    ComponentRegistry<Animation>::Remove(this);
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip) {
    if (!clip)
        return;
    // Copied out first, because the next call moves the clip pointer away.
    std::string name = clip->Name();
    _clips->AddState(std::move(name), std::move(clip));
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
    int index = _clips->FindState(name);
    return index >= 0 ? _clips->States()[static_cast<size_t>(index)].clip : nullptr;
}

int Animation::GetClipCount() const {
    return static_cast<int>(_clips->States().size());
}

bool Animation::Play(std::string_view clipName) {
    // A failed Play returns before touching the playback or _playing, so the clip that is running
    // carries on.
    if (_clips->FindState(clipName) < 0) {
        Log::Warning("Animation: '" + Name() + "' has no clip '" + std::string(clipName) + "'");
        return false;
    }
    // The playback reads the clip list live, so clips added later are found too.
    if (_playback.Controller() != _clips)
        _playback.SetController(_clips);
    // An explicit 0 restarts the clip even when it is the current one, where KEEP_TIME would let
    // it run on.
    _playback.Play(clipName, 0.0f);
    _playing = true;
    return true;
}

bool Animation::Play() {
    if (_clips->States().empty())
        return false;
    return Play(_clips->States()[static_cast<size_t>(_clips->DefaultState())].name);
}

void Animation::Stop() {
    // The playback keeps its state and time, so CurrentClip still names the stopped clip.
    _playing = false;
}

bool Animation::IsPlaying() const {
    if (!_playing)
        return false;
    AnimatorStateInfo info = _playback.CurrentStateInfo();
    // A 0.5 s clip at 0.4 s reads 0.8 and is playing; at 0.5 s it reads 1 and is done. A
    // non-looping clip of length 0 reads 1 at once.
    return info.loop || info.normalizedTime < 1.0f;
}

bool Animation::IsPlaying(std::string_view clipName) const {
    return IsPlaying() && _playback.CurrentStateInfo().IsName(clipName);
}

std::string Animation::CurrentClip() const {
    return _playing || _playback.CurrentState() >= 0 ? _playback.CurrentStateInfo().name
                                                     : std::string();
}

Connection Animation::AddEventHandler(std::string functionName,
                                      std::function<void(const AnimationEvent&)> handler) {
    return _handlers.Add(std::move(functionName), std::move(handler));
}

void Animation::Advance(float seconds) {
    if (!_playing || !(seconds > 0.0f))
        return;
    // A handler may destroy this component, so self is tested before each dispatch and again after
    // the step, before members are read.
    Ref<Animation> self = this;
    _playback.Step(seconds, [this, &self](const AnimationEvent& e) {
        if (self)
            _handlers.Dispatch(e, Name());
    });
    if (!self || !_playing)
        return;
    int state = _playback.CurrentState();
    if (state < 0)
        return;
    const auto& clip = _playback.Controller()->States()[static_cast<size_t>(state)].clip;
    if (clip && !clip->Bindings().empty())
        SampleClip(*gameObject(), *clip, _playback.Time());
    // Checked after sampling, so a clip that runs out in this step is still sampled once at or
    // past its end.
    if (!IsPlaying())
        _playing = false;
}

void Animation::UpdateAll() {
    const float dt = Time::DeltaTime();
    ComponentRegistry<Animation>::ForEachActive(
        [dt](Animation& animation) { animation.Advance(dt); });
}

}  // namespace Engine
