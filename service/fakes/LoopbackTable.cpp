/*
 * Plays one mahjong game on the server's side: it deals the wall, holds hands, discards and melds,
 * and decides which client moves take effect. request() checks a move and parks it in pending_;
 * settleClaims() picks the answer that prevails once enough have arrived; apply() carries it out,
 * gives it the next number and makes it last_. Who may move next is read from last_, so that
 * action and number_ together form the turn state. A win or a draw from an empty wall sets ended_,
 * and settlement() then moves the gold.
 */
#include "fakes/LoopbackTable.h"

#include <algorithm>
#include <span>

#include "app/configs/CardIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/MjActionConfig.h"
#include "app/configs/MjGameTypeConfig.h"
#include "app/network/NetCode.h"

namespace mj::fakes {
namespace {

constexpr int kCopies = 4;
// Tiles dealt to every seat; the banker gets one more, so he opens with 14.
constexpr std::size_t kHandSize = 13;
constexpr int kDiscardAfterKong = 2;  // the discard status bit of a tile let go after a kong's draw

int code(const Value& action) { return action["action"].asInt32(); }

// The tiles of the game's wall, as the client's table of that game plays them: the two-player
// game has characters and honours only, and a client refuses a table dealt anything else.
std::span<const int> tileKindsOf(std::int64_t gameType) {
  if (gameType == kGuoBiaoErRenGame) return ErRenCardIdConfig;
  return GuoBiaoCardIdConfig;
}

bool isDraw(int c) { return c == toInt(MjAction::kDraw) || c == toInt(MjAction::kGangDraw); }
bool isWin(int c) { return isWinAction(static_cast<MjAction>(c)); }

Value intList(const std::vector<int>& v) {
  Value out = Value::list();
  for (int n : v) out.push(n);
  return out;
}

// Entries that are not numbers are skipped, so the result can be shorter than the list.
std::vector<std::int64_t> uidList(const Value& list) {
  std::vector<std::int64_t> out;
  for (const Value& v : list.items()) {
    if (v.isNumber()) out.push_back(v.asInt());
  }
  return out;
}

bool contains(const std::vector<std::int64_t>& list, std::int64_t uid) {
  return std::find(list.begin(), list.end(), uid) != list.end();
}

// Takes out a single copy: a hand with three equal tiles keeps two. A tile that is not in the hand
// leaves it unchanged and gives false.
bool removeOne(std::vector<int>& hand, int tile) {
  auto it = std::find(hand.begin(), hand.end(), tile);
  if (it == hand.end()) return false;
  hand.erase(it);
  return true;
}

// Gives 0 when there is no tile. drawFromWall() reads that 0 as "no particular tile", and
// request() reads it on an applied draw as an exhausted wall.
int firstTile(const Value& action) {
  const Value& cards = action["cards"];
  return cards.isList() && !cards.empty() ? cards[0].asInt32() : 0;
}

// Who answers an action when the action names nobody (the client's rule for a move that only its
// actor follows).
std::vector<std::int64_t> nextUidsOf(const Value& action) {
  // A list that is present decides even when it is empty; the rule below serves only actions that
  // carry no list.
  if (action["nextUids"].isList()) return uidList(action["nextUids"]);
  const int c = code(action);
  const bool actorGoesOn = c == toInt(MjAction::kGameStart) || isDraw(c) || c == toInt(MjAction::kChow) ||
                           c == toInt(MjAction::kPeng) || c == toInt(MjAction::kChowGang) ||
                           c == toInt(MjAction::kMingGang) || c == toInt(MjAction::kAnGang) ||
                           c == toInt(MjAction::kDouble);
  if (actorGoesOn && action["uid"].isNumber()) return {action["uid"].asInt()};
  return {};
}

}  // namespace

// Deals the whole opening position, so the table can take the banker's first move as soon as it is
// built. The wall must hold at least 13 tiles for each seat plus one: 53 for four seats, 27 for
// two.
LoopbackTable::LoopbackTable(std::int64_t gameId, Room room, std::vector<Seat> seats)
    : gameId_(gameId), room_(room), seats_(std::move(seats)) {
  // players_, pending_ and seats_ share one index, the one indexOf() returns, so they must keep
  // the same length and order.
  players_.resize(seats_.size());
  pending_.resize(seats_.size());
  for (int kind : tileKindsOf(room_.gameType)) {
    for (int i = 0; i < kCopies; ++i) wall_.push_back(kind);
  }
  // The same game id deals the same hand again (a restarted service, a replayed test).
  std::mt19937_64 shuffle(static_cast<std::uint64_t>(gameId) * 2654435761u + 17);
  // The standard fixes the engine's numbers but not how std::shuffle uses them, so the repeated
  // deal holds within one standard library implementation.
  std::shuffle(wall_.begin(), wall_.end(), shuffle);
  for (std::size_t round = 0; round < kHandSize; ++round) {
    for (Player& p : players_) {
      p.hand.push_back(wall_.front());
      wall_.erase(wall_.begin());
    }
  }
  banker_ = seats_.empty() ? 0 : seats_.front().uid;
  int bankerDraw = 0;
  if (!players_.empty()) {
    // The banker's 14th tile is kept aside here because the sort below loses its place in the
    // hand; it goes into last_, where table() finds it again.
    bankerDraw = wall_.front();
    wall_.erase(wall_.begin());
    players_.front().hand.push_back(bankerDraw);
  }
  for (Player& p : players_) std::sort(p.hand.begin(), p.hand.end());
  number_ = 1;
  // The deal itself counts as action 1 and names the banker as the one to go on, so the first move
  // accepted is his (or one sent for him) with number 2.
  last_ = Value::map({{"number", 1},
                      {"uid", banker_},
                      {"action", toInt(MjAction::kGameStart)},
                      {"cards", Value::list({bankerDraw})},
                      {"nextUids", Value::list({banker_})}});
}

std::vector<std::int64_t> LoopbackTable::humans() const {
  std::vector<std::int64_t> out;
  for (const Seat& s : seats_) {
    if (!s.robot) out.push_back(s.uid);
  }
  return out;
}

int LoopbackTable::indexOf(std::int64_t uid) const {
  for (std::size_t i = 0; i < seats_.size(); ++i) {
    if (seats_[i].uid == uid) return static_cast<int>(i);
  }
  return -1;
}

bool LoopbackTable::isSeated(std::int64_t uid) const { return indexOf(uid) >= 0; }

// Sorts a copy, because the stored hand is in order only after the deal: takeTile() appends later
// draws at the end. An unknown uid gives an empty hand.
std::vector<int> LoopbackTable::handOf(std::int64_t uid) const {
  const int i = indexOf(uid);
  if (i < 0) return {};
  std::vector<int> hand = players_[static_cast<std::size_t>(i)].hand;
  std::sort(hand.begin(), hand.end());
  return hand;
}

// An exposed triplet that grows into a kong counts once, since apply() rewrites that meld instead
// of adding another.
int LoopbackTable::kongsOf(std::int64_t uid) const {
  const int i = indexOf(uid);
  if (i < 0) return 0;
  int kongs = 0;
  for (const Value& pair : players_[static_cast<std::size_t>(i)].pairs.items()) {
    const int c = pair["action"].asInt32();
    if (c == toInt(MjAction::kChowGang) || c == toInt(MjAction::kMingGang) || c == toInt(MjAction::kAnGang)) ++kongs;
  }
  return kongs;
}

// Builds a full snapshot for a client that enters or returns. handList carries the real tiles of
// each seat, and position counts from 1 while the indexes here count from 0.
Value LoopbackTable::table() const {
  Value players = Value::list();
  Value cards = Value::list();
  for (std::size_t i = 0; i < seats_.size(); ++i) {
    const Seat& s = seats_[i];
    const Player& p = players_[i];
    players.push(Value::map({{"uid", s.uid},
                             {"nickname", s.nickname},
                             {"sex", s.sex},
                             {"lv", s.level},
                             {"gold", s.gold},
                             {"isRobot", s.robot},
                             {"ready", true},
                             {"online", true},
                             {"position", static_cast<std::int64_t>(i + 1)}}));
    std::vector<int> hand = p.hand;
    std::sort(hand.begin(), hand.end());
    Value entry = Value::map({{"uid", s.uid},
                              {"host", false},
                              {"ready", true},
                              {"ting", false},
                              {"isRobot", s.robot},
                              {"handList", intList(hand)},
                              {"outList", p.outs},
                              {"pairList", p.pairs},
                              {"position", static_cast<std::int64_t>(i + 1)}});
    // Only before the first move does last_ still hold the dealt 14th tile; later its cards belong
    // to some other action.
    if (s.uid == banker_ && number_ == 1 && !hand.empty()) entry.set("draw", firstTile(last_));
    cards.push(std::move(entry));
  }
  Value t = Value::map({{"bid", banker_},
                        {"status", ended_ ? kSeatEnd : kSeatPlaying},
                        {"room", Value::map({{"hall", room_.hallId},
                                             {"room", room_.roomId},
                                             {"playerCount", static_cast<std::int64_t>(seats_.size())},
                                             {"gameType", room_.gameType},
                                             {"base", room_.base},
                                             {"fee", room_.fee},
                                             {"actionTime", room_.actionTime}})},
                        {"gameId", gameId_},
                        {"players", std::move(players)},
                        {"playerCards", std::move(cards)},
                        {"lastAction", last_},
                        {"needDeal", number_ == 1}});
  // exLast_ is first filled when apply() moves the opening action into it.
  if (exLast_.isMap()) t.set("exLastAction", exLast_);
  return t;
}

// Takes one player's answer to last_. A refusal sets a code and changes nothing; an accepted
// answer that still waits for others comes back with applied empty. Otherwise applied lists what
// happened, in order, which can be more than one action.
LoopbackTable::Outcome LoopbackTable::request(std::int64_t fromUid, const Value& req) {
  Outcome out;
  if (ended_) {
    out.code = NetCode::SEAT::SEAT_NOT_START;
    return out;
  }
  const std::int64_t uid = req["uid"].asInt();
  const int who = indexOf(uid);
  const int sender = indexOf(fromUid);
  // A client sends its own player's moves, and the computer players' when its client drives them.
  if (who < 0 || sender < 0 || seats_[static_cast<std::size_t>(sender)].robot ||
      (uid != fromUid && !seats_[static_cast<std::size_t>(who)].robot)) {
    out.code = NetCode::SEAT::ACTION_FAILURE;
    return out;
  }
  // number_ grows only in apply(), so players answering the same discard send the same number.
  // After action 7 each of them sends 8; an 8 that arrives once action 8 has been applied is
  // refused.
  if (req["number"].asInt() != number_ + 1) {
    out.code = NetCode::SEAT::SEAT_NUMBER_ERROR;
    return out;
  }
  if (!contains(nextUidsOf(last_), uid)) {
    out.code = NetCode::SEAT::ACTION_FAILURE;
    return out;
  }
  // A second answer from the same seat before the claims settle replaces the first.
  pending_[static_cast<std::size_t>(who)] = req;
  std::optional<Value> chosen = settleClaims();
  // Settling may need no more answers although nobody claimed: everybody passed, and the next
  // player draws.
  if (!chosen && std::all_of(pending_.begin(), pending_.end(),
                             [&](const std::optional<Value>& p) { return !p || code(*p) == toInt(MjAction::kPass); })) {
    // settleClaims() returns nothing both while it waits and when everybody passed, so the two are
    // told apart here. With three candidates and two passes the table waits; the third pass makes
    // the player after the last actor draw.
    const std::vector<std::int64_t> candidates = nextUidsOf(last_);
    bool allAnswered = true;
    for (std::int64_t c : candidates) allAnswered = allAnswered && pending_[static_cast<std::size_t>(indexOf(c))];
    if (allAnswered) chosen = nextDrawAfter(last_["uid"].asInt());
  }
  while (chosen) {
    Value applied = apply(std::move(*chosen));
    chosen.reset();
    out.applied.push_back(applied);
    const int c = code(applied);
    if (isWin(c)) {
      ended_ = true;
      out.settle = settlement(applied);
      break;
    }
    // apply() empties the cards of a draw that found no tile. The hand then ends without a winner,
    // and settlement() lists the seats with no gold moved.
    if (isDraw(c) && firstTile(applied) == 0) {
      ended_ = true;
      out.flow = true;
      out.settle = settlement(Value());
      break;
    }
    // A discard nobody may answer (the client names the next player for his draw, so only an
    // odd list is empty) goes on with the next player's draw.
    if ((c == toInt(MjAction::kDiscard) || c == toInt(MjAction::kTing)) && nextUidsOf(applied).empty()) {
      chosen = nextDrawAfter(applied["uid"].asInt());
    }
  }
  return out;
}

// Returns the answer that prevails, or nothing while a needed answer is missing or when nobody
// claimed. It can decide before everyone has answered, because a claim waits only for the uids in
// its competeUids.
std::optional<Value> LoopbackTable::settleClaims() {
  // The candidates in the order the last action names them.
  std::vector<std::int64_t> candidates = nextUidsOf(last_);
  // Passes and claims narrow the candidates, in seat order. Say players 2, 3 and 4 may answer and
  // 3 claims with competeUids [4]: 2 is dropped unheard and 4 is awaited. If 4 passes, 3 is left
  // alone and gets the tile. The last candidate is never dropped here; his answer is read below.
  for (std::size_t i = 0; i < seats_.size() && candidates.size() > 1; ++i) {
    const std::int64_t uid = seats_[i].uid;
    if (!contains(candidates, uid) || !pending_[i]) continue;
    const Value& choice = *pending_[i];
    if (code(choice) == toInt(MjAction::kPass)) {
      candidates.erase(std::remove(candidates.begin(), candidates.end(), uid), candidates.end());
      continue;
    }
    const std::vector<std::int64_t> rivals = uidList(choice["competeUids"]);
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [&](std::int64_t c) { return c != uid && !contains(rivals, c); }),
                     candidates.end());
  }
  if (candidates.empty()) return std::nullopt;
  int best = -1;
  std::vector<const Value*> kept;
  for (std::int64_t c : candidates) {
    const auto& p = pending_[static_cast<std::size_t>(indexOf(c))];
    if (!p) return std::nullopt;  // still waiting for this one
    if (code(*p) == toInt(MjAction::kPass)) continue;
    // Priority is the numeric value of the action code, so the order of the MjAction values
    // decides who gets a tile. Renumbering them would change the outcome of rival claims.
    if (code(*p) > best) {
      best = code(*p);
      kept.clear();
    }
    if (code(*p) == best) kept.push_back(&*p);
  }
  if (kept.empty()) return std::nullopt;
  // Equal claims other than wins go to the candidate named first in the last action. The answer is
  // copied because kept points into pending_, which apply() clears.
  Value chosen = *kept.front();
  chosen.erase("competeUids");
  if (isWin(best)) {
    // Several players may win on one tile. Each win becomes an entry with its own uid, by which
    // settlement() finds the winner; with more than one, the action's single uid is dropped.
    Value huList = Value::list();
    for (const Value* k : kept) {
      if ((*k)["hu"].isMap()) {
        Value hu = (*k)["hu"];
        if (!hu["uid"].isNumber()) hu.set("uid", (*k)["uid"]);
        huList.push(std::move(hu));
      }
    }
    chosen.set("huList", std::move(huList));
    chosen.erase("hu");
    if (kept.size() > 1) chosen.erase("uid");
  }
  return chosen;
}

// Takes the wanted tile if the wall still has it, otherwise the front one. Zero means the wall is
// empty.
int LoopbackTable::drawFromWall(int wanted) {
  if (wall_.empty()) return 0;
  auto it = wanted > 0 ? std::find(wall_.begin(), wall_.end(), wanted) : wall_.end();
  if (it == wall_.end()) it = wall_.begin();
  const int tile = *it;
  wall_.erase(it);
  return tile;
}

// Seats go round in order: with four, the player after index 3 is (3 + 1) % 4 = 0. The tile 0 asks
// drawFromWall() for whatever comes next.
Value LoopbackTable::nextDrawAfter(std::int64_t uid) {
  const int i = std::max(0, indexOf(uid));
  const std::int64_t next = seats_[(static_cast<std::size_t>(i) + 1) % seats_.size()].uid;
  return Value::map({{"uid", next},
                     {"action", toInt(MjAction::kDraw)},
                     {"cards", Value::list({0})},
                     {"fromUid", uid},
                     {"nextUids", Value::list({next})}});
}

void LoopbackTable::takeTile(std::int64_t uid, int tile) {
  const int i = indexOf(uid);
  if (i >= 0 && tile > 0) players_[static_cast<std::size_t>(i)].hand.push_back(tile);
}

// Moves the tiles an action calls for and makes it the last action; wins and other actions without
// a branch move none. The branches read last_ as the action being answered, so it may be replaced
// only after them.
Value LoopbackTable::apply(Value action) {
  const int c = code(action);
  const std::int64_t uid = action["uid"].asInt();
  const int i = indexOf(uid);
  Player* p = i >= 0 ? &players_[static_cast<std::size_t>(i)] : nullptr;
  if (isDraw(c)) {
    const int tile = drawFromWall(firstTile(action));
    // The requested tile gives way to the one really drawn, so the returned action and last_ show
    // what entered the hand.
    action.set("cards", tile > 0 ? Value::list({tile}) : Value::list());
    takeTile(uid, tile);
  } else if ((c == toInt(MjAction::kDiscard) || c == toInt(MjAction::kTing)) && p) {
    const int tile = firstTile(action);
    removeOne(p->hand, tile);
    const bool afterKong = code(last_) == toInt(MjAction::kGangDraw) && last_["uid"].asInt() == uid;
    p->outs.push(Value::map({{"card", tile}, {"status", afterKong ? kDiscardAfterKong : 0}}));
  } else if ((c == toInt(MjAction::kChow) || c == toInt(MjAction::kPeng) || c == toInt(MjAction::kChowGang)) && p) {
    // The claimed tile leaves the discarder's row, as it now lies in the claimer's meld.
    const int claimed = firstTile(last_);
    const int from = indexOf(last_["uid"].asInt());
    if (from >= 0) {
      Value::List& outs = players_[static_cast<std::size_t>(from)].outs.mutableItems();
      if (!outs.empty() && outs.back()["card"].asInt32() == claimed) outs.pop_back();
    }
    // The action lists the whole meld, but one tile came from the discard and must not be taken
    // from the hand. Claiming a 4 for 3, 4, 5 removes 3 and 5; claiming a 5 for a triplet removes
    // two 5s.
    bool claimedLeft = true;
    for (const Value& t : action["cards"].items()) {
      if (claimedLeft && t.asInt32() == claimed) {
        claimedLeft = false;
        continue;
      }
      removeOne(p->hand, t.asInt32());
    }
    p->pairs.push(
        Value::map({{"action", c}, {"cards", action["cards"]}, {"uid", uid}, {"fromUid", last_["uid"].asInt()}}));
  } else if (c == toInt(MjAction::kMingGang) && p) {
    const int tile = firstTile(action);
    removeOne(p->hand, tile);
    // The fourth tile joins the existing triplet in place, so the meld keeps its position and its
    // original fromUid.
    for (Value& pair : p->pairs.mutableItems()) {
      if (pair["action"].asInt32() == toInt(MjAction::kPeng) && firstTile(pair) == tile) {
        pair.set("action", c);
        pair.set("cards", Value::list({tile, tile, tile, tile}));
      }
    }
  } else if (c == toInt(MjAction::kAnGang) && p) {
    for (const Value& t : action["cards"].items()) removeOne(p->hand, t.asInt32());
    // All four tiles come from the player's own hand, so fromUid is 0.
    p->pairs.push(Value::map({{"action", c}, {"cards", action["cards"]}, {"uid", uid}, {"fromUid", 0}}));
  }
  ++number_;
  action.set("number", number_);
  // The old action has to be moved out before last_ is overwritten.
  exLast_ = std::move(last_);
  last_ = action;
  // These answers were meant for the previous action; left in place, they would count as replies
  // to the new one.
  for (auto& answer : pending_) answer.reset();
  return action;
}

// Moves gold between the seats for each win and reports the new balances. It changes seats_, so it
// must run once per hand; request() ensures that by setting ended_, which refuses later moves.
Value LoopbackTable::settlement(const Value& winAction) {
  std::vector<std::int64_t> delta(seats_.size(), 0);
  std::vector<Value> wins;
  if (winAction["huList"].isList() && !winAction["huList"].empty()) {
    for (const Value& w : winAction["huList"].items()) wins.push_back(w);
  } else if (winAction["hu"].isMap()) {
    wins.push_back(winAction["hu"]);
  }
  for (const Value& w : wins) {
    const int winner = indexOf(w["uid"].isNumber() ? w["uid"].asInt() : winAction["uid"].asInt());
    if (winner < 0) continue;
    const std::int64_t from = w["fromUid"].isNumber() ? w["fromUid"].asInt() : winAction["fromUid"].asInt();
    // A win is worth at least one point: 8 points at base 100 make 800 from each payer, and a
    // missing allPoint counts as 1.
    const std::int64_t amount = std::max<std::int64_t>(1, w["allPoint"].asInt(1)) * room_.base;
    for (std::size_t j = 0; j < seats_.size(); ++j) {
      if (static_cast<int>(j) == winner) continue;
      // A fromUid names the one player who pays; with 0 everyone but the winner pays the full
      // amount.
      if (from != 0 && seats_[j].uid != from) continue;
      // Nobody pays more than he has left, counting earlier wins of this hand. With 500 gold and
      // two wins of 300 against him, the first winner gets 300 and the second 200, so the order of
      // wins matters.
      const std::int64_t paid = std::min(amount, std::max<std::int64_t>(0, seats_[j].gold + delta[j]));
      delta[j] -= paid;
      delta[static_cast<std::size_t>(winner)] += paid;
    }
  }
  Value rows = Value::list();
  for (std::size_t j = 0; j < seats_.size(); ++j) {
    seats_[j].gold += delta[j];
    rows.push(Value::map({{"uid", seats_[j].uid}, {"gold", seats_[j].gold}, {"deltaGold", delta[j]}}));
  }
  return Value::map({{"gameId", gameId_}, {"roomId", room_.roomId}, {"settles", std::move(rows)}});
}

}  // namespace mj::fakes
