#pragma once
// A table the loopback game service runs itself: one hand of a GuoBiao-family game (two seats
// with the two-player game's 16 kinds of tile, characters and honours, or four seats with tiles
// 1 to 34; four of each) for several real clients, with computer players in the
// other seats. It is the referee, not a player:
//
// - It deals from a wall shuffled by the game id, and shows every hand to every client, so that
//   each client's own table model offers the claims it may make (the builders of the client
//   work out who answers each action from the tiles they see).
// - It takes each player's request ("seat_action"): the number must be the last applied one
//   plus one and the player must be among the last action's next players. A move of the only
//   player expected is applied at once; claims on a tile are settled as the client's local
//   tables settle them (a pass leaves, the highest code wins, several winners of one tile win
//   together), and the table waits while a candidate has not answered.
// - A draw takes the tile the request names when the wall holds it (the client's dealing engine
//   chose it), else the wall's next tile; an empty wall makes the draw empty and the hand a
//   draw game.
// - Computer players' moves come from the client whose player the client model picks to drive
//   them (the online player of the highest uid); any human of the table may send them.
// - A win ends the hand: each winner takes points x the room's base from the player who gave the
//   tile, or from every other player on a self-drawn win, never more than the payer holds.
//
// Not a rules engine: whether a claim or a win is allowed is the clients' to decide.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace mj::fakes {

class LoopbackTable {
 public:
  struct Seat {
    std::int64_t uid = 0;
    bool robot = false;
    std::string nickname;
    std::int64_t sex = 0;
    std::int64_t gold = 0;
    std::int64_t level = 1;
  };
  struct Room {
    std::int64_t hallId = 0;
    std::int64_t roomId = 0;
    std::int64_t gameType = 2;
    std::int64_t base = 1;
    std::int64_t actionTime = 20;
    std::int64_t fee = 0;  // paid by every seat before the table was made (its golds are after it)
  };
  // What a request led to: the answer's code, the actions applied (pushed in order to every
  // human of the table) and, when the hand ended, its settlement and whether it was a draw game.
  struct Outcome {
    int code = 200;
    std::vector<Value> applied;
    std::optional<Value> settle;
    bool flow = false;
  };

  LoopbackTable(std::int64_t gameId, Room room, std::vector<Seat> seats);

  std::int64_t gameId() const { return gameId_; }
  const Room& room() const { return room_; }
  const std::vector<Seat>& seats() const { return seats_; }
  std::vector<std::int64_t> humans() const;
  bool isSeated(std::int64_t uid) const;
  bool ended() const { return ended_; }
  int lastNumber() const { return number_; }
  int wallCount() const { return static_cast<int>(wall_.size()); }
  const Value& lastAction() const { return last_; }
  // The tiles a player holds now (sorted).
  std::vector<int> handOf(std::int64_t uid) const;
  // The kongs a player has made this hand (claimed, added to a pung or concealed), one a meld.
  int kongsOf(std::int64_t uid) const;

  // The table as the start push and a restore carry it.
  Value table() const;
  // A request of `fromUid` (the client's own player) for the action `request`.
  Outcome request(std::int64_t fromUid, const Value& request);

 private:
  struct Player {
    std::vector<int> hand;
    Value outs = Value::list();
    Value pairs = Value::list();
  };

  int indexOf(std::int64_t uid) const;
  std::optional<Value> settleClaims();
  Value apply(Value action);
  void takeTile(std::int64_t uid, int tile);
  int drawFromWall(int wanted);
  Value nextDrawAfter(std::int64_t uid);
  Value settlement(const Value& winAction);

  std::int64_t gameId_ = 0;
  Room room_;
  std::vector<Seat> seats_;
  std::vector<Player> players_;
  std::vector<int> wall_;
  std::int64_t banker_ = 0;
  int number_ = 0;
  Value last_;
  Value exLast_;
  // Each candidate's answer to the last action.
  std::vector<std::optional<Value>> pending_;
  bool ended_ = false;
};

}  // namespace mj::fakes
