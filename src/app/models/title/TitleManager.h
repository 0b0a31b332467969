#pragma once
// TitleManager: the titles of the title table, which of them the player completed, their red
// points and the titles newly gained (the push "on_title").
//
// Events: "onPublishTitle" {data} for each push, "kDidUpdateTitleIsHasUnread" when the unread
// flag is worked out. The red points follow "kDidUpdateAchievementIsHasUnread".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/models/title/TitleData.h"
#include "platform/value/Value.h"

namespace mj {

class TitleManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kTitleManager;
  static constexpr std::string_view kNoTitleName = "未装备";
  // The achievement of binding a phone, dropped while phone binding is switched off.
  static constexpr std::int64_t kBindPhoneAchievementId = 603;
  static constexpr std::int64_t kTakeOffTitleId = -1;

  TitleManager() = default;
  // Rows in the form of the title table; absent: the shipped table.
  explicit TitleManager(Value rows) : rows_(std::move(rows)) {}

  void init() override;
  void initPublishListener() override;

  const std::vector<TitleData>& getTitleDataArr();
  const TitleData* getTitleDataById(std::int64_t id);
  // The name; "未装备" for an id no title has; nothing while no titles are loaded.
  std::optional<std::string> getTitleNameById(std::int64_t id);
  std::string getTitleIconUrl(std::int64_t id);
  bool isExistAchievementId(std::int64_t achievementId);
  // The title's achievement ids that the achievement table knows, in the title's order (the
  // achievement records themselves are the achievement manager's).
  std::vector<std::int64_t> getTitleAchievementDataList(std::int64_t titleId);
  bool isCompleteTitleById(std::int64_t id);

  bool requestTitleTakeOn(std::int64_t id);
  bool requestTitleTakeOff();

  void updateTabRedPoint();
  void updateIsHasUnread();
  bool getIsHasUnread() const;
  int getUnreadNum() const { return unreadNum_; }

  // Ascending, without repeats; nothing when none.
  std::optional<std::vector<std::int64_t>> getNewTitleList() const;
  void didShowNewTitle() { newTitles_.clear(); }
  void onPublishTitle(const Value& push);

 private:
  void build();

  Value rows_;
  bool built_ = false;
  std::vector<TitleData> titles_;
  std::vector<std::int64_t> newTitles_;
  bool hasUnread_ = false;
  int unreadNum_ = 0;
};

}  // namespace mj
