/*
 * Follows a network image from its URL to the picture on screen, with a fake cache that lets the
 * test decide when a download ends. An image whose file is not there yet shows its placeholder,
 * requests a download and listens for a message carrying the URL. store() writes the file and
 * posts that message, and the texture appears on the next frame. The usual order is therefore to
 * make the image, store the picture, step a frame and then look at the sprite. The last test swaps
 * a layout node for such an image.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "UiKitTestSupport.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/NetImage.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrame.h"

namespace mj {
namespace {

// An image cache in the test's folder; downloads finish when the test says so.
struct FakeImageCache : NetImageCache {
  // Hashing turns a URL, with its slashes and colons, into a plain file name. The same URL gives
  // the same path within a run, which is how store() and the image meet at one file.
  std::optional<std::string> getImageFullPathWithUrl(const std::string& url) override {
    if (url.empty()) return std::nullopt;
    return folder + "/" + std::to_string(std::hash<std::string>{}(url)) + ".png";
  }
  bool downloadImage(const std::string& url) override {
    // Records the request and reports it as accepted; no file appears until a test calls store().
    downloads.push_back(url);
    return true;
  }
  // Writes a picture of the size for the URL; `announce` posts the URL as the cache does.
  void store(const std::string& url, int w, int h, bool announce = true) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
    ASSERT_TRUE(eng::saveImageFile(s, *getImageFullPathWithUrl(url), eng::ImageFormat::Png));
    SDL_FreeSurface(s);
    // Posted after the file is written, because a listener may go to the path as soon as it hears
    // the URL. Without the message the picture is simply in the cache already.
    if (announce) sendMsg(url);
  }
  std::string folder;
  std::vector<std::string> downloads;
};

class NetImageTest : public uitest::UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    cache = std::make_shared<FakeImageCache>();
    cache->folder = (tempDir_ / "image").string();
    std::filesystem::create_directories(cache->folder);
    // Installed before a test makes its images, so that their requests reach this cache. TearDown
    // takes it out again before the base class cleans up.
    setNetImageCache(cache);
  }
  void TearDown() override {
    setNetImageCache(nullptr);
    UiKitTest::TearDown();
  }
  std::shared_ptr<NetImage> make(const std::string& url, const std::string& placeholder = "#public_icon_loading.png") {
    auto image = NetImage::create(url, placeholder);
    // The size is set after creation, so the sprite has to be fitted again when the node's size
    // changes.
    image->setContentSize({74, 74});
    scene().addChild(image);
    return image;
  }
  static std::string frameName(const NetImage& image) {
    const auto& frame = image.getSprite()->getSpriteFrame();
    // A sprite may have no frame; an empty name then stands for it instead of a null access.
    return frame ? frame->getName() : "";
  }
  std::shared_ptr<FakeImageCache> cache;
  const std::string kUrl = "http://icon.mahjong.invalid/icon_img/icon_item_b_101.png";
};

TEST_F(NetImageTest, AnEmptyUrlShowsThePlaceholderOrNothing) {
  auto image = make("");
  EXPECT_TRUE(image->getSprite()->isVisible());
  EXPECT_EQ(frameName(*image), "public_icon_loading.png");
  EXPECT_TRUE(cache->downloads.empty());
  auto bare = make("", "");
  EXPECT_FALSE(bare->getSprite()->isVisible());
}

TEST_F(NetImageTest, APictureNotCachedShowsThePlaceholderDownloadsAndIsFittedWhenItArrives) {
  auto image = make(kUrl);
  EXPECT_EQ(frameName(*image), "public_icon_loading.png");
  EXPECT_EQ(cache->downloads, std::vector<std::string>{kUrl});
  // The placeholder is 30 wide and is enlarged to fill 74, a scale of about 2.47.
  EXPECT_FLOAT_EQ(image->getSprite()->getScale(), 74.0f / 30.0f) << "the placeholder is fitted too";
  // The smaller ratio wins, so the whole picture fits with its proportions kept: 74 / 148 = 0.5
  // against 74 / 100 = 0.74. It is drawn 74 by 50, centred at 37, 37.
  cache->store(kUrl, 148, 100);
  EXPECT_EQ(frameName(*image), "public_icon_loading.png") << "the texture loads on the next frame";
  frames(1);
  EXPECT_EQ(image->getSprite()->getContentSize(), (eng::Size{148, 100}));
  EXPECT_FLOAT_EQ(image->getSprite()->getScale(), 0.5f);
  EXPECT_EQ(image->getSprite()->getPosition(), (eng::Vec2{37, 37}));
  EXPECT_EQ(image->getSprite()->getAnchorPoint(), (eng::Vec2{0.5f, 0.5f}));
  EXPECT_EQ(image->msgRegistrationCount(), 0u) << "nothing left to wait for";
}

TEST_F(NetImageTest, ACachedPictureKeepsThePreviousOneUntilItsTextureLoads) {
  // Stored without a message, so the pictures can appear only because their files are found, not
  // because a download was announced.
  cache->store("http://a.invalid/old.png", 20, 20, false);
  cache->store(kUrl, 60, 30, false);
  auto image = make("http://a.invalid/old.png");
  frames(1);
  EXPECT_EQ(image->getSprite()->getContentSize(), (eng::Size{20, 20}));
  image->setUrl(kUrl);
  EXPECT_EQ(image->getSprite()->getContentSize(), (eng::Size{20, 20})) << "no placeholder meanwhile";
  frames(1);
  EXPECT_EQ(image->getSprite()->getContentSize(), (eng::Size{60, 30}));
  EXPECT_TRUE(cache->downloads.empty());
}

TEST_F(NetImageTest, AnEarlierUrlsDownloadNoLongerChangesThePicture) {
  auto image = make("http://a.invalid/first.png");
  image->setUrl(kUrl);
  // The first download ends after the URL has changed. Its file exists and its message is posted,
  // yet the image now waits for kUrl and must ignore both.
  cache->store("http://a.invalid/first.png", 40, 40);
  // Two frames, one more than a texture needs, so a wrong picture would have shown by now.
  frames(2);
  EXPECT_EQ(frameName(*image), "public_icon_loading.png");
  cache->store(kUrl, 50, 50);
  frames(1);
  EXPECT_EQ(image->getSprite()->getContentSize(), (eng::Size{50, 50}));
}

TEST_F(NetImageTest, TwoImagesOfOneUrlBothShowItAndAFailedDownloadKeepsThePlaceholder) {
  auto a = make(kUrl);
  auto b = make(kUrl);
  // One message serves both images, so the first listener must not use it up.
  cache->store(kUrl, 74, 74);
  frames(1);
  EXPECT_EQ(a->getSprite()->getContentSize(), (eng::Size{74, 74}));
  EXPECT_EQ(b->getSprite()->getContentSize(), (eng::Size{74, 74}));

  auto failed = make("http://a.invalid/missing.png");
  frames(30);  // nothing is ever announced
  EXPECT_EQ(frameName(*failed), "public_icon_loading.png");
}

TEST_F(NetImageTest, AGreyedImageStaysGreyWhenItsPictureArrives) {
  auto image = make(kUrl);
  // Greyed while the placeholder shows; the state has to outlast the change of picture, not just
  // be set on the current one.
  setGray(*image, true);
  EXPECT_TRUE(image->getSprite()->isGrey());
  cache->store(kUrl, 30, 30);
  frames(1);
  EXPECT_EQ(image->getSprite()->getContentSize(), (eng::Size{30, 30}));
  EXPECT_TRUE(image->getSprite()->isGrey());
}

TEST_F(NetImageTest, ANodeWithoutASizeShowsThePictureAtItsNaturalSizeOnItsOrigin) {
  // With no size to fit into, the scale stays 1 and the sprite sits at the origin instead of at a
  // centre.
  auto image = NetImage::create("", "#public_head_frame_3.png");
  EXPECT_EQ(image->getSprite()->getPosition(), (eng::Vec2{0, 0}));
  EXPECT_FLOAT_EQ(image->getSprite()->getScale(), 1.0f);
  EXPECT_EQ(image->getSprite()->getContentSize(), (eng::Size{90, 90}));
  // The placeholder name applies from the next time one is needed.
  image->setDefaultSpriteName("#public_red_point.png");
  EXPECT_EQ(frameName(*image), "public_head_frame_3.png");
  image->setUrl("");
  EXPECT_EQ(frameName(*image), "public_red_point.png");
  image->setSpriteFrame(nullptr);
  EXPECT_FALSE(image->getSprite()->isVisible());
}

TEST_F(NetImageTest, CleanupStopsTheListening) {
  auto image = make(kUrl);
  EXPECT_EQ(image->msgRegistrationCount(), 1u);
  // The local handle keeps the image alive, so the listening ends through cleanup, not
  // destruction. The file and message that follow then change nothing.
  image->removeFromParent();
  EXPECT_EQ(image->msgRegistrationCount(), 0u);
  cache->store(kUrl, 10, 10);
  frames(1);
  EXPECT_EQ(frameName(*image), "public_icon_loading.png");
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

// Unequal numbers are used for the x and y values, so that a swapped pair would show.
TEST_F(NetImageTest, ALayoutNodeIsReplacedByANetworkImageInItsPlace) {
  auto parent = eng::Node::create();
  scene().addChild(parent);
  auto old = eng::Sprite::create();
  old->setContentSize({80, 60});
  old->setPosition(30, 40);
  old->setScale(2, 3);
  old->setAnchorPoint({0.1f, 0.9f});
  old->setRotation(45);
  old->setOpacity(90);
  parent->addChild(old, 4, "Image_icon");
  // Looked up once before the swap, so that a result remembered from here would come back below as
  // the old node.
  findViewByName(*parent, "Image_icon");

  auto image = convertLayoutNodeToNetImage(old, kUrl);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(old->getParent(), nullptr);
  EXPECT_EQ(findViewByName(*parent, "Image_icon"), image);
  EXPECT_EQ(image->getLocalZOrder(), 4);
  EXPECT_EQ(image->getPosition(), (eng::Vec2{30, 40}));
  EXPECT_FLOAT_EQ(image->getScaleY(), 3);
  EXPECT_EQ(image->getAnchorPoint(), (eng::Vec2{0.1f, 0.9f}));
  EXPECT_FLOAT_EQ(image->getRotation(), 45);
  EXPECT_EQ(image->getOpacity(), 90);
  // No size was passed, so the old node's own size is taken over. The next case passes one, which
  // is used instead.
  EXPECT_EQ(image->getContentSize(), (eng::Size{80, 60}));
  EXPECT_EQ(image->getUrl(), kUrl);
  EXPECT_EQ(image->getDefaultSpriteName(), kDefaultLoadImage);

  auto other = eng::Node::create();
  parent->addChild(other, 0, "Image_other");
  EXPECT_EQ(convertLayoutNodeToNetImage(other, kUrl, eng::Size{10, 10}, "#public_red_point.png")->getContentSize(),
            (eng::Size{10, 10}));
  // The image takes over a place under a parent; without one there is nowhere to put it, and the
  // result is null.
  EXPECT_EQ(convertLayoutNodeToNetImage(eng::Node::create(), kUrl), nullptr) << "a node without a parent";
}

}  // namespace
}  // namespace mj
