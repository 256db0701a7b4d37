// How far one card has grown: its level (0: not owned yet) and the pieces collected toward the
// next level. Held by shared pointer, so the save manager, the lobby and the data manager see
// the same entry.
#pragma once
#include <cstdint>

namespace Quillmoor::System {

class GrowthData {
public:
    GrowthData() = default;
    GrowthData(std::int32_t level, std::int32_t piece) : Level(level), Piece(piece) {}

    std::int32_t Level = 0;
    std::int32_t Piece = 0;
};

}  // namespace Quillmoor::System
