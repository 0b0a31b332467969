/*
 * Holds the public key that template manifests are checked against, checks signatures with it, and
 * builds a manifest from a folder on disk. The key lives in one process-wide string that starts as
 * the build's key, so replacing it changes later checks. The builder walks the folder, refuses
 * names a client could not download, then sorts and digests the rest and returns compressed bytes.
 */
#include "app/models/activity/ActivityTplSigning.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "app/utils/RegengFiles.h"
#include "platform/crypto/Ed25519.h"
#include "platform/crypto/Md5.h"
#include "platform/zlib/ZlibInflate.h"

namespace fs = std::filesystem;

namespace mj {
namespace {

// The public half of the key the templates of this build are signed with. Its private half is
// not part of the sources: it stays with whoever publishes templates.
constexpr std::string_view kBuildTemplateKey =
    "-----BEGIN PUBLIC KEY-----\n"
    "MCowBQYDK2VwAyEAu2LQr51OrCAqjQqDXRn+Onwnko16CETzh+D2aGuhhqQ=\n"
    "-----END PUBLIC KEY-----\n";

std::string& key() {
  static std::string k(kBuildTemplateKey);
  return k;
}

}  // namespace

const std::string& activityTemplateKey() { return key(); }
void setActivityTemplateKey(std::string publicKeyPem) { key() = std::move(publicKeyPem); }
void resetActivityTemplateKey() { key() = std::string(kBuildTemplateKey); }

bool verifyTemplateManifest(std::string_view manifest, std::string_view signature) {
  return ed25519::verify(activityTemplateKey(), manifest, signature);
}

std::optional<std::string> templateManifestOf(const fs::path& folder, std::string_view name, std::int64_t version,
                                              std::string* error) {
  auto fail = [error](std::string why) -> std::optional<std::string> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return fail("no folder " + folder.string());
  RegengManifest manifest;
  manifest.appVersion = std::string(name);
  manifest.resVersion = version;
  std::vector<std::string> names;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    // Tested before is_regular_file, which follows links and would let a link to a file pass as a
    // plain file.
    if (it->is_symlink(ec)) return fail("a link: " + it->path().string());
    if (!it->is_regular_file(ec)) continue;
    const std::string relative = fs::relative(it->path(), folder, ec).generic_string();
    // Compares the path from the top of the folder, so a nested sub/flist.zip is still listed.
    if (relative == kTplManifestName || relative == kTplSignatureName) continue;
    if (!isSafeRegengName(relative)) return fail("a name a download cannot use: " + relative);
    names.push_back(relative);
  }
  // A failed increment ends the loop with ec set; without this check a half-read folder would give
  // a shorter manifest that looks complete.
  if (ec) return fail("cannot read " + folder.string() + ": " + ec.message());
  // Directory order is unspecified; sorting gives the same folder the same list on each run.
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) {
    const auto bytes = regeng::readWholeFile(folder / n);
    if (!bytes) return fail("cannot read " + n);
    manifest.files.push_back({n, md5Hex(*bytes), static_cast<std::int64_t>(bytes->size())});
  }
  return zlibDeflate(regengManifestJson(manifest));
}

}  // namespace mj
