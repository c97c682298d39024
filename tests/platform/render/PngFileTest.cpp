/*
 * Writes a small picture to a PNG file and reads it back, then checks that failures are thrown as
 * runtime errors.
 */
#include "platform/render/PngFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace render {
namespace {

TEST(PngFileTest, APictureComesBackAsItWasWritten) {
    Image image(3, 2);
    image.Clear({10, 20, 30, 255});
    // An opaque blend replaces the pixel. Marking the last corner of a picture that is not square
    // would reveal swapped rows, columns or colour channels.
    image.Blend(2, 1, {200, 100, 0, 255});
    const auto file = std::filesystem::temp_directory_path() / "crowd-png-test.png";
    WritePng(image, file);

    const Image read = ReadPng(file);
    ASSERT_EQ(read.width(), 3);
    ASSERT_EQ(read.height(), 2);
    EXPECT_EQ(read.At(0, 0), (Pixel{10, 20, 30, 255}));
    EXPECT_EQ(read.At(2, 1), (Pixel{200, 100, 0, 255}));
    std::filesystem::remove(file);
}

TEST(PngFileTest, FailuresNameTheFile) {
    const auto missing = std::filesystem::temp_directory_path() / "crowd-no-such-folder" / "picture.png";
    EXPECT_THROW(
        {
            try {
                // The folder does not exist, so the write must fail.
                WritePng(Image(1, 1), missing);
            } catch (const std::runtime_error& error) {
                EXPECT_NE(std::string(error.what()).find("picture.png"), std::string::npos);
                // Thrown on so that the outer EXPECT_THROW sees it too; swallowed here, the outer
                // check would fail.
                throw;
            }
        },
        std::runtime_error);
    EXPECT_THROW(ReadPng(missing), std::runtime_error);
}

}  // namespace
}  // namespace render
