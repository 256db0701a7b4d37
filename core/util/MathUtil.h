// Small numeric helpers with no randomness.
#pragma once
#include <vector>

namespace Quillmoor::Common {

class MathUtil {
public:
    /// `count` offsets spread evenly from -length/2 to +length/2; {0} for one, none for
    /// zero or fewer.
    static std::vector<float> GeneratePositions(int count, float length);
};

}  // namespace Quillmoor::Common
