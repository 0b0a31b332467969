// mjtool sign-manifest: publishes a folder as a downloadable activity template.
//
//   mjtool sign-manifest --key KEY.pem --name activity_tpl_7 --version 3 FOLDER
//
// Writes FOLDER/flist.zip, the manifest of every file of the folder (names, MD5 digests, sizes),
// and FOLDER/flist.sig, its Ed25519 signature made with the private key in KEY.pem (PKCS#8 PEM,
// as `openssl genpkey -algorithm ed25519` writes it). The client installs the template only when
// the signature holds under its public key. The key is read from the file named here and never
// printed. Exit status 2 for a wrong command line, 1 when the folder or the key cannot be used
// (nothing is written then).
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "Command.h"
#include "app/models/activity/ActivityTplSigning.h"
#include "app/utils/RegengFiles.h"
#include "platform/crypto/Ed25519.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  std::string key;
  std::string name;
  std::optional<std::int64_t> version;
  std::string folder;
};

bool isTemplateName(const std::string& name) {
  constexpr std::string_view kPrefix = "activity_tpl_";
  if (!name.starts_with(kPrefix) || name.size() == kPrefix.size()) return false;
  for (char c : name.substr(kPrefix.size())) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::optional<std::int64_t> number(const std::string& text) {
  if (text.empty() || text.size() > 15) return std::nullopt;
  std::int64_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::optional<Options> parse(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool valued = a == "--key" || a == "--name" || a == "--version";
    if (valued && i + 1 < args.size()) {
      const std::string& v = args[++i];
      if (a == "--key") o.key = v;
      if (a == "--name") o.name = v;
      if (a == "--version" && !(o.version = number(v))) {
        std::fprintf(stderr, "sign-manifest: the version must be a whole number, not '%s'\n", v.c_str());
        return std::nullopt;
      }
    } else if (!a.starts_with("--") && o.folder.empty()) {
      o.folder = a;
    } else {
      std::fprintf(stderr, "sign-manifest: unexpected argument '%s'\n", a.c_str());
      return std::nullopt;
    }
  }
  if (o.key.empty() || o.name.empty() || !o.version || o.folder.empty()) {
    std::fprintf(stderr, "usage: mjtool sign-manifest --key KEY.pem --name activity_tpl_N --version V FOLDER\n");
    return std::nullopt;
  }
  if (!isTemplateName(o.name)) {
    std::fprintf(stderr, "sign-manifest: '%s' is not a template name (activity_tpl_ and digits)\n", o.name.c_str());
    return std::nullopt;
  }
  return o;
}

int signManifest(const std::vector<std::string>& args) {
  const auto o = parse(args);
  if (!o) return 2;
  const auto key = mj::regeng::readWholeFile(o->key);
  if (!key) {
    std::fprintf(stderr, "sign-manifest: cannot read the key file %s\n", o->key.c_str());
    return 1;
  }
  std::string error;
  const auto manifest = mj::templateManifestOf(o->folder, o->name, *o->version, &error);
  if (!manifest) {
    std::fprintf(stderr, "sign-manifest: %s\n", error.c_str());
    return 1;
  }
  const auto signature = mj::ed25519::sign(*key, *manifest);
  if (!signature) {
    std::fprintf(stderr, "sign-manifest: %s holds no Ed25519 private key (an unencrypted PKCS#8 PEM)\n",
                 o->key.c_str());
    return 1;
  }
  const fs::path folder(o->folder);
  if (!mj::regeng::writeReplacing(folder / std::string(mj::kTplManifestName), *manifest) ||
      !mj::regeng::writeReplacing(folder / std::string(mj::kTplSignatureName), *signature)) {
    std::fprintf(stderr, "sign-manifest: cannot write into %s\n", o->folder.c_str());
    return 1;
  }
  std::printf("%s version %lld: %s and %s written\n", o->name.c_str(), static_cast<long long>(*o->version),
              std::string(mj::kTplManifestName).c_str(), std::string(mj::kTplSignatureName).c_str());
  return 0;
}

const mjtool::Register kSign{{"sign-manifest", "sign an activity template folder's manifest", signManifest}};

}  // namespace
