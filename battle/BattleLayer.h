// The battle's collision layers. Every collider the battle makes sits on one of them and every
// query names the layers it looks at, so a meteor's circle finds unit bodies and never an aura
// or a field wall.
//
//   for (auto* c : Engine::Physics2D::OverlapCircle(point, r, InGame::HITTABLE_LAYERS)) ...
#pragma once
#include <cstdint>

namespace Quillmoor::InGame {

enum class BattleLayer : std::int32_t {
    Default = 0,
    /// Bodies of units and obstacles (circle or box colliders); what hit areas look for.
    Unit = 8,
    /// Blocked cells of a field's tile map; only the navigation build reads them.
    Field = 9,
    /// Trigger areas: auras, card indicators, water waves.
    Trigger = 10,
};

constexpr std::uint32_t LayerMask(BattleLayer layer) {
    return 1u << static_cast<std::int32_t>(layer);
}

/// The layers hit areas, circle casts and overlap boxes of the battle query.
inline constexpr std::uint32_t HITTABLE_LAYERS = LayerMask(BattleLayer::Unit);

}  // namespace Quillmoor::InGame
