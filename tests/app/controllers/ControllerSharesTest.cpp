// The controller's two WeChat shares through the device bridge: the link share's address with
// the channel and its title and description from the game's parameters, the screenshot share's
// captured file, and the toasts of a refused share while WeChat is installed (and none when it
// is not: the bridge reports that itself).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../scenes/SceneTestSupport.h"
#include "app/controllers/ControllerBase.h"
#include "app/utils/bridge/AppMiddleDesktop.h"

namespace mj::scenetest {
namespace {

// Records what the controller asks to share and returns whatever the test has put into answer, so
// both the request and the reaction to it can be checked without WeChat.
class ShareBridge : public AppMiddleManager {
 public:
  struct WebShare {
    std::string url, title, description, thumb;
    int type = 0;
  };
  ShareAnswer share_web2WX(std::string_view url, std::string_view title, std::string_view description,
                           std::string_view thumbPath, int type) override {
    // Copied into strings, because the views may point into buffers that are gone by the time the
    // test reads them.
    web.push_back({std::string(url), std::string(title), std::string(description), std::string(thumbPath), type});
    return answer;
  }
  ShareAnswer share_image2WX(std::string_view imagePath, int type) override {
    images.emplace_back(imagePath);
    imageTypes.push_back(type);
    return answer;
  }
  // This number has to reappear in the shared link as channel=1001.
  std::int64_t device_getChannelId() override { return 1001; }

  ShareAnswer answer;
  std::vector<WebShare> web;
  std::vector<std::string> images;
  std::vector<int> imageTypes;
};

class ControllerSharesTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    auto b = std::make_unique<ShareBridge>();
    // Taken before the move below hands ownership to setAppMiddleMgr. The pointer may be used
    // until TearDown puts the previous bridge back.
    bridge = b.get();
    bridge->init();
    previous_ = setAppMiddleMgr(std::move(b));
    // Starts from the services now in place, so it has to follow SceneTest::SetUp; only gameParam
    // is replaced.
    SceneServices s = sceneServices();
    s.gameParam = [](std::string_view key) -> Value {
      if (key == "shareUrl") return Value("https://mj.example/share");
      if (key == "shareTitle") return Value("一起来打麻将");
      if (key == "shareDescription") return Value("好友约局");
      return Value();
    };
    setSceneServices(s);
    controller = enter("ProbeScene");
    ASSERT_NE(controller, nullptr);
  }
  void TearDown() override {
    // The fixture lets go of the controller before the bridge it used is exchanged, and the base
    // is torn down last, in the reverse order of SetUp.
    controller.reset();
    setAppMiddleMgr(std::move(previous_));
    SceneTest::TearDown();
  }
  ShareBridge* bridge = nullptr;
  std::shared_ptr<ControllerBase> controller;

 private:
  std::unique_ptr<AppMiddleMgr> previous_;
};

TEST_F(ControllerSharesTest, TheLinkShareCarriesTheChannelAndTheGamesTexts) {
  struct Case {
    ShareAnswer answer;
    std::vector<std::string> toasts;
  };
  // The first value says whether the share was accepted, the second whether WeChat is installed.
  // Only refused while installed toasts; a missing second value stays silent like false.
  const Case cases[] = {
      {{true, true}, {}},
      {{false, true}, {"不支持分享到微信"}},
      {{false, false}, {}},  // no WeChat: the bridge answers on the bus
      {{false, std::nullopt}, {}},
  };
  for (const Case& c : cases) {
    bridge->answer = c.answer;
    bridge->web.clear();
    // A new screen for each case, as toasts of the case before would otherwise be counted again.
    controller = enter("ProbeScene");
    controller->shareScreenToWXWeb();
    ASSERT_EQ(bridge->web.size(), 1u);
    // The configured address has no query of its own, so the channel is joined to it with a
    // question mark.
    EXPECT_EQ(bridge->web[0].url, "https://mj.example/share?channel=1001");
    EXPECT_EQ(bridge->web[0].title, "一起来打麻将");
    EXPECT_EQ(bridge->web[0].description, "好友约局");
    EXPECT_EQ(bridge->web[0].thumb, "");
    EXPECT_EQ(bridge->web[0].type, 1) << "to a chat, not the moments";
    frames(1);
    EXPECT_EQ(toastTexts(*controller), c.toasts);
  }
}

TEST_F(ControllerSharesTest, TheScreenshotShareSendsTheCapturedFile) {
  struct Case {
    ShareAnswer answer;
    std::vector<std::string> toasts;
  };
  const Case cases[] = {{{true, true}, {}}, {{false, true}, {"不支持分享图片到微信"}}, {{false, false}, {}}};
  for (const Case& c : cases) {
    bridge->answer = c.answer;
    bridge->images.clear();
    controller = enter("ProbeScene");
    frames(1);
    controller->shareScreenToWX();
    ASSERT_EQ(bridge->images.size(), 1u);
    EXPECT_EQ(std::filesystem::path(bridge->images[0]).filename(), "KOLTCaptureScreen.jpg");
    // The bridge is given only a path, so the picture must really have been written to that place.
    EXPECT_TRUE(std::filesystem::exists(bridge->images[0])) << bridge->images[0];
    // The types are not cleared between the cases, so the newest entry is the one that belongs to
    // this share.
    EXPECT_EQ(bridge->imageTypes.back(), 1);
    frames(1);
    EXPECT_EQ(toastTexts(*controller), c.toasts);
  }
}

}  // namespace
}  // namespace mj::scenetest
