/*
 * Lays out a picture activity once, in init, from the server's record, and afterwards only reacts
 * to taps on its buttons. The record is read at two moments: banner and titles while building, the
 * rule texts, jump action and close flag at the tap. The left tap goes to the current controller's
 * alert layer, the right one to the controller itself and then to the panel's target.
 */
#include "app/views/activity/ActivityPicActionLayer.h"

#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/RZButton.h"
#include "app/views/activity/ActivityPanels.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {

// A record that is not a map is replaced by an empty one, so the lookups by key in init and in the
// click handlers always have a map to work on.
ActivityPicActionLayer::ActivityPicActionLayer(const Value& args)
    : size_(activityPanelSize(args, kDefaultSize)), data_(args["data"].isMap() ? args["data"] : Value::map()) {}

void ActivityPicActionLayer::init() {
  setContentSize(size_);
  auto bg = newScale9Sprite("#public_alert_inner_bg.png", size_.width / 2.0f, size_.height / 2.0f, size_);
  addChild(bg, 0);
  banner_ = NetImage::create(NetImageUrl(data_["banner"].asString()), kPlaceholder);
  banner_->setAnchorPoint({0.5f, 0.5f});
  // At the default 676 x 458 the banner gets 652 x 454, which leaves 12 points of frame at each
  // side and 2 above and below.
  banner_->setContentSize({size_.width - 24.0f, size_.height - 4.0f});
  banner_->setPosition(size_.width / 2.0f, size_.height / 2.0f);
  banner_->setName("picActionBanner");
  addChild(banner_, 1);

  const std::string leftTitle = data_["leftButton"].asString();
  const std::string rightTitle = data_["rightButton"].asString();
  if (!leftTitle.empty())
    left_ = dialogs::button(*this, kA2YellowButton, leftTitle, std::nullopt, &ActivityPicActionLayer::leftOnClicked);
  if (!rightTitle.empty()) {
    right_ = dialogs::button(*this, kA2YellowButton, rightTitle, std::nullopt, &ActivityPicActionLayer::rightOnClicked);
  }
  // Known only after both buttons had their chance to be made, so placing waits until here. With a
  // width of 676 the middle is 338: a pair stands at 218 and 458, a lone button at 338.
  const bool both = left_ && right_;
  const float middle = size_.width / 2.0f;
  if (left_) {
    left_->setName("picActionLeft");
    left_->setAnchorPoint({0.5f, 0.0f});
    left_->setPosition(both ? middle - kButtonOffset : middle, kButtonBottom);
    addChild(left_, 2);
  }
  if (right_) {
    right_->setName("picActionRight");
    right_->setAnchorPoint({0.5f, 0.0f});
    right_->setPosition(both ? middle + kButtonOffset : middle, kButtonBottom);
    addChild(right_, 2);
  }
}

void ActivityPicActionLayer::leftOnClicked(RZButton&) {
  auto c = ControllerBase::current();
  // Without a controller or its alert layer the tap does nothing.
  if (!c || !c->getAlertRootLayer()) return;
  c->getAlertRootLayer()->showPicActionLayer(AlertId::kPicActionRule, data_["ruleTitle"].asString(),
                                             data_["ruleMsg"].asString());
}

void ActivityPicActionLayer::rightOnClicked(RZButton&) {
  // Held while the jump runs: a scene change may release the centre and with it this panel.
  auto self = selfAs<ActivityPicActionLayer>();
  // Refers into data_, so it stays valid during the jump only because self holds the panel.
  const Value& action = data_["actionInfo"];
  if (auto c = ControllerBase::current(); c && action.isMap() && c->isExistActionById(action["id"])) {
    c->doEventAction(action["id"], action["params"]);
  }
  // Independent of the jump: a record with isClose closes the centre even when the controller does
  // not know the action id. A target that is gone or lacks the close interface makes the cast
  // null, and the step is skipped.
  if (data_["isClose"].truthy()) {
    auto target = getTarget();
    if (auto* t = dynamic_cast<FrameNodeDidClickedClose*>(target.get())) t->frameNodeDidClickedClose(*this);
  }
}

}  // namespace mj
