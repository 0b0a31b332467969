/*
 * Computes an MD5 digest in one pass through an OpenSSL context and, on top of that, spells it as
 * text.
 */
#include "platform/crypto/Md5.h"

#include <openssl/evp.h>

#include <memory>

namespace mj {

std::array<std::uint8_t, 16> md5Raw(std::string_view bytes) {
  std::array<std::uint8_t, 16> out{};
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  unsigned int len = 0;
  if (ctx && EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) == 1 &&
      EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) == 1) {
    EVP_DigestFinal_ex(ctx.get(), out.data(), &len);
  }
  return out;
}

std::string md5Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  auto raw = md5Raw(bytes);
  std::string hex(32, '0');
  for (std::size_t i = 0; i < raw.size(); ++i) {
    // The high half of each byte comes first: 0xa7 at index 0 puts 'a' in hex[0] and '7' in
    // hex[1].
    hex[2 * i] = kDigits[raw[i] >> 4];
    hex[2 * i + 1] = kDigits[raw[i] & 0x0f];
  }
  return hex;
}

}  // namespace mj
