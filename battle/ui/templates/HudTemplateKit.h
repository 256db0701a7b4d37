// Small pieces the battle HUD's and popups' templates share: stand-in sprites (no art ships,
// so a sprite is a name and a size that the presenters draw as a labelled shape), clips made
// of straight segments, and one-state-per-clip animator controllers.
//
//   auto pop = HudTemplateKit::Clip("UI_Popup_Enter", 0.3f, false,
//                                   {{"Panel", Engine::AnimatedProperty::LocalScaleUniform,
//                                     {{0.0f, 0.6f}, {0.3f, 1.0f}}}});
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Sprite.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimatorController.h"

namespace Quillmoor::InGame::HudTemplateKit {

/// A named stand-in sprite of `width` x `height` pixels with its pivot.
inline std::shared_ptr<const Engine::Sprite> Sprite(const std::string& name, float width = 100.0f,
                                                    float height = 100.0f, float pivotX = 0.5f,
                                                    float pivotY = 0.5f) {
    return std::make_shared<const Engine::Sprite>(Engine::Sprite{
        .name = name, .width = width, .height = height, .pivotX = pivotX, .pivotY = pivotY});
}

/// Straight segments through (time, value) points.
inline Engine::AnimationCurve Segments(std::initializer_list<std::pair<float, float>> points) {
    std::vector<std::pair<float, float>> p(points);
    std::vector<Engine::Keyframe> keys;
    for (std::size_t i = 0; i < p.size(); ++i) {
        auto slope = [&](std::size_t a, std::size_t b) {
            const float dt = p[b].first - p[a].first;
            return dt > 0.0f ? (p[b].second - p[a].second) / dt : 0.0f;
        };
        const float in = i > 0 ? slope(i - 1, i) : 0.0f;
        const float out = i + 1 < p.size() ? slope(i, i + 1) : 0.0f;
        keys.push_back({p[i].first, p[i].second, in, out});
    }
    return Engine::AnimationCurve(std::move(keys));
}

/// One animated property of a clip: the child path ("" for the animator's object).
struct Track {
    std::string path;
    Engine::AnimatedProperty property;
    std::initializer_list<std::pair<float, float>> points;
};

inline std::shared_ptr<Engine::AnimationClip> Clip(const std::string& name, float length, bool loop,
                                                   std::initializer_list<Track> tracks) {
    auto clip = std::make_shared<Engine::AnimationClip>(name, length, loop);
    for (const Track& track : tracks)
        clip->SetCurve(track.path, track.property, Segments(track.points));
    return clip;
}

/// A controller with one state per clip, named after it; the first is the default.
inline std::shared_ptr<Engine::AnimatorController> Controller(
    const std::string& name, std::initializer_list<std::shared_ptr<Engine::AnimationClip>> clips) {
    auto controller = std::make_shared<Engine::AnimatorController>(name);
    for (const auto& clip : clips)
        controller->AddState(clip->Name(), clip);
    return controller;
}

}  // namespace Quillmoor::InGame::HudTemplateKit
