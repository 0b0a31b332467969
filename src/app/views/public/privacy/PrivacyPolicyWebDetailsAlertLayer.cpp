/*
 * Shows the privacy policy page in a web view inside a framed dialog, with a text giving the
 * address behind it. The frame's button and other callers of close meet in one method, which
 * removes the web view before the base class closes the dialog.
 */
#include "app/views/public/privacy/PrivacyPolicyWebDetailsAlertLayer.h"

#include "app/views/public/DialogParts.h"
#include "app/views/public/privacy/PrivacyPolicyAlertLayer.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/WebView.h"

namespace mj {

void PrivacyPolicyWebDetailsAlertLayer::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  const eng::Size size{kWidth, kHeight};
  auto root = dialogs::openCentred(*this, size, true, false);

  frame_ = AlertFrameNode::create({.title = "", .close = true, .frameSize = size});
  // Needed for the close button, whose click is reported to the frame's target.
  frame_->setTarget(selfAs<PrivacyPolicyWebDetailsAlertLayer>());
  root->addChild(frame_, 0);

  // The text and the web view share this point, so the page covers the text.
  const eng::Vec2 centre{kWidth / 2.0f + 1.0f, kHeight / 2.0f - 13.0f};
  const std::string url = privacyPolicyUrl();
  // Seen where the page opened outside the app.
  address_ = dialogs::label("隐私政策已在浏览器中打开\n" + url, 22, dialogs::kTextColour, eng::TextHAlignment::Center,
                            kWidth * 0.9f);
  address_->setPosition(centre);
  root->addChild(address_, 1);

  web_ = eng::WebView::create();
  web_->setContentSize({kWidth * 0.96f, kHeight * 0.89f});
  web_->setAnchorPoint({0.5f, 0.5f});
  web_->setPosition(centre);
  web_->setScalesPageToFit(true);
  // Returning true lets every load go ahead, links followed inside the page included.
  web_->setOnShouldStartLoading([](eng::WebView&, const std::string&) { return true; });
  web_->setOnDidFinishLoading([](eng::WebView&, const std::string&) {});
  web_->setOnDidFailLoading([](eng::WebView&, const std::string&) {});
  root->addChild(web_, 2);
  // Loading starts last, once the size and callbacks are set, so they apply to the first page too.
  web_->loadURL(url);
}

void PrivacyPolicyWebDetailsAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void PrivacyPolicyWebDetailsAlertLayer::close() {
  // Repeated calls while the dialog is hiding end here.
  if (getHiding()) return;
  // The page is taken away first, so it is gone before the dialog starts to close; the member is
  // null from then on.
  if (web_) {
    web_->removeFromParent();
    web_.reset();
  }
  AlertLayerBase::close();
}

}  // namespace mj
