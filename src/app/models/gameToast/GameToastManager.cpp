/*
 * Keeps the list of hints the current game may still show, with the counts that limit them.
 * getCurGameAllToastConfig builds the list from the hint table and the stored counts; handleEvent
 * searches it, checkToastEvent makes a hint current and counts it, and toastEventDone clears it
 * and drops a hint that is used up. The counts live in the entries and, through storeCounts, in
 * the settings. Pointers handed out point into the list, so a rebuild or an erase can leave them
 * stale.
 */
#include "app/models/gameToast/GameToastManager.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/game/GameModeLinks.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"

namespace mj {

MJ_DEFINE_MANAGER(GameToastManager)

namespace {

std::optional<std::int64_t> wholeNumber(const Value& v) {
  if (!v.isNumber()) return std::nullopt;
  return v.asInt();
}

// No list means no restriction, but a list with an unset value fails: {1, 2} accepts 2 and refuses
// an unset mode.
bool listHolds(const std::optional<std::vector<std::int64_t>>& list, const std::optional<std::int64_t>& value) {
  if (!list) return true;
  return value && std::find(list->begin(), list->end(), *value) != list->end();
}

}  // namespace

bool GameToastManager::isReturningPlayer() {
  const std::int64_t lastLogout = gameModeLinks().lastLogoutTime();
  if (lastLogout == 0 || !mayFindReturningPlayer_) return false;
  const std::int64_t now = RZTime::GetCurrentTime();
  // Days are compared, not hours: a logout on day 100 counts from day 115 on. The flag then falls,
  // so one manager answers true just once.
  if (RZTime::GetDay(now) - RZTime::GetDay(lastLogout) < kReturnUserDays) return false;
  mayFindReturningPlayer_ = false;
  return true;
}

void GameToastManager::storeCounts(const GameToastEntry& entry) {
  // The whole map is read, changed under one id and written back, which keeps the other hints'
  // counts.
  Value limits = getValue(kToastIdLimitTimes);
  if (!limits.isMap()) limits = Value::map();
  limits.set(std::to_string(entry.row.id),
             Value::map({{"remainTimes", entry.remainTimes}, {"curGameTimes", entry.curGameTimes}}));
  setValue(kToastIdLimitTimes, std::move(limits));
}

GameToastEntry* GameToastManager::findEntry(std::int64_t id) {
  for (auto& entry : list_) {
    if (entry.row.id == id) return &entry;
  }
  return nullptr;
}

const std::vector<GameToastEntry>* GameToastManager::getCurGameAllToastConfig() {
  if (!table_) table_.emplace(excel::GameToastTable::load());
  // Without a game id this test fails, so the list is rebuilt on every call.
  if (listGameId_ && listGameId_ == gameId_) return list_.empty() ? nullptr : &list_;
  // Read before the loop, which may store the new id: each row has to be compared with the game
  // the stored counts belong to.
  const std::int64_t storedGameId = getValue(kToastGameId, Value(0)).asInt(0);
  list_.clear();
  listGameId_ = gameId_;
  const std::int64_t gameId = gameId_.value_or(0);
  const bool returning = isReturningPlayer();
  const Value limits = getValue(kToastIdLimitTimes);
  for (const excel::HintRow& row : table_->rows()) {
    if (!listHolds(row.modeTypeList, modeType_) || !listHolds(row.gameTypeList, gameType_)) continue;
    const Value& stored = limits[std::to_string(row.id)];
    const bool hasStored = stored.isMap();
    std::int64_t remaining = hasStored ? wholeNumber(stored["remainTimes"]).value_or(0) : row.newUserTimes;
    if (returning) {
      // The count is raised, never lowered: 0 left with returnUserTimes 2 gives 2, while 5 left
      // stays 5.
      remaining = std::max(remaining, row.returnUserTimes);
      if (remaining == 0) continue;
    } else if (remaining <= 0) {
      continue;
    }
    GameToastEntry entry{row, remaining, 0};
    if (storedGameId == gameId) {
      const std::int64_t played = hasStored ? wholeNumber(stored["curGameTimes"]).value_or(0) : 0;
      // The stored id is this game's, so shows already made in it still count: 2 played with a
      // limit of 2 drops the hint.
      if (played >= row.eachGameLimit) continue;
      entry.curGameTimes = played;
    } else {
      setValue(kToastGameId, Value(gameId));
    }
    storeCounts(entry);
    list_.push_back(std::move(entry));
  }
  std::stable_sort(list_.begin(), list_.end(), [](const GameToastEntry& a, const GameToastEntry& b) {
    // Lowest seq first, so the first match in handleEvent is the most urgent one; the id settles
    // ties.
    return a.row.seq != b.row.seq ? a.row.seq < b.row.seq : a.row.id < b.row.id;
  });
  everBuilt_ = true;
  currentId_.reset();
  return list_.empty() ? nullptr : &list_;
}

const GameToastEntry* GameToastManager::getCurToastConfig() const {
  if (!currentId_) return nullptr;
  for (const auto& entry : list_) {
    if (entry.row.id == *currentId_) return &entry;
  }
  return nullptr;
}

// Choosing changes nothing: the hint becomes current and is counted only in checkToastEvent.
const GameToastEntry* GameToastManager::handleEvent(std::int64_t eventId, const GameToastContext& context) {
  for (const auto& entry : list_) {
    if (entry.row.showEventId != eventId) continue;
    if (GameToastConditionUtil::shared().checkConfigForShow(entry.row, context)) return &entry;
  }
  return nullptr;
}

bool GameToastManager::handleHideEvent(const GameToastEntry& hint, const GameToastContext& context) {
  return GameToastConditionUtil::shared().checkConfigForHide(hint.row, context);
}

GameToastManager::ShowAnswer GameToastManager::checkToastEvent(const GameToastEntry& hint) {
  // Copied before toastEventDone, whose erase can shift the list under `hint` when it refers to an
  // entry; findEntry then looks the hint up afresh.
  const std::int64_t id = hint.row.id;
  if (const GameToastEntry* current = getCurToastConfig()) {
    // Only a strictly lower seq replaces the current hint: 3 replaces 5 but not another 3, so the
    // hint already current is refused too.
    if (hint.row.seq >= current->row.seq) return {};
    toastEventDone();
  }
  GameToastEntry* entry = findEntry(id);
  if (!entry) return {};
  currentId_ = id;
  const std::int64_t minimised = getValue(kCountToastMinTimes, Value(0)).asInt(0);
  const bool needMin = getValue(kToastNeedMin, Value(false)).truthy();
  const bool small = minimised >= kToastMinLimitedTimes && needMin;
  // A hint that starts small uses up neither of its counts.
  if (!small) {
    entry->curGameTimes += 1;
    entry->remainTimes -= 1;
    storeCounts(*entry);
  }
  return {true, small};
}

void GameToastManager::toastEventDone() {
  if (!currentId_) return;
  const std::int64_t id = *currentId_;
  currentId_.reset();
  auto it = std::find_if(list_.begin(), list_.end(), [id](const GameToastEntry& e) { return e.row.id == id; });
  if (it == list_.end()) return;
  // A hint with shows left stays in the list and can be chosen again.
  if (it->curGameTimes >= it->row.eachGameLimit || it->remainTimes <= 0) list_.erase(it);
}

void GameToastManager::countToastMinTimes() {
  const std::int64_t count = getValue(kCountToastMinTimes, Value(0)).asInt(0);
  // The call that finds 2 stores 3 and sets the flag and the time; later calls return here until
  // the count is set back.
  if (count > kToastMinLimitedTimes - 1) return;
  setValue(kCountToastMinTimes, Value(count + 1));
  if (count + 1 == kToastMinLimitedTimes) {
    setValue(kToastNeedMin, Value(true));
    setValue(kToastMinTimeLoginDay, Value(RZTime::GetCurrentTime()));
  }
}

void GameToastManager::setToastNeedMin(bool v) { setValue(kToastNeedMin, Value(v)); }

void GameToastManager::didLogin() {
  const std::int64_t now = RZTime::GetCurrentTime();
  const std::int64_t at = getValue(kToastMinTimeLoginDay, Value(now)).asInt(now);
  // With no stored time the default is now, so nothing is reset. kToastNeedMin is left alone, but
  // checkToastEvent needs the count as well before it answers small.
  if (RZTime::GetDay(at) != RZTime::GetDay(now)) setValue(kCountToastMinTimes, Value(0));
}

void GameToastManager::resetToastData() {
  if (everBuilt_) {
    // The next getCurGameAllToastConfig rebuilds and reads the counts back from the settings, so
    // the zeros must be stored here, not just set in the entries.
    listGameId_.reset();
    for (auto& entry : list_) {
      entry.curGameTimes = 0;
      storeCounts(entry);
    }
  }
  currentId_.reset();
}

}  // namespace mj
