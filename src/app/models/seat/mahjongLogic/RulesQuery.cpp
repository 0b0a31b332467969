#include "app/models/seat/mahjongLogic/RulesQuery.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

#include "app/models/seat/mahjongLogic/LogicLog.h"
#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjHandData.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjData.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravMjData.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravMjHandData.h"
#include "platform/value/Value.h"

namespace mj::rules_query {
namespace {

enum class Rules { GuoBiao, RaVarav, GuiYang };

struct Query {
  Rules rules = Rules::GuoBiao;
  TileCounts hand{};
  int handCount = 0;
  MeldList melds{};
  TileCounts all{};  // every tile of the hand, the melds and the win tile
  int win = 0;
  int lack = 0;
  bool selfDrawn = false, gangWin = false, robbingGang = false, discardGangWin = false, lastTile = false;
};

std::string errorLine(const std::string& message) { return Value::map({{"error", Value(message)}}).toJson(); }

// Reads a tile id of a hand (suits and honours; flowers are never held); the error text when it
// is not one. Each family then judges the tiles by its own rules.
std::optional<std::string> readTile(const Value& v, Rules, int& out) {
  if (!v.isInt()) return std::string("tile ids must be whole numbers");
  const std::int64_t id = v.asInt();
  if (id < 1 || id > kMaxTileId) return "unknown tile id " + std::to_string(id);
  if (id > CardIdConfig::ZI_BAI) return "tile " + std::to_string(id) + " is a flower, never held in a hand";
  out = static_cast<int>(id);
  return std::nullopt;
}

std::optional<std::string> readFlag(const Value& obj, std::string_view key, bool& out) {
  const Value& v = obj[key];
  if (v.isAbsent()) return std::nullopt;
  if (!v.isBool()) return std::string(key) + " must be true or false";
  out = v.asBool();
  return std::nullopt;
}

std::optional<std::string> readQuery(std::string_view line, bool withWin, Query& q) {
  std::string parseError;
  const auto parsed = Value::parseJson(line, &parseError);
  if (!parsed) return "bad JSON: " + parseError;
  const Value& obj = *parsed;
  if (!obj.isMap()) return std::string("a query is a JSON object");

  const std::string& rules = obj["rules"].str();
  if (rules == "guobiao") q.rules = Rules::GuoBiao;
  else if (rules == "ravarav") q.rules = Rules::RaVarav;
  else if (rules == "guiyang") q.rules = Rules::GuiYang;
  else return std::string("rules must be guobiao, ravarav or guiyang");

  const Value& melds = obj["melds"];
  if (!melds.isAbsent() && !melds.isList()) return std::string("melds must be a list");
  if (melds.size() > 4) return std::string("at most four melds");
  for (const Value& m : melds.items()) {
    if (!m.isMap()) return std::string("a meld is an object with action and cards");
    const Value& action = m["action"];
    const int code = action.isInt() ? action.asInt32() : 0;
    if (code < 6 || code > 10) return std::string("meld action must be 6, 7, 8, 9 or 10");
    const Value& cards = m["cards"];
    if (!cards.isList()) return std::string("meld cards must be a list");
    std::array<int, 3> ids{};
    const std::size_t need = code == 6 ? 3 : 1;
    if (cards.size() != need)
      return code == 6 ? std::string("a chow meld lists its three tiles")
                       : std::string("a pung or kong meld lists one tile");
    for (std::size_t i = 0; i < need; ++i)
      if (auto e = readTile(cards[i], q.rules, ids[i])) return e;
    std::optional<PairData> meld;
    if (code == 6) {
      std::array<int, 3> s = ids;
      std::sort(s.begin(), s.end());
      if (!(s[0] + 1 == s[1] && s[1] + 1 == s[2]) || !PairData::createShunzi(s[1]))
        return std::string("a chow meld needs three tiles in a run of one suit");
      meld = PairData(MjPairType::kChow, ids);
    } else {
      meld = PairData(static_cast<MjPairType>(code), std::span<const int>(ids.data(), 1));
    }
    const PairTiles tiles = meld->getAllCardData();
    for (auto id : tiles.view()) ++q.all[id];
    q.melds.push(*meld);
  }

  const Value& hand = obj["hand"];
  if (!hand.isList()) return std::string("hand must be a list of tile ids");
  for (const Value& v : hand.items()) {
    int id = 0;
    if (auto e = readTile(v, q.rules, id)) return e;
    ++q.hand[static_cast<std::size_t>(id)];
    ++q.all[static_cast<std::size_t>(id)];
    ++q.handCount;
  }
  const int expected = 13 - 3 * q.melds.size;
  if (q.handCount != expected)
    return "hand has " + std::to_string(q.handCount) + " tiles, expected " + std::to_string(expected) + " with " +
           std::to_string(q.melds.size) + " melds";

  if (withWin) {
    if (obj["win"].isAbsent()) return std::string("win must be a tile id");
    if (auto e = readTile(obj["win"], q.rules, q.win)) return e;
    ++q.all[static_cast<std::size_t>(q.win)];
    for (auto [key, flag] : {std::pair{"selfDrawn", &q.selfDrawn},
                             {"gangWin", &q.gangWin},
                             {"robbingGang", &q.robbingGang},
                             {"discardGangWin", &q.discardGangWin},
                             {"lastTile", &q.lastTile}})
      if (auto e = readFlag(obj, key, *flag)) return e;
  }
  for (int id = 1; id <= kMaxTileId; ++id)
    if (q.all[id] > 4) return "more than four copies of tile " + std::to_string(id);

  const Value& lack = obj["lack"];
  if (!lack.isAbsent()) {
    if (!lack.isInt() || lack.asInt() < 1 || lack.asInt() > 3) return std::string("lack must be 1, 2 or 3");
    q.lack = lack.asInt32();
  } else if (q.rules == Rules::RaVarav) {
    for (int suit = 1; suit <= 3 && q.lack == 0; ++suit) {
      bool held = false;
      for (int id = 1; id <= 27; ++id) held = held || (tile::typeOf(id) == suit && q.all[id] > 0);
      if (!held) q.lack = suit;
    }
  }
  return std::nullopt;
}

std::string fanAnswer(const PointList& points, std::int64_t total) {
  Value fans = Value::list();
  std::array<int, 48> order{};
  std::size_t distinct = 0;
  for (auto id : points.view()) {
    bool seen = false;
    for (std::size_t i = 0; i < distinct; ++i) seen = seen || order[i] == id;
    if (!seen) order[distinct++] = id;
  }
  for (std::size_t i = 0; i < distinct; ++i) fans.push(Value::list({Value(order[i]), Value(points.count(order[i]))}));
  return Value::map({{"fans", fans}, {"total", Value(total)}}).toJson();
}

// The scorers a run of fan queries keeps. A GuoBiao scorer's init sets everything it answers,
// and a failed one leaves no earlier win's patterns, so one serves every query of a run instead
// of a new one (some 800 bytes to clear) per query.
struct KeptScorers {
  GuoBiaoMjData guoBiao{};
};

// Scores the query with its family's scorer and, when the tiles win, hands the scorer to
// `take`, which reads what its caller wants of it: an answer line the patterns and the total, a
// timed round only the total and the count. No list is cleared and copied out per query for a
// caller that reads none (a cleared record of a win is some 120 bytes, stored by a string store).
template <class Take>
bool scoreFan(const Query& q, KeptScorers& kept, Take&& take) {
  TileCounts analysed = q.hand;
  ++analysed[static_cast<std::size_t>(q.win)];
  const TileCounts held = q.selfDrawn ? analysed : q.hand;

  WinFacts f;
  f.isSelfDraw = q.selfDrawn;
  if (q.rules == Rules::GuiYang) {
    if (q.robbingGang) f.isRobbingGangs = true;
    else if (q.discardGangWin) f.isDiscardGangWin = true;
    f.isWinLastCard = q.lastTile;
  } else {
    if (q.robbingGang) f.isRobbingGangs = true;
    else if (q.gangWin) f.isGangWin = true;
    else if (q.discardGangWin) f.isDiscardGangWin = true;
    if (q.lastTile) {
      if (q.selfDrawn) f.isSelfDrawLastCard = true;
      else f.isWinLastCardClaim = true;
    }
  }

  switch (q.rules) {
    case Rules::GuoBiao: {
      GuoBiaoMjData& d = kept.guoBiao;
      if (!d.initWithTiles(analysed, held, q.win, q.melds.view(), f)) return false;
      take(static_cast<const GuoBiaoMjData&>(d));
      return true;
    }
    case Rules::RaVarav: {
      // A player still holding his void suit has no win.
      if (RaVaravMjHandData(analysed, q.lack).hasLack()) return false;
      RaVaravMjData d;
      if (!d.initWithTiles(analysed, held, q.win, q.melds.view(), f, q.lack)) return false;
      take(static_cast<const RaVaravMjData&>(d));
      return true;
    }
    case Rules::GuiYang: {
      GuiYangZhuoJiMjData d;
      if (!d.initWithTiles(analysed, held, q.win, q.melds.view(), f)) return false;
      take(static_cast<const GuiYangZhuoJiMjData&>(d));
      return true;
    }
  }
  return false;
}

TileMask waitsOf(const Query& q) {
  switch (q.rules) {
    case Rules::GuoBiao: return GuoBiaoMjHandData(q.hand).getEnableWinMask();
    case Rules::RaVarav: return RaVaravMjHandData(q.hand, q.lack).getEnableWinMask();
    case Rules::GuiYang: return GuiYangZhuoJiMjHandData(q.hand).getEnableWinMask();
  }
  return {};
}

// Answers the parsed queries in turn, round after round, until `minSeconds` passed.
template <class Answer>
BenchResult timeQueries(const std::vector<Query>& queries, double minSeconds, Answer answer) {
  BenchResult result;
  if (queries.empty()) return result;
  // One round before the clock starts: the first answer builds the shared tables (some
  // milliseconds), which are not what is timed.
  std::uint64_t sink = 0;
  for (const Query& q : queries) sink += answer(q);
  result.untimedRoundSum = sink;
  // A query that does not win logs a line: once, in the round above; the rounds timed write
  // nothing, so that they time the rules alone.
  const LogicLogSilence quiet;
  const auto start = std::chrono::steady_clock::now();
  std::chrono::steady_clock::duration spent{};
  do {
    for (const Query& q : queries) sink += answer(q);
    result.hands += queries.size();
    spent = std::chrono::steady_clock::now() - start;
  } while (std::chrono::duration<double>(spent).count() < minSeconds);
  // The sum keeps the answers from being optimised away.
  static volatile std::uint64_t keep = 0;
  keep = keep + sink;
  result.nsPerHand = std::chrono::duration<double, std::nano>(spent).count() / static_cast<double>(result.hands);
  return result;
}

std::vector<Query> readQueries(const std::vector<std::string>& lines, bool withWin, std::size_t& refused) {
  std::vector<Query> out;
  out.reserve(lines.size());
  for (const std::string& line : lines) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    Query q;
    if (readQuery(line, withWin, q)) {
      ++refused;
      continue;
    }
    out.push_back(q);
  }
  return out;
}

}  // namespace

std::string answerFanLine(std::string_view line) {
  Query q;
  if (auto e = readQuery(line, true, q)) return errorLine(*e);
  KeptScorers scorers;
  PointList points;
  std::int64_t total = 0;
  const bool wins = scoreFan(q, scorers, [&](const auto& d) {
    points = d.getPointDataArr();
    total = d.getAllPoint();
  });
  return wins ? fanAnswer(points, total) : fanAnswer({}, 0);
}

std::string answerWaitsLine(std::string_view line) {
  Query q;
  if (auto e = readQuery(line, false, q)) return errorLine(*e);
  Value list = Value::list();
  waitsOf(q).forEach([&](int id) { list.push(Value(id)); });
  return Value::map({{"waits", list}}).toJson();
}

BenchResult benchFanLines(const std::vector<std::string>& lines, double minSeconds) {
  std::size_t refused = 0;
  const std::vector<Query> queries = readQueries(lines, true, refused);
  KeptScorers scorers;
  BenchResult r = timeQueries(queries, minSeconds, [&scorers](const Query& q) {
    // The total and the count of patterns, as an answer line would list them (0 for no win).
    std::uint64_t sum = 0;
    scoreFan(q, scorers,
             [&sum](const auto& d) { sum = static_cast<std::uint64_t>(d.getAllPoint()) + d.getPointDataArr().size; });
    return sum;
  });
  r.refused = refused;
  return r;
}

BenchResult benchWaitsLines(const std::vector<std::string>& lines, double minSeconds) {
  std::size_t refused = 0;
  const std::vector<Query> queries = readQueries(lines, false, refused);
  BenchResult r = timeQueries(queries, minSeconds, [](const Query& q) {
    std::uint64_t n = 0;
    waitsOf(q).forEach([&](int id) { n += static_cast<std::uint64_t>(id); });
    return n;
  });
  r.refused = refused;
  return r;
}

}  // namespace mj::rules_query
