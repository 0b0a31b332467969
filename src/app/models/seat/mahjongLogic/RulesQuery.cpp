#include "app/models/seat/mahjongLogic/RulesQuery.h"

#include <algorithm>
#include <optional>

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
      return code == 6 ? std::string("a chow meld lists its three tiles") : std::string("a pung or kong meld lists one tile");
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
    for (auto [key, flag] : {std::pair{"selfDrawn", &q.selfDrawn}, {"gangWin", &q.gangWin}, {"robbingGang", &q.robbingGang},
                             {"discardGangWin", &q.discardGangWin}, {"lastTile", &q.lastTile}})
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

}  // namespace

std::string answerFanLine(std::string_view line) {
  Query q;
  if (auto e = readQuery(line, true, q)) return errorLine(*e);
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

  const std::string noWin = fanAnswer({}, 0);
  switch (q.rules) {
    case Rules::GuoBiao: {
      GuoBiaoMjData d;
      if (!d.initWithTiles(analysed, held, q.win, q.melds.view(), f)) return noWin;
      return fanAnswer(d.getPointDataArr(), d.getAllPoint());
    }
    case Rules::RaVarav: {
      // A player still holding his void suit has no win.
      if (RaVaravMjHandData(analysed, q.lack).hasLack()) return noWin;
      RaVaravMjData d;
      if (!d.initWithTiles(analysed, held, q.win, q.melds.view(), f, q.lack)) return noWin;
      return fanAnswer(d.getPointDataArr(), d.getAllPoint());
    }
    case Rules::GuiYang: {
      GuiYangZhuoJiMjData d;
      if (!d.initWithTiles(analysed, held, q.win, q.melds.view(), f)) return noWin;
      return fanAnswer(d.getPointDataArr(), d.getAllPoint());
    }
  }
  return noWin;
}

std::string answerWaitsLine(std::string_view line) {
  Query q;
  if (auto e = readQuery(line, false, q)) return errorLine(*e);
  TileMask waits;
  switch (q.rules) {
    case Rules::GuoBiao: waits = GuoBiaoMjHandData(q.hand).getEnableWinMask(); break;
    case Rules::RaVarav: waits = RaVaravMjHandData(q.hand, q.lack).getEnableWinMask(); break;
    case Rules::GuiYang: waits = GuiYangZhuoJiMjHandData(q.hand).getEnableWinMask(); break;
  }
  Value list = Value::list();
  waits.forEach([&](int id) { list.push(Value(id)); });
  return Value::map({{"waits", list}}).toJson();
}

}  // namespace mj::rules_query
