// The loopback game service's shop and pay server, and its live operations beyond the daily
// features: activities, gift-package pushes, the ranked match and the mini-game list.
//
// An order names its goods the way the client's order ids are made: the desktop's pretend host
// makes "desktop_<time>_<goods>_<n>", the client's own ids are "<time>_<channel>_<uid>_<goods>_0".
// The pay server answers a query about such an order as paid (the pretend host only submits an
// order the player paid for) and delivers its goods once; an id of another form is an order it
// does not know (NO_FOUND_ORDER).
#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <map>
#include <random>
#include <sstream>

#include "app/network/NetCode.h"
#include "fakes/LoopbackGame.h"
#include "fakes/LoopbackValues.h"

namespace mj::fakes {
namespace {

constexpr int kPaid = 1;
constexpr int kNotPaid = 0;
constexpr std::int64_t kFragmentChestType = 72;
// The rewarded video of the shop's free gold: one ad position, one video unit.
constexpr std::int64_t kFreeGoldAdRecord = 9017;
constexpr std::int64_t kFreeGoldAdPosition = 17;
constexpr std::int64_t kFreeGoldAdGold = 10000;
constexpr std::int64_t kFreeGoldAdsADay = 5;
constexpr std::int64_t kVideoAdNo = 1;
constexpr std::int64_t kVideoAdType = 5;
constexpr std::int64_t kVideoAdFrame = 4;
constexpr std::int64_t kFirstEquipFragmentType = 50;
constexpr std::int64_t kLastEquipFragmentType = 55;
constexpr std::int64_t kEvent = 1;
constexpr std::int64_t kModel = 11;
constexpr std::int64_t kRound = 101;
// The match's halls (the blood-battle ones) and its cup rule in every room of them: a cup for a
// hand played, two more for a hand won.
constexpr std::array<std::int64_t, 2> kModelHalls{203, 206};
constexpr std::int64_t kCupsAHand = 1;
constexpr std::int64_t kCupsAWin = 2;

// The round's standings: the signed-up accounts that won cups, most cups first (the earlier
// account first on a tie), as (uid, cups).
std::vector<std::pair<std::int64_t, std::int64_t>> roundStandings(
    const std::map<std::int64_t, LoopbackAccount>& accounts) {
  std::vector<std::pair<std::int64_t, std::int64_t>> out;
  for (const auto& [uid, a] : accounts) {
    if (a.rankmatchRound == kRound && a.rankmatchCups > 0) out.emplace_back(uid, a.rankmatchCups);
  }
  std::stable_sort(out.begin(), out.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
  return out;
}

// The account's place in the round (1 is first), 0 when it holds none.
std::int64_t placeOf(const std::vector<std::pair<std::int64_t, std::int64_t>>& standings, std::int64_t uid) {
  for (std::size_t i = 0; i < standings.size(); ++i) {
    if (standings[i].first == uid) return static_cast<std::int64_t>(i + 1);
  }
  return 0;
}

// The account's ranked-match profile: the event, and for a signed-up account its model, round,
// cups and place, with the place just ahead (which the table's panel names as the target).
Value rankmatchProfileOf(const std::map<std::int64_t, LoopbackAccount>& accounts, const LoopbackAccount* a) {
  Value profile = Value::map({{"id", kEvent}});
  if (!a || a->rankmatchRound <= 0) return profile;
  profile.set("modelId", kModel);
  profile.set("roundId", a->rankmatchRound);
  profile.set("value", a->rankmatchCups);
  const auto standings = roundStandings(accounts);
  const std::int64_t place = placeOf(standings, a->uid);
  profile.set("rank", place);
  const std::int64_t ahead = place > 0 ? place - 1 : static_cast<std::int64_t>(standings.size());
  if (ahead > 0) {
    profile.set("previousRank", ahead);
    profile.set("previousValue", standings[static_cast<std::size_t>(ahead - 1)].second);
  }
  return profile;
}

std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, sep)) parts.push_back(part);
  return parts;
}

std::int64_t numberOf(const std::string& text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
  try {
    return std::stoll(text);
  } catch (...) { return 0; }
}

// The goods of an order id, 0 when the id is not of a known form.
std::int64_t goodsOfOrder(const std::string& orderId) {
  const std::vector<std::string> parts = split(orderId, '_');
  if (parts.size() == 4 && parts[0] == "desktop") return numberOf(parts[2]);
  if (parts.size() == 5 && parts[4] == "0") return numberOf(parts[3]);
  return 0;
}

std::string todayText(int plusDays = 0) {
  const std::time_t t = std::time(nullptr) + 8 * 3600 + plusDays * 86400;
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
  return buf;
}

}  // namespace

std::int64_t LoopbackGame::vipLevelOf(std::int64_t points) const {
  std::int64_t level = 0;
  for (const Value& row : vipLevels_.items()) {
    if (row["point"].isNumber() && points >= row["point"].asInt()) level = std::max(level, intOf(row["level"]));
  }
  return level;
}

const Value* LoopbackGame::goodsRow(std::int64_t goodsId) const {
  for (const Value& row : goods_.items()) {
    if (intOf(row["id"]) == goodsId) return &row;
  }
  return nullptr;
}

Value LoopbackGame::deliverOrder(LoopbackAccount& a, const std::string& orderId, std::int64_t goodsId, bool paid,
                                 const std::string& message) {
  const Value* goods = goodsRow(goodsId);
  Value order = Value::map({{"orderId", orderId}, {"status", paid ? kPaid : kNotPaid}, {"goodsId", goodsId}});
  if (goods) order.set("price", intOf((*goods)["rmb"]) * 100);
  if (!paid) {
    order.set("errMsg", message.empty() ? std::string("支付失败") : message);
    return order;
  }
  order.set("payname", "loopback");
  Value items = goods ? (*goods)["items"] : Value::list();
  if (!state_.deliveredOrders.count(orderId)) {
    state_.deliveredOrders.insert(orderId);
    if (goods && a.payCounts[goodsId] == 0 && (*goods)["firstItems"].isList()) {
      orderFirstItems_[orderId] = grantLocked(a, (*goods)["firstItems"]);
    }
    grantLocked(a, items);
    ++a.payCounts[goodsId];
    addTaskProgress(a, "purchase", 0, 1);
    // Every yuan paid gives ten noble points, as the purchase dialog promises.
    if (goods && (*goods)["rmb"].isNumber()) {
      const std::int64_t before = vipLevelOf(a.vipPoint);
      a.vipPoint += std::llround((*goods)["rmb"].asDouble() * 10);
      const std::int64_t level = vipLevelOf(a.vipPoint);
      pushTo(a.uid, "on_usr_vip",
             Value::map({{"uid", a.uid}, {"vipLevel", level}, {"vipPoint", a.vipPoint}, {"addlevel", level - before}}));
    }
    save();
  }
  order.set("items", items);
  // An answer that was lost leaves the next one to tell the whole award, the gift included.
  if (auto first = orderFirstItems_.find(orderId); first != orderFirstItems_.end())
    order.set("firstItems", first->second);
  return order;
}

void LoopbackGame::setPayServerAnswering(bool answering) { payServerAnswering_ = answering; }

std::optional<FakeHttpServer::GetAnswer> LoopbackGame::orderQuery(
    const std::multimap<std::string, std::string>& query) {
  if (!payServerAnswering_) return FakeHttpServer::GetAnswer{503, std::string()};
  auto idIt = query.find("orderId");
  auto uidIt = query.find("uid");
  if (idIt == query.end() || uidIt == query.end()) {
    return FakeHttpServer::GetAnswer{200, Value::map({{"code", NetCode::SHOP::NO_FOUND_ORDER}}).toJson()};
  }
  Lock lock(mutex_);
  LoopbackAccount* a = find(numberOf(uidIt->second));
  const std::int64_t goodsId = goodsOfOrder(idIt->second);
  // The pay server knows an order that a pay channel settled: the desktop's pretend host pays
  // every payment it starts, and a debug payment is settled by "shopping_test_pay_goods". An
  // order the client made itself and no channel ever saw (the debug unknown result) is unknown
  // here: answering it paid would grant goods nobody paid for.
  const bool settled = idIt->second.starts_with("desktop_") || state_.deliveredOrders.count(idIt->second) > 0;
  if (!a || goodsId <= 0 || !goodsRow(goodsId) || !settled) {
    return FakeHttpServer::GetAnswer{200, Value::map({{"code", NetCode::SHOP::NO_FOUND_ORDER}}).toJson()};
  }
  Value order = deliverOrder(*a, idIt->second, goodsId, true, std::string());
  return FakeHttpServer::GetAnswer{200, Value::map({{"code", kOk}, {"order", std::move(order)}}).toJson()};
}

void LoopbackGame::serveShop() {
  // The debug pay types: the result the client asks for, pushed as a pay channel's would be.
  respond("shopping_test_pay_goods", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    const std::string orderId = call.request["orderId"].asString();
    const std::int64_t goodsId = goodsOfOrder(orderId);
    if (!a || goodsId <= 0 || !s.goodsRow(goodsId)) return Value::map({{"code", NetCode::SHOP::NO_FOUND_ORDER}});
    const bool paid = call.request["status"].truthy();
    if (paid && !s.state_.deliveredOrders.count(orderId)) ++s.testPaymentsSettled_;
    Value order = s.deliverOrder(*a, orderId, goodsId, paid, call.request["resMsg"].asString());
    s.game_.pushTo(call.peer, "on_shop_order", Value::map({{"order", std::move(order)}}));
    return Value::map({{"code", kOk}});
  });
  respond("shopping_get_order", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    const std::string orderId = call.request["orderId"].asString();
    if (!a || !s.state_.deliveredOrders.count(orderId)) return Value::map({{"code", NetCode::SHOP::NO_FOUND_ORDER}});
    return Value::map({{"code", kOk}, {"order", s.deliverOrder(*a, orderId, goodsOfOrder(orderId), true, {})}});
  });
  respond("shopping_get_pay_record", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    const LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    Value shops = Value::list();
    for (const auto& [id, count] : a->payCounts) {
      shops.push(Value::map({{"id", id}, {"count", count}, {"lastPayTime", std::int64_t{0}}}));
    }
    return Value::map({{"code", kOk}, {"shops", std::move(shops)}});
  });
  // Goods priced in diamonds, and free goods (neither a money nor a diamond price). A free goods
  // is given once a day to an account: gold for nothing without a limit would let a player fill
  // any balance by tapping. A second claim on the same day is refused as already taken.
  respond("shopping_buy_goods", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    const std::int64_t goodsId = intOf(call.request["goodsId"]);
    const Value* goods = s.goodsRow(goodsId);
    if (!a || !goods) return Value::map({{"code", NetCode::SHOP::NO_FOUND_ORDER}});
    const bool free =
        intOf((*goods)["diamond"]) <= 0 && !((*goods)["rmb"].isNumber() && (*goods)["rmb"].asDouble() > 0);
    if (free) {
      s.rollDay(*a);
      if (!a->freeGoodsToday.insert(goodsId).second) return Value::map({{"code", NetCode::SHOP::ALREADY_GET_ORDER}});
      s.save();
      return Value::map({{"code", kOk}, {"items", s.grantLocked(*a, (*goods)["items"])}});
    }
    if (!(*goods)["diamond"].isNumber()) return Value::map({{"code", NetCode::SHOP::NO_FOUND_ORDER}});
    const std::int64_t price = intOf((*goods)["diamond"]);
    if (a->items[kDiamond] < price) return Value::map({{"code", NetCode::SEAT::LACK_OF_GOLD}});
    a->items[kDiamond] -= price;
    s.pushItems(*a, Value::list({Value::map({{"id", kDiamond}, {"count", a->items[kDiamond]}, {"add", -price}})}));
    s.addTaskProgress(*a, "purchase", 0, 1);
    return Value::map({{"code", kOk}, {"items", s.grantLocked(*a, (*goods)["items"])}});
  });
  // Using a bag item. A fragment chest opens to equipment fragments drawn at random, more pieces
  // the better the chest; an item the account does not hold (or not as many) is refused.
  respond("backpack_use_item", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    const std::int64_t id = intOf(call.request["id"]);
    const std::int64_t count = call.request["count"].isNumber() ? intOf(call.request["count"]) : 1;
    const Value* row = s.itemRow(id);
    if (!a || !row || count <= 0 || a->items[id] < count)
      return Value::map({{"code", NetCode::PACKAGE::PACKAGE_UNFOUND}});
    if (intOf((*row)["type"]) != kFragmentChestType) return Value::map({{"code", kOk}, {"items", Value::list()}});
    a->items[id] -= count;
    s.pushItems(*a, Value::list({Value::map({{"id", id}, {"count", a->items[id]}, {"add", -count}})}));
    return Value::map({{"code", kOk}, {"items", s.grantLocked(*a, s.openFragmentChests(*row, count))}});
  });
  // Selling pieces of a bag item: the pieces leave the bag and their worth in gold, at the item
  // table's price (not the one the client names), comes in. An item that cannot be sold, or is
  // not held in that number, is refused and nothing changes.
  respond("backpack_sale_item", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    const Value& item = call.request["item"];
    const std::int64_t id = intOf(item["id"]);
    const std::int64_t count = intOf(item["num"]);
    const Value* row = s.itemRow(id);
    const bool sellable = row && (*row)["enableSale"].truthy();
    if (!a || !sellable || count <= 0 || a->items[id] < count)
      return Value::map({{"code", NetCode::PACKAGE::PACKAGE_UNFOUND}});
    a->items[id] -= count;
    s.pushItems(*a, Value::list({Value::map({{"id", id}, {"count", a->items[id]}, {"add", -count}})}));
    const std::int64_t gold = intOf((*row)["price"]) * count;
    return Value::map(
        {{"code", kOk}, {"items", s.grantLocked(*a, Value::list({Value::map({{"id", kGold}, {"count", gold}})}))}});
  });
  // A timed item is sold whole: every piece held goes, at the table's price each.
  respond("backpack_sale_time_item", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    const std::int64_t id = intOf(call.request["item"]["id"]);
    const Value* row = s.itemRow(id);
    const bool sellable = row && (*row)["enableSale"].truthy();
    if (!a || !sellable || a->items[id] <= 0) return Value::map({{"code", NetCode::PACKAGE::PACKAGE_UNFOUND}});
    const std::int64_t count = a->items[id];
    a->items[id] = 0;
    s.pushItems(*a, Value::list({Value::map({{"id", id}, {"count", std::int64_t{0}}, {"add", -count}})}));
    const std::int64_t gold = intOf((*row)["price"]) * count;
    return Value::map(
        {{"code", kOk}, {"items", s.grantLocked(*a, Value::list({Value::map({{"id", kGold}, {"count", gold}})}))}});
  });
  respond("backpack_game_prop_use", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    if (LoopbackAccount* a = s.find(call.uid)) {
      s.addTaskProgress(*a, "prop", 0, 1);
      s.save();
    }
    return Value::map({{"code", kOk}});
  });
}

// ---- what the commerce switches open --------------------------------------------------------

std::int64_t LoopbackGame::itemCatalogueVersion() const {
  std::int64_t newest = 0;
  for (const Value& row : items_.items()) newest = std::max(newest, intOf(row["ver"]));
  return newest;
}

void LoopbackGame::serveSwitchedOffers() {
  // The gift packages a table offers (package 35, the table props' own, at every table); the
  // client leaves it out while table props are off.
  respond("seat_get_package_list", [](LoopbackGame&, const Call&) -> std::optional<Value> {
    return Value::map({{"code", kOk}, {"packageIds", Value::list({std::int64_t{35}})}});
  });
  // The coupon package, once per account; asked for again after it was claimed, there is none.
  respond("backpack_query_coupon", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    const LoopbackAccount* a = s.find(call.uid);
    if (!a || a->couponPackageTaken) return Value::map({{"code", NetCode::PACKAGE::PACKAGE_UNFOUND}});
    const std::int64_t threeDays = 3 * 86400;
    return Value::map({{"code", kOk},
                       {"id", kCouponPackageId},
                       {"couponTime", static_cast<std::int64_t>(std::time(nullptr)) + threeDays},
                       {"items", Value::list({Value::map({{"id", kCouponPackageCoupon}, {"count", std::int64_t{1}}})})},
                       {"showWayTypes", Value::list({std::int64_t{1}, std::int64_t{2}})}});
  });
  respond("backpack_get_coupon", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a || a->couponPackageTaken || intOf(call.request["id"]) != kCouponPackageId) {
      return Value::map({{"code", NetCode::PACKAGE::PACKAGE_UNFOUND}});
    }
    a->couponPackageTaken = true;
    const Value coupon = Value::list({Value::map({{"id", kCouponPackageCoupon}, {"count", std::int64_t{1}}})});
    return Value::map({{"code", kOk}, {"items", s.grantLocked(*a, coupon)}});
  });
  // The shop's free package, once a day: gold and a gold-doubling prop.
  respond("shopping_get_free_package_award", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    s.rollDay(*a);
    if (a->freePackageToday) return Value::map({{"code", NetCode::USR::FREE_PACKAGE_ALREADY_GET}});
    a->freePackageToday = true;
    const Value award = Value::list({Value::map({{"id", kGold}, {"count", kFreePackageGold}}),
                                     Value::map({{"id", kUpdatedItemId}, {"count", std::int64_t{1}}})});
    return Value::map({{"code", kOk}, {"items", s.grantLocked(*a, award)}});
  });
  // A prop bought with diamonds at the table and used at once: the diamonds go, the prop is
  // granted and spent in the same step, so only the diamonds change in the bag.
  respond("backpack_game_prop_pay_use", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    const std::int64_t id = intOf(call.request["id"]);
    const Value* goods = s.goodsRow(intOf(call.request["goodsId"]));
    if (!a || !goods || !(*goods)["diamond"].isNumber()) return Value::map({{"code", NetCode::SHOP::NO_FOUND_ORDER}});
    const std::int64_t price = intOf((*goods)["diamond"]);
    if (a->items[kDiamond] < price) return Value::map({{"code", NetCode::SEAT::LACK_OF_GOLD}});
    a->items[kDiamond] -= price;
    s.pushItems(*a, Value::list({Value::map({{"id", kDiamond}, {"count", a->items[kDiamond]}, {"add", -price}})}));
    s.addTaskProgress(*a, "prop", 0, 1);
    s.save();
    return Value::map({{"code", kOk}, {"items", Value::list({Value::map({{"id", id}, {"count", std::int64_t{1}}})})}});
  });
  // Item rows newer than the version the client holds.
  respond("backpack_get_config", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    const std::int64_t held = intOf(call.request["ver"]);
    Value rows = Value::list();
    for (const Value& row : s.items_.items()) {
      if (intOf(row["ver"]) > held) rows.push(row);
    }
    return Value::map({{"code", kOk}, {"list", std::move(rows)}, {"ver", s.itemCatalogueVersion()}});
  });
}

const Value* LoopbackGame::itemRow(std::int64_t itemId) const {
  for (const Value& row : items_.items()) {
    if (intOf(row["id"]) == itemId) return &row;
  }
  return nullptr;
}

Value LoopbackGame::openFragmentChests(const Value& chest, std::int64_t chests) {
  // Equipment fragments: hand skins, rings, tattoos, manuals, table cloths and tile backs.
  std::vector<std::int64_t> kinds;
  for (const Value& row : items_.items()) {
    const std::int64_t type = intOf(row["type"]);
    if (type >= kFirstEquipFragmentType && type <= kLastEquipFragmentType && row["enableHe"].truthy()) {
      kinds.push_back(intOf(row["id"]));
    }
  }
  if (kinds.empty()) return Value::list();
  // Five pieces from the plainest chest, twice as many a quality up.
  const std::int64_t quality = std::clamp<std::int64_t>(intOf(chest["qa"]), 2, 5);
  const std::int64_t pieces = std::int64_t{5} << (quality - 2);
  std::map<std::int64_t, std::int64_t> drawn;
  std::uniform_int_distribution<std::size_t> pick(0, kinds.size() - 1);
  for (std::int64_t i = 0; i < chests; ++i) drawn[kinds[pick(chestDraws_)]] += pieces;
  Value items = Value::list();
  for (const auto& [fragment, n] : drawn) items.push(Value::map({{"id", fragment}, {"count", n}}));
  return items;
}

int LoopbackGame::testPaymentsSettled() const {
  Lock lock(mutex_);
  return testPaymentsSettled_;
}

// ---- activities, packages, ranked match, mini-game ----------------------------------------------

void LoopbackGame::pushPackage(std::int64_t uid, const Value& package) {
  Lock lock(mutex_);
  game_.pushTo(peerOf(uid), "on_package_trigger", Value::map({{"packageInfo", Value::list({package})}}));
}

void LoopbackGame::pushActivity(const Value& row) {
  Lock lock(mutex_);
  activities_.push(row);
  game_.push("on_activity_add", Value::map({{"list", Value::list({row})}}));
}

Value LoopbackGame::adInfo(const LoopbackAccount& a) const {
  const std::int64_t left = std::max<std::int64_t>(0, kFreeGoldAdsADay - a.adAwardsToday);
  Value position = Value::map(
      {{"id", kFreeGoldAdRecord},
       {"positionId", kFreeGoldAdPosition},
       {"infoList",
        Value::list({Value::map({{"adNo", kVideoAdNo}, {"uiId", kVideoAdFrame}, {"weight", std::int64_t{100}}})})},
       {"items", Value::list({Value::map({{"id", std::int64_t{101}}, {"count", kFreeGoldAdGold}})})},
       {"awardTimes", left},
       {"lastAwardTime", a.lastAdAwardTime}});
  Value unit =
      Value::map({{"adNo", kVideoAdNo}, {"adId", "loopback-video"}, {"adType", kVideoAdType}, {"isShowLastAd", false}});
  return Value::map({{"code", kOk},
                     {"posList", Value::list({std::move(position)})},
                     {"adInfoList", Value::list({std::move(unit)})},
                     {"maxAwardTimes", kFreeGoldAdsADay},
                     {"awardedTimes", a.adAwardsToday}});
}

void LoopbackGame::serveActivities() {
  // Advertising: the shop's free-gold video, paid a few times a day.
  respond("advertisement_get_info_229", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    s.rollDay(*a);
    return s.adInfo(*a);
  });
  respond("advertisement_get_award_229", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    s.rollDay(*a);
    if (intOf(call.request["id"]) != kFreeGoldAdRecord)
      return Value::map({{"code", NetCode::PACKAGE::PACKAGE_UNFOUND}});
    if (a->adAwardsToday >= kFreeGoldAdsADay) return Value::map({{"code", NetCode::ACTIVITY::AWARD_ALREADY_GET}});
    ++a->adAwardsToday;
    a->lastAdAwardTime = static_cast<std::int64_t>(std::time(nullptr));
    Value items = s.grantLocked(*a, Value::list({Value::map({{"id", std::int64_t{101}}, {"count", kFreeGoldAdGold}})}));
    return Value::map({{"code", kOk}, {"items", std::move(items)}, {"lastAwardTime", a->lastAdAwardTime}});
  });
  respond("user_get_activity_list", [](LoopbackGame& s, const Call&) -> std::optional<Value> {
    Lock lock(s.mutex_);
    return Value::map({{"code", kOk}, {"list", s.activities_}, {"activitys", Value::list()}});
  });
  respond("minigame_get_gamelist", [](LoopbackGame&, const Call&) -> std::optional<Value> {
    Value game = Value::map({{"id", 202},
                             {"seq", std::int64_t{0}},
                             {"settleCount", std::int64_t{0}},
                             {"newPlayerCount", std::int64_t{3}},
                             {"playdesc", "用炮台击中奖品即可获得金币。"}});
    return Value::map({{"code", kOk}, {"games", Value::list({std::move(game)})}});
  });

  // One ranked-match event shown from yesterday to a week ahead, with one model over the
  // blood-battle halls and today's round, open all day. Its home-button picture and its title
  // are pictures the icon server serves (drawn as res/loopback/icon_img/NAME): without the
  // button's picture the client lists none of the event's matches.
  respond("rankmatch_get_info_config", [](LoopbackGame&, const Call&) -> std::optional<Value> {
    return Value::map({{"code", kOk},
                       {"data", Value::map({{"id", kEvent},
                                            {"showStartTime", todayText(-1) + " 00:00:00"},
                                            {"showEndTime", todayText(7) + " 23:59:59"},
                                            {"name", "雀神争霸赛"},
                                            {"icon", "icon_yhf_event_home.png"},
                                            {"titleIcon", "icon_yhf_event_title.png"},
                                            {"rule", "在比赛场次中对局赢取奖杯，按奖杯数排名。"},
                                            {"redPointMsg", "比赛进行中"},
                                            {"config", "event-1"}})}});
  });
  respond("rankmatch_get_model_list_config", [](LoopbackGame&, const Call&) -> std::optional<Value> {
    Value model = Value::map({{"id", kModel},
                              {"seq", 1},
                              {"title", "血战争霸"},
                              {"subTitle", "每日赛"},
                              {"desc", "血流成河、血战到底对局赢奖杯"},
                              {"rule", "每局获得奖杯，赢牌额外奖励。"},
                              {"type", 1},
                              {"config", "model-11"},
                              {"hallIds", Value::list({kModelHalls[0], kModelHalls[1]})},
                              {"popTime", Value::list({0, 0})}});
    return Value::map({{"code", kOk}, {"list", Value::list({std::move(model)})}});
  });
  respond("rankmatch_get_round_list_config", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    const LoopbackAccount* a = s.find(call.uid);
    const bool signedUp = a && a->rankmatchRound == kRound;
    Value round = Value::map({{"id", kRound},
                              {"date", todayText()},
                              {"startTime", "00:00:00"},
                              {"endTime", "23:59:59"},
                              {"title", "今日赛"},
                              {"valueFormat", "%d杯"},
                              {"config", "round-101"},
                              {"rank", signedUp ? placeOf(roundStandings(s.state_.accounts), a->uid) : 0},
                              {"value", signedUp ? a->rankmatchCups : 0},
                              {"hasAward", true},
                              {"awardName", "金币"}});
    Value total = round;
    total.set("id", kRound + 1);
    total.set("title", "总排名");
    return Value::map({{"code", kOk}, {"list", Value::list({std::move(round)})}, {"total", std::move(total)}});
  });
  respond("rankmatch_get_rank_config", [](LoopbackGame&, const Call&) -> std::optional<Value> {
    Value band = Value::map({{"min", 1},
                             {"max", 10},
                             {"awardName", "10000金币"},
                             {"awardIcon", "icon_item_b_101.png"},
                             {"items", Value::list({Value::map({{"id", 101}, {"count", 10000}})})}});
    return Value::map({{"code", kOk}, {"list", Value::list({std::move(band)})}});
  });
  respond("rankmatch_get_rank_list", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    // The page asked for (ten places from startRank when not told), and when asked for it the
    // asker's own place and cups, which the page's own bar shows.
    const auto standings = roundStandings(s.state_.accounts);
    const std::int64_t from = std::max<std::int64_t>(1, intOf(call.request["startRank"]));
    const std::int64_t askedTo = intOf(call.request["endRank"]);
    const std::int64_t to = askedTo >= from ? askedTo : from + 9;
    Value rows = Value::list();
    for (std::int64_t rank = from; rank <= to && rank <= static_cast<std::int64_t>(standings.size()); ++rank) {
      const auto& [uid, cups] = standings[static_cast<std::size_t>(rank - 1)];
      const LoopbackAccount& a = s.state_.accounts.at(uid);
      rows.push(Value::map({{"rank", rank}, {"value", cups}, {"uid", uid}, {"nickname", a.nickname}, {"lv", a.level}}));
    }
    Value answer = Value::map(
        {{"code", kOk}, {"list", std::move(rows)}, {"hasMore", to < static_cast<std::int64_t>(standings.size())}});
    if (call.request["getSelf"].truthy()) {
      const LoopbackAccount* a = s.find(call.uid);
      const bool signedUp = a && a->rankmatchRound == kRound;
      answer.set("rank", signedUp ? placeOf(standings, a->uid) : 0);
      answer.set("value", signedUp ? a->rankmatchCups : 0);
    }
    return answer;
  });
  respond("rankmatch_get_profile", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    return Value::map({{"code", kOk}, {"data", rankmatchProfileOf(s.state_.accounts, s.find(call.uid))}});
  });
  respond("rankmatch_sign_up", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    if (intOf(call.request["roundId"]) != kRound) return Value::map({{"code", NetCode::SEAT::NOT_ENTER}});
    if (a->rankmatchRound != kRound) a->rankmatchCups = 0;
    a->rankmatchRound = kRound;
    s.save();
    return Value::map({{"code", kOk}});
  });
  respond("rankmatch_get_room_config", [](LoopbackGame&, const Call&) -> std::optional<Value> {
    Value cups = Value::list();
    for (std::int64_t hall : kModelHalls) {
      for (std::int64_t level = 1; level <= 3; ++level) {
        cups.push(Value::map({{"roomId", hall * 100 + level}, {"point", kCupsAHand}, {"winPoint", kCupsAWin}}));
      }
    }
    return Value::map({{"code", kOk}, {"config", std::move(cups)}});
  });
}

void LoopbackGame::countRankmatchCups(LoopbackAccount& a, std::int64_t hallId, bool won) {
  if (a.rankmatchRound != kRound || std::find(kModelHalls.begin(), kModelHalls.end(), hallId) == kModelHalls.end())
    return;
  const std::int64_t cups = kCupsAHand + (won ? kCupsAWin : 0);
  a.rankmatchCups += cups;
  // The player hears of his new cups and place at once, so the table's panel and the match's
  // page need not wait for him to ask again.
  Value push = rankmatchProfileOf(state_.accounts, &a);
  push.set("point", kCupsAHand);
  push.set("winPoint", won ? kCupsAWin : 0);
  push.set("totalPoint", a.rankmatchCups);
  game_.pushTo(peerOf(a.uid), "on_rankmatch_profile_update", push);
}

}  // namespace mj::fakes
