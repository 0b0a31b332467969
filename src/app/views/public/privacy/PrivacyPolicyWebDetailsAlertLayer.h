#pragma once
// PrivacyPolicyWebDetailsAlertLayer: the full privacy policy, a web page (privacyPolicyUrl()) in
// a web view inside a frame 718 x 548 with a close button and no title, over the dimmer. The web
// view is 96 % as wide and 89 % as high as the frame, centred 13 below and 1 right of the frame's
// middle; it scales pages to fit and lets every link load. Where this build has no embedded
// browser the page opens in the system browser, and the frame shows the address under the view.
// The close button and the back key close it (the web view is removed first); a tap outside
// does not.

#include <memory>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class WebView;
}  // namespace eng

namespace mj {

class PrivacyPolicyWebDetailsAlertLayer : public AlertLayerBase, public FrameNodeDidClickedClose {
 public:
  static constexpr float kWidth = 718.0f;
  static constexpr float kHeight = 548.0f;

  static std::shared_ptr<PrivacyPolicyWebDetailsAlertLayer> create(const Value& = Value()) {
    return makeView<PrivacyPolicyWebDetailsAlertLayer>();
  }
  const char* getDescription() const override { return "PrivacyPolicyWebDetailsAlertLayer"; }
  void init() override;

  void frameNodeDidClickedClose(NodeBase& frame) override;
  // Removes the web view, then hides with the animation.
  void close() override;

  const std::shared_ptr<AlertFrameNode>& getFrameNode() const { return frame_; }
  // Nothing once the dialog began to close.
  const std::shared_ptr<eng::WebView>& getWebView() const { return web_; }
  const std::shared_ptr<eng::Label>& getAddressText() const { return address_; }

 private:
  std::shared_ptr<AlertFrameNode> frame_;
  std::shared_ptr<eng::WebView> web_;
  std::shared_ptr<eng::Label> address_;
};

}  // namespace mj
