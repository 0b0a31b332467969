#pragma once
// The cipher and digest steps of the state files (and of the signed HTTP messages): XXTEA over
// the exact bytes of a text with the exact bytes of a key (zero bytes allowed in both), and the
// MD5 text digest as 32 lower-case hexadecimal digits.

#include <optional>
#include <string>
#include <string_view>

namespace mj::crypto {

std::string encryptXXTEA(std::string_view text, std::string_view key);
// Nothing when `text` is not a cipher text made with `key`.
std::optional<std::string> decryptXXTEA(std::string_view text, std::string_view key);
std::string md5(std::string_view text);

}  // namespace mj::crypto
