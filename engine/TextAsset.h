// A file's bytes as an asset: what a sheet table or any other raw data file loads as.
#pragma once
#include <string>

namespace Engine {

struct TextAsset {
    /// The file name without folder and extension ("StageData" for sheets/StageData.bytes).
    std::string name;
    /// The file's bytes, unchanged (binary files included).
    std::string bytes;

    const std::string& text() const { return bytes; }
};

}  // namespace Engine
