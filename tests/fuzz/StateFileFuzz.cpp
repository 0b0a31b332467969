// Feeds arbitrary bytes to the state-file loader. The bytes are served from memory, as the file
// and as its last good copy alike; any attempt to write, rename or replace a file aborts, since a
// load writes only to put a good copy in place of a damaged file, and here the copy is the file.
//
// The first byte chooses what the loader sees: the bytes as the file itself (mostly refused by
// the cipher), the bytes enciphered under the store key (so the sign, JSON and digest checks
// see them), the bytes after the sign prefix and enciphered, or the bytes as the signed values
// with a correct digest (so the values' own JSON is parsed).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/utils/GameState.h"
#include "app/utils/StoreSettings.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Xxtea.h"
#include "platform/value/Value.h"

namespace {

class MemoryIo final : public mj::StateFileIo {
 public:
  explicit MemoryIo(std::string bytes) : bytes_(std::move(bytes)) {}
  bool exists(const std::string&) override { return true; }
  std::optional<std::string> readAll(const std::string&) override { return bytes_; }
  bool replaceAtomically(const std::string&, std::string_view) override { std::abort(); }
  bool moveAside(const std::string&, const std::string&) override { std::abort(); }

 private:
  std::string bytes_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string key(mj::store::kDataXXTEAKey);
  std::string file;
  switch (data[0] % 4) {
    case 0: file = body; break;
    case 1: file = mj::xxteaEncrypt(body, key); break;
    case 2: file = mj::xxteaEncrypt(std::string(mj::store::kDefaultSign) + body, key); break;
    default: {
      mj::Value outer;
      outer.set("h", mj::md5Hex(body + std::string(mj::store::kDataSecretKey)));
      outer.set("s", body);
      file = mj::xxteaEncrypt(std::string(mj::store::kDefaultSign) + outer.toJson(), key);
      break;
    }
  }
  auto state = mj::GameState::create(key, "/nonexistent/fuzz.data", std::string(mj::store::kDataSecretKey));
  state->setFileIo(std::make_shared<MemoryIo>(std::move(file)));
  auto values = state->load();
  // Whatever loads is a table.
  if (values && !values->isMap()) std::abort();
  return 0;
}
