/*
 * Moves pictures between memory and PNG files through libpng's simplified interface, turning its
 * failures into exceptions.
 */
#include "platform/render/PngFile.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace render {
namespace {

[[noreturn]] void Fail(const char* doing, const std::filesystem::path& file, const png_image& png) {
    throw std::runtime_error(std::string("cannot ") + doing + " the picture " + file.string() + ": " +
                             png.message);
}

}  // namespace

void WritePng(const Image& image, const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width());
    png.height = static_cast<png_uint_32>(image.height());
    png.format = PNG_FORMAT_RGBA;
    // A row stride of 0 tells libpng that the rows are packed without gaps.
    if (!png_image_write_to_file(&png, file.c_str(), 0, image.data(), 0, nullptr))
        Fail("write", file, png);
}

Image ReadPng(const std::filesystem::path& file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, file.c_str()))
        Fail("read", file, png);
    // Set between the two read steps, so that libpng converts whatever the file holds to RGBA, the
    // layout read into the image.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.data(), 0, nullptr)) {
        // The message lies in `png` itself and outlasts this release of the reader's state.
        png_image_free(&png);
        Fail("read", file, png);
    }
    return image;
}

}  // namespace render
