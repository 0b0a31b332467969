#pragma once
// A headless engine with the kit's atlas loaded and its click sound recorded, and a few helpers
// the kit's tests share.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/UiKit.h"
#include "engine/EngineFixture.h"
#include "engine/nodes/LayerColor.h"
#include "support/ScreenProbe.h"

namespace mj::uitest {

inline constexpr const char* kClick = "sound/click.mp3";

// An image cache that holds nothing and downloads nothing (the tests' default, so no view
// reaches for the network).
struct OfflineImageCache : NetImageCache {
  std::optional<std::string> getImageFullPathWithUrl(const std::string&) override { return std::nullopt; }
  bool downloadImage(const std::string& url) override {
    downloads.push_back(url);
    return false;
  }
  std::vector<std::string> downloads;
};

class UiKitTest : public engtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    screenProbe_.emplace(headless(), tempDir_);
    initFontRegistry();
    ASSERT_TRUE(addPVRSpriteFrames("texture/public.plist"));
    UiKitServices services;
    services.playEffect = [this](const std::string& path) { sounds_.push_back(path); };
    services.deviceSeconds = [this] { return clock_; };
    setUiKitServices(services);
    setNetImageCache(offlineImages_);
    seedGlobalRandom(7);
  }
  void TearDown() override {
    setNetImageCache(nullptr);
    setUiKitServices({});
    EngineTest::TearDown();
  }

  // Touches in scene coordinates.
  void press(eng::Vec2 p) { headless().touchBegan(p); }
  void drag(eng::Vec2 p) { headless().touchMoved(p); }
  void release(eng::Vec2 p) { headless().touchEnded(p); }
  void tap(eng::Vec2 p) { headless().tap(p); }
  // The running scene seen and touched as the driver sees and touches a client's.
  testing::ScreenProbe& screenProbe() { return *screenProbe_; }
  // Taps a node where it is drawn, then lets the frame pass that answers the touch.
  void tapNode(const eng::Node& node) {
    screenProbe().tap(node);
    frames(1);
  }
  // The world position of a node's centre.
  static eng::Vec2 centreOf(const eng::Node& node) {
    const eng::Size s = node.getContentSize();
    return node.convertToWorldSpace({s.width / 2.0f, s.height / 2.0f});
  }
  // Lets the nodes just added enter (the engine delivers the entry transition at once).
  void settle() { frames(1); }
  // Runs the scene's frames for `seconds` of its clock.
  void wait(double seconds) { screenProbe().wait(seconds); }

  std::optional<testing::ScreenProbe> screenProbe_;
  std::vector<std::string> sounds_;
  std::int64_t clock_ = 1700000000;
  std::shared_ptr<OfflineImageCache> offlineImages_ = std::make_shared<OfflineImageCache>();
};

// A node that claims every touch it is asked about (it stands below the view under test) and
// counts what it heard.
class TouchCatcher {
 public:
  explicit TouchCatcher(eng::Node& parent, int z = -100);
  int began = 0;
  int ended = 0;
  std::shared_ptr<eng::Node> node;
};

}  // namespace mj::uitest
