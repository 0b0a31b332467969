#pragma once
// NetImage: a picture that lives on a server (item and title icons, activity pictures, head
// pictures, table backgrounds). It shows the cached copy when the image cache holds one, else
// its placeholder while the cache downloads the picture, and swaps the picture in when the
// download has finished. The picture is fitted into the node's size without distortion, centred
// (a node without a size shows it at its natural size, centred on the node's origin).
//
// The node listens on the app's bus under the URL (the cache announces a finished download
// under it) and under the picture's local path (the node announces its own texture load, done
// on the next frame, under it). A new URL drops both, so an earlier URL's download or load can
// no longer change the picture. The node's grey flag (setGray) stays with its picture across
// changes.

#include <memory>
#include <optional>
#include <string>

#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"

namespace eng {
class Sprite;
class SpriteFrame;
}  // namespace eng

namespace mj {

// The image cache as NetImage uses it (the network client's DownloadManager by default).
class NetImageCache {
 public:
  virtual ~NetImageCache() = default;
  // The local path of the URL's picture (it need not exist yet); nothing for an empty URL or
  // one that cannot be cached.
  virtual std::optional<std::string> getImageFullPathWithUrl(const std::string& url) = 0;
  // Starts a download (one per file at a time); false when none can be made.
  virtual bool downloadImage(const std::string& url) = 0;
};
// Replaces the cache of every NetImage (nothing: back to the download manager).
void setNetImageCache(std::shared_ptr<NetImageCache> cache);
NetImageCache& netImageCache();

class NetImage : public NodeBase, public MsgListener {
 public:
  static std::shared_ptr<NetImage> create(const std::string& url = {}, const std::string& defaultSpriteName = {}) {
    return makeView<NetImage>(url, defaultSpriteName);
  }
  NetImage(std::string url, std::string defaultSpriteName);
  const char* getDescription() const override { return "NetImage"; }
  // Applies the URL given at construction.
  void init() override;

  // Shows the picture of a new URL (see the header comment).
  void setUrl(const std::string& url);
  const std::string& getUrl() const { return url_; }
  const std::shared_ptr<eng::Sprite>& getSprite() const { return sprite_; }
  const std::string& getDefaultSpriteName() const { return defaultSpriteName_; }
  // Used from the next time a placeholder is needed.
  void setDefaultSpriteName(std::string name) { defaultSpriteName_ = std::move(name); }
  // Sets the node's size and fits the picture again.
  void setContentSize(eng::Size size) override;
  // Shows a frame, or hides the picture without one.
  void setSpriteFrame(const std::shared_ptr<eng::SpriteFrame>& frame);

  // The steps of setUrl, public for the views built on it.
  void loadImage(const std::string& url);
  void asyncShowImage(const std::string& path);
  void showDefaultSprite();
  void updateLayout();

  void onCleanup() override;

 private:
  // Shows a named picture ("#frame" or a file; a missing one draws the engine's placeholder).
  void showSource(const std::string& source);
  void ensureSprite();

  std::string url_;
  std::string defaultSpriteName_;
  std::shared_ptr<eng::Sprite> sprite_;
};

// Replaces a node of a layout file by a network image of `url` (placeholder `defaultImage`):
// the image takes the node's parent, depth, position, scale, anchor, rotation, opacity and
// name, and `size` or else the node's content size; the parent's name lookup then finds it.
// Nothing (and the node kept) without a parent.
inline constexpr const char* kDefaultLoadImage = "image/icon_default/icon_default_load.png";
std::shared_ptr<NetImage> convertLayoutNodeToNetImage(const std::shared_ptr<eng::Node>& node, const std::string& url,
                                                      std::optional<eng::Size> size = std::nullopt,
                                                      const std::string& defaultImage = kDefaultLoadImage);

}  // namespace mj
