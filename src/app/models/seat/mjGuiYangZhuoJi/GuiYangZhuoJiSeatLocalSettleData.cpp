/*
 * Settles a finished GuiYang hand: it turns the final table state into point rows, adds them up
 * per player and, in local games, converts the totals into gold. createWithSeatData picks the win
 * or the drawn path and both end in build, which calls getWinPointMap once and then makes one
 * result row per seat. Inside getWinPointMap the map of opponents must be filled first, because
 * the RowCollector reads it through the settlement object. Payments are entered as matching
 * receiving and paying rows. Ready players collect for chickens and beans, while players who are
 * not ready pay the ready ones for their exposed 1-bamboos.
 */
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLocalSettleData.h"

#include <algorithm>

#include "app/configs/CardIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/MjDiscardStatusConfig.h"
#include "app/configs/fromExcel/MjGYZJPointConfig.h"
#include "app/models/seat/SettleShare.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "app/models/seat/mjGuoBiao/SettleMath.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/utils/Log.h"

namespace mj {

namespace {

using UidList = std::vector<std::int64_t>;
using Cards = GuiYangZhuoJiSeatPlayerCardsData;

// The 1-bamboo scores in every hand, whatever the flipped tile gives. When it is also the chicken
// of the hand, the ChickenIds switch to their other set.
constexpr int kYaoJi = CardIdConfig::SUO_1;

// Point ids of the chickens, the beans and the readiness payment.
constexpr int kChongFengJi = 2013, kYaoJiPoint = 2014, kFanPaiJi = 2015, kJinJi = 2016, kChongJinJi = 2017;
// Ids used when the owner of the tiles is not ready: he pays for them instead of collecting.
constexpr int kZeRenChongFengJi = 2018, kZeRenJi = 2019, kZeRenJinJi = 2020, kZeRenChongJinJi = 2021;
// Kong payments, one id for each way the kong was made. The set below has the same three ways for
// an owner who is not ready, and is used for 1-bamboo kongs only.
constexpr int kMenDou = 2022, kZhuanWanDou = 2023, kDianDou = 2024;
constexpr int kMenDouZeRen = 2025, kZhuanWanDouZeRen = 2026, kDianDouZeRen = 2027;
constexpr int kChaJiaoZui = 2028;

// Decides who pays: with a self-drawn win every opponent does, otherwise only the player the tile
// came from.
bool isSelfDrawn(int code) { return code == toInt(MjAction::kDrawWin) || code == toInt(MjAction::kGangDrawWin); }

bool has(int status, int bit) { return (status & bit) != 0; }

// A discard that went out as an ordinary tile: plain, ready, or right after a replacement draw.
bool isPlain(int status) {
  // The ready and after-kong bits count even when other bits are set beside them. A status with
  // neither bit and not zero is not plain, so a discard marked only as taken by another player
  // earns its owner no row.
  return status == 0 || has(status, MjDiscardStatus::kTing) || has(status, MjDiscardStatus::kGang);
}

// Chickens are paid per tile, so callers use this as the number of payments a meld is worth.
int meldSize(const PairData& p) { return p.isGang() ? 4 : 3; }

// The ids of one hand's chicken roles: whether the chicken tile is the 1-bamboo decides them.
struct ChickenIds {
  int cfj, yj, fj, rcfj, rj;
  // With the 1-bamboo as chicken, yj and fj become the same id. The scoring of the winning tile
  // relies on this to tell a payment by all from a payment by one.
  explicit ChickenIds(int chicken) {
    const bool gold = chicken == kYaoJi;
    cfj = gold ? kChongJinJi : kChongFengJi;
    yj = gold ? kJinJi : kYaoJiPoint;
    fj = gold ? kJinJi : kFanPaiJi;
    rcfj = gold ? kZeRenChongJinJi : kZeRenChongFengJi;
    rj = gold ? kZeRenJinJi : kZeRenJi;
  }
};

// Builds the point rows of one hand, player by player, in the payment forms of the rules.
class RowCollector {
 public:
  RowCollector(SeatData& seat, const GuiYangZhuoJiSeatLocalSettleData& settle) : seat_(seat), settle_(settle) {}

  // A row that cannot be built is dropped without stopping the settlement. When points is given it
  // replaces the table's point value, as the readiness payment needs, since its size depends on
  // the hand.
  void add(std::int64_t uid, int id, const UidList& from, bool receiving, std::optional<std::int64_t> points = {}) {
    auto row = GuiYangZhuoJiLocalSettlePlayerShowData::createWithSeatData(&seat_, uid, id, from, receiving);
    if (!row) return;
    if (points) row->setAllPoint(*points);
    rows_[uid].push_back(std::move(row));
  }
  // `payer` pays `owner`.
  void singlePay(std::int64_t payer, std::int64_t owner, int id) {
    // Both sides are entered with the same id, so what one total loses the other gains.
    add(payer, id, {owner}, false);
    add(owner, id, {payer}, true);
  }
  // Every other player pays `owner`.
  void allPay(std::int64_t owner, int id) {
    // The owner gets one row worth the point times the number of opponents, and each opponent one
    // row worth the point once. With a point of 2 and three opponents that is +6 against three
    // times -2. An uid missing from the map has no opponents and yields no row.
    const UidList& others = settle_.getFromUidArr(owner);
    add(owner, id, others, true);
    for (std::int64_t o : others) add(o, id, {owner}, false);
  }
  // `owner` pays each of `receivers` (one paying row naming them all).
  void payTo(std::int64_t owner, int id, const UidList& receivers) {
    // With nobody to receive there is nothing to pay. Returning here also avoids asking for a row
    // without counterparts, which would be refused with a warning.
    if (receivers.empty()) return;
    for (std::int64_t r : receivers) add(r, id, {owner}, true);
    add(owner, id, receivers, false);
  }
  std::map<std::int64_t, std::vector<GuiYangZhuoJiLocalSettlePlayerShowData::Ptr>>& rows() { return rows_; }

 private:
  // Both are references, so the collector must not outlive the table or the settlement it was
  // built with.
  SeatData& seat_;
  const GuiYangZhuoJiSeatLocalSettleData& settle_;
  std::map<std::int64_t, std::vector<GuiYangZhuoJiLocalSettlePlayerShowData::Ptr>> rows_;
};

std::shared_ptr<Cards> guiYangCards(const SeatData& seat, std::int64_t uid) {
  // Gives null when the player is unknown or his tiles are of another variant's class. isReady
  // treats that as not ready.
  return std::dynamic_pointer_cast<Cards>(seat.getPlayerCardsDataWithUid(uid));
}

bool isReady(const SeatData& seat, std::int64_t uid) {
  auto c = guiYangCards(seat, uid);
  return c && c->getIsJiaoZui();
}

// The chickens and beans of a ready player whose chickens count.
void scoreCountingPlayer(RowCollector& rows, const SeatData& seat, Cards& owner, const ChickenIds& ids, int chicken,
                         const SeatActionData* win) {
  const std::int64_t me = owner.getUid();
  // The claim on the charging chicken is paid at most once from the melds and the winning tile.
  // The discards are looked at first, then the melds, then the winning tile, and this flag carries
  // the result along, so the order of the loops matters.
  bool cfjScored = false;
  for (const SeatOutData& out : owner.getOutDataArr().value_or(SeatPlayerCardsData::OutList{})) {
    const int status = out.getStatus();
    const bool charging = has(status, MjDiscardStatus::kChongFengJi);
    if (out.getCard() == chicken && chicken == kYaoJi) {
      // A charging discard that another player won on, konged or punged no longer pays its
      // discarder the charging price.
      const bool taken = has(status, MjDiscardStatus::kBeWin) || has(status, MjDiscardStatus::kBeGang) ||
                         has(status, MjDiscardStatus::kBePeng);
      if (charging && !taken && owner.getIsHasCFJ()) {
        rows.allPay(me, ids.cfj);
        cfjScored = true;
      } else if (isPlain(status)) {
        rows.allPay(me, ids.yj);
      }
    } else if (out.getCard() == chicken) {
      if (isPlain(status)) rows.allPay(me, ids.fj);
    } else if (out.getCard() == kYaoJi) {
      if (charging && owner.getIsHasCFJ()) {
        rows.allPay(me, ids.cfj);
        cfjScored = true;
      } else if (isPlain(status)) {
        rows.allPay(me, ids.yj);
      }
    }
  }
  for (const CardData& t : owner.getHandCardDataArr().value_or(SeatPlayerCardsData::CardList{})) {
    // A tile that is both chicken and 1-bamboo gives one row, not two, because the second test is
    // only reached when the first fails.
    if (t.getId() == chicken) rows.allPay(me, chicken == kYaoJi ? ids.yj : ids.fj);
    else if (t.getId() == kYaoJi) rows.allPay(me, ids.yj);
  }
  for (const PairData& meld : owner.getPairDataArr().value_or(SeatPlayerCardsData::PairList{})) {
    const int n = meldSize(meld);
    if (meld.getCardId() == kYaoJi) {
      int plain = n;
      // One tile of the meld is the claimed charging chicken and the rest are ordinary. For a pung
      // taken from a discarder, n is 3 and plain is 2: the discarder pays cfj once and yj twice,
      // while each other player pays yj three times.
      if (owner.getIsHasCFJ() && !cfjScored) {
        cfjScored = true;
        plain = n - 1;
        const std::int64_t source = owner.getCFJFromUid();
        // A source of 0 means the claim did not come from another player, so everyone pays the
        // charging price.
        if (source != 0) {
          rows.singlePay(source, me, ids.cfj);
          UidList rest;
          for (const auto& c : seat.getPlayerCardsDataArr()) {
            if (c->getUid() != me && c->getUid() != source) rest.push_back(c->getUid());
          }
          if (!rest.empty()) {
            rows.add(me, ids.yj, rest, true);
            for (std::int64_t o : rest) rows.add(o, ids.yj, {me}, false);
          }
        } else {
          rows.allPay(me, ids.cfj);
        }
      }
      for (int i = 0; i < plain; ++i) rows.allPay(me, ids.yj);
    } else if (meld.getCardId() == chicken) {
      for (int i = 0; i < n; ++i) rows.allPay(me, ids.fj);
    }
  }
  // The winning tile taken from another player is scored here, apart from the hand tiles.
  // Self-drawn wins are skipped. An entry without an action of its own uses the code of the whole
  // win action.
  if (win && win->getFirstCard()) {
    for (const SeatWinData& w : win->getWinDataArr()) {
      if (w.getUid() != me || isSelfDrawn(w.getAction() != 0 ? w.getAction() : win->getActionCode())) continue;
      const int tile = win->getFirstCardId();
      std::optional<int> id;
      if (tile == kYaoJi) id = !cfjScored && owner.getIsHasCFJ() ? ids.cfj : ids.yj;
      else if (tile == chicken) id = ids.fj;
      if (!id) continue;
      // The flipped chicken is paid by all, any other id only by the player who gave the tile. If
      // the 1-bamboo is the chicken, yj equals fj, so an ordinary one is paid by all too, while
      // the charging one stays with the giver.
      if (*id == ids.fj) rows.allPay(me, *id);
      else rows.singlePay(w.getFromUid(), me, *id);
    }
  }
  // Kongs of any tile pay their owner here. One made from a discard is paid by the discarder
  // alone, the other two kinds by every opponent.
  for (const PairData& kong : owner.getGangPairArr()) {
    switch (kong.getAction()) {
      case MjPairType::kChowGang: rows.singlePay(kong.getFromUid(), me, kDianDou); break;
      case MjPairType::kMingGang: rows.allPay(me, kZhuanWanDou); break;
      case MjPairType::kAnGang: rows.allPay(me, kMenDou); break;
      default: break;
    }
  }
}

// The responsibility payments of a player who is not ready, to the ready players.
void scoreNotReadyPlayer(RowCollector& rows, const SeatData& seat, Cards& owner, const ChickenIds& ids) {
  const std::int64_t me = owner.getUid();
  // Only ready players are paid. If there are none, the payTo calls below do nothing.
  UidList readyOthers;
  for (const auto& c : seat.getPlayerCardsDataArr()) {
    if (c->getUid() != me && isReady(seat, c->getUid())) readyOthers.push_back(c->getUid());
  }
  bool rcfjScored = false;
  for (const SeatOutData& out : owner.getOutDataArr().value_or(SeatPlayerCardsData::OutList{})) {
    // Only the 1-bamboo costs a player who is not ready. Other tiles, even the flipped chicken,
    // are passed over, and so are the tiles still in his hand.
    if (out.getCard() != kYaoJi) continue;
    if (isPlain(out.getStatus())) {
      rows.payTo(me, ids.rj, readyOthers);
    } else if (has(out.getStatus(), MjDiscardStatus::kChongFengJi) && owner.getIsHasCFJ()) {
      rows.payTo(me, ids.rcfj, readyOthers);
      rcfjScored = true;
    }
  }
  for (const PairData& meld : owner.getPairDataArr().value_or(SeatPlayerCardsData::PairList{})) {
    if (meld.getCardId() != kYaoJi) continue;
    const int n = meldSize(meld);
    int plain = n;
    if (owner.getIsHasCFJ() && !rcfjScored) {
      rcfjScored = true;
      plain = n - 1;
      const std::int64_t source = owner.getCFJFromUid();
      // The charging price goes to the player the tile came from, provided he is ready. For a pung
      // with a ready source, the source receives rcfj once and rj twice, and each other ready
      // player receives rj three times. If the source is not ready, the ready players get rj for
      // all three tiles.
      const bool sourceReady =
          source != 0 && std::find(readyOthers.begin(), readyOthers.end(), source) != readyOthers.end();
      if (source == 0) {
        rows.payTo(me, ids.rcfj, readyOthers);
      } else if (sourceReady) {
        rows.payTo(me, ids.rcfj, {source});
        UidList rest;
        for (std::int64_t r : readyOthers) {
          if (r != source) rest.push_back(r);
        }
        rows.payTo(me, ids.rj, rest);
      } else {
        rows.payTo(me, ids.rj, readyOthers);
      }
    }
    for (int i = 0; i < plain; ++i) rows.payTo(me, ids.rj, readyOthers);
  }
  for (const PairData& kong : owner.getGangPairArr()) {
    if (kong.getCardId() != kYaoJi) continue;
    switch (kong.getAction()) {
      case MjPairType::kChowGang:
        // The giver of the kong tile is the only possible receiver here, and he gets nothing
        // unless he is ready.
        if (isReady(seat, kong.getFromUid())) rows.singlePay(me, kong.getFromUid(), kDianDouZeRen);
        break;
      case MjPairType::kMingGang: rows.payTo(me, kZhuanWanDouZeRen, readyOthers); break;
      case MjPairType::kAnGang: rows.payTo(me, kMenDouZeRen, readyOthers); break;
      default: break;
    }
  }
}

}  // namespace

// ---- rows ------------------------------------------------------------------------------------

GuiYangZhuoJiLocalSettlePlayerShowData::Ptr GuiYangZhuoJiLocalSettlePlayerShowData::createWithSeatData(
    SeatData* seat, std::optional<std::int64_t> uid, int pointId, const std::vector<std::int64_t>& fromUids,
    bool status) {
  if (!seat) {
    print_manager("Warning: GuiYangZhuoJiLocalSettlePlayerShowData:createWithSeatData seatData == nil");
    return nullptr;
  }
  if (!uid || fromUids.empty() || pointId == 0) {
    print_manager("Warning: GuiYangZhuoJiLocalSettlePlayerShowData:createWithSeatData uid, fromUids or pointId == nil");
    return nullptr;
  }
  const excel::RoomRow* room = seat->getRoomData();
  if (!room) return nullptr;
  auto point = GuiYangZhuoJiPointDataBase::create(pointId);
  if (!point) {
    print_manager("Warning: GuiYangZhuoJiLocalSettlePlayerShowData:createWithSeatData no point %d", pointId);
    return nullptr;
  }
  auto row = std::make_shared<GuiYangZhuoJiLocalSettlePlayerShowData>();
  row->uid_ = *uid;
  row->fromUids_ = fromUids;
  // Three counterparts are shown by one collective word, fewer by their names joined together. The
  // text is also compared when equal rows are merged.
  if (fromUids.size() == 3) {
    row->fromName_ = "三家";
  } else {
    for (std::int64_t from : fromUids) {
      if (!row->fromName_.empty()) row->fromName_ += "、";
      auto cards = seat->getPlayerCardsDataWithUid(from);
      if (cards) row->fromName_ += cards->getFromName().value_or(std::string());
    }
  }
  // On the paying side a kong's name gets a prefix that makes it passive. Only this row's own
  // record changes, and its id stays the same.
  if (!status && (pointId == kMenDou || pointId == kZhuanWanDou || pointId == kDianDou))
    point->name = "被" + point->name;
  // The record was made for this row alone: moved, its name and description are not copied.
  row->pointData_ = std::move(*point);
  row->status_ = status;
  // Points are unsigned in direction and cover all counterparts, while the gold carries the sign.
  // With a point of 2, three counterparts and a base of 100, a receiver has 6 points and +600
  // gold. A payer with one counterpart has 2 points and -200.
  row->allPoint_ = static_cast<std::int64_t>(row->pointData_.point) * static_cast<std::int64_t>(fromUids.size());
  row->deltaGold_ = (status ? 1 : -1) * room->base * row->allPoint_;
  row->num_ = 1;
  return row;
}

std::vector<int> GuiYangZhuoJiSeatLocalSettlePlayerData::getPoints() const {
  std::vector<int> out;
  for (const auto& row : rows_) {
    // A paying row with id 2014 that stands for three equal rows therefore gives -2014 three
    // times.
    for (int i = 0; i < row->getNum(); ++i)
      out.push_back(row->getStatus() ? row->getPointData().id : -row->getPointData().id);
  }
  return out;
}

// ---- maps ------------------------------------------------------------------------------------

std::int64_t GuiYangZhuoJiSeatLocalSettleData::enableLoseGold(const SeatData& seat, std::int64_t gold,
                                                              std::int64_t due) {
  return cappedPayment(seat.getEnableSettleNegative(), gold, due);
}

// Must run before any payment by all is entered. Clearing first lets the same object be used again
// without doubling the opponents.
void GuiYangZhuoJiSeatLocalSettleData::initFromUidArr(const SeatData& seat) {
  fromUidArr_.clear();
  for (const auto& c : seat.getPlayerCardsDataArr()) {
    auto& others = fromUidArr_[c->getUid()];
    for (const auto& o : seat.getPlayerCardsDataArr()) {
      if (o->getUid() != c->getUid()) others.push_back(o->getUid());
    }
  }
}

// An unknown uid gets a shared empty list, so the returned reference is valid in either case.
const std::vector<std::int64_t>& GuiYangZhuoJiSeatLocalSettleData::getFromUidArr(std::int64_t uid) const {
  static const std::vector<std::int64_t> none;
  auto it = fromUidArr_.find(uid);
  return it == fromUidArr_.end() ? none : it->second;
}

std::map<std::int64_t, SeatWinData> GuiYangZhuoJiSeatLocalSettleData::getWinDataDict(const SeatActionData& win) {
  std::map<std::int64_t, SeatWinData> out;
  // If a player appears twice in the win data, the later entry replaces the earlier one.
  for (const SeatWinData& w : win.getWinDataArr()) out[w.getUid()] = w;
  return out;
}

std::map<std::int64_t, std::int64_t> GuiYangZhuoJiSeatLocalSettleData::getFlowWinPointArr(const SeatData& seat) {
  std::map<std::int64_t, std::int64_t> out;
  for (const auto& c : seat.getPlayerCardsDataArr()) {
    auto g = std::dynamic_pointer_cast<Cards>(c);
    // Every player gets an entry, with 0 for one who is not ready, so the caller can look up any
    // seated uid with at().
    out[c->getUid()] = g && g->getIsJiaoZui() ? g->getCanTingMaxPoint() : 0;
  }
  return out;
}

std::vector<std::int64_t> GuiYangZhuoJiSeatLocalSettleData::getNoJiaoZuiUidArr(const SeatData& seat) {
  std::vector<std::int64_t> out;
  for (const auto& c : seat.getPlayerCardsDataArr()) {
    if (!isReady(seat, c->getUid())) out.push_back(c->getUid());
  }
  return out;
}

int GuiYangZhuoJiSeatLocalSettleData::combinedWinPointId(const std::vector<int>& pointIds) {
  return MjGYZJPointConfig::combinedRowId(pointIds);
}

GuiYangZhuoJiSeatLocalSettleData::PointMaps GuiYangZhuoJiSeatLocalSettleData::getWinPointMap(
    SeatData& seat, const SeatActionData* win) {
  initFromUidArr(seat);
  PointMaps out;
  RowCollector rows(seat, *this);
  if (win) {
    for (const SeatWinData& w : win->getWinDataArr()) {
      const int id = combinedWinPointId(w.getPoints().value_or(std::vector<int>{}));
      // An id of 0 means no point row fits this win, and the entry is left out. The chickens and
      // beans below are still scored.
      if (id == 0) continue;
      const int code = w.getAction() != 0 ? w.getAction() : win->getActionCode();
      if (isSelfDrawn(code)) rows.allPay(w.getUid(), id);
      else if (w.getFromUid() != 0 && w.getFromUid() != w.getUid()) rows.singlePay(w.getFromUid(), w.getUid(), id);
      auto point = GuiYangZhuoJiPointDataBase::create(id);
      if (point && point->isBestShow) {
        auto it = out.bestWinPoints.find(w.getUid());
        // For one player the lowest sortId wins. The comparison between winners in build goes by
        // point instead.
        if (it == out.bestWinPoints.end()) out.bestWinPoints.emplace(w.getUid(), *point);
        else if (point->sortId < it->second.sortId) it->second = *point;
      }
    }
  } else {
    // In a drawn game the ready players collect from those who are not. If all are ready nobody
    // owes anything, and if none is, every best value is 0 and the loop enters no row.
    const UidList notReady = getNoJiaoZuiUidArr(seat);
    if (notReady.empty()) {
      print_manager("所有玩家都叫嘴");
    } else {
      const auto bests = getFlowWinPointArr(seat);
      for (const auto& c : seat.getPlayerCardsDataArr()) {
        const std::int64_t uid = c->getUid();
        const std::int64_t best = bests.at(uid);
        if (best <= 0 || !isReady(seat, uid)) continue;
        // The receiver's row holds the sum over all payers, because an explicit point value is not
        // multiplied again. With a best value of 5 and two players not ready, he gets 10 and each
        // of them pays 5.
        rows.add(uid, kChaJiaoZui, notReady, true, best * static_cast<std::int64_t>(notReady.size()));
        for (std::int64_t n : notReady) rows.add(n, kChaJiaoZui, {uid}, false, best);
      }
    }
  }
  const auto* table = dynamic_cast<const GuiYangZhuoJiSeatData*>(&seat);
  // Stays 0 for a table of another class, which selects the ordinary set of chicken ids.
  const int chicken = table ? table->getZhuoJiCardId() : 0;
  const ChickenIds ids(chicken);
  for (const auto& c : seat.getPlayerCardsDataArr()) {
    auto owner = std::dynamic_pointer_cast<Cards>(c);
    if (!owner) continue;
    if (owner->getIsJiaoZui()) {
      // A ready player whose chickens do not count collects nothing here and owes no
      // responsibility payment, but he still pays the other owners' rows.
      if (owner->getIsCalculateJi()) scoreCountingPlayer(rows, seat, *owner, ids, chicken, win);
    } else {
      scoreNotReadyPlayer(rows, seat, *owner, ids);
    }
  }
  // Players without any row still need a total, so each one starts at 0.
  for (const auto& c : seat.getPlayerCardsDataArr()) out.totals[c->getUid()] = 0;
  for (auto& [uid, list] : rows.rows()) {
    std::int64_t& total = out.totals[uid];
    Rows merged;
    for (const auto& row : list) {
      // Each row is added before it can be merged. This matters because the first of several equal
      // rows is itself enlarged below, and adding it afterwards would count the others twice.
      total += row->getStatus() ? row->getAllPoint() : -row->getAllPoint();
      auto same = std::find_if(merged.begin(), merged.end(), [&](const auto& m) {
        return m->getPointData().id == row->getPointData().id && m->getFromName() == row->getFromName() &&
               m->getStatus() == row->getStatus();
      });
      if (same == merged.end()) {
        merged.push_back(row);
        continue;
      }
      // Multiplying before dividing keeps the whole-number result exact. Two merged rows of 3
      // points hold 6, and a third makes 6 * 3 / 2 = 9, whereas dividing first would leave 6.
      const int num = (*same)->getNum();
      (*same)->setAllPoint((*same)->getAllPoint() * (num + 1) / num);
      (*same)->setDeltaGold((*same)->getDeltaGold() * (num + 1) / num);
      (*same)->setNum(num + 1);
    }
    out.rows[uid] = std::move(merged);
  }
  return out;
}

// ---- the settlement --------------------------------------------------------------------------

GuiYangZhuoJiSeatLocalSettleData::Ptr GuiYangZhuoJiSeatLocalSettleData::createWithSeatData(SeatData* seat) {
  if (!seat) {
    print_manager("Warning: GuiYangZhuoJiSeatLocalSettleData:createWithSeatData seatData == nil");
    return nullptr;
  }
  const auto& last = seat->getLastActionData();
  // A hand whose last action is not a win, or that has no last action, is settled as a drawn game.
  if (!last || !last->isWinAction()) return createFlowWithSeatData(seat);
  if (!last->getFirstCard() || !seat->getRoomData()) {
    print_manager("Warning: GuiYangZhuoJiSeatLocalSettleData:createWithSeatData no win tile or no room");
    return nullptr;
  }
  return build(seat, last.get());
}

GuiYangZhuoJiSeatLocalSettleData::Ptr GuiYangZhuoJiSeatLocalSettleData::createFlowWithSeatData(SeatData* seat) {
  if (!seat || !seat->getRoomData()) return nullptr;
  return build(seat, nullptr);
}

// Both callers have checked the table and its room data, which are used here without another test.
// A null win means a drawn game.
GuiYangZhuoJiSeatLocalSettleData::Ptr GuiYangZhuoJiSeatLocalSettleData::build(SeatData* seat,
                                                                              const SeatActionData* win) {
  auto settle = std::make_shared<GuiYangZhuoJiSeatLocalSettleData>();
  const PointMaps maps = settle->getWinPointMap(*seat, win);
  const auto winData = win ? getWinDataDict(*win) : std::map<std::int64_t, SeatWinData>{};
  const excel::RoomRow* room = seat->getRoomData();

  std::map<std::int64_t, std::int64_t> deltas;
  std::map<std::int64_t, bool> cleared;
  // Gold is worked out only for local games. Otherwise deltas stays empty and every row below
  // shows no change and a tie.
  if (seat->getIsLocalSettle()) {
    std::int64_t collected = 0;
    std::vector<std::int64_t> payers;
    std::map<std::int64_t, std::int64_t> won;
    for (const auto& [uid, t] : maps.totals) {
      if (t > 0) won[uid] = t;
      if (t >= 0) continue;
      auto player = seat->getPlayerDataWithUid(uid);
      if (!player) continue;
      std::int64_t due = -t * room->base;
      // Compared with the full debt, before the cap lowers it. With a total of -6 and a base of
      // 100 the debt is 600, so a player with 400 gold is marked as cleared, and one with exactly
      // 600 is not.
      if (player->getGold() < due) cleared[uid] = true;
      due = enableLoseGold(*seat, player->getGold(), due);
      deltas[uid] = -due;
      collected += due;
      payers.push_back(uid);
    }
    // Winners share what was really collected, not what their points would be worth, so this has
    // to follow the loop over the payers.
    for (const auto& [uid, share] : shareOutFromPayer(*seat, payers, collected, won)) deltas[uid] = share;
  }

  const GuiYangZhuoJiPointDataBase* tableBest = nullptr;
  for (const auto& [uid, best] : maps.bestWinPoints) {
    // Points into maps, which stays unchanged until the end of the function. Winners with an equal
    // point value all get their pattern name shown, since the later test compares values and not
    // players.
    if (!tableBest || best.point > tableBest->point) tableBest = &best;
  }
  const auto* table = dynamic_cast<const GuiYangZhuoJiSeatData*>(seat);

  std::vector<SeatLocalSettlePlayerData::Ptr> rows;
  for (int direction : seat->getDirectionList()) {
    auto player = seat->getPlayerDataWithDirection(direction);
    auto cards = seat->getPlayerCardsDataWithDirection(direction);
    if (!player || !cards) {
      print_manager("Warning: GuiYangZhuoJiSeatLocalSettleData:createWithSeatData no player at direction %d",
                    direction);
      continue;
    }
    const std::int64_t uid = player->getUid();
    auto row = std::make_shared<GuiYangZhuoJiSeatLocalSettlePlayerData>();
    row->setUid(uid);
    row->setNickname(player->getNickname());
    row->setIcon(player->getIcon());
    row->setSex(static_cast<int>(player->getSex()));
    row->setNewtitle(player->getNewtitle());
    row->setLevel(player->getLevel());
    auto delta = deltas.find(uid);
    const std::int64_t d = delta == deltas.end() ? 0 : delta->second;
    row->setDeltaGold(d);
    // The status follows the gold, not the points or the win itself, so a winner who receives
    // nothing is shown as a tie.
    row->setWinStatus(d > 0 ? kWinStatus : (d < 0 ? kLoseStatus : kTieStatus));
    row->setAddGold(0);
    row->setDeltaExp(0);
    row->setAddExp(0);
    const bool winner = winData.count(uid) > 0;
    // The winner's streak grows by one in the result row, and everyone else's shows 0, also after
    // a drawn game. The player record itself is not changed here.
    row->setCurrentWins(winner ? player->getCurWins() + 1 : 0);
    row->setBeClear(cleared.count(uid) > 0);
    auto hand = cards->getUIHandCardDataArr();
    // Completes a hand that still lacks the winning tile. Thirteen tiles leave a remainder of 1
    // and get it added, while fourteen leave 2 and already have it. A winner implies that win is
    // not null.
    if (winner && hand.size() % 3 == 1) hand.push_back(*win->getFirstCard());
    row->setHandCardDataArr(std::move(hand));
    row->setPairDataArr(cards->getPairDataArr().value_or(std::vector<PairData>{}));
    auto merged = maps.rows.find(uid);
    if (merged != maps.rows.end()) row->setShowDataArr(merged->second);
    auto total = maps.totals.find(uid);
    row->setAllPoint(total == maps.totals.end() ? 0 : total->second);
    row->setFromName(cards->getFromName());
    row->setDirection(cards->getDirection());
    row->setZhuoJiCardId(table ? table->getZhuoJiCardId() : 0);
    row->setMaxLevel(ownMaxLevelOr60());
    auto best = maps.bestWinPoints.find(uid);
    if (best != maps.bestWinPoints.end() && tableBest && best->second.point == tableBest->point) {
      row->setBestPointNameInTable(best->second.name);
    }
    rows.push_back(std::move(row));
  }
  settle->setSelfUid(seat->getSelfUid());
  settle->setRoomData(*room);
  settle->setSettlePlayerDataArr(std::move(rows));
  return settle;
}

}  // namespace mj
