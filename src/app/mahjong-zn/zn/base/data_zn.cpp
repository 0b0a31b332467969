// data_zn: the snapshot, the operation loop and the handlers of doubling, winning, discarding and
// passing, the counting and control-win tests they share, the void suit, the logs and the draw
// toast. Card evaluation, the draw and the meld handlers are in their own files.
#include "app/mahjong-zn/zn/base/data_zn.h"

#include <cstdio>

#include "app/configs/fromExcel/WeightedPick.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/utils/util_operate.h"
#include "app/mahjong-zn/utils/util_zn_game.h"
#include "app/mahjong-zn/utils/util_zn_player.h"
#include "app/mahjong-zn/zn/manager_zn.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatPlayerCardsData.h"

namespace mj::zn {
namespace {

namespace OS = OPERATE_STATUS;

bool isDoubleRecord(const ZnOperateRecord& r) { return util_operate::isDouble(r.status); }
bool isWinRecord(const ZnOperateRecord& r) { return util_operate::isWin(r.status); }
bool isGangRecord(const ZnOperateRecord& r) { return util_operate::isGang(r.status); }
bool isTingRecord(const ZnOperateRecord& r) { return data_zn::hasTing(r); }
bool isPengRecord(const ZnOperateRecord& r) { return util_operate::isPeng(r.status); }
bool isChiRecord(const ZnOperateRecord& r) { return util_operate::isChi(r.status); }
bool isDiscardRecord(const ZnOperateRecord& r) { return util_operate::isDiscard(r.status); }
bool isPassRecord(const ZnOperateRecord& r) { return util_operate::isPass(r.status); }

}  // namespace

// The plus sign is written whatever the amount's sign, and successive terms are joined without a
// separator, so a label has to bring its own.
void ZnEvTerm::appendLog(double amount, std::string_view label) {
  log += label;
  log += '+';
  log += Value(amount).toString();
}

Value ZnEvRecord::toValue() const {
  Value v = Value::map({{"id", id},
                        {"ev", ev},
                        {"selfEv", selfEv},
                        {"maxOtherDrawEv", maxOtherDrawEv},
                        {"minOtherChowEv", minOtherChowEv},
                        {"selfEvLog", selfEvLog}});
  // The keys of these two logs exist only when the logs were made, so a reader can tell an absent
  // log from an empty one.
  if (maxOtherDrawEvLog) v.set("maxOtherDrawEvLog", *maxOtherDrawEvLog);
  if (minOtherChowEvLog) v.set("minOtherChowEvLog", *minOtherChowEvLog);
  return v;
}

Value ZnEvMap::toValue() const {
  Value v = Value::map();
  // Only the ids in the mask are written out, keyed by the id as text; the record slots of other
  // ids are not read.
  ids.forEach([&](int id) { v.set(std::to_string(id), records[static_cast<std::size_t>(id)].toValue()); });
  return v;
}

// The params may be null: getKPlayer and isControlWin test for it, and getZnOperate hands the
// handlers a raw pointer that stays valid because data_ shares ownership.
data_zn::data_zn(ZnEngine& engine, std::shared_ptr<const data_zn_params> data)
    : engine_(engine), data_(std::move(data)) {}

ZnRandom& data_zn::random() const { return engine_.random(); }

int data_zn::wfId(SeatData& seat) const { return util_zn_game::getWfId(seat); }

ZnOperate data_zn::decision(const SeatPlayerCardsData& player, int card, StatusSet status) const {
  return ZnOperate{Value(player.getUid()), card, status, std::nullopt};
}

void data_zn::appendLog(std::vector<std::string>& log, std::string_view format, std::span<const log::Arg> args) {
  // Formatted once, then printed and kept; the move comes last because the print still needs the
  // line.
  std::string line = log::formatMessage(format, args);
  print_zn("%s %s", name_, line);
  log.push_back(std::move(line));
}

// ---- the snapshot --------------------------------------------------------------------------

void data_zn::updateStatus(SeatData& seat, SeatPlayerCardsData& player) {
  // These two lists are kept in members for the handlers: checkChowWin reads the first to see
  // whether the user is ready, getRemainWinCardCount the second when no ready discards are open.
  // They must be refreshed before any handler runs.
  beWinCardList_ = util_zn_game::getBeWinCardList(seat, player);
  enableWinCardList_ = util_zn_player::getEnableWinCardList(player);
  if (!useZuodapai_) {
    // Reset rather than set to false or 0, so that "aims not judged" stays distinct from "judged
    // and not pursued".
    isDoQysMaxCount_.reset();
    isDoQysMaxType_.reset();
    isDoPph_.reset();
    isDoQdz_.reset();
    return;
  }
  // One aim at most: a one-type hand first, then all pungs, then seven pairs.
  const ZnSpecialPointRow* row = util_zn_game::getSpecialPointRow(engine_, seat);
  const ZnQysCount qys = util_zn_game::isDoQys(row, player);
  isDoQysMaxCount_ = qys.count;
  isDoQysMaxType_ = qys.type;
  // isDoPph_ must be assigned before the next line dereferences it. With a leading type of 2 both
  // flags become false; with type 0 and all pungs chosen, seven pairs is not even tested.
  isDoPph_ = qys.type <= 0 && util_zn_game::isDoPph(row, player);
  isDoQdz_ = qys.type <= 0 && !*isDoPph_ && util_zn_game::isDoQdz(row, player);
}

// ---- the operation loop --------------------------------------------------------------------

namespace {

// The handlers go through member pointers, so each call reaches the object's own (replaced) one:
// the table is the same for every object and is made once.
constexpr std::array<ZnOperateFun, 8> kOperateFuns = {{
    {"加倍", &isDoubleRecord, &data_zn::doubleOperate},
    {"胡", &isWinRecord, &data_zn::win},
    {"杠", &isGangRecord, &data_zn::gang},
    {"落听", &isTingRecord, &data_zn::ting},
    {"碰", &isPengRecord, &data_zn::peng},
    {"吃", &isChiRecord, &data_zn::chi},
    {"出", &isDiscardRecord, &data_zn::popCard},
    {"弃", &isPassRecord, &data_zn::pass},
}};

}  // namespace

// Gives a copy of the table; getZnOperate walks the constant itself, so changing the copy does not
// alter the loop.
std::array<ZnOperateFun, 8> data_zn::getOperateFunMap() const { return kOperateFuns; }

// Makes one decision: it refreshes the snapshot, reads the open operations, then tries the
// handlers in table order, which is their priority. A handler that returns nothing declines, and
// the next permitted one is tried; so a refused win can still end in a pung, a discard or a pass.
std::optional<ZnOperate> data_zn::getZnOperate(SeatData* seat, SeatPlayerCardsData* player) {
  if (!seat || !player) {
    print_zn("error: 参数错误");
    return std::nullopt;
  }
  updateStatus(*seat, *player);
  // Both logs cover one decision only; the draw log is emptied here too, so its text has to be
  // read before the next decision.
  operateLog_.clear();
  drawLog_.clear();
  addOperateLog("【%s】智能打牌 uid:%s", name_, player->getUid());
  ZnOperates operates = util_zn_game::getOperates(*seat, *player, util_zn_game::WinPoints::kOnlyWhenDoubling);
  if (!operates.record) {
    addOperateLog("= 玩家无操作");
    return std::nullopt;
  }
  if (operates.acted) {
    addOperateLog("= 玩家已操作");
    return std::nullopt;
  }
  // A reference, so that the handlers work on the one record and a change made by a declining
  // handler is seen by those after it.
  ZnOperateRecord& record = *operates.record;
  for (const ZnOperateFun& fun : kOperateFuns) {
    if (!fun.statusCheckFun(record)) continue;
    addOperateLog("= 尝试【%s】", fun.name);
    std::optional<ZnOperate> chosen = (this->*fun.doFun)(*seat, *player, record, data_.get());
    if (chosen) {
      addOperateLog("结束\n");
      // Handlers build their answer with decision(), which leaves the order empty; it is filled
      // here so that the answer carries the number of the action it was judged on.
      chosen->order = record.order;
      return chosen;
    }
  }
  return std::nullopt;
}

// ---- doubling, winning, discarding, passing -----------------------------------------------

std::optional<ZnOperate> data_zn::doubleOperate(SeatData&, SeatPlayerCardsData&, ZnOperateRecord&,
                                                const data_zn_params*) {
  // The base class declines to double, so the loop goes on to the win handler when a win is open
  // too.
  return std::nullopt;
}

std::optional<ZnOperate> data_zn::win(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                      const data_zn_params* data) {
  addOperateLog("== 胡牌逻辑");
  // Separates a win on another's tile from a self-draw. The refusals below apply to robots on a
  // discard only; a self-draw, or any win of a player who is not a robot, is taken at once.
  const bool onDiscard = util_operate::isHu(record.status);
  if (util_zn_player::getIsRobot(player) && onDiscard) {
    // While reserved wins are still outstanding a robot leaves discards alone, unless the game
    // settles a player several times. The test comes before checkChowWin, which is then not
    // consulted.
    if (isControlWin(seat) && !util_zn_game::getIsPlayerTimesSettle(seat)) {
      addOperateLog("=== 控胡中，且不是可以胡多次的玩法：不吃胡");
      return std::nullopt;
    }
    if (!checkChowWin(seat, player, record, data)) {
      addOperateLog("=== 不吃胡");
      return std::nullopt;
    }
  }
  addOperateLog(onDiscard ? "==== 选定：吃胡" : "==== 选定：自摸");
  return decision(player, record.card, onDiscard ? OS::HU : OS::ZI_MO);
}

// Decides by game type whether a robot takes a win on a discard. For type 2 with 60 tiles in the
// wall, 5 winning tiles left and the user not ready, it refuses and waits; at 50 tiles in the wall
// it accepts. An id without a case accepts.
bool data_zn::checkChowWin(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                           const data_zn_params*) {
  const int wall = util_zn_game::getRemainCount(seat);
  const int winCount = getRemainWinCardCount(seat, player, record, mingCard_);
  const bool userReady = !beWinCardList_.empty();
  addOperateLog(">=== 牌墙剩余：%d，可胡牌数量：%d，玩家是否下叫：%s", wall, winCount, userReady);
  bool refuse = false;
  switch (wfId(seat)) {
    case 2: refuse = wall > 50 && winCount >= 4 && !userReady; break;
    case 5: refuse = wall > 33 && winCount >= 4 && !userReady; break;
    // This case runs the other way: it refuses when few winning tiles remain (2 or fewer), and
    // only before the player's first win, without looking at whether the user is ready.
    case 3: refuse = util_zn_player::getDidWinCardList(player).empty() && wall > 33 && winCount <= 2; break;
    case 6: refuse = wall > 33 && winCount >= 4 && util_zn_game::getDidWinPlayerCount(seat) == 0 && !userReady; break;
    default: break;
  }
  addOperateLog(">==== 是否吃胡：%s", !refuse);
  return !refuse;
}

std::optional<ZnOperate> data_zn::popCard(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord&,
                                          const data_zn_params*) {
  addOperateLog("== 出牌逻辑");
  std::optional<int> tile;
  if (!util_zn_player::getEnableControlHandCard(player)) {
    tile = util_zn_player::getDraw(player);
  } else {
    // The mask has every bit set, so it excludes no tile and the whole judged hand competes.
    tile = lowestTileOfHand(seat, player, TileMask{~std::uint64_t{0}});
  }
  addOperateLog("=== 选定：出：%s", tile.value_or(0));
  return decision(player, tile.value_or(0), OS::POP_CARD);
}

// Finds the lowest value among the judged tiles that are also in `among`, then draws one of the
// tiles holding it at random. Gives nothing when the two sets share no tile.
std::optional<int> data_zn::lowestTileOfHand(SeatData& seat, SeatPlayerCardsData& player, TileMask among) {
  const TileCounts& hand = util_zn_player::getHandCardCounts(player);
  // Left uninitialised on purpose to save the clearing; only entries whose id is in `judged` may
  // be read.
  std::array<double, kMaxTileId + 1> ev;
  const TileMask judged = handEvaluations(seat, player, hand, hand, ev);
  std::optional<double> lowest;
  judged.forEach([&](int id) {
    if (!among.test(id)) return;
    const double e = ev[static_cast<std::size_t>(id)];
    if (!lowest || e < *lowest) lowest = e;
  });
  if (!lowest) {
    addOperateLog("error: 没有牌评分最低的牌");
    return std::nullopt;
  }
  std::array<int, kMaxTileId + 1> ties{};
  int tieCount = 0;
  judged.forEach([&](int id) {
    // Exact comparison of doubles works here because the lowest value is a copy of one of these
    // entries. Values 1.5, 0.5 and 0.5 give two ties, and the index drawn below is 0 or 1.
    if (among.test(id) && ev[static_cast<std::size_t>(id)] == *lowest) ties[static_cast<std::size_t>(tieCount++)] = id;
  });
  return ties[static_cast<std::size_t>(excel::uniformInt(0, tieCount - 1, random()))];
}

std::optional<ZnOperate> data_zn::pass(SeatData&, SeatPlayerCardsData& player, ZnOperateRecord&,
                                       const data_zn_params*) {
  addOperateLog("== 放弃逻辑");
  addOperateLog("=== 选定：弃");
  return decision(player, 0, OS::PASS);
}

// ---- shared tests ----------------------------------------------------------------------------

const data_k_player* data_zn::getKPlayer(SeatPlayerCardsData& player) const {
  if (!data_) return nullptr;
  if (util_zn_player::getIsXiajiao(player)) {
    // A ready player without a ting row falls back to the normal row, so null comes back only
    // without params or without a normal row.
    if (const data_k_player* ting = data_->getTingKPlayerData()) return ting;
  }
  return data_->getNormalKPlayerData();
}

// True when the params ask for win control and at least one playing player still has reserved
// winning tiles he has not won on by self-draw. It ends by itself once those are used up.
bool data_zn::isControlWin(SeatData& seat) const {
  if (!data_ || !data_->getIsControlWin()) return false;
  for (const auto& p : util_zn_game::getPlayerDataArr(seat)) {
    if (util_zn_player::getIsPlaying(*p) && !util_zn_player::getRemainDealWinCardList(*p).empty()) return true;
  }
  return false;
}

bool data_zn::isNotBeWin(SeatPlayerCardsData& player) const {
  const data_k_player* row = getKPlayer(player);
  return row && row->getNotBeChowWin() == 1;
}

// Sums the copies left of each tile in the set. `useWall` chooses the source: the pool count is
// the same for every player, while the other count depends on whose view is taken.
int data_zn::getRemainCount(SeatData& seat, const SeatPlayerCardsData& player, TileMask tiles, bool useWall) const {
  int n = 0;
  tiles.forEach([&](int id) {
    n += useWall ? util_zn_game::getCountInPoolCards(seat, id) : util_zn_game::getCountInShowCards(seat, player, id);
  });
  return n;
}

int data_zn::getRemainWinCardCount(SeatData& seat, const SeatPlayerCardsData& player, const ZnOperateRecord& record,
                                   bool useWall) const {
  if (!record.tingList.empty()) {
    int best = 0;
    // The best single option counts, not the sum, since only one discard can be made: options
    // leaving 3 and 5 winning tiles give 5. Without ready discards the snapshot's winning tiles
    // are counted, so updateStatus must have run.
    for (const ZnTingOption& t : record.tingList)
      best = std::max(best, getRemainCount(seat, player, t.winCards, useWall));
    return best;
  }
  if (!enableWinCardList_.empty()) return getRemainCount(seat, player, enableWinCardList_, useWall);
  return 0;
}

// ---- the void suit ---------------------------------------------------------------------------

int data_zn::getZnLackCardType(SeatData& seat, SeatPlayerCardsData& player) {
  return calculateLackCardType(seat, player);
}

// Picks the suit with the fewest tiles and asks getEvaluationForLack only to break a tie, where
// the lower value is chosen. Counts of 4, 4 and 6 compare suits 1 and 2; counts of 3, 4 and 6 give
// suit 1 without any evaluation.
int data_zn::calculateLackCardType(SeatData& seat, SeatPlayerCardsData& player) {
  std::array<TileCounts, 4> bySuit{};
  std::array<int, 4> counts{};
  auto add = [&](int id) {
    // Tiles outside the three suits are dropped, as they can neither be declared void nor index
    // the suit arrays; slot 0 stays unused.
    if (!tile::isOrdinal(id)) return;
    const auto suit = static_cast<std::size_t>(tile::typeOf(id));
    ++bySuit[suit][static_cast<std::size_t>(id)];
    ++counts[suit];
  };
  const auto deal = util_zn_player::getDealCardList(player);
  // A robot is judged on his whole prepared list, which also covers tiles he has yet to draw; a
  // robot without one is judged on his hand like anyone else.
  if (util_zn_player::getIsRobot(player) && !deal.empty()) {
    for (int id : deal) add(id);
  } else {
    for (int id : util_zn_player::getHandCardList(player)) add(id);
  }
  const int fewest = std::min({counts[1], counts[2], counts[3]});
  int chosen = 0;
  int candidates = 0;
  for (int suit = 1; suit <= 3; ++suit) candidates += counts[static_cast<std::size_t>(suit)] == fewest ? 1 : 0;
  std::optional<double> lowest;
  for (int suit = 1; suit <= 3; ++suit) {
    if (counts[static_cast<std::size_t>(suit)] != fewest) continue;
    if (candidates == 1) {
      chosen = suit;
      break;
    }
    const double value = getEvaluationForLack(seat, player, bySuit[static_cast<std::size_t>(suit)]);
    if (!kIsRelease) {
      // Ids 1 to 27 cover the three suits. The list is built for the log line alone, so release
      // builds skip the work.
      std::string tiles;
      for (int id = 1; id <= 27; ++id) {
        for (int i = 0; i < bySuit[static_cast<std::size_t>(suit)][static_cast<std::size_t>(id)]; ++i) {
          if (!tiles.empty()) tiles += ",";
          tiles += std::to_string(id);
        }
      }
      print_zn("%s 定缺评分：%s %s", player.getUid(), value, tiles);
    }
    // The first suit of the lowest value wins a tie.
    if (!lowest || value < *lowest) {
      lowest = value;
      chosen = suit;
    }
  }
  if (!kIsRelease) print_zn("%s 定缺：%s", player.getUid(), chosen);
  return chosen;
}

// ---- the draw toast --------------------------------------------------------------------------

std::string data_zn::toastText(int direction, std::string_view name, std::string_view text) {
  // Owned copies, because the + chains below join strings and not string views.
  const std::string n(name);
  const std::string t(text);
  switch (direction) {
    case 0: return "↓↓↓↓本家 " + n + "机器人 " + t + "↓↓↓↓";
    case 1: return "下家 " + n + "机器人 " + t + "===>";
    case 2: return "↑↑↑↑对家 " + n + "机器人 " + t + "↑↑↑↑";
    case 3: return "<===上家 " + n + "机器人 " + t;
    // A direction outside 0 to 3 gives an empty text instead of a wrong seat name.
    default: return {};
  }
}

void data_zn::toast(const SeatPlayerCardsData& player, std::string_view text) {
  manager_zn& zn = engine_.zn();
  // Tested first, so that no text is built while the toast is switched off.
  if (!zn.getShowDrawLevelToast()) return;
  zn.showToast(toastText(util_zn_player::getDirection(player), name_, text), 5.0);
}

}  // namespace mj::zn
