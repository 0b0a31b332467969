/*
 * Holds the MD5 digest to known answers and runs XXTEA both ways, with intact, damaged and wrongly
 * keyed input.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/crypto/Md5.h"
#include "platform/crypto/Xxtea.h"

namespace mj {
namespace {

TEST(Md5, Rfc1321Vectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
  };
  EXPECT_EQ(md5Hex(cases[0].first), cases[0].second);
  EXPECT_EQ(md5Hex(cases[1].first), cases[1].second);
  EXPECT_EQ(md5Hex(cases[2].first), cases[2].second);
  EXPECT_EQ(md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
  EXPECT_EQ(md5Hex("abcdefghijklmnopqrstuvwxyz"), "c3fcd3d76192e4007dfb496cca67e13b");
  // These 62 bytes leave no room in a 64-byte block for MD5's padding and 8-byte length, so the
  // digest needs a second block; the 80 bytes below fill one block and spill 16 bytes into the
  // next.
  EXPECT_EQ(md5Hex("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
            "d174ab98d277d9f5a5611c2c9f419d9f");
  EXPECT_EQ(md5Hex("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
            "57edf4a22be3c955ac49da2e2107b67a");
}

TEST(Xxtea, RoundTripsEveryLengthWithZeroBytes) {
  std::mt19937 rng(5);
  // Length 0 must round-trip as well, while the next test has an empty cipher text refused, so
  // encrypting nothing has to yield some bytes.
  for (std::size_t len = 0; len < 70; ++len) {
    std::string plain(len, '\0');
    for (auto& c : plain) c = static_cast<char>(rng() % 4 == 0 ? 0 : rng());
    std::string cipher = xxteaEncrypt(plain, "key");
    EXPECT_EQ(cipher.size() % 4, 0u);
    auto back = xxteaDecrypt(cipher, "key");
    ASSERT_TRUE(back) << len;
    EXPECT_EQ(*back, plain);
    if (len >= 4) { EXPECT_NE(cipher.substr(0, 4), plain.substr(0, 4)); }
  }
}

TEST(Xxtea, GarbageWrongKeyAndTruncationGiveNothing) {
  std::string plain = "rz_sign{\"h\":\"0123\",\"s\":\"{}\"}";
  std::string cipher = xxteaEncrypt(plain, "right key");
  EXPECT_FALSE(xxteaDecrypt(cipher, "wrong key"));
  // Four bytes less still leaves a multiple of 4, so the size alone does not give the cut away;
  // one byte less, on the next line, breaks that multiple.
  EXPECT_FALSE(xxteaDecrypt(cipher.substr(0, cipher.size() - 4), "right key"));
  EXPECT_FALSE(xxteaDecrypt(cipher.substr(0, cipher.size() - 1), "right key"));
  EXPECT_FALSE(xxteaDecrypt("", "right key"));
  EXPECT_FALSE(xxteaDecrypt("not a cipher text at all", "right key"));
}

TEST(Xxtea, KeyUsesOnlyItsFirstSixteenBytes) {
  std::string cipher = xxteaEncrypt("payload", "0123456789abcdefIGNORED");
  auto back = xxteaDecrypt(cipher, "0123456789abcdef");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, "payload");
}

}  // namespace
}  // namespace mj
