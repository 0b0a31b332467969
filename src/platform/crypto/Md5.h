#pragma once
// MD5 digest (RFC 1321) of a byte string, through OpenSSL's EVP interface.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mj {

std::array<std::uint8_t, 16> md5Raw(std::string_view bytes);
// The digest as 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

}  // namespace mj
