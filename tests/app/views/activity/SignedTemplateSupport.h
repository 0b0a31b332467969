#pragma once
// Activity templates as a publisher makes them, for tests: a key pair of the tests' own (its
// public half given to the client while a test runs), template folders installed as a finished
// download leaves them (the files, the signed manifest, its signature and the record), and the
// same files published on a loopback resource server.

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "app/models/activity/ActivityManager.h"
#include "app/models/activity/ActivityTplSigning.h"
#include "launch/LaunchConfig.h"
#include "launch/LaunchRegengManager.h"
#include "launch/LaunchRegengUpdater.h"
#include "platform/crypto/Ed25519.h"
#include "platform/crypto/Md5.h"
#include "platform/zlib/ZlibInflate.h"

namespace mj::testing {

inline const ed25519::KeyPair& templatePublisherKeys() {
  static const ed25519::KeyPair keys = *ed25519::generate();
  return keys;
}

// The client trusts the tests' publisher while it lives.
struct TrustTestPublisher {
  TrustTestPublisher() { setActivityTemplateKey(templatePublisherKeys().publicKeyPem); }
  ~TrustTestPublisher() { resetActivityTemplateKey(); }
};

using TemplateFiles = std::map<std::string, std::string>;

// The zlib manifest of `files` for template `tplId` at `version`.
inline std::string templateManifest(std::int64_t tplId, std::int64_t version, const TemplateFiles& files) {
  RegengManifest m;
  m.appVersion = ActivityManager::templateName(tplId);
  m.resVersion = version;
  for (const auto& [name, bytes] : files)
    m.files.push_back({name, md5Hex(bytes), static_cast<std::int64_t>(bytes.size())});
  return zlibDeflate(regengManifestJson(m));
}

inline std::string signedByTestPublisher(const std::string& manifest) {
  return *ed25519::sign(templatePublisherKeys().privateKeyPem, manifest);
}

// Template `tplId` installed in the writable area as a finished, verified download leaves it.
inline void installSignedTemplate(std::int64_t tplId, const TemplateFiles& files, std::int64_t version = 1) {
  namespace fs = std::filesystem;
  const fs::path folder = ActivityManager::templateFolder(tplId);
  for (const auto& [name, bytes] : files) {
    fs::create_directories((folder / name).parent_path());
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
  const std::string manifest = templateManifest(tplId, version, files);
  std::ofstream(folder / std::string(kTplManifestName), std::ios::binary) << manifest;
  std::ofstream(folder / std::string(kTplSignatureName), std::ios::binary) << signedByTestPublisher(manifest);
  RegengInfo info{ActivityManager::templateName(tplId), version, parseRegengManifest(manifest).manifest.files};
  std::ofstream(folder / std::string(kRegengInfoFileName), std::ios::binary) << formatRegengInfo(info);
}

}  // namespace mj::testing
