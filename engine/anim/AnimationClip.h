// An animation clip: a named length of time, looping or not, with events at given times that
// call named handlers on the object that plays it, and optional curves that drive properties
// of the object or its children. A clip is a shared asset: every animator that plays it sees
// the same events, so an event added once is there for all.
//
//   auto clip = std::make_shared<Engine::AnimationClip>("Popup_Enter", 0.5f);
//   clip->AddEvent({0.5f, "EndEnterFunction", "Popup_Enter"});
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

namespace Engine {

struct AnimationEvent {
    float time = 0.0f;  ///< seconds from the clip's start
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

/// What a clip curve drives.
enum class AnimatedProperty {
    LocalPositionX,
    LocalPositionY,
    LocalScaleX,
    LocalScaleY,
    /// Sets x, y and z of the local scale together.
    LocalScaleUniform,
    LocalRotationZ,
    /// The alpha of a canvas group on the bound object.
    CanvasGroupAlpha,
    /// The colour alpha of a UI graphic (image, text) or a sprite renderer on the bound object.
    ColorAlpha,
    /// Active when the curve is at 0.5 or more.
    Active,
};

struct AnimationBinding {
    /// Child path from the animator's object, names joined by '/'; empty for the object itself.
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalScaleUniform;
    AnimationCurve curve;
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& Name() const { return _name; }
    /// Seconds.
    float Length() const { return _length; }
    bool IsLooping() const { return _loop; }
    void SetLooping(bool loop) { _loop = loop; }

    /// Events sorted by time; events at the same time keep the order they were added.
    const std::vector<AnimationEvent>& Events() const { return _events; }
    void AddEvent(AnimationEvent event);

    const std::vector<AnimationBinding>& Bindings() const { return _bindings; }
    void SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);

private:
    std::string _name;
    float _length;
    bool _loop;
    std::vector<AnimationEvent> _events;
    std::vector<AnimationBinding> _bindings;
};

}  // namespace Engine
