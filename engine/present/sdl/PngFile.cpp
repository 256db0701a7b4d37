/*
 * Checks the pixel buffer against the size, encodes the PNG in memory with libpng's simplified
 * API, then hands the finished bytes to AtomicFile, so an encoding error leaves the target file
 * untouched.
 */
#include "engine/present/sdl/PngFile.h"

#include <png.h>

#include <cstring>
#include <string>

#include "engine/AtomicFile.h"

namespace Engine {

Result<void> PngFile::WriteRgb(const std::filesystem::path& path, int width, int height,
                               const std::vector<std::uint8_t>& rgb) {
    auto fail = [&](const std::string& why) {
        return Result<void>::Fail("cannot write the PNG file '" + path.string() + "': " + why);
    };
    if (width <= 0 || height <= 0)
        return fail("the picture is empty");
    // Widened before multiplying, so large sizes do not overflow int; 2 x 2 pixels need 12 bytes.
    if (rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
        return fail("the pixel buffer does not match " + std::to_string(width) + " x " +
                    std::to_string(height));
    }
    png_image image;
    // libpng expects a zeroed structure with the version set before use.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    const png_int_32 stride = width * 3;
    // With no memory given, this call just reports the size needed.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), stride, nullptr)) {
        std::string why = image.message;
        png_image_free(&image);
        return fail(why);
    }
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), stride, nullptr)) {
        std::string why = image.message;
        png_image_free(&image);
        return fail(why);
    }
    png_image_free(&image);
    // The second call sets size to the bytes really written.
    bytes.resize(size);
    return AtomicFile::Write(path, bytes);
}

}  // namespace Engine
