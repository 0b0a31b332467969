/*
 * Fetches a picture through the image cache and shows it in one child sprite fitted to the node.
 * setUrl first drops the node's bus listeners, then hands a cached file to asyncShowImage, or
 * shows the placeholder and lets loadImage listen for the download and start it. A finished
 * download also goes through asyncShowImage, whose message under the file's path leads to
 * showSource. All nodes share one cache slot, so a replaced cache serves their next lookups.
 */
#include "app/uikit/NetImage.h"

#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/network/DownloadManager.h"
#include "engine/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace mj {
namespace {

class DownloadManagerCache : public NetImageCache {
 public:
  std::optional<std::string> getImageFullPathWithUrl(const std::string& url) override {
    return DownloadManager::getInstance().getImageFullPathWithUrl(url);
  }
  bool downloadImage(const std::string& url) override { return DownloadManager::getInstance().downloadImage(url); }
};

std::shared_ptr<NetImageCache>& cacheSlot() {
  static std::shared_ptr<NetImageCache> cache;
  return cache;
}

bool fileExists(const std::string& path) { return eng::FileUtils::instance().isFileExist(path); }

}  // namespace

void setNetImageCache(std::shared_ptr<NetImageCache> cache) { cacheSlot() = std::move(cache); }

NetImageCache& netImageCache() {
  // An empty slot, at first use or after a null cache was set, is filled here, so the dereference
  // below has an object. The reference holds only until setNetImageCache replaces the cache.
  if (!cacheSlot()) cacheSlot() = std::make_shared<DownloadManagerCache>();
  return *cacheSlot();
}

NetImage::NetImage(std::string url, std::string defaultSpriteName)
    : url_(std::move(url)), defaultSpriteName_(std::move(defaultSpriteName)) {
  setAnchorPoint({0.5f, 0.5f});
  ensureSprite();
}

void NetImage::init() { setUrl(url_); }

void NetImage::ensureSprite() {
  if (sprite_) return;
  sprite_ = eng::Sprite::create();
  addChild(sprite_);
  if (isGray(*this)) {
    // The node's grey flag is already set: the new picture takes it over.
    sprite_->setGrey(true);
  }
}

void NetImage::setUrl(const std::string& url) {
  // Comes before any new registration, since it would remove those too.
  unregAllMsg(*this);
  url_ = url;
  if (url.empty()) {
    showDefaultSprite();
    return;
  }
  // A path alone is no hit, because the cache also names files that do not exist yet; hence the
  // file check.
  const std::optional<std::string> path = netImageCache().getImageFullPathWithUrl(url);
  if (path && fileExists(*path)) {
    // The current picture stays until the cached one is loaded.
    asyncShowImage(*path);
    return;
  }
  showDefaultSprite();
  loadImage(url);
}

void NetImage::showDefaultSprite() {
  if (defaultSpriteName_.empty()) {
    setSpriteFrame(nullptr);
  } else {
    showSource(defaultSpriteName_);
  }
}

void NetImage::loadImage(const std::string& url) {
  // Registered before downloadImage is called, so an announcement sent during that call is not
  // missed.
  regMsg(
      *this,
      [this, url](const MsgEvent&) {
        // The listener serves one announcement. If the file is still absent afterwards, the
        // placeholder stays.
        unregMsg(*this, url);
        const std::optional<std::string> path = netImageCache().getImageFullPathWithUrl(url);
        if (path && fileExists(*path)) asyncShowImage(*path);
      },
      url);
  netImageCache().downloadImage(url);
}

void NetImage::asyncShowImage(const std::string& path) {
  if (!fileExists(path)) return;
  regMsg(
      *this,
      [this, path](const MsgEvent&) {
        unregMsg(*this, path);
        // A frame may have passed since the first check, so the file is looked for again.
        if (fileExists(path)) showSource(path);
      },
      path);
  // The texture is loaded at the start of the next frame and announced under its path.
  eng::Director::instance().scheduler().performInNextFrame([path] {
    eng::Director& director = eng::Director::instance();
    // Only the preload depends on a running director; the message goes out either way. The
    // callback captures the path and not the node, so it does not need the node to be alive.
    if (director.isStarted()) director.textureCache().addImage(path);
    sendMsg(path);
  });
}

void NetImage::showSource(const std::string& source) {
  ensureSprite();
  // Read before the sprite is initialised again, so that a grey set on the sprite itself is
  // carried over too.
  const bool grey = sprite_->isGrey();
  sprite_->initWithSource(source);
  sprite_->setGrey(grey || isGray(*this));
  sprite_->setVisible(true);
  updateLayout();
}

void NetImage::setSpriteFrame(const std::shared_ptr<eng::SpriteFrame>& frame) {
  ensureSprite();
  if (!frame) {
    // The sprite is hidden, not removed; the next frame or source makes it visible again.
    sprite_->setVisible(false);
  } else {
    sprite_->setSpriteFrame(frame);
    sprite_->setVisible(true);
    if (isGray(*this)) sprite_->setGrey(true);
  }
  updateLayout();
}

void NetImage::setContentSize(eng::Size size) {
  NodeBase::setContentSize(size);
  updateLayout();
}

void NetImage::updateLayout() {
  if (!sprite_) return;
  const eng::Size node = getContentSize();
  sprite_->setAnchorPoint({0.5f, 0.5f});
  sprite_->setPosition(node.width / 2.0f, node.height / 2.0f);
  // The picture's own size (a placeholder's known size when it is missing).
  eng::Size picture = sprite_->getContentSize();
  // The smaller ratio keeps the whole picture inside: a 200x200 picture in a 100x50 node gets
  // min(0.5, 0.25) = 0.25 and is drawn 50x50. Small pictures are enlarged the same way. The test
  // for positive sizes also keeps the division from a zero divisor.
  if (node.width > 0 && node.height > 0 && picture.width > 0 && picture.height > 0) {
    sprite_->setScale(std::min(node.width / picture.width, node.height / picture.height));
  } else {
    sprite_->setScale(1.0f);
  }
}

void NetImage::onCleanup() { unregAllMsg(*this); }

std::shared_ptr<NetImage> convertLayoutNodeToNetImage(const std::shared_ptr<eng::Node>& node, const std::string& url,
                                                      std::optional<eng::Size> size, const std::string& defaultImage) {
  if (!node || !node->getParent()) return nullptr;
  eng::Node* parent = node->getParent();
  auto image = NetImage::create(url, defaultImage);
  image->setPosition(node->getPosition());
  image->setScale(node->getScaleX(), node->getScaleY());
  image->setAnchorPoint(node->getAnchorPoint());
  image->setRotation(node->getRotation());
  image->setOpacity(node->getOpacity());
  image->setContentSize(size.value_or(node->getContentSize()));
  const std::string name = node->getName();
  parent->addChild(image, node->getLocalZOrder(), name);
  // The parent's lookup remembers nodes by name, so its entry is pointed at the image before the
  // old node goes.
  cacheViewByName(*parent, name, image);
  node->removeFromParent();
  return image;
}

}  // namespace mj
