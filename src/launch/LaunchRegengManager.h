#pragma once
// LaunchRegengManager: the hot-update folder (the writable path followed by "regeng/") and the
// resource version in use.
//
// An installed folder holds the verified files of one resource version and, written last, the
// record RegengInfo.txt: {"appVersion": text, "resVersion": number, "files": [{name, md5, size}]}.
// A download goes to "regeng_download/" and becomes the installed folder only once it is
// complete (its own RegengInfo.txt written last), so a half-finished update is never used.
//
// The boot rule (boot()):
//  1. a complete download waiting in "regeng_download/" for this app version, newer than the
//     shipped resources, replaces the installed folder (any other complete download is deleted);
//  2. the installed folder is discarded when its record is missing or unreadable, names another
//     app version than the running one, holds a resource version not newer than the shipped one,
//     or lists a file that is missing or of another size;
//  3. a folder that stays is put in front of the search paths (its "res/" sub-folder first, then
//     the folder itself) and its resource version becomes kResVersion.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/utils/RegengFiles.h"

namespace eng {
class FileUtils;
}

namespace mj {

class LaunchRegengManager {
 public:
  enum class BootOutcome {
    kNone,        // no hot update installed
    kInstalled,   // the installed folder is in use
    kPromoted,    // a complete download was installed and is in use
    kAppVersion,  // discarded: made for another app version
    kNotNewer,    // discarded: resource version not newer than the shipped one
    kDamaged,     // discarded: record unreadable or files missing
  };
  struct BootResult {
    BootOutcome outcome = BootOutcome::kNone;
    std::int64_t resVersion = 0;
  };

  // `writablePath` ends in "/".
  void setWritablePath(std::string writablePath);
  const std::string& writablePath() const { return writablePath_; }

  std::string getRegengDirectory() const;
  std::string getDownloadDirectory() const;

  BootResult boot(std::string_view appVersion, std::int64_t shippedResVersion);
  // Puts the installed folder's search paths in front of `files`' paths (nothing when no folder
  // is in use).
  void applySearchPaths(eng::FileUtils& files) const;
  // The folders boot() puts in front, in their resulting order.
  std::vector<std::string> regengSearchPaths() const;
  bool isInstalled() const { return installed_; }

  // Installs the complete download in "regeng_download/" now; false (nothing changed) when it
  // is not complete. A complete download for another app version than boot()'s, or not newer
  // than the shipped resources, is deleted instead.
  bool promoteDownload();
  // The installed record, when a folder is in use.
  const std::optional<RegengInfo>& installedInfo() const { return info_; }

  // kResVersion: the shipped resource version, raised by an installed hot update.
  std::int64_t getResVersion() const { return resVersion_; }
  std::int64_t shippedResVersion() const { return shippedResVersion_; }

  // Deletes the installed folder and any download (the debug panel's "clear" button).
  void clearRegeng();

 private:
  std::optional<RegengInfo> readInfo(const std::string& folder) const;
  bool filesPresent(const std::string& folder, const RegengInfo& info) const;

  std::string writablePath_;
  std::string appVersion_;
  std::int64_t shippedResVersion_ = 0;
  std::int64_t resVersion_ = 0;
  bool installed_ = false;
  std::optional<RegengInfo> info_;
};

}  // namespace mj
