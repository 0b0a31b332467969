/*
 * Keeps the table's chest button in step with the box of the current room. Messages and the
 * table's own calls end in reloadView, which asks the manager for the room's level, rebuilds the
 * button when that level has changed and passes progress and readiness to updateStatus. The hint
 * bubble and the delayed award dialog run as timed actions beside this. status_ must match what
 * picture_ was last told, because updateStatus skips the picture when the two agree.
 */
#include "app/views/treasure/TreasureChestNode.h"

#include <algorithm>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/st/STManager.h"
#include "app/models/treasure/TreasureManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/views/public/DialogParts.h"
#include "app/views/treasure/TreasureBoxPicture.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// Lets showNoticeInfo find and stop a hide that is still pending.
constexpr int kNoticeTag = 0x7c11;
constexpr int kAwardTag = 0x7c12;

TreasureManager& treasure() { return gMgr().getTreasureManager(); }

// Gives null when there is no current controller. The pointer owns nothing, so callers fetch it at
// the moment of use and do not keep it.
AlertRootLayer* alerts() {
  auto c = ControllerBase::current();
  return c ? c->getAlertRootLayer().get() : nullptr;
}

}  // namespace

void TreasureChestNode::init() {
  addPlist("texture/treasurechest.plist");
  addPlist(TreasureBoxPicture::kSheet);
  setContentSize(kSize);
  setAnchorPoint({0.5f, 0.5f});
  rootNode_ = eng::Node::create();
  rootNode_->setContentSize(kSize);
  addChild(rootNode_);
  // Level 1 stands in while the room has no box level; reloadView uses the same fallback, so the
  // two agree.
  boxLevel_ = treasure().getRoomBoxLevel().value_or(1);
  createBoxButton(boxLevel_);

  // The bubble opens to the left of the button.
  noticeNode_ = eng::Node::create();
  noticeNode_->setContentSize({200, 108});
  // Anchored at its lower right corner, the 200 wide bubble reaches from x -194 to 6.
  noticeNode_->setAnchorPoint({1.0f, 0.0f});
  noticeNode_->setPosition(6.0f, 6.0f);
  auto bubble = newScale9Sprite("#public_qipao_bg_09.png", 100.0f, 54.0f, eng::Size{200, 108});
  bubble->setFlippedX(true);
  noticeNode_->addChild(bubble);
  noticeLabel_ = dialogs::label("", 20, {80, 40, 10}, eng::TextHAlignment::Center);
  noticeLabel_->setPosition(100.0f, 58.0f);
  noticeNode_->addChild(noticeLabel_, 1);
  noticeNode_->setVisible(false);
  rootNode_->addChild(noticeNode_, 5);
}

// Builds the button for a level and replaces the former one, along with its picture, bar and text.
// The caller must run updateStatus afterwards, since the new parts start empty.
void TreasureChestNode::createBoxButton(std::int64_t level) {
  if (boxBtn_) boxBtn_->removeFromParent();
  // A new picture has not been told any status. If the old box was ready and the new one is too, a
  // status_ left at 1 would make updateStatus skip the new picture.
  status_ = 0;
  auto face = eng::Node::create();
  face->setContentSize(kSize);
  TreasureBoxPicture::Params p;
  p.level = level;
  p.backGlowScale = 0.68f;
  p.backGlowOpacity = 255;
  p.innerGlowScale = 0.68f;
  picture_ = TreasureBoxPicture::create(p);
  picture_->setScale(0.55f);
  picture_->setPosition(kSize.width / 2.0f, kSize.height / 2.0f + 10.0f);
  face->addChild(picture_, 1);
  auto bar = newSprite("#treasurechest_progress_2.png", kSize.width / 2.0f, 10.0f);
  bar->setScale(0.7f);
  face->addChild(bar, 2);
  progressImg_ = newScale9Sprite("#treasurechest_progress_1.png", std::nullopt, std::nullopt, eng::Size{0.0f, 24.0f});
  // Anchored at the left, so the fill grows to the right from zero width. It is a child of the bar
  // and shares its 0.7 scale: a width of 112 shows as about 78. The text hangs on the face instead
  // and keeps its own size.
  progressImg_->setAnchorPoint({0.0f, 0.5f});
  progressImg_->setPosition(0.0f, 12.0f);
  progressImg_->setVisible(false);
  bar->addChild(progressImg_, 1);
  progressLab_ = dialogs::label("", 16, {255, 255, 255});
  progressLab_->enableOutline({20, 70, 20, 255}, 2);
  progressLab_->setPosition(kSize.width / 2.0f, 10.0f);
  face->addChild(progressLab_, 3);
  boxBtn_ = dialogs::scaleButton(*this, face, &TreasureChestNode::onOpenBoxClicked);
  boxBtn_->setName("treasureChestButton");
  boxBtn_->setAnchorPoint({0.5f, 0.5f});
  boxBtn_->setPosition(kSize.width / 2.0f, kSize.height / 2.0f);
  rootNode_->addChild(boxBtn_, 1);
}

// Progress is redrawn on every call, but the picture hears only of a change, so repeated pushes
// with the same status leave it alone.
void TreasureChestNode::updateStatus(int status, std::int64_t progress, std::int64_t target) {
  showBoxProgress(*progressLab_, *progressImg_, progress, target, kBarWidth);
  if (status == status_) return;
  status_ = status;
  picture_->updateStatus(status);
}

void TreasureChestNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  dialogs::listen(*this, TreasureManager::kEventResponseTreasureInfo, &TreasureChestNode::handleTreasureInfo);
  dialogs::listen(*this, TreasureManager::kEventResponseGetTreasureAward, &TreasureChestNode::handleGetTreasureAward);
  dialogs::listen(*this, TreasureManager::kEventOnTreasureChestInfo, &TreasureChestNode::handlePush);
  // Catches up with whatever changed between init and the end of the transition.
  reloadView();
}

void TreasureChestNode::onExitTransitionStart() {
  unregAllMsg(*this);
  NodeBase::onExitTransitionStart();
}

void TreasureChestNode::reloadView() {
  const std::int64_t level = treasure().getRoomBoxLevel().value_or(1);
  const Value& record = treasure().getTreasureInfoById(level);
  // Without a record the present box stays, even if the room's level has changed.
  if (!record.isMap()) return;
  const int status = treasure().isCanGetAward(level) ? 1 : 0;
  // The rebuild must come before updateStatus: it resets status_ and replaces the label, fill and
  // picture that updateStatus writes to.
  if (level != boxLevel_) {
    boxLevel_ = level;
    createBoxButton(level);
  }
  updateStatus(status, record["progress"].asInt(0), record["maxProgress"].asInt(0));
}

// Shows the manager's hint for the box last loaded, or nothing when the manager says so.
void TreasureChestNode::showNoticeInfo() {
  const auto [shows, text] = treasure().getNoticeInfo(boxLevel_);
  if (!shows) return;
  noticeLabel_->setString(text);
  // A repeated call starts the 5 seconds again: with calls at 0 s and 3 s the bubble hides at 8 s,
  // where the first hide would have cut it off at 5 s.
  noticeNode_->stopActionByTag(kNoticeTag);
  noticeNode_->setVisible(true);
  auto hide = eng::Sequence::create({eng::DelayTime::create(kNoticeSeconds), eng::Hide::create()});
  hide->setTag(kNoticeTag);
  noticeNode_->runAction(hide);
}

void TreasureChestNode::onOpenBoxClicked(RZButton&) {
  // Without an alert layer no dialog opens, but the click is still passed on below.
  if (auto* a = alerts()) a->showRegisteredView("TreasureChestAlertLayer", Value::map());
  gRZSTMgr().stLETreasureNodeClicked(Value(boxLevel_));
}

void TreasureChestNode::handleTreasureInfo(const Value& msg) {
  if (msg["code"].asInt() == NetCode::OK) reloadView();
}

void TreasureChestNode::handleGetTreasureAward(const Value& msg) {
  if (msg["code"].asInt() == NetCode::OK && msg["data"].isMap()) {
    // The action runs a second later, so it carries its own copy of the award instead of a
    // reference into the message.
    const Value award = msg["data"];
    auto show = eng::Sequence::create({eng::DelayTime::create(kAwardDelay), eng::CallFunc::create([award] {
                                         // The layer is looked up when the delay ends, so the
                                         // award goes to the one current then.
                                         if (auto* a = alerts()) a->showGainAwardAlert(award);
                                       })});
    show->setTag(kAwardTag);
    runAction(show);
  }
  // Runs for failed answers too, which brings the button back in line with the manager's record.
  reloadView();
}

// The message's content is not used; the manager's record is read instead.
void TreasureChestNode::handlePush(const Value&) { reloadView(); }

}  // namespace mj
