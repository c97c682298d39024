#pragma once

#include <filesystem>

#include "platform/render/Image.h"

namespace render {

// Pictures as PNG files (8-bit RGBA). Both raise std::runtime_error naming the file when it
// cannot be written or read.
void WritePng(const Image& image, const std::filesystem::path& file);
Image ReadPng(const std::filesystem::path& file);

}  // namespace render
