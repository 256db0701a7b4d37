/*
 * Runs a screen's enter and exit animations and tells the caller when they start and end. Awake
 * finds the clips, places named events in them and registers a handler for each name; the
 * Start...Animation methods store the callbacks and play a clip, whose events then lead back to
 * the four ...Function methods. Awake has to run first, since it sets the flags and clip names
 * that decide between playing and calling back directly.
 */
#include "core/ui/UIBase.h"

#include <algorithm>
#include "engine/anim/AnimatorController.h"

namespace Quillmoor::UI {

namespace {

// Compares names only, so an event already in the clip under this name keeps its own time, even if
// it differs from the one AddOnce was given.
bool HasEvent(const Engine::AnimationClip& clip, std::string_view functionName) {
    return std::any_of(
        clip.Events().begin(), clip.Events().end(),
        [&](const Engine::AnimationEvent& e) { return e.functionName == functionName; });
}

// A shared clip carries each event once, however many screens use it.
void AddOnce(Engine::AnimationClip& clip, float time, const char* functionName) {
    if (!HasEvent(clip, functionName))
        clip.AddEvent(UIBase::CreateAnimationEvent(time, functionName, clip.Name()));
}

}  // namespace

UIBase::~UIBase() = default;

void UIBase::Awake() {
    Engine::Animator* animator = _baseAnimator.Get();
    // Both flags stay false here, so the screen still works: its callbacks run directly.
    if (animator == nullptr || animator->Controller() == nullptr)
        return;
    for (const auto& clip : animator->Controller()->AnimationClips()) {
        if (!clip)
            continue;
        const std::string& name = clip->Name();
        // The test is case-sensitive, and a name with both words counts as Enter. With clips
        // "EnterA" and "EnterB" both receive the events, but the later one overwrites the name and
        // time, so "EnterB" is played.
        if (name.find("Enter") != std::string::npos) {
            _hasEnterAnimation = true;
            _enterClipName = name;
            _enterAnimationTime = clip->Length();
            AddOnce(*clip, 0.0f, "StartEnterFunction");
            AddOnce(*clip, clip->Length(), "EndEnterFunction");
        } else if (name.find("Exit") != std::string::npos) {
            _hasExitAnimation = true;
            _exitClipName = name;
            _exitAnimationTime = clip->Length();
            AddOnce(*clip, 0.0f, "StartExitFunction");
            AddOnce(*clip, clip->Length(), "EndExitFunction");
        }
    }
    // The events in a shared clip carry just a function name. Registering on this screen's own
    // animator ties that name to this instance.
    _eventHandlers.push_back(animator->AddEventHandler(
        "StartEnterFunction", [this](const Engine::AnimationEvent&) { StartEnterFunction(); }));
    _eventHandlers.push_back(animator->AddEventHandler(
        "EndEnterFunction", [this](const Engine::AnimationEvent&) { EndEnterFunction(); }));
    _eventHandlers.push_back(animator->AddEventHandler(
        "StartExitFunction", [this](const Engine::AnimationEvent&) { StartExitFunction(); }));
    _eventHandlers.push_back(animator->AddEventHandler(
        "EndExitFunction", [this](const Engine::AnimationEvent&) { EndExitFunction(); }));
}

void UIBase::StartEnterAnimation(Callback startCallback, Callback endCallback) {
    // Stored before Play, because the start event sits at time 0 and must find the new pair, not
    // the previous one.
    _onStartEnterCallback = std::move(startCallback);
    _onEndEnterCallback = std::move(endCallback);
    Engine::Animator* animator = _baseAnimator.Get();
    if (_hasEnterAnimation && animator != nullptr) {
        animator->Play(_enterClipName, 0, 0.0f);
        return;
    }
    // Both are copied before either runs: if start begins another enter animation, the members are
    // replaced, yet the end that belongs to this call still follows.
    Callback start = _onStartEnterCallback;
    Callback end = _onEndEnterCallback;
    Run(start, this);
    Run(end, this);
}

void UIBase::StartExitAnimation(Callback startCallback, Callback endCallback) {
    _onStartExitCallback = std::move(startCallback);
    _onEndExitCallback = std::move(endCallback);
    Engine::Animator* animator = _baseAnimator.Get();
    if (_hasExitAnimation && animator != nullptr) {
        animator->Play(_exitClipName, 0, 0.0f);
        return;
    }
    // Copied for the same reason as in StartEnterAnimation. For a screen hidden by the UI manager,
    // end deactivates it and moves it to the pool before this method returns.
    Callback start = _onStartExitCallback;
    Callback end = _onEndExitCallback;
    Run(start, this);
    Run(end, this);
}

Engine::AnimationEvent UIBase::CreateAnimationEvent(float time, std::string functionName,
                                                    std::string stringParameter) {
    Engine::AnimationEvent event;
    event.time = time;
    event.functionName = std::move(functionName);
    event.stringParameter = std::move(stringParameter);
    return event;
}

// Copies: a callback may start the next animation, which replaces the stored one.
void UIBase::StartEnterFunction() {
    Callback c = _onStartEnterCallback;
    Run(c, this);
}
void UIBase::EndEnterFunction() {
    Callback c = _onEndEnterCallback;
    Run(c, this);
}
void UIBase::StartExitFunction() {
    Callback c = _onStartExitCallback;
    Run(c, this);
}
void UIBase::EndExitFunction() {
    Callback c = _onEndExitCallback;
    Run(c, this);
}

}  // namespace Quillmoor::UI
