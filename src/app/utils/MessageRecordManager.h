#pragma once
// MessageRecordManager: the message records between the current player and one other player,
// one small state file per pair ("<own uid>_<other uid>" put into kMessageRecordFileName), each
// a list of records {msgId, time, sendStatus, ...} in ascending order of time.
//
// A state file holds a table, so the list is stored under "records" of its file. Uids become
// part of a file name: only whole numbers are accepted, anything else is refused and logged.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/ManagerPaths.h"
#include "app/RegisteredManager.h"
#include "app/utils/GameState.h"
#include "platform/value/Value.h"

namespace mj {

class MessageRecordManager : public RegisteredManager {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kMessageRecordManager;
  static constexpr double kSaveDelay = 0.1;

  void init() override {}
  // The live list of the pair of the current player and `otherUid`, opening its file on first
  // use; nullptr when a uid is not a whole number.
  Value* getMessageRecordByUid(const Value& otherUid);
  // Replaces the stored record of the same msgId (its sendStatus becomes 0) and returns the new
  // record; otherwise appends it, keeps the list in order of time and returns nothing.
  std::optional<Value> addMessageRecordByUid(const Value& otherUid, Value record);
  // Removes the first record with that msgId.
  void delMessageRecordByUid(const Value& otherUid, const Value& msgId);
  // Asks the pair's file for a save of its list, as it then stands, `delay` seconds later.
  void delaySaveRecordBuyUid(const Value& otherUid, double delay = kSaveDelay);
  // Opens the pair's file: a missing or damaged file gives an empty list (saved 0.1 s later).
  void initGameState(const std::string& pairKey);

  // "<own uid>_<other uid>", or nothing when either uid is not a whole number.
  static std::optional<std::string> pairKeyFor(const Value& ownUid, const Value& otherUid);

 private:
  struct Pair {
    std::shared_ptr<Value> file = std::make_shared<Value>(Value::map());  // {"records": [...]}
    std::shared_ptr<GameState> state;
  };
  Pair* pairFor(const Value& otherUid);

  std::map<std::string, Pair, std::less<>> pairs_;
};

}  // namespace mj
