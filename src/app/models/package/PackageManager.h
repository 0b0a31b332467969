#pragma once
// The gift-package manager: one params record and one helper per package number, the package
// messages of the game socket, the allow list, the table's package list, the returning-player
// (5), unlimited-gold (18) and back-to-peak (22) infos, the routing of paid orders back to their
// package, the refusal counters and the broke package (10), the first-recharge test and the bean
// packages. Reached as gMgr().getPackageManager().
//
// Every answer and push goes to the helper of the package number it names; an entry without a
// number is skipped, a number without a helper of its own gets the default helper. Answers are
// outside input: an entry that is not a table is logged and dropped.
//
// Bus events posted here: "responsePackageGetAllowTriggerList" {code},
// "responsePackageGetAllInfo" {code}, "responsePackageTrigger" {code, pid},
// EVENT_RESPONSE_GET_PACKAGE_CONDITIONS, EVENT_RESPONSE_GET_SEAT_PACKAGE_LIST,
// EVENT_RESPONSE_COMMON_GET_INFO, EVENT_RESPONSE_COMMON_GET_TRIGGER, EVENT_RESPONSE_PACKAGE_REFUSE,
// EVENT_RESPONSE_HUIGUI_INFO, EVENT_RESPONSE_HUIGUI_GET_AWARD_INFO {code, data},
// "reset_unlimit_gold_info", EVENT_ON_PACKAGE_ZHUAN_YUN_ACHIEVE {data}; after paid orders
// EVENT_UPDATE_HUIGUI, EVENT_ZHUAN_YUN_PACKAGE_PAY_RESULT, EVENT_GENERAL_PACKAGE_PAY_RESULT,
// "reset_first_recharge_info", "peakness_package_pay_result", "package%dPayResult",
// "kUpdateBeanPackageBuyCount".

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/configs/fromExcel/RechargeOfferTables.h"
#include "app/models/bean/BeanPackageData.h"
#include "app/models/item/CommerceServices.h"
#include "app/models/package/PackageHelperBase.h"
#include "app/models/package/PackageRecords.h"

namespace mj {

class RequestBase;

// The state of one package number.
struct PackageParams {
  PackageHelperPtr helper;
  Value info;                      // absent: nothing known
  std::shared_ptr<Value> buyItem;  // shared with the condition data's row
  std::int64_t launchTriggerTimes = 0;
  Value showData;
};

// One goods of a special-price ladder as shown, and whether it was bought in this offer.
struct PackageGoldStep {
  GoodsDataPtr goods;
  bool isPay = false;
};

class PackageManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kPackageManager;
  static constexpr int Goods = 1;
  static constexpr int Award = 2;
  // The broke package needs this many ordinary broke quick charges shown since it was last shown,
  // and at most this many refusals.
  static constexpr std::int64_t kMinNormalBrokeCharges = 3;
  static constexpr std::int64_t kMaxBrokePackageRefusals = 99999;
  // Settings keys of this feature.
  static constexpr std::string_view kBeanPackageBuyCount = "beanPackageBuyCount";
  static constexpr std::string_view kIsShowDebugToast = "kIsShowDebugToast";
  static constexpr std::string_view kIsResetPackage36FirstTrigger = "kIsResetPackage36FirstTrigger";
  // Message names of the package engine.
  static constexpr std::string_view kGetAllowTriggerList = "package_get_allow_trigger_list";
  static constexpr std::string_view kGetInfo = "package_get_info";
  static constexpr std::string_view kTrigger = "package_trigger";
  static constexpr std::string_view kUpdate = "package_update";
  static constexpr std::string_view kGetAward = "package_get_award";
  static constexpr std::string_view kPullAward = "package_pull_award";
  static constexpr std::string_view kGetSeatPackageList = "seat_get_package_list";
  static constexpr std::string_view kGoldnessGetInfo = "package_goldness_get_info";
  static constexpr std::string_view kPeakednessGetInfo = "package_peakedness_get_info";
  static constexpr std::string_view kOnPackageTrigger = "on_package_trigger";
  static constexpr std::string_view kOnPackageUpdate = "on_package_update";
  static constexpr std::string_view kOnPackageGoldness = "on_package_goldness";

  // ---- life cycle
  void init() override;
  void clear() override;
  void initPublishListener() override;
  void initConfig() override;
  void clearLocalData();
  // What the login manager asks after the player's own info arrived: conditions, allow list,
  // returning player and table list now, the box, all infos, 18 and 22 0.1 s later.
  void requestAfterSelfInfo();

  // ---- params and helpers
  std::map<std::int64_t, PackageParams>& getPackageParamsMap() { return params_; }
  void clearAllPackageParams() { params_.clear(); }
  PackageParams& getPackageParams(std::int64_t pid) { return params_[pid]; }
  PackageHelperBase& getPackageHelper(std::int64_t pid);
  const std::vector<PackageHelperPtr>& getAllPackageHelper();
  void walkAllPackageHelper(const std::function<void(PackageHelperBase&)>& fn);
  const Value& getPackageInfo(std::int64_t pid);
  void setPackageInfo(std::int64_t pid, Value info) { params_[pid].info = std::move(info); }
  Value& getPackageBuyItem(std::int64_t pid);
  void addPackageBuyTimes(std::int64_t pid);
  std::int64_t getPackageLaunchTriggerTimes(std::int64_t pid) { return params_[pid].launchTriggerTimes; }
  void addPackageLaunchTriggerTimes(std::int64_t pid) { ++params_[pid].launchTriggerTimes; }
  const excel::TriggerPackageTable& getTriggerPackageConfig();
  const Value& getAllPackageConfigVerList();
  std::optional<std::int64_t> getPackageConfigVer(std::int64_t pid) { return getPackageHelper(pid).getConfigVer(); }

  // ---- calls passed to a package's helper
  void getPackageInfoSuccessful(std::int64_t pid, const Value& info) { getPackageHelper(pid).getInfoSuccessful(info); }
  void getPackageInfoFailed(std::int64_t pid, int code, const Value& request) {
    getPackageHelper(pid).getInfoFailed(code, request);
  }
  void updatePackageSuccessful(std::int64_t pid, const Value& info) { getPackageHelper(pid).updateSuccessful(info); }
  void updatePackageFailed(std::int64_t pid, int code, const Value& request) {
    getPackageHelper(pid).updateFailed(code, request);
  }
  void triggerPackageSuccessful(std::int64_t pid, const Value& info) { getPackageHelper(pid).triggerSuccessful(info); }
  void triggerPackageFailed(std::int64_t pid, int code, const Value& request);
  void awardPackageSuccessful(std::int64_t pid, const AwardDataPtr& award) {
    getPackageHelper(pid).awardSuccessful(award);
  }
  void awardPackageFailed(std::int64_t pid, int code, const Value& request) {
    getPackageHelper(pid).awardFailed(code, request);
  }
  void pullPackageSuccessful(std::int64_t pid) { getPackageHelper(pid).pullSuccessful(); }
  void pullPackageFailed(std::int64_t pid, int code, const Value& request) {
    getPackageHelper(pid).pullFailed(code, request);
  }
  std::optional<PackageAlertData> getPackageAlertData(std::int64_t pid, const Value& params = Value()) {
    return getPackageHelper(pid).getAlertData(params);
  }
  void updatePackageShowData(std::int64_t pid, bool isOpened) { getPackageHelper(pid).updateShowData(isOpened); }
  bool isPackageAlertLayerShowed(std::int64_t pid) { return getPackageHelper(pid).isAlertLayerShowed(); }
  std::optional<excel::LadderRow> getPackageTriggerInfo(std::int64_t pid);

  // ---- switches
  bool isPackageOpen(std::int64_t pid);
  bool isOpenHuiGui();
  bool isOpenPoChan();
  static bool isReviewMode();

  // ---- allow list and table packages
  const std::optional<std::vector<std::int64_t>>& getAllowTriggerList() const { return allowList_; }
  void updateAllowTriggerList(std::vector<std::int64_t> list) { allowList_ = std::move(list); }
  std::optional<bool> checkAllowTriggerWithPid(std::int64_t pid) const;
  const std::optional<std::vector<std::int64_t>>& getSeatPackageList() const { return seatList_; }
  void setSeatPackageList(std::optional<std::vector<std::int64_t>> list) { seatList_ = std::move(list); }
  std::optional<PackageAlertData> getSeatPackageAlertData();

  // ---- grade way of the looped packages (1 up, 2 down, anything else the dearest)
  void setLoopPackageGradeWay(const Value& way) { gradeWay_ = way; }
  const Value& getLoopPackageGradeWay() const { return gradeWay_; }

  // ---- home-screen trigger timers of the looped packages
  void startPackageDelayTriggerTimer();
  void stopPackageDelayTriggerTimer();

  // ---- returning player
  const Value* getHuiGuiInfo() const { return huiGuiInfo_ ? &*huiGuiInfo_ : nullptr; }
  void setHuiGuiInfo(std::optional<Value> info);
  bool getIsHuiGuiAwardDone() const;
  const Value& getHuiGuiSignConfig();
  const Value& getHuiGuiChargeConfig();

  // ---- requests (false: not sent; a guard that stops a request also gives false)
  bool requestPackageGetAllowTriggerList(std::int64_t uid);
  bool requestPackageGetAllInfo(std::int64_t uid);
  bool requestPackageGetOneInfo(std::int64_t uid, std::int64_t pid);
  bool requestPackageTrigger(std::int64_t uid, const Value& params);
  bool requestPackageUpdate(std::int64_t uid, const Value& params);
  bool requestPackageGetAward(std::int64_t uid, std::int64_t pid);
  bool requestPackagePullAward(std::int64_t uid, std::int64_t pid);
  bool requestGetPackageConditions();
  bool requestGetSeatPackageList();
  bool requestCommonGetInfo();
  bool requestCommonTrigger(std::int64_t pid, std::int64_t gid, std::optional<std::int64_t> level = std::nullopt);
  bool requestCommonTriggerEx(std::int64_t pid, const std::vector<std::int64_t>& gids,
                              std::optional<std::int64_t> level = std::nullopt);
  bool requestRefuseBuyPackage(std::int64_t pid);
  bool requestHuiGuiInfo();
  bool requestHuiGuiGetSignAward(std::optional<std::int64_t> id = std::nullopt);
  // False with the reason "参数错误" without a uid.
  CommerceSend requestPackage18Info();
  bool requestPackage22GetInfo();

  // ---- answers (the request after its answer)
  void responsePackageGetAllowTriggerList(RequestBase& request);
  void responsePackageGetAllInfo(RequestBase& request);
  void responsePackageGetOneInfo(RequestBase& request);
  void responsePackageTrigger(RequestBase& request);
  void responsePackageUpdate(RequestBase& request);
  void responsePackageGetAward(RequestBase& request);
  void responsePackagePullAward(RequestBase& request);
  void responseGetPackageConditions(RequestBase& request);
  void responseGetSeatPackageList(RequestBase& request);
  void responseCommonGetInfo(RequestBase& request);
  void responseCommonTrigger(RequestBase& request);
  void responseCommonTriggerEx(RequestBase& request);
  void responseRefuseBuyPackage(RequestBase& request);
  void responseHuiGuiInfo(RequestBase& request);
  void responseHuiGuiGetSignAward(RequestBase& request);
  void responsePackage18Info(RequestBase& request);
  void reponsePackage22GetInfo(RequestBase& request);

  // ---- pushes
  void onPublish07PackageAchieve(const Value& data);
  void onPublishPackageTrigger(const Value& data);
  void onPublishPackageUpdate(const Value& data);
  void onPublishPackage18(const Value& data);

  // ---- forwarding to single helpers
  std::optional<std::int64_t> p07GetId();
  bool p18IsEffecting();
  std::optional<std::int64_t> p22GetFitGidByMaxGold(const Value& maxGold);
  bool doesPackage33NeedShow();
  void didPackage33Show();
  void package34SetAwardTimes(std::int64_t n);
  std::int64_t package34GetAwardTimes();
  bool package34IsDayEnd();
  bool doesPackage36NeedShow();
  void didPackage36Show();
  std::vector<PackageGoldStep> getPackage36CurGoldArr();
  std::optional<std::int64_t> getPackage37MinGold(std::optional<std::int64_t> gid);
  void updatePackage37StoreRedPoint();
  void package38SetSeatShowed(bool flag);
  bool package38IsSeatShowed();
  std::pair<bool, std::optional<std::int64_t>> chekcEnableTriggerPackage(std::optional<std::int64_t> amount);

  // ---- debug toast (debug builds with "kIsShowDebugToast" on)
  void toastPrint(std::string_view text);

  // ---- paid orders (the order table of "kDidUpdateOrderResult")
  void handleDidUpdateOrderResult(const MsgEvent& event);
  void dealPackageDataByOrderData(const Value& order);

  // ---- broke package and refusals
  bool isNeedShowBrokePackage();
  void didShowBrokePackage() { setDidShowNormalBrokeChargeTimes(0); }
  void didShowNormalBrokeCharge() { setDidShowNormalBrokeChargeTimes(getDidShowNormalBrokeChargeTimes() + 1); }
  std::int64_t getDidShowNormalBrokeChargeTimes() const;
  void setDidShowNormalBrokeChargeTimes(std::int64_t n);
  void didRefusedBrokePackage();
  void didRefusedBrokeRecharge();
  std::int64_t getDidRefusedBrokePackageTimes();
  std::int64_t getDidRefusedBrokeRechargeTimes();
  void addDidRefusedBrokePackageTimes() { refusedBrokePackage_ = getDidRefusedBrokePackageTimes() + 1; }
  void addDidRefusedBrokeRechargeTimes() { refusedBrokeRecharge_ = getDidRefusedBrokeRechargeTimes() + 1; }
  bool isRefusedBrokeRecharge();
  void tickPoChanEndTimer(std::int64_t endTime);
  bool hasPoChanEndTimer() const { return poChanTimer_ != kNoCommerceTimer; }
  void requestPackageInfo(const Value& row);
  const excel::BrokePackageAlert& getBrokePackageAlertConfig();

  // ---- first recharge
  bool checkRechargePackage();
  const Value& getRechargePackageCondition();

  // ---- bean packages
  const std::vector<std::shared_ptr<BeanPackageData>>& getBeanPackageDataArr();
  const excel::BeanPackageTables& getBeanPackageConfig();
  const Value& getBeanPackageAlertConfig();
  static std::string beanBuyCountKey(std::int64_t uid, std::int64_t gid);

  // ---- recharge package records
  const std::vector<std::shared_ptr<PackageData>>& getPackageDataArr();
  void setPackageDataArr(std::vector<std::shared_ptr<PackageData>> list) { packageDataArr_ = std::move(list); }
  std::shared_ptr<PackageData> getPackageDataWithId(std::int64_t id);
  std::shared_ptr<PackageData> getCurrentPackageData();
  const std::map<std::int64_t, std::shared_ptr<SpecialPackageData>>& getSpecialPackageDataDict();
  void setSpecialPackageDataDict(std::map<std::int64_t, std::shared_ptr<SpecialPackageData>> map) {
    specialDict_ = std::move(map);
  }
  std::shared_ptr<SpecialPackageData> getSpecialPackageDataWithId(std::optional<std::int64_t> id);
  bool needFilterGoods(const GoodsData& record);
  bool getIsShowTwoYuanPackage() const { return false; }
  bool getIsShowOtherFc() const { return false; }

  // ---- randomness of the broke-package roll (seeded; tests fix the seed)
  void seedRandom(std::uint32_t seed) { random_.seed(seed); }

 protected:
  void initEventListener() override;
  void didChangeDay() override;

 private:
  bool send(std::string_view name, Value data, void (PackageManager::*answer)(RequestBase&));
  // Each entry of an answer's packageInfo that is a table with a pid.
  static std::vector<const Value*> entries(const Value& answer);

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::map<std::int64_t, PackageParams> params_;
  std::optional<std::vector<std::int64_t>> allowList_;
  std::optional<std::vector<std::int64_t>> seatList_;
  std::optional<std::vector<PackageHelperPtr>> allHelpers_;
  std::optional<Value> configVerList_;
  std::optional<Value> huiGuiInfo_;
  Value gradeWay_;
  std::optional<std::int64_t> refusedBrokePackage_, refusedBrokeRecharge_;
  std::uint64_t poChanTimer_ = kNoCommerceTimer;
  std::uint64_t afterLoginTimer_ = kNoCommerceTimer;
  std::optional<std::vector<std::shared_ptr<BeanPackageData>>> beanPackages_;
  std::optional<excel::BeanPackageTables> beanTables_;
  std::optional<excel::BrokePackageAlert> brokeAlert_;
  std::optional<std::vector<std::shared_ptr<PackageData>>> packageDataArr_;
  std::optional<std::map<std::int64_t, std::shared_ptr<SpecialPackageData>>> specialDict_;
  std::mt19937 random_{20240601u};
};

}  // namespace mj
