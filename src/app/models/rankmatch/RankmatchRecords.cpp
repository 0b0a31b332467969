/*
 * Turns server tables into shared records and works out what screens need from them: time stamps,
 * round status, image URLs, matching bands and page order. Tables enter through each type's create
 * or createList, which pass through the two templates below and drop whatever cannot be built.
 * Derived values are computed on first use and kept in mutable fields, so editing a source field
 * later does not change a value already read unless its cache is reset. Round status is not kept:
 * it is worked out from the clock at each call and, after the end, from rank and hasAward.
 */
#include "app/models/rankmatch/RankmatchRecords.h"

#include <algorithm>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/models/UserData.h"
#include "app/models/hall/HallManager.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"

namespace mj {

namespace {

template <class R>
std::shared_ptr<R> shared(const Value& t) {
  // Anything but a map yields null, so callers of create must test the result.
  if (!t.isMap()) return nullptr;
  auto record = data::create<R>(t);
  if (!record) return nullptr;
  return std::make_shared<R>(std::move(*record));
}

// Goes through R::create rather than shared, so the fix-ups some types make there also apply to
// list items. Items that yield null are skipped: the result can be shorter than the input but
// holds no null entries.
template <class R>
std::vector<std::shared_ptr<R>> sharedList(const Value& list) {
  std::vector<std::shared_ptr<R>> out;
  for (const Value& item : list.items()) {
    if (auto record = R::create(item)) out.push_back(std::move(record));
  }
  return out;
}

// A missing or non-text time becomes 0. An event without show times thus has the window 0 to 0,
// and isNeedShow is false.
std::int64_t stamp(const Value& text) { return text.isString() ? RZTime::GetTimestamp(text) : 0; }

std::int64_t now() { return RZTime::GetCurrentTime(); }

}  // namespace

// ---- the event --------------------------------------------------------------------------------

std::shared_ptr<RankmatchInfoData> RankmatchInfoData::create(const Value& t) { return shared<RankmatchInfoData>(t); }

std::int64_t RankmatchInfoData::getShowStartTimestamp() const {
  if (!showStart_) showStart_ = stamp(showStartTime);
  return *showStart_;
}

std::int64_t RankmatchInfoData::getShowEndTimestamp() const {
  if (!showEnd_) showEnd_ = stamp(showEndTime);
  return *showEnd_;
}

bool RankmatchInfoData::isNeedShow() const {
  const std::int64_t t = now();
  return getShowStartTimestamp() <= t && t <= getShowEndTimestamp();
}

const std::string& RankmatchInfoData::getIconUrl() const {
  if (!iconUrl_) iconUrl_ = NetImageUrl(icon.value_or(std::string()), "");
  return *iconUrl_;
}

const std::string& RankmatchInfoData::getTitleIconUrl() const {
  if (!titleIconUrl_) titleIconUrl_ = NetImageUrl(titleIcon.value_or(std::string()), "");
  return *titleIconUrl_;
}

// ---- models -----------------------------------------------------------------------------------

std::shared_ptr<RankmatchModelData> RankmatchModelData::create(const Value& t) {
  auto model = shared<RankmatchModelData>(t);
  if (!model) return nullptr;
  // Set after the fields are filled, because these three are also mapped properties and a value
  // sent under the same key would otherwise win.
  model->type = kRankMatchType;
  model->uiTabCellName = std::string(kTabCellView);
  model->uiContentNodeName = std::string(kContentView);
  return model;
}

std::vector<std::shared_ptr<RankmatchModelData>> RankmatchModelData::createList(const Value& list) {
  return sharedList<RankmatchModelData>(list);
}

bool RankmatchModelData::containHallId(std::int64_t hallId) const {
  for (const Value& id : hallIds.items()) {
    if (id.isNumber() && id.asInt() == hallId) return true;
  }
  return false;
}

// The answer is kept even when it is 0, so later changes in the hall catalogue do not alter this
// record.
std::int64_t RankmatchModelData::getEnterHallId() const {
  if (enterHallId_) return *enterHallId_;
  const auto& shown = gMgr().getHallManager().getShowOnlineHallIdList();
  std::int64_t found = 0;
  for (const Value& id : hallIds.items()) {
    if (!id.isNumber()) continue;
    if (std::find(shown.begin(), shown.end(), id.asInt()) != shown.end()) {
      found = id.asInt();
      break;
    }
  }
  enterHallId_ = found;
  return found;
}

std::optional<std::string> RankmatchModelData::getFirstHallName() const {
  if (firstHallName_) return firstHallName_;
  const auto hall = gMgr().getHallManager().getHallWithId(getFirstHallId());
  // An unknown hall leaves the cache empty, so the next call looks it up again.
  if (hall) firstHallName_ = hall->name;
  return firstHallName_;
}

// ---- the profile ------------------------------------------------------------------------------

std::shared_ptr<RankmatchProfileData> RankmatchProfileData::create(const Value& t) {
  return shared<RankmatchProfileData>(t);
}

// ---- rounds -----------------------------------------------------------------------------------

std::shared_ptr<RankmatchRoundData> RankmatchRoundData::create(const Value& t) {
  auto round = shared<RankmatchRoundData>(t);
  // getStatus also fills the start and end caches here, so later changes to date, startTime or
  // endTime have no effect on this record.
  if (round && round->getStatus() == RankmatchRoundNotStart) round->rank = -1;
  return round;
}

std::vector<std::shared_ptr<RankmatchRoundData>> RankmatchRoundData::createList(const Value& list) {
  return sharedList<RankmatchRoundData>(list);
}

std::int64_t RankmatchRoundData::getStartTimestamp() const {
  // Date and time are separate texts, joined by a space before parsing. If either is missing the
  // stamp is 0, which makes the round count as long past.
  if (!start_) start_ = date && startTime ? RZTime::GetTimestamp(Value(*date + " " + *startTime)) : 0;
  return *start_;
}

std::int64_t RankmatchRoundData::getEndTimestamp() const {
  if (!end_) end_ = date && endTime ? RZTime::GetTimestamp(Value(*date + " " + *endTime)) : 0;
  return *end_;
}

// Both ends belong to the round: with start 100 and end 200, times 100 and 200 are matching, 99 is
// not started and 201 has ended. Rank matters only after the end: rank 5 gives an award state
// according to hasAward, while 0 or -1 gives RankmatchRoundEndNotRank.
int RankmatchRoundData::getStatus() const {
  const std::int64_t t = now();
  if (getStartTimestamp() <= t && t <= getEndTimestamp()) return RankmatchRoundMatching;
  if (t < getStartTimestamp()) return RankmatchRoundNotStart;
  if (rank > 0) return hasAward ? RankmatchRoundEndRankAward : RankmatchRoundEndRankNotAward;
  return RankmatchRoundEndNotRank;
}

bool RankmatchRoundData::isFinished() const { return now() > getEndTimestamp(); }

bool RankmatchRoundData::isToTheTime(std::optional<std::int64_t> before, std::optional<std::int64_t> after) const {
  const std::int64_t t = now();
  // Both offsets are added, so a negative `before` opens the window early. For a round from 1000
  // to 2000, -600 and 300 give 400 to 2300; an absent offset counts as 0.
  return getStartTimestamp() + before.value_or(0) <= t && t <= getEndTimestamp() + after.value_or(0);
}

// Writes straight into the cached stamps, replacing those create already worked out from the
// total's own texts. Rounds 100-200 and 50-80 give 50 to 200. An empty list changes nothing, and
// entries must not be null.
void RankmatchRoundData::updateTotalTime(const std::vector<std::shared_ptr<RankmatchRoundData>>& rounds) {
  if (rounds.empty()) return;
  std::int64_t earliest = rounds.front()->getStartTimestamp();
  std::int64_t latest = rounds.front()->getEndTimestamp();
  for (const auto& r : rounds) {
    earliest = std::min(earliest, r->getStartTimestamp());
    latest = std::max(latest, r->getEndTimestamp());
  }
  start_ = earliest;
  end_ = latest;
}

// ---- award bands ------------------------------------------------------------------------------

std::shared_ptr<RankmatchRankConfigData> RankmatchRankConfigData::create(const Value& t) {
  return shared<RankmatchRankConfigData>(t);
}

std::vector<std::shared_ptr<RankmatchRankConfigData>> RankmatchRankConfigData::createList(const Value& list) {
  return sharedList<RankmatchRankConfigData>(list);
}

bool RankmatchRankConfigData::isContainRank(std::int64_t r) const {
  // A negative min or max means no limit on that side. Band 1 to 3 covers rank 3 but not 4; band
  // 101 to -1 covers 500 here, and ranks 0 and -1 through the fallback below.
  if ((min < 0 || min <= r) && (max < 0 || r <= max)) return true;
  // An unranked player falls in the band that is open upward.
  return r < 1 && max < 0;
}

const std::string& RankmatchRankConfigData::getAwardIconUrl() const {
  if (!awardIconUrl_) awardIconUrl_ = NetImageUrl(awardIcon.value_or(std::string()), "");
  return *awardIconUrl_;
}

const Value& RankmatchRankConfigData::getDetailItemTable() const {
  // A static empty value lets the function return a reference even when there is no item.
  static const Value kNone;
  if (!items.isList() || items.empty()) return kNone;
  return items.items().front();
}

// ---- rank rows --------------------------------------------------------------------------------

std::shared_ptr<RankmatchRankData> RankmatchRankData::create(const Value& t) { return shared<RankmatchRankData>(t); }

std::vector<std::shared_ptr<RankmatchRankData>> RankmatchRankData::createList(const Value& list) {
  return sharedList<RankmatchRankData>(list);
}

const std::string& RankmatchRankData::getIconUrl() const {
  if (!iconUrl_) iconUrl_ = NetHeadImageUrl(icon.value_or(std::string()), "");
  return *iconUrl_;
}

std::string RankmatchRankData::getSexFlag() const {
  return sex == UserData::kMale ? "#public_icon_sex_1.png" : "#public_icon_sex_0.png";
}

std::string RankmatchRankData::getRankString(double scale) const {
  if (rank == 0) return "未上榜";
  if (rank >= 1 && rank <= 3) {
    char text[96];
    // The icon file is picked by the rank number, and %f writes six decimals: rank 2 at scale 0.5
    // gives icon_rank_2 with scale=0.500000.
    std::snprintf(text, sizeof text, "<img src='#public_icon_rank_%lld.png' scale=%f />", static_cast<long long>(rank),
                  scale);
    return text;
  }
  return std::to_string(rank);
}

void RankmatchRankData::updateWithUserData(UserData& user) {
  icon = user.getIcon();
  nickname = user.getNickname();
  sex = user.getSex();
  lv = user.getLevel();
  city = user.getArea();
  vipLevel = user.getVipLevel();
  // Without this reset getIconUrl would go on returning the URL of the previous icon. References
  // it returned earlier must not be used after this point.
  iconUrl_.reset();
}

// ---- the paged list ---------------------------------------------------------------------------

std::int64_t RankmatchRankUIData::getNextRank() const {
  // Ranks start at 1, so an empty list asks from the top; so does a list marked as having no more.
  // Otherwise rows ending at rank 10 give 11.
  if (!hasMore_ || rows_.empty()) return 1;
  return rows_.back()->rank + 1;
}

bool RankmatchRankUIData::addRankDataArr(const std::vector<std::shared_ptr<RankmatchRankData>>& page) {
  if (page.empty()) return false;
  const std::int64_t last = rows_.empty() ? 0 : rows_.back()->rank;
  // Guards against repeated or out-of-order answers: after rank 10 only a page starting at 11 is
  // accepted, and an empty list needs one starting at 1. Only the first row is checked; the order
  // within the page is taken as sent.
  if (page.front()->rank != last + 1) {
    print_manager("Warning: RankmatchRankUIData:addRankDataArr round %d: a page from rank %d after rank %d is dropped",
                  roundId_, page.front()->rank, last);
    return false;
  }
  rows_.insert(rows_.end(), page.begin(), page.end());
  return true;
}

void RankmatchRankUIData::updateSelfRankData(std::int64_t rank, std::int64_t value) {
  if (!self_) return;
  // The row is changed in place, so everyone sharing this pointer sees the new numbers.
  self_->rank = rank;
  self_->value = value;
}

// Takes the first match in list order without comparing times, so the caller's order decides. If
// both of two rounds have ended, the second is returned.
std::shared_ptr<RankmatchRoundData> RankmatchUtils::findDefaultSelectedRoundData(
    const std::vector<std::shared_ptr<RankmatchRoundData>>& rounds) {
  for (const auto& r : rounds) {
    const int status = r->getStatus();
    if (status == RankmatchRoundMatching || status == RankmatchRoundNotStart) return r;
  }
  return rounds.empty() ? nullptr : rounds.back();
}

}  // namespace mj
