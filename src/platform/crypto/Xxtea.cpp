/*
 * Packs bytes into 32-bit words, runs the XXTEA rounds over the whole array in place and unpacks
 * the words again. Both directions share the key packing and the mixing function, so a change to
 * either must suit both.
 */
#include "platform/crypto/Xxtea.h"

#include <array>
#include <cstdint>
#include <vector>

namespace mj {
namespace {

using Words = std::vector<std::uint32_t>;
using Key = std::array<std::uint32_t, 4>;
constexpr std::uint32_t kDelta = 0x9e3779b9;

// The first byte lands in the lowest bits: the key "ab" gives k[0] = 0x6261 and three zero words.
Key makeKey(std::string_view key) {
  Key k{};
  for (std::size_t i = 0; i < 16 && i < key.size(); ++i) {
    k[i / 4] |= static_cast<std::uint32_t>(static_cast<unsigned char>(key[i])) << (8 * (i % 4));
  }
  return k;
}

inline std::uint32_t mx(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::size_t p, std::uint32_t e,
                        const Key& k) {
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

// Needs at least one word, since n is the last index. A single word is left as it is, so an empty
// text encrypts to its length word alone, four zero bytes.
void encipher(Words& v, const Key& k) {
  const std::size_t n = v.size() - 1;
  if (n < 1) return;
  std::uint32_t z = v[n], y, sum = 0;
  // Short blocks get more rounds: 2 words give 32, 10 words give 11, and 53 or more give 6.
  for (std::size_t q = 6 + 52 / (n + 1); q > 0; --q) {
    sum += kDelta;
    const std::uint32_t e = (sum >> 2) & 3;
    std::size_t p = 0;
    for (; p < n; ++p) {
      y = v[p + 1];
      z = v[p] += mx(sum, y, z, p, e, k);
    }
    y = v[0];
    z = v[n] += mx(sum, y, z, p, e, k);
  }
}

void decipher(Words& v, const Key& k) {
  const std::size_t n = v.size() - 1;
  if (n < 1) return;
  std::uint32_t z, y = v[0];
  const std::size_t q = 6 + 52 / (n + 1);
  // Starts at the sum the last enciphering round used, wrapped to 32 bits, and steps down to 0,
  // undoing the rounds in reverse.
  std::uint32_t sum = static_cast<std::uint32_t>(q * kDelta);
  while (sum != 0) {
    const std::uint32_t e = (sum >> 2) & 3;
    std::size_t p = n;
    for (; p > 0; --p) {
      z = v[p - 1];
      y = v[p] -= mx(sum, y, z, p, e, k);
    }
    z = v[n];
    y = v[0] -= mx(sum, y, z, p, e, k);
    sum -= kDelta;
  }
}

}  // namespace

std::string xxteaEncrypt(std::string_view plain, std::string_view key) {
  // Five bytes need 2 data words; with the length word that makes 3 words, or 12 bytes of output.
  const std::size_t dataWords = (plain.size() + 3) / 4;
  Words v(dataWords + 1, 0);
  for (std::size_t i = 0; i < plain.size(); ++i) {
    v[i / 4] |= static_cast<std::uint32_t>(static_cast<unsigned char>(plain[i])) << (8 * (i % 4));
  }
  v[dataWords] = static_cast<std::uint32_t>(plain.size());
  encipher(v, makeKey(key));
  std::string out(v.size() * 4, '\0');
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(v[i / 4] >> (8 * (i % 4)));
  return out;
}

std::optional<std::string> xxteaDecrypt(std::string_view cipher, std::string_view key) {
  if (cipher.empty() || cipher.size() % 4 != 0 || cipher.size() > 0xffffffffu) return std::nullopt;
  Words v(cipher.size() / 4, 0);
  for (std::size_t i = 0; i < cipher.size(); ++i) {
    v[i / 4] |= static_cast<std::uint32_t>(static_cast<unsigned char>(cipher[i])) << (8 * (i % 4));
  }
  decipher(v, makeKey(key));
  // With 3 words the capacity is 8, so only lengths 5 to 8 are accepted.
  const std::size_t capacity = (v.size() - 1) * 4;
  const std::size_t length = v.back();
  // The recorded length must fill the last data word: anything else is not our cipher text.
  if (length > capacity || length + 4 <= capacity) return std::nullopt;
  std::string out(length, '\0');
  for (std::size_t i = 0; i < length; ++i) out[i] = static_cast<char>(v[i / 4] >> (8 * (i % 4)));
  return out;
}

}  // namespace mj
