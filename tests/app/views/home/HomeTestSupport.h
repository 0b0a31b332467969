/*
 * Gives tests of the home screen a fixture whose service answers are plain member fields. SetUp
 * installs a table of lambdas as the home services and registers recording factories for the
 * dialogs. Lambdas that capture the fixture read its fields at each call, so a test steers the
 * screen by assigning a field, before or after entering the scene. Calls worth checking are
 * appended to lists or counted in the record fields. A test normally sets its answers, calls
 * enterHome, lets the buttons settle, acts, and then reads the records.
 */
#pragma once
// The home screen on the headless engine with the scene framework's fakes (SceneTestSupport.h)
// and chosen answers of the managers (HomeServices): the halls shown, the player's gold, the
// unread state, the start-up chain's sources. Every dialog the home screen opens by id or by
// view path is a probe dialog that records how it was opened.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../scenes/SceneTestSupport.h"
#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/home/HomeController.h"
#include "app/models/hall/HallManager.h"
#include "app/views/home/HomeMenuNode.h"
#include "app/views/home/HomeRootLayer.h"
#include "app/views/home/HomeServices.h"

namespace mj::hometest {

using scenetest::ProbeDialog;

// A dialog opened by the home screen: its id or view path and its arguments.
struct Opened {
  std::string what;  // "id:1006" or the view path
  Value args;
};

// GoogleTest builds a new fixture object for each test, so the answer and record fields start from
// their initializers each time. State held outside the object gets no such reset and has to be
// handled in SetUp and TearDown.
class HomeTest : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // Assigned after the base SetUp, so nothing done there can replace the logged-in state.
    isLogin_ = true;
    // These two flags are reached through the class, not through a controller, so they outlive a
    // scene and a test. Without the reset, the outcome of a test could depend on which tests ran
    // before it.
    HomeController::didUpdatePush() = false;
    HomeController::didShowCustomizedToast() = false;
    // The installed functions keep a raw pointer to this fixture, so they may be called only while
    // it lives; TearDown removes them for that reason.
    setHomeServices(fakes());
    for (int id : {AlertId::kVipAlertLayer, AlertId::kTitleAlertLayer, AlertId::kTaskAlertLayer,
                   AlertId::kMessageAlertLayer, AlertId::kActivity, AlertId::kRank, AlertId::kNotice,
                   AlertId::kGoldenEggsAlertLayer, AlertId::kPackage20AlertLayer, AlertId::kPackage22AlertLayer,
                   AlertId::kRankmatchNoticeAlertLayer, AlertId::kSettingAlertLayer, AlertId::kPackageReturnAlertLayer,
                   AlertId::kPackage18AlertLayer, AlertId::kPackage33AlertLayer, AlertId::kPackage36AlertLayer,
                   AlertId::kPackage23AlertLayer, AlertId::kPackage31AlertLayer}) {
      // The id is captured by value because the loop variable is gone by the time a dialog opens.
      // Each id thus gets a factory that logs its own number.
      AlertRootLayer::registerDialog(id, [this, id](const Value& args) {
        // The record is made when the factory runs, before the probe exists, so the order in
        // opened_ is the order of opening. Id 1006 is logged as "id:1006", a form that cannot be
        // confused with the view paths below.
        opened_.push_back({"id:" + std::to_string(id), args});
        return std::static_pointer_cast<AlertLayerBase>(makeView<ProbeDialog>(id));
      });
    }
    for (const char* path :
         {"FeedbackAlertLayer", "SignAlertLayer", "CertificationAlertLayer", "CustomizedSignAlertLayer",
          "CustomizedSignHelpLayer", "ReliefAlertLayer", "ItemTimeOverAlertLayer"}) {
      // Capturing the bare pointer is enough here: the paths are string literals, which live for
      // the whole program.
      AlertRootLayer::registerView(path, [this, path](const Value& args) {
        opened_.push_back({path, args});
        // A dialog opened by view path has no id, so the probe is built with nullopt instead of a
        // number.
        return std::static_pointer_cast<AlertLayerBase>(makeView<ProbeDialog>(std::nullopt));
      });
    }
  }
  void TearDown() override {
    // Done before the base TearDown, so that the services no longer point into this fixture while
    // the rest is taken down.
    setHomeServices({});
    SceneTest::TearDown();
  }

  // Halls are looked up in the real hall manager, so ids used in the answer fields must exist
  // there to have any effect.
  static HomeServices::HallPtr hall(std::int64_t id) { return gMgr().getHallManager().getHallWithId(id); }
  // Keeps the order of the ids and drops those without a hall, so the result can be shorter than
  // the input. If only 203 and 202 are known, {203, 999, 202} gives two halls, 203 first.
  static std::vector<HomeServices::HallPtr> hallsOf(const std::vector<std::int64_t>& ids) {
    std::vector<HomeServices::HallPtr> out;
    for (auto id : ids)
      if (auto h = hall(id)) out.push_back(h);
    return out;
  }

  // Answers that make every step of the start-up chain pass unless a test says otherwise.
  HomeServices fakes() {
    HomeServices s;
    // The ids are turned into halls at each call, so a change to homeHalls_ made after SetUp still
    // counts.
    s.homeHalls = [this] { return hallsOf(homeHalls_); };
    s.onlineHalls = [this] { return hallsOf(onlineHalls_); };
    // Answers without a field behind them, like this one, are constant. A test that needs another
    // value can take the result of fakes(), replace the function and pass it to setHomeServices.
    s.homeBtnMaxCount = [] { return 3; };
    s.homeQuickStartHallId = [this] { return quickStartHall_; };
    s.singleHallIds = [] { return std::vector<std::int64_t>{101, 102, 103, 105, 106}; };
    // The map's operator[] inserts a zero for an unknown id, so a hall without a chosen number
    // reports 0 players, and asking for it adds an entry to onlineNum_.
    s.hallOnlineNum = [this](std::int64_t id) { return onlineNum_[id]; };
    s.requestHallOnlineNum = [this] { ++onlineRequests_; };
    s.enterMostHall = [this] { return mostHall_; };
    s.surpassGame = [this] { return surpass_; };
    s.surpassNoticeDue = [] { return false; };
    // No room is entered; the request is only logged. A null hall is stored as id 0, so a call
    // without a hall still leaves a record.
    s.quickEnterRoom = [this](const HomeServices::HallPtr& h, std::int64_t level) {
      quickEnters_.push_back({h ? h->getId() : 0, level});
    };
    // The guide's first game enters the hall as well (no least level).
    s.guideEnterRoom = [this](const HomeServices::HallPtr& h) { quickEnters_.push_back({h ? h->getId() : 0, 0}); };
    s.checkGameTutorial = [this](const HomeServices::HallPtr&) { return tutorial_; };
    s.showExit = [this] { ++exits_; };
    s.gold = [this] { return gold_; };
    // Follows the current gold: 5000 gives 5000. With gold_ empty this answers 0, while gold
    // itself still answers nullopt.
    s.maxGold = [this] { return gold_.value_or(0); };
    s.hasUserData = [this] { return hasUserData_; };
    s.uid = [] { return std::optional<std::int64_t>(1234); };
    s.daysOfRegisterAfter = [this] { return registerDay_; };
    s.registerTime = [this] { return registerTime_; };
    // The flag is derived from the same number that the next function returns, so the two cannot
    // disagree: taskNum_ = 2 gives true and 2. The mail pair below works the same way.
    s.taskUnread = [this] { return taskNum_ > 0; };
    s.taskUnreadNum = [this] { return taskNum_; };
    s.mailUnread = [this] { return mailNum_ > 0; };
    s.mailUnreadNum = [this] { return mailNum_; };
    s.mailHasReal = [this] { return mailReal_; };
    s.mailHasHuafei = [this] { return mailHuafei_; };
    s.mailSysNum = [] { return Value(2); };
    s.requestMailUnread = [this] { ++mailRequests_; };
    s.titleUnread = [] { return false; };
    s.titleUnreadNum = [] { return std::int64_t{0}; };
    s.vipUnread = [] { return false; };
    s.vipUnreadNum = [] { return std::int64_t{0}; };
    s.bagUnread = [] { return false; };
    s.bagUnreadNum = [] { return std::int64_t{0}; };
    s.bagHasUnreadCoupon = [this] { return bagCoupon_; };
    s.bagHasUnreadReal = [this] { return bagReal_; };
    s.bagHasUnreadHuafei = [] { return false; };
    s.storeUnread = [] { return std::pair<bool, std::optional<std::string>>{false, std::nullopt}; };
    s.miniGamesOpen = [this] { return miniGames_; };
    s.activityOpen = [this] { return activityOpen_; };
    s.activityUnread = [this] { return activityUnread_; };
    s.activityUnreadTitle = [this] { return activityTitle_; };
    s.activityUnreadBubble = [this] { return activityBubble_; };
    s.goldenEggsInfo = [this] { return goldenEggs_; };
    s.goldenEggsAlertData = [this] { return goldenEggsAlert_; };
    // The request changes nothing; the golden eggs data stays as it is until the test assigns
    // goldenEggs_ itself.
    s.requestGoldenEggsInfo = [] {};
    s.openActivityId = [this] { return openActivityId_; };
    // Writes the field that openActivityId reads, so a value set or cleared by the screen is seen
    // by its next query and by the test.
    s.setOpenActivityId = [this](std::optional<std::int64_t> id) { openActivityId_ = id; };
    s.isPopupActivityAlert = [this] { return popupActivity_; };
    s.showsHomeRankmatchButton = [this] { return rankmatchButton_; };
    // The host is under the reserved "invalid" top-level domain, which never resolves, so no
    // picture can be fetched from it.
    s.rankmatchButtonUrl = [] { return std::optional<std::string>("http://rank.invalid/b.png"); };
    s.rankmatchRedPointMsg = [] { return std::optional<std::string>(); };
    s.clearRankUIData = [] {};
    s.rankmatchModelId = [] { return Value(7); };
    s.rankmatchHomeNotice = [this] { return rankNotice_; };
    // A missing pid gives nullopt, which differs from a pid stored with an empty Value.
    // packageInfo below has no such distinction and answers an empty Value for a missing pid.
    s.packageAlertData = [this](std::int64_t pid) -> std::optional<Value> {
      auto it = packageData_.find(pid);
      if (it == packageData_.end()) return std::nullopt;
      return it->second;
    };
    s.packageAlertShowed = [this](std::int64_t pid) { return packageShowed_.count(pid) > 0; };
    s.packageInfo = [this](std::int64_t pid) {
      auto it = packageInfo_.find(pid);
      return it == packageInfo_.end() ? Value() : it->second;
    };
    s.p22FitGid = [](std::int64_t) { return std::optional<std::int64_t>(); };
    s.requestCommonTriggerEx = [](std::int64_t, const std::vector<std::int64_t>&) {};
    s.hasPackageConditions = [] { return false; };
    // No timer runs here. Starts and stops are counted separately, so a test can check each side
    // on its own.
    s.startPackageDelayTriggerTimer = [this] { ++delayTimerStarts_; };
    s.stopPackageDelayTriggerTimer = [this] { ++delayTimerStops_; };
    s.clearSeatRefusedRecharges = [] {};
    s.refusedRechargeAndReliefOver = [this](const Value&) { return refusedRecharge_; };
    s.huiGuiInfo = [this] { return huiGui_; };
    // Changes the stored info in place, so a later huiGuiInfo call sees the flag at 0 with the
    // other keys kept.
    s.clearHuiGuiTrigger = [this] { huiGui_.set("isTrigge", 0); };
    s.package36NeedShow = [] { return false; };
    s.didPackage36Show = [] {};
    s.package33NeedShow = [] { return false; };
    s.didPackage33Show = [] {};
    s.package37MinGold = [](std::optional<std::int64_t>) { return std::optional<std::int64_t>(); };
    s.updatePackage37StoreRedPoint = [] {};
    s.updateStorageInfo = [] {};
    s.storageInfo = [this] { return storage_; };
    s.storageTotalRedPoint = [this] { return storageRedPoints_; };
    s.storageRedPointData = [] { return Value::map(); };
    s.removeStorageGuideId = [this](std::int64_t pid) { removedGuides_.push_back(pid); };
    s.storageTipPid = [] { return std::optional<std::int64_t>(); };
    s.resetStorageTip = [](std::int64_t, bool) {};
    // The title is built from the pid, so a test can predict the text: pid 20 gives "礼包20".
    s.packageTitle = [](std::int64_t pid) { return std::optional<std::string>("礼包" + std::to_string(pid)); };
    // Keeps just the pid and the auto flag of the call and reports success, so the caller goes on
    // as if the package dialog had opened.
    s.showPackageAlertById = [this](const Value& params, bool isAuto) {
      packageDialogs_.push_back(Value::map({{"pid", params["pid"]}, {"isAuto", isAuto}}));
      return true;
    };
    // The position is logged before the answer is chosen, so ads_ holds the attempts, including
    // those refused with adShows_ = false. The second member of the answer is null even when the
    // ad counts as shown.
    s.showAdvertisement = [this](std::int64_t position, bool, const Value&) {
      ads_.push_back(position);
      return HomeServices::AdShown{adShows_, nullptr};
    };
    s.adAllowed = [this](std::int64_t position) { return adAllowed_.count(position) > 0; };
    s.isAdGroupUser = [this] { return adGroup_; };
    s.clearAd = [](std::int64_t) {};
    s.adInfo = [](std::int64_t position) { return Value::map({{"positionId", position}}); };
    s.setAdClicked = [](std::int64_t, bool) {};
    s.setAdClosed = [](std::int64_t, bool) {};
    s.showedAdInHome = [this] { return showedAdInHome_; };
    s.setShowedAdInHome = [this](bool f) { showedAdInHome_ = f; };
    // Reading the flag also clears it: with firstVisit_ = true the first call answers true and
    // later ones false, until the test sets it again.
    s.takeFirstEnterHomeFlag = [this] {
      const bool first = firstVisit_;
      firstVisit_ = false;
      return first;
    };
    s.didGetQianyi = [this] { return didGetQianyi_; };
    s.didShowQianyi = [this] { return didShowQianyi_; };
    s.setDidShowQianyi = [this](bool f) { didShowQianyi_ = f; };
    s.qianyiNeedShowAlert = [this] { return qianyiKind_; };
    s.qianyiTipMsg = [] { return std::string("请更新"); };
    s.qianyiForceMsg = [] { return std::string("必须更新"); };
    s.qianyiAwardMsg = [] { return std::string("领取奖励"); };
    s.qianyiIsForce = [] { return false; };
    s.qianyiRequestingAward = [] { return false; };
    s.qianyiMatch = [] { return true; };
    s.didGetSignInfo = [] { return true; };
    s.signTodayShowed = [] { return true; };
    s.signTodayDrawed = [] { return true; };
    s.guideOpen = [this] { return guideOpen_; };
    s.mainlineGuideFinished = [this] { return mainlineFinished_; };
    // Flips the field behind mainlineGuideFinished, so the guide counts as finished from the next
    // query on.
    s.setMainlineGuideFinish = [this] { mainlineFinished_ = true; };
    s.didGetNotice = [] { return true; };
    s.didShowNotice = [] { return true; };
    s.markNoticeShown = [] {};
    s.customizedAutoShow = [] { return false; };
    s.setCustomizedAutoShow = [](bool) {};
    s.hasCustomizedSignData = [] { return false; };
    s.customizedAwardEnabled = [] { return false; };
    s.customizedCheckUpdate = [] { return false; };
    s.launchedFromCenter = [] { return false; };
    s.customizedConfigText = [](std::string_view) { return std::string(); };
    s.requestCustomizedSignInfo = [] {};
    s.requestCustomizedSignAward = [] {};
    s.isTeQuanOpen = [] { return false; };
    s.stClickedCustomizedButton = [](bool, bool) {};
    s.isLimitGetCustomizedSignAward = [] { return false; };
    s.openGameCenter = [] { return false; };
    s.checkNetRelief = [this] { return reliefAvailable_; };
    s.reliefChecked = [this] { return reliefChecked_; };
    s.setReliefChecked = [this](bool f) { reliefChecked_ = f; };
    s.didInitEquip = [] { return true; };
    s.didInitBag = [] { return true; };
    s.itemTimeOverData = [] { return Value(); };
    s.certificationHomeShowed = [] { return true; };
    s.setCertificationHomeShowed = [](bool) {};
    s.isCertification = [] { return true; };
    s.updateBagInfo = [] {};
    s.checkPushEvent = [this] { ++pushChecks_; };
    s.updateLocalPush = [] {};
    s.socialCenter = [] { return true; };
    s.homeMenuClicked = [this](const std::string& name, bool red, const std::string& extra) {
      menuClicks_.push_back({name, red, extra});
    };
    s.showNoticeStatistic = [] {};
    // Step and target are joined with a colon, so a test compares one string for each finished
    // guide step.
    s.guideFinished = [this](const Value& step, const Value& target) {
      guideFinishes_.push_back(step.toString() + ":" + target.toString());
    };
    s.homeGuideGameBtnClick = [this](const std::string& what) { guideHallClicks_.push_back(what); };
    s.goldenEggsAlertShowed = [](const std::string&, const Value&) {};
    s.socialCenterButtonClicked = [] {};
    // Counts the report and drops its data; a test can check how often it was sent, not what it
    // held.
    s.homeMenuAdShowed = [this](const Value&) { ++adStatistics_; };
    return s;
  }

  // Answers that the screen reads while it is being built must be set before this call. Buttons
  // may still be flying in when it returns, so call settleHome before tapping.
  std::shared_ptr<HomeController> enterHome(const Value& params = Value()) {
    auto c = enter<HomeController>("HomeScene", params);
    return c;
  }
  std::shared_ptr<HomeMenuNode> menuOf(const HomeController& c) const { return c.getHomeMenu(); }
  // Reduces the log to names in opening order and keeps duplicates, so a dialog opened twice
  // appears twice. Use opened_ itself when the arguments matter.
  std::vector<std::string> openedWhats() const {
    std::vector<std::string> out;
    for (const auto& o : opened_) out.push_back(o.what);
    return out;
  }
  // Lets the fly-in finish (every button is clickable 0.65 s after the entry).
  void settleHome() { wait(1.0); }

  struct MenuClick {
    std::string name;
    bool redPoint = false;
    std::string extra;
  };

  // Answers
  std::vector<std::int64_t> homeHalls_{203, 206, 202};
  // Contains the three home halls and three more, so the two lists can be told apart in a test.
  std::vector<std::int64_t> onlineHalls_{203, 206, 202, 201, 204, 205};
  std::int64_t quickStartHall_ = 203;
  std::map<std::int64_t, std::int64_t> onlineNum_;
  std::optional<std::int64_t> mostHall_;
  Value surpass_;
  bool tutorial_ = false;
  // nullopt stands for gold that is not known, which is a different answer from a balance of 0.
  std::optional<std::int64_t> gold_ = 5000;
  bool hasUserData_ = true;
  std::int64_t registerDay_ = 3;
  std::optional<std::int64_t> registerTime_;
  std::int64_t taskNum_ = 0;
  std::int64_t mailNum_ = 0;
  bool mailReal_ = false;
  bool mailHuafei_ = false;
  bool bagCoupon_ = false;
  bool bagReal_ = false;
  bool miniGames_ = false;
  bool activityOpen_ = false;
  bool activityUnread_ = false;
  Value activityTitle_;
  Value activityBubble_;
  Value goldenEggs_;
  std::optional<Value> goldenEggsAlert_;
  std::optional<std::int64_t> openActivityId_;
  bool popupActivity_ = false;
  bool rankmatchButton_ = false;
  // Starts as a map with "show" false, not as an empty Value, so the key can be read in the
  // default case too.
  Value rankNotice_ = Value::map({{"show", false}});
  std::map<std::int64_t, Value> packageData_;
  std::set<std::int64_t> packageShowed_;
  std::map<std::int64_t, Value> packageInfo_;
  bool refusedRecharge_ = false;
  Value huiGui_;
  std::vector<Value> storage_;
  std::int64_t storageRedPoints_ = 0;
  // Empty by default, so adAllowed refuses every position until a test inserts one, although
  // adShows_ starts as true.
  std::set<std::int64_t> adAllowed_;
  bool adShows_ = true;
  bool adGroup_ = false;
  bool showedAdInHome_ = false;
  bool firstVisit_ = false;
  bool didGetQianyi_ = true;
  bool didShowQianyi_ = false;
  std::optional<int> qianyiKind_;
  bool guideOpen_ = false;
  bool mainlineFinished_ = true;
  bool reliefAvailable_ = false;
  // Starts as already checked, together with no relief available. A test of the relief step has to
  // change both fields.
  bool reliefChecked_ = true;

  // Records
  std::vector<Opened> opened_;
  // Pairs of hall id and least level, in call order.
  std::vector<std::pair<std::int64_t, std::int64_t>> quickEnters_;
  int exits_ = 0;
  int onlineRequests_ = 0;
  int mailRequests_ = 0;
  int pushChecks_ = 0;
  int delayTimerStarts_ = 0;
  int delayTimerStops_ = 0;
  int adStatistics_ = 0;
  std::vector<std::int64_t> ads_;
  // Each entry is a map with the keys "pid" and "isAuto", as built in showPackageAlertById.
  std::vector<Value> packageDialogs_;
  std::vector<std::int64_t> removedGuides_;
  std::vector<MenuClick> menuClicks_;
  std::vector<std::string> guideFinishes_;
  std::vector<std::string> guideHallClicks_;
};

}  // namespace mj::hometest
