/*
 * Signs, verifies and makes Ed25519 keys by turning PEM text into OpenSSL key objects and back on
 * each call; no key is kept between calls. Verifying and signing first pass their key through a
 * reader that yields null for anything but Ed25519, so one null test covers empty, malformed and
 * wrong-algorithm keys. The OpenSSL objects sit in unique_ptrs with their own free functions, so
 * the early returns release them.
 */
#include "platform/crypto/Ed25519.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace mj::ed25519 {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;
using MdContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// The BIO reads the caller's bytes in place without copying them, so the text must outlive it. The
// length is passed explicitly because a string_view need not end in a zero byte.
Bio memoryOf(std::string_view text) {
  return Bio(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())), &BIO_free);
}

// The PEM readers accept other algorithms too, so an RSA key parses well and is turned away only
// here.
bool isEd25519(const Key& key) { return key && EVP_PKEY_id(key.get()) == EVP_PKEY_ED25519; }

Key readPublic(std::string_view pem) {
  if (pem.empty()) return Key(nullptr, &EVP_PKEY_free);
  Bio bio = memoryOf(pem);
  Key key(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
  return isEd25519(key) ? std::move(key) : Key(nullptr, &EVP_PKEY_free);
}

Key readPrivate(std::string_view pem) {
  if (pem.empty()) return Key(nullptr, &EVP_PKEY_free);
  Bio bio = memoryOf(pem);
  // No passphrase callback: an encrypted key is refused rather than prompted for.
  Key key(bio ? PEM_read_bio_PrivateKey(
                    bio.get(), nullptr, [](char*, int, int, void*) { return 0; }, nullptr)
              : nullptr,
          &EVP_PKEY_free);
  return isEd25519(key) ? std::move(key) : Key(nullptr, &EVP_PKEY_free);
}

std::optional<std::string> publicPemOf(EVP_PKEY* key) {
  Bio out(BIO_new(BIO_s_mem()), &BIO_free);
  if (!out || PEM_write_bio_PUBKEY(out.get(), key) != 1) return std::nullopt;
  char* data = nullptr;
  // The pointer leads into memory owned by the BIO, so the bytes are copied into a string before
  // out is destroyed.
  const long size = BIO_get_mem_data(out.get(), &data);
  return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace

bool verify(std::string_view publicKeyPem, std::string_view message, std::string_view signature) {
  if (signature.size() != kSignatureSize) return false;
  Key key = readPublic(publicKeyPem);
  if (!key) return false;
  MdContext ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  // The digest argument is null because Ed25519 does its own hashing; OpenSSL refuses the set-up
  // when a digest is named. For the same reason the message goes in with one call rather than in
  // pieces.
  if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
  // OpenSSL answers 0 for a mismatch and may answer a negative number for other errors, so only an
  // exact 1 counts as valid.
  return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                          reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

std::optional<std::string> sign(std::string_view privateKeyPem, std::string_view message) {
  Key key = readPrivate(privateKeyPem);
  if (!key) return std::nullopt;
  MdContext ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return std::nullopt;
  std::string signature(kSignatureSize, '\0');
  // Goes in as the room available and comes back as the bytes written.
  std::size_t size = signature.size();
  if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                     reinterpret_cast<const unsigned char*>(message.data()), message.size()) != 1 ||
      size != kSignatureSize) {
    return std::nullopt;
  }
  return signature;
}

std::optional<KeyPair> generate() {
  std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                  &EVP_PKEY_CTX_free);
  // Has to start as null, which tells OpenSSL to allocate the key; ownership passes to the
  // unique_ptr right after the generation succeeds.
  EVP_PKEY* raw = nullptr;
  if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &raw) != 1) return std::nullopt;
  Key key(raw, &EVP_PKEY_free);
  Bio out(BIO_new(BIO_s_mem()), &BIO_free);
  // The null cipher writes the key unencrypted, the form that readPrivate can load again without a
  // passphrase.
  if (!out || PEM_write_bio_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
    return std::nullopt;
  }
  char* data = nullptr;
  const long size = BIO_get_mem_data(out.get(), &data);
  KeyPair pair;
  pair.privateKeyPem.assign(data, static_cast<std::size_t>(size));
  auto pub = publicPemOf(key.get());
  if (!pub) return std::nullopt;
  pair.publicKeyPem = std::move(*pub);
  return pair;
}

std::optional<std::string> publicKeyOf(std::string_view privateKeyPem) {
  Key key = readPrivate(privateKeyPem);
  if (!key) return std::nullopt;
  return publicPemOf(key.get());
}

}  // namespace mj::ed25519
