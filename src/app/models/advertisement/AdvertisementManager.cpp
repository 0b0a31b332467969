/*
 * Decides whether an advertisement may show at a position, picks the ad unit, drives the SDK
 * bridge and claims the award. The server's answer is split by setAdsInfo() into positions_ and
 * units_, which the checks and calls below work on. To show an ad, checkAdAllowShowByPositionId()
 * comes first, then getAndModAdInfoByPosition() writes the drawn unit into the position's record,
 * and showAdView() reads it from there. SDK events come back through the handleAd... methods,
 * which update the counters, claim awards and report statistics. Pointers to records point into
 * the maps and do not survive a new setAdsInfo().
 */
#include "app/models/advertisement/AdvertisementManager.h"

#include <cmath>
#include <random>

#include "app/GlobalMgr.h"
#include "app/configs/ItemIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/activity/LiveOpsTimer.h"
#include "app/models/st/STManager.h"
#include "app/network/NetCode.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/bridge/AppMiddleEvents.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "engine/Director.h"

namespace mj {

MJ_DEFINE_MANAGER(AdvertisementManager)

namespace {

constexpr std::string_view kOwner = "AdvertisementManager";
constexpr std::string_view kInfoEvent = "responseAdGetInfo";
constexpr std::string_view kAwardEvent = "handle_get_ad_award";
constexpr std::string_view kDayStatementEvent = "handle_user_day_statement_get_info";
constexpr std::string_view kAbandonEvent = "abandonAdChance";
constexpr std::string_view kClearEvent = "e_mgr_didAdClear";
constexpr std::string_view kAdOff = "广告未开启";

// An absent list passes, since the server may leave it out, but a single entry that is not a map
// fails the whole list.
bool listOfMaps(const Value& v) {
  if (v.isAbsent()) return true;
  if (!v.isList()) return false;
  for (const Value& e : v.items()) {
    if (!e.isMap()) return false;
  }
  return true;
}

// Both ends count as inside: a range of 100 to 500 accepts 100 and 500. The caller must have
// checked that the range has two entries.
bool withinClosedRange(const Value& range, double v) { return v >= range[0].asDouble() && v <= range[1].asDouble(); }

// Copies the table row into a Value map, so that it can travel inside the position record as
// posConfig.
Value frameRow(const excel::AdFrameRow& f) {
  return Value::map({{"id", f.id},
                     {"name", f.name},
                     {"icon", f.icon},
                     {"nativeTitle", f.nativeTitle},
                     {"preTip", f.preTip},
                     {"midTip", f.midTip},
                     {"lastTip", f.lastTip},
                     {"interstitialTitle", f.interstitialTitle},
                     {"interstitialTip", f.interstitialTip}});
}

}  // namespace

// Seeds the generator once per manager; the weighted draw in getAndModAdInfoByPosition() continues
// this one sequence.
AdvertisementManager::AdvertisementManager() : rng_(std::random_device{}()) {}

// The frame table has to be loaded before the first setAdsInfo(), which looks up each position's
// posConfig in it while building the records.
void AdvertisementManager::init() {
  ManagerBase::init();
  frames_ = excel::AdFrameTable::load();
}

// Connects the five bridge events to their handlers. Registration is made in the name of this
// manager, and the handlers receive only the event's message.
void AdvertisementManager::initEventListener() {
  ManagerBase::initEventListener();
  MsgBus& b = bus();
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleAdShowed(e.msg); }, kMiddleAdShowed);
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleAdLoaded(e.msg); }, kMiddleAdLoaded);
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleAdClicked(e.msg); }, kMiddleAdClicked);
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleAdClosed(e.msg); }, kMiddleAdClosed);
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleAdPlayEnd(e.msg); }, kMiddleAdPlayEnd);
}

// ---- information -------------------------------------------------------------------------------

bool AdvertisementManager::isAdOpen() const { return liveops::paramOn(kConfigAdOpen); }

// Old positions, units and relief times are dropped before the checks, so a refused request also
// leaves no ad information behind, and nothing can show until a fresh answer arrives.
RequestResult AdvertisementManager::requestAdvertisementGetInfo() {
  setAdsInfo(Value());
  reliefTimes_.reset();
  if (!isAdOpen()) return RequestResult::refused(kAdOff);
  const Value uid = liveops::uid();
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestAdvertisementGetInfo", kInfoMessage, Value::map({{"uid", uid}}),
                           &AdvertisementManager::responseAdvertisementGetInfo);
}

// The answer is taken over only when its code is OK and its shape is right; otherwise the state
// stays as the request cleared it. Listeners get the broadcast in every case, with the code and
// the raw answer.
void AdvertisementManager::responseAdvertisementGetInfo(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseAdvertisementGetInfo");
  const Value& a = request.getResponseModel();
  if (request.getCode() == NetCode::OK) {
    // The shape is checked as a whole before anything is stored, because setAdsInfo() uses
    // positionId and adNo as map keys. One bad row therefore rejects the entire answer rather than
    // leaving half of it in force.
    bool wellFormed =
        listOfMaps(a["posList"]) && listOfMaps(a["adInfoList"]) && (a["reliefs"].isAbsent() || a["reliefs"].isNumber());
    for (const Value& p : a["posList"].items())
      wellFormed = wellFormed && p["positionId"].isNumber() && listOfMaps(p["infoList"]);
    for (const Value& u : a["adInfoList"].items()) wellFormed = wellFormed && u["adNo"].isNumber();
    if (wellFormed) {
      setAdsInfo(a);
      if (a["reliefs"].isNumber()) reliefTimes_ = a["reliefs"].asInt();
    } else {
      print_manager("AdvertisementManager: refused ad information: %s", a.toJson());
    }
  }
  liveops::broadcastAnswer(kOwner, "responseAdvertisementGetInfo", "广告信息", kInfoEvent,
                           Value::map({{"code", request.getCode()}, {"data", a}}));
}

// Rebuilds both maps from one answer; a value that is not a map just empties them. The rows are
// copied and extended with awardFlag, awardGold, the filtered infoList and posConfig, while
// adsInfo_ keeps the answer itself for the shared award counters.
void AdvertisementManager::setAdsInfo(const Value& info) {
  positions_.clear();
  units_.clear();
  adsInfo_ = info.isMap() ? info : Value();
  if (adsInfo_.isAbsent()) return;
  // Units go in first because the candidate filter below looks them up by adNo.
  for (const Value& unit : adsInfo_["adInfoList"].items()) units_[liveops::intOf(unit["adNo"])] = unit;
  for (const Value& row : adsInfo_["posList"].items()) {
    Value record = row;
    // Gold is summed over the row's items: two gold entries of 100 and 50 give an awardGold of
    // 150. Other items set only the award flag.
    std::int64_t gold = 0;
    bool award = false;
    if (!row["items"].empty()) {
      award = true;
      for (const Value& item : row["items"].items()) {
        if (liveops::intOf(item["id"]) == ItemId::kGold) gold += liveops::intOf(item["count"]);
      }
    }
    // A position that grants goods counts as an award position even without items; its awardGold
    // is then 0.
    if (liveops::intOf(row["goodsId"]) > 0) award = true;
    record.set("awardFlag", award);
    record.set("awardGold", gold);
    Value candidates = row["infoList"].isList() ? row["infoList"] : Value::list();
    auto& list = candidates.mutableItems();
    // Walks from the back, because erasing entry i shifts only the entries after it, which have
    // been checked already. With three candidates the order is 2, 1, 0.
    for (std::size_t i = list.size(); i-- > 0;) {
      const Value& c = list[i];
      const std::int64_t uiId = liveops::intOf(c["uiId"]);
      auto unit = units_.find(liveops::intOf(c["adNo"]));
      // Drops candidates that could not be displayed: those whose unit is not in this answer, and
      // those whose uiId has no scheme for the unit's ad type. A position left with none is
      // refused later by checkAdAllowShowByPositionId().
      if (unit == units_.end() || uiId > 4 || !getAdUIConfig(uiId, liveops::intOf(unit->second["adType"]))) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    record.set("infoList", candidates);
    const std::int64_t positionId = liveops::intOf(row["positionId"]);
    if (const excel::AdFrameRow* f = frames_.find(positionId)) record.set("posConfig", frameRow(*f));
    positions_[positionId] = std::move(record);
  }
}

const Value* AdvertisementManager::getAdInfoByPositionId(std::int64_t positionId) const {
  auto it = positions_.find(positionId);
  return it == positions_.end() ? nullptr : &it->second;
}

// Mutable twin of getAdInfoByPositionId(), for the methods that write into a record; null for an
// unknown position.
Value* AdvertisementManager::position(std::int64_t positionId) {
  auto it = positions_.find(positionId);
  return it == positions_.end() ? nullptr : &it->second;
}

const Value* AdvertisementManager::getAdIdConfigByAdNo(std::int64_t adNo) const {
  auto it = units_.find(adNo);
  return it == units_.end() ? nullptr : &it->second;
}

// A scheme must match both the uiId and the ad type, so a valid uiId paired with the wrong type
// also gives nullopt. setAdsInfo() relies on that to discard the candidate.
std::optional<AdUiScheme> AdvertisementManager::getAdUIConfig(std::int64_t uiId, std::int64_t adType) {
  if (uiId < 1 || uiId > 4) return std::nullopt;
  for (const AdUiScheme& s : kUiSchemes) {
    if (s.uiId == uiId && s.adType == adType) return s;
  }
  return std::nullopt;
}

RequestResult AdvertisementManager::requestGetUDSInfo() {
  const Value uid = liveops::uid();
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestGetUDSInfo", kDayStatementMessage, Value::map({{"uid", uid}}),
                           &AdvertisementManager::responseGetUDSInfo);
}

void AdvertisementManager::responseGetUDSInfo(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseGetUDSInfo");
  liveops::broadcastAnswer(kOwner, "responseGetUDSInfo", "每日流水", kDayStatementEvent,
                           Value::map({{"code", request.getCode()}, {"data", request.getResponseModel()}}));
}

// ---- showing -------------------------------------------------------------------------------------

bool AdvertisementManager::isAwardPosition(const Value& record) { return record["awardFlag"].truthy(); }

// Overwrites the count of the record's gold items and its awardGold, so that the displayed award
// follows the amount in play. A value that is not a number or is negative, or a record without
// items, returns false and leaves the record unchanged.
bool AdvertisementManager::resetAdAwardGold(Value& record, const Value& gold) {
  if (!gold.isNumber() || gold.asDouble() < 0) return false;
  if (record["items"].empty()) return false;
  for (Value& item : record.slot("items").mutableItems()) {
    if (liveops::intOf(item["id"]) == ItemId::kGold) item.set("count", gold);
  }
  record.set("awardGold", gold);
  return true;
}

// Runs the global switches first, then the position's own rule, then the day's game count,
// exposure limit and award limit. It is more than a query: for some positions `value` is written
// into the record as the award gold, and this happens before the last three checks, so a refusal
// may still have changed the record.
bool AdvertisementManager::checkAdAllowShowByPositionId(std::int64_t positionId, const Value& value) {
  if (!gAppMiddleMgr().ad_getIsHasSdk()) return false;
  if (!isAdOpen()) return false;
  Value* record = position(positionId);
  if (!record || (*record)["infoList"].empty()) return false;
  if (isAwardPosition(*record) && !liveops::paramOn(kConfigAwardAdOpen)) return false;
  switch (positionId) {
    case 2:
      // Set by refuseAdvertisement() after this position's ad failed to show or was closed.
      if (refusedInTable_) return false;
      break;
    case 5:
    case 6:
      // One click or one close is enough to keep these two positions hidden until the flag is
      // taken back with setAdClickedByPositionId() or setAdClosedByPositionId().
      if (getAdClickedByPositionId(positionId) || getAdClosedByPositionId(positionId)) return false;
      break;
    case 3: {
      // `value` is the signed gold change and must be a loss. For -500 the loss is 500, which is
      // compared with loseGoldRange and then becomes the award gold; 0 is refused. Without a range
      // of exactly two entries any loss qualifies.
      if (!value.isNumber() || value.asDouble() >= 0) return false;
      const double loss = std::fabs(value.asDouble());
      const Value& range = (*record)["loseGoldRange"];
      if (range.size() == 2 && !withinClosedRange(range, loss)) return false;
      resetAdAwardGold(*record, Value(loss));
      break;
    }
    case 18: {
      // Mirror of the losing case: only a gain above 0 passes, and it is compared and stored
      // without a change of sign.
      if (!value.isNumber() || value.asDouble() <= 0) return false;
      const Value& range = (*record)["winGoldRange"];
      if (range.size() == 2 && !withinClosedRange(range, value.asDouble())) return false;
      resetAdAwardGold(*record, value);
      break;
    }
    case 11: resetAdAwardGold(*record, value); break;
    case 13:
      // Only the displayed awardGold changes here; the counts in the record's items stay as the
      // server sent them.
      if (value.isNumber()) record->set("awardGold", value);
      break;
    default: break;
  }
  const Value& games = (*record)["dayGameTimeRange"];
  // Applies only when the range has both ends. With a range of 3 to 10, the ad may show from the
  // third to the tenth game of the day.
  if (games.size() >= 2) {
    const double today = static_cast<double>(liveops::intOf(gRZSTMgr().getTodayGameCount()));
    if (!withinClosedRange(games, today)) return false;
  }
  if (!checkAdExposureByPositionId(positionId)) return false;
  return checkAwardTimesByPositionId(positionId);
}

// Draws one candidate by weight and writes its adNo, adId, adType and uiId into the record, where
// showAdView(), setAdVisible() and clearAd() read them. Returns null when the position is unknown,
// has no candidates, their weights add up to nothing, or the drawn unit is missing.
const Value* AdvertisementManager::getAndModAdInfoByPosition(std::int64_t positionId) {
  Value* record = position(positionId);
  if (!record) return nullptr;
  const Value& candidates = (*record)["infoList"];
  if (candidates.empty()) return nullptr;
  std::int64_t sum = 0;
  for (const Value& c : candidates.items()) sum += liveops::intOf(c["weight"]);
  if (sum <= 0) return nullptr;
  const std::int64_t r = excel::uniformInt(1, sum, rng_);
  std::int64_t running = 0;
  const Value* won = nullptr;
  // Each candidate owns a stretch of 1 to sum as long as its weight. With weights 10, 30 and 60
  // and r = 35, the running total goes 10, then 40, and the second candidate wins. A weight of 0
  // is not drawn.
  for (const Value& c : candidates.items()) {
    running += liveops::intOf(c["weight"]);
    if (r <= running) {
      won = &c;
      break;
    }
  }
  if (!won) return nullptr;
  const Value* unit = getAdIdConfigByAdNo(liveops::intOf((*won)["adNo"]));
  if (!unit) return nullptr;
  const Value uiId = (*won)["uiId"];
  record->set("adNo", (*won)["adNo"]);
  record->set("adId", (*unit)["adId"]);
  record->set("adType", (*unit)["adType"]);
  record->set("uiId", uiId);
  return record;
}

// Sends the drawn ad to the bridge call for its type. Returns false while the record has no string
// adId, which getAndModAdInfoByPosition() supplies, or when the type has no bridge call; true
// means only that the call was made, as the outcome arrives later as an event.
bool AdvertisementManager::showAdView(std::int64_t positionId, double x, double y, double width, double height,
                                      bool needClose) {
  const Value* record = position(positionId);
  if (!record || !(*record)["adId"].isString()) return false;
  const Value* unit = getAdIdConfigByAdNo(liveops::intOf((*record)["adNo"]));
  if (!unit) return false;
  std::pair<double, double> screen{eng::kDesignResolution.width, eng::kDesignResolution.height};
  // A bound screenSize_ takes precedence over the director's visible size.
  if (screenSize_) {
    screen = screenSize_();
  } else {
    const auto visible = eng::Director::instance().getVisibleSize();
    screen = {visible.width, visible.height};
  }
  // The bridge gets sizes and places as fractions of the screen, so x = 360 on a width of 720 is
  // passed as 0.5. Falling back to the design resolution keeps the divisor above zero.
  const double W = screen.first > 0 ? screen.first : eng::kDesignResolution.width;
  const double H = screen.second > 0 ? screen.second : eng::kDesignResolution.height;
  const std::string adId = (*record)["adId"].str();
  const bool showLast = (*unit)["isShowLastAd"].truthy();
  AppMiddleMgr& bridge = gAppMiddleMgr();
  switch (liveops::intOf((*record)["adType"])) {
    case AdType::kNative:
      bridge.ad_loadAndShowNative(adId, positionId, width / W, height / H, x / W, y / H,
                                  getAdStyleByPosition(positionId), needClose, showLast);
      break;
    case AdType::kInterstitial: bridge.ad_loadAndShowInterstitial(adId, positionId); break;
    case AdType::kBanner:
      bridge.ad_loadAndShowBanner(adId, positionId, width / W, height / H, x / W, y / H, needClose);
      break;
    case AdType::kNativeExpress:
      bridge.ad_loadAndShowNativeExpress(adId, positionId, width / W, height / H, x / W, y / H, needClose, showLast);
      break;
    case AdType::kVideo: bridge.ad_loadAndShowVideo(adId, positionId); break;
    default: return false;
  }
  return true;
}

// Joins the layout number and the position's colour set with semicolons: position 9 with uiId 2
// gives "2;#1b1a20;80;#ffffff;#ffffff". Without a record the layout is 1.
std::string AdvertisementManager::getAdStyleByPosition(std::int64_t positionId) const {
  const Value* record = getAdInfoByPositionId(positionId);
  const std::int64_t uiId = record ? liveops::intOf((*record)["uiId"]) : 0;
  const char* layout = (uiId == 2 || uiId == 4) ? "2" : "1";
  const char* colours = "#ffffff;100;#333333;#666666";
  if (positionId == 9) colours = "#1b1a20;80;#ffffff;#ffffff";
  else if (positionId == 10 || positionId == 12) colours = "#dbd6c4;100;#000000;#000000";
  else if (positionId == 14) colours = "#d9ac84;70;#000000;#000000";
  return std::string(layout) + ";" + colours;
}

// The wish is stored in the record for every ad type, but only native, banner and native express
// ads have a bridge call to carry it out.
void AdvertisementManager::setAdVisible(std::int64_t positionId, bool visible) {
  Value* record = position(positionId);
  if (!record) return;
  record->set("adVisible", visible);
  AppMiddleMgr& bridge = gAppMiddleMgr();
  switch (liveops::intOf((*record)["adType"])) {
    case AdType::kNative: bridge.ad_setNativeVisible(positionId, visible); break;
    case AdType::kBanner: bridge.ad_setBannerVisible(positionId, visible); break;
    case AdType::kNativeExpress: bridge.ad_setNativeExpressVisible(positionId, visible); break;
    default: break;
  }
}

// An empty result means the position is unknown, while false comes from the bridge or from an ad
// type without a clear call. didAdClickSuccess() uses the result to tell whether an interstitial
// is really gone.
std::optional<bool> AdvertisementManager::clearAd(std::int64_t positionId) {
  const Value* record = getAdInfoByPositionId(positionId);
  if (!record) return std::nullopt;
  const std::string adId = (*record)["adId"].asString();
  AppMiddleMgr& bridge = gAppMiddleMgr();
  switch (liveops::intOf((*record)["adType"])) {
    case AdType::kNative: return bridge.ad_clearNative(adId, positionId);
    case AdType::kInterstitial: return bridge.ad_clearInterstitial(adId, positionId);
    case AdType::kBanner: return bridge.ad_clearBanner(adId, positionId);
    case AdType::kNativeExpress: return bridge.ad_clearNativeExpress(adId, positionId);
    case AdType::kVideo: return bridge.ad_clearVideo(adId, positionId);
    default: return false;
  }
}

void AdvertisementManager::clearAllAd() { gAppMiddleMgr().ad_clearAll(); }

// The ids are collected before anything is cleared, so no bridge call runs while positions_ is
// being iterated.
void AdvertisementManager::closeNoAwardAd() {
  std::vector<std::int64_t> ids;
  for (const auto& [id, record] : positions_) {
    if (!isAwardPosition(record)) ids.push_back(id);
  }
  for (std::int64_t id : ids) clearAd(id);
}

// The flags live in their own set, not in the record, so they outlast a refresh by setAdsInfo().
void AdvertisementManager::setAdClickedByPositionId(std::int64_t positionId, bool flag) {
  if (flag) clicked_.insert(positionId);
  else clicked_.erase(positionId);
}

void AdvertisementManager::setAdClosedByPositionId(std::int64_t positionId, bool flag) {
  if (flag) closed_.insert(positionId);
  else closed_.erase(positionId);
}

// ---- counters and awards -----------------------------------------------------------------------

Value AdvertisementManager::exposureDict() const {
  const Value dict = getTodayValue(kAdExposureDict);
  return dict.isMap() ? dict : Value::map();
}

// Looks up today's count under the position id written as decimal text. An empty result means no
// count is stored for today.
std::optional<std::int64_t> AdvertisementManager::getExposuredByPositionId(std::int64_t positionId) const {
  const Value dict = exposureDict();
  const Value& n = dict[std::to_string(positionId)];
  if (!n.isNumber()) return std::nullopt;
  return n.asInt();
}

// Reads the whole map for the day, raises one entry and writes the map back, so the other
// positions' counts are kept.
void AdvertisementManager::addAdExposureByPositionId(const Value& positionId) {
  if (!positionId.isNumber()) return;
  Value dict = exposureDict();
  const std::string key = std::to_string(positionId.asInt());
  dict.set(key, liveops::intOf(dict[key]) + 1);
  setTodayValue(kAdExposureDict, dict);
}

// A position without a numeric exposureTimes has no limit. With a limit of 3, two earlier showings
// still allow one more and three do not.
bool AdvertisementManager::checkAdExposureByPositionId(std::int64_t positionId) const {
  const Value* record = getAdInfoByPositionId(positionId);
  if (!record || !(*record)["exposureTimes"].isNumber()) return true;
  return getExposuredByPositionId(positionId).value_or(0) < (*record)["exposureTimes"].asInt();
}

// Two counters exist: a position's own awardTimes holds what is left and must be above 0,
// otherwise the shared awardedTimes is compared with maxAwardTimes. Positions without an award
// pass, unknown ones fail.
bool AdvertisementManager::checkAwardTimesByPositionId(std::int64_t positionId) const {
  const Value* record = getAdInfoByPositionId(positionId);
  if (!record) return false;
  if (!isAwardPosition(*record)) return true;
  if ((*record)["awardTimes"].isNumber()) return (*record)["awardTimes"].asInt() > 0;
  if (adsInfo_.isAbsent()) return false;
  return liveops::intOf(adsInfo_["awardedTimes"]) < liveops::intOf(adsInfo_["maxAwardTimes"]);
}

// Must pick the same counter as checkAwardTimesByPositionId(): awardTimes is counted down and
// stops at 0, while the shared awardedTimes is counted up.
void AdvertisementManager::addAwardedTimes(std::int64_t positionId) {
  Value* record = position(positionId);
  if (!record) return;
  if ((*record)["awardTimes"].isNumber()) {
    record->set("awardTimes", std::max<std::int64_t>((*record)["awardTimes"].asInt() - 1, 0));
  } else if (!adsInfo_.isAbsent()) {
    adsInfo_.set("awardedTimes", liveops::intOf(adsInfo_["awardedTimes"]) + 1);
  }
}

// Positions without an award are filtered out here, so the event handlers can call this for any
// position.
void AdvertisementManager::getPositionAward(std::int64_t positionId) {
  const Value* record = getAdInfoByPositionId(positionId);
  if (record && isAwardPosition(*record)) requestAdvertisementGetAward(positionId);
}

// An unknown position has already failed the award check, so `record` is not null where its id is
// read. The position id travels along as extra data for the answer's handler.
RequestResult AdvertisementManager::requestAdvertisementGetAward(std::int64_t positionId) {
  if (!checkAwardTimesByPositionId(positionId)) return RequestResult::refused("award used up");
  const Value* record = getAdInfoByPositionId(positionId);
  const Value uid = liveops::uid();
  if (uid.isAbsent()) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(
      self_, kOwner, "requestAdvertisementGetAward", kAwardMessage, Value::map({{"uid", uid}, {"id", (*record)["id"]}}),
      &AdvertisementManager::responseAdvertisementGetAward, Value::map({{"positionId", positionId}}));
}

// The counter changes only when the server confirms the award, so a failed request uses nothing
// up. The broadcast goes out either way; its data stays absent unless the answer is OK and carries
// an item list.
void AdvertisementManager::responseAdvertisementGetAward(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseAdvertisementGetAward");
  const std::int64_t positionId = liveops::intOf(request.extra()["positionId"]);
  const Value& a = request.getResponseModel();
  Value award;
  if (request.getCode() == NetCode::OK) {
    addAwardedTimes(positionId);
    if (Value* record = position(positionId); record && a["lastAwardTime"].isNumber()) {
      record->set("lastAwardTime", a["lastAwardTime"]);
    }
    if (a["items"].isList()) award = liveops::awardTable(a);
  }
  liveops::broadcastAnswer(kOwner, "responseAdvertisementGetAward", "广告奖励", kAwardEvent,
                           Value::map({{"code", request.getCode()}, {"data", award}, {"positionId", positionId}}));
}

// Reports what happened to the ad at a position; didAdShowSuccess() sends action 0 and
// didAdClickSuccess() sends action 1.
RequestResult AdvertisementManager::requestAdvertisementUpdateInfo(std::int64_t positionId, int actionId) {
  const Value* record = getAdInfoByPositionId(positionId);
  if (!record) return RequestResult::refused(liveops::kParamError);
  return liveops::sendGame(self_, kOwner, "requestAdvertisementUpdateInfo", kUpdateMessage,
                           Value::map({{"uid", liveops::uid()}, {"id", (*record)["id"]}, {"actionId", actionId}}),
                           &AdvertisementManager::responseAdvertisementUpdateInfo);
}

void AdvertisementManager::responseAdvertisementUpdateInfo(RequestBase& request) {
  liveops::logAnswer(kOwner, "responseAdvertisementUpdateInfo");
  print_manager("advertisement_update_info answered %d", request.getCode());
}

// The flag makes checkAdAllowShowByPositionId() refuse position 2 from now on, and the message
// tells listeners which position was given up.
void AdvertisementManager::refuseAdvertisement(std::int64_t positionId) {
  refusedInTable_ = true;
  sendMsg(kAbandonEvent, Value::map({{"positionId", positionId}}));
}

// ---- SDK events --------------------------------------------------------------------------------

std::string AdvertisementManager::field(const Value& msg, std::size_t n) {
  const std::string text = msg.asString();
  std::size_t start = 0;
  for (std::size_t i = 1;; ++i) {
    const std::size_t end = text.find("##", start);
    if (i == n) return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (end == std::string::npos) return {};
    start = end + 2;
  }
}

namespace {
std::int64_t positionOf(const Value& e) { return liveops::intOf(e["positionId"]); }
bool hasMessage(const Value& e) { return e["msg"].isString() && !e["msg"].str().empty(); }
}  // namespace

// A success without a message or a positive position id is ignored, but a failure is passed on
// regardless, so it still reaches the statistics.
void AdvertisementManager::handleAdShowed(const Value& e) {
  const int code = e["code"].asInt32();
  if (code == NetCode::OK) {
    if (hasMessage(e) && positionOf(e) > 0) didAdShowSuccess(positionOf(e), e["msg"]);
    return;
  }
  didAdShowFail(positionOf(e), liveops::intOf(e["adType"]), e["msg"]);
}

void AdvertisementManager::handleAdClicked(const Value& e) {
  if (e["code"].asInt32() == NetCode::OK && positionOf(e) > 0) {
    didAdClickSuccess(positionOf(e), liveops::intOf(e["adType"]), e["msg"]);
  }
}

void AdvertisementManager::handleAdClosed(const Value& e) {
  if (e["code"].asInt32() != NetCode::OK || !hasMessage(e) || positionOf(e) <= 0) return;
  const std::int64_t positionId = positionOf(e);
  const std::int64_t adType = liveops::intOf(e["adType"]);
  // Copied by value because the delayed task runs after the event object may be gone. Passing
  // self_ as owner makes runLater() skip the task once the manager is destroyed.
  const Value msg = e["msg"];
  // After the close event reached all its listeners.
  liveops::runLater(kCloseDeferSeconds, self_,
                    [this, positionId, adType, msg] { didAdCloseSuccess(positionId, adType, msg); });
}

// Only failures matter here. The message names the unit by its adId, so units_ is searched for the
// matching number; the failure is reported even when none matches.
void AdvertisementManager::handleAdLoaded(const Value& e) {
  if (e["code"].asInt32() == NetCode::OK) return;
  const std::string adId = field(e["msg"], 1);
  Value adNo = Value("");
  for (const auto& [no, unit] : units_) {
    if (unit["adId"].asString() == adId) {
      adNo = Value(no);
      break;
    }
  }
  gRZSTMgr().stLEAdLoadFail(adNo, Value(field(e["msg"], 2)));
}

void AdvertisementManager::handleAdPlayEnd(const Value& e) {
  if (e["code"].asInt32() == NetCode::OK) didAdPlayEndSuccess(positionOf(e), liveops::intOf(e["adType"]));
}

// The day's exposure is counted here, once the SDK confirms the showing, and not when it was
// requested.
void AdvertisementManager::didAdShowSuccess(std::int64_t positionId, const Value& msg) {
  addAdExposureByPositionId(Value(positionId));
  requestAdvertisementUpdateInfo(positionId, 0);
  const Value* record = getAdInfoByPositionId(positionId);
  gRZSTMgr().stLEAdShow(record ? *record : Value(), msg);
}

void AdvertisementManager::didAdShowFail(std::int64_t positionId, std::int64_t adType, const Value& msg) {
  const Value* record = getAdInfoByPositionId(positionId);
  if (positionId == 2) {
    refuseAdvertisement(2);
  } else if (adType == AdType::kBanner) {
    gAppMiddleMgr().ad_clearBanner(record ? (*record)["adId"].asString() : std::string(), positionId);
  }
  // Looked up again because listeners of the refusal message may have replaced the records in the
  // meantime.
  record = getAdInfoByPositionId(positionId);
  gRZSTMgr().stLEAdShowFail(record ? *record : Value(), Value(field(msg, 5)));
}

// Every type but video is cleared on a click and then pays its award. A video's click is only
// recorded, since its award comes from didAdPlayEndSuccess().
void AdvertisementManager::didAdClickSuccess(std::int64_t positionId, std::int64_t adType, const Value& msg) {
  if (adType != AdType::kVideo) {
    const std::optional<bool> removed = clearAd(positionId);
    if (adType == AdType::kInterstitial && !removed.value_or(false)) {
      // The SDK still shows it: the award waits for its close.
      pendingInterstitial_ = positionId;
    } else {
      if (adType == AdType::kInterstitial) pendingInterstitial_.reset();
      getPositionAward(positionId);
      sendMsg(kClearEvent, Value::map({{"positionId", positionId}}));
    }
  }
  setAdClickedByPositionId(positionId, true);
  requestAdvertisementUpdateInfo(positionId, 1);
  const Value* record = getAdInfoByPositionId(positionId);
  gRZSTMgr().stLEAdClicked(record ? *record : Value(), msg, Value(kClickAction));
}

// An interstitial's close pays the award left waiting by its click, and pays it for the position
// stored then. The waiting id is reset before the award is requested, so a second close cannot
// claim it again.
void AdvertisementManager::didAdCloseSuccess(std::int64_t positionId, std::int64_t adType, const Value& msg) {
  if (adType == AdType::kInterstitial && pendingInterstitial_) {
    const std::int64_t waiting = *pendingInterstitial_;
    pendingInterstitial_.reset();
    getPositionAward(waiting);
  } else if (positionId == 2) {
    refuseAdvertisement(2);
  }
  sendMsg(kClearEvent, Value::map({{"positionId", positionId}}));
  setAdClosedByPositionId(positionId, true);
  const Value* record = getAdInfoByPositionId(positionId);
  gRZSTMgr().stLEAdClicked(record ? *record : Value(), msg, Value(kCloseAction));
}

// The award of a video depends on it having played to its end; other ad types are ignored here
// because a click pays theirs.
void AdvertisementManager::didAdPlayEndSuccess(std::int64_t positionId, std::int64_t adType) {
  if (adType != AdType::kVideo) return;
  getPositionAward(positionId);
  const Value* record = getAdInfoByPositionId(positionId);
  gRZSTMgr().stLEAdVidePlayEnd(record ? *record : Value());
}

}  // namespace mj
