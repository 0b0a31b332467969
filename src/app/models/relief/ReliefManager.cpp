/*
 * Runs two independent reliefs: gold, offered and claimed through the game server, and beans,
 * drawn from a local table and kept in a saved file. A gold offer arrives by request or push and
 * is held in relief_; a claim sends its slot index, and a successful answer asks for the next
 * offer. The bean record lives in file_ under kBeanKey, so init must open the file before any bean
 * method can work. checkSingleRelief renews the bean record on a new day, and doGetSingleRelief
 * pays from it. Results of both reach listeners as events.
 */
#include "app/models/relief/ReliefManager.h"

#include <random>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/ItemIdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/LiveOpsTables.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/network/NetCode.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"

namespace mj {

MJ_DEFINE_MANAGER(ReliefManager)

namespace {

constexpr std::string_view kOwner = "ReliefManager";
constexpr std::string_view kInfoEvent = "responseReliefInfo";
constexpr std::string_view kClaimEvent = "responseRelief";
constexpr std::string_view kBeanEvent = "onSingleBeanRelief";
constexpr double kSaveDelay = 0.1;

// The table is loaded on first use and then shared by all calls.
const excel::ReliefSingleTable& beanTable() {
  static const excel::ReliefSingleTable t = excel::ReliefSingleTable::load();
  return t;
}

// Absent fields pass, since they are read as numbers later; a field of another type makes
// openReliefFile start with a new record.
bool beanFieldsWellFormed(const Value& bean) {
  if (!bean.isMap()) return false;
  for (const char* key : {"awardValue", "didAwardTimes", "maxAwardTimes", "lastReliefTime"}) {
    if (!bean[key].isAbsent() && !bean[key].isNumber()) return false;
  }
  return true;
}

}  // namespace

ReliefManager::ReliefManager() : rng_(std::random_device{}()) {}

void ReliefManager::init() {
  ManagerBase::init();
  openReliefFile();
}

// Without a user data state file_ stays null, and the bean methods then refuse or do nothing. An
// unusable file is replaced by a fresh record.
void ReliefManager::openReliefFile() {
  state_ = createUserDataState(store::kReliefDataFileName);
  file_.reset();
  if (!state_) return;
  auto loaded = state_->load();
  if (loaded && loaded->isMap() && (loaded->get(kBeanKey).isAbsent() || beanFieldsWellFormed(loaded->get(kBeanKey)))) {
    file_ = std::make_shared<Value>(std::move(*loaded));
    return;
  }
  if (loaded) print_manager("ReliefManager: the relief file holds no usable bean relief; starting afresh");
  // A file that does not exist yet is the normal first start. After any other load error the old
  // file is put aside first, before the delayed save below writes to the same state.
  if (state_->lastLoadError() != 0 && state_->lastLoadError() != GameState::ERROR_STATE_FILE_NOT_FOUND) {
    state_->keepDamagedFileAside();
  }
  file_ = std::make_shared<Value>(Value::map());
  resetSingleReliefData();
  state_->delaySave(file_, kSaveDelay);
}

// ---- gold relief ---------------------------------------------------------------------------

std::optional<std::int64_t> ReliefManager::adReliefTimes() const {
  return gMgr().getAdvertisementManager().getReliefTimes();
}

// An offer is required in every case. While p18IsEffecting holds, the counts are not looked at;
// otherwise both the offer's maximum and the advertisement limit apply. With maximum 5, limit 3
// and 3 claims done, the answer is false.
bool ReliefManager::checkNetRelief() {
  if (!relief_) return false;
  if (liveOpsServices().p18IsEffecting()) return true;
  const std::int64_t done = relief_->getDidAwardTimes();
  const std::int64_t max = relief_->getMaxAwardTimes();
  if (max <= 0 || done >= max) return false;
  const auto adTimes = adReliefTimes();
  if (adTimes && done >= *adTimes) return false;
  return true;
}

// The smaller limit counts: maximum 5, advertisement limit 3 and 1 claim done leave 2. An absent
// advertisement limit does not restrict anything.
std::int64_t ReliefManager::getNetReliefRemainCount() {
  const auto adTimes = adReliefTimes();
  if (!relief_ || relief_->getMaxAwardTimes() <= 0 || (adTimes && *adTimes <= 0)) return 0;
  std::int64_t max = relief_->getMaxAwardTimes();
  if (adTimes) max = std::min(max, *adTimes);
  return max - relief_->getDidAwardTimes();
}

// Gives 0 whenever relief is switched off by either limit, even if the offer has a claim count.
std::int64_t ReliefManager::getDidAwardTimes() {
  const auto adTimes = adReliefTimes();
  if (!relief_ || relief_->getMaxAwardTimes() <= 0 || (adTimes && *adTimes <= 0)) return 0;
  return relief_->getDidAwardTimes();
}

// The result tells only whether the request was sent; the offer itself arrives in
// responseReliefInfo.
RequestResult ReliefManager::requestReliefInfo(const Value& uid) {
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestReliefInfo", REQUEST_USER_RELIEF_INFO, Value::map({{"uid", uid}}),
                           &ReliefManager::responseReliefInfo);
}

// The form is checked before a record is made from the answer. A malformed answer leaves the held
// offer alone but is still broadcast, with absent data, so that waiting listeners get their event.
void ReliefManager::responseReliefInfo(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseReliefInfo");
  const Value& answer = request.getResponseModel();
  const int code = request.getCode();
  if (!ReliefData::isWellFormed(answer)) {
    print_manager("ReliefManager: refused a relief offer: %s", answer.toJson());
    liveops::broadcastAnswer(kOwner, "responseReliefInfo", "救济信息", kInfoEvent,
                             Value::map({{"data", Value()}, {"code", code}}));
    return;
  }
  auto offer = ReliefData::make(answer);
  // Only these two codes change the state. Any other code keeps the previous offer and is just
  // passed on in the event.
  if (code == NetCode::OK) {
    relief_ = offer;
    allUsed_ = false;
  } else if (code == NetCode::USR::RELIEF_USE_UP) {
    relief_.reset();
    allUsed_ = true;
  }
  liveops::broadcastAnswer(kOwner, "responseReliefInfo", "救济信息", kInfoEvent,
                           Value::map({{"data", offer->getProperties()}, {"code", code}}));
}

// A push acts like a successful info answer and uses the same event. A malformed push is only
// logged, as nobody is waiting for it.
void ReliefManager::updateReliefInfo(const Value& info) {
  if (!ReliefData::isWellFormed(info)) {
    print_manager("ReliefManager: refused a pushed relief offer: %s", info.toJson());
    return;
  }
  relief_ = ReliefData::make(info);
  allUsed_ = false;
  sendMsg(kInfoEvent, Value::map({{"code", NetCode::OK}, {"data", relief_->getProperties()}}));
}

// Without an explicit offer the held one is claimed. The checks come before the flag is set, so a
// refused call never blocks a later claim.
RequestResult ReliefManager::requestReliefAward(const Value& uid, std::shared_ptr<ReliefData> offer) {
  if (!offer) offer = relief_;
  if (!offer) return RequestResult::refused(kNoOffer);
  if (requesting_) return RequestResult::refused(kClaimPending);
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  requesting_ = true;
  // Only the slot index goes to the server. The total, for example base 1000 plus bonus 500,
  // travels as extra data so that responseRelief can report 1500 after relief_ has changed.
  RequestResult sent =
      liveops::sendGame(self_, kOwner, "requestReliefAward", REQUEST_USER_RELIEF_AWARD,
                        Value::map({{"uid", uid}, {"index", offer->getIndex()}}), &ReliefManager::responseRelief,
                        Value::map({{"totalGold", offer->getReliefGold() + offer->getAddGold()}}));
  // A claim that never left has no answer to clear the flag: clear it now.
  if (!sent) requesting_ = false;
  return sent;
}

// The pending flag is cleared for every code, so a failed claim can be tried again. After success
// the old offer stays in relief_ until the requested info answer replaces it.
void ReliefManager::responseRelief(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseRelief");
  requesting_ = false;
  const int code = request.getCode();
  if (code == NetCode::OK) {
    requestReliefInfo(liveops::uid());
    informDealingEngine();
  } else if (code == NetCode::USR::RELIEF_USE_UP) {
    relief_.reset();
    allUsed_ = true;
  }
  // An answer that is not a map is replaced by an empty one, because totalGold has to be set on it
  // for the event.
  Value data = request.getResponseModel().isMap() ? request.getResponseModel() : Value::map();
  data.set("totalGold", request.extra()["totalGold"]);
  liveops::broadcastAnswer(kOwner, "responseRelief", "领取救济", kClaimEvent,
                           Value::map({{"data", data}, {"code", code}}));
}

RequestResult ReliefManager::doGetNetRelief() { return requestReliefAward(liveops::uid(), relief_); }

// The lines are joined with line breaks and printed as one entry; with no lines nothing is
// printed.
void ReliefManager::informDealingEngine() {
  const std::vector<std::string> lines = liveOpsServices().didRelief();
  if (lines.empty()) return;
  std::string joined;
  for (const std::string& l : lines) {
    if (!joined.empty()) joined += "\n";
    joined += l;
  }
  print_ai(joined);
}

// The pending flag goes too, so a claim still waiting for its answer does not block the next
// offer.
void ReliefManager::dropOffer() {
  allUsed_ = false;
  relief_.reset();
  requesting_ = false;
}

// Gold counts are not reset locally; the server is asked for the new day's offer. Bean counts are
// renewed in checkSingleRelief instead.
void ReliefManager::didChangeDay() { requestReliefInfo(liveops::uid()); }

// ---- bean relief ---------------------------------------------------------------------------

bool ReliefManager::resetSingleReliefAwardData(Value& bean) {
  if (!bean.isMap()) {
    print_manager("ReliefManager:resetSingleReliefAwardData() - invalid player single data ");
    return false;
  }
  const auto& rows = beanTable().rows();
  // The draw below falls back to the first row, so there must be at least one.
  if (rows.empty()) {
    print_manager("ReliefManager:resetSingleReliefAwardData() - invalid player single relief data or alert config ");
    return false;
  }
  std::vector<std::int64_t> weights;
  for (const auto& r : rows) weights.push_back(r.weight);
  const WeightedDraw drawn = RandomWithWeight(weights, std::nullopt, rng_);
  // Drawn indexes count from 1, and 0 means nothing was drawn, which selects the first row. An
  // index of 3 reads rows[2].
  const std::size_t slot = drawn.index == 0 ? 1 : drawn.index;
  // Only the amount changes. That lets the same method serve a new day and the moment after a
  // claim, when the counts must survive.
  bean.set("awardValue", rows[slot - 1].goldCount);
  return true;
}

// lastReliefTime is the time of this reset, and a claim does not move it. The amount starts at 0
// and stays there if the table has no rows. Nothing is saved here; that is left to the callers.
void ReliefManager::resetSingleReliefData() {
  if (!file_) return;
  Value bean = Value::map({{"awardValue", 0},
                           {"didAwardTimes", 0},
                           {"maxAwardTimes", kBeanReliefsPerDay},
                           {"lastReliefTime", RZTime::GetCurrentTime()}});
  resetSingleReliefAwardData(bean);
  file_->set(kBeanKey, std::move(bean));
}

bool ReliefManager::checkSingleRelief() {
  if (!file_ || !(*file_)[kBeanKey].isMap()) return false;
  // This check can change the record: yesterday's counts are replaced before they are compared.
  // The reference below is taken afterwards, so it sees the new record.
  if (!RZTime::IsToday(liveops::intOf((*file_)[kBeanKey]["lastReliefTime"]))) resetSingleReliefData();
  const Value& bean = (*file_)[kBeanKey];
  const std::int64_t max = liveops::intOf(bean["maxAwardTimes"]);
  return max > 0 && liveops::intOf(bean["didAwardTimes"]) < max;
}

// Builds a new record on each call. The slots to show are drawn again each time, so two calls can
// differ in them while index and counts stay the same.
std::shared_ptr<ReliefData> ReliefManager::getSingleReliefData() {
  if (!file_) {
    print_manager("ReliefManager:getSingleReliefData() - invalid player single data ");
    return nullptr;
  }
  const Value& bean = (*file_)[kBeanKey];
  const auto& rows = beanTable().rows();
  if (!bean.isMap() || rows.empty()) {
    print_manager("ReliefManager:getSingleReliefData() - invalid player single relief data or alert config ");
    return nullptr;
  }
  Value items = Value::list();
  // Slot 1 stands when no row has the stored amount.
  std::int64_t index = 1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    items.push(Value::map({{"id", ItemId::kBean}, {"count", rows[i].goldCount}}));
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The file stores the amount, not the slot, so the slot is found by value. With rows of 100,
    // 300 and 500 and an amount of 300, index becomes 2; of equal amounts the first row wins.
    if (rows[i].goldCount == liveops::intOf(bean["awardValue"])) {
      index = static_cast<std::int64_t>(i) + 1;
      break;
    }
  }
  std::vector<std::int64_t> showWeights;
  for (const auto& r : rows) showWeights.push_back(r.showWeight);
  Value show = Value::list();
  // The two draws are independent and may give the same slot. They use showWeight, not the weight
  // that decides the award, so they have no influence on what is paid.
  for (int n = 0; n < 2; ++n) {
    const WeightedDraw drawn = RandomWithWeight(showWeights, std::nullopt, rng_);
    show.push(static_cast<std::int64_t>(drawn.index == 0 ? 1 : drawn.index));
  }
  // No relief amounts are set, so getAwardData returns the item list stored here, and without
  // goldPer there is no bonus.
  return ReliefData::make(Value::map({{"didAwardTimes", liveops::intOf(bean["didAwardTimes"])},
                                      {"maxAwardTimes", liveops::intOf(bean["maxAwardTimes"])},
                                      {"index", index},
                                      {"awardData", Value::map({{"items", items}})},
                                      {"show", show}}));
}

// Works on the counts as they stand; the change of day is handled by checkSingleRelief, which
// should be called first.
void ReliefManager::doGetSingleRelief() {
  if (!file_ || !(*file_)[kBeanKey].isMap()) return;
  Value& bean = file_->slot(kBeanKey);
  // Made before the claim is counted, so the event carries the count from before it.
  const auto record = ReliefData::make(bean);
  const std::int64_t max = liveops::intOf(bean["maxAwardTimes"]);
  const std::int64_t done = liveops::intOf(bean["didAwardTimes"]);
  int code = NetCode::OK;
  if (max <= 0 || done >= max) {
    code = NetCode::USR::RELIEF_USE_UP;
  } else {
    // The amount must be read before the next draw overwrites it. The same amount goes to the seat
    // and to the player's beans.
    const std::int64_t amount = liveops::intOf(bean["awardValue"]);
    liveOpsServices().addSelfSeatGold(amount);
    liveOpsServices().addBean(amount, kSelfRobotId);
    bean.set("didAwardTimes", done + 1);
    // The next amount is drawn at once, even after the last claim of the day. With a maximum of 3
    // and 2 done, this claim makes 3, and the next one pays nothing and reports RELIEF_USE_UP.
    resetSingleReliefAwardData(bean);
    if (state_) state_->delaySave(file_, kSaveDelay);
    informDealingEngine();
  }
  sendMsg(kBeanEvent, Value::map({{"data", record->getProperties()}, {"code", code}}));
}

// Alert ids other than these two are ignored.
void ReliefManager::doGetRelief(int alertId) {
  if (alertId == AlertId::kGoldRelief) {
    doGetNetRelief();
  } else if (alertId == AlertId::kBeanRelief) {
    doGetSingleRelief();
  }
}

}  // namespace mj
