#pragma once
// LoopbackMiniGame: the loopback service's side of the mini-game (game 202), installed on a
// LoopbackGame through its extension point. It answers every mini-game message the client sends
// from its own books, never by echoing the client:
//
// - "minigame_get_gamelist": game 202 with the account's booked seq and the catches the service
//   counted (settleCount), the new-player limit and the rules text; no game while unlisted.
// - "minigame_game202_get_config": the prize table (by default the shipped Game202GoodsConfig,
//   or the one a test gives).
// - "minigame_game202_settle": the shots since the last booked one. The service checks them
//   against what it knows: the shots counted must be exactly those after its booked seq (else
//   12003, nothing booked), every entry's power one of the four, its gold a whole number of
//   powers no more than every shot at the best rate could win and its net the gold less the
//   shots' cost (else 12003); the account must hold the gold the net takes (else 12002). Then
//   the net moves the account's gold (pushed as "on_user_items" with the new count) and the seq
//   is booked. While the game is unlisted it answers 12001.
// - "minigame_game202_drop_config": an empty rule list.
//
// A test can take the game off the list, refuse the next settlements with a code, or lose the
// connection right after booking the next settlement (its answer never arrives, as when a
// network breaks at that moment). The books (each account's booked seq, catches and net) are
// kept with the service's state (LoopbackGame::keepFeatureState), so a service restarted on its
// data file knows them; one restarted without it starts from nothing, as its accounts do. The
// handlers share them, so they outlive this object while the service runs.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "fakes/LoopbackGame.h"
#include "platform/value/Value.h"

namespace mj::fakes {

struct LoopbackMiniGameOptions {
  // The prizes; absent: the rows of Game202GoodsConfig.
  Value awards = Value();
  std::int64_t newPlayerCount = 3;
  std::string playdesc = "两门炮台向滚动的奖品开炮，每炮消耗当前底分的金币；击落奖品即可获得底分乘以奖品倍数的金币。";
};

class LoopbackMiniGame {
 public:
  static constexpr std::int64_t kGameId = 202;
  static constexpr std::int64_t kGoldItem = 101;
  static constexpr int kNotOpen = 12001;
  static constexpr int kNotEnough = 12002;
  static constexpr int kWrongSeq = 12003;

  explicit LoopbackMiniGame(LoopbackGame& service, LoopbackMiniGameOptions options = {});

  // The prize table the service answers and checks winnings against.
  static Value shippedAwards();

  void setListed(bool listed);
  // The next `times` settlements are answered with `code` and book nothing.
  void refuseSettlements(int code, int times = 1);
  // The next settlement is booked and then the connection is closed before its answer.
  void loseNextSettleAnswer();

  // ---- what tests read
  std::int64_t bookedSeq(std::int64_t uid) const;
  std::int64_t catches(std::int64_t uid) const;
  int settlementsBooked() const;
  int settlementsRefused() const;
  // The net gold the service booked for the account over all settlements.
  std::int64_t bookedNet(std::int64_t uid) const;

 private:
  struct Books;
  std::shared_ptr<Books> books_;
};

}  // namespace mj::fakes
