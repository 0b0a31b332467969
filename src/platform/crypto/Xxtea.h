#pragma once
// XXTEA block cipher over a byte string of any length (zero bytes allowed).
//
// Block layout: the bytes are read as little-endian 32-bit words, zero-padded to a whole word,
// and one more word holding the byte length is appended; the whole word array is enciphered
// as one block. The key is its first 16 bytes, zero-padded when shorter. Deciphering checks
// the recorded length against the block size, so garbage, a wrong key or a truncated text
// gives nothing (with a chance of about one in a billion of passing the check).

#include <optional>
#include <string>
#include <string_view>

namespace mj {

std::string xxteaEncrypt(std::string_view plain, std::string_view key);
std::optional<std::string> xxteaDecrypt(std::string_view cipher, std::string_view key);

}  // namespace mj
