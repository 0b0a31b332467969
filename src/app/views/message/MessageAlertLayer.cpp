/*
 * Runs the mail box: a dialog layer that talks to MessageManager and the bus, and a mail area that
 * pairs the list with one cached content view per mail. Clicks climb through targets, from list or
 * content view to mail area, dialog and the dialog's own target. Answers come in on the bus and
 * are passed down the same chain. dataSource_ is a snapshot, taken again from MessageManager after
 * list, delete and claim-all answers. A delete click here only asks; the box changes when the
 * matching event arrives.
 */
#include "app/views/message/MessageAlertLayer.h"

#include <utility>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/home/LobbyDialogReports.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/message/MessageManager.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/views/public/DialogParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color3B kBrown{0x71, 0x38, 0x15};
constexpr eng::Vec2 kListAt{24.0f, 22.0f};
constexpr eng::Vec2 kContentAt{266.0f, 22.0f};

// A table that is not a map gives null, which MessageFrameNode::updateAwardMessage ignores.
std::shared_ptr<MessageData> mailOf(const Value& table) { return table.isMap() ? MessageData::create(table) : nullptr; }

// Null while no controller is current, so callers test the result before showing an award.
std::shared_ptr<AlertRootLayer> currentAlerts() {
  auto controller = ControllerBase::current();
  return controller ? controller->getAlertRootLayer() : nullptr;
}

}  // namespace

// ---- MessageFrameNode

void MessageFrameNode::init() {
  NodeBase::init();
  setContentSize(MessageAlertLayer::kSize);
  tabMenuNode_ = MessageTabMenuNode::create();
  tabMenuNode_->setTarget(selfAs<MessageFrameNode>());
  tabMenuNode_->setPosition(kListAt);
  addChild(tabMenuNode_, 1);
}

// The list must be handed over before the reload, which builds its rows from it.
void MessageFrameNode::reloadView(MessageList list, std::optional<std::int64_t> selectedId) {
  tabMenuNode_->setDataSource(std::move(list));
  tabMenuNode_->reloadListView(selectedId);
}

// Shows one mail and hides the one shown before. A null mail means nothing is selected: the old
// view is hidden but stays in contentDic_ for a later selection.
void MessageFrameNode::showContentLayer(const std::shared_ptr<MessageData>& mail) {
  if (currentView_) currentView_->setVisible(false);
  if (!mail) {
    currentView_.reset();
    selectedId_.reset();
    return;
  }
  // operator[] adds an empty slot for an id seen for the first time, and the reference lets the
  // new view be stored straight into it. A view found here is shown as it was built, so later
  // changes must reach it through updateAwardMessage.
  auto& view = contentDic_[mail->getId()];
  if (!view) {
    view = MessageContentLayer::create(mail);
    view->setTarget(selfAs<MessageFrameNode>());
    view->setPosition(kContentAt);
    addChild(view, 1);
  }
  view->setVisible(true);
  selectedId_ = mail->getId();
  currentView_ = view;
}

void MessageFrameNode::tabMenuDidSelectedTab(MessageTabMenuNode&, const std::shared_ptr<MessageData>& mail) {
  if (mail) showContentLayer(mail);
}

void MessageFrameNode::tabMenuUpdateStatus(const MessageData& mail) {
  gMgr().getMessageManager().saveMessageStaus(mail.getId(), mail.getStatus());
}

void MessageFrameNode::messageAlertDidClickedDeleteAll(MessageTabMenuNode&) {
  auto target = getTarget();
  if (auto* t = mj::targetAs<MessageFrameTarget>(target)) t->messageFrameDidClickedDeleteAll();
}

void MessageFrameNode::messageAlertDidClickedDelete(MessageContentLayer& content) {
  auto target = getTarget();
  if (auto* t = mj::targetAs<MessageFrameTarget>(target)) t->messageFrameDidClickedDelete(content);
}

// The list changes only on success, but an open view gets every code, because a failed claim must
// enable its claim button again. A mail that was never selected has no view and is skipped.
void MessageFrameNode::updateAwardMessage(const std::shared_ptr<MessageData>& mail, int code) {
  if (!mail) return;
  if (code == 200) tabMenuNode_->updateAwardMessage(mail);
  const auto view = contentDic_.find(mail->getId());
  if (view != contentDic_.end()) view->second->updateAwardMessage(code);
}

// The list is reloaded whatever the code is. Only views already built are told; one built later
// reads the mail's status in its own init.
void MessageFrameNode::updateAwardAllMessage(MessageList list, std::optional<std::int64_t> selectedId, int code) {
  reloadView(std::move(list), selectedId);
  for (const auto& [id, view] : contentDic_) view->updateAwardMessage(code);
}

void MessageFrameNode::updateDeleteAllMessage() { tabMenuNode_->updateDeleteAllMessage(); }

// Drops the deleted mail's view, then shows the mail that takes its place; a null next leaves the
// right side empty.
void MessageFrameNode::deleteOneMessageCallback(std::int64_t id, const std::shared_ptr<MessageData>& next) {
  const auto view = contentDic_.find(id);
  if (view != contentDic_.end()) {
    // Released before the erase, so that showContentLayer does not go on to hide a view that has
    // left the dialog.
    if (currentView_ == view->second) currentView_.reset();
    view->second->removeFromParent();
    contentDic_.erase(view);
  }
  showContentLayer(next);
}

void MessageFrameNode::deleteAllMessageCallback() {
  auto target = getTarget();
  if (auto* t = mj::targetAs<MessageFrameTarget>(target)) t->deleteAllMessageCallback();
}

// ---- MessageAlertLayer

void MessageAlertLayer::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  addPlist(kSheet);
  setId(AlertId::kMessageAlertLayer);
  auto root = dialogs::openCentred(*this, kSize, true, true);

  SubAlertFrameParams frame;
  frame.size = kSize;
  frame.titleUrl = "#mail_title.png";
  frame.showFrameBg = true;
  frameNode_ = SubAlertFrameNode::create(frame);
  frameNode_->setTarget(selfAs<MessageAlertLayer>());
  root->addChild(frameNode_);

  // Built hidden, as is the mail area below, so neither an empty box nor a list is claimed before
  // showList knows which it is.
  tipNode_ = eng::Node::create();
  tipNode_->addChild(newSprite("#mail_icon_nomail.png", 0.0f, 40.0f));
  // White: the tip lies on the blue inner panel.
  auto tip = dialogs::label(kEmptyText, 26, eng::Color3B{255, 255, 255});
  tip->setPosition(0.0f, -60.0f);
  tipNode_->addChild(tip);
  tipNode_->setPosition(kSize.width / 2.0f, kSize.height * 0.44f);
  tipNode_->setVisible(false);
  root->addChild(tipNode_, 2);

  messageFrameNode_ = MessageFrameNode::create();
  messageFrameNode_->setTarget(selfAs<MessageAlertLayer>());
  messageFrameNode_->setVisible(false);
  root->addChild(messageFrameNode_, 1);

  // The indicator shows only when no answer came within 0.3 seconds.
  std::weak_ptr<MessageAlertLayer> weak = weakSelfAs<MessageAlertLayer>();
  // The callback holds the dialog weakly because the dialog runs this action itself; a strong
  // pointer would make the two keep each other alive until it fires.
  loadingDelay_ = performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->showLoading();
      },
      kLoadingDelay);
}

void MessageAlertLayer::showLoading() {
  // answered_ is never set back, so once the first answer is in, the indicator cannot come up
  // again while this dialog lives.
  if (answered_) return;
  // Built on first need, so a quick answer costs no nodes. It lies at 3, above the tip at 2 and
  // the mail area at 1.
  if (!loadingNode_) {
    loadingNode_ = eng::Node::create();
    auto spinner = newSprite("#public_loading_01.png", 0.0f, 30.0f);
    spinner->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0, 360.0f)));
    loadingNode_->addChild(spinner);
    auto text = dialogs::label(kLoadingText, 24, kBrown);
    text->setPosition(0.0f, -40.0f);
    loadingNode_->addChild(text);
    loadingNode_->setPosition(kSize.width / 2.0f, kSize.height * 0.44f);
    getRootNode()->addChild(loadingNode_, 3);
  }
  loadingNode_->setVisible(true);
}

void MessageAlertLayer::hideLoading() {
  answered_ = true;
  if (loadingDelay_) stopAction(loadingDelay_);
  loadingDelay_.reset();
  if (loadingNode_) loadingNode_->setVisible(false);
}

// Switches between two exclusive states: mails with the frame's inner panel off, or the tip with
// the panel on. The three visibility calls of a branch belong together.
void MessageAlertLayer::showList() {
  MessageManager& manager = gMgr().getMessageManager();
  dataSource_ = manager.getSysDataArr();
  if (!dataSource_.empty()) {
    hideLoading();
    tipNode_->setVisible(false);
    messageFrameNode_->setVisible(true);
    frameNode_->showFrameBg(false);
    messageFrameNode_->reloadView(dataSource_, manager.getPriorityMessageId());
  } else {
    tipNode_->setVisible(true);
    frameNode_->showFrameBg(true);
    messageFrameNode_->setVisible(false);
  }
}

void MessageAlertLayer::close() {
  // Ignored while the dialog is still moving in or out, so a second tap cannot start another
  // close.
  if (getShowing() || getHiding()) return;
  auto target = getAlertTarget();
  // The alert target goes first and the plain target is the fallback. If the chosen one does not
  // implement the close interface, the dialog hides itself.
  if (!target) target = getTarget();
  if (auto* t = mj::targetAs<MessageAlertDidClickedClose>(target)) {
    t->messageAlertDidClickedClose(*this);
  } else {
    hide(true);
  }
}

void MessageAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void MessageAlertLayer::messageFrameDidClickedDelete(MessageContentLayer& content) {
  auto target = getTarget();
  // The mail travels as a table, and a view without data asks for nothing.
  if (auto* t = mj::targetAs<MessageAlertDidClickedDelete>(target); t && content.getData())
    t->messageAlertDidClickedDelete(*this, content.getData()->toTable());
}

void MessageAlertLayer::messageFrameDidClickedDeleteAll() {
  auto target = getTarget();
  if (auto* t = mj::targetAs<MessageAlertDidClickedDeleteAll>(target)) t->messageAlertDidClickedDeleteAll(*this);
}

// Reached from the list through the mail area. It switches to the empty state directly, without
// asking the manager.
void MessageAlertLayer::deleteAllMessageCallback() {
  tipNode_->setVisible(true);
  frameNode_->showFrameBg(true);
  messageFrameNode_->setVisible(false);
}

void MessageAlertLayer::handleList(const Value&) {
  hideLoading();
  showList();
}

void MessageAlertLayer::handleDelete(const Value&) { showList(); }

void MessageAlertLayer::handleAward(const Value& msg) {
  // A missing code reads as 0 and so counts as a failure.
  const int code = msg["code"].asInt32(0);
  const Value& data = msg["data"];
  if (code == 200) {
    if (auto alerts = currentAlerts()) alerts->showGainAwardAlert(data["awardData"]);
  }
  // Runs for failures too, and does not depend on the award alert having been shown.
  messageFrameNode_->updateAwardMessage(mailOf(data["msgData"]), code);
}

void MessageAlertLayer::handleAllAward(const Value& msg) {
  const int code = msg["code"].asInt32(0);
  MessageManager& manager = gMgr().getMessageManager();
  dataSource_ = manager.getSysDataArr();
  // With no mails left the mail area is not touched, but the award below is still shown.
  if (!dataSource_.empty()) messageFrameNode_->updateAwardAllMessage(dataSource_, manager.getPriorityMessageId(), code);
  if (code == 200) {
    if (auto alerts = currentAlerts()) alerts->showGainAwardAlert(msg["data"]);
  }
}

void MessageAlertLayer::handleDeleteAll(const Value&) {
  dataSource_ = gMgr().getMessageManager().getSysDataArr();
  messageFrameNode_->updateDeleteAllMessage();
}

void MessageAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // Listening starts before the request below, so its answer cannot arrive unheard.
  dialogs::listen(*this, kListEvent, &MessageAlertLayer::handleList);
  dialogs::listen(*this, kDeleteEvent, &MessageAlertLayer::handleDelete);
  dialogs::listen(*this, kAwardEvent, &MessageAlertLayer::handleAward);
  dialogs::listen(*this, kAllAwardEvent, &MessageAlertLayer::handleAllAward);
  dialogs::listen(*this, kDeleteAllEvent, &MessageAlertLayer::handleDeleteAll);
  const auto sent = gMgr().getMessageManager().requestSystemMessageList(liveops::uid());
  // A request that could not leave (no connection) is a failed one: the stored mails show.
  if (!sent) handleList(Value());
}

void MessageAlertLayer::onExitTransitionStart() {
  // Unregistered before the exit begins, so a late answer does not change a dialog that is
  // leaving.
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

void MessageAlertLayer::onExit() {
  AlertLayerBase::onExit();
  // The node can leave the stage more than once, but the time is reported only at the first exit.
  // A box created at second 100 and left at 112.5 reports 12.5.
  if (reported_) return;
  reported_ = true;
  gRZSTMgr().stAlertDuration(Value(std::string(kDurationName)), Value(uiKit().deviceSeconds() - getCreateTime()));
}

}  // namespace mj
