#pragma once
// GameToastConditionUtil: evaluates the conditions of the in-game hints against a table. A
// condition {who, condition id, expected, argument} runs the test its condition row names on the
// tile record of the player (who 1), of any other player (2) or of any player (3); any other
// who holds without a test; expected false inverts the result. A test the evaluator does not
// know fails.
//
// Non-release builds keep a log of every check for the hints' debug panel (getLog, clearLog).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/GameToastTables.h"

namespace mj {

class SeatActionData;
class SeatData;
class SeatPlayerCardsData;

// The table and the action an event is about.
struct GameToastContext {
  std::shared_ptr<SeatData> seatData;
  std::shared_ptr<SeatActionData> actionData;
};

class GameToastConditionUtil {
 public:
  using Test = std::function<bool(SeatPlayerCardsData& cards)>;

  static GameToastConditionUtil& shared();

  // The conditions in order, stopping at the first that fails; with `evaluateAll` every
  // condition runs and the last one's result is returned. An empty list holds.
  bool checkConfigForShow(const excel::HintRow& hint, const GameToastContext& context, bool evaluateAll = false);
  bool checkConfigForHide(const excel::HintRow& hint, const GameToastContext& context, bool evaluateAll = false);
  bool checkCondition(const excel::HintCondition& condition, const GameToastContext& context);
  // Whether the context's action is the player's own making of a move the hint offers (a show
  // condition "the player may now ..." of a claim, a gang, a win, the ting or the double): the
  // hint has then been followed and has nothing left to teach. A plain discard is no such move.
  bool offeredMoveMade(const excel::HintRow& hint, const GameToastContext& context);
  bool checkWho(SeatData* seat, std::int64_t who, const Test& test);

  const std::vector<std::string>& getLog() const { return log_; }
  void clearLog() { log_.clear(); }

 private:
  bool checkList(const std::vector<excel::HintCondition>& list, const GameToastContext& context, bool evaluateAll);
  bool runTest(std::string_view test, const excel::HintCondition& condition, const GameToastContext& context,
               SeatPlayerCardsData& cards);
  void log(std::string line);

  std::optional<excel::GameToastConditionTable> conditions_{};
  std::vector<std::string> log_{};
};

}  // namespace mj
