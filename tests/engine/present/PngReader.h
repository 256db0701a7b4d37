// Reads a PNG file back as 8-bit RGB pixels, so tests can check what a screenshot shows.
#pragma once
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace EngineTest {

struct RgbPixel {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const RgbPixel&) const = default;
};

class PngPicture {
public:
    /// Null when the file is missing or not a PNG.
    static std::optional<PngPicture> Read(const std::filesystem::path& path) {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, path.c_str()))
            return std::nullopt;
        image.format = PNG_FORMAT_RGB;
        PngPicture picture;
        picture._width = static_cast<int>(image.width);
        picture._height = static_cast<int>(image.height);
        picture._rgb.resize(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, picture._rgb.data(), 0, nullptr)) {
            png_image_free(&image);
            return std::nullopt;
        }
        return picture;
    }

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// The pixel at (x, y) of the virtual screen: origin bottom-left, y up.
    RgbPixel At(int x, int y) const {
        std::size_t row = static_cast<std::size_t>(_height - 1 - y);
        std::size_t i = (row * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)) * 3;
        return {_rgb[i], _rgb[i + 1], _rgb[i + 2]};
    }

    /// Pixels in [x0, x1) x [y0, y1) (origin bottom-left) that differ from `colour` by more
    /// than `tolerance` in any channel.
    int CountDifferent(int x0, int y0, int x1, int y1, RgbPixel colour, int tolerance = 8) const {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                RgbPixel p = At(x, y);
                if (std::abs(p.r - colour.r) > tolerance || std::abs(p.g - colour.g) > tolerance ||
                    std::abs(p.b - colour.b) > tolerance) {
                    ++count;
                }
            }
        }
        return count;
    }

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _rgb;
};

inline std::ostream& operator<<(std::ostream& out, const RgbPixel& p) {
    return out << "rgb(" << p.r << ", " << p.g << ", " << p.b << ")";
}

}  // namespace EngineTest
