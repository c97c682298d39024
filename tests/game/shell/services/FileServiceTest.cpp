/*
 * Checks how text goes to disk and comes back: written as UTF-8 without a mark, replaced as a
 * whole, and decoded by its byte order mark when read. Tests that concern the bytes go through
 * TemporaryFolder for one direction, so that a mistake in the service cannot cancel itself out.
 * Failures have to surface as filesystem errors and leave the earlier content intact. The
 * encrypted variant is checked only for refusing both operations.
 */
#include "game/shell/services/FileService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/shell/services/EncryptedFileService.h"
#include "tests/game/shell/services/TemporaryFolder.h"
#include "tests/platform/storage/FileSizeLimit.h"

namespace crowd {
namespace {

using test_support::TemporaryFolder;

// Bytes of a literal, embedded zero bytes included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
    // The length is passed because a string built from the pointer alone would stop at the first
    // zero byte. N counts the closing zero of the literal, so one is taken off: "\0\0\0A" has N =
    // 5 and gives 4 bytes.
    return std::string(literal, N - 1);
}

class FileServiceTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    FileService files;
};

TEST_F(FileServiceTest, WritesUtf8WithoutMarkAndReadsItBack) {
    const std::filesystem::path file = folder.path() / "PlayerState.json";

    files.StringToFile("{\"Name\":\"Zoë\"}", file);

    // Reads the raw bytes, since FileToString removes a mark and would hide one that had been
    // written.
    EXPECT_EQ(TemporaryFolder::Read(file), "{\"Name\":\"Zoë\"}");
    EXPECT_EQ(files.FileToString(file), "{\"Name\":\"Zoë\"}");
}

TEST_F(FileServiceTest, ShorterTextReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    const std::filesystem::path file = folder.path() / "QuestDb.json";
    files.StringToFile("a much longer first content", file);

    files.StringToFile("short", file);

    EXPECT_EQ(files.FileToString(file), "short");
    // Counts the entries in the folder; a leftover temporary file would make it two.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(FileServiceTest, ReadingAMissingFileRaisesAnErrorNamingIt) {
    const std::filesystem::path file = folder.path() / "missing.json";
    // Caught by hand because the path inside the error has to be checked, not only its type.
    try {
        files.FileToString(file);
        FAIL() << "no error";
    } catch (const std::filesystem::filesystem_error& error) {
        EXPECT_EQ(error.path1(), file);
    }
}

TEST_F(FileServiceTest, FailedWriteRaisesAnErrorAndKeepsTheOldContent) {
    const std::filesystem::path file = folder.Write("PlayerState.json", "old");
    {
        // No file may grow past zero bytes while this object lives, which imitates a full disk.
        // The inner block ends the limit before the later checks.
        storage::test_support::FileSizeLimit full(0);
        EXPECT_THROW(files.StringToFile("new", file), std::filesystem::filesystem_error);
    }
    EXPECT_EQ(TemporaryFolder::Read(file), "old");
    // The service does not create a missing parent folder; it raises the same kind of error.
    EXPECT_THROW(files.StringToFile("new", folder.path() / "no-such-folder" / "file.json"),
                 std::filesystem::filesystem_error);
}

// One file as it lies on disk and the UTF-8 text expected from it. The name becomes part of the
// test's name, so it may hold only letters and digits here.
struct EncodingCase {
    const char* name;
    std::string bytes;
    std::string text;
};

class FileServiceEncodingTest : public FileServiceTest, public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(FileServiceEncodingTest, ByteOrderMarkDecidesTheEncoding) {
    const std::filesystem::path file = folder.Write("text.txt", GetParam().bytes);
    EXPECT_EQ(files.FileToString(file), GetParam().text);
}

// The UTF-32 little-endian mark begins with the UTF-16 one, FF FE, so the longer mark has to be
// tried first. The pair D83D DE00 joins to 10000 + 3D * 400 + 200 = 1F600 in hexadecimal. A lone
// surrogate, a left-over byte and the value 110000, just past the Unicode limit, each become one
// replacement character, while invalid UTF-8 without a mark passes unchanged. Literals are split
// after a mark because a following "A" would otherwise be read as part of the hexadecimal escape.
INSTANTIATE_TEST_SUITE_P(Encodings, FileServiceEncodingTest,
                         ::testing::Values(EncodingCase{"Empty", "", ""},
                                           EncodingCase{"Utf8WithoutMark", "plain \u00e9", "plain \u00e9"},
                                           EncodingCase{"InvalidUtf8StaysAsItIs", Bytes("\xFF\x41"),
                                                        Bytes("\xFF\x41")},
                                           EncodingCase{"Utf8Mark", Bytes("\xEF\xBB\xBF{}"), "{}"},
                                           EncodingCase{"Utf16LittleEndian",
                                                        Bytes("\xFF\xFE"
                                                              "A\0\xE9\0"),
                                                        "A\u00e9"},
                                           EncodingCase{"Utf16BigEndianPair",
                                                        Bytes("\xFE\xFF"
                                                              "\0A\xD8\x3D\xDE\x00"),
                                                        "A\U0001F600"},
                                           EncodingCase{"Utf16LoneSurrogate",
                                                        Bytes("\xFF\xFE"
                                                              "\x3D\xD8"
                                                              "A\0"),
                                                        "\uFFFDA"},
                                           EncodingCase{"Utf16OddByte",
                                                        Bytes("\xFE\xFF"
                                                              "\0A\0"),
                                                        "A\uFFFD"},
                                           EncodingCase{"Utf32LittleEndian",
                                                        Bytes("\xFF\xFE\0\0"
                                                              "\x00\xF6\x01\x00"),
                                                        "\U0001F600"},
                                           EncodingCase{"Utf32BigEndian",
                                                        Bytes("\0\0\xFE\xFF"
                                                              "\0\0\0A"),
                                                        "A"},
                                           EncodingCase{"Utf32OutOfRange",
                                                        Bytes("\0\0\xFE\xFF"
                                                              "\0\x11\0\0"),
                                                        "\uFFFD"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EncryptedFileServiceTest, EveryOperationIsNotImplemented) {
    EncryptedFileService files;
    EXPECT_THROW(files.FileToString("any"), NotImplementedError);
    EXPECT_THROW(files.StringToFile("data", "any"), NotImplementedError);
}

}  // namespace
}  // namespace crowd
