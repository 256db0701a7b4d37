#include "battle/card/WaterWave.h"

namespace Quillmoor::InGame {

void WaterWave::Initialize(Tamsel::Zqv::TargetType, float, HitAction) {}

void WaterWave::ManagedUpdate(float) {}

void WaterWave::Destroy() {}

void WaterWave::OnTriggerEnter2D(Engine::Collider2D&) {}

void WaterWave::OnDestroy() {}

}  // namespace Quillmoor::InGame
