/*
 * Shows a popup listing the payments of the player in the bottom seat, with their sum below, and
 * refreshes it whenever the settle event arrives. The controls are built once; after that
 * reloadView() takes a fresh list from the seat data, stores it in dataSource_, and drives the
 * grid and the total line from it. The grid calls back into gridCellAtIndex() for its rows, so the
 * stored list has to match the cell number the grid was given. The event is listened to only
 * between the end of the enter transition and the start of the exit transition.
 */
#include "app/views/game/seat/settlenew/RealTimeSettleLayer.h"

#include "app/configs/EventConfig.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/IdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/seat/mjRaVarav/RaVaravSeatData.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/game/seat/settlenew/SettleCell.h"
#include "app/views/game/seat/settlenew/SettleReports.h"
#include "app/views/game/seat/settlenew/SettleViewServices.h"

namespace mj {
namespace {

constexpr eng::Color3B kBrown{64, 24, 0};
constexpr const char* kOwnTitle = "我的结算信息";

std::shared_ptr<eng::Label> label(const std::string& text, float size, eng::Color3B colour, eng::Vec2 pos) {
  LabelParams p;
  p.text = text;
  p.size = size;
  p.color = eng::Color4B(colour);
  p.align = eng::TextHAlignment::Center;
  auto l = newRZLable(p);
  l->setAnchorPoint({0.5f, 0.5f});
  l->setPosition(pos);
  return l;
}

// Zero counts as a gain and reads "+0", in line with the green that amounts from 0 up get in the
// rows and the total.
std::string signedText(std::int64_t amount) {
  return amount >= 0 ? "+" + std::to_string(amount) : std::to_string(amount);
}

}  // namespace

// show() comes last, so the popup opens with its list and total already filled: initLayout() ends
// with the first reloadView().
void RealTimeSettleLayer::init() {
  AlertLayerBase::init();
  addPlist(kTableSettleSheet);
  initLayout();
  show(true);
}

void RealTimeSettleLayer::initLayout() {
  setEnableBackKeyToClose(true);
  setEnableOutside(true);
  addBlockLayer(kAlertBgColor4B);
  const eng::Size screen = screenSize();
  root_ = eng::Node::create();
  root_->setContentSize(kSize);
  root_->setAnchorPoint({0.5f, 0.5f});
  root_->setPosition(screen.width / 2.0f, screen.height / 2.0f + 40.0f);
  setBlock(*root_, true);
  addChild(root_, 1);
  setRootNode(root_);

  AlertFrameParams frame;
  frame.title = kOwnTitle;
  frame.close = true;
  frame.showCloseNode = true;
  frame.frameSize = kSize;
  frameNode_ = AlertFrameNode::create(frame);
  frameNode_->setAnchorPoint({0.0f, 0.0f});
  frameNode_->setPosition(0.0f, 0.0f);
  // Makes the frame report its close button to this layer, through frameNodeDidClickedClose().
  frameNode_->setTarget(selfAs<RealTimeSettleLayer>());
  root_->addChild(frameNode_, 0);

  // Lies over the list area and is shown only while there are no payments; resetTotalLabel()
  // switches between it and the total line.
  nilTip_ = label("当前没有任何结算信息哦~", 25.0f, {180, 106, 0}, {384.0f, 241.0f});
  root_->addChild(nilTip_, 3);

  // The total line sits at y 50, below the list, which starts at 100. This block is anchored at
  // its right edge, so it spans 176 to 286 and its caption is centred at 231; move them together.
  auto totalBg =
      newScale9Sprite("#alert_bg_block_10.png", std::nullopt, std::nullopt, eng::Size{110, 44}, eng::Rect{9, 9, 1, 1});
  totalBg->setAnchorPoint({1.0f, 0.5f});
  totalBg->setPosition(286.0f, 50.0f);
  root_->addChild(totalBg, 3);
  totalBg_ = totalBg;
  auto countBg =
      newScale9Sprite("#alert_bg_block_06.png", std::nullopt, std::nullopt, eng::Size{190, 44}, eng::Rect{9, 9, 1, 1});
  countBg->setAnchorPoint({0.0f, 0.5f});
  countBg->setPosition(384.0f, 50.0f);
  root_->addChild(countBg, 3);
  totalCountBg_ = countBg;
  totalLabel_ = label("合计", 30.0f, kBrown, {231.0f, 50.0f});
  root_->addChild(totalLabel_, 3);
  // No text colour is set here, because the colour of the sum can change with each reload and is
  // written into the markup instead.
  RichLabelParams rich;
  rich.fontSize = 28.0f;
  totalCount_ = UiRichLabel::create(rich);
  totalCount_->setAnchorPoint({0.5f, 0.5f});
  totalCount_->setPosition(478.0f, 50.0f);
  root_->addChild(totalCount_, 3);

  gridViewLayer_ = GridViewLayer::create();
  gridViewLayer_->setTarget(selfAs<RealTimeSettleLayer>());
  gridViewLayer_->setSize({700, 300});
  gridViewLayer_->setColumn(1);
  gridViewLayer_->setCellSize(kCellSize);
  gridViewLayer_->setIsFillTopDown(true);
  gridViewLayer_->setIsFillLeftRight(true);
  gridViewLayer_->setOnceUpdateCellCount(-1);
  gridViewLayer_->setAnchorPoint({0.5f, 0.0f});
  gridViewLayer_->setPosition(384.0f, 100.0f);
  root_->addChild(gridViewLayer_, 3);
  // Has to stay at the end: it uses the frame's title, the tip, the total nodes and the grid, all
  // of which are created above.
  reloadView();
}

// Rows and total both take their icon from here, so they always show the same one.
std::string RealTimeSettleLayer::getSourceType() const {
  return modeType_ == kGameSingleMode ? "icon_item_middle_b_901.png" : "icon_item_middle_b_101.png";
}

// Rebuilds everything from the seat data instead of adding the newest payment, so a repeated or
// missed event does no lasting harm. Without seat data, a player at the bottom or a RaVarav table,
// the list becomes empty and the tip appears.
void RealTimeSettleLayer::reloadView() {
  std::vector<RaVaravRealTimeSettlePlayerData::Ptr> parts;
  if (auto seat = settleViewServices().seatData()) {
    if (const auto uid = seat->getUidWithDirection(kBottomIndex)) {
      // A table of another variant records no payments.
      if (const auto* ravarav = dynamic_cast<const RaVaravSeatData*>(seat.get())) {
        parts = ravarav->getRealTimeSettlePlayerDataListWithUid(*uid);
      }
      std::string title = kOwnTitle;
      // The bottom seat can belong to someone other than the user himself; then the title carries
      // that player's nickname. If his player data is not found, the own title stays.
      if (*uid != seat->getSelfUid()) {
        if (auto player = seat->getPlayerDataWithUid(*uid)) title = player->getNickname() + "的结算信息";
      }
      if (const auto& text = frameNode_->getTitleLabel()) text->setString(title);
    }
  }
  // Must happen before the grid reloads, since the cells are built from dataSource_.
  dataSource_ = std::move(parts);
  const int count = static_cast<int>(dataSource_.size());
  gridViewLayer_->setCellNumber(count);
  // Row indexes start at 1, so the count is also the index of the last row, and the list opens at
  // the newest payment. An empty list has no row to go to and passes none.
  gridViewLayer_->reloadView(count > 0 ? std::optional<int>(count) : std::nullopt, false);
  resetTotalLabel(dataSource_.size(), dataSource_);
}

// The grid counts from 1 and the list from 0, so index 1 reads dataSource_[0]. An index out of
// range or a null entry gives an empty cell of the normal size, which keeps the other rows in
// place.
std::shared_ptr<eng::Node> RealTimeSettleLayer::gridCellAtIndex(GridViewLayer&, int index) {
  auto cell = eng::Node::create();
  cell->setContentSize(kCellSize);
  if (index < 1 || index > static_cast<int>(dataSource_.size()) || !dataSource_[static_cast<std::size_t>(index - 1)])
    return cell;
  const auto& part = *dataSource_[static_cast<std::size_t>(index - 1)];
  const float y = 26.0f;
  auto nameBg =
      newScale9Sprite("#alert_bg_block_09.png", std::nullopt, std::nullopt, eng::Size{252, 38}, eng::Rect{4, 9, 1, 1});
  nameBg->setAnchorPoint({0.0f, 0.5f});
  nameBg->setPosition(0.0f, y);
  cell->addChild(nameBg, 1);
  auto rowBg =
      newScale9Sprite("#alert_bg_block_06.png", std::nullopt, std::nullopt, eng::Size{700, 38}, eng::Rect{9, 9, 1, 1});
  rowBg->setAnchorPoint({0.0f, 0.5f});
  rowBg->setPosition(0.0f, y);
  // The full-width bar goes to level 0, below the name's block at 1 and the texts at 2, as it runs
  // under the whole row.
  cell->addChild(rowBg, 0);
  cell->addChild(label(part.getPointName(), 23.0f, kBrown, {126.0f, y}), 2);
  cell->addChild(label(std::to_string(part.getAllPoint()) + "倍", 23.0f, kBrown, {300.0f, y}), 2);
  cell->addChild(newSprite("#public_line_01.png", 350.0f, y), 2);
  const std::int64_t gold = part.getDeltaGold();
  RichLabelParams rich;
  rich.fontSize = 25.0f;
  rich.fontColor = gold >= 0 ? eng::Color3B{31, 102, 39} : eng::Color3B{255, 0, 0};
  auto amount = UiRichLabel::create(rich);
  // The icon is part of the rich text, so icon and amount are centred as one piece whatever the
  // length of the number.
  amount->setString("<img src='" + getSourceType() + "' scale=0.5 />" + signedText(gold));
  amount->setAnchorPoint({0.5f, 0.5f});
  amount->setPosition(444.5f, y);
  cell->addChild(amount, 2);
  cell->addChild(newSprite("#public_line_01.png", 539.0f, y), 2);
  cell->addChild(label(part.getFromName(), 23.0f, kBrown, {620.0f, y}), 2);
  return cell;
}

// Hides or shows the whole total line at once. With no payments it returns early and leaves the
// old sum in the hidden label; the next non-empty reload overwrites it.
void RealTimeSettleLayer::resetTotalLabel(std::size_t count,
                                          const std::vector<RaVaravRealTimeSettlePlayerData::Ptr>& parts) {
  const bool any = count > 0;
  nilTip_->setVisible(!any);
  totalLabel_->setVisible(any);
  totalCount_->setVisible(any);
  totalBg_->setVisible(any);
  totalCountBg_->setVisible(any);
  if (!any) return;
  std::int64_t sum = 0;
  // A null entry adds nothing, matching its blank row: +300, null and -500 give -200, shown in
  // red.
  for (const auto& part : parts) sum += part ? part->getDeltaGold() : 0;
  // The same green and red as in the rows: #1f6627 is (31, 102, 39).
  const std::string colour = sum >= 0 ? "#1f6627" : "#ff0000";
  totalCount_->setString("<img src='" + getSourceType() + "' scale=0.6 /><div fontColor=" + colour + ">" +
                         signedText(sum) + "</div>");
}

void RealTimeSettleLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void RealTimeSettleLayer::close() {
  auto holder = getTarget();
  // A target that implements the close callback takes over completely: the layer does not hide
  // itself then, so that handler has to take it off the screen. Only without such a target does it
  // hide on its own.
  if (auto* target = targetAs<OnRealTimeSettleClose>()) {
    target->onRealTimeSettleClose(*this);
    return;
  }
  hide(true);
}

void RealTimeSettleLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // The handler holds only a weak pointer, so the registration does not keep the layer alive, and
  // an event that comes after its end does nothing.
  std::weak_ptr<RealTimeSettleLayer> weak = weakSelfAs<RealTimeSettleLayer>();
  regMsg(
      *this,
      [weak](const MsgEvent&) {
        if (auto self = weak.lock()) self->reloadView();
      },
      EVENT_ON_REAL_TIME_SETTLE);
}

void RealTimeSettleLayer::onExitTransitionStart() {
  // Unregisters before the base class starts its exit, so no event can rebuild the list while the
  // popup is leaving.
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

}  // namespace mj
