#pragma once
// AchievementManager: the achievements. The achievement table gives one record per achievement
// (text, target, icon, award, go-button action); the server's progress and claimed flags are
// written onto those records, which are the only achievement records. It keeps the list of
// achievements reached by push since they were last announced (by id, without duplicates), the
// unread flag of the title button, and sends the info and claim requests.
//
// Events: "responseAchievementInfo" {code, data = list as {id, progress, done}},
// "responseAchievementAward" {code, data = award}, "onPublishAchievement" {data = the record,
// absent for an unknown id}, and on every setting of the unread flag
// "kDidUpdateAchievementIsHasUnread" (no payload), on which the title manager recounts.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/models/achievement/AchievementData.h"
#include "app/models/daily/DailyRequest.h"
#include "platform/value/Value.h"

namespace mj {

class RequestBase;

class AchievementManager : public ManagerBase, public std::enable_shared_from_this<AchievementManager> {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kAchievementManager;
  static constexpr std::string_view kClassName = "AchievementManager";

  static constexpr std::string_view kEventResponseAchievementInfo = "responseAchievementInfo";
  static constexpr std::string_view kEventResponseAchievementAward = "responseAchievementAward";
  static constexpr std::string_view kEventOnPublishAchievement = "onPublishAchievement";
  static constexpr std::string_view kEventDidUpdateAchievementIsHasUnread = "kDidUpdateAchievementIsHasUnread";
  // The controller's announcement of a new achievement: this text and its content.
  static constexpr std::string_view kAnnouncementPrefix = "恭喜您完成成就：";

  using AchievementList = std::vector<std::shared_ptr<AchievementData>>;

  AchievementManager() = default;
  // With the rows of an achievement table instead of the shipped one.
  explicit AchievementManager(Value rows) : rows_(std::move(rows)) {}

  // Registers the base's bus hooks, forgets the list of all achievements, clears the unread flag
  // and hands the login road and the title manager their ways in.
  void init() override;
  // Replaces the push objects by the one PublishAchievement.
  void initPublishListener() override;

  // ---- the records
  // Nothing for a missing or unknown id.
  std::shared_ptr<AchievementData> getAchievementDataWithId(std::optional<std::int64_t> id);
  // Every record, in id order.
  const AchievementList& getAllAchievementData();
  // The records of the listed kinds; empty for an empty list or without records.
  AchievementList getAchievementDataArrWithTypeList(const std::vector<std::int64_t>& types);
  // False while the player is not logged in; else the unread flag.
  bool getIsHasUnread() const;
  // 1 when some award can be claimed, else 0.
  int getUnreadNum() const { return unreadNum_; }
  // Reached by push since the last announcement, by ascending id.
  const AchievementList& getNewAchievementList() const { return newAchievements_; }
  void didShowNewAchievement() { newAchievements_.clear(); }
  // Another account logs in: the achievements reached and not yet announced, the server's
  // progress and claimed flags and the unread flag were the previous account's, and go.
  void clearLocalData();
  // The list that arrives with the player's system information.
  void updateAchievementInfo(const Value& achievements);

  // ---- requests ("参数错误" without a uid or id)
  SendAnswer requestAchievementInfo(std::optional<std::int64_t> uid);
  SendAnswer requestAchievementAward(std::optional<std::int64_t> uid, std::optional<std::int64_t> id);

  // ---- the push of a reached achievement
  void onPublishAchievement(const Value& push);

 private:
  void buildConfig();
  void resetAll();
  void apply(const Value& list);
  void recount();
  void setUnread(bool flag);
  static Value listTable(const Value& list);

  void responseAchievementInfo(RequestBase& request);
  void responseAchievementAward(RequestBase& request, std::int64_t id);

  Value rows_;
  bool configBuilt_ = false;
  std::map<std::int64_t, std::shared_ptr<AchievementData>> config_;
  std::optional<AchievementList> all_;
  AchievementList newAchievements_;
  bool unread_ = false;
  int unreadNum_ = 0;
};

}  // namespace mj
