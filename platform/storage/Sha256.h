#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace storage {

using Digest = std::array<std::uint8_t, 32>;

// SHA-256 (FIPS 180-4) of `message`.
Digest Sha256(std::string_view message);

// HMAC-SHA256 (RFC 2104) of `message` under `key`.
Digest HmacSha256(std::string_view key, std::string_view message);

}  // namespace storage
