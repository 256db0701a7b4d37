// The pooled battle objects, as far as the pools need them: components made from templates.
// The battle code derives its pick-up views, damage numbers, units and projectiles from these.
#pragma once
#include "engine/Component.h"

namespace Quillmoor::InGame {

class CollectViewBase : public Engine::Component {};
class InGameDamageBase : public Engine::Component {};
class InvincibilityBase : public Engine::Component {};
class MinionBase : public Engine::Component {};
class ObjectBase : public Engine::Component {};
class ProjectileBase : public Engine::Component {};

}  // namespace Quillmoor::InGame
