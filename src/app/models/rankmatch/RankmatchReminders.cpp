// The ranked-match manager's answers about what the player sees of ranked matches outside their
// dialog: the home button and its badge, the once-a-day reminder, the model the dialog opens on,
// the next round of a model, the online table's panel and whether the table's game counts.
// They read the manager's state and send nothing, apart from the one award-band request of the
// table panel.

#include <algorithm>
#include <limits>

#include "app/GlobalMgr.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/rankmatch/RankmatchManager.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"

namespace mj {

namespace {

// A model without a round that runs or starts sooner than this is ranked last.
constexpr std::int64_t kNoUpcomingRoundPriority = 99999;

// A window needs two entries. A shorter list counts as no window, so entries 0 and 1 may be read
// only after this check.
bool hasWindow(const Value& window) { return window.isList() && window.size() >= 2; }

std::optional<std::int64_t> windowValue(const Value& window, std::size_t i) { return window[i].asInt(0); }

}  // namespace

// A round without a flag gives nullopt, which equals none of the flag constants, so callers
// compare the result directly.
std::optional<int> RankmatchManager::getRoundNoticeFlagWithRoundId(std::int64_t roundId) const {
  auto it = roundNoticeFlags_.find(roundId);
  return it == roundNoticeFlags_.end() ? std::nullopt : std::optional<int>(it->second);
}

std::optional<std::string> RankmatchManager::getHomeButtonUrl() const {
  if (!isYhfOpen() || !info_ || !info_->isNeedShow()) return std::nullopt;
  return info_->getIconUrl();
}

// The badge needs everything the button needs and, besides, at least one unfinished round.
std::optional<std::string> RankmatchManager::getHomeButtonRedPointMsg() const {
  if (!isYhfOpen() || !info_ || !info_->isNeedShow() || isAllFinished()) return std::nullopt;
  return info_->redPointMsg;
}

// With no rounds loaded the answer is true, which keeps the badge hidden. Null round lists are
// skipped.
bool RankmatchManager::isAllFinished() const {
  for (const auto& [modelId, rounds] : roundsByModel_) {
    if (!rounds) continue;
    for (const auto& round : *rounds) {
      if (!round->isFinished()) return false;
    }
  }
  return true;
}

// nullopt means the model has no round list or no usable window; an empty vector means nothing is
// due. With ignoreFlags set, rounds already used for an invitation are returned too.
std::optional<std::vector<RankmatchManager::RoundPtr>> RankmatchManager::getNeedNoticeRoundData(
    std::int64_t modelId, const Value& window, bool ignoreFlags) const {
  const auto rounds = getRoundDataArrWithModelId(modelId);
  if (!rounds || !hasWindow(window)) return std::nullopt;
  std::vector<RoundPtr> due;
  for (const auto& round : *rounds) {
    if (!round->isToTheTime(windowValue(window, 0), windowValue(window, 1))) continue;
    if (!ignoreFlags) {
      const auto flag = getRoundNoticeFlagWithRoundId(round->id);
      // Either invitation flag leaves the round out, while one flagged kNoticeFlagStartAnnounced
      // still passes.
      if (flag == kNoticeFlagOtherRoundInvited || flag == kNoticeFlagInvited) continue;
    }
    due.push_back(round);
  }
  return due;
}

// Asking uses the reminder up: a positive answer also writes notice flags, so the caller must show
// what it gets. A signed-up player hears about the start of their own round, anyone else is
// invited to one due round.
RankmatchHomeNotice RankmatchManager::isNeedShowHomeRankmatchNotice() {
  RankmatchHomeNotice none;
  if (!isYhfOpen() || !info_) return none;
  const bool signedUp = isDidSignup();
  // The two kinds have separate keys, so silencing invitations leaves the start announcement of a
  // later sign-up alone.
  const std::string_view silencedKey = signedUp ? kDonotNoticePlayToday : kDonotNoticeSignUpToday;
  if (getTodayValue(silencedKey, Value(false)).truthy()) return none;

  if (signedUp) {
    const auto& profile = getProfileData();
    const auto model = getModelDataWithModelId(profile->modelId);
    const auto round = getRoundDataWithRoundId(profile->roundId);
    if (!model || !round || !hasWindow(model->popTime)) return none;
    if (getRoundNoticeFlagWithRoundId(round->id) == kNoticeFlagStartAnnounced) return none;
    // Only the time after the end widens the announcement: it tells that the round has begun.
    const std::int64_t now = RZTime::GetCurrentTime();
    // Both ends are inclusive: with start 1000, end 1600 and popTime[1] 60, the announcement is
    // possible from 1000 through 1660. popTime[0] plays no part here.
    if (now < round->getStartTimestamp() || now > round->getEndTimestamp() + model->popTime[1].asInt(0)) return none;
    setRoundNoticeFlagWithRoundId(round->id, kNoticeFlagStartAnnounced);
    return RankmatchHomeNotice{true, true, model, round};
  }

  if (!models_) return none;
  std::vector<std::vector<RoundPtr>> dueByModel;
  ModelPtr pickedModel;
  RoundPtr pickedRound;
  for (const auto& model : *models_) {
    auto due = getNeedNoticeRoundData(model->id, model->popTime, false);
    if (!due || due->empty()) continue;
    // The first due round of the first model that has one wins. The loop still runs on, because
    // the due rounds of the other models must be flagged below.
    if (!pickedRound) {
      pickedModel = model;
      pickedRound = due->front();
    }
    dueByModel.push_back(std::move(*due));
  }
  if (!pickedRound) return none;
  // One reminder covers everything that could be offered now; the others wait for tomorrow.
  for (const auto& due : dueByModel) {
    for (const auto& round : due) {
      // If rounds 7 and 8 of one model and 9 of the next are due, 7 becomes kNoticeFlagInvited, 8
      // and 9 kNoticeFlagOtherRoundInvited. getNeedNoticeRoundData then skips all three unless
      // told to ignore flags.
      setRoundNoticeFlagWithRoundId(round->id,
                                    round->id == pickedRound->id ? kNoticeFlagInvited : kNoticeFlagOtherRoundInvited);
    }
  }
  return RankmatchHomeNotice{true, false, pickedModel, pickedRound};
}

// The asked model is kept if the player is signed up for it or no models are loaded. Otherwise the
// model whose round is running or starts soonest replaces it.
std::int64_t RankmatchManager::getDefaultModelId(std::optional<std::int64_t> modelId) {
  const std::int64_t asked = modelId.value_or(0);
  const std::int64_t signedModel = getProfileData()->modelId;
  // The test for a positive id keeps "not signed up" (0) and "nothing asked" (0) from matching
  // each other.
  if (signedModel > 0 && signedModel == asked) return asked;
  if (!models_ || models_->empty()) return asked;

  const std::int64_t now = RZTime::GetCurrentTime();
  std::int64_t bestId = asked;
  std::int64_t bestPriority = std::numeric_limits<std::int64_t>::max();
  for (const auto& model : *models_) {
    std::int64_t priority = kNoUpcomingRoundPriority;
    if (const auto rounds = getRoundDataArrWithModelId(model->id)) {
      for (const auto& round : *rounds) {
        const std::int64_t start = round->getStartTimestamp();
        // The end is exclusive. A running round gives 0, which no other round can beat, so the
        // search stops.
        if (start <= now && now < round->getEndTimestamp()) {
          priority = 0;
          break;
        }
        // With now at 1000 and rounds starting at 1300 and 1900, the priority becomes 300.
        if (start > now) priority = std::min(priority, start - now);
      }
    }
    // The first model is always taken, since its priority is at most kNoUpcomingRoundPriority. On
    // equal priorities the smaller id wins, so the choice does not depend on list order.
    if (priority < bestPriority || (priority == bestPriority && model->id < bestId)) {
      bestPriority = priority;
      bestId = model->id;
    }
  }
  return bestId;
}

// While any round of the model is being played, none is next. Otherwise only an unstarted round
// with a strictly earlier start rules this one out, so two rounds with the same start both
// qualify.
bool RankmatchManager::isNextRoundData(std::int64_t modelId, const RoundPtr& round) const {
  if (!round) return false;
  const auto rounds = getRoundDataArrWithModelId(modelId);
  if (!rounds) return false;
  const std::int64_t start = round->getStartTimestamp();
  for (const auto& other : *rounds) {
    const int status = other->getStatus();
    if (status == RankmatchRoundMatching) return false;
    if (status == RankmatchRoundNotStart && other->getStartTimestamp() < start) return false;
  }
  return true;
}

// nullopt means no panel at all. Once the event is shown, a panel is returned even if round, model
// or award icons are not known yet, and those fields keep their defaults.
std::optional<RankmatchSeatUIData> RankmatchManager::getSeatUIData() {
  if (!isYhfOpen() || !info_) return std::nullopt;
  if (!info_->isNeedShow()) {
    print_manager("RankmatchManager: the event %d is outside its show window, no table panel", info_->id);
    return std::nullopt;
  }
  const auto profile = getProfileData();
  RankmatchSeatUIData ui;
  ui.matchName = info_->name;
  ui.tableBehindTop = info_->tableBehindTop;
  ui.tableBehindBottom = info_->tableBehindBottom;
  ui.rank = profile->rank;
  ui.value = profile->value;
  ui.previousRank = profile->previousRank;
  ui.previousValue = profile->previousValue;
  // Times and status come from the round the player signed up for; the award icons below come from
  // the round selected by default, which may be another one.
  if (const auto round = getRoundDataWithRoundId(profile->roundId)) {
    ui.valueFormat = round->valueFormat;
    ui.startTimestamp = round->getStartTimestamp();
    ui.endTimestamp = round->getEndTimestamp();
    ui.status = round->getStatus();
  }
  if (const auto model = getModelDataWithModelId(profile->modelId)) ui.signupHallIds = model->hallIds;

  // For a signed-up player this yields their own model, because the asked and the signed id are
  // the same. Without a sign-up it falls back to the model with the nearest round.
  const auto rounds = getRoundDataArrWithModelId(getDefaultModelId(profile->modelId));
  const auto shown = rounds ? RankmatchUtils::findDefaultSelectedRoundData(*rounds) : nullptr;
  if (!shown) return ui;
  // Icons are filled only when the bands are already held. Otherwise they are requested, and a
  // later call can fill them.
  if (getRankConfigDataArrWithConfig(shown->config)) {
    if (const auto top = getRankConfigDataWithConfigAndRank(shown->config, 1)) ui.topAwardUrl = top->getAwardIconUrl();
    if (const auto ahead = getRankConfigDataWithConfigAndRank(shown->config, profile->previousRank)) {
      ui.prepAwardUrl = ahead->getAwardIconUrl();
    }
  } else if (!shown->config.isAbsent()) {
    // A round without a configuration has no bands to ask for; asking would repeat on every call.
    requestGetRankConfig(info_->id, profile->modelId, shown->id, shown->config);
  }
  return ui;
}

// Being signed up is not enough: the sign-up must cover the hall of the current table, and the
// signed round must be in play.
bool RankmatchManager::isSignUpAndMatching() {
  const auto room = gMgr().getGameOnlineManager().getRoomData();
  if (!room || !isYhfOpen() || !info_) return false;
  if (!isDidSignupForHallId(room->hallId)) return false;
  const auto round = getRoundDataWithRoundId(getProfileData()->roundId);
  return round && round->getStatus() == RankmatchRoundMatching;
}

// Both changes must be known, but one positive value is enough: rank 0 with value 5 counts as up.
bool RankmatchManager::isUp() const {
  if (!upRank_ || !upValue_) return false;
  return *upRank_ > 0 || *upValue_ > 0;
}

}  // namespace mj
