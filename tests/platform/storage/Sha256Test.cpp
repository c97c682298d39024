/*
 * Turns SHA-256 and HMAC-SHA-256 results into hex and compares them with published test vectors,
 * chosen around the block size.
 */
#include "platform/storage/Sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace storage {
namespace {

// Writes the high half of each byte first and always two digits, so 0x0A gives "0a" and leading
// zeros stay.
std::string Hex(const Digest& digest) {
    std::string text;
    for (std::uint8_t byte : digest)
        text += "0123456789abcdef"[byte >> 4], text += "0123456789abcdef"[byte & 0xF];
    return text;
}

TEST(Sha256Test, MatchesThePublishedDigests) {
    EXPECT_EQ(Hex(Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Hex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Two blocks: the padding does not fit behind 56 bytes of message.
    EXPECT_EQ(Hex(Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(Sha256Test, HmacMatchesTheRfc4231Cases) {
    // This key is shorter than the 64-byte block, so HMAC pads it with zeros and does not hash it.
    EXPECT_EQ(Hex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    // A key longer than a block is hashed first.
    EXPECT_EQ(
        Hex(HmacSha256(std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First")),
        "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
}

}  // namespace
}  // namespace storage
