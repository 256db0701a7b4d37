// A sound asset: a name and a length. Headless there are no samples; the length is what
// decides when a voice that does not loop has finished.
#pragma once
#include <string>

namespace Engine {

struct AudioClip {
    std::string name{};
    /// Seconds of unscaled time.
    float length = 1.0f;
};

}  // namespace Engine
