/*
 * Sends the package requests, sorts the answers and server pushes by package number, and passes
 * them on to one helper object per package. Requests go through send() or sendCommerceRequest()
 * and come back in a response method, which updates the helper, the storage box or a cached
 * record, and in many cases then tells the rest of the app with a bus message. The per-package
 * state sits in params_, while the allow list, the seat list and the returning-player record are
 * optionals that stay empty until an answer fills them. After login the conditions and lists are
 * requested first and the package infos a moment later, from a timer.
 */
#include "app/models/package/PackageManager.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/daily/DailyRequest.h"
#include "app/models/package/PackageConditionHelper.h"
#include "app/models/package/PackageServices.h"
#include "app/models/package/PackageStorageHelper.h"
#include "app/network/NetCode.h"
#include "app/network/PublishBase.h"
#include "app/network/RequestBase.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"

namespace mj {

MJ_DEFINE_MANAGER(PackageManager)

namespace {

constexpr double kAfterSelfInfoDelay = 0.1;

// The returning-player record the client reads by position: its award days and offers are lists
// of records, its day a whole number.
bool isHuiGuiRecord(const Value& v) {
  // A missing day is accepted and later read as 0, which means nothing is signed; a day of another
  // type refuses the whole record.
  return v.isMap() && isListOfMaps(v["awardList"]) && isListOfMaps(v["chargeInfo"]) &&
         (v["today"].isAbsent() || v["today"].isInt());
}

constexpr double kDebugToastSeconds = 3;

Value codeEvent(int code) { return Value::map({{"code", code}}); }
Value codeData(const RequestBase& r) { return Value::map({{"code", r.getCode()}, {"data", r.getResponseModel()}}); }

// A uid of 0 stands for no player, and the empty result makes requestPackage18Info refuse before
// anything is sent.
std::optional<std::int64_t> positiveUid(std::int64_t uid) {
  if (uid == 0) return std::nullopt;
  return uid;
}

}  // namespace

// ---- life cycle

void PackageManager::init() {
  ManagerBase::init();
  initConfig();
  packageStorageHelper().initGameState();
}

// The timer is cancelled before the base class clears, because its callback holds this and would
// send requests for a session that has ended.
void PackageManager::clear() {
  commerceCancel(afterLoginTimer_);
  ManagerBase::clear();
}

void PackageManager::initEventListener() {
  ManagerBase::initEventListener();
  regMsg(
      *this, [this](const MsgEvent& e) { handleDidUpdateOrderResult(e); }, "kDidUpdateOrderResult");
}

// The getters are called for their side effect and their results are dropped. The package array
// and the special dictionary are built only when missing, so a second call keeps the ones already
// there.
void PackageManager::initConfig() {
  getBeanPackageConfig();
  getBrokePackageAlertConfig();
  getRechargePackageCondition();
  getHuiGuiSignConfig();
  getHuiGuiChargeConfig();
  if (!packageDataArr_) getPackageDataArr();
  if (!specialDict_) getSpecialPackageDataDict();
}

// Clears the old subscriptions first, since the list is only appended to here: without that, a
// repeated call would leave a push handled twice. Each handler gets just the response model of the
// push.
void PackageManager::initPublishListener() {
  clearPublishListener();
  auto add = [this](std::string_view name, void (PackageManager::*handler)(const Value&)) {
    publisherArr_.push_back(std::make_shared<PublishBase>(
        [this, handler](PublishBase& push) { (this->*handler)(push.getResponseModel()); }, std::string(name), bus()));
  };
  add(ON_PACKAGE_ZHUAN_YUN_ACHIEVE, &PackageManager::onPublish07PackageAchieve);
  add(kOnPackageTrigger, &PackageManager::onPublishPackageTrigger);
  add(kOnPackageUpdate, &PackageManager::onPublishPackageUpdate);
  add(kOnPackageGoldness, &PackageManager::onPublishPackage18);
}

// With the allow list empty again, checkAllowTriggerWithPid answers "not known yet" instead of
// using the previous list, and the delay timers are not started until a new list arrives.
void PackageManager::clearLocalData() {
  refusedBrokePackage_.reset();
  refusedBrokeRecharge_.reset();
  allowList_.reset();
  packageStorageHelper().clearLocalData();
}

// Works in two steps. The conditions, the allow list, the returning-player record and the seat
// list are requested at once; the package infos and the storage bucket follow after
// kAfterSelfInfoDelay. The delay does not wait for the first answers, so the handlers must cope
// with either order.
void PackageManager::requestAfterSelfInfo() {
  const std::int64_t uid = packageServices().uid();
  requestGetPackageConditions();
  requestPackageGetAllowTriggerList(uid);
  requestHuiGuiInfo();
  requestGetSeatPackageList();
  // A second login message inside the delay replaces the pending timer, so the later batch is sent
  // once and not twice.
  commerceCancel(afterLoginTimer_);
  afterLoginTimer_ = commerceLater(kAfterSelfInfoDelay, alive_, [this, uid] {
    // The timer has fired, so its id is dropped first; a later cancel then has no spent id to act
    // on.
    afterLoginTimer_ = kNoCommerceTimer;
    requestCommonGetInfo();
    requestPackageGetAllInfo(uid);
    requestPackage18Info();
    requestPackage22GetInfo();
  });
}

// Renews what depends on the day. The storage helper is told first, then the lists and conditions
// are requested again, and four packages get a single-info request each; a closed package is
// skipped inside requestPackageGetOneInfo.
void PackageManager::didChangeDay() {
  const std::int64_t uid = packageServices().uid();
  packageStorageHelper().didChangeDay();
  requestPackageGetAllowTriggerList(uid);
  requestGetPackageConditions();
  requestPackage18Info();
  requestGetSeatPackageList();
  for (std::int64_t pid : {PackageIdConfig::kPackage36, PackageIdConfig::kPackage33, PackageIdConfig::kPackage34,
                           PackageIdConfig::kPackage38}) {
    requestPackageGetOneInfo(uid, pid);
  }
}

// ---- params and helpers

PackageHelperBase& PackageManager::getPackageHelper(std::int64_t pid) {
  PackageParams& params = params_[pid];
  if (!params.helper) {
    params.helper = makePackageHelper(pid);
    params.helper->setPackageId(pid);
  }
  return *params.helper;
}

// One helper per row of the trigger table, in table order, built once. The pointers are shared
// with params_, so this list and getPackageHelper lead to the same objects.
const std::vector<PackageHelperPtr>& PackageManager::getAllPackageHelper() {
  if (!allHelpers_) {
    allHelpers_.emplace();
    for (const excel::TriggerPackageRow& row : getTriggerPackageConfig().rows()) {
      getPackageHelper(row.id);
      allHelpers_->push_back(params_[row.id].helper);
    }
  }
  return *allHelpers_;
}

void PackageManager::walkAllPackageHelper(const std::function<void(PackageHelperBase&)>& fn) {
  // A copy: a helper may look up other helpers while it is walked.
  const std::vector<PackageHelperPtr> helpers = getAllPackageHelper();
  for (const PackageHelperPtr& helper : helpers) fn(*helper);
}

// Looks the package up without adding an entry, unlike getPackageBuyItem. An unknown number gives
// the absent value, so callers can read fields from the result without a check.
const Value& PackageManager::getPackageInfo(std::int64_t pid) {
  auto it = params_.find(pid);
  return it == params_.end() ? Value::absent() : it->second.info;
}

// The purchase record starts as an empty map and is returned by reference, so what a caller writes
// is kept.
Value& PackageManager::getPackageBuyItem(std::int64_t pid) {
  PackageParams& params = params_[pid];
  if (!params.buyItem) params.buyItem = std::make_shared<Value>(Value::map());
  return *params.buyItem;
}

void PackageManager::addPackageBuyTimes(std::int64_t pid) {
  // A missing counter reads as 0, so the first purchase stores 1 and the next one 2.
  Value& row = getPackageBuyItem(pid);
  row.set("totalTimes", row["totalTimes"].asInt(0) + 1);
}

const excel::TriggerPackageTable& PackageManager::getTriggerPackageConfig() {
  return packageStorageHelper().getTriggerPackageConfig();
}

// The config versions sent with the all-info request. Helpers without a version are left out, and
// the list is built once, so a version that changes afterwards does not show up in it.
const Value& PackageManager::getAllPackageConfigVerList() {
  if (!configVerList_) {
    Value list = Value::list();
    walkAllPackageHelper([&](PackageHelperBase& helper) {
      if (const auto ver = helper.getConfigVer())
        list.push(Value::map({{"pid", helper.getPackageId()}, {"ver", *ver}}));
    });
    configVerList_ = std::move(list);
  }
  return *configVerList_;
}

// The helper hears of the failure while the storage entry still exists; the entry is removed after
// that.
void PackageManager::triggerPackageFailed(std::int64_t pid, int code, const Value& request) {
  getPackageHelper(pid).triggerFailed(code, request);
  packageStorageHelper().removeStorageInfo(pid);
}

std::optional<excel::LadderRow> PackageManager::getPackageTriggerInfo(std::int64_t pid) {
  PackageHelperBase& helper = getPackageHelper(pid);
  if (!helper.hasTriggerInfo()) return std::nullopt;
  return helper.getTriggerInfo();
}

// ---- switches

bool PackageManager::isReviewMode() { return packageServices().paramSwitch(kConfigShenHeOpen); }

bool PackageManager::isOpenHuiGui() { return packageServices().paramSwitch(kConfigPackageOpenHuiGui); }

bool PackageManager::isOpenPoChan() { return packageServices().paramSwitch(kConfigPackageOpenPoChan); }

// Review mode closes every package, whatever its own switch says. The two packages with a global
// parameter switch are decided here, and the others ask their helper.
bool PackageManager::isPackageOpen(std::int64_t pid) {
  if (isReviewMode()) return false;
  if (pid == PackageIdConfig::kHuiGui) return isOpenHuiGui();
  if (pid == PackageIdConfig::kPoChan) return isOpenPoChan();
  return getPackageHelper(pid).isOpen();
}

// Has three outcomes: empty while no allow list has arrived, false when the list is there without
// this package, true when it is in it. Callers must not read empty as a refusal.
std::optional<bool> PackageManager::checkAllowTriggerWithPid(std::int64_t pid) const {
  if (!allowList_) return std::nullopt;
  return std::find(allowList_->begin(), allowList_->end(), pid) != allowList_->end();
}

// Picks the one package to offer at the table: the first in the seat list's order that has alert
// data and passes the extra checks. Without a room it works with level 1 and room 0.
std::optional<PackageAlertData> PackageManager::getSeatPackageAlertData() {
  if (!seatList_) return std::nullopt;
  const auto room = packageServices().onlineRoom();
  const std::int64_t level = room ? room->roomLevel : 1;
  const std::int64_t roomId = room ? room->roomId : 0;
  // A copy, so the loop stays valid even if building the alert data leads to a new seat list
  // request, which empties seatList_.
  const std::vector<std::int64_t> list = *seatList_;
  for (std::int64_t pid : list) {
    std::optional<PackageAlertData> data = pid == PackageIdConfig::kPackage35
                                               ? getPackageAlertData(pid, Value::map({{"roomLevel", level}}))
                                               : getPackageAlertData(pid);
    if (!data) continue;
    // A package that has data but cannot be offered now does not end the search. With the list 34,
    // 38, 35 and package 34 past its day, 38 is tried next, and 35 if 38 cannot be bought.
    if (pid == PackageIdConfig::kPackage34 && package34IsDayEnd()) continue;
    if (pid == PackageIdConfig::kPackage38 && !data->fields["isAbleBuy"].truthy()) continue;
    data->fields.set("roomId", roomId);
    return data;
  }
  return std::nullopt;
}

// ---- timers of the looped packages

void PackageManager::startPackageDelayTriggerTimer() {
  if (!allowList_) return;
  const std::vector<std::int64_t> list = *allowList_;
  for (std::int64_t pid : list) {
    PackageHelperBase& helper = getPackageHelper(pid);
    if (helper.hasHomeDelayTriggerTimer() && !packageStorageHelper().isExistStorageInfo(pid))
      helper.startHomeDelayTriggerTimer();
  }
}

// Does not look at the storage, so a timer is also stopped when its package has gained an entry
// since the start.
void PackageManager::stopPackageDelayTriggerTimer() {
  if (!allowList_) return;
  const std::vector<std::int64_t> list = *allowList_;
  for (std::int64_t pid : list) {
    PackageHelperBase& helper = getPackageHelper(pid);
    if (helper.hasHomeDelayTriggerTimer()) helper.stopHomeDelayTriggerTimer();
  }
}

// ---- returning player

void PackageManager::setHuiGuiInfo(std::optional<Value> info) {
  if (info && !isHuiGuiRecord(*info)) {
    print_manager("package answer: a returning-player record of the wrong form is refused: %s", info->toJson());
    info.reset();
  }
  if (info) {
    Value& v = *info;
    v.set("didBuy", v["chargeInfo"][0]["didBuy"].asInt(0));
    const std::int64_t rows = static_cast<std::int64_t>(v["awardList"].size());
    // The day counts from 1 and is capped at the number of award rows. With 7 rows and day 9,
    // today becomes 7 and row index 6 is read; day 0 or an empty list gives not signed, without
    // touching a row.
    const std::int64_t today = std::min(v["today"].asInt(0), rows);
    const bool signedToday =
        today >= 1 && v["awardList"][static_cast<std::size_t>(today - 1)]["didAward"].asInt(0) == 2;
    v.set("didSign", signedToday);
  }
  huiGuiInfo_ = std::move(info);
}

// No record counts as done, as there is nothing left to collect, while a record with no award rows
// counts as not done. Otherwise the last row alone decides: it must have didAward 2.
bool PackageManager::getIsHuiGuiAwardDone() const {
  if (!huiGuiInfo_) return true;
  const Value& list = (*huiGuiInfo_)["awardList"];
  if (list.empty()) return false;
  return list[list.size() - 1]["didAward"].asInt(0) == 2;
}

const Value& PackageManager::getHuiGuiSignConfig() { return excel::table(excel::HuiGuiTables::kSignModule); }

const Value& PackageManager::getHuiGuiChargeConfig() { return excel::table(excel::HuiGuiTables::kChargeModule); }

// ---- requests

bool PackageManager::send(std::string_view name, Value data, void (PackageManager::*answer)(RequestBase&)) {
  return static_cast<bool>(
      sendCommerceRequest(name, std::move(data), alive_, [this, answer](RequestBase& done) { (this->*answer)(done); }));
}

// Collects the usable entries of an answer: tables with a whole-number pid. The pointers lead into
// the answer, so it must outlive the result; that is why the response methods keep the answer in a
// local before calling this.
std::vector<const Value*> PackageManager::entries(const Value& answer) {
  std::vector<const Value*> out;
  for (const Value& entry : answer["packageInfo"].items()) {
    if (entry.isMap() && entry["pid"].isInt()) out.push_back(&entry);
    else if (!entry.isMap()) print_manager("package answer: an entry that is no table is dropped");
  }
  return out;
}

bool PackageManager::requestPackageGetAllowTriggerList(std::int64_t uid) {
  if (isReviewMode()) return false;
  return send(kGetAllowTriggerList, Value::map({{"uid", uid}}), &PackageManager::responsePackageGetAllowTriggerList);
}

// The new list is stored before the helpers are told, because they may ask
// checkAllowTriggerWithPid from their callback. On failure the old list stays, and the message
// goes out with the error code.
void PackageManager::responsePackageGetAllowTriggerList(RequestBase& r) {
  if (r.getCode() == NetCode::OK) {
    std::vector<std::int64_t> pids;
    for (const Value& pid : r.getResponseModel()["pids"].items()) {
      if (pid.isInt()) pids.push_back(pid.asInt());
    }
    updateAllowTriggerList(std::move(pids));
    walkAllPackageHelper([](PackageHelperBase& h) { h.didGetAllowTriggerList(); });
  }
  bus().sendMsg("responsePackageGetAllowTriggerList", codeEvent(r.getCode()));
}

bool PackageManager::requestPackageGetAllInfo(std::int64_t uid) {
  if (isReviewMode()) return false;
  return send(kGetInfo, Value::map({{"uid", uid}, {"verList", getAllPackageConfigVerList()}}),
              &PackageManager::responsePackageGetAllInfo);
}

void PackageManager::responsePackageGetAllInfo(RequestBase& r) {
  if (r.getCode() == NetCode::OK) {
    const Value answer = r.getResponseModel();
    // All entries are delivered before any helper hears didGetAllInfo, so a helper that looks at
    // another package there finds its new info and not the old one.
    for (const Value* entry : entries(answer)) getPackageInfoSuccessful((*entry)["pid"].asInt(), *entry);
    walkAllPackageHelper([](PackageHelperBase& h) { h.didGetAllInfo(); });
  }
  bus().sendMsg("responsePackageGetAllInfo", codeEvent(r.getCode()));
}

// The config version is added only when the package has one.
bool PackageManager::requestPackageGetOneInfo(std::int64_t uid, std::int64_t pid) {
  if (!isPackageOpen(pid)) return false;
  Value data = Value::map({{"uid", uid}, {"pid", pid}});
  if (const auto ver = getPackageConfigVer(pid)) data.set("ver", *ver);
  return send(kGetInfo, std::move(data), &PackageManager::responsePackageGetOneInfo);
}

void PackageManager::responsePackageGetOneInfo(RequestBase& r) {
  // The package number is taken from the request, as a failed answer need not name one.
  const std::int64_t pid = r.getRequestModel()["pid"].asInt();
  if (r.getCode() != NetCode::OK) {
    getPackageInfoFailed(pid, r.getCode(), r.getRequestModel());
    return;
  }
  const Value answer = r.getResponseModel();
  const auto list = entries(answer);
  for (const Value* entry : list) getPackageInfoSuccessful((*entry)["pid"].asInt(), *entry);
  // An OK answer without a usable entry is reported to the helper as a failure with the code OK,
  // so the helper is not left waiting for an answer.
  if (list.empty()) getPackageInfoFailed(pid, NetCode::OK, r.getRequestModel());
}

// Only the listed keys are copied from params, and only when present; anything else a helper puts
// in is not sent.
bool PackageManager::requestPackageTrigger(std::int64_t uid, const Value& params) {
  const std::int64_t pid = params["pid"].asInt();
  if (!isPackageOpen(pid)) return false;
  Value data = Value::map({{"uid", uid}, {"pid", pid}});
  for (std::string_view key : {"gids", "price", "level"}) {
    if (params.has(key)) data.set(key, params[key]);
  }
  if (const auto ver = getPackageConfigVer(pid)) data.set("ver", *ver);
  return send(kTrigger, std::move(data), &PackageManager::responsePackageTrigger);
}

void PackageManager::responsePackageTrigger(RequestBase& r) {
  const std::int64_t pid = r.getRequestModel()["pid"].asInt();
  if (r.getCode() == NetCode::OK) {
    const Value answer = r.getResponseModel();
    // One answer may trigger several packages, so each entry goes to its own number. The storage
    // tip is reset before the helper handles the trigger.
    for (const Value* entry : entries(answer)) {
      const std::int64_t entryPid = (*entry)["pid"].asInt();
      packageStorageHelper().resetPackageStorageTipByPid(entryPid, true);
      triggerPackageSuccessful(entryPid, *entry);
    }
  } else {
    triggerPackageFailed(pid, r.getCode(), r.getRequestModel());
  }
  // Sent on success and on failure, with the number that was asked for, even when the entries
  // named other packages.
  bus().sendMsg("responsePackageTrigger", Value::map({{"code", r.getCode()}, {"pid", pid}}));
}

// Built like the trigger request, but it also passes wid and sends no config version.
bool PackageManager::requestPackageUpdate(std::int64_t uid, const Value& params) {
  const std::int64_t pid = params["pid"].asInt();
  if (!isPackageOpen(pid)) return false;
  Value data = Value::map({{"uid", uid}, {"pid", pid}});
  // The goods list some helpers hand in travels too: the server keeps the offer's goods with it.
  for (std::string_view key : {"price", "level", "wid", "gids"}) {
    if (params.has(key)) data.set(key, params[key]);
  }
  return send(kUpdate, std::move(data), &PackageManager::responsePackageUpdate);
}

void PackageManager::responsePackageUpdate(RequestBase& r) {
  const std::int64_t pid = r.getRequestModel()["pid"].asInt();
  if (r.getCode() != NetCode::OK) {
    updatePackageFailed(pid, r.getCode(), r.getRequestModel());
    return;
  }
  const Value answer = r.getResponseModel();
  for (const Value* entry : entries(answer)) updatePackageSuccessful((*entry)["pid"].asInt(), *entry);
}

// Does not ask isPackageOpen, so an award already earned can still be requested after the package
// has been switched off.
bool PackageManager::requestPackageGetAward(std::int64_t uid, std::int64_t pid) {
  Value data = Value::map({{"uid", uid}, {"pid", pid}});
  if (const auto ver = getPackageConfigVer(pid)) data.set("ver", *ver);
  return send(kGetAward, std::move(data), &PackageManager::responsePackageGetAward);
}

void PackageManager::responsePackageGetAward(RequestBase& r) {
  const std::int64_t pid = r.getRequestModel()["pid"].asInt();
  if (r.getCode() != NetCode::OK) {
    awardPackageFailed(pid, r.getCode(), r.getRequestModel());
    return;
  }
  const Value answer = r.getResponseModel();
  // The award is delivered before the refreshed info, so the helper handles it against the state
  // it was earned in. Entries for other packages in this answer are ignored.
  awardPackageSuccessful(pid, AwardData::create(answer));
  for (const Value* entry : entries(answer)) {
    if ((*entry)["pid"].asInt() == pid) getPackageInfoSuccessful(pid, *entry);
  }
}

bool PackageManager::requestPackagePullAward(std::int64_t uid, std::int64_t pid) {
  Value data = Value::map({{"uid", uid}, {"pid", pid}});
  if (const auto ver = getPackageConfigVer(pid)) data.set("ver", *ver);
  return send(kPullAward, std::move(data), &PackageManager::responsePackagePullAward);
}

// The code alone decides the outcome; the body of the answer is not read.
void PackageManager::responsePackagePullAward(RequestBase& r) {
  const std::int64_t pid = r.getRequestModel()["pid"].asInt();
  if (r.getCode() == NetCode::OK) pullPackageSuccessful(pid);
  else pullPackageFailed(pid, r.getCode(), r.getRequestModel());
}

bool PackageManager::requestGetPackageConditions() {
  if (isReviewMode()) return false;
  return send(REQUEST_GET_PACKAGE_CONDITIONS, Value::map({{"uid", packageServices().uid()}}),
              &PackageManager::responseGetPackageConditions);
}

void PackageManager::responseGetPackageConditions(RequestBase& r) {
  if (r.getCode() == NetCode::OK) packageConditionHelper().setPackageConditions(r.getResponseModel());
  bus().sendMsg(EVENT_RESPONSE_GET_PACKAGE_CONDITIONS, codeData(r));
}

bool PackageManager::requestGetSeatPackageList() {
  if (isReviewMode()) return false;
  // The old list is dropped before sending, so no table offer is made from it while the answer is
  // under way. If the request fails, the list stays empty.
  seatList_.reset();
  return send(kGetSeatPackageList, Value::map({{"uid", packageServices().uid()}}),
              &PackageManager::responseGetSeatPackageList);
}

void PackageManager::responseGetSeatPackageList(RequestBase& r) {
  if (r.getCode() == NetCode::OK) {
    std::vector<std::int64_t> list;
    for (const Value& pid : r.getResponseModel()["packageIds"].items()) {
      // Anything that is not a whole number becomes 0 and is filtered out with the unsupported
      // packages. An answer of 38, 18, 34 leaves 38, 34, and the order matters because
      // getSeatPackageAlertData takes the first that fits.
      const std::int64_t n = pid.isInt() ? pid.asInt() : 0;
      if (n == PackageIdConfig::kPackage34 || n == PackageIdConfig::kPackage35 || n == PackageIdConfig::kPackage38) {
        list.push_back(n);
      }
    }
    seatList_ = std::move(list);
  }
  bus().sendMsg(EVENT_RESPONSE_GET_SEAT_PACKAGE_LIST, codeData(r));
}

bool PackageManager::requestCommonGetInfo() {
  if (isReviewMode()) return false;
  return send(REQUEST_PACKAGE_COMMON_GET_INFO, Value::map({{"uid", packageServices().uid()}}),
              &PackageManager::responseCommonGetInfo);
}

// Fills the storage box from the bucket, then requests the details of each row. A failed request
// and an answer without a list both reset the box with a null pointer.
void PackageManager::responseCommonGetInfo(RequestBase& r) {
  PackageStorageHelper& box = packageStorageHelper();
  if (r.getCode() == NetCode::OK) {
    const Value& bucket = r.getResponseModel()["bucket"];
    if (bucket.isList()) {
      box.setStorageInfo(&bucket);
      std::vector<Value> rows;
      for (const Value& row : bucket.items()) {
        if (row.isMap()) rows.push_back(row);
      }
      // Rows that end sooner are requested first, and equal ends keep the server's order. A row
      // without an end counts as 0: ends of 300, none and 100 are requested as none, 100, 300.
      std::stable_sort(rows.begin(), rows.end(), [](const Value& a, const Value& b) {
        return a["endTimestamp"].asInt(0) < b["endTimestamp"].asInt(0);
      });
      for (const Value& row : rows) requestPackageInfo(row);
    } else {
      box.setStorageInfo(nullptr);
    }
  } else {
    box.setStorageInfo(nullptr);
  }
  bus().sendMsg(EVENT_RESPONSE_COMMON_GET_INFO, codeData(r));
}

bool PackageManager::requestCommonTrigger(std::int64_t pid, std::int64_t gid, std::optional<std::int64_t> level) {
  if (!isPackageOpen(pid)) return false;
  // The tip is reset when the request is made, not when it is answered, so it is reset even if the
  // trigger fails.
  packageStorageHelper().resetPackageStorageTipByPid(pid, true);
  Value data = Value::map({{"uid", packageServices().uid()}, {"pid", pid}, {"gid", gid}});
  if (level) data.set("level", *level);
  return send(REQUEST_PACKAGE_COMMON_TRIGGER, std::move(data), &PackageManager::responseCommonTrigger);
}

void PackageManager::responseCommonTrigger(RequestBase& r) {
  const std::int64_t pid = r.getRequestModel()["pid"].asInt();
  if (r.getCode() == NetCode::OK) {
    // The end time comes from the answer and the goods number from the request. A missing end is
    // stored as 0.
    const std::int64_t end = r.getResponseModel()["endTimestamp"].asInt(0);
    if (pid == PackageIdConfig::kPoChan) tickPoChanEndTimer(end);
    packageStorageHelper().addStorageInfo(pid, end, r.getRequestModel()["gid"].asInt(), false);
  }
  Value event = codeData(r);
  event.set("pid", pid);
  bus().sendMsg(EVENT_RESPONSE_COMMON_GET_TRIGGER, event);
}

// The variant for several goods: the same steps as requestCommonTrigger, with a list of goods
// numbers in place of one.
bool PackageManager::requestCommonTriggerEx(std::int64_t pid, const std::vector<std::int64_t>& gids,
                                            std::optional<std::int64_t> level) {
  if (!isPackageOpen(pid)) return false;
  packageStorageHelper().resetPackageStorageTipByPid(pid, true);
  Value list = Value::list();
  for (std::int64_t gid : gids) list.push(gid);
  Value data = Value::map({{"uid", packageServices().uid()}, {"pid", pid}, {"gids", std::move(list)}});
  if (level) data.set("level", *level);
  return send(REQUEST_PACKAGE_COMMON_TRIGGER_EX, std::move(data), &PackageManager::responseCommonTriggerEx);
}

// Only package 22 changes state here; for other numbers a successful answer is just passed on as a
// message. A failure for 22 removes maxGold from the kept info, and the message is sent only on
// success.
void PackageManager::responseCommonTriggerEx(RequestBase& r) {
  const std::int64_t pid = r.getRequestModel()["pid"].asInt();
  Value& info22 = params_[PackageIdConfig::kPackage22].info;
  if (r.getCode() != NetCode::OK) {
    if (pid == PackageIdConfig::kPackage22 && info22.isMap()) info22.erase("maxGold");
    return;
  }
  const std::int64_t end = r.getResponseModel()["endTimestamp"].asInt(0);
  if (pid == PackageIdConfig::kPackage22) {
    updatePackageShowData(pid, false);
    packageConditionHelper().addPackageTriggerTimes(pid);
    if (info22.isMap()) {
      info22.set("endTimestamp", end);
      // The answer is read only for the end time, so the gold peak is taken from the services and
      // the trigger time from the clock at the moment of the answer.
      info22.set("maxGold", packageServices().maxGold());
      info22.set("triggerTimestamp", RZTime::GetCurrentTime());
    }
    // The storage entry holds a single goods number, so the first of the list stands for the
    // offer: 5, 6, 7 is stored as 5. Without a whole number there, the entry has no goods number.
    const Value& first = r.getRequestModel()["gids"][0];
    packageStorageHelper().addStorageInfo(
        pid, end, first.isInt() ? std::optional<std::int64_t>(first.asInt()) : std::nullopt, false);
  }
  Value event = codeData(r);
  event.set("pid", pid);
  bus().sendMsg(EVENT_RESPONSE_COMMON_GET_TRIGGER, event);
}

bool PackageManager::requestRefuseBuyPackage(std::int64_t pid) {
  if (!isPackageOpen(pid)) return false;
  return send(REQUEST_PACKAGE_REFUSE, Value::map({{"uid", packageServices().uid()}, {"pid", pid}}),
              &PackageManager::responseRefuseBuyPackage);
}

void PackageManager::responseRefuseBuyPackage(RequestBase& r) {
  bus().sendMsg(EVENT_RESPONSE_PACKAGE_REFUSE, codeData(r));
}

bool PackageManager::requestHuiGuiInfo() {
  if (!isOpenHuiGui()) return false;
  return send(REQUEST_HUI_GUI_GET_INFO, Value::map({{"uid", packageServices().uid()}}),
              &PackageManager::responseHuiGuiInfo);
}

// An OK answer of the wrong form is logged and then handled like a failure: the record is cleared
// and both red points are updated. A good answer fills the record and the storage entry first.
void PackageManager::responseHuiGuiInfo(RequestBase& r) {
  PackageStorageHelper& box = packageStorageHelper();
  const Value answer = r.getResponseModel();
  if (r.getCode() == NetCode::OK && !isHuiGuiRecord(answer)) {
    print_manager("package answer: a returning-player answer of the wrong form is refused: %s", answer.toJson());
  }
  if (r.getCode() == NetCode::OK && isHuiGuiRecord(answer)) {
    setHuiGuiInfo(answer);
    const Value& gid = answer["chargeInfo"][0]["gid"];
    box.addStorageInfo(PackageIdConfig::kHuiGui,
                       answer["endTimestamp"].isInt() ? std::optional(answer["endTimestamp"].asInt()) : std::nullopt,
                       gid.isInt() ? std::optional(gid.asInt()) : std::nullopt, false);
    // Has to follow addStorageInfo, so that the red points are worked out from rows that include
    // the returning-player entry.
    if (const std::vector<Value>* rows = box.getStorageInfo()) box.getStorageRedPointData(rows);
    if (answer["isTrigge"].asInt(0) == 1) box.resetPackageStorageTipByPid(PackageIdConfig::kHuiGui, true);
  } else {
    setHuiGuiInfo(std::nullopt);
    box.updateStorageRedPointData(false, PackageIdConfig::kHuiGui, Award, false);
    box.updateStorageRedPointData(false, PackageIdConfig::kHuiGui, Goods, true);
  }
  bus().sendMsg(EVENT_RESPONSE_HUIGUI_INFO, codeData(r));
}

bool PackageManager::requestHuiGuiGetSignAward(std::optional<std::int64_t> id) {
  Value data = Value::map({{"uid", packageServices().uid()}});
  if (id) data.set("id", *id);
  return send(REQUEST_HUI_GUI_GET_SIGN_INFO, std::move(data), &PackageManager::responseHuiGuiGetSignAward);
}

void PackageManager::responseHuiGuiGetSignAward(RequestBase& r) {
  // The record may have been cleared while the request was under way; then there is nothing to
  // mark, and only the message is sent.
  if (r.getCode() == NetCode::OK && huiGuiInfo_) {
    Value& info = *huiGuiInfo_;
    const std::int64_t rows = static_cast<std::int64_t>(info["awardList"].size());
    const std::int64_t today = std::min(info["today"].asInt(0), rows);
    if (today >= 1 && info["awardList"].isList()) {
      // Marks the award in the local record, so the state is right without requesting the record
      // again. The day counts from 1: day 3 changes row index 2.
      info.slot("awardList").mutableItems()[static_cast<std::size_t>(today - 1)].set("didAward", 2);
      if (today == rows) info.set("didSign", true);
    }
    if (info["didSign"].truthy() && info["didBuy"].asInt(0) == 1)
      packageStorageHelper().removeStorageInfo(PackageIdConfig::kHuiGui);
    packageStorageHelper().updateStorageRedPointData(false, PackageIdConfig::kHuiGui, Award, true);
  }
  bus().sendMsg(EVENT_RESPONSE_HUIGUI_GET_AWARD_INFO, codeData(r));
}

// Returns a reason when nothing is sent, which the plain bool of the other requests cannot do. The
// kept info is emptied before the uid check, so a refusal for a missing uid also leaves it empty.
CommerceSend PackageManager::requestPackage18Info() {
  if (!isPackageOpen(PackageIdConfig::kPackage18)) return CommerceSend::refused("礼包未开启");
  params_[PackageIdConfig::kPackage18].info = Value();
  const auto uid = positiveUid(packageServices().uid());
  if (!uid) return CommerceSend::refused("参数错误");
  return sendCommerceRequest(kGoldnessGetInfo, Value::map({{"uid", *uid}}), alive_,
                             [this](RequestBase& done) { responsePackage18Info(done); });
}

void PackageManager::responsePackage18Info(RequestBase& r) {
  if (r.getCode() == NetCode::OK) getPackageInfoSuccessful(PackageIdConfig::kPackage18, r.getResponseModel());
  else getPackageInfoFailed(PackageIdConfig::kPackage18, r.getCode(), Value());
  // Sent after the helper has been updated, on success and failure alike, so listeners read the
  // new state.
  bus().sendMsg("reset_unlimit_gold_info");
}

bool PackageManager::requestPackage22GetInfo() {
  if (!isPackageOpen(PackageIdConfig::kPackage22)) return false;
  // The old info is dropped before sending, so an offer that has ended is not read while the
  // answer is under way.
  params_[PackageIdConfig::kPackage22].info = Value();
  return send(kPeakednessGetInfo, Value::map({{"uid", packageServices().uid()}}),
              &PackageManager::reponsePackage22GetInfo);
}

void PackageManager::reponsePackage22GetInfo(RequestBase& r) {
  constexpr std::int64_t pid = PackageIdConfig::kPackage22;
  if (r.getCode() != NetCode::OK) {
    getPackageInfoFailed(pid, r.getCode(), Value());
    return;
  }
  const Value answer = r.getResponseModel();
  getPackageInfoSuccessful(pid, answer);
  const std::int64_t end = answer["endTimestamp"].asInt(0);
  // The running offer is restored only when all three hold: the end is still ahead, the answer has
  // a maxGold, and goods can be found for that amount. An end equal to the current time counts as
  // over.
  if (RZTime::GetCurrentTime() < end && answer.has("maxGold")) {
    if (const auto gid = p22GetFitGidByMaxGold(answer["maxGold"])) {
      updatePackageShowData(pid, true);
      packageStorageHelper().addStorageInfo(pid, end, *gid, false);
    }
  }
}

// ---- pushes

void PackageManager::onPublish07PackageAchieve(const Value& data) {
  Value alert;
  if (data.isMap()) {
    updatePackageSuccessful(PackageIdConfig::kPackage07, data);
    if (const auto a = getPackageAlertData(PackageIdConfig::kPackage07)) alert = a->toValue();
    if (!packageServices().releaseBuild) packageServices().showToast("服务器触发转运礼包啦", kDebugToastSeconds);
  }
  bus().sendMsg(EVENT_ON_PACKAGE_ZHUAN_YUN_ACHIEVE, Value::map({{"data", alert}}));
}

// Pushed triggers reach the helpers the same way as answers to requestPackageTrigger, but without
// resetting the storage tip and without a bus message from here.
void PackageManager::onPublishPackageTrigger(const Value& data) {
  for (const Value* entry : entries(data)) triggerPackageSuccessful((*entry)["pid"].asInt(), *entry);
}

void PackageManager::onPublishPackageUpdate(const Value& data) {
  for (const Value* entry : entries(data)) updatePackageSuccessful((*entry)["pid"].asInt(), *entry);
}

// Ignored while package 18 is closed. The relief info is requested again as well, and the reset
// message waits until the helper has taken the new data.
void PackageManager::onPublishPackage18(const Value& data) {
  if (!data.isMap() || !isPackageOpen(PackageIdConfig::kPackage18)) return;
  packageServices().requestReliefInfo(packageServices().uid());
  updatePackageSuccessful(PackageIdConfig::kPackage18, data);
  bus().sendMsg("reset_unlimit_gold_info");
}

// Shows nothing in a release build. In other builds the stored debug setting must be on, and it
// counts as off when it was never saved.
void PackageManager::toastPrint(std::string_view text) {
  if (packageServices().releaseBuild) return;
  if (!getValue(kIsShowDebugToast, Value(false)).truthy()) return;
  packageServices().showToast(text, kDebugToastSeconds);
}

}  // namespace mj
