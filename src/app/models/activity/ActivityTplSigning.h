#pragma once
// The signature of an activity template's manifest. The resource server publishes, beside the
// template's files, its manifest "flist.zip" (the bounded zlib manifest of the resource update:
// {"appVersion": the template's name, "resVersion": its version, "files": [{name, md5, size}]})
// and "flist.sig", the raw 64-byte Ed25519 signature of the exact bytes of flist.zip. The client
// holds only the public half of the signing key; the private half stays with whoever publishes
// templates (`mjtool sign-manifest` signs with a key file named on its command line). A manifest
// is parsed, and any file it lists is fetched, only after its signature holds; the digests in a
// signed manifest then vouch for every file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mj {

inline constexpr std::string_view kTplManifestName = "flist.zip";
inline constexpr std::string_view kTplSignatureName = "flist.sig";

// The public key (PEM) that template manifests must be signed with. The build's own key unless a
// deployment or a test set another.
const std::string& activityTemplateKey();
void setActivityTemplateKey(std::string publicKeyPem);
// Back to the build's key.
void resetActivityTemplateKey();

// Whether `signature` is the signature of `manifest` under activityTemplateKey().
bool verifyTemplateManifest(std::string_view manifest, std::string_view signature);

// The manifest of a template folder: every regular file below `folder` (but flist.zip and
// flist.sig), sorted by name, with its MD5 and size, for template `name` at `version`. Nothing
// when the folder cannot be read or holds a name a download could not use (a link, "..", a
// control character).
std::optional<std::string> templateManifestOf(const std::filesystem::path& folder, std::string_view name,
                                              std::int64_t version, std::string* error = nullptr);

}  // namespace mj
