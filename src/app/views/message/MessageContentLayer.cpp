/*
 * Builds the right side of the mail box for one mail: header with countdown, scrolling text,
 * reward items and a single button place shared by claim and delete. The layout is computed once
 * in init from the mail's reward list and status; afterwards only updateAwardMessage changes it. A
 * claim goes straight to MessageManager and its result comes back through updateAwardMessage,
 * while a delete is only passed to the target. Reward items report taps through a callback, which
 * opens the item tooltip.
 */
#include "app/views/message/MessageContentLayer.h"

#include <algorithm>
#include <utility>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/message/MessageManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace mj {
namespace {

constexpr float kPitch = 116.0f;  // an item of 96 and a gap of 20
// The strip is a window onto 24 + 116 per item: five items need 604 and fit in the 627, six need
// 720 and scroll.
constexpr float kStripWidth = 627.0f;
constexpr float kStripHeight = 120.0f;
constexpr float kStripLeft = 24.0f;
constexpr float kHeaderY = 430.0f;
constexpr float kButtonY = 40.0f;
constexpr eng::Color3B kBrown{0x71, 0x38, 0x15};
// The item tooltip of the sign-in screens, opened by path.
constexpr const char* kItemTooltipView = "sign.SignCellInfoLayer";

}  // namespace

// ---- MessageRewardNode

MessageRewardNode::MessageRewardNode(const Value& item, bool done) : done_(done) {
  // itemRecords works on lists, so the single item is wrapped in one. If it yields no record,
  // data_ keeps its default value. The done flag is only stored here, as the stamp does not exist
  // before init.
  const auto records = dialogs::itemRecords(Value::list({item}));
  if (!records.empty()) data_ = records.front();
}

void MessageRewardNode::init() {
  NodeBase::init();
  setContentSize({kCellSize, kCellSize});
  setAnchorPoint({0.5f, 0.5f});
  itemNode_ = ItemNode::create(true);
  itemNode_->resetData(data_);
  itemNode_->setScale(0.8f);
  button_ = ButtonHelper::createScaleButton(itemNode_, 1.03f, eng::Size{kCellSize, kCellSize});
  button_->setAnchorPoint({0.5f, 0.5f});
  // The item sits 20 above the cell's centre. MessageContentLayer places each cell 20 lower to
  // make up for it, so the two offsets must change together.
  button_->setPosition(kCellSize / 2.0f, kCellSize / 2.0f + 20.0f);
  // Held weakly, since the button is a child of this node and a strong pointer would keep both
  // alive.
  std::weak_ptr<MessageRewardNode> weak = weakSelfAs<MessageRewardNode>();
  button_->setClickedListener([weak](RZButton&) {
    auto self = weak.lock();
    if (self && self->callback_) self->callback_(*self, self->data_);
  });
  addChild(button_);
  doneSprite_ = newSprite("#public_icon_status_1_ylq.png", kCellSize / 2.0f, kCellSize / 2.0f + 20.0f);
  // The stamp's picture is wider than an item: drawn at its own size it would hang over the
  // item's frame on both sides, up to the neighbouring item. It is shrunk to the item's width.
  if (const float width = doneSprite_->getContentSize().width; width > kCellSize)
    doneSprite_->setScale(kCellSize / width);
  addChild(doneSprite_, 2);
  updateDone(done_);
}

MessageRewardNode& MessageRewardNode::setClickedListener(Listener listener) {
  callback_ = std::move(listener);
  return *this;
}

// Needs the stamp, so it may be called only after init has created it.
void MessageRewardNode::updateDone(bool done) {
  done_ = done;
  doneSprite_->setVisible(done);
}

// ---- MessageContentLayer

std::string MessageContentLayer::shownText(const std::string& message) {
  // The first marker and everything after it are cut off. A text that begins with the marker
  // becomes empty, and one without it is shown whole.
  const auto at = message.find(kAwardMarker);
  return at == std::string::npos ? message : message.substr(0, at);
}

std::string MessageContentLayer::getTimeTipText(std::int64_t sent, bool rewardWaiting, std::int64_t now) {
  // The end is never earlier than now, so an overdue mail shows no time left instead of a negative
  // one. A mail read 600 seconds after it was sent has kKeepSeconds - 600 left. The text is fixed
  // when made and does not tick.
  const std::int64_t end = std::max(sent + MessageData::kKeepSeconds, now);
  return "<div1 fontColor=#ff0000>" + getRemainTime(end, now) + "<div1>" +
         (rewardWaiting ? " 后自动领取" : " 后自动删除") + "</div1></div1>";
}

float MessageContentLayer::rowItemX(std::size_t i, std::size_t n, float middle) {
  // Centres n items around middle. Three items lie at -116, 0 and 116 from it, four at -174, -58,
  // 58 and 174. Both counts become floats first, because an unsigned subtraction would wrap for
  // the items left of the middle.
  return middle + (static_cast<float>(i) - (static_cast<float>(n) - 1.0f) / 2.0f) * kPitch;
}

bool MessageContentLayer::hasRewardList() const {
  // The checks run in this order so that a mail without data or without an award map is never
  // indexed. An empty items list still counts as a list.
  return data_ && data_->getAwardData().isMap() && data_->getAwardData()["items"].isList();
}

void MessageContentLayer::init() {
  NodeBase::init();
  addPlist("texture/font_num_yellow.plist");
  setContentSize(kSize);
  // Without a mail the view keeps its size but has no children, so the members built below stay
  // null.
  if (!data_) return;
  const bool rewards = hasRewardList();
  const bool received = data_->getStatus() == MessageData::kAwardTaken;
  // Decides both the wording of the countdown and which button is shown.
  const bool waiting = rewards && !received;
  // A light panel under the mail, so its brown text reads on the frame's blue.
  addChild(
      newScale9Sprite("#mail_content_bg.png", kSize.width / 2.0f, kSize.height / 2.0f, kSize, eng::Rect{12, 12, 1, 1}),
      0);

  auto title = dialogs::label(data_->getTitle(), 26, kBrown, eng::TextHAlignment::Left);
  title->setAnchorPoint({0.0f, 0.5f});
  title->setPosition(20.0f, kHeaderY);
  addChild(title, 1);
  // Limits a long title so that it leaves room for the countdown at the right end of the same
  // line.
  dialogs::fitWidth(*title, 360.0f);
  timeTip_ = UiRichLabel::create(RichLabelParams{.fontSize = 20, .fontColor = kBrown});
  timeTip_->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  timeTip_->setAnchorPoint({1.0f, 0.5f});
  timeTip_->setString(getTimeTipText(data_->getTimestamp(), waiting, sceneServices().serverSeconds()));
  timeTip_->setPosition(kSize.width - 20.0f, kHeaderY);
  addChild(timeTip_, 1);

  // The text scrolls in a frame 40 narrower than the view and 10 lower than its area.
  const float area = rewards ? 152.0f : 278.0f;
  const eng::Size frame{kSize.width - 40.0f, area - 10.0f};
  const float areaTop = kHeaderY - 26.0f;
  text_ = UiRichLabel::create(RichLabelParams{.fontSize = 20, .fontColor = kBrown, .maxWidth = frame.width - 10.0f});
  text_->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  text_->setAnchorPoint({0.0f, 1.0f});
  text_->setString(shownText(data_->getMessage()));
  // At least the frame's height, so a short text hangs from the top instead of dropping to the
  // bottom.
  const float textHeight = std::max(frame.height, text_->getSize().height);
  textArea_ = eng::ScrollView::create(frame);
  textArea_->setDirection(eng::ScrollDirection::Vertical);
  textArea_->setBounceable(true);
  textArea_->setContainerSize({frame.width, textHeight});
  text_->setPosition(5.0f, textHeight);
  textArea_->addToContainer(text_);
  // Starts at the first line: a text of 300 in a frame of 142 needs an offset of -158, while a
  // short one gets 0.
  textArea_->setContentOffset({0.0f, frame.height - textHeight});
  textArea_->setPosition(20.0f, areaTop - frame.height);
  addChild(textArea_, 1);

  if (rewards) {
    addChild(newScale9Sprite("#mail_line.png", kSize.width / 2.0f, areaTop - area - 4.0f,
                             eng::Size{kSize.width - 40.0f, 4.0f}),
             1);
    const Value& items = data_->getAwardData()["items"];
    const std::size_t n = items.size();
    std::weak_ptr<MessageContentLayer> weak = weakSelfAs<MessageContentLayer>();
    // The row's middle, 404 - 152 - 8 - 60 = 184. The strip then spans 124 to 244, just under the
    // line and clear of the buttons at 40.
    const float rowY = areaTop - area - 8.0f - kStripHeight / 2.0f;
    // Up to four items are centred in a plain row; from five on they go into the strip, lined up
    // from its left.
    if (n >= 5) {
      strip_ = eng::ScrollView::create({kStripWidth, kStripHeight});
      strip_->setDirection(eng::ScrollDirection::Horizontal);
      strip_->setBounceable(true);
      strip_->setContainerSize({kStripLeft + kPitch * static_cast<float>(n), kStripHeight});
      strip_->setPosition(kStripLeft, rowY - kStripHeight / 2.0f);
      addChild(strip_, 1);
    }
    for (std::size_t i = 0; i < n; ++i) {
      auto cell = MessageRewardNode::create(items[i], received);
      cell->setClickedListener([weak](MessageRewardNode& node, const ItemRecord& item) {
        if (auto self = weak.lock()) self->cellOnClicked(node, item);
      });
      if (strip_) {
        cell->setPosition(kPitch * static_cast<float>(i) + kPitch / 2.0f, kStripHeight / 2.0f - 20.0f);
        strip_->addToContainer(cell);
      } else {
        cell->setPosition(rowItemX(i, n, kSize.width / 2.0f), rowY - 20.0f);
        addChild(cell, 1);
      }
      // Kept so that updateAwardMessage can stamp the items later.
      cellArr_.push_back(cell);
    }
  }

  deleteButton_ =
      dialogs::button(*this, kNewOrangeButton, "删  除", std::nullopt, &MessageContentLayer::deleteOnClicked);
  // The helper may return no button, so each one is tested before use, here and in
  // updateAwardMessage.
  if (deleteButton_) {
    deleteButton_->setAnchorPoint({0.5f, 0.5f});
    deleteButton_->setPosition(kSize.width / 2.0f, kButtonY);
    addChild(deleteButton_, 2);
  }
  if (waiting) {
    confirmButton_ =
        dialogs::button(*this, kNewYellowButton, "领  取", std::nullopt, &MessageContentLayer::confirmOnClicked);
    if (confirmButton_) {
      confirmButton_->setAnchorPoint({0.5f, 0.5f});
      confirmButton_->setPosition(kSize.width / 2.0f, kButtonY);
      addChild(confirmButton_, 2);
      // Both buttons stand on the same spot. Delete is hidden only if the claim button really
      // exists, so the mail never ends up without a button because of it.
      if (deleteButton_) deleteButton_->setVisible(false);
    }
  }
}

void MessageContentLayer::updateAwardMessage(int code) {
  if (code == 200) {
    // A claim-all answer reaches every view built so far, including mails without rewards, which
    // have nothing to change.
    if (cellArr_.empty()) return;
    if (confirmButton_) confirmButton_->setVisible(false);
    if (deleteButton_) deleteButton_->setVisible(true);
    for (const auto& cell : cellArr_) cell->updateDone(true);
    // The reward is taken: the header now counts down to the mail's deletion, not to a claim.
    if (timeTip_ && data_)
      timeTip_->setString(getTimeTipText(data_->getTimestamp(), false, sceneServices().serverSeconds()));
    return;
  }
  // Undoes the lock set by confirmOnClicked, so that the player can try again after a failure.
  if (confirmButton_) confirmButton_->setEnabled(true);
}

void MessageContentLayer::confirmOnClicked(RZButton& button) {
  // Locked before sending, so that a second tap cannot ask for the same award twice. On success
  // the button is hidden, not unlocked.
  button.setEnabled(false);
  const auto sent = gMgr().getMessageManager().requestMessageAward(liveops::uid(), Value(data_->getId()));
  // A request that never left (no connection) gets no answer: the button takes touches again.
  if (!sent) button.setEnabled(true);
}

// The view does not remove itself; MessageFrameNode drops it in deleteOneMessageCallback.
void MessageContentLayer::deleteOnClicked(RZButton&) {
  auto target = getTarget();
  if (auto* t = mj::targetAs<MessageContentDidClickedDelete>(target)) t->messageAlertDidClickedDelete(*this);
}

void MessageContentLayer::cellOnClicked(MessageRewardNode& cell, const ItemRecord& item) {
  auto controller = ControllerBase::current();
  if (!controller || !controller->getAlertRootLayer()) return;
  // The tooltip stands beside the item where it is drawn (a scrolled strip included).
  const eng::Vec2 corner = cell.convertToWorldSpace({-2.0f, -20.0f});
  const eng::Size size = cell.getContentSize();
  // The corner is in world coordinates, but the size takes in only the cell's own scale, not that
  // of its parents.
  Value rect = Value::map({{"x", corner.x},
                           {"y", corner.y},
                           {"width", size.width * cell.getScaleX()},
                           {"height", size.height * cell.getScaleY()}});
  Value data = Value::map({{"id", item.id}});
  // The count is left out when the record has none, so the tooltip gets no made-up number.
  if (item.count) data.set("count", *item.count);
  controller->getAlertRootLayer()->showRegisteredView(kItemTooltipView, Value::map({{"data", data}, {"rect", rect}}));
}

}  // namespace mj
