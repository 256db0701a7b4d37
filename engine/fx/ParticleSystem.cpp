#include "engine/fx/ParticleSystem.h"

#include "engine/Time.h"

namespace Engine {

ParticleSystem::ParticleSystem(float duration, bool loop) : _duration(duration), _loop(loop) {}

void ParticleSystem::Play() {
    // Like an effect in an inactive tree, a switched-off one does not play.
    if (IsActiveAndEnabled())
        Begin();
}

void ParticleSystem::Stop() {
    _isPlaying = false;
}

void ParticleSystem::OnEnable() {
    Begin();
}

void ParticleSystem::OnDisable() {
    _isPlaying = false;
}

void ParticleSystem::Update() {
    if (!_isPlaying)
        return;
    _time += Time::DeltaTime();
    if (!_loop && _time >= _duration)
        _isPlaying = false;
}

void ParticleSystem::Begin() {
    _isPlaying = true;
    _time = 0;
}

}  // namespace Engine
