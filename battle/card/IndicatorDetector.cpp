#include "battle/card/IndicatorDetector.h"

namespace Quillmoor::InGame {

void IndicatorDetector::Initialize(Tamsel::Zqv::TargetType) {}

void IndicatorDetector::ClearTargets() {}

void IndicatorDetector::OnTriggerEnter2D(Engine::Collider2D&) {}

void IndicatorDetector::OnTriggerExit2D(Engine::Collider2D&) {}

}  // namespace Quillmoor::InGame
