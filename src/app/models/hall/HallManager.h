#pragma once
// HallManager: the hall catalogue (reached as gMgr().getHallManager()). It turns the hall table
// into HallData records, answers lookups by id, orders the shown halls of each mode, decides
// which online halls the home screen shows and which hall its quick start plays, keeps the
// number of players online per hall as the game server last reported it, and gives the
// slogans beside the home hall buttons.
//
// Request and event: "seat_hall_online_number" {uid}; after the answer (and for a refresh from
// the kept counts) EVENT_RESPONSE_HALL_ONLINE_NUM {code, data = the answer}.
// It registers no pushes; the loss of the socket or of HTTP leaves it as it is.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ManagerPaths.h"
#include "app/configs/fromExcel/HallTables.h"
#include "app/models/ManagerBase.h"
#include "app/models/game/GameModeLinks.h"
#include "app/models/hall/HallData.h"

namespace mj {

class RequestBase;

class HallManager : public ManagerBase, public std::enable_shared_from_this<HallManager> {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kHallManager;
  static constexpr int kHomeBtnMaxCount = 3;
  // Halls among the first this many of the online order lead the online counts.
  static constexpr std::size_t kLeadingHallCount = 4;
  // The debug setting that can lower the number of home hall buttons.
  static constexpr std::string_view kHomeBtnMaxCountKey = "homeBtnMaxCount";
  static constexpr std::string_view kRankmatchGuideWord = "赢话费";

  struct OnlineCount {
    std::int64_t hall = 0;
    std::int64_t number = 0;
  };
  using HallPtr = std::shared_ptr<HallData>;

  HallManager() = default;

  void initConfig() override;

  // ---- the catalogue
  const std::map<std::int64_t, HallPtr>& getHallDataDict();
  HallPtr getHallWithId(std::int64_t id);
  const excel::HallTable& getHallTable();
  const std::vector<HallPtr>& getShowOnlineHallData();
  const std::vector<HallPtr>& getShowSingleHallData();
  const std::vector<std::int64_t>& getShowOnlineHallIdList();
  const std::vector<std::int64_t>& getShowSingleHallIdList();

  // ---- online counts
  // With `onlyRefresh` nothing is sent: the event is posted without data for a redraw from the
  // kept counts.
  RequestSent requestHallOnlineNum(std::int64_t uid, bool onlyRefresh = false);
  void responseHallOnlineNum(RequestBase& request);
  std::int64_t getHallOnlineNum(std::int64_t hallId) const;
  const std::vector<OnlineCount>& getHallOnlineNumList() const { return onlineCounts_; }
  // The most popular hall: the first of the last answer's counts (in the order above: the halls
  // among the first shown ones lead, then by count), 203 while no counts are held.
  std::int64_t getHotHall() const;

  // ---- the home screen
  const std::vector<HallPtr>& getShowOnlineHallDataAtHome();
  int getHomeBtnMaxCount() const;
  std::int64_t getHomeQuickStartHallId();
  std::vector<std::string> getHallGuideWordArr();

 private:
  void buildDisplayLists();
  void buildHomeList();

  std::optional<excel::HallTable> table_{};
  std::map<std::int64_t, HallPtr> halls_{};
  bool listsBuilt_ = false;
  std::vector<HallPtr> online_{};
  std::vector<HallPtr> single_{};
  std::vector<std::int64_t> onlineIds_{};
  std::vector<std::int64_t> singleIds_{};
  std::vector<OnlineCount> onlineCounts_{};
  std::optional<std::vector<HallPtr>> homeList_{};
  std::string homeListEnterDump_{};
};

}  // namespace mj
