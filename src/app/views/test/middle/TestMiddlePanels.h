#pragma once
// Debug panels that call the device bridge with fixed test arguments, one operation a button,
// and as a rule toast the answer:
//   TestMiddleDeviceLayer   calling the service line, the camera, vibration, and the device's
//                           information in a dialog over the buttons
//   TestMiddlePayLayer      the native payment, one button per pay type
//   TestMiddleShareLayer    sharing to WeChat and QQ, installing and detecting a package
//   TestMiddleStLayer       the outside analytics SDK (the bridge's st_ operations)
//   TestMiddleWebViewLayer  the engine's web view (the phones only)
//   TestPasteboardLayer     the clipboard
//   TestPushLayer           the push token, the alias, the normal and weighted push tags and
//                           local notifications
// On the desktop the desktop bridge answers (mostly "not supported"); the panels say so on screen.

#include <memory>
#include <string>
#include <vector>

#include "app/utils/MsgBus.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "app/views/test/TestLayerBase.h"

namespace eng {
class EditBox;
}

namespace mj {

// A vertical column of text buttons (font 32) with their handlers, and the desktop note.
class TestMiddleButtonsLayer : public TestLayerBase {
 public:
  static constexpr const char* kDesktopNote = "桌面版：这些功能由桌面设备桥回答，在手机上才有实际效果";
  using TestLayerBase::TestLayerBase;
  const char* getDescription() const override { return "TestMiddleButtonsLayer"; }
  void init() override;
  // The column's buttons, in order.
  const std::vector<std::shared_ptr<RZButton>>& getButtons() const { return buttons_; }

 protected:
  std::shared_ptr<RZButton> addButton(const std::string& title, std::function<void()> handler);
  float nextY() const { return nextY_; }

 private:
  std::vector<std::shared_ptr<RZButton>> buttons_;
  float nextY_ = 0.0f;
};

class TestMiddleDeviceLayer : public TestMiddleButtonsLayer {
 public:
  static constexpr const char* kViewName = "test.middle.TestMiddleDeviceLayer";
  static constexpr const char* kServiceNumber = "10086";
  using TestMiddleButtonsLayer::TestMiddleButtonsLayer;
  const char* getDescription() const override { return "TestMiddleDeviceLayer"; }
  void init() override;
  // The dialog's text: a line break, then one line per device value.
  static std::string deviceInfoText();
};

class TestMiddlePayLayer : public TestMiddleButtonsLayer {
 public:
  static constexpr const char* kViewName = "test.middle.TestMiddlePayLayer";
  using TestMiddleButtonsLayer::TestMiddleButtonsLayer;
  const char* getDescription() const override { return "TestMiddlePayLayer"; }
  void init() override;
  // Starts a native payment of the pay type; the toast when no order id came back.
  void pay(int payType, const std::string& unsupported);
};

class TestMiddleShareLayer : public TestMiddleButtonsLayer {
 public:
  static constexpr const char* kViewName = "test.middle.TestMiddleShareLayer";
  static constexpr const char* kTestLink = "https://www.example.com/";
  static constexpr const char* kPackageId = "com.rovan.tuk";
  using TestMiddleButtonsLayer::TestMiddleButtonsLayer;
  const char* getDescription() const override { return "TestMiddleShareLayer"; }
  void init() override;
  static std::string thumbnailPath();
  static std::string testPackageUrl();
};

class TestMiddleStLayer : public TestMiddleButtonsLayer {
 public:
  static constexpr const char* kViewName = "test.middle.TestMiddleStLayer";
  static constexpr std::int64_t kTestSource = 10001;
  using TestMiddleButtonsLayer::TestMiddleButtonsLayer;
  const char* getDescription() const override { return "TestMiddleStLayer"; }
  void init() override;
};

class TestMiddleWebViewLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.middle.TestMiddleWebViewLayer";
  static constexpr const char* kNoWebView = "桌面版没有网页视图：新建不会打开网页";
  explicit TestMiddleWebViewLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestMiddleWebViewLayer"; }
  void init() override;
  void newOnClicked();
  void reloadOnClicked();
  void removeOnClicked();
  const std::vector<std::shared_ptr<eng::Node>>& getWebViews() const { return webViews_; }

 private:
  std::shared_ptr<TestInputNode> url_;
  std::vector<std::shared_ptr<eng::Node>> webViews_;
};

class TestPasteboardLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.middle.TestPasteboardLayer";
  explicit TestPasteboardLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestPasteboardLayer"; }
  void init() override;
  void copyOnClicked();
  void pasteOnClicked();
  const std::shared_ptr<eng::Label>& getTextLabel() const { return text_; }

 private:
  std::shared_ptr<eng::Label> text_;
};

// A labelled input followed by up to two text buttons (font 28) that get the input's edit box.
class TestInputButtonGroupNode : public NodeBase {
 public:
  using Handler = std::function<void(eng::EditBox& box)>;
  const char* getDescription() const override { return "TestInputButtonGroupNode"; }
  const std::shared_ptr<TestInputNode>& getInputNode() const { return input_; }
  std::vector<std::shared_ptr<RZButton>> buttons;

 private:
  friend class TestPushLayer;
  std::shared_ptr<TestInputNode> input_;
};

class TestPushLayer : public TestLayerBase, public MsgListener {
 public:
  static constexpr const char* kViewName = "test.middle.TestPushLayer";
  static constexpr const char* kNoToken = "注册PushSDK失败，无法获取设备码";
  explicit TestPushLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestPushLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  static std::shared_ptr<TestInputButtonGroupNode> newInputButtonGroupNode(
      const std::string& title, float width, const std::string& text, const std::string& first,
      TestInputButtonGroupNode::Handler firstHandler, const std::string& second = {},
      TestInputButtonGroupNode::Handler secondHandler = {});

  void copyToken(eng::EditBox& box);
  // The tag buttons: the operation with the typed text, or "请先输入标签".
  void tagOperation(eng::EditBox& box, void (AppMiddleMgr::*operation)(std::string_view));
  void pushLocalOnClicked();
  void clearLocalOnClicked();
  void handleResult(std::string_view event, const Value& data);

  std::string getTagsText() const;
  std::string getWeightedTagsText() const;
  const std::shared_ptr<TestInputNode>& getTokenInput() const { return token_->getInputNode(); }
  const std::shared_ptr<TestInputNode>& getTagInput() const { return tags_->getInputNode(); }
  const std::shared_ptr<TestInputNode>& getWeightedTagInput() const { return weighted_->getInputNode(); }
  const std::shared_ptr<TestInputNode>& getTitleInput() const { return title_; }
  const std::shared_ptr<TestInputNode>& getContentInput() const { return content_; }
  const std::shared_ptr<TestInputNode>& getDelayInput() const { return delay_; }

 private:
  std::shared_ptr<TestInputButtonGroupNode> token_;
  std::shared_ptr<TestInputButtonGroupNode> tags_;
  std::shared_ptr<TestInputButtonGroupNode> weighted_;
  std::shared_ptr<eng::Label> tagsLabel_;
  std::shared_ptr<eng::Label> weightedLabel_;
  std::shared_ptr<TestInputNode> title_;
  std::shared_ptr<TestInputNode> content_;
  std::shared_ptr<TestInputNode> delay_;
};

}  // namespace mj
