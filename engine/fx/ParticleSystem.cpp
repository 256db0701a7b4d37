#include "engine/fx/ParticleSystem.h"

namespace Engine {

ParticleSystem::ParticleSystem(float duration, bool loop) : _duration(duration), _loop(loop) {}

void ParticleSystem::Play() {}

void ParticleSystem::Stop() {}

void ParticleSystem::OnEnable() {}

void ParticleSystem::OnDisable() {}

void ParticleSystem::Update() {}

}  // namespace Engine
