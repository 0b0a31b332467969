/*
 * Serves the hall catalogue, the online counts and the choice of home halls. The table and the
 * display lists are built on first use and then kept, and their records are shared between the map
 * and the lists. The home list is derived from the online list and rebuilt when the stored
 * hall-enter record changes. An answer with online counts is sorted by the same online order, so
 * its first entry is the hot hall.
 */
#include "app/models/hall/HallManager.h"

#include <algorithm>
#include <cmath>

#include "app/GlobalMgr.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/network/NetCode.h"
#include "app/network/Requests.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"

namespace mj {

MJ_DEFINE_MANAGER(HallManager)

namespace {

// A parameter read as a hall id: a number, or a text that is wholly one; negative counts as
// its absolute value; anything else 0.
std::int64_t hallIdParameter(const Value& v) {
  // For example -204 gives 204 and 203.9 gives 203; the finite check keeps NaN and infinity out of
  // the integer cast.
  const auto n = v.toNumber();
  if (!n || !std::isfinite(*n)) return 0;
  return static_cast<std::int64_t>(std::llabs(static_cast<long long>(*n)));
}

}  // namespace

void HallManager::initConfig() {
  // Runs once: later calls keep the table, so references and records already handed out stay
  // valid.
  if (table_) return;
  table_.emplace(excel::HallTable::load());
  halls_.clear();
  // When two rows share an id, the later one replaces the earlier one in the map.
  for (const auto& row : table_->rows()) halls_[row.id] = std::make_shared<HallData>(row);
}

const excel::HallTable& HallManager::getHallTable() {
  initConfig();
  return *table_;
}

const std::map<std::int64_t, HallManager::HallPtr>& HallManager::getHallDataDict() {
  initConfig();
  return halls_;
}

HallManager::HallPtr HallManager::getHallWithId(std::int64_t id) {
  const auto& halls = getHallDataDict();
  auto it = halls.find(id);
  return it == halls.end() ? nullptr : it->second;
}

void HallManager::buildDisplayLists() {
  // Without this guard a second call would append each hall again.
  if (listsBuilt_) return;
  initConfig();
  auto listOf = [this](std::int64_t mode, std::vector<HallPtr>& records, std::vector<std::int64_t>& ids) {
    for (const excel::HallRow* row : table_->shownHalls(mode)) {
      // The rows come from the table that filled halls_, so at() finds each id. Records and ids
      // are pushed together, which keeps both lists in the same order.
      records.push_back(halls_.at(row->id));
      ids.push_back(row->id);
    }
  };
  listOf(excel::HallTable::kOnlineMode, online_, onlineIds_);
  listOf(excel::HallTable::kSingleMode, single_, singleIds_);
  listsBuilt_ = true;
}

const std::vector<HallManager::HallPtr>& HallManager::getShowOnlineHallData() {
  buildDisplayLists();
  return online_;
}

const std::vector<HallManager::HallPtr>& HallManager::getShowSingleHallData() {
  buildDisplayLists();
  return single_;
}

const std::vector<std::int64_t>& HallManager::getShowOnlineHallIdList() {
  buildDisplayLists();
  return onlineIds_;
}

const std::vector<std::int64_t>& HallManager::getShowSingleHallIdList() {
  buildDisplayLists();
  return singleIds_;
}

// ---- online counts ------------------------------------------------------------------------------

RequestSent HallManager::requestHallOnlineNum(std::int64_t uid, bool onlyRefresh) {
  // The refresh event carries an empty map, so its listeners find neither code nor data in it.
  if (onlyRefresh) {
    bus().sendMsg(EVENT_RESPONSE_HALL_ONLINE_NUM, Value::map());
    return {};
  }
  auto request =
      std::make_shared<RequestHallOnlineNum>(Value::map({{"uid", uid}}), [weak = weak_from_this()](RequestBase& done) {
        if (auto self = weak.lock()) self->responseHallOnlineNum(done);
      });
  return gameModeLinks().sendGameServer(request);
}

void HallManager::responseHallOnlineNum(RequestBase& request) {
  // The old counts go even when the request failed; getHotHall then falls back to its fixed hall
  // and getHallOnlineNum gives 0.
  onlineCounts_.clear();
  const int code = request.getCode();
  const Value& answer = request.getResponseModel();
  if (code == NetCode::OK) {
    for (const Value& entry : answer["halls"].items()) {
      // An entry without a numeric hall is skipped; one without a number counts as 0 players.
      if (!entry["hall"].isNumber()) continue;
      onlineCounts_.push_back({entry["hall"].asInt(), entry["number"].asInt(0)});
    }
    const auto& order = getShowOnlineHallIdList();
    // Bounded by the list size, so the iterator arithmetic below stays inside a list shorter than
    // kLeadingHallCount.
    const std::size_t lead = std::min(kLeadingHallCount, order.size());
    auto leads = [&](std::int64_t hall) {
      return std::find(order.begin(), order.begin() + lead, hall) != order.begin() + lead;
    };
    // With the order 1, 2, 3, 4, 5 and the counts 5: 900, 2: 10, 4: 50, the result is 4, 2, 5:
    // hall 5 is not among the first four and follows them despite its count. Equal counts keep the
    // order of the answer.
    std::stable_sort(onlineCounts_.begin(), onlineCounts_.end(), [&](const OnlineCount& a, const OnlineCount& b) {
      const bool la = leads(a.hall);
      const bool lb = leads(b.hall);
      if (la != lb) return la;
      return a.number > b.number;
    });
  }
  // Sent after sorting, on success and failure alike, so listeners that read the counts see the
  // new state.
  bus().sendMsg(EVENT_RESPONSE_HALL_ONLINE_NUM, Value::map({{"code", code}, {"data", answer}}));
}

std::int64_t HallManager::getHotHall() const {
  return onlineCounts_.empty() ? kXueLiuChengHeHall : onlineCounts_.front().hall;
}

std::int64_t HallManager::getHallOnlineNum(std::int64_t hallId) const {
  for (const auto& c : onlineCounts_) {
    if (c.hall == hallId) return c.number;
  }
  return 0;
}

// ---- the home screen ---------------------------------------------------------------------------

int HallManager::getHomeBtnMaxCount() const {
  if constexpr (!kIsRelease) {
    const auto wanted = getValue(kHomeBtnMaxCountKey, Value(kHomeBtnMaxCount)).toNumber();
    // The setting can lower the number but not raise it above kHomeBtnMaxCount. Zero and negative
    // values pass through, so callers have to handle them.
    if (wanted) return static_cast<int>(std::min<double>(*wanted, kHomeBtnMaxCount));
  }
  return kHomeBtnMaxCount;
}

const std::vector<HallManager::HallPtr>& HallManager::getShowOnlineHallDataAtHome() {
  // The JSON text of the enter record is the cache key. Changed online parameters or another uid
  // do not rebuild the list by themselves. A rebuild replaces the contents behind the returned
  // reference.
  const std::string dump = getValue(kHallEnterInfoDict).toJson();
  if (!homeList_ || dump != homeListEnterDump_) {
    homeListEnterDump_ = dump;
    buildHomeList();
  }
  return *homeList_;
}

void HallManager::buildHomeList() {
  const GameModeLinks& links = gameModeLinks();
  const bool needAb = links.paramSwitch(kConfigHomeIsNeedAb);
  const bool showSingle = links.paramSwitch(kConfigHomeIsShowSingleHall);
  std::int64_t singleHall = hallIdParameter(links.paramValue(kConfigHomeShowHallId));
  if (singleHall > 0) {
    const std::int64_t uid = getValue(kUid).asInt(0);
    // In the A/B case the uid alone decides and showSingle is ignored: uid 1001 keeps the single
    // hall, 1002 gets the full list.
    const bool keep = needAb ? (uid > 0 && uid % 2 == 1) : showSingle;
    if (!keep) singleHall = 0;
  }
  std::vector<HallPtr> list;
  const auto& online = getShowOnlineHallData();
  if (singleHall > 0) {
    // A hall id that is not among the shown online halls leaves the home list empty.
    for (const auto& hall : online) {
      if (hall->id == singleHall) list.push_back(hall);
    }
  } else {
    list = online;
    // Place N (counted from 1) is the last hall button of the home screen.
    const int buttons = getHomeBtnMaxCount();
    const auto most = buttons > 0 ? gMgr().getGameOnlineManager().getEnterMostHall() : std::nullopt;
    if (most) {
      const auto place = static_cast<std::size_t>(buttons - 1);
      auto it = std::find_if(list.begin(), list.end(), [&](const HallPtr& h) { return h->id == *most; });
      const auto at = static_cast<std::size_t>(it - list.begin());
      // Only a hall behind the last button moves. With 3 buttons and A, B, C, D, E, a most-entered
      // E gives A, B, E, C, D, while B would stay where it is.
      if (it != list.end() && at > place) {
        // The pointer is copied first because erase invalidates the iterator.
        HallPtr moved = *it;
        list.erase(it);
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), std::move(moved));
      }
    }
  }
  homeList_ = std::move(list);
  // Reports 0 when the full list is shown.
  links.reportHomeShowHallId(singleHall);
}

std::int64_t HallManager::getHomeQuickStartHallId() {
  const auto& home = getShowOnlineHallDataAtHome();
  std::int64_t hallId = kXueLiuChengHeHall;
  if (home.size() == 1) hallId = home.front()->id;
  const auto late = gMgr().getGameOnlineManager().getLateHallId();
  if (late) {
    const auto& ids = getShowOnlineHallIdList();
    // The late hall is looked up among all shown online halls, not just those at home. If it is no
    // longer shown, the only home hall is used, or the fixed default when home has none or
    // several.
    if (std::find(ids.begin(), ids.end(), *late) != ids.end()) hallId = *late;
  } else if (!home.empty()) {
    hallId = home.front()->id;
  }
  return hallId;
}

std::vector<std::string> HallManager::getHallGuideWordArr() {
  const auto& home = getShowOnlineHallDataAtHome();
  // The inner max turns a negative button count into 0 before the cast, which would otherwise make
  // it huge.
  const std::size_t count = std::min(home.size(), static_cast<std::size_t>(std::max(0, getHomeBtnMaxCount())));
  std::vector<std::string> words;
  for (std::size_t i = 0; i < count; ++i) {
    const HallData& hall = *home[i];
    std::string word = hall.guideWord;
    if (hall.needYHFGuide && gameModeLinks().rankmatchCoversHall(hall.id)) { word = kRankmatchGuideWord; }
    // An empty word is pushed too, so that word i belongs to home hall i.
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace mj
