// The lobby's pages; a value is also the index of its page and of its menu button.
#pragma once
#include <cstdint>

namespace Quillmoor::Lobby {

enum class LobbyMenuType : std::int32_t { Shop = 0, Skill = 1, Combat = 2, Hero = 3, Level = 4 };

inline constexpr int LOBBY_MENU_COUNT = 5;

}  // namespace Quillmoor::Lobby
