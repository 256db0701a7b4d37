/*
 * Spaces offsets evenly around zero, so count 3 and length 10 give -5, 0 and 5; one item returns
 * early because the step divides by count - 1.
 */
#include "core/util/MathUtil.h"

namespace Quillmoor::Common {

std::vector<float> MathUtil::GeneratePositions(int count, float length) {
    if (count <= 0)
        return {};
    if (count == 1)
        return {0.0f};
    std::vector<float> positions(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        positions[static_cast<std::size_t>(i)] =
            length / static_cast<float>(count - 1) * static_cast<float>(i) - length * 0.5f;
    }
    return positions;
}

}  // namespace Quillmoor::Common
