/*
 * Builds the titles from the title table on first use and answers questions about them by asking
 * the account links about each achievement. When the achievements' unread state changes, the red
 * points are counted per title and then summed into the manager's own unread flag and number,
 * followed by an event. Pushed title ids collect in a separate sorted list until they are cleared
 * as shown. Taking a title on or off goes out as a user info change.
 */
#include "app/models/title/TitleManager.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/account/AccountNames.h"
#include "app/models/login/LoginManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/Publishes.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"

namespace mj {

MJ_DEFINE_MANAGER(TitleManager)

void TitleManager::init() {
  ManagerBase::init();
  bus().regMsg(
      *this,
      [this](const MsgEvent&) {
        // The order matters: updateIsHasUnread only adds up the counts that updateTabRedPoint has
        // just stored in the titles.
        updateTabRedPoint();
        updateIsHasUnread();
      },
      kEventDidUpdateAchievementIsHasUnread);
}

void TitleManager::initPublishListener() {
  publisherArr_.push_back(
      std::make_shared<PublishTitle>([this](PublishBase& push) { onPublishTitle(push.getResponseModel()); }));
}

void TitleManager::build() {
  if (built_) return;
  // Set first, so a table that is not a list leaves the titles empty for good instead of being
  // tried on each call.
  built_ = true;
  const Value& rows = rows_.isAbsent() ? excel::table("TitleConfig") : rows_;
  if (!rows.isList()) return;
  // Read once per build: a switch that changes later does not bring achievement 603 back into
  // titles already built.
  const bool bindPhoneOpen = askLink(accountLinks().paramSwitch, false, kConfigBindPhoneOpen);
  for (const Value& row : rows.items()) {
    if (!row["id"].isNumber()) {
      print_manager("title: a row without id skipped");
      continue;
    }
    TitleData title;
    title.id = row["id"].asInt();
    title.name = row["name"].asString();
    title.icon = row["icon"].asString();
    for (const Value& a : row["achievements"].items()) {
      if (!a.isNumber()) continue;
      if (!bindPhoneOpen && a.asInt() == kBindPhoneAchievementId) continue;
      title.achievements.push_back(a.asInt());
    }
    titles_.push_back(std::move(title));
  }
}

const std::vector<TitleData>& TitleManager::getTitleDataArr() {
  build();
  return titles_;
}

// A linear search, so the first row wins when an id repeats. The pointer stays good after the
// build because titles_ is not resized again.
const TitleData* TitleManager::getTitleDataById(std::int64_t id) {
  for (const TitleData& t : getTitleDataArr()) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

std::optional<std::string> TitleManager::getTitleNameById(std::int64_t id) {
  if (getTitleDataArr().empty()) return std::nullopt;
  if (const TitleData* t = getTitleDataById(id)) return t->name;
  return std::string(kNoTitleName);
}

std::string TitleManager::getTitleIconUrl(std::int64_t id) {
  const TitleData* t = getTitleDataById(id);
  if (!t) return {};
  // The url is made on the first request and kept in the title, so later changes of the endpoints
  // do not reach it.
  if (!t->iconUrl) t->iconUrl = iconImageUrl(accountLinks().endpoints(), t->icon);
  return *t->iconUrl;
}

bool TitleManager::isExistAchievementId(std::int64_t achievementId) {
  for (const TitleData& t : getTitleDataArr()) {
    if (std::find(t.achievements.begin(), t.achievements.end(), achievementId) != t.achievements.end()) return true;
  }
  return false;
}

std::vector<std::int64_t> TitleManager::getTitleAchievementDataList(std::int64_t titleId) {
  std::vector<std::int64_t> out;
  const TitleData* t = getTitleDataById(titleId);
  if (!t) return out;
  for (std::int64_t a : t->achievements) {
    if (askLink(accountLinks().achievementExists, false, a)) out.push_back(a);
  }
  return out;
}

bool TitleManager::isCompleteTitleById(std::int64_t id) {
  const TitleData* t = getTitleDataById(id);
  if (!t) return false;
  // A title without achievements counts as complete, since all_of is true for an empty range. An
  // unknown id has already returned false.
  return std::all_of(t->achievements.begin(), t->achievements.end(),
                     [](std::int64_t a) { return askLink(accountLinks().achievementIsReward, false, a); });
}

bool TitleManager::requestTitleTakeOn(std::int64_t id) {
  return gMgr().getUserManager().requestSetUserInfo(getValue(kUid).asInt(0), Value::map({{"newtitle", id}}));
}

bool TitleManager::requestTitleTakeOff() { return requestTitleTakeOn(kTakeOffTitleId); }

void TitleManager::updateTabRedPoint() {
  build();
  for (TitleData& t : titles_) {
    int n = 0;
    // An achievement listed by two titles counts in both, and so twice in the sum that
    // updateIsHasUnread makes.
    for (std::int64_t a : t.achievements) n += askLink(accountLinks().achievementHasRewardRedPoint, false, a) ? 1 : 0;
    t.redPointNum = n;
    t.hasTabRedPoint = n > 0;
  }
}

void TitleManager::updateIsHasUnread() {
  build();
  int sum = 0;
  bool any = false;
  for (const TitleData& t : titles_) {
    if (!t.hasTabRedPoint) continue;
    any = true;
    sum += t.redPointNum;
  }
  unreadNum_ = sum;
  hasUnread_ = any;
  bus().sendMsg(kEventDidUpdateTitleIsHasUnread);
}

bool TitleManager::getIsHasUnread() const {
  GlobalMgr& registry = gMgr();
  if (!registry.hasManager(LoginManager::kModulePath) || !registry.getLoginManager().getIsLogin()) return false;
  return hasUnread_;
}

std::optional<std::vector<std::int64_t>> TitleManager::getNewTitleList() const {
  if (newTitles_.empty()) return std::nullopt;
  return newTitles_;
}

void TitleManager::onPublishTitle(const Value& push) {
  for (const Value& id : push["titles"].items()) {
    if (!id.isNumber()) continue;
    const std::int64_t v = id.asInt();
    // Inserting at the lower bound keeps the list ascending and free of repeats: 5 pushed into {3,
    // 9} gives {3, 5, 9}, and a second 9 changes nothing.
    auto at = std::lower_bound(newTitles_.begin(), newTitles_.end(), v);
    if (at == newTitles_.end() || *at != v) newTitles_.insert(at, v);
  }
  bus().sendMsg(kEventOnPublishTitle, Value::map({{"data", push}}));
}

}  // namespace mj
