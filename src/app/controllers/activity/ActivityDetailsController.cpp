/*
 * Routes four bus messages about activities to the one activity page this scene shows. Handlers
 * look up the page's root layer afresh for every message and compare activity ids, so answers
 * about another activity leave the page as it is. Fresh data does not come from the messages
 * themselves: they act as a signal, and the record is then read again from the activity manager by
 * id and handed to reloadView.
 */
#include "app/controllers/activity/ActivityDetailsController.h"

#include "app/GlobalMgr.h"
#include "app/models/activity/ActivityManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/views/activity/ActivityAlertLayer.h"
#include "app/views/activity/ActivityDetailsRootLayer.h"

namespace mj {

void ActivityDetailsController::initSceneRootLayer(const RootLayerParams& params) {
  setSceneRootLayer(ActivityDetailsRootLayer::create(params));
}

// Gives null while no root layer is set or when it is of another type, which is why the handlers
// test the result before use.
std::shared_ptr<ActivityDetailsRootLayer> ActivityDetailsController::getDetailsRootLayer() const {
  return std::dynamic_pointer_cast<ActivityDetailsRootLayer>(getSceneRootLayer());
}

void ActivityDetailsController::initEventListener() {
  ControllerBase::initEventListener();
  listen("onActivityUpdateFinished", &ActivityDetailsController::handleTplFinished);
  listen("responseActivityList", &ActivityDetailsController::handleActivityList);
  listen("responseGetActivityAward", &ActivityDetailsController::handleActivityAward);
  listen("kDidOnBuyActivityCount", &ActivityDetailsController::handleBuyCount);
}

void ActivityDetailsController::handleTplFinished(const Value& msg) {
  // A message whose tplId is not a number is dropped here, so showInfo is not called with a
  // default id.
  if (auto root = getDetailsRootLayer(); root && msg["tplId"].isNumber()) root->showInfo(msg["tplId"].asInt());
}

void ActivityDetailsController::handleActivityList(const Value& msg) {
  auto root = getDetailsRootLayer();
  // An answer without a code reads as NO_ANSWER and so counts as failed; the page then keeps what
  // it shows.
  if (!root || !root->getData() || msg["code"].asInt(NetCode::NO_ANSWER) != NetCode::OK) return;
  if (auto fresh = gMgr().getActivityManager().getActivityDataWithId(root->getData()->getId())) root->reloadView(fresh);
}

void ActivityDetailsController::handleActivityAward(const Value& msg) {
  auto root = getDetailsRootLayer();
  // The failure is reported before root is tested, so the toast appears even when the page's layer
  // is not there.
  if (msg["code"].asInt(NetCode::NO_ANSWER) != NetCode::OK) {
    if (getToastRootLayer()) getToastRootLayer()->addToast(std::string(ActivityAlertLayer::kAwardFailedToast), 3.0);
    return;
  }
  // Every award won is shown, also one of another activity than this page's; only the page's
  // own activity reloads the page.
  const Value& award = msg["data"];
  ActivityManager& a = gMgr().getActivityManager();
  const bool hasAid = award["aid"].isNumber();
  const std::int64_t aid = award["aid"].asInt(0);
  if (getAlertRootLayer()) getAlertRootLayer()->showGainAwardAlert(award);
  // hasAid guards this call because a missing aid reads as 0, and without the guard the entry for
  // activity 0 would be overwritten.
  if (hasAid) a.setNeedShowAwardAlertActicity(aid, Value());
  if (!root) return;
  root->pushAwardInfo(award);
  if (!hasAid || !root->getData() || aid != root->getData()->getId()) return;
  if (auto fresh = a.getActivityDataWithId(aid)) {
    // The record the page holds so far takes over the new count before the reload, so the old and
    // the fresh record agree on it.
    root->getData()->setCount(fresh->getCount());
    root->reloadView(fresh);
  }
}

void ActivityDetailsController::handleBuyCount(const Value& msg) {
  auto root = getDetailsRootLayer();
  const Value& record = msg["data"];
  // The message serves only to match the id; the count shown is the one in the manager's record.
  if (!root || !root->getData() || !record.isMap() || record["id"].asInt(0) != root->getData()->getId()) return;
  if (auto fresh = gMgr().getActivityManager().getActivityDataWithId(root->getData()->getId())) {
    root->getData()->setCount(fresh->getCount());
    root->reloadView(fresh);
  }
}

}  // namespace mj
