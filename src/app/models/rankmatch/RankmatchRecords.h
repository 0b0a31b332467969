#pragma once
// The records of ranked matches, as the game server describes them: the event, the ranking
// tabs and the models, the player's profile, rounds (and a model's total ranking), award bands,
// rank-list rows and the paged rank list of a round, with the rules they work out themselves
// (round status from the clock, time stamps, which band covers a rank, paging).
//
// Records are built from the server's tables (keys in camel case or with underscores); keys
// without a field are ignored and missing ones keep the defaults. Times are seconds of the
// server-synchronised clock; date-time texts are read as UTC+8 wall-clock time.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/DataBase.h"
#include "platform/value/Value.h"

namespace mj {

class UserData;

// Round states.
inline constexpr int RankmatchRoundNotStart = 0;
inline constexpr int RankmatchRoundMatching = 1;
inline constexpr int RankmatchRoundEndNotRank = 2;
inline constexpr int RankmatchRoundEndRankNotAward = 3;
inline constexpr int RankmatchRoundEndRankAward = 4;

// The ranked-match tab kind of the ranking dialog.
inline constexpr std::int64_t kRankMatchType = 1;

// The event.
struct RankmatchInfoData {
  static constexpr std::string_view kClassName = "RankmatchInfoData";
  std::int64_t id = 0;
  Value showStartTime;
  Value showEndTime;
  std::optional<std::string> name;
  std::optional<std::string> icon;
  std::optional<std::string> titleIcon;
  std::optional<std::string> rule;
  std::optional<std::string> tableBehindTop;
  std::optional<std::string> tableBehindBottom;
  std::optional<std::string> redPointMsg;
  Value config;
  static constexpr auto kProperties = data::properties(
      data::prop("id", &RankmatchInfoData::id), data::prop("showStartTime", &RankmatchInfoData::showStartTime),
      data::prop("showEndTime", &RankmatchInfoData::showEndTime), data::prop("name", &RankmatchInfoData::name),
      data::prop("icon", &RankmatchInfoData::icon), data::prop("titleIcon", &RankmatchInfoData::titleIcon),
      data::prop("rule", &RankmatchInfoData::rule), data::prop("tableBehindTop", &RankmatchInfoData::tableBehindTop),
      data::prop("tableBehindBottom", &RankmatchInfoData::tableBehindBottom),
      data::prop("redPointMsg", &RankmatchInfoData::redPointMsg), data::prop("config", &RankmatchInfoData::config));

  static std::shared_ptr<RankmatchInfoData> create(const Value& t);
  std::int64_t getShowStartTimestamp() const;
  std::int64_t getShowEndTimestamp() const;
  // Within the show window, both ends included.
  bool isNeedShow() const;
  const std::string& getIconUrl() const;
  const std::string& getTitleIconUrl() const;

 private:
  mutable std::optional<std::int64_t> showStart_{};
  mutable std::optional<std::int64_t> showEnd_{};
  mutable std::optional<std::string> iconUrl_{};
  mutable std::optional<std::string> titleIconUrl_{};
};

// One tab of the ranking dialog.
struct RankData {
  static constexpr std::string_view kClassName = "RankData";
  std::int64_t id = 0;
  std::int64_t seq = 0;
  std::optional<std::string> title;
  std::optional<std::string> subTitle;
  std::optional<std::string> desc;
  std::optional<std::string> rule;
  std::optional<std::int64_t> type;
  std::optional<std::string> uiTabCellName;
  std::optional<std::string> uiContentNodeName;
  static constexpr auto kProperties =
      data::properties(data::prop("id", &RankData::id), data::prop("seq", &RankData::seq),
                       data::prop("title", &RankData::title), data::prop("subTitle", &RankData::subTitle),
                       data::prop("desc", &RankData::desc), data::prop("rule", &RankData::rule),
                       data::prop("type", &RankData::type), data::prop("uiTabCellName", &RankData::uiTabCellName),
                       data::prop("uiContentNodeName", &RankData::uiContentNodeName));
  virtual ~RankData() = default;
  std::int64_t getTId() const { return id; }
};

// One model: a competition over a set of online halls.
struct RankmatchModelData : RankData {
  static constexpr std::string_view kClassName = "RankmatchModelData";
  static constexpr std::string_view kTabCellView = "app/views/rankmatch/RankmatchModelCell";
  static constexpr std::string_view kContentView = "app/views/rankmatch/RankmatchContentNode";
  Value config;
  Value hallIds;
  Value popTime;
  std::int64_t showRule = 0;
  std::int64_t oppoPush = 0;
  static constexpr auto kProperties = data::properties(
      RankData::kProperties, data::prop("config", &RankmatchModelData::config),
      data::prop("hallIds", &RankmatchModelData::hallIds), data::prop("popTime", &RankmatchModelData::popTime),
      data::prop("showRule", &RankmatchModelData::showRule), data::prop("oppoPush", &RankmatchModelData::oppoPush));

  static std::shared_ptr<RankmatchModelData> create(const Value& t);
  static std::vector<std::shared_ptr<RankmatchModelData>> createList(const Value& list);
  bool containHallId(std::int64_t hallId) const;
  // The first of the model's halls that the hall catalogue shows online; 0 when none.
  std::int64_t getEnterHallId() const;
  std::int64_t getFirstHallId() const { return getEnterHallId(); }
  std::optional<std::string> getFirstHallName() const;

 private:
  mutable std::optional<std::int64_t> enterHallId_{};
  mutable std::optional<std::string> firstHallName_{};
};

// The player's own state in the event.
struct RankmatchProfileData {
  static constexpr std::string_view kClassName = "RankmatchProfileData";
  std::int64_t id = 0;
  std::int64_t modelId = 0;
  std::int64_t roundId = 0;
  std::int64_t rank = 0;
  std::int64_t value = 0;
  std::int64_t previousRank = 0;
  std::int64_t previousValue = 0;
  static constexpr auto kProperties = data::properties(
      data::prop("id", &RankmatchProfileData::id), data::prop("modelId", &RankmatchProfileData::modelId),
      data::prop("roundId", &RankmatchProfileData::roundId), data::prop("rank", &RankmatchProfileData::rank),
      data::prop("value", &RankmatchProfileData::value),
      data::prop("previousRank", &RankmatchProfileData::previousRank),
      data::prop("previousValue", &RankmatchProfileData::previousValue));
  static std::shared_ptr<RankmatchProfileData> create(const Value& t);
};

// One round of a model, or the model's total ranking.
struct RankmatchRoundData {
  static constexpr std::string_view kClassName = "RankmatchRoundData";
  std::int64_t id = 0;
  std::optional<std::string> date;
  std::optional<std::string> startTime;
  std::optional<std::string> endTime;
  std::optional<std::string> title;
  std::optional<std::string> valueFormat;
  Value config;
  std::int64_t rank = 0;
  std::int64_t value = 0;
  bool hasAward = false;
  std::optional<std::string> desc;
  bool isTotal = false;
  std::optional<std::string> awardName;
  static constexpr auto kProperties = data::properties(
      data::prop("id", &RankmatchRoundData::id), data::prop("date", &RankmatchRoundData::date),
      data::prop("startTime", &RankmatchRoundData::startTime), data::prop("endTime", &RankmatchRoundData::endTime),
      data::prop("title", &RankmatchRoundData::title), data::prop("valueFormat", &RankmatchRoundData::valueFormat),
      data::prop("config", &RankmatchRoundData::config), data::prop("rank", &RankmatchRoundData::rank),
      data::prop("value", &RankmatchRoundData::value), data::prop("hasAward", &RankmatchRoundData::hasAward),
      data::prop("desc", &RankmatchRoundData::desc), data::prop("isTotal", &RankmatchRoundData::isTotal),
      data::prop("awardName", &RankmatchRoundData::awardName));

  // A round that has not started yet is marked rank -1 (to be refreshed once it runs).
  static std::shared_ptr<RankmatchRoundData> create(const Value& t);
  static std::vector<std::shared_ptr<RankmatchRoundData>> createList(const Value& list);
  std::int64_t getTId() const { return id; }
  std::int64_t getStartTimestamp() const;
  std::int64_t getEndTimestamp() const;
  int getStatus() const;
  bool isFinished() const;
  bool isToTheTime(std::optional<std::int64_t> before, std::optional<std::int64_t> after) const;
  // The total ranking spans the model's rounds: the earliest start to the latest end.
  void updateTotalTime(const std::vector<std::shared_ptr<RankmatchRoundData>>& rounds);

 private:
  mutable std::optional<std::int64_t> start_{};
  mutable std::optional<std::int64_t> end_{};
};

// One award band of a round configuration.
struct RankmatchRankConfigData {
  static constexpr std::string_view kClassName = "RankmatchRankConfigData";
  std::int64_t min = 0;
  std::int64_t max = 0;
  std::int64_t previous = 0;
  std::optional<std::string> awardName;
  std::optional<std::string> awardIcon;
  Value items;
  static constexpr auto kProperties = data::properties(data::prop("min", &RankmatchRankConfigData::min),
                                                       data::prop("max", &RankmatchRankConfigData::max),
                                                       data::prop("previous", &RankmatchRankConfigData::previous),
                                                       data::prop("awardName", &RankmatchRankConfigData::awardName),
                                                       data::prop("awardIcon", &RankmatchRankConfigData::awardIcon),
                                                       data::prop("items", &RankmatchRankConfigData::items));
  static std::shared_ptr<RankmatchRankConfigData> create(const Value& t);
  static std::vector<std::shared_ptr<RankmatchRankConfigData>> createList(const Value& list);
  bool isContainRank(std::int64_t rank) const;
  const std::string& getAwardIconUrl() const;
  // The item table shown in detail (the first of `items`); absent without items.
  const Value& getDetailItemTable() const;

 private:
  mutable std::optional<std::string> awardIconUrl_{};
};

// One row of a round's rank list.
struct RankmatchRankData {
  static constexpr std::string_view kClassName = "RankmatchRankData";
  std::int64_t rank = 0;
  std::int64_t value = 0;
  std::int64_t uid = 0;
  std::optional<std::string> icon;
  std::optional<std::string> nickname;
  std::int64_t sex = 0;
  std::int64_t lv = 0;
  std::optional<std::string> city;
  std::int64_t vipLevel = 0;
  static constexpr auto kProperties =
      data::properties(data::prop("rank", &RankmatchRankData::rank), data::prop("value", &RankmatchRankData::value),
                       data::prop("uid", &RankmatchRankData::uid), data::prop("icon", &RankmatchRankData::icon),
                       data::prop("nickname", &RankmatchRankData::nickname), data::prop("sex", &RankmatchRankData::sex),
                       data::prop("lv", &RankmatchRankData::lv), data::prop("city", &RankmatchRankData::city),
                       data::prop("vipLevel", &RankmatchRankData::vipLevel));
  static std::shared_ptr<RankmatchRankData> create(const Value& t);
  static std::vector<std::shared_ptr<RankmatchRankData>> createList(const Value& list);
  const std::string& getIconUrl() const;
  std::string getSexFlag() const;
  std::string getRankString(double scale) const;
  void updateWithUserData(UserData& user);
  const std::shared_ptr<UserData>& getUserData() const { return userData_; }
  void setUserData(std::shared_ptr<UserData> user) { userData_ = std::move(user); }

 private:
  mutable std::optional<std::string> iconUrl_{};
  std::shared_ptr<UserData> userData_{};
};

// The paged rank list of one round with the player's own row.
class RankmatchRankUIData {
 public:
  static constexpr std::int64_t kRequestRankCount = 10;

  std::int64_t getRoundId() const { return roundId_; }
  void setRoundId(std::int64_t v) { roundId_ = v; }
  const std::vector<std::shared_ptr<RankmatchRankData>>& getRankDataArr() const { return rows_; }
  void clearRankDataArr() { rows_.clear(); }
  const std::shared_ptr<RankmatchRankData>& getSelfRankData() const { return self_; }
  void setSelfRankData(std::shared_ptr<RankmatchRankData> v) { self_ = std::move(v); }
  bool getHasMore() const { return hasMore_; }
  void setHasMore(bool v) { hasMore_ = v; }
  std::optional<int> getStatus() const { return status_; }
  void setStatus(std::optional<int> v) { status_ = v; }

  std::int64_t getRequestRankCount() const { return kRequestRankCount; }
  std::int64_t getNextRank() const;
  // Appends a page only when it follows on the last loaded row; false (logged) when dropped.
  bool addRankDataArr(const std::vector<std::shared_ptr<RankmatchRankData>>& page);
  void updateSelfRankData(std::int64_t rank, std::int64_t value);

 private:
  std::int64_t roundId_ = 0;
  std::vector<std::shared_ptr<RankmatchRankData>> rows_{};
  std::shared_ptr<RankmatchRankData> self_{};
  bool hasMore_ = true;
  std::optional<int> status_{};
};

namespace RankmatchUtils {
// The first running or not-started round, else the last; null for none.
std::shared_ptr<RankmatchRoundData> findDefaultSelectedRoundData(
    const std::vector<std::shared_ptr<RankmatchRoundData>>& rounds);
}  // namespace RankmatchUtils

}  // namespace mj
