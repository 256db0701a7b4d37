// A particle effect as the game uses it: it plays when its object is activated (or on Play),
// for `Duration` seconds of engine time, then stops; a looping one plays until stopped. It
// draws nothing of its own; the effect's template gives it a labelled sprite until art exists.
//
//   auto* fx = object->AddComponent<Engine::ParticleSystem>(0.6f, false);
//   if (!fx->IsPlaying()) object->SetActive(false);   // idle, ready to be played again
#pragma once
#include "engine/Component.h"

namespace Engine {

class ParticleSystem : public Component {
public:
    /// `duration` in seconds of engine time (scaled by Time::TimeScale).
    explicit ParticleSystem(float duration = 1.0f, bool loop = false);

    float Duration() const { return _duration; }
    bool Loop() const { return _loop; }
    /// Starts from the beginning; nothing while its object is inactive or it is disabled.
    void Play();
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    bool IsStopped() const { return !_isPlaying; }
    /// Seconds played since the last start.
    float Time() const { return _time; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Begin();

    float _duration;
    bool _loop;
    bool _isPlaying = false;
    float _time = 0;
};

}  // namespace Engine
