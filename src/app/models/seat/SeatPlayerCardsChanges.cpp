// The operations that change one player's tiles and options as a hand proceeds: applying an
// action (`action`), recomputing the options (`didAction`), and the list operations through
// which tiles enter and leave the hand, the pond and the melds.

#include <algorithm>

#include "app/GameApp.h"
#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/MjDiscardStatusConfig.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/utils/Log.h"

namespace mj {

namespace {
bool newerEngine() { return aiModeSwitches().kAiMode3 == 1; }
// A player's discards in one hand: a quarter of the wall and a few more.
constexpr std::size_t kPondRoom = 32;
}  // namespace

bool SeatPlayerCardsData::ready() {
  ready_ = true;
  return true;
}

bool SeatPlayerCardsData::host() {
  host_ = true;
  return true;
}

bool SeatPlayerCardsData::nohost() {
  host_ = false;
  return true;
}

// Marks an action as sent but not yet confirmed; while the number is above zero getEnableActionArr
// offers nothing. didAction and actionFailed both lift the mark.
void SeatPlayerCardsData::willAction(const SeatActionData&, std::int64_t number) { willActionNumber_ = number; }

void SeatPlayerCardsData::actionFailed(const SeatActionData*) { willActionNumber_.reset(); }

void SeatPlayerCardsData::clearOptions() {
  tmpChangeAction_.reset();
  enableDiscard_ = enableDraw_ = enableGangDraw_ = enableChow_ = enablePeng_ = false;
  enableGang_ = enableTing_ = enableDouble_ = enableWin_ = false;
}

// Applies one action to this player's record: as its actor, as the player a tile was taken from,
// or as a bystander whose options are merely cleared. False means the tiles did not allow it.
// didAction opens the next options and has to run afterwards, since it reads the changed hand.
bool SeatPlayerCardsData::action(const SeatActionData* a, const SeatActionData* previous) {
  if (!a) return false;
  // A player who has given up or otherwise left kInit keeps his tiles and options as they are, and
  // the action still counts as applied.
  if (chargeStatus_ != ChargeStatus::kInit) return true;
  const MjAction code = a->getAction();
  const MjAction previousCode = previous ? previous->getAction() : MjAction::kUnkown;
  // Every player of the table sees every action, but only its actor and the players it names
  // use its tile: the others do not build it.
  bool ok = true;
  bool actor = false;
  if (a->isWinAction()) {
    if (a->getFromUid() == uid_) {
      beWin(a->getFirstCard(), previous);
    } else if (a->isWinnerUid(uid_)) {
      win(a->getFirstCard(), code, previous);
      if (a->getDoneTask()) doneTask_ = true;
    }
  } else if (a->getUid() == uid_) {
    actor = true;
    if (a->getDoneTask()) doneTask_ = true;
    std::optional<CardData> first = a->getFirstCard();
    switch (code) {
      case MjAction::kDraw: ok = draw(first); break;
      case MjAction::kGangDraw: ok = gangdraw(first); break;
      case MjAction::kDiscard:
        if (!first) {
          ok = false;
          break;
        }
        // The status travels with the tile into the pond through playOut and addOutCard, which is
        // how a discard made right after a kong draw stays recognisable. kTing below adds its own
        // status to that.
        first->setDiscardStatus(previousCode == MjAction::kGangDraw ? MjDiscardStatus::kGang
                                                                    : MjDiscardStatus::kNormal);
        ok = discard(*first);
        break;
      case MjAction::kTing:
        if (!first) {
          ok = false;
          break;
        }
        first->setDiscardStatus(previousCode == MjAction::kGangDraw ? MjDiscardStatus::kGang + MjDiscardStatus::kTing
                                                                    : MjDiscardStatus::kTing);
        ok = ting(*first);
        break;
      case MjAction::kChow:
      case MjAction::kPeng:
      case MjAction::kChowGang:
      case MjAction::kMingGang:
      case MjAction::kAnGang: ok = shang(a->getPairData()); break;
      case MjAction::kDouble: ok = doubleAction(); break;
      case MjAction::kPass: ok = pass(); break;
      default: break;
    }
  } else if (a->getFromUid() == uid_) {
    if (code == MjAction::kChow || code == MjAction::kPeng || code == MjAction::kChowGang)
      ok = beShang(a->getPairData());
  }
  // A refused action returns before the options are cleared, so the player can still choose among
  // them.
  if (!ok) return false;
  clearOptions();
  if (actor) ai_clearSpecialPointMark();
  return true;
}

// Opens the win and, only along with it, the doubling. A negative or unset maxDouble_ means no
// limit; with a limit of 2, a player with double_ at 1 may double once more and one at 2 may not.
void SeatPlayerCardsData::setEnableWinWithDoubling(bool canWin) {
  if (!canWin) return;
  enableWin_ = true;
  const int maxDouble = maxDouble_.value_or(-1);
  if (getEnableRequestDouble() && (maxDouble < 0 || double_ < maxDouble)) enableDouble_ = true;
}

bool SeatPlayerCardsData::kongTest(const std::optional<CardData>& tile) const {
  auto kongs = getGangArr(tile);
  return kongs && !kongs->empty();
}

// A chow is open only to the player whose left neighbour discarded. An unset list (the hand may
// not be touched) and an empty one (no run fits) both count as no.
bool SeatPlayerCardsData::chowTest(std::optional<std::int64_t> discarder, const std::optional<CardData>& tile,
                                   bool allowed) const {
  if (!allowed || !isLeftUid(discarder)) return false;
  auto chows = getChowArr(tile);
  return chows && !chows->empty();
}

// Works out what this player may do after an action that has been applied. The flags stay cleared
// when hold is set, when he is not playing or is outside kInit, and when the action does not name
// him among its next players.
void SeatPlayerCardsData::didAction(const SeatActionData* a, bool hold) {
  willActionNumber_.reset();
  if (!a) return;
  clearOptions();
  if (hold) return;
  if (seatStatus_ != kSeatPlaying) return;
  if (chargeStatus_ != ChargeStatus::kInit) return;
  const auto& next = a->getNextUids();
  if (!isInNextUids(next)) return;

  // What the variant allows is asked only where an option depends on it (the doubling is asked
  // through setEnableWinWithDoubling): every player re-evaluates every action, and most
  // re-evaluations open none of these.
  MjAction code = a->getAction();
  // The start of the game is treated as the opening draw. isStart_ makes getUIHandCardDataArr show
  // the hand in order instead of setting the drawn tile apart.
  if (code == MjAction::kGameStart) {
    code = MjAction::kDraw;
    isStart_ = true;
  } else {
    isStart_ = false;
  }
  if (isWinAction(code)) {
    if (!next.empty() && next.front() == uid_) enableDraw_ = true;
    return;
  }
  // A hosted player under the older engine gets no ready, chow, pung or kong options, only draws,
  // discards, wins and doublings.
  const bool selfPlayed = !host_ || newerEngine();
  const std::int64_t actor = a->getUid();
  const std::int64_t from = a->getFromUid();
  const std::optional<CardData> tile = a->getFirstCard();
  auto tingTest = [&] {
    if (!ting_ && getEnableRequestTing() && !getTingDict().empty()) enableTing_ = true;
  };
  auto pengTest = [&] {
    if (getPeng(tile)) enablePeng_ = true;
  };
  if (actor == uid_) {
    switch (code) {
      case MjAction::kChow:
      case MjAction::kPeng:
        enableDiscard_ = true;
        if (selfPlayed) tingTest();
        break;
      case MjAction::kDraw:
      case MjAction::kGangDraw:
        enableDiscard_ = true;
        if (selfPlayed) {
          tingTest();
          if (kongTest(tile)) enableGang_ = true;
        }
        setEnableWinWithDoubling(getCanWin(std::nullopt, code));
        break;
      case MjAction::kChowGang:
      case MjAction::kMingGang:
      case MjAction::kAnGang: enableGangDraw_ = true; break;
      case MjAction::kDouble:
        // from tells which tile was doubled on: 0 or the player himself is his own draw, so he
        // goes on to discard; another uid is that player's tile, so the claims on it open again.
        if (from == 0 || from == uid_) {
          enableDiscard_ = true;
          if (selfPlayed) {
            tingTest();
            if (kongTest(tile)) enableGang_ = true;
          }
        } else {
          if (isLeftUid(from)) enableDraw_ = true;
          if (selfPlayed) {
            if (chowTest(from, tile, getEnableRequestChow())) enableChow_ = true;
            pengTest();
            if (kongTest(tile)) enableGang_ = true;
          }
        }
        break;
      default: break;
    }
    return;
  }
  switch (code) {
    case MjAction::kMingGang: setEnableWinWithDoubling(getCanQiangGangWin(tile)); break;
    case MjAction::kDiscard:
    case MjAction::kTing:
      if (isLeftUid(actor)) enableDraw_ = true;
      if (selfPlayed) {
        if (chowTest(actor, tile, getEnableRequestChow())) enableChow_ = true;
        pengTest();
        if (kongTest(tile)) enableGang_ = true;
      }
      setEnableWinWithDoubling(getCanWin(tile, code));
      break;
    default: break;
  }
}

bool SeatPlayerCardsData::discard(const CardData& tile) { return playOut(tile, false); }

bool SeatPlayerCardsData::ting(const CardData& tile) { return playOut(tile, true); }

// Moves a tile from hand to pond for both discard and ting. Removal comes first, so a tile that is
// not held fails before any other field changes.
bool SeatPlayerCardsData::playOut(const CardData& tile, bool ready) {
  if (!removeHandCard(tile)) {
    printInfo(ready ? "听牌失败" : "出牌失败");
    return false;
  }
  if (ready) ting_ = true;
  // Playing the drawn tile leaves the hand as it was before the draw, so waits_ still holds. Any
  // other tile changes the hand: with 5 drawn and 8 played, the entry for 8 in tingDict_ becomes
  // waits_. Without an entry waits_ is unset, and getEnableWinMask works it out when asked.
  if (drawCard_ && drawCard_->getId() != tile.getId()) {
    if (tingDict_) {
      if (const TileMask* waits = tingDict_->find(tile.getId())) waits_ = *waits;
      else waits_.reset();
    } else {
      waits_.reset();
    }
  }
  addOutCard(tile);
  drawCard_.reset();
  // Set to an empty result, not unset: a hand awaiting a draw has no discard to judge, so
  // getTingDict need not analyse it until draw resets this.
  tingDict_ = MjTingDict{};
  return true;
}

// A hand of 3n + 2 tiles, such as 14 or 11, already owes a discard and takes no second draw. A
// draw that names no tile succeeds and leaves the hand alone.
bool SeatPlayerCardsData::draw(const std::optional<CardData>& tile) {
  if (getHandCount() % 3 == 2) return false;
  if (!tile) return true;
  if (!addHandCard(*tile)) return false;
  drawCard_ = *tile;
  // waits_ is kept because it describes the hand without the drawn tile; only the discard analysis
  // depends on the new one.
  tingDict_.reset();
  return true;
}

bool SeatPlayerCardsData::shang(const std::optional<PairData>& pair) {
  if (!pair) return false;
  const PairTiles need = pair->getAllNeedRemoveCardData();
  if (need.empty() || !hand_) return false;
  // The whole need is checked against counts_ before anything is erased: a need of two 5s against
  // a single 5 fails with the hand intact. The check is also what lets find_if below find each
  // tile, as counts_ mirrors hand_.
  TileCounts wanted{};
  for (auto id : need.view()) ++wanted[id];
  for (int id = 1; id <= kMaxTileId; ++id) {
    if (wanted[static_cast<std::size_t>(id)] > counts_[static_cast<std::size_t>(id)]) return false;
  }
  for (auto id : need.view()) {
    auto it = std::find_if(hand_->begin(), hand_->end(), [&](const CardData& c) { return c.getId() == id; });
    hand_->erase(it);
    removeCardCount(id);
  }
  addPair(*pair);
  // drawCard_ is unset before the hand is listed, or the old drawn tile would be moved to the end.
  // After a chow or pung 13 tiles become 11, 11 % 3 is 2, and the last tile takes the role of the
  // drawn one; after a claimed kong 10 are left and none is set.
  drawCard_.reset();
  const CardList display = getUIHandCardDataArr();
  if (!display.empty() && display.size() % 3 == 2) drawCard_ = display.back();
  dropAnalysis();
  return true;
}

bool SeatPlayerCardsData::beShang(const std::optional<PairData>& pair) {
  if (!pair) return false;
  if (showOut_ && !showOut_->empty()) showOut_->pop_back();
  if (!outs_ || outs_->empty()) return false;
  switch (pair->getAction()) {
    case MjPairType::kChow: outs_->back().addStatus(MjDiscardStatus::kBeChow); return true;
    case MjPairType::kPeng: outs_->back().addStatus(MjDiscardStatus::kBePeng); return true;
    case MjPairType::kChowGang: outs_->back().addStatus(MjDiscardStatus::kBeGang); return true;
    default: return false;
  }
}

bool SeatPlayerCardsData::win(const std::optional<CardData>&, MjAction, const SeatActionData*) { return true; }

bool SeatPlayerCardsData::beWin(const std::optional<CardData>& tile, const SeatActionData*) {
  if (!outs_ || outs_->empty()) return false;
  // The pond is marked only when its last tile is the winning one, or when no tile is named;
  // otherwise it is left as it is and the result is still true.
  if (!tile || tile->getId() == outs_->back().getCard()) outs_->back().addStatus(MjDiscardStatus::kBeWin);
  return true;
}

bool SeatPlayerCardsData::doubleAction() {
  ++double_;
  return true;
}

bool SeatPlayerCardsData::pass() {
  enableChow_ = enablePeng_ = enableGang_ = enableTing_ = enableDouble_ = enableWin_ = false;
  return true;
}

// The first positive choice stands: after lack(2) a call of lack(3) changes nothing and still
// returns true. A stored 0 counts as not chosen.
bool SeatPlayerCardsData::lack(int type) {
  if (lack_.value_or(0) > 0) return true;
  lack_ = type;
  dropAnalysis();
  return true;
}

bool SeatPlayerCardsData::confirmLose(bool lose) {
  chargeStatus_ = lose ? ChargeStatus::kGiveUp : ChargeStatus::kInit;
  return true;
}

// ---- list operations -------------------------------------------------------------------------

bool SeatPlayerCardsData::removeHandCard(const CardData& tile) {
  if (!hand_ || hand_->empty()) {
    printInfo("没手牌");
    return false;
  }
  auto it = std::find_if(hand_->begin(), hand_->end(), [&](const CardData& c) { return c.getId() == tile.getId(); });
  if (it == hand_->end()) {
    printInfo("找不到出的牌 %s", tile.getName());
    for (const CardData& c : *hand_) printInfo("    %s", c.getName());
    return false;
  }
  hand_->erase(it);
  removeCardCount(tile.getId());
  return true;
}

// Keeps hand_ in id order, which upper_bound relies on; a copy of a held tile goes after its
// equals. An empty hand takes no tile, as canApplyAction also tests.
bool SeatPlayerCardsData::addHandCard(const CardData& tile) {
  if (!hand_ || hand_->empty()) return false;
  auto it = std::upper_bound(hand_->begin(), hand_->end(), tile,
                             [](const CardData& a, const CardData& b) { return a.getId() < b.getId(); });
  CardData plain = tile;
  plain.setDiscardStatus(0);
  hand_->insert(it, plain);
  addCardCount(tile.getId());
  return true;
}

bool SeatPlayerCardsData::addOutCard(const CardData& tile) {
  if (!outs_) outs_.emplace();
  // Room for a whole hand's pond at the first discard, rather than growing it tile by tile.
  if (outs_->capacity() == 0) outs_->reserve(kPondRoom);
  const SeatOutData out(tile.getId(), tile.getDiscardStatus());
  outs_->push_back(out);
  if (showOut_) showOut_->push_back(out);
  return true;
}

// An added kong takes the place of the pung it grew from, so the number and order of the melds
// stay the same. Other melds, and a kong with no such pung, are appended.
bool SeatPlayerCardsData::addPair(const PairData& pair) {
  if (!pairs_) pairs_.emplace();
  if (pair.getAction() == MjPairType::kMingGang) {
    for (PairData& p : *pairs_) {
      if (p.getAction() == MjPairType::kPeng && p.getCardId() == pair.getCardId()) {
        p = pair;
        return true;
      }
    }
  }
  pairs_->push_back(pair);
  return true;
}

void SeatPlayerCardsData::addCardCount(int id, int count) {
  if (!tile::isValid(id)) return;
  auto& c = counts_[static_cast<std::size_t>(id)];
  c = static_cast<std::uint8_t>(std::clamp(c + count, 0, 255));
}

void SeatPlayerCardsData::removeCardCount(int id, int count) {
  if (!tile::isValid(id)) return;
  auto& c = counts_[static_cast<std::size_t>(id)];
  c = static_cast<std::uint8_t>(std::max(0, c - count));
}

}  // namespace mj

namespace mj {

// Tells without changing anything whether the tiles allow an action, so its conditions have to
// follow those of draw, playOut, shang and beShang when one of them changes.
bool SeatPlayerCardsData::canApplyAction(const SeatActionData& a, const SeatActionData*) const {
  if (chargeStatus_ != ChargeStatus::kInit || a.isWinAction()) return true;
  const MjAction code = a.getAction();
  if (a.getUid() == uid_) {
    switch (code) {
      case MjAction::kDraw:
      case MjAction::kGangDraw:
        if (getHandCount() % 3 == 2) return false;
        return a.getFirstCardId() == 0 || getHandCount() > 0;
      case MjAction::kDiscard:
      case MjAction::kTing: {
        const int id = a.getFirstCardId();
        return id != 0 && getCardCountWithId(id) > 0;
      }
      case MjAction::kChow:
      case MjAction::kPeng:
      case MjAction::kChowGang:
      case MjAction::kMingGang:
      case MjAction::kAnGang: {
        const auto pair = a.getPairData();
        if (!pair) return false;
        const PairTiles need = pair->getAllNeedRemoveCardData();
        if (need.empty()) return false;
        TileCounts wanted{};
        for (auto id : need.view()) ++wanted[id];
        for (int id = 1; id <= kMaxTileId; ++id) {
          if (wanted[static_cast<std::size_t>(id)] > counts_[static_cast<std::size_t>(id)]) return false;
        }
        return true;
      }
      default: return true;
    }
  }
  if (a.getFromUid() == uid_ && (code == MjAction::kChow || code == MjAction::kPeng || code == MjAction::kChowGang)) {
    return a.getPairData() && outs_ && !outs_->empty();
  }
  return true;
}

}  // namespace mj
