/*
 * Builds one player's settlement card from a layout file and that player's row, along with its
 * avatar and the popup that lists gold bonuses. The card looks its nodes up by name, and for most
 * of them a missing node just skips its step and leaves the field null. Without a row it still
 * builds, with the draw pictures and unfilled texts. A click on the help button is turned into a
 * titled list of bonuses and passed to the target, and the popup shows a list of that same type.
 */
#include "app/views/game/seat/settlenew/SettleCell.h"

#include "app/UpdateAgentFix.h"
#include "app/configs/IdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/LabelFitting.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/LayerColor.h"

namespace mj {

SeatRelation seatRelationOf(int direction) {
  constexpr eng::Color3B kOther{0xdf, 0xdf, 0xdf};
  switch (direction) {
    case kBottomIndex: return {"本家", {0xFF, 0xE4, 0x00}};
    case kRightIndex: return {"下家", kOther};
    case kTopIndex: return {"对家", kOther};
    case kLeftIndex: return {"上家", kOther};
    // An unknown direction gives an empty text, so the label goes blank instead of naming a wrong
    // seat.
    default: return {"", kOther};
  }
}

SettleSkinStyle settleSkinStyleOf(int winStatus) {
  if (winStatus == kWinStatus)
    return {"#table_settle_cell_status_win_word.png", "#table_settle_cell_status_win_bg.png"};
  if (winStatus == kLoseStatus)
    return {"#table_settle_cell_status_lose_word.png", "#table_settle_cell_status_lose_bg.png"};
  // Also the fallback: any status other than win or loss gets the draw pictures.
  return {"#table_settle_cell_status_tie_word.png", "#table_settle_cell_status_tie_bg.png"};
}

// ---- avatar

std::shared_ptr<eng::Node> SettleCellHeadNode::getMarkSprite() {
  // Reaches half a side each way from the origin, which centres the mask on the node.
  return newRectNode(eng::Rect{-kAvatarSide / 2.0f, -kAvatarSide / 2.0f, kAvatarSide, kAvatarSide});
}

std::shared_ptr<eng::Node> SettleCellHeadNode::getClippingDecorateNode() {
  auto holder = eng::Node::create();
  nickBar_ = eng::Node::create();
  nickBar_->setContentSize({kFrameSide, kBarHeight});
  nickBar_->setAnchorPoint({0.5f, 0.5f});
  nickBar_->setPosition(0.0f, -44.0f);
  // Stays hidden until setNickName receives a name, so an avatar without one has no empty bar.
  nickBar_->setVisible(false);
  auto shade = eng::LayerColor::create({0, 0, 0, 153}, kFrameSide, kBarHeight);
  nickBar_->addChild(shade, 0);
  LabelParams p;
  p.size = kNickSize;
  p.color = eng::Color4B{223, 223, 223, 255};
  nickLabel_ = newRZLable(p);
  nickLabel_->setAnchorPoint({0.0f, 0.0f});
  nickLabel_->setPosition(15.0f, 3.0f);
  nickBar_->addChild(nickLabel_, 1);
  holder->addChild(nickBar_);
  return holder;
}

std::shared_ptr<eng::Node> SettleCellHeadNode::getFrameSprite() {
  auto frame = eng::Node::create();
  frame->setContentSize({kFrameSide, kFrameSide});
  frame->setAnchorPoint({0.5f, 0.5f});
  // The frame is anchored at its middle, but its children are placed from its lower left corner,
  // hence half a side each way.
  auto box = newScale9Sprite("#alert_bg_block_29.png", kFrameSide / 2.0f, kFrameSide / 2.0f,
                             eng::Size{kFrameSide, kFrameSide});
  frame->addChild(box);
  return frame;
}

void SettleCellHeadNode::setNickName(const std::optional<std::string>& name) {
  if (name == nickName_) return;
  nickName_ = name;
  if (!nickBar_ || !nickLabel_) return;
  // Only nullopt hides the bar. An empty string counts as a name and would show a bare bar, which
  // is why the card filters it out before calling.
  if (!name) {
    nickBar_->setVisible(false);
    return;
  }
  nickBar_->setVisible(true);
  // A name wider than the bar is cut at its end with "...": the bar shows where the name
  // begins, and nothing is clipped at either side.
  nickLabel_->setString(
      getNicknameLabelStringWithin(static_cast<int>(kStillWidth), *name, static_cast<int>(kNickSize)));
  // Replaces the left-aligned placing from the bar's construction: the text is now anchored at its
  // own middle and put at the bar's middle, so short names sit centred.
  nickLabel_->setAnchorPoint({0.5f, 0.0f});
  nickLabel_->setHorizontalAlignment(eng::TextHAlignment::Center);
  nickLabel_->setPosition(kFrameSide / 2.0f, 3.0f);
}

// ---- card

void SettleCell::init() {
  RZButton::init();
  initNewLayout(index_);
}

void SettleCell::initNewLayout(int index) {
  const int winStatus = data_ ? data_->getWinStatus() : kTieStatus;
  const SettleSkinStyle style = getNewSkinStyle(winStatus);

  auto layout = eng::LayoutLoader::load(kSettleCellLayout);
  layoutRoot_ = layout.root;
  addChild(layoutRoot_, 10);
  settleCellPanel_ = eng::findNodeByName(*layoutRoot_, "settleCellPanel");
  // Everything below hangs from this panel; without it the card stops here, with the later fields
  // null and newModeUi not called.
  if (!settleCellPanel_) return;
  settleCellPanel_->setTouchDisabled(true);
  const eng::Size size = settleCellPanel_->getContentSize();
  // The card takes its size from the panel and the root moves to the card's middle: a 300 x 400
  // panel puts it at 150, 200.
  setContentSize(size);
  layoutRoot_->setPosition(size.width / 2.0f, size.height / 2.0f);

  if (auto headNode = eng::findNodeByName(*settleCellPanel_, "headNode")) {
    if (index == 1) {
      // The player's own card.
      auto frame = newScale9Sprite("#alert_bg_block_28.png", 0.0f, 0.0f, eng::Size{138, 138});
      // Fades out for 1.2 s and back in for 1.2 s, a pulse of 2.4 s that repeats. At depth 3 it
      // lies over the avatar at depth 2.
      frame->runAction(eng::RepeatForever::create(
          eng::Sequence::create({eng::FadeTo::create(1.2, 0), eng::FadeTo::create(1.2, 255)})));
      headNode->addChild(frame, 3);
      highlight_ = frame;
    }
    head_ = HeadButtonNode::create<SettleCellHeadNode>();
    head_->setAnchorPoint({0.5f, 0.5f});
    head_->setPosition(0.0f, 0.0f);
    head_->setTouchDisabled(true);
    if (data_) {
      head_->setSex(data_->getSex());
      const std::string nick = data_->getNickname();
      if (!nick.empty()) head_->setNickName(nick);
      head_->setIconUrl(data_->getIconUrl());
    }
    headNode->addChild(head_, 2);
  }

  // The cast gives null both for a missing node and for one of another type, so a changed layout
  // costs the text, not a crash.
  dirText_ = std::dynamic_pointer_cast<eng::Label>(eng::findNodeByName(*settleCellPanel_, "text_dir_name"));
  if (dirText_ && data_) {
    const SeatRelation relation = seatRelationOf(data_->getDirection());
    dirText_->setString(relation.text);
    dirText_->setTextColor(eng::Color4B(relation.color));
  }

  settleResultBg_ = std::dynamic_pointer_cast<eng::Sprite>(eng::findNodeByName(*settleCellPanel_, "settleBg"));
  if (settleResultBg_) {
    showSpriteSource(*settleResultBg_, style.bgFrame);
    if (auto anchor = eng::findNodeByName(*settleResultBg_, "node_add_detial")) {
      // The button sits inside the card and stores this listener; a shared pointer to the card in
      // it would keep both alive for ever.
      std::weak_ptr<SettleCell> weak = weakSelfAs<SettleCell>();
      addDetialBtn_ = ButtonHelper::createScaleButton(newSprite("#btn_help_1.png"), 1.06f);
      addDetialBtn_->setAnchorPoint({0.5f, 0.5f});
      // Starts hidden, so the card offers no bonus details until something makes the button
      // visible.
      addDetialBtn_->setVisible(false);
      addDetialBtn_->setClickedListener([weak](RZButton& b) {
        if (auto self = weak.lock()) self->addDetialOnClicked(b);
      });
      anchor->addChild(addDetialBtn_);
    }
  }

  // Searched from the layout root rather than the panel, so the icon is found beside the panel as
  // well as inside it.
  settleResultIcon_ = std::dynamic_pointer_cast<eng::Sprite>(eng::findNodeByName(*layoutRoot_, "sprite_settle_result"));
  if (settleResultIcon_) showSpriteSource(*settleResultIcon_, style.wordFrame);

  otherAddPanel_ = eng::findNodeByName(*settleCellPanel_, "otherAddPanel");
  gameTypePanel_ = eng::findNodeByName(*settleCellPanel_, "gameTypePanel");
  if (gameTypePanel_) {
    specialPanel_ = eng::findNodeByName(*gameTypePanel_, "specialPanel");
    winActionText_ = std::dynamic_pointer_cast<eng::Label>(eng::findNodeByName(*gameTypePanel_, "text_win_action"));
  }
  if (auto status = eng::findNodeByName(*settleCellPanel_, "node_seat_props_status")) {
    propsStatusPanel_ = eng::findNodeByName(*status, "rootPanel");
  }
  // Runs last, when the panel fields have their final values; some may be null, so code that uses
  // them has to check.
  newModeUi();
}

void SettleCell::addDetialOnClicked(eng::Node& sender) {
  auto holder = getTarget();
  auto* target = targetAs<AddDetialOnClicked>();
  if (!target || !data_) return;
  AddResourceInfo info;
  info.title = "金币加成详情";
  // Only bonuses above 0 get a line: equipment 120 and VIP 0 give one line. With neither, the
  // target still gets the title and an empty list.
  if (const auto equip = data_->getEquipAddGold(); equip > 0) info.data.push_back({"装备加成", equip});
  if (const auto vip = data_->getVipAddGold(); vip > 0) info.data.push_back({"贵族加成", vip});
  target->addDetialOnClicked(sender, info);
}

// ---- variant content

void SettleCellGameUINode::showBestPoint(const SettleCellGameUIArgs& args) {
  if (!args.specialPanel || !args.data) return;
  if (const auto& best = args.data->getBestPointNameInTable()) {
    args.specialPanel->setVisible(true);
    if (auto text = std::dynamic_pointer_cast<eng::Label>(eng::findNodeByName(*args.specialPanel, "text_special"))) {
      text->setString(*best);
    }
  } else if (args.winActionText) {
    // With no best name the action text moves to the special panel's height. Both heights are
    // relative to a parent, so this lines up only while the two nodes share one.
    args.winActionText->setPositionY(args.specialPanel->getPositionY());
  }
}

// ---- bonus popup

void AddResourceDetailNode::init() {
  setContentSize({kWidth, kHeight});
  addChild(newScale9Sprite("#alert_bg_block_37.png", kWidth / 2.0f, kHeight / 2.0f, eng::Size{kWidth, kHeight}), 0);
  LabelParams p;
  p.text = info_.title;
  p.size = 18.0f;
  p.color = eng::Color4B(kTextColor);
  p.valign = eng::TextVAlignment::Top;
  title_ = newRZLable(p);
  title_->setAnchorPoint({0.5f, 1.0f});
  title_->setPosition(109.0f, 130.0f);
  addChild(title_, 1);
  list_ = eng::Node::create();
  list_->setContentSize({188, 95});
  list_->setAnchorPoint({0.5f, 1.0f});
  list_->setPosition(109.0f, 100.0f);
  addChild(list_, 1);
  // Has to follow the creation of list_, because resetData returns without doing anything while
  // there is no list.
  resetData(info_);

  std::weak_ptr<AddResourceDetailNode> weak = weakSelfAs<AddResourceDetailNode>();
  addNodeEventListener(
      *this, NODE_TOUCH_CAPTURE_EVENT,
      [weak](const NodeTouchEvent& event) {
        auto self = weak.lock();
        // Only the start of a touch on a visible popup counts; a hidden one answers false and
        // changes nothing.
        if (!self || event.name != "began" || !isRealVisible(*self)) return false;
        // Testing in the popup's own coordinates works wherever it is placed. Its edges count as
        // inside; a touch beyond them hides the popup but does not remove it, so it can be shown
        // again.
        const eng::Vec2 local = self->convertToNodeSpace({event.x, event.y});
        const bool inside = local.x >= 0 && local.y >= 0 && local.x <= kWidth && local.y <= kHeight;
        if (!inside) self->setVisible(false);
        return inside;
      },
      true);
}

void AddResourceDetailNode::resetData(const AddResourceInfo& info) {
  if (!list_) return;
  // Old rows go first, so repeated calls replace the list instead of stacking labels on top of
  // each other.
  list_->removeAllChildren();
  // Rows hang by their top edge from the top of the 95-point list: 95, 65, 35. A fourth would
  // start at 5, almost at the bottom.
  float y = 95.0f;
  for (const AddResourceLine& line : info.data) {
    LabelParams p;
    // The plus sign is fixed text, which suits the card's lines because they are all above 0.
    p.text = line.name + "    +" + std::to_string(line.count);
    p.size = 20.0f;
    p.color = eng::Color4B(kTextColor);
    auto label = newRZLable(p);
    label->setAnchorPoint({0.0f, 1.0f});
    label->setPosition(20.0f, y);
    list_->addChild(label);
    y -= 30.0f;
  }
}

}  // namespace mj
