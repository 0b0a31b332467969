// libFuzzer target: hostile update manifests ("flist.zip": one zlib stream of the JSON file
// list), as the resource update and the activity templates read them. The first byte says
// whether the rest is the downloaded stream itself or the manifest's JSON, compressed here so the
// JSON checks see it. Whatever is accepted must name only safe files with real digests.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "launch/LaunchRegengManager.h"
#include "launch/LaunchRegengUpdater.h"
#include "platform/zlib/ZlibInflate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string stream = data[0] & 1 ? mj::zlibDeflate(rest) : std::string(rest);
  const mj::ManifestParseResult parsed = mj::parseRegengManifest(stream);
  if (!parsed.ok) {
    if (parsed.error.empty()) __builtin_trap();
    return 0;
  }
  std::set<std::string> names;
  std::int64_t total = 0;
  for (const mj::RegengFileEntry& file : parsed.manifest.files) {
    if (!mj::isSafeRegengName(file.name) || !names.insert(file.name).second) __builtin_trap();
    if (file.md5.size() != 32 || file.md5.find_first_not_of("0123456789abcdef") != std::string::npos) __builtin_trap();
    if (file.size < 0) __builtin_trap();
    total += file.size;
  }
  if (total != parsed.manifest.totalSize) __builtin_trap();
  // What is accepted writes back to a manifest that reads the same.
  const mj::ManifestParseResult again =
      mj::parseRegengManifest(mj::zlibDeflate(mj::regengManifestJson(parsed.manifest)));
  if (!again.ok || again.manifest.files != parsed.manifest.files) __builtin_trap();
  return 0;
}
