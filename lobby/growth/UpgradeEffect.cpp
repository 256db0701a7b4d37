/*
 * Keeps one process-wide player behind a function, so Play and SetPlayer work on the same object;
 * an empty std::function tests false and sends Play to the log line.
 */
#include "lobby/growth/UpgradeEffect.h"

#include <string>
#include <utility>

#include "engine/Log.h"

namespace Quillmoor::Lobby::UpgradeEffect {

namespace {

Player& Current() {
    // Built on first use, so a SetPlayer call made during static initialisation already finds it
    // constructed.
    static Player player;
    return player;
}

}  // namespace

void Play(std::string_view key, Engine::Transform* parent, Engine::Vector3 position) {
    if (const Player& player = Current()) {
        player(key, parent, position);
        return;
    }
    Engine::Log::Info("[ UpgradeEffect ] no effect manager plays '" + std::string(key) + "' yet");
}

void SetPlayer(Player player) {
    Current() = std::move(player);
}

}  // namespace Quillmoor::Lobby::UpgradeEffect
