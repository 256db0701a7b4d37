// The texts of the card slots (deck slots and card list slots): levels and piece counts.
#pragma once
#include <string_view>

namespace Quillmoor::Common::CardSlotTexts {

/// "{0}" is the level.
inline constexpr std::string_view LEVEL = "Lv <size=32>{0}</size>";
inline constexpr std::string_view LEVEL_MAX = "Lv <size=32>Max</size>";
/// "{0}/{1}": pieces held / pieces needed.
inline constexpr std::string_view PIECES = "{0}/{1}";
inline constexpr std::string_view PIECES_MAX = "Max";

}  // namespace Quillmoor::Common::CardSlotTexts
