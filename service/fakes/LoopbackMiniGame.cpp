/*
 * Answers the mini-game's socket messages for the loopback service and keeps a book for each
 * account of its shot sequence number, proven catches and net gold. The constructor restores the
 * books from the service's feature state, takes the award table and installs four handlers. A
 * settlement is checked entirely against that book and the best award rate before anything
 * changes; then the book is saved, and only after that does the account's gold move. Handlers and
 * test accessors share one Books object and take its mutex wherever they touch its changing state.
 */
#include "fakes/LoopbackMiniGame.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <map>

#include "app/configs/fromExcel/ExcelTable.h"
#include "fakes/LoopbackValues.h"

namespace mj::fakes {
namespace {

constexpr std::array<std::int64_t, 4> kPowers{200, 1000, 5000, 20000};
// The name the books are kept under with the service's state.
constexpr const char* kFeature = "minigame";

}  // namespace

// Each handler captures a shared_ptr to this, so the books stay valid for as long as the service
// can still call a handler, even after the LoopbackMiniGame object is gone.
struct LoopbackMiniGame::Books {
  struct Account {
    // The last sequence number booked, which equals the total of shots booked, since a settlement
    // may advance it only by its own shot count.
    std::int64_t seq = 0;
    std::int64_t catches = 0;
    std::int64_t net = 0;
  };
  mutable std::mutex mutex;
  LoopbackMiniGameOptions options;
  Value awards = Value::list();
  // The highest rate in the award table, which caps what a single shot can win. It stays 0 when no
  // award has a positive rate, and then a settlement claiming any gold is refused.
  std::int64_t bestRate = 0;
  std::int64_t worstRate = 0;
  bool listed = true;
  int refuseCode = 0;
  int refuseTimes = 0;
  bool loseNextAnswer = false;
  // This count and the next cover the current run only; toJson leaves them out, so they start at 0
  // after a restart.
  int booked = 0;
  int refused = 0;
  std::map<std::int64_t, Account> accounts;

  // The accounts' books as the service keeps them: [{uid, seq, catches, net}].
  Value toJson() const {
    // Takes no lock itself: the caller must hold the mutex, as the settle handler does.
    Value list = Value::list();
    for (const auto& [uid, a] : accounts) {
      list.push(Value::map({{"uid", uid}, {"seq", a.seq}, {"catches", a.catches}, {"net", a.net}}));
    }
    return Value::map({{"accounts", std::move(list)}});
  }
  void load(const Value& kept) {
    for (const Value& entry : kept["accounts"].items()) {
      const std::int64_t uid = intOf(entry["uid"]);
      // Asking for the game list without a login creates a book under uid 0, which may get saved
      // with the others; it is dropped here.
      if (uid > 0) accounts[uid] = {intOf(entry["seq"]), intOf(entry["catches"]), intOf(entry["net"])};
    }
  }
};

Value LoopbackMiniGame::shippedAwards() {
  const Value rows = excel::tableCopy("Game202GoodsConfig");
  Value awards = Value::list();
  auto add = [&](const Value& row) {
    Value award = Value::map();
    for (const char* field :
         {"id", "normalWeight", "newPlayerWeight", "normalOdds", "rate", "lianziId", "newPlayerOdds"}) {
      award.set(field, intOf(row[field]));
    }
    award.set("message", row["message"].asString());
    awards.push(std::move(award));
  };
  // The table may come as a list or as a map. For a map the key is ignored, as the row carries its
  // own id; anything else gives an empty award list.
  if (rows.isList()) {
    for (const Value& row : rows.items()) add(row);
  } else if (rows.isMap()) {
    for (const auto& [key, row] : rows.entries()) add(row);
  }
  return awards;
}

LoopbackMiniGame::LoopbackMiniGame(LoopbackGame& service, LoopbackMiniGameOptions options)
    : books_(std::make_shared<Books>()) {
  books_->options = std::move(options);
  // Needs no lock, because no handler that could reach the books is installed yet.
  books_->load(service.featureState(kFeature));
  // A list in the options replaces the shipped awards even when it is empty.
  books_->awards = books_->options.awards.isList() ? books_->options.awards : shippedAwards();
  for (const Value& award : books_->awards.items()) {
    const std::int64_t rate = intOf(award["rate"]);
    books_->bestRate = std::max(books_->bestRate, rate);
    if (rate > 0) books_->worstRate = books_->worstRate == 0 ? rate : std::min(books_->worstRate, rate);
  }
  std::shared_ptr<Books> books = books_;

  service.handle("minigame_get_gamelist",
                 [books](LoopbackGame&, const LoopbackGame::Call& call) -> std::optional<Value> {
                   std::lock_guard lock(books->mutex);
                   Value games = Value::list();
                   if (books->listed) {
                     // Indexing creates an empty book for a new uid, so a first-time player is
                     // told seq 0 and counts his shots from there.
                     const Books::Account& a = books->accounts[call.uid];
                     games.push(Value::map({{"id", kGameId},
                                            {"seq", a.seq},
                                            {"settleCount", a.catches},
                                            {"newPlayerCount", books->options.newPlayerCount},
                                            {"playdesc", books->options.playdesc}}));
                   }
                   return Value::map({{"code", kOk}, {"games", std::move(games)}});
                 });

  service.handle(
      "minigame_game202_get_config", [books](LoopbackGame&, const LoopbackGame::Call&) -> std::optional<Value> {
        std::lock_guard lock(books->mutex);
        if (!books->listed) return Value::map({{"code", kNotOpen}});
        return Value::map(
            {{"code", kOk}, {"awards", books->awards}, {"sysTime", static_cast<std::int64_t>(std::time(nullptr))}});
      });

  service.handle("minigame_game202_drop_config",
                 [books](LoopbackGame&, const LoopbackGame::Call&) -> std::optional<Value> {
                   return Value::map({{"code", kOk}, {"thythmList", Value::list()}});
                 });

  service.handle("minigame_game202_settle",
                 [books](LoopbackGame& s, const LoopbackGame::Call& call) -> std::optional<Value> {
                   std::unique_lock lock(books->mutex);
                   const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
                   // Every refusal carries the booked seq, so the client can see which shots the
                   // service already has.
                   auto answer = [&](int code) {
                     if (code != kOk) ++books->refused;
                     return Value::map({{"code", code}, {"seq", books->accounts[call.uid].seq}, {"sysTime", now}});
                   };
                   if (!books->listed || call.uid == 0) return answer(kNotOpen);
                   // Forced refusals are used up only by requests that pass the check above, and
                   // they leave the book untouched.
                   if (books->refuseTimes > 0) {
                     --books->refuseTimes;
                     return answer(books->refuseCode);
                   }
                   Books::Account& account = books->accounts[call.uid];
                   const Value& settles = call.request["settles"];
                   const std::int64_t seq = intOf(call.request["seq"]);
                   std::int64_t shots = 0;
                   std::int64_t net = 0;
                   std::int64_t catches = 0;
                   for (const Value& entry : settles.isList() ? settles.items() : Value::List{}) {
                     const std::int64_t base = intOf(entry["baseGold"]);
                     const std::int64_t count = intOf(entry["shotCount"]);
                     const std::int64_t gold = intOf(entry["gold"]);
                     const std::int64_t delta = intOf(entry["deltaGold"]);
                     const bool power = std::find(kPowers.begin(), kPowers.end(), base) != kPowers.end();
                     // The power test must come first: it rules out a base of 0 before the
                     // remainder is taken. For base 1000, 3 shots and 5000 gold, the delta must be
                     // 2000. One bad entry refuses the whole settlement, since the book is not yet
                     // changed.
                     if (!power || count < 0 || gold < 0 || gold % base != 0 || gold > count * base * books->bestRate ||
                         delta != gold - count * base) {
                       return answer(kWrongSeq);
                     }
                     shots += count;
                     net += delta;
                     // The fewest catches that can win this much: the service counts no more than it can prove.
                     if (gold > 0 && books->bestRate > 0)
                       catches += (gold + base * books->bestRate - 1) / (base * books->bestRate);
                   }
                   // With 40 booked, a settlement of 5 shots must say seq 45. Sent again, it
                   // differs from the book by 0 instead of 5 and is refused, so no shot is booked
                   // twice.
                   if (shots <= 0 || seq - account.seq != shots) return answer(kWrongSeq);
                   const std::int64_t uid = call.uid;
                   // Only the net of all entries must be covered: a loss of 1000 beside a win of
                   // 400 needs 600 gold.
                   if (net < 0 && s.itemCount(uid, kGoldItem) < -net) return answer(kNotEnough);
                   account.seq = seq;
                   account.catches += catches;
                   account.net += net;
                   ++books->booked;
                   const bool lose = books->loseNextAnswer;
                   // Cleared only by a settlement that was booked; refused ones leave the request
                   // standing.
                   books->loseNextAnswer = false;
                   // Kept before the gold moves: a restart on the data file never books these shots twice.
                   s.keepFeatureState(kFeature, books->toJson());
                   // The books are released before the service moves gold or closes a connection;
                   // nothing below reads them.
                   lock.unlock();
                   if (net < 0) s.spend(uid, kGoldItem, -net);
                   if (net > 0) s.grant(uid, Value::list({Value::map({{"id", kGoldItem}, {"count", net}})}));
                   if (lose) {
                     // Book and gold have already changed here, so the client loses only the
                     // answer, and sending the same settlement again gets kWrongSeq with the new
                     // seq.
                     s.game().closePeer(call.peer);
                     return std::nullopt;
                   }
                   return Value::map({{"code", kOk}, {"seq", seq}, {"sysTime", now}});
                 });
}

void LoopbackMiniGame::setListed(bool listed) {
  // Unlisting empties the game list and refuses config and settlements, but the books stay and
  // count on once it is listed again.
  std::lock_guard lock(books_->mutex);
  books_->listed = listed;
}

void LoopbackMiniGame::refuseSettlements(int code, int times) {
  // A new call replaces whatever was left of an earlier one; 0 times ends the refusals.
  std::lock_guard lock(books_->mutex);
  books_->refuseCode = code;
  books_->refuseTimes = times;
}

void LoopbackMiniGame::loseNextSettleAnswer() {
  std::lock_guard lock(books_->mutex);
  books_->loseNextAnswer = true;
}

std::int64_t LoopbackMiniGame::bookedSeq(std::int64_t uid) const {
  std::lock_guard lock(books_->mutex);
  // Looks up without indexing, so asking about an unknown uid gives 0 and adds no book.
  auto it = books_->accounts.find(uid);
  return it == books_->accounts.end() ? 0 : it->second.seq;
}

std::int64_t LoopbackMiniGame::catches(std::int64_t uid) const {
  std::lock_guard lock(books_->mutex);
  auto it = books_->accounts.find(uid);
  return it == books_->accounts.end() ? 0 : it->second.catches;
}

std::int64_t LoopbackMiniGame::bookedNet(std::int64_t uid) const {
  std::lock_guard lock(books_->mutex);
  auto it = books_->accounts.find(uid);
  return it == books_->accounts.end() ? 0 : it->second.net;
}

int LoopbackMiniGame::settlementsBooked() const {
  std::lock_guard lock(books_->mutex);
  return books_->booked;
}

int LoopbackMiniGame::settlementsRefused() const {
  std::lock_guard lock(books_->mutex);
  return books_->refused;
}

}  // namespace mj::fakes
