// The effect an upgrade plays over the card's picture ("VFX_Summon"), behind a small seam: the
// battle's effect manager plays pooled effects, and the lobby reaches it only through this
// player, which the composition root sets to VFXManager::CreateVFX. Without a player (a test
// of the lobby alone) every call is logged and shows nothing.
//
//   UpgradeEffect::Play(LobbyGrowthPopupBase::UPGRADE_EFFECT_KEY, profile, profile->Position());
#pragma once
#include <functional>
#include <string_view>

#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace Quillmoor::Lobby::UpgradeEffect {

/// Plays effect `key` at a world `position`, as a child of `parent`, with the default rotation.
using Player =
    std::function<void(std::string_view key, Engine::Transform* parent, Engine::Vector3 position)>;

/// Hands the call to the player; without one, logs that no effect manager plays it.
void Play(std::string_view key, Engine::Transform* parent, Engine::Vector3 position);
/// Replaces the player (none: back to the logged no-op).
void SetPlayer(Player player);

}  // namespace Quillmoor::Lobby::UpgradeEffect
