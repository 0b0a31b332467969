#include "app/startup/StartupStepsUiKit.h"

#include <memory>
#include <string>

#include "app/StartupOrder.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/network/DownloadManager.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/UiKit.h"
#include "app/utils/AudioManager.h"
#include "app/utils/DebugTrace.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "engine/files/FileUtils.h"

namespace mj {
namespace {

// The image helpers' downloads (checkDownloadImage) go to the download manager's cache, as the
// kit's network images do.
class CacheImageService : public ImageDownloadService {
 public:
  bool isImageStored(const std::string& url) override {
    const auto path = DownloadManager::getInstance().getImageFullPathWithUrl(url);
    return path && eng::FileUtils::instance().isFileExist(*path);
  }
  bool downloadImage(const std::string& url) override { return DownloadManager::getInstance().downloadImage(url); }
};

}  // namespace

void installUiKitStartupStep(StartupSequence& sequence, UiKitStepOptions options) {
  sequence.install(StartupStep::kUiKit, [options = std::move(options)] {
    guardedCall("start-up step uiKit", [&options] {
      UiKitServices services;
      services.audioFileSuffix =
          options.audioFileSuffix ? options.audioFileSuffix() : gAppMiddleMgr().getAudioFileSuffix();
      services.playEffect = [](const std::string& path) { gAudioMgr().playEffect(path); };
      // The other services keep their defaults: the display factories' atlas loader (until the
      // scene controllers bind theirs), the system clock and the app's shared generator.
      setUiKitServices(std::move(services));
      setNetImageCache(nullptr);
      setImageDownloadService(std::make_shared<CacheImageService>());
    });
  });
}

}  // namespace mj
