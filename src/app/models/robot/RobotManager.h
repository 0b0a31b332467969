#pragma once
// RobotManager: the balances of the offline players, kept on the device (reached as
// gMgr().getRobotManager()): the player's own bean balance (uid -1000) and those of the robots
// of the offline rooms (-1001 to -1018), each with its win streaks, in the robot file; and the
// profile each of them shows at a table (the player's from the player store, a robot's from the
// robot information table).
//
// Every feature that credits or debits beans (purchases, relief, mail and bag rewards, the
// offline fee and leave penalty) reaches the balance here, through the user manager's bean
// operations. The offline and tutorial managers build their players from getSingleGamePlayerTable;
// the table writes every player's result back with setBeanWithDict at the end of an offline hand.
//
// The robot file (kRobotDataFileName) holds {playerArr: {"<uid>": {uid, gold, wins, curWins}}};
// a missing or damaged file gives an empty one, written back 0.1 s later, and every change is
// written 0.1 s after it (a pending save carries later changes).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/configs/fromExcel/RobotTables.h"
#include "app/models/robot/RobotBalance.h"
#include "platform/value/Value.h"

namespace mj {

class GameState;

class RobotManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kRobotManager;
  static constexpr std::int64_t kSelfRobotId = -1000;
  static constexpr double kSaveDelay = 0.1;

  RobotManager() = default;

  // Opens the robot file.
  void init() override;

  // ---- the player's beans
  std::int64_t getBean();
  // Sets the cached balance and shows it at a running offline table.
  void setBean(std::int64_t beans);

  // ---- records
  // Nothing for no uid or a uid above -1000 (server accounts); otherwise the record, created
  // (and saved) when missing.
  std::optional<RobotBalance> getRobotData(std::optional<std::int64_t> uid);
  // Stores data's gold, wins and curWins (0 when missing); for the player also the cached
  // balance when data has a gold. False without data or record; every store counts as a change.
  bool setRobotData(std::optional<std::int64_t> uid, const Value& data);
  bool saveRobotData(std::optional<std::int64_t> uid, const Value& data);
  // Adds to a balance, never below 0; nothing for no delta or 0.
  void addBean(std::optional<std::int64_t> delta, std::int64_t uid = kSelfRobotId);
  // Sets a balance, keeping the streaks (the user manager's setBean).
  void setRobotBean(std::int64_t uid, std::int64_t beans);
  // {uid: {gold, wins, curWins}}: every entry stored, one save.
  void setBeanWithDict(const Value& dict);
  // The same for balances a table already holds as numbers: every one stored (the player's also
  // as the cached balance), one save. An uid without a record (a server account) is skipped.
  void setBalances(std::span<const RobotBalance> balances);
  // The player table of an offline player: the record's fields and the profile; absent when
  // getRobotData gives none.
  Value getSingleGamePlayerTable(std::int64_t uid);

  const Value& getFileTable() const { return *file_; }

 private:
  Value& records();
  // The member of the uid's record, made (absent) when missing. Its place is remembered: the seat
  // stores and reads balances after every payment, and a record once made is never removed.
  Value& recordOf(std::int64_t uid);
  // Writes a balance into its record, made when missing; the cached balance too for the player
  // when showGold. False for an uid without a record. Does not save.
  bool storeBalance(const RobotBalance& balance, bool showGold);
  void save();
  const excel::RobotProfile* profileOf(std::int64_t uid);

  std::shared_ptr<GameState> state_{};
  std::shared_ptr<Value> file_ = std::make_shared<Value>(Value::map());
  std::optional<std::int64_t> bean_{};
  std::optional<excel::SingleRobotInfoTable> profiles_{};
  // Where each record asked for sits in *file_ (a node of its records' map, which never moves);
  // forgotten whenever the records are replaced.
  std::map<std::int64_t, Value*> recordPlaces_{};
};

}  // namespace mj
