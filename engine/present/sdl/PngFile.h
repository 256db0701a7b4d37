// Writes pictures as PNG files (screenshots). The file is replaced atomically, so a reader
// never sees half a picture.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/Result.h"

namespace Engine {

class PngFile {
public:
    /// Writes 8-bit RGB pixels, rows top first, `width * 3` bytes a row.
    static Result<void> WriteRgb(const std::filesystem::path& path, int width, int height,
                                 const std::vector<std::uint8_t>& rgb);
};

}  // namespace Engine
