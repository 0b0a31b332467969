#include "app/utils/Crypto.h"

#include "platform/crypto/Md5.h"
#include "platform/crypto/Xxtea.h"

namespace mj::crypto {

std::string encryptXXTEA(std::string_view text, std::string_view key) { return xxteaEncrypt(text, key); }

std::optional<std::string> decryptXXTEA(std::string_view text, std::string_view key) { return xxteaDecrypt(text, key); }

std::string md5(std::string_view text) { return md5Hex(text); }

}  // namespace mj::crypto
