/*
 * Turns the launcher's bus messages into update dialogs, toasts and a progress bar. A version
 * answer sets pending flags in LaunchUpdateManager; onAutoShow reads them and opens one dialog,
 * whose details come from lastAnswer(). Confirming the resource dialog starts the download, and
 * later progress and finish messages drive the bar and remove it. alert_ is the guard for the
 * dialogs: while it is set no second one opens, and closeAlert empties it.
 */
#include "launch/views/AppVersionRootLayer.h"

#include "app/UpdateAgentFix.h"
#include "app/utils/LaunchMsgBus.h"
#include "app/utils/LaunchToApp.h"
#include "engine/Director.h"
#include "engine/nodes/LayerColor.h"
#include "launch/LaunchEvents.h"
#include "launch/LaunchMgr.h"
#include "launch/LaunchRegengUpdater.h"
#include "launch/LaunchUpdateManager.h"
#include "launch/views/LaunchViews.h"

namespace mj {
namespace {

constexpr int kDimmerZ = 10;
constexpr int kAlertZ = 11;

}  // namespace

std::shared_ptr<AppVersionRootLayer> AppVersionRootLayer::create(Params params) {
  auto layer = std::make_shared<AppVersionRootLayer>(std::move(params));
  // The scheduler gets a weak pointer, so a layer dropped before the next frame is freed and the
  // call does nothing.
  std::weak_ptr<AppVersionRootLayer> weak = layer;
  eng::Director::instance().scheduler().performInNextFrame([weak] {
    if (auto alive = weak.lock()) alive->attachProgressBar();
  });
  return layer;
}

AppVersionRootLayer::AppVersionRootLayer(Params params) : params_(std::move(params)) {
  setContentSize(eng::Director::instance().getWinSize());
}

// Covers a layer that is destroyed without onExit; the handlers capture a plain this and must not
// outlive it.
AppVersionRootLayer::~AppVersionRootLayer() { unregAllLaunchMsg(*this); }

void AppVersionRootLayer::onEnter() {
  eng::Node::onEnter();
  regLaunchMsg(
      *this, [this](const MsgEvent& e) { onCheckUpdate(e.msg); }, kLaunchResponseCheckUpdateEvent);
  regLaunchMsg(
      *this, [this](const MsgEvent&) { onAutoShow(); }, kLaunchAutoShowAlertEvent);
  regLaunchMsg(
      *this, [this](const MsgEvent& e) { onRegengProgress(e.msg); }, kLaunchRegengProgressEvent);
  regLaunchMsg(
      *this, [this](const MsgEvent& e) { onRegengFinished(e.msg); }, kLaunchRegengFinishedEvent);
}

void AppVersionRootLayer::onExit() {
  unregAllLaunchMsg(*this);
  eng::Node::onExit();
}

// Does nothing unless a download is running, no bar exists yet and the progress node is still
// alive, so it can be called again at any time.
void AppVersionRootLayer::attachProgressBar() {
  const auto& updater = gLaunchMgr().getRegengUpdater();
  if (!updater || !updater->isRunning() || progressBar_) return;
  auto root = params_.progressRootNode.lock();
  if (!root) return;
  progressBar_ = LaunchProgressBar::create();
  progressBar_->setName("regengProgressBar");
  progressBar_->setPosition(eng::Director::instance().getWinSize().width / 2.0f, 40.0f);
  // A bar attached midway starts at the present state: 30 of 120 bytes gives 25. A total of 0
  // gives 0 and avoids the division.
  const RegengProgress& p = updater->progress();
  progressBar_->setPercent(
      p.bytesTotal > 0 ? 100.0f * static_cast<float>(p.bytesDone) / static_cast<float>(p.bytesTotal) : 0.0f);
  root->addChild(progressBar_);
}

void AppVersionRootLayer::onCheckUpdate(const Value& answer) {
  LaunchUpdateManager& update = gLaunchMgr().getUpdateManager();
  // An answer without the flag counts as an automatic check, so its failure or empty result stays
  // silent.
  const bool isAuto = answer["isAuto"].asBool(true);
  if (answer["code"].asInt(0) != 200) {
    if (!isAuto) LaunchToApp::showToast(kVersionCheckFailedText);
    return;
  }
  const bool hasApp = answer["appUpdate"].isMap();
  const bool hasRes = answer["resUpdate"].isMap();
  if (!hasApp && !hasRes) {
    if (!isAuto) LaunchToApp::showToast(kVersionNoUpdateText);
    return;
  }
  if (hasApp) update.setPendingAppAlert(true);
  if (hasRes) {
    const auto& updater = gLaunchMgr().getRegengUpdater();
    const std::int64_t version = answer["resUpdate"]["resVersion"].asInt();
    // A download of that version under way needs no dialog.
    if (!updater || updater->target().resVersion != version ||
        updater->state() == LaunchRegengUpdater::State::kFailed) {
      // Reached with no updater, with another target version, or when the download of this same
      // version failed and is offered again.
      update.setPendingResAlert(true);
    }
  }
  // Looks at the stored flags and not at this answer alone, so a dialog left pending by an earlier
  // answer counts too. When the only news is a download already under way, it ends here without a
  // toast.
  if (!update.hasPendingAppAlert() && !update.hasPendingResAlert()) return;
  if (LaunchToApp::shouldAutoShowUpdateAlert()) {
    onAutoShow();
  } else {
    LaunchToApp::showToast(kVersionUpdateLaterText);
  }
}

void AppVersionRootLayer::onAutoShow() {
  LaunchUpdateManager& update = gLaunchMgr().getUpdateManager();
  // With both flags set only the app dialog opens; the resource flag stays set for a later call.
  if (update.hasPendingAppAlert()) {
    showAppUpdateAlert();
  } else if (update.hasPendingResAlert()) {
    showResUpdateAlert();
  }
}

// Callers must have checked that alert_ is empty, because both members are overwritten here.
void AppVersionRootLayer::openAlert(std::shared_ptr<eng::Node> dialog, std::string_view kind) {
  const eng::Size size = eng::Director::instance().getWinSize();
  dimmer_ = eng::LayerColor::create({0, 0, 0, 150}, size.width, size.height);
  dimmer_->setName("versionDimmer");
  // The dimmer takes every touch the dialog does not, so nothing behind it can be pressed.
  addNodeEventListener(*dimmer_, NODE_TOUCH_EVENT, [](const NodeTouchEvent&) { return true; });
  addChild(dimmer_, kDimmerZ);
  alert_ = std::move(dialog);
  alert_->setPosition(size.width / 2.0f, size.height / 2.0f);
  addChild(alert_, kAlertZ);
  alertKind_ = std::string(kind);
  sendLaunchMsg(kLaunchUpdateAlertShownEvent, Value::map({{"kind", alertKind_}}));
}

void AppVersionRootLayer::showAppUpdateAlert() {
  // Returns before the flag is cleared, so the update stays pending while another dialog is open.
  if (alert_) return;
  LaunchMgr& mgr = gLaunchMgr();
  const auto& last = mgr.getUpdateManager().lastAnswer();
  if (!last || !last->app) {
    // Clearing a flag that has no app data behind it lets the next onAutoShow reach the resource
    // dialog.
    mgr.getUpdateManager().setPendingAppAlert(false);
    return;
  }
  // A copy, because confirm may run long after this method has returned and must not depend on
  // what lastAnswer() holds by then.
  const AppUpdateInfo info = *last->app;
  mgr.getUpdateManager().setPendingAppAlert(false);
  // The layer owns the dialog and the dialog's buttons own these functions, so a shared pointer
  // here would keep all of them alive in a circle.
  std::weak_ptr<AppVersionRootLayer> self = std::static_pointer_cast<AppVersionRootLayer>(shared_from_this());
  auto confirm = [self, info] {
    auto alive = self.lock();
    if (!alive) return;
    if (!gLaunchMgr().getMiddleMgr().apk_install(info.url)) LaunchToApp::showToast(kLaunchInstallFailedText);
    // A forced update keeps its dialog open after confirming, so the install can be started again.
    if (!info.force) alive->closeAlert();
  };
  auto cancel = [self] {
    if (auto alive = self.lock()) alive->closeAlert();
  };
  // For a forced update the empty cancel function makes createUpdateDialog leave out the second
  // button.
  openAlert(createUpdateDialog(kLaunchAppUpdateTitle, info.desc.empty() ? "新版本 " + info.version : info.desc, confirm,
                               info.force ? std::function<void()>() : std::function<void()>(cancel)),
            "app");
}

void AppVersionRootLayer::showResUpdateAlert() {
  if (alert_) return;
  LaunchMgr& mgr = gLaunchMgr();
  const auto& last = mgr.getUpdateManager().lastAnswer();
  mgr.getUpdateManager().setPendingResAlert(false);
  if (!last || !last->res) return;
  const std::int64_t version = last->res->resVersion;
  std::weak_ptr<AppVersionRootLayer> self = std::static_pointer_cast<AppVersionRootLayer>(shared_from_this());
  auto confirm = [self, version] {
    auto alive = self.lock();
    if (!alive) return;
    auto updater = gLaunchMgr().startRegengUpdate(version);
    updater->setBackground(true);
    alive->closeAlert();
    // Comes after the start because attachProgressBar needs a running updater; if it is not
    // running yet, the first progress message tries again.
    alive->attachProgressBar();
  };
  auto cancel = [self] {
    if (auto alive = self.lock()) alive->closeAlert();
  };
  openAlert(createUpdateDialog(kResUpdateTitle, last->res->desc.empty() ? std::string(kResUpdateText) : last->res->desc,
                               confirm, cancel),
            "res");
}

void AppVersionRootLayer::closeAlert() {
  if (!alert_) return;
  // Removed in the next frame: the button that closes the dialog is still running its click.
  std::shared_ptr<eng::Node> alert = std::move(alert_);
  // The moves leave both members null, so isShowingAlert() is false at once and a new dialog can
  // open before the old nodes are gone.
  std::shared_ptr<eng::Node> dimmer = std::move(dimmer_);
  // Both nodes stay in the tree until the next frame, so until then they are hidden and their
  // touches disabled.
  alert->setVisible(false);
  dimmer->setVisible(false);
  setChildrenDisableTouch(*alert, true);
  setChildrenDisableTouch(*dimmer, true);
  eng::Director::instance().scheduler().performInNextFrame([alert, dimmer] {
    alert->removeFromParent();
    dimmer->removeFromParent();
  });
  sendLaunchMsg(kLaunchUpdateAlertClosedEvent, Value::map({{"kind", alertKind_}}));
  alertKind_.clear();
}

void AppVersionRootLayer::onRegengProgress(const Value& progress) {
  // The download may have started after the layer's first frame, so a missing bar is attached on
  // the first message that finds it possible.
  if (!progressBar_) attachProgressBar();
  if (!progressBar_) return;
  const double total = progress["bytesTotal"].asDouble(0.0);
  const double done = progress["bytesDone"].asDouble(0.0);
  progressBar_->setPercent(total > 0.0 ? static_cast<float>(100.0 * done / total) : 0.0f);
}

void AppVersionRootLayer::onRegengFinished(const Value& result) {
  if (progressBar_) {
    // The bar hangs on the progress node and not on this layer, so it has to be taken out
    // explicitly.
    progressBar_->removeFromParent();
    progressBar_.reset();
  }
  LaunchToApp::showToast(result["ok"].asBool() ? kResUpdateDoneText : kResUpdateFailedText);
}

}  // namespace mj
