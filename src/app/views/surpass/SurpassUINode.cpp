/*
 * Decides which of the challenge's views is on the table and carries the player's answers to the
 * manager. Bus messages and view reports come in here; the handlers take at most the result code
 * from a message and read the rest from the shared record. init builds the two lasting children,
 * while dialogs and the result panel are made when needed. isSurpassInviteShowing_ settles who
 * refuses a lapsed invitation, the banner's timeout or the dialog's closing, so it must follow the
 * dialog exactly.
 */
#include "app/views/surpass/SurpassUINode.h"

#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/seat/SeatData.h"
#include "app/models/st/STManager.h"
#include "app/models/surpass/SurpassManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/UiKit.h"
#include "app/utils/RZTime.h"
#include "app/views/public/DialogParts.h"
#include "app/views/surpass/SurpassInfoNode.h"
#include "app/views/surpass/SurpassInviteNode.h"
#include "app/views/surpass/SurpassResultNode.h"
#include "engine/actions/Actions.h"

namespace mj {
namespace {

SurpassManager& manager() { return gMgr().getSurpassManager(); }

std::int64_t codeOf(const Value& msg) { return surpass::field(msg, "code"); }

AlertRootLayer* alerts() {
  auto c = ControllerBase::current();
  return c ? c->getAlertRootLayer().get() : nullptr;
}

}  // namespace

SurpassUINode::SurpassUINode() = default;

void SurpassUINode::init() {
  surpassInfoNode_ = SurpassInfoNode::create();
  surpassInfoNode_->setTarget(selfAs<SurpassUINode>());
  surpassInfoNode_->setPosition(kBoxPlace);
  surpassInfoNode_->setRestPosition(kBoxPlace);
  surpassInfoNode_->setVisible(false);
  addChild(surpassInfoNode_, 0);

  surpassInviteNode_ = SurpassInviteNode::create();
  surpassInviteNode_->setTarget(selfAs<SurpassUINode>());
  surpassInviteNode_->setPosition(0.0f, 0.0f);
  surpassInviteNode_->setRestX(0.0f);
  addChild(surpassInviteNode_, 1);
  surpassInviteNode_->setVisible(false);

  // Registered here already, so that an answer arriving before the enter transition ends still
  // refreshes the views.
  dialogs::listen(*this, EVENT_RESPONSE_SURPASS_GET_INFO, &SurpassUINode::handleGetInfo);
}

void SurpassUINode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  dialogs::listen(*this, EVENT_ON_SURPASS_INVITE, &SurpassUINode::handleOnInvite);
  dialogs::listen(*this, EVENT_RESPONSE_SURPASS_SIGN_UP, &SurpassUINode::handleOnSignUp);
  dialogs::listen(*this, EVENT_RESPONSE_SURPASS_REFUSE, &SurpassUINode::handleOnRefuse);
  dialogs::listen(*this, EVENT_RESPONSE_SURPASS_CHECK, &SurpassUINode::handleOnCheck);
  dialogs::listen(*this, EVENT_ON_SURPASS_INFO, &SurpassUINode::handleOnProgressChange);
  dialogs::listen(*this, EVENT_ON_SURPASS_NEWSTART, &SurpassUINode::handleOnNewStart);
  // Catches up with a status that was set before the handlers above were registered.
  reloadData();
}

void SurpassUINode::onExitTransitionStart() {
  unregAllMsg(*this);
  NodeBase::onExitTransitionStart();
}

// ---- refresh by status

void SurpassUINode::reloadData() {
  // Only invited and running are handled; with other statuses both views stay as they are.
  const int status = surpass::status(surpass::record());
  if (status == SurpassManager::kInvited) {
    surpassInfoNode_->setVisible(false);
    surpassInviteNode_->resetData();
    // Between hands the invitation asks for an answer at once; during a hand the banner waits.
    if (!gMgr().getGameOnlineManager().getIsPlaying()) {
      surpassInviteNode_->stopAllActions();
      surpassInviteNode_->setVisible(false);
      onShowSurpassInviteLayer();
      stInviteNodeClick("自动弹窗");
    }
  } else if (status == SurpassManager::kRunning) {
    surpassInviteNode_->onHide();
    surpassInfoNode_->resetData();
    surpassInfoNode_->setVisible(surpassInfoNode_->isCounting());
  }
}

void SurpassUINode::handleGetInfo(const Value&) { reloadData(); }

void SurpassUINode::handleOnInvite(const Value&) {
  surpassInfoNode_->setVisible(false);
  surpassInviteNode_->resetData();
  removeResult();
}

void SurpassUINode::handleOnSignUp(const Value& msg) {
  if (codeOf(msg) != NetCode::OK) {
    reloadData();
    return;
  }
  // State 1 was set when the request went out; 2 stands for 0.8 s before the banner gives way to
  // the box.
  surpassInviteNode_->onSetInviteInfo(2);
  removeResult();
  std::weak_ptr<SurpassUINode> weak = weakSelfAs<SurpassUINode>();
  runAction(eng::Sequence::create({eng::DelayTime::create(kSignedUpShow), eng::CallFunc::create([weak] {
                                     if (auto self = weak.lock()) {
                                       self->surpassInviteNode_->onHide();
                                       self->showBoxExpanded();
                                     }
                                   })}));
}

void SurpassUINode::handleOnRefuse(const Value& msg) {
  // A success needs no step, because the banner is hidden where this node sends the refusal.
  if (codeOf(msg) != NetCode::OK) reloadData();
}

void SurpassUINode::handleOnCheck(const Value& msg) {
  if (codeOf(msg) != NetCode::OK) return;
  removeResult();
  reloadData();
}

void SurpassUINode::handleOnProgressChange(const Value&) {
  if (surpass::status(surpass::record()) != SurpassManager::kOver) return;
  // Each end push schedules its own end, so a repeated push replaces the panel.
  std::weak_ptr<SurpassUINode> weak = weakSelfAs<SurpassUINode>();
  // Pushes 0.4 s apart fire at 1.0 s and 1.4 s, and the second panel takes the place of the first.
  runAction(eng::Sequence::create({eng::DelayTime::create(kOverDelay), eng::CallFunc::create([weak] {
                                     if (auto self = weak.lock()) self->handleOnSurpassOver();
                                   })}));
}

void SurpassUINode::handleOnNewStart(const Value&) {
  if (surpass::status(surpass::record()) == SurpassManager::kRunning) showBoxExpanded();
  removeResult();
}

void SurpassUINode::showBoxExpanded() {
  surpassInfoNode_->resetData();
  if (surpassInfoNode_->isVisible()) surpassInfoNode_->showMoreInfoAnims();
}

void SurpassUINode::removeResult() {
  while (auto old = getChildByTag(kResultTag)) old->removeFromParent();
}

std::shared_ptr<SurpassResultNode> SurpassUINode::getResultNode() const {
  return std::dynamic_pointer_cast<SurpassResultNode>(getChildByTag(kResultTag));
}

// ---- dialogs and the result

std::shared_ptr<AlertLayerBase> SurpassUINode::openDialog(const char* view, std::int64_t id) {
  auto* stack = alerts();
  if (!stack) return nullptr;
  auto dialog = stack->showRegisteredView(view, Value::map(), false);
  if (!dialog) return nullptr;
  // After the push, which made the controller its target.
  dialog->setTarget(selfAs<SurpassUINode>());
  dialog->setId(id);
  // Shown last, when the target and the id are set, so that its report comes to this node and
  // handleOnSurpassOver can find the progress dialog by its id.
  dialog->show(true);
  return dialog;
}

void SurpassUINode::onShowSurpassInviteLayer() {
  // The flag goes up only if a dialog really opened. Otherwise onSurpassInviteTimeout would leave
  // the refusal to a closing that never comes.
  if (openDialog(kInviteView, kInviteAlertId)) isSurpassInviteShowing_ = true;
}

void SurpassUINode::onShowSurpassInfoLayer(SurpassInfoNode&) { openDialog(kInfoView, kInfoAlertId); }

void SurpassUINode::onShowSurpassResultLayer() {
  removeResult();
  auto panel = SurpassResultNode::create();
  panel->setTarget(selfAs<SurpassUINode>());
  const eng::Size screen = screenSize();
  // The panel rests at the middle of the screen, whatever this node's own place is, so the point
  // is turned into its space. It starts 200 points lower and rises in 0.3 s while it fades from
  // 100 to 255.
  const eng::Vec2 rest = convertToNodeSpace({screen.width / 2.0f, screen.height / 2.0f});
  panel->setPosition(rest.x, rest.y - 200.0f);
  setChildrenOpacity(*panel, 100);
  addChild(panel, 2, kResultTag);
  panel->reloadData();
  panel->runAction(eng::EaseSineOut::create(eng::MoveTo::create(0.3, rest)));
  fadeChildrenToOpacity(*panel, 0.3, 255);
}

void SurpassUINode::handleOnSurpassOver() {
  if (auto* stack = alerts(); stack && stack->getAlertLayerWithId(kInfoAlertId)) {
    // Removed before the box is hidden, because the dialog's report can set the box visible again.
    stack->removeAlertLayerWithId(kInfoAlertId);
  }
  surpassInviteNode_->onHide();
  surpassInfoNode_->setVisible(false);
  onShowSurpassResultLayer();
}

// ---- reports

void SurpassUINode::stInviteNodeClick(const std::string& text) {
  const Value& rec = surpass::record();
  // What is left of the invitation: an end of 1000 at time 970 gives 30. It goes negative once the
  // end has passed.
  const std::int64_t left = surpass::field(rec, "inviteEndTime") - RZTime::GetCurrentTime();
  gRZSTMgr().stLESurpassGameInfo(Value(kLESurpassInviteNodeClick), rec, Value(text), Value(left));
}

void SurpassUINode::surpassInviteNodeDidClick(SurpassInviteNode&, int kind) {
  std::string text;
  switch (kind) {
    case static_cast<int>(SurpassInviteClick::kSignUp):
      surpassInviteNode_->onSetInviteInfo(1);
      manager().requestSurpassSignUp();
      text = "免费报名";
      break;
    case static_cast<int>(SurpassInviteClick::kBanner):
      onShowSurpassInviteLayer();
      surpassInviteNode_->onHide();
      text = "其他区域";
      break;
    case static_cast<int>(SurpassInviteClick::kClose):
      manager().requestSurpassRefuse();
      surpassInviteNode_->onHide();
      text = "关闭";
      break;
    default: surpassInviteNode_->onHide(); break;
  }
  stInviteNodeClick(text);
}

void SurpassUINode::onSurpassInviteTimeout(SurpassInviteNode&) {
  surpassInviteNode_->onHide();
  // While the dialog is open its closing sends the refusal.
  if (surpass::status(surpass::record()) == SurpassManager::kInvited && !isSurpassInviteShowing_) {
    manager().requestSurpassRefuse();
  }
}

void SurpassUINode::surpassInviteAlertDidRemove(AlertLayerBase&, std::optional<int> result) {
  // Cleared first: from here on a timeout of the banner, which may be shown again below, has to
  // send the refusal itself.
  isSurpassInviteShowing_ = false;
  // A copy, not a reference: the report at the end is written after the requests and so describes
  // the record as it was at the closing.
  const Value rec = surpass::record();
  std::string text;
  // An empty result equals neither 1 nor -1, so a closing by the stack falls through to the last
  // branch together with 0.
  if (result == 1) {
    surpassInviteNode_->onSetInviteInfo(1);
    manager().requestSurpassSignUp();
    surpassInviteNode_->onShow();
    text = "免费参加";
  } else if (result == -1) {
    manager().requestSurpassRefuse();
    surpassInviteNode_->onHide();
    text = "拒绝参赛";
  } else {
    const bool invited = surpass::status(rec) == SurpassManager::kInvited;
    // With an end of 1000, a closing at 999 brings the banner back for a later answer; at 1000 the
    // invitation has lapsed and is refused here, since the timeout held back while the dialog was
    // open.
    if (invited && RZTime::GetCurrentTime() < surpass::field(rec, "inviteEndTime")) {
      surpassInviteNode_->onShow();
    } else if (invited) {
      manager().requestSurpassRefuse();
      surpassInviteNode_->onHide();
    } else {
      surpassInviteNode_->onHide();
    }
    // Tests whether there is a result, not its value: 0 is a closing by the player, none one by
    // the stack.
    text = result ? "手动关闭" : "自动关闭";
  }
  gRZSTMgr().stLESurpassGameInfo(Value(kLESurpassInviteAlertClick), rec, Value(text));
}

void SurpassUINode::surpassInfoAlertDidRemove(AlertLayerBase&, std::optional<int> result) {
  const Value rec = surpass::record();
  if (result == 1) {
    gRZSTMgr().stLESurpassGameInfo(Value(kLESurpassInfoAlertClick), rec, Value("立即前往"));
    GameOnlineManager& online = gMgr().getGameOnlineManager();
    const auto& seat = online.getSeatData();
    // A player still in a hand is not moved to another table: the toast explains it, and the
    // return leaves the box as it is.
    if (seat && seat->getIsPlayingWithUid(online.getSelfUid())) {
      if (auto c = ControllerBase::current(); c && c->getToastRootLayer()) c->getToastRootLayer()->addToast(kBusyToast);
      return;
    }
    online.quickEnterRoomWithMinRoomLevel(surpass::field(rec, "hallId"), surpass::field(rec, "roomLevel"));
    if (auto c = ControllerBase::current()) c->enterTable(kGameOnlineMode);
  } else {
    gRZSTMgr().stLESurpassGameInfo(Value(kLESurpassInfoAlertClick), rec, Value(result ? "手动关闭" : "自动关闭"));
  }
  surpassInfoNode_->setVisible(surpass::status(rec) == SurpassManager::kRunning);
}

}  // namespace mj
