// The home screen's start-up chain: an ordered list of steps, each of which may show one dialog;
// a run stops at the first step that shows (true) or holds (false); a step that passes (nothing)
// hands on to the next. The chain runs when the home screen has entered and again whenever one
// of its dialogs closes or an answer that a step may wait for arrives, so the day's dialogs of a
// visit appear one after another. The idle timer offers the ranked-match notice every 10 s.

#include "app/configs/AlertIdConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/home/HomeController.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/GuideRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/utils/UmengConfig.h"
#include "app/views/home/HomeMenuNode.h"
#include "app/views/home/HomeRootLayer.h"
#include "app/views/home/HomeServices.h"

namespace mj {
namespace {

// Every step is tested with "if (auto r = ...)", which asks whether the optional holds anything,
// not whether it holds true. A step that returns false therefore stops the run just as true does;
// only this empty value lets it go on.
constexpr std::optional<bool> kPassed = std::nullopt;

// Gives an integer only for a numeric value. Anything else comes back empty, so each caller picks
// its own fallback: 1 for the day limits of package 20, 0 for the end time of package 22, and no
// dialog at all for package 18.
std::optional<std::int64_t> number(const Value& v) {
  if (v.isNumber()) return v.asInt();
  return std::nullopt;
}

}  // namespace

// A run keeps no position: each one starts again at the first step. A step that has had its turn
// must therefore pass the next time, by a flag or by data it has used up, or the steps behind it
// would not be reached.
std::optional<bool> HomeController::runStartAlertChain() {
  using Step = std::optional<bool> (HomeController::*)();
  HomeServices& s = homeServices();
  // Stands before the login check and the open-dialog check, so its first two kinds of dialog can
  // appear for a player who is not logged in, and even while another dialog is open.
  if (auto r = autoShowQianyi()) return r;
  if (!sceneServices().isLogin()) {
    // Forgets a tab that was asked for before, so that autoShowActivity does not open it in a run
    // after a later login.
    s.setOpenActivityId(std::nullopt);
    return false;
  }
  // One dialog at a time: an open one holds the run.
  if (getAlertCount() > 0) return false;
  if (auto r = autoShowHomeAdAlert()) return r;
  if (auto r = autoShowSign()) return r;
  // Read once per run, after the sign-in wheel.
  const bool adGroup = s.isAdGroupUser();
  // Users of the ad group get neither these two steps nor the package offers further down. Both
  // places use the one value read above, so a run cannot mix the two orders.
  if (!adGroup) {
    if (auto r = autoShowGuide()) return r;
    if (auto r = autoShowHuiGui()) return r;
  }
  // The first visit, and the visit that started the guide, end here.
  if (firstEnterHomeFlag_ || isGuideTrigger_) return false;
  if (auto r = autoShowNotice()) return r;
  if (auto r = autoShowActivity()) return r;
  if (!adGroup) {
    // The steps are called through member pointers in list order, and the loop leaves at the first
    // result. The later ones are then not even called, so their flags stay untouched for the next
    // run.
    for (Step step : {&HomeController::autoShowPackage20, &HomeController::autoShowPackage36Alert,
                      &HomeController::autoShowPackage33Alert, &HomeController::autoShowPackage18Alert,
                      &HomeController::autoShowPackage22}) {
      if (auto r = (this->*step)()) return r;
    }
  }
  // The storage tip must stay last: it always passes, so it is refreshed only in a run that no
  // other step has stopped.
  for (Step step : {&HomeController::autoShowCustomizedSign, &HomeController::autoShowBrokeAdAlert,
                    &HomeController::autoShowRelief, &HomeController::autoShowEquipRemainDay,
                    &HomeController::autoShowCertificationAlert, &HomeController::autoShowStorageTip}) {
    if (auto r = (this->*step)()) return r;
  }
  return kPassed;
}

std::optional<bool> HomeController::autoShowQianyi() {
  HomeServices& s = homeServices();
  // Holds the whole chain until the answer has arrived.
  if (!s.didGetQianyi()) return false;
  auto alerts = getAlertRootLayer();
  if (!s.didShowQianyi() && alerts) {
    if (auto kind = s.qianyiNeedShowAlert()) {
      if (*kind == 1) {
        alerts->showQianyiTipUpdateAlert(s.qianyiTipMsg(), s.qianyiIsForce());
      } else if (*kind == 2) {
        alerts->showQianyiForceUpdateAlert(s.qianyiForceMsg(), s.qianyiIsForce());
      } else if (*kind == 3) {
        // Leaves before the shown flag is set, so the award dialog is still due in a run after the
        // login.
        if (!sceneServices().isLogin()) return false;
        alerts->showQianyiGetAwardAlert(s.qianyiAwardMsg());
      }
      // Only kinds 1 to 3 have opened a dialog. Another number sets no flag and falls through to
      // the award check below.
      if (*kind >= 1 && *kind <= 3) {
        s.setDidShowQianyi(true);
        return true;
      }
    }
  }
  // An award request still under way keeps later dialogs back, even when this step has nothing
  // more to show.
  if (s.qianyiRequestingAward()) return false;
  return kPassed;
}

std::optional<bool> HomeController::autoShowHomeAdAlert() {
  HomeServices& s = homeServices();
  if (homeAdShowed_ || !s.adAllowed(kStartAdPosition)) return kPassed;
  // Set before the advertisement is tried, so one that fails to show is not tried again on each
  // run; the chain simply goes on.
  homeAdShowed_ = true;
  if (s.showAdvertisement(kStartAdPosition, false, Value()).shown) return true;
  return kPassed;
}

std::optional<bool> HomeController::autoShowSign() {
  HomeServices& s = homeServices();
  if (!s.activityOpen()) return kPassed;
  if (!s.didGetSignInfo()) return false;
  // Neither flag is set here. One of them has to be true by the time the dialog closes, or the
  // next run would open it again.
  if (!s.signTodayShowed() && !s.signTodayDrawed()) {
    openView("SignAlertLayer", Value::map());
    return true;
  }
  return kPassed;
}

std::optional<bool> HomeController::autoShowGuide() {
  HomeServices& s = homeServices();
  if (!s.guideOpen()) return kPassed;
  auto menu = getHomeMenu();
  // The guide needs the menu's slot positions. Without a menu or slots it does not start, and the
  // step passes unless a guide is already up.
  if (!s.mainlineGuideFinished() && menu && !menu->getSlotYs().empty()) {
    // While this is set, runStartAlertChain ends before the notice, so nothing from there on
    // follows the guide.
    isGuideTrigger_ = true;
    menu->executeGuide(1);
    return true;
  }
  if (guideUp()) return false;
  return kPassed;
}

std::optional<bool> HomeController::autoShowHuiGui() {
  HomeServices& s = homeServices();
  const Value info = s.huiGuiInfo();
  if (!info.isMap() || info["isTrigge"].asInt() != 1) return kPassed;
  // The trigger is used up before the dialog opens, so the next run finds nothing to show and
  // passes.
  s.clearHuiGuiTrigger();
  s.showPackageAlertById(Value::map({{"pid", PackageIdConfig::kHuiGui}}), true);
  return true;
}

std::optional<bool> HomeController::autoShowNotice() {
  HomeServices& s = homeServices();
  // With this switch on, the notice is skipped without waiting for its data.
  if (sceneServices().onlineSwitch(kConfigShenHeOpen)) return kPassed;
  if (!s.didGetNotice()) return false;
  if (!s.didShowNotice()) {
    // Marked before the attempt: a notice that cannot be shown is not tried again, and the chain
    // passes. The statistic counts only one that really appeared.
    s.markNoticeShown();
    if (getAlertRootLayer() && getAlertRootLayer()->showNotice()) {
      s.showNoticeStatistic();
      return true;
    }
  }
  return kPassed;
}

std::optional<bool> HomeController::autoShowActivity() {
  HomeServices& s = homeServices();
  if (!s.activityOpen()) return kPassed;
  // The popup goes before a requested tab. The tab stays stored meanwhile and can open in a later
  // run.
  if (s.isPopupActivityAlert()) {
    openActivityCentre(true, true, std::nullopt);
    return true;
  }
  if (auto tab = s.openActivityId()) {
    openActivityCentre(false, true, tab);
    // Cleared once used, so closing the activity centre does not open the same tab again.
    s.setOpenActivityId(std::nullopt);
    return true;
  }
  return kPassed;
}

std::optional<bool> HomeController::autoShowPackage20() {
  HomeServices& s = homeServices();
  const std::optional<Value> data = s.packageAlertData(PackageIdConfig::kPackage20);
  if (!data || (*data)["isInActivity"].truthy() || s.packageAlertShowed(PackageIdConfig::kPackage20)) return kPassed;
  const std::int64_t day = s.daysOfRegisterAfter();
  const std::int64_t start = number((*data)["loginOpenStartDays"]).value_or(1);
  const std::int64_t end = number((*data)["loginOpenEndDays"]).value_or(1);
  // The first day counts, the end day does not, and -1 means no end. With start 2 and end 5 the
  // offer shows on days 2, 3 and 4. When both limits are missing they are 1 and 1, which no day
  // fits, so only the refusal test below can open the dialog.
  const bool inDays = start <= day && (end == -1 || day < end);
  if (!inDays && !s.refusedRechargeAndReliefOver(*data)) return kPassed;
  openDialog(AlertId::kPackage20AlertLayer, Value::map({{"data", *data}}));
  return true;
}

std::optional<bool> HomeController::autoShowPackage36Alert() {
  HomeServices& s = homeServices();
  if (!s.package36NeedShow()) return kPassed;
  s.showPackageAlertById(Value::map({{"pid", PackageIdConfig::kPackage36}}), true);
  // Reported right after the dialog is asked for, so that package36NeedShow can take this showing
  // into account on the next run.
  s.didPackage36Show();
  return true;
}

std::optional<bool> HomeController::autoShowPackage33Alert() {
  HomeServices& s = homeServices();
  if (!s.package33NeedShow()) return kPassed;
  s.showPackageAlertById(Value::map({{"pid", PackageIdConfig::kPackage33}}), true);
  s.didPackage33Show();
  return true;
}

std::optional<bool> HomeController::autoShowPackage18Alert() {
  HomeServices& s = homeServices();
  if (s.packageAlertShowed(PackageIdConfig::kPackage18)) return kPassed;
  const std::optional<Value> data = s.packageAlertData(PackageIdConfig::kPackage18);
  // An endTimestamp of any kind rules the offer out; what counts here is showEndTimestamp, which
  // must be a number still ahead of the server clock. With 1000 the dialog shows at second 999 but
  // not at 1000.
  if (!data || !(*data)["endTimestamp"].isAbsent()) return kPassed;
  const auto showEnd = number((*data)["showEndTimestamp"]);
  if (!showEnd || sceneServices().serverSeconds() >= *showEnd) return kPassed;
  s.showPackageAlertById(Value::map({{"pid", PackageIdConfig::kPackage18}}), true);
  return true;
}

std::optional<bool> HomeController::autoShowPackage22() {
  HomeServices& s = homeServices();
  if (s.packageAlertShowed(PackageIdConfig::kPackage22)) return kPassed;
  const Value info = s.packageInfo(PackageIdConfig::kPackage22);
  // A missing end time counts as 0, which is long past, so a package without data shows nothing.
  if (number(info["endTimestamp"]).value_or(0) <= sceneServices().serverSeconds()) return kPassed;
  openDialog(AlertId::kPackage22AlertLayer, Value::map({{"info", info}}));
  return true;
}

std::optional<bool> HomeController::autoShowCustomizedSign() {
  HomeServices& s = homeServices();
  if (!s.customizedAutoShow() || !s.hasCustomizedSignData()) return kPassed;
  // Holds the chain without a word, whereas showCustomizedSignAwardAlert answers the same state
  // with a toast.
  if (s.customizedCheckUpdate()) return false;
  if (!s.customizedAwardEnabled()) return kPassed;
  if (s.launchedFromCenter()) {
    // That method switches customizedAutoShow off when it opens the dialog, so the next run passes
    // at the first check here.
    showCustomizedSignAwardAlert(true);
    return true;
  }
  if (!didShowCustomizedToast()) {
    // didShowCustomizedToast() is assigned to directly, so the flag is set even when the
    // configured text is empty. The toast is no dialog and does not stop the chain.
    didShowCustomizedToast() = true;
    const std::string toast = s.customizedConfigText("toast1");
    if (!toast.empty()) showHomeToast(toast, 4.0);
  }
  return kPassed;
}

std::optional<bool> HomeController::autoShowBrokeAdAlert() {
  HomeServices& s = homeServices();
  const auto gold = s.gold();
  // Unknown gold passes. checkNetRelief stands last, so it is asked only when the advertisement
  // could otherwise run; if relief is available the advertisement gives way, and autoShowRelief
  // can offer it below 1000 gold.
  if (!gold || *gold >= 3000 || !s.adAllowed(kBrokeAdPosition) || s.showedAdInHome() || s.checkNetRelief())
    return kPassed;
  s.setShowedAdInHome(true);
  if (s.showAdvertisement(kBrokeAdPosition, false, Value()).shown) return true;
  return kPassed;
}

std::optional<bool> HomeController::autoShowRelief() {
  HomeServices& s = homeServices();
  if (!s.hasUserData()) return false;
  if (s.reliefChecked()) return kPassed;
  // The check is used up even when nothing is offered: with 1000 gold now and 500 in a later run,
  // the step passes until the flag is reset.
  s.setReliefChecked(true);
  const auto gold = s.gold();
  if (gold && *gold < 1000 && !isDialogOpen(AlertId::kGoldRelief) && s.checkNetRelief()) {
    // Closing it goes on with the chain.
    if (getAlertRootLayer()) getAlertRootLayer()->showNetRelief(true);
    return true;
  }
  return kPassed;
}

std::optional<bool> HomeController::autoShowEquipRemainDay() {
  HomeServices& s = homeServices();
  // Both the equipment and the bag must be loaded before expired items are looked up; until then
  // the chain holds.
  if (!s.didInitEquip() || !s.didInitBag()) return false;
  const Value data = s.itemTimeOverData();
  if (data.isAbsent()) return kPassed;
  if (getAlertRootLayer()) getAlertRootLayer()->showItemTimeOver(data);
  return true;
}

std::optional<bool> HomeController::autoShowCertificationAlert() {
  HomeServices& s = homeServices();
  const SceneServices& scene = sceneServices();
  // Both online switches must be on, and the player neither certified nor already asked.
  if (s.certificationHomeShowed() || !scene.onlineSwitch(kConfigCertificationOpen) ||
      !scene.onlineSwitch(kConfigCertificationAutoShowInHome) || s.isCertification())
    return kPassed;
  openView("CertificationAlertLayer", Value::map());
  s.setCertificationHomeShowed(true);
  return true;
}

std::optional<bool> HomeController::autoShowStorageTip() {
  if (auto menu = getHomeMenu()) menu->resetPackageTipNode();
  return kPassed;
}

// ---- the idle timer

void HomeController::checkStartAlertByTimer() {
  if (!sceneServices().isLogin()) {
    homeServices().setOpenActivityId(std::nullopt);
    return;
  }
  // The timer does not run the chain; it only offers the match notice, and not over a dialog or
  // the guide.
  if (getAlertCount() > 0 || guideUp()) return;
  autoShowRankNoticeInfo();
}

void HomeController::autoShowRankNoticeInfo() {
  const Value notice = homeServices().rankmatchHomeNotice();
  // Without a model or a round the dialog would have nothing to present, so an incomplete notice
  // is dropped until a later tick.
  if (!notice["show"].truthy() || notice["model"].isAbsent() || notice["round"].isAbsent()) return;
  openDialog(
      AlertId::kRankmatchNoticeAlertLayer,
      Value::map({{"signUpFlag", notice["signedUp"]}, {"modelData", notice["model"]}, {"roundData", notice["round"]}}));
}

// ---- the game-centre sign-in dialog

std::optional<bool> HomeController::showCustomizedSignAwardAlert(bool isAuto) {
  HomeServices& s = homeServices();
  reloadCustomizedBtnUnread();
  if (!checkNetword()) return std::nullopt;
  if (!s.hasCustomizedSignData()) {
    showHomeToast("正在获取信息...");
    // Only asks for the data; this call does not open the dialog when the answer comes.
    s.requestCustomizedSignInfo();
    return std::nullopt;
  }
  if (s.customizedCheckUpdate()) {
    const std::string toast = s.customizedConfigText("toast2");
    if (!toast.empty()) showHomeToast(toast);
    return false;
  }
  // Switched off for a manual opening too, so the chain does not bring up the same dialog
  // afterwards.
  s.setCustomizedAutoShow(false);
  auto dialog = openView("CustomizedSignAlertLayer", Value::map({{"isAuto", isAuto}}));
  // The award is requested along with the opening, without waiting for a click, but only for a
  // launch from the game centre.
  if (s.customizedAwardEnabled() && s.launchedFromCenter()) s.requestCustomizedSignAward();
  if (!dialog) return std::nullopt;
  return true;
}

void HomeController::reloadCustomizedBtnUnread() {
  HomeServices& s = homeServices();
  // Marks an award that is open to a player who did not start from the game centre; with such a
  // start the dialog requests it by itself.
  const bool visible = s.hasCustomizedSignData() && s.customizedAwardEnabled() && !s.launchedFromCenter();
  if (auto root = getHomeRootLayer()) root->reloadCustomizedBtnUnread(visible);
}

}  // namespace mj
