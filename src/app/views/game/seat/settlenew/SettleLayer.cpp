#include "app/views/game/seat/settlenew/SettleLayer.h"

#include <algorithm>

#include "app/UpdateAgentFix.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/bridge/AppMiddleEvents.h"
#include "app/views/game/seat/settlenew/SettleViewServices.h"
#include "engine/actions/Actions.h"

namespace mj {
namespace {

using eng::CallFunc;
using eng::DelayTime;
using eng::FadeTo;
using eng::MoveTo;
using eng::Sequence;

constexpr double kSlide = 0.3;

// Where the button bar settles: 50 on a screen 640 high, higher on taller ones.
float settledBarY(float screenHeight) {
  const float h = screenHeight;
  return ((h * h / 640.0f - h) / 2.0f + 100.0f) / 2.0f;
}

// The own hand lies open along the bottom edge when the hand ends, its tiles this high; the bar
// settles this much higher than the plain bottom place, so its buttons stand above the tiles
// instead of over the middle of the hand.
constexpr float kOwnHandTop = 106.0f;
// The cards keep this much room above the bar's buttons.
constexpr float kCardsOverBar = 6.0f;

// Where the bar and everything on it settles.
float barY(float screenHeight) { return settledBarY(screenHeight) + kOwnHandTop; }

// Opacity changes of a held screen reach every node below the ones that fade.
void cascadeOpacity(eng::Node& node) {
  node.setCascadeOpacityEnabled(true);
  for (const auto& child : node.getChildren()) cascadeOpacity(*child);
}

template <class Report>
Report* controllerAs() {
  return dynamic_cast<Report*>(ControllerBase::current().get());
}

}  // namespace

void SettleLayer::init() {
  AlertLayerBase::init();
  addPlist("texture/public.plist");
  addPlist(kTableSettleSheet);
  bottomMoving_ = true;
  addBlockLayer(kAlertBgColor4B);
  setCanBlockLayerLongClick(false);
  setEnableBackKeyToClose(false);
  setEnableOutside(true);
  const eng::Size screen = screenSize();
  sideMargin_ = std::max(0.0f, (screen.width - kDesignWidth) / 2.0f);

  // The player's own gold change (the ads and the video); offline rows carry the offline self
  // id, so it has no value there.
  if (const auto& record = args_.seatSettleData) {
    if (const auto uid = settleViewServices().accountUid()) {
      if (auto own = record->getSettlePlayerDataWithUid(*uid)) selfDeltaGold_ = own->getDeltaGoldWithBuffList();
    }
  }
  buildCells();
  buildBottom();
  placeCells();
  logSettlement();

  std::weak_ptr<SettleLayer> weak = weakSelfAs<SettleLayer>();
  returnBtn_ = ButtonHelper::createScaleButton(newSprite("#public_topbar_return.png"), 1.06f, eng::Size{100, 88});
  returnBtn_->setAnchorPoint({0.5f, 0.5f});
  // Beside the bar, at the screen's left: its top-left corner holds the table's gift icon, which
  // shows through the dimmer.
  returnBtn_->setPosition(42.0f, barY(screen.height));
  returnBtn_->setVisible(false);
  returnBtn_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->returnOnClicked();
  });
  addChild(returnBtn_, 10);

  if (auto extra = newGameUI(args_)) {
    gameUINode_ = extra;
    if (!extra->getParent()) addChild(extra, 10);
  }
  showGameUI();

  isLayerShow_ = true;
  showSettleCell();
}

void SettleLayer::buildCells() {
  std::vector<SeatLocalSettlePlayerData::Ptr> rows;
  if (args_.seatSettleData) rows = args_.seatSettleData->getSettlePlayerDataArr();
  const std::size_t n = rows.size();
  for (std::size_t i = 0; i < n; ++i) {
    const int index = static_cast<int>(i) + 1;
    auto group = newSettleCellGroup({rows[i], index, args_.settleCellName});
    group->setTag(index);
    group->setName("cell_" + std::to_string(index));
    group->setTarget(selfAs<SettleLayer>());
    group->setAnchorPoint({1.0f, 0.5f});
    addChild(group, 10);
    groups_.push_back(group);
  }
}

void SettleLayer::placeCells() {
  // The full-size row: right-centre of card i at x0 + the widths and gaps up to it, centred 30
  // points above the screen's middle.
  const eng::Size screen = screenSize();
  const std::size_t n = groups_.size();
  const float y = screen.height / 2.0f + 30.0f;
  float x = 26.0f + sideMargin_;
  float gap = 0.0f;
  if (n == 2) {
    x = 70.0f + sideMargin_;
    gap = 150.0f;
  }
  // At full size the cards reach down onto the bar; they are drawn smaller, each about its own
  // middle with its top edge kept, until their bottom clears the bar's buttons.
  float cardsTop = y;
  for (const auto& group : groups_) cardsTop = std::max(cardsTop, y + group->getContentSize().height / 2.0f);
  float buttonsTop = barY(screen.height);
  for (const auto& button : {continueButton_, shareButton_, videoAdBtn_}) {
    if (button) buttonsTop = std::max(buttonsTop, barY(screen.height) + button->getContentSize().height / 2.0f);
  }
  float tallest = 0.0f;
  for (const auto& group : groups_) tallest = std::max(tallest, group->getContentSize().height);
  cardScale_ = tallest > 0.0f ? std::clamp((cardsTop - buttonsTop - kCardsOverBar) / tallest, 0.5f, 1.0f) : 1.0f;
  for (const auto& group : groups_) {
    const eng::Size size = group->getContentSize();
    x += size.width + gap;
    const eng::Vec2 home{x - size.width * (1.0f - cardScale_) / 2.0f, cardsTop - size.height * cardScale_ / 2.0f};
    cellInfo_.push_back(home);
    group->setScale(cardScale_);
    group->setPosition(home.x + screen.width, home.y);
  }
}

void SettleLayer::buildBottom() {
  const eng::Size screen = screenSize();
  const float w = screen.width;
  bottomNode_ = eng::Node::create();
  bottomNode_->setContentSize({w, 0.0f});
  bottomNode_->setAnchorPoint({0.5f, 0.5f});
  bottomNode_->setPosition(w / 2.0f, -100.0f);
  addChild(bottomNode_, 12);
  std::weak_ptr<SettleLayer> weak = weakSelfAs<SettleLayer>();
  const auto& services = settleViewServices();

  const eng::Vec2 leftSlot{w / 2.0f - 206.0f, 0.0f};
  eng::Vec2 continueSlot{w / 2.0f + 206.0f, 0.0f};
  if (selfDeltaGold_ && services.adAllowed(SettleAdPosition::kWinVideo, Value(*selfDeltaGold_))) {
    videoAdBtn_ = ButtonHelper::createButtonWithType(
        kNewYellowButton, "<img src='#btn_icon_videoad.png' /><div1 fontcolor=#592800 fontsize=28>双倍奖励</div1>",
        200.0f);
  }
  if (videoAdBtn_) {
    videoAdBtn_->setAnchorPoint({0.5f, 0.5f});
    videoAdBtn_->setPosition(leftSlot);
    videoAdBtn_->setClickedListener([weak](RZButton&) {
      if (auto self = weak.lock()) self->videoOnClicked();
    });
    bottomNode_->addChild(videoAdBtn_, 2);
    videoAd_ = services.adInfo(SettleAdPosition::kWinVideo);
    services.reportVideoButtonShowed(videoAd_);
  } else if (services.paramSwitch(kConfigShareOpenWX) &&
             (shareButton_ = ButtonHelper::createButtonWithType(kNewGreenButton, "炫耀一下"))) {
    shareButton_->setAnchorPoint({0.5f, 0.5f});
    shareButton_->setPosition(leftSlot);
    shareButton_->setClickedListener([weak](RZButton&) {
      if (auto self = weak.lock()) self->shareOnClicked();
    });
    bottomNode_->addChild(shareButton_, 2);
  } else if (services.isSingleHall()) {
    continueSlot.x = w / 2.0f;
  }
  // Online it keeps the right slot even alone: the middle of the bar is where the trustee panel's
  // "取消托管" stood while the hand was played for the player, and a tap meant for it must not
  // skip the settlement.
  continueButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, "继续游戏");
  if (continueButton_) {
    continueButton_->setAnchorPoint({0.5f, 0.5f});
    continueButton_->setPosition(continueSlot);
    continueButton_->setClickedListener([weak](RZButton&) {
      if (auto self = weak.lock()) self->continueOnClicked();
    });
    bottomNode_->addChild(continueButton_, 2);
  }

  auto finger = newSprite("#table_settle_icon_zhiwen.png");
  const eng::Size fs = finger->getContentSize();
  fingerNode_ = eng::Node::create();
  fingerNode_->setContentSize(fs);
  fingerNode_->setAnchorPoint({1.0f, 0.0f});
  // The hint rides on the bar at its right end, level with its buttons and above the own hand:
  // the top corners hold the table's own buttons, which show through the dimmer. Riding on the
  // bar, it fades with it while the table is held in view.
  fingerNode_->setVisible(false);
  finger->setPosition(fs.width / 2.0f, fs.height / 2.0f);
  fingerNode_->addChild(finger);
  LabelParams p;
  p.text = "长按该处可查看牌桌";
  p.size = 18.0f;
  p.color = eng::Color4B{109, 255, 242, 255};
  auto hint = newRZLable(p);
  hint->setAnchorPoint({0.5f, 0.0f});
  hint->setPosition(fs.width / 2.0f, 30.0f);
  fingerNode_->addChild(hint, 1);
  // 50 below the bar is the screen's bottom edge when the bar stands at its plain place; lifted
  // with the bar, the hint's foot stands just above the own hand.
  fingerNode_->setPosition(w - 68.0f, kCardsOverBar - 50.0f);
  bottomNode_->addChild(fingerNode_, 1);
}

void SettleLayer::logSettlement() const {
  // One line with what the hand settled, as the model has it: the record's rows in list order.
  Value rows = Value::list();
  if (const auto& record = args_.seatSettleData) {
    for (const auto& row : record->getSettlePlayerDataArr()) {
      Value points = Value::list();
      for (int id : row->getPoints()) points.push(id);
      rows.push(Value::map({{"uid", row->getUid()},
                            {"direction", row->getDirection()},
                            {"winStatus", row->getWinStatus()},
                            {"deltaGold", row->getDeltaGold()},
                            {"points", std::move(points)},
                            {"patterns", loggedPatternsOf(*row)}}));
    }
  }
  print_app(std::string(kSettlementLogPrefix) +
            Value::map({{"screen", getDescription()}, {"rows", std::move(rows)}}).toJson());
}

Value SettleLayer::loggedPatternsOf(const SeatLocalSettlePlayerData& row) const {
  Value patterns = Value::list();
  for (const PointDataBase& pattern : row.getPointDataArr()) {
    patterns.push(Value::map({{"name", pattern.name}, {"point", pattern.point}}));
  }
  return patterns;
}

std::shared_ptr<SettleCellGroup> SettleLayer::newSettleCellGroup(const SettleCellGroupArgs& args) {
  return makeView<SettleCellGroup>(args);
}

std::shared_ptr<eng::Node> SettleLayer::newGameUI(const SettleLayerArgs&) { return nullptr; }

std::shared_ptr<AddResourceDetailNode> SettleLayer::newAddResourceDetailNode(const AddResourceInfo& info) {
  return makeView<AddResourceDetailNode>(info);
}

// ---- fly-in and the bar

void SettleLayer::showSettleCell() {
  flyIning_ = true;
  const std::size_t n = groups_.size();
  std::weak_ptr<SettleLayer> weak = weakSelfAs<SettleLayer>();
  for (std::size_t i = 0; i < n; ++i) {
    const auto& group = groups_[i];
    std::weak_ptr<SettleCellGroup> cell = group;
    const double k = static_cast<double>(i);
    group->runAction(Sequence::create(
        {DelayTime::create(0.25 * k), CallFunc::create([] { uiKit().playEffect(soundPath("search_photo")); }),
         MoveTo::create(kSlide, cellInfo_[i]), DelayTime::create(0.3 + 0.2 * static_cast<double>(n - 1 - i)),
         CallFunc::create([cell] {
           if (auto g = cell.lock()) g->playSettleGoldAnim();
         })}));
  }
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->didFinishFlyIn();
      },
      kFlyInSeconds);
}

void SettleLayer::didFinishFlyIn() {
  flyIning_ = false;
  const auto& services = settleViewServices();
  if (!services.isSingleHall()) {
    if (auto* levelUp = controllerAs<GameCheckLevelUp>()) levelUp->checkLevelUp();
    if (selfDeltaGold_) {
      const std::int64_t delta = *selfDeltaGold_;
      const std::int64_t position = delta < 0 ? SettleAdPosition::kLose : SettleAdPosition::kNotLose;
      if (services.adAllowed(position, Value(delta))) {
        if (auto* ads = controllerAs<GameShowAdvertisement>()) ads->showAdvertisement(position);
      }
    }
  }
  showSettleBtn();
}

void SettleLayer::showSettleBtn() {
  const eng::Size screen = screenSize();
  const float yBar = barY(screen.height);
  bottomNode_->runAction(MoveTo::create(kSlide, {screen.width / 2.0f, yBar}));
  std::weak_ptr<SettleLayer> weak = weakSelfAs<SettleLayer>();
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->returnBtn_->setVisible(true);
      },
      0.3);
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->fingerNode_->setVisible(true);
      },
      0.35);
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->bottomMoving_ = false;
      },
      0.4);
  if (settleViewServices().autoPlayDebug()) sendMsg(kTestDidShowSettle, Value::map({{"layer", getDescription()}}));
}

// ---- buttons

void SettleLayer::shareOnClicked() {
  if (!isLayerShow_) return;
  settleViewServices().reportShareClicked();
  auto holder = getTarget();
  if (auto* target = targetAs<SettleLayerDidClickedShare>()) {
    target->settleLayerDidClickedShare(*this);
  } else {
    hide(true);
  }
}

void SettleLayer::videoOnClicked() {
  if (videoAdBtn_) videoAdBtn_->setEnabled(false);
  auto holder = getTarget();
  if (auto* target = targetAs<SettleLayerDidClickedVideo>()) target->settleLayerDidClickedVideo(*this);
  settleViewServices().reportVideoButtonClicked(videoAd_, Value("观看视频"));
}

void SettleLayer::continueOnClicked() {
  if (!isLayerShow_) return;
  settleViewServices().reportButtonClicked(Value("继续游戏"));
  auto holder = getTarget();
  if (auto* target = targetAs<SettleLayerDidClickedContinue>()) {
    target->settleLayerDidClickedContinue(*this, true);
  } else {
    hide(true);
  }
}

void SettleLayer::returnOnClicked() {
  if (flyIning_) return;
  settleViewServices().reportButtonClicked(Value("返回"));
  close();
}

void SettleLayer::close() {
  auto holder = getTarget();
  if (auto* target = targetAs<SettleLayerDidClickedReturn>()) {
    target->settleLayerDidClickedReturn(*this);
  } else {
    hide(true);
  }
}

// ---- cards

void SettleLayer::settleCellOnClicked(SettleCellGroup& group, eng::Node&) {
  if (flyIning_ || moveing_ || !isLayerShow_) return;
  playClickSound();
  std::weak_ptr<SettleLayer> weak = weakSelfAs<SettleLayer>();
  const eng::Size screen = screenSize();
  auto open = clickedCell_.lock();
  moveing_ = true;
  if (open.get() == &group) {
    group.hideDetail([weak] {
      if (auto self = weak.lock()) self->moveing_ = false;
    });
    for (std::size_t i = 0; i < groups_.size(); ++i) {
      const auto& g = groups_[i];
      g->runAction(MoveTo::create(kSlide, {cellInfo_[i].x, g->getPositionY()}));
    }
    clickedCell_.reset();
    return;
  }
  if (const auto& row = group.getData()) settleViewServices().reportPlayerClicked(row->getUid(), row->getDeltaGold());
  std::size_t at = 0;
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    if (groups_[i].get() == &group) at = i;
  }
  clickedCell_ = groups_[at];
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    const auto& g = groups_[i];
    float x = cellInfo_[i].x;
    if (i < at) x -= screen.width;
    if (i > at) x += screen.width;
    if (i == at) x = 50.0f + sideMargin_ + g->getContentSize().width * cardScale_;
    g->runAction(MoveTo::create(kSlide, {x, g->getPositionY()}));
  }
  group.showDetail([weak] {
    if (auto self = weak.lock()) self->moveing_ = false;
  });
}

void SettleLayer::addDetialOnClicked(eng::Node& sender, const AddResourceInfo& info) {
  const eng::Vec2 p = sender.convertToWorldSpace({0.0f, 0.0f});
  const eng::Size s = sender.getContentSize();
  const eng::Size screen = screenSize();
  eng::Vec2 anchor{0.0f, 1.0f};
  eng::Vec2 at{p.x + s.width / 2.0f + 5.0f, p.y + s.height / 2.0f + 5.0f};
  if (p.x > screen.width * 0.75f) {
    anchor = {1.0f, 1.0f};
    at = {p.x, p.y + s.height / 2.0f + 5.0f};
  }
  if (!addResourceDetailNode_) {
    addResourceDetailNode_ = newAddResourceDetailNode(info);
    addChild(addResourceDetailNode_, 100);
  } else {
    addResourceDetailNode_->resetData(info);
    addResourceDetailNode_->setVisible(true);
  }
  addResourceDetailNode_->setAnchorPoint(anchor);
  addResourceDetailNode_->setPosition(at);
}

// ---- holding to see the table

bool SettleLayer::canHold() const {
  return !getShowing() && !getHiding() && getEnableOutside() && !flyIning_ && !moveing_ && !bottomMoving_;
}

std::vector<std::shared_ptr<eng::Node>> SettleLayer::holdNodes() const {
  std::vector<std::shared_ptr<eng::Node>> nodes(groups_.begin(), groups_.end());
  nodes.push_back(bottomNode_);
  nodes.push_back(returnBtn_);
  if (gameUINode_) nodes.push_back(gameUINode_);
  return nodes;
}

void SettleLayer::blockLayerDidClicked(BlockLayer&) {
  if (!canHold()) return;
  isLayerShow_ = false;
  for (const auto& node : holdNodes()) {
    cascadeOpacity(*node);
    node->stopAllActions();
    node->runAction(Sequence::create({DelayTime::create(0.2), FadeTo::create(0.5, 0)}));
  }
  if (const auto& block = getBlockLayer()) {
    block->setCascadeOpacityEnabled(true);
    std::weak_ptr<BlockLayer> weakBlock = block;
    block->stopAllActions();
    block->runAction(Sequence::create({DelayTime::create(0.2), CallFunc::create([weakBlock] {
                                         if (auto b = weakBlock.lock()) b->setOpacity(150);
                                       }),
                                       DelayTime::create(0.3), CallFunc::create([weakBlock] {
                                         if (auto b = weakBlock.lock()) b->setOpacity(0);
                                       })}));
  }
}

void SettleLayer::blockLayerTouchEnd(BlockLayer&) {
  if (!canHold()) return;
  isLayerShow_ = true;
  for (const auto& node : holdNodes()) {
    node->stopAllActions();
    node->runAction(Sequence::create({DelayTime::create(0.1), FadeTo::create(0.1, 255)}));
  }
  if (const auto& block = getBlockLayer()) {
    std::weak_ptr<BlockLayer> weakBlock = block;
    block->stopAllActions();
    block->runAction(Sequence::create({DelayTime::create(0.2), CallFunc::create([weakBlock] {
                                         if (auto b = weakBlock.lock()) b->setOpacity(255);
                                       })}));
  }
}

// ---- the video's ad events

void SettleLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  std::weak_ptr<SettleLayer> weak = weakSelfAs<SettleLayer>();
  for (std::string_view name : {kMiddleAdShowed, kMiddleAdClicked, kMiddleAdPlayEnd}) {
    regMsg(
        *this,
        [weak, name](const MsgEvent& event) {
          if (auto self = weak.lock()) self->handleAdEvent(name, event.msg);
        },
        name);
  }
}

void SettleLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

void SettleLayer::handleAdEvent(std::string_view name, const Value& msg) {
  if (!videoAdBtn_ || msg["positionId"].asInt(-1) != SettleAdPosition::kWinVideo) return;
  const bool ok = msg["code"].asInt() == 200;
  if (name == kMiddleAdShowed) {
    // An ad closed before its end can be tried again.
    if (!videoAdPlayEnd_) videoAdBtn_->setEnabled(true);
  } else if (name == kMiddleAdClicked) {
    if (ok && msg["adType"].asInt() != 5) {
      videoAdPlayEnd_ = true;
      videoAdBtn_->setEnabled(false);
    }
  } else if (name == kMiddleAdPlayEnd && ok) {
    videoAdPlayEnd_ = true;
    videoAdBtn_->setEnabled(false);
  }
}

}  // namespace mj
