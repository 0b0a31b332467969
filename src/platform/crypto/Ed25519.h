#pragma once
// Ed25519 signatures through OpenSSL's EVP interface. Keys travel as PEM text: a public key as
// "-----BEGIN PUBLIC KEY-----" (SubjectPublicKeyInfo), a private key as "-----BEGIN PRIVATE
// KEY-----" (PKCS#8), the forms `openssl genpkey -algorithm ed25519` and `openssl pkey -pubout`
// write. A signature is the raw 64 bytes.

#include <optional>
#include <string>
#include <string_view>

namespace mj::ed25519 {

inline constexpr std::size_t kSignatureSize = 64;

// True only when `signature` is a valid Ed25519 signature of `message` under the public key;
// false for a key that is not an Ed25519 public key, a signature of another size, and any
// mismatch.
bool verify(std::string_view publicKeyPem, std::string_view message, std::string_view signature);

// The signature of `message`, or nothing when the key is not an Ed25519 private key.
std::optional<std::string> sign(std::string_view privateKeyPem, std::string_view message);

struct KeyPair {
  std::string privateKeyPem;
  std::string publicKeyPem;
};
// A fresh key pair (tests and the tool make their own); nothing when OpenSSL cannot make one.
std::optional<KeyPair> generate();
// The public half of a private key, or nothing.
std::optional<std::string> publicKeyOf(std::string_view privateKeyPem);

}  // namespace mj::ed25519
