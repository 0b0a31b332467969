// Ed25519 signatures: a round trip with a fresh pair, and every way a signature must fail.
#include <gtest/gtest.h>

#include "platform/crypto/Ed25519.h"

namespace mj {
namespace {

TEST(Ed25519, ASignatureHoldsOnlyForItsMessageUnderItsKey) {
  const auto pair = ed25519::generate();
  const auto other = ed25519::generate();
  // Both results are dereferenced below, so the test has to stop here if either pair could not be
  // made.
  ASSERT_TRUE(pair && other);
  EXPECT_NE(pair->publicKeyPem.find("BEGIN PUBLIC KEY"), std::string::npos);
  EXPECT_EQ(ed25519::publicKeyOf(pair->privateKeyPem), pair->publicKeyPem);
  // The explicit length, 8 + 1 + 5 = 14, keeps the zero byte and what follows it; built from the
  // bare literal, the string would end after "manifest".
  const std::string message = std::string("manifest\0bytes", 14);
  const auto signature = ed25519::sign(pair->privateKeyPem, message);
  ASSERT_TRUE(signature);
  EXPECT_EQ(signature->size(), ed25519::kSignatureSize);
  EXPECT_TRUE(ed25519::verify(pair->publicKeyPem, message, *signature));

  std::string flipped = *signature;
  // XOR with 1 changes the byte whatever the fresh signature holds there, so this case cannot
  // match the original by chance.
  flipped[10] = static_cast<char>(flipped[10] ^ 1);
  struct Case {
    const char* what;
    std::string key, message, signature;
  };
  // Each row departs in one part from the key, message and signature that verified above, so a
  // wrong acceptance points at that part. The cut signature keeps 63 of its 64 bytes.
  const Case cases[] = {
      {"another key", other->publicKeyPem, message, *signature},
      {"another message", pair->publicKeyPem, message + "x", *signature},
      {"a bit of the signature changed", pair->publicKeyPem, message, flipped},
      {"a signature cut short", pair->publicKeyPem, message, signature->substr(0, 63)},
      {"an empty signature", pair->publicKeyPem, message, ""},
      {"no key", "", message, *signature},
      {"a private key where the public one belongs", pair->privateKeyPem, message, *signature},
      {"not a key", "-----BEGIN PUBLIC KEY-----\nAAAA\n-----END PUBLIC KEY-----\n", message, *signature},
  };
  for (const Case& c : cases) EXPECT_FALSE(ed25519::verify(c.key, c.message, c.signature)) << c.what;
}

TEST(Ed25519, OnlyAnEd25519PrivateKeySigns) {
  const auto pair = ed25519::generate();
  ASSERT_TRUE(pair);
  EXPECT_FALSE(ed25519::sign(pair->publicKeyPem, "m"));
  EXPECT_FALSE(ed25519::sign("", "m"));
  EXPECT_FALSE(ed25519::sign("not a key", "m"));
  EXPECT_FALSE(ed25519::publicKeyOf(pair->publicKeyPem));
  // A key of another kind (an ECDSA P-256 key, which OpenSSL reads) is refused.
  const char* ecdsa =
      "-----BEGIN PUBLIC KEY-----\n"
      "MFkwEwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEeeRg9i3NFB65FVd2ZhdbPjaYs855\n"
      "9fIljRcH4DolZRiav1eLSFX451xBhFye5LMlz5q1v6bGBaJhPZUherT2dA==\n"
      "-----END PUBLIC KEY-----\n";
  // The signature has the full 64 bytes, so its length is not what gets this call refused.
  EXPECT_FALSE(ed25519::verify(ecdsa, "m", std::string(64, 'a')));
}

}  // namespace
}  // namespace mj
