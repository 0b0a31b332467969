/*
 * Puts two buttons on one spot over a banner and shows the one the record's commentFlag calls for.
 * Going to the market app stamps leftAt_; the next return to the foreground consumes the stamp and
 * compares the stay with the record's time. A long enough stay writes the flag to the panel's
 * record, the settings and the manager, then swaps the buttons. Both message handlers are
 * registered when the enter transition finishes and dropped when the exit transition starts.
 */
#include "app/views/activity/ActivityCommentGuideLayer.h"

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/st/STManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/RZButton.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "app/views/activity/ActivityPicActionLayer.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {

void ActivityCommentGuideLayer::init() {
  setContentSize(size_);
  record_ = gMgr().getActivityManager().getCommentGuideInfo();
  // An empty map stands in for a missing record, so the flag reads as 0 and the go button is the
  // one shown.
  if (!record_.isMap()) record_ = Value::map();
  auto bg = newScale9Sprite("#public_alert_inner_bg.png", size_.width / 2.0f, size_.height / 2.0f, size_);
  addChild(bg, 0);
  banner_ = NetImage::create(NetImageUrl(record_["banner"].asString()), ActivityPicActionLayer::kPlaceholder);
  banner_->setAnchorPoint({0.5f, 0.5f});
  banner_->setContentSize({size_.width - 24.0f, size_.height - 4.0f});
  banner_->setPosition(size_.width / 2.0f, size_.height / 2.0f);
  addChild(banner_, 1);
  go_ = dialogs::button(*this, kNewYellowButton, kGoTitle, std::nullopt, &ActivityCommentGuideLayer::goOnClicked);
  claim_ =
      dialogs::button(*this, kNewYellowButton, kClaimTitle, std::nullopt, &ActivityCommentGuideLayer::claimOnClicked);
  for (const auto& [button, name] : {std::pair{go_, "commentGo"}, std::pair{claim_, "commentClaim"}}) {
    if (!button) continue;
    button->setName(name);
    // Both buttons hang by their lower-right corner, so they line up even if their widths differ;
    // in a panel 676 wide that corner is at x 620.
    button->setAnchorPoint({1.0f, 0.0f});
    button->setPosition(size_.width - 56.0f, 36.0f);
    addChild(button, 2);
  }
  showButtons();
}

void ActivityCommentGuideLayer::showButtons() {
  // Only the value 1 offers the claim; any other value keeps the go button.
  const bool claimable = record_["commentFlag"].asInt(0) == 1;
  if (go_) go_->setVisible(!claimable);
  if (claim_) claim_->setVisible(claimable);
}

void ActivityCommentGuideLayer::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  dialogs::listen(*this, "APP_ENTER_FOREGROUND_EVENT", &ActivityCommentGuideLayer::handleEnterForeground);
  dialogs::listen(*this, "responseGetCommentAward", &ActivityCommentGuideLayer::handleCommentAward);
}

void ActivityCommentGuideLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  NodeBase::onExitTransitionStart();
}

void ActivityCommentGuideLayer::goOnClicked(RZButton&) {
  gRZSTMgr().stLECommentGuideLayerClicked(Value(kGoTitle));
  // Cleared before the launch is tried, so a missing actionInfo or a refused launch leaves no
  // stamp and the next foreground event is ignored.
  leftAt_ = 0;
  const Value& action = record_["actionInfo"];
  if (!action.isMap()) return;
  if (gAppMiddleMgr().rateToMarketApp(action["appPkg"].asString(), action["marketPkg"].asString())) {
    leftAt_ = RZTime::GetCurrentTime();
  }
}

void ActivityCommentGuideLayer::handleEnterForeground(const Value&) {
  // The stamp is taken and cleared before any check, so one trip is judged once and an unrelated
  // return to the foreground does nothing.
  const std::int64_t leftAt = leftAt_;
  leftAt_ = 0;
  if (leftAt <= 0 || record_["commentFlag"].asInt(0) != 0) return;
  // With a time of 30 and a stamp of 1000, a return at 1030 earns the claim and one at 1029 only
  // gets the toast.
  if (RZTime::GetCurrentTime() - leftAt >= record_["time"].asInt(0)) {
    record_.set("commentFlag", 1);
    setValue(kFlagSetting, Value(1));
    // The centre reads the flag from the manager's record for the tab's red point.
    gMgr().getActivityManager().setCommentGuideInfo(record_);
    showButtons();
  } else if (auto c = ControllerBase::current(); c && c->getToastRootLayer()) {
    c->getToastRootLayer()->addToast(std::string(kTooShortToast));
  }
}

void ActivityCommentGuideLayer::claimOnClicked(RZButton&) {
  gMgr().getActivityManager().requestGetCommentAward(record_["id"]);
  // Stays disabled until the answer, so a second tap cannot send the claim twice.
  if (claim_) claim_->setEnabled(false);
}

void ActivityCommentGuideLayer::handleCommentAward(const Value& msg) {
  // An answer without a code is read as NO_ANSWER and handled as a failure.
  if (msg["code"].asInt(NetCode::NO_ANSWER) == NetCode::OK || !claim_) return;
  claim_->setVisible(true);
  claim_->setEnabled(true);
}

}  // namespace mj
