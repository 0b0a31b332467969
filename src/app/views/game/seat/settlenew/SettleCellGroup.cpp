/*
 * Assembles one player's card, the variant's content and a detail panel made on demand, and relays
 * their clicks. init must build the card first, because the variant's content takes its panels
 * from it. The group does not open or close its own panel on a click: cellOnClicked hands the
 * click to the target, which calls showDetail or hideDetail in return. The three factory methods
 * are virtual, so a derived group changes the pieces without touching this wiring.
 */
#include "app/views/game/seat/settlenew/SettleCellGroup.h"

#include "app/UpdateAgentFix.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/views/game/seat/settlenew/ModeSettleCells.h"

namespace mj {

namespace {
// The table root names the card by its class ("SingleSettleCell"), others by its full path.
bool namesView(std::string_view name, std::string_view path) {
  // A short name must match the path's whole last segment. "SingleSettleCell" matches
  // "game.single.SingleSettleCell", but "SettleCell" does not match
  // "game.online.OnlineSettleCell", where the character before it is 'e' and not '.'. The size
  // test keeps the index from wrapping below zero.
  return name == path ||
         (path.size() > name.size() && path.ends_with(name) && path[path.size() - name.size() - 1] == '.');
}
}  // namespace

std::shared_ptr<SettleCell> newSettleCellView(const std::string& name, const SeatLocalSettlePlayerData::Ptr& data,
                                              int index) {
  if (namesView(name, kOnlineSettleCellView)) return makeView<OnlineSettleCell>(data, index);
  if (namesView(name, kSingleSettleCellView)) return makeView<SingleSettleCell>(data, index);
  // This test only decides whether to log; the plain name and an unknown one both end in the plain
  // card.
  if (!namesView(name, kSettleCellView))
    print_app("unknown settlement card view " + name + ", the plain card stands in");
  return makeView<SettleCell>(data, index);
}

void SettleCellGroup::init() {
  addPlist(kTableSettleSheet);
  addPlist(kFontNumBlueSheet);
  addPlist(kFontNumYellowSheet);
  // The card belongs to the group and keeps the listener, so a strong pointer captured there would
  // form a cycle and neither would be freed.
  std::weak_ptr<SettleCellGroup> weak = weakSelfAs<SettleCellGroup>();

  settleCell_ = newSettleCell(args_.settleCellName, args_.data, args_.index);
  settleCell_->setAnchorPoint({0.0f, 0.0f});
  settleCell_->setPosition(0.0f, 0.0f);
  settleCell_->setClickedListener([weak](RZButton& cell) {
    if (auto self = weak.lock()) self->cellOnClicked(cell);
  });
  settleCell_->setTarget(selfAs<SettleCellGroup>());
  addChild(settleCell_, 10);

  // Either panel pointer may be null here, when the card's layout lacks that node.
  gameUINode_ = newGameUINode({args_.data, settleCell_->getSpecialPanel(), settleCell_->getWinActionText()});
  if (const auto& panel = settleCell_->getGameTypePanel()) {
    gameUINode_->setAnchorPoint({0.0f, 0.0f});
    gameUINode_->setPosition(0.0f, 0.0f);
    gameUINode_->setContentSize(panel->getContentSize());
    panel->addChild(gameUINode_);
  } else {
    print_app("settlement card without gameTypePanel: the variant content is not shown");
  }
  // showDetail places the panel from this size, and the settlement screen spaces and scales its
  // cards by it.
  setContentSize(settleCell_->getContentSize());
}

std::shared_ptr<SettleCell> SettleCellGroup::newSettleCell(const std::string& name,
                                                           const SeatLocalSettlePlayerData::Ptr& data, int index) {
  return newSettleCellView(name, data, index);
}

std::shared_ptr<SettleCellGameUINode> SettleCellGroup::newGameUINode(const SettleCellGameUIArgs& args) {
  return makeView<SettleCellGameUINode>(args);
}

std::shared_ptr<PlayerSettleDetailNodeBase> SettleCellGroup::newPlayerSettleDetailNode(
    const PlayerSettleDetailArgs& args) {
  return makeView<PlayerSettleDetailNodeBase>(args);
}

void SettleCellGroup::cellOnClicked(eng::Node& sender) {
  auto holder = getTarget();
  // A target that does not implement the report interface is skipped, and the click then has no
  // effect.
  if (auto* target = targetAs<SettleCellOnClicked>()) target->settleCellOnClicked(*this, sender);
}

void SettleCellGroup::playSettleGoldAnim() {
  if (settleCell_) settleCell_->playGoldAnim();
}

void SettleCellGroup::showDetail(std::function<void()> done) {
  // Later opens reuse the panel with the data and currency word it was first given.
  if (detailNode_) {
    detailNode_->show(std::move(done));
    return;
  }
  PlayerSettleDetailArgs args;
  args.playerSettleData = args_.data;
  args.size = kDetailSize;
  args.goldFontName = settleCell_ ? settleCell_->getGoldFontName() : "jinb";
  detailNode_ = newPlayerSettleDetailNode(args);
  const eng::Size size = getContentSize();
  detailNode_->setAnchorPoint({0.0f, 0.5f});
  detailNode_->setPosition(size.width + 10.0f, size.height / 2.0f + 12.0f);
  detailNode_->setTarget(selfAs<SettleCellGroup>());
  // The open panel takes every touch on it: nothing reaches the screen's dimmer beneath.
  std::weak_ptr<PlayerSettleDetailNodeBase> panel = detailNode_;
  // Returning true claims the touch. A closed or invisible panel must return false, or its area
  // would go on swallowing touches after it is hidden.
  addNodeEventListener(*detailNode_, NODE_TOUCH_EVENT, [panel](const NodeTouchEvent& event) {
    auto self = panel.lock();
    if (!self || event.name != "began" || !self->getIsShown() || !isRealVisible(*self)) return false;
    return containsWorldPoint(*self, {event.x, event.y});
  });
  // Depth 1 keeps the panel behind the card, which sits at 10.
  addChild(detailNode_, 1);
  detailNode_->show(std::move(done));
}

void SettleCellGroup::hideDetail(std::function<void()> done) {
  if (!detailNode_) {
    // The callback must run even with no panel to hide: the settlement screen clears its moving
    // flag in it and ignores card clicks until then.
    if (done) done();
    return;
  }
  detailNode_->hide(std::move(done));
}

// Closing counts as a second click on the open card, which the settlement screen answers by hiding
// the panel and sliding the cards back.
void SettleCellGroup::settleDetailOnClosed(PlayerSettleDetailNodeBase& panel) { cellOnClicked(panel); }

void SettleCellGroup::addDetialOnClicked(eng::Node& sender, const AddResourceInfo& info) {
  auto holder = getTarget();
  if (auto* target = targetAs<AddDetialOnClicked>()) target->addDetialOnClicked(sender, info);
}

}  // namespace mj
