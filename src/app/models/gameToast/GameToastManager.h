#pragma once
// GameToastManager: the in-game hint catalogue (reached as gMgr().getGameToastManager()). It
// decides which hints the current game may still show (by mode and variant, and by how often the
// player has seen each hint in this game and in all, with more for a player back after 15 days
// or longer), chooses the hint for each table event by its conditions, lets a more urgent hint
// replace a shown one, and counts shown hints and the player's minimising of them.
//
// The table's hint view drives it event by event: setGameId, getCurGameAllToastConfig,
// handleHideEvent for a shown hint, handleEvent, checkToastEvent, and toastEventDone when a hint
// has ended. The table model calls resetToastData when a hand is settled.
//
// Settings: kToastIdLimitTimes {"<id>": {remainTimes, curGameTimes}}, kToastGameId,
// kCountToastMinTimes, kToastNeedMin, kToastMinTimeLoginDay.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/configs/fromExcel/GameToastTables.h"
#include "app/models/gameToast/GameToastConditionUtil.h"

namespace mj {

// A hint of the current game: its row with the player's counts.
struct GameToastEntry {
  excel::HintRow row;
  std::int64_t remainTimes = 0;
  std::int64_t curGameTimes = 0;
};

class GameToastManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kGameToastManager;
  static constexpr std::int64_t kToastMinLimitedTimes = 3;
  static constexpr std::int64_t kReturnUserDays = 15;

  struct ShowAnswer {
    bool shown = false;
    bool small = false;  // starts as the small tip
  };

  GameToastManager() = default;

  void setModeType(std::optional<std::int64_t> v) { modeType_ = v; }
  const std::optional<std::int64_t>& getModeType() const { return modeType_; }
  void setGameType(std::optional<std::int64_t> v) { gameType_ = v; }
  const std::optional<std::int64_t>& getGameType() const { return gameType_; }
  void setGameId(std::optional<std::int64_t> v) { gameId_ = v; }
  const std::optional<std::int64_t>& getGameId() const { return gameId_; }

  // The game's hints, built once per game id; nothing when none qualifies.
  const std::vector<GameToastEntry>* getCurGameAllToastConfig();
  const GameToastEntry* getCurToastConfig() const;
  const GameToastEntry* handleEvent(std::int64_t eventId, const GameToastContext& context);
  bool handleHideEvent(const GameToastEntry& hint, const GameToastContext& context);
  ShowAnswer checkToastEvent(const GameToastEntry& hint);
  void toastEventDone();
  void countToastMinTimes();
  void setToastNeedMin(bool v);
  void resetToastData();
  // After a login: the daily minimise count starts again on a new day.
  void didLogin();
  std::int64_t getToastMinLimitedTimes() const { return kToastMinLimitedTimes; }

  // Another hint table (tests, the debug panel).
  void setToastTable(excel::GameToastTable table) { table_.emplace(std::move(table)); }

 private:
  bool isReturningPlayer();
  void storeCounts(const GameToastEntry& entry);
  GameToastEntry* findEntry(std::int64_t id);

  std::optional<std::int64_t> modeType_{};
  std::optional<std::int64_t> gameType_{};
  std::optional<std::int64_t> gameId_{};
  std::optional<excel::GameToastTable> table_{};
  std::vector<GameToastEntry> list_{};
  std::optional<std::int64_t> listGameId_{};
  std::optional<std::int64_t> currentId_{};
  bool everBuilt_ = false;
  bool mayFindReturningPlayer_ = true;
};

}  // namespace mj
