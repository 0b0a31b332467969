/*
 * Runs a table where a win is followed by flipping a wall tile that decides the chicken, the tile
 * id then counted for each player. An accepted win passes through acceptActionStep, which marks
 * readiness, calls zhuoJi to flip and count, and settles; didFlow settles without a flip.
 * Alongside this, lastTileStatus_ keeps the status bits of the latest discard, noted on each
 * accepted action, rebuilt by initData and answered by getDiscardTileStatus.
 */
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"

#include <algorithm>
#include <set>
#include <string>

#include "app/GameApp.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/MjDiscardStatusConfig.h"
#include "app/mahjong-zn/SeatZnAdapter.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/SeatTableReader.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLocalSettleData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjData.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjHandData.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/utils/Log.h"
#include "app/utils/MsgBus.h"

namespace mj {

// ---- the table ---------------------------------------------------------------------------------

std::span<const int> GuiYangZhuoJiSeatData::getAllCardId() const { return GuiYangZhuoJiCardIdConfig; }

std::optional<SeatScoredWin> GuiYangZhuoJiSeatData::scoreWin(const SeatWinContext& ctx) {
  auto frame = GuiYangZhuoJiMjData::createWithSeatData(ctx);
  if (!frame) return std::nullopt;
  return SeatScoredWin{frame->getPointDataArr(), frame->getAllPoint()};
}

SeatPlayerCardsData::Ptr GuiYangZhuoJiSeatData::newPlayerCardsData(const Value& entry) const {
  return GuiYangZhuoJiSeatPlayerCardsData::create(entry);
}

SeatLocalSettleData::Ptr GuiYangZhuoJiSeatData::newLocalSettleData() const {
  // The settlement only reads the table; the table's lookups fill the room record on first use.
  return GuiYangZhuoJiSeatLocalSettleData::createWithSeatData(const_cast<GuiYangZhuoJiSeatData*>(this));
}

std::unique_ptr<DealCardManager> GuiYangZhuoJiSeatData::newDealCardManager(std::optional<int>) const {
  return std::make_unique<GuiYangZhuoJiDealCardManager>();
}

SeatAcceptOutcome GuiYangZhuoJiSeatData::acceptActionStep(const SeatActionData::Ptr& action, bool) {
  // Taken before the new action becomes the last one, since tileStatusOf needs the preceding
  // action to tell that a discard followed a kong draw. The shared pointer keeps that record alive
  // for the raw pointer passed on.
  const SeatActionData::Ptr before = getLastActionData();
  acceptAppliedAction(action);
  noteAcceptedAction(*action, before.get());
  if (!action->isWinAction()) return SeatAcceptOutcome::kReevaluate;
  // A win: every player's readiness, the chicken flipped while the wall has a tile to turn, and
  // the hand settled.
  chaJiaoZui(false);
  // Readiness must be marked before this, because calculateFanJiNum gives 0 to a player without
  // it. With one tile or none left the flip is skipped, yet the hand is still settled.
  if (getRemainCount() > 1) zhuoJi();
  guoBiaoSettle();
  return SeatAcceptOutcome::kEnded;
}

void GuiYangZhuoJiSeatData::readFields(SeatTableReader& r) {
  isDiscardCFJ_ = r.boolean("isDiscardCFJ", false);
  // 0 stands for no chicken; a flip of 1 to 27 gives a chicken in 1 to 27 as well.
  zhuoJiCardId_ = r.integerIn("zhuoJiCardId", 0, 0, 27);
}

GuiYangZhuoJiSeatData::CardsList GuiYangZhuoJiSeatData::getGuiYangPlayers() const {
  CardsList out;
  for (const auto& c : getPlayerCardsDataArr()) {
    if (auto g = std::dynamic_pointer_cast<GuiYangZhuoJiSeatPlayerCardsData>(c)) out.push_back(std::move(g));
  }
  return out;
}

void GuiYangZhuoJiSeatData::initData() {
  // The lock gives null unless a shared_ptr owns the table, so the table must be made the way the
  // factory below does it before this runs.
  auto self = std::dynamic_pointer_cast<GuiYangZhuoJiSeatData>(weak_from_this().lock());
  for (const auto& c : getGuiYangPlayers()) c->setSeatData(self);
  if (const auto& last = getLastActionData()) {
    lastTileStatus_ = tileStatusOf(*last, getExLastActionData().get(), getPlayerCardsDataWithUid(last->getUid()).get());
  }
  SeatData::initData();
}

int GuiYangZhuoJiSeatData::tileStatusOf(const SeatActionData& action, const SeatActionData* before,
                                        const SeatPlayerCardsData* actor) {
  const bool discard = action.getAction() == MjAction::kDiscard;
  if (!discard && action.getAction() != MjAction::kTing) return 0;
  // This is decided before the actor's out tile is read, so it holds even when the actor is null.
  if (discard && before && before->getAction() == MjAction::kGangDraw) return MjDiscardStatus::kGang;
  const auto out = actor ? actor->getLastOutCardData() : std::nullopt;
  // If the actor's last out tile is not the one the action names, its bits belong to a different
  // discard and must not be used.
  if (!out || out->getCard() != action.getFirstCardId()) return 0;
  // The bits the discard had when it went out; the marks of its takers come later.
  return out->getStatus() & (MjDiscardStatus::kTing | MjDiscardStatus::kGang | MjDiscardStatus::kChongFengJi);
}

void GuiYangZhuoJiSeatData::noteAcceptedAction(const SeatActionData& action, const SeatActionData* before) {
  lastTileStatus_ = tileStatusOf(action, before, getPlayerCardsDataWithUid(action.getUid()).get());
}

int GuiYangZhuoJiSeatData::getDiscardTileStatus(const CardData& tile) const {
  const auto& last = getLastActionData();
  if (last && (last->getAction() == MjAction::kDiscard || last->getAction() == MjAction::kTing) &&
      last->getFirstCardId() == tile.getId()) {
    // The match is by tile id, so a tile of the same id gets the noted status whatever its own
    // record says.
    return lastTileStatus_;
  }
  // Here the discard after the kong draw has not been accepted yet, so the kong bit is added ahead
  // of tileStatusOf giving it.
  if (last && last->getAction() == MjAction::kGangDraw) return tile.getDiscardStatus() | MjDiscardStatus::kGang;
  return tile.getDiscardStatus();
}

void GuiYangZhuoJiSeatData::didFlow() {
  if (getIsLocalSettle()) chaJiaoZui(true);
  guoBiaoSettle();
}

SeatPlayerCardsData::DrawCountMap GuiYangZhuoJiSeatData::ai_disabelDrawCardCountMap(
    const SeatPlayerCardsData::Ptr& asker) {
  SeatPlayerCardsData::DrawCountMap withheld = SeatData::ai_disabelDrawCardCountMap(asker);
  const bool any = std::any_of(withheld.begin(), withheld.end(), [](int n) { return n > 0; });
  // The asker's winning tiles are withheld only on top of something the base step already
  // withholds; otherwise its map goes back unchanged.
  if (!any || !asker) return withheld;
  // While a robot's prepared hand is in play nobody else draws the tile that completes his own.
  asker->getEnableWinMask().forEach([&](int id) { withheld[static_cast<std::size_t>(id)] = 4; });
  return withheld;
}

Value GuiYangZhuoJiSeatData::toTable() {
  Value t = SeatData::toTable();
  if (t.has("room")) {
    Value room = t["room"];
    room.erase("fee");
    t.set("room", std::move(room));
  }
  t.erase("isChargeProtect");
  t.set("isDiscardCFJ", isDiscardCFJ_);
  t.set("zhuoJiCardId", zhuoJiCardId_);
  return t;
}

// ---- the chicken -------------------------------------------------------------------------------

void GuiYangZhuoJiSeatData::chaJiaoZui(bool isFlow) {
  for (const auto& c : getGuiYangPlayers()) c->chaJiaoZui(isFlow);
}

// Gives the next rank in the same suit, with 9 wrapping to 1: 5 gives 6, and 18 gives 10. Only ids
// 1 to 27 have a meaningful result.
int GuiYangZhuoJiSeatData::toZhuojiCardId(int flipped) {
  if (flipped == 9 || flipped == 18 || flipped == 27) return flipped - 8;
  return flipped + 1;
}

std::optional<std::int64_t> GuiYangZhuoJiSeatData::getAiZhuojiUid(
    const std::vector<SeatPlayerCardsData::Ptr>& players) {
  // In this mode the adapter's answer is final, even when it names nobody; the players' own
  // parameters are not consulted.
  if (aiModeSwitches().kAiMode3 == 1) return SeatZnAdapter::getAiZhuojiUid(players);
  for (const auto& p : players) {
    if (p && p->getAiParams()["isZhuoji"].truthy()) return p->getUid();
  }
  return std::nullopt;
}

// Adds up the player's copies of the chicken among shown discards, melds and the tiles
// getCardCountWithId reports. One shown discard and a pung of it make 1 + 3 = 4, before those last
// tiles are added.
int GuiYangZhuoJiSeatData::calculateFanJiNum(GuiYangZhuoJiSeatPlayerCardsData& player, int chicken, int winTile,
                                             MjAction winCode) {
  if (!player.getIsJiaoZui() || !player.getIsCalculateJi()) return 0;
  int n = 0;
  for (const SeatOutData& out : player.getShowOutDataArr()) n += out.getCard() == chicken ? 1 : 0;
  for (const PairData& p : player.getPairDataArr().value_or(std::vector<PairData>{})) {
    if (p.getCardId() != chicken) continue;
    if (p.getAction() == MjPairType::kPeng) n += 3;
    else if (p.isGang()) {
      const bool robbed =
          p.getAction() == MjPairType::kMingGang && p.getCardId() == winTile && winCode == MjAction::kQiangGangWin;
      n += robbed ? 0 : 4;
    }
  }
  n += player.getCardCountWithId(chicken);
  return n;
}

// Net score from the side of `uid`: each copy of his counts 3, each copy of another player takes
// off 1. With 2 of his own and 1 each at two others, that is 6 - 2 = 4.
int GuiYangZhuoJiSeatData::calculateFanJiWinNum(std::int64_t uid, const CardsList& players, int chicken, int winTile,
                                                MjAction winCode) {
  int score = 0;
  for (const auto& p : players) {
    const int n = calculateFanJiNum(*p, chicken, winTile, winCode);
    score += p->getUid() == uid ? 3 * n : -n;
  }
  return score;
}

// Despite the name, no highest score is sought: any candidate whose chicken nets `uid` more than 0
// is kept, and one of those is drawn at random. The candidates are flipped tiles, so each is
// mapped to its chicken before scoring.
std::optional<int> GuiYangZhuoJiSeatData::calculateBestFanJi(std::int64_t uid, const CardsList& players, int winTile,
                                                             MjAction winCode, const std::vector<int>& candidates) {
  if (candidates.empty()) return std::nullopt;
  std::vector<int> choice;
  auto steered = std::find_if(players.begin(), players.end(), [&](const auto& p) { return p->getUid() == uid; });
  if (steered != players.end() && (*steered)->getIsJiaoZui() && (*steered)->getIsCalculateJi()) {
    for (int c : candidates) {
      if (calculateFanJiWinNum(uid, players, toZhuojiCardId(c), winTile, winCode) > 0) choice.push_back(c);
    }
  }
  // When nothing gains, or the steered player is absent, not ready or not counting, the draw is
  // over all candidates. They are not empty here, so the modulo below never divides by zero.
  if (choice.empty()) choice = candidates;
  return choice[static_cast<std::size_t>(random()() % choice.size())];
}

void GuiYangZhuoJiSeatData::zhuoJi() {
  const auto last = getLastActionData();
  // The win must already be stored as the last action, as its tile and code feed the counting.
  if (!last || !last->isWinAction()) return;
  const int winTile = last->getFirstCardId();
  const MjAction winCode = last->getAction();
  const CardsList players = getGuiYangPlayers();
  std::optional<int> flipped;
  if (auto steered = getAiZhuojiUid(getPlayerCardsDataArr())) {
    // The set reduces the wall to distinct ids, so an id with three copies left weighs no more in
    // the draw than one with a single copy.
    std::set<int> ids;
    for (const CardData& c : getRemainCardDataArr()) ids.insert(c.getId());
    flipped = calculateBestFanJi(*steered, players, winTile, winCode, std::vector<int>(ids.begin(), ids.end()));
  } else {
    flipped = getOneRemainCardId(std::nullopt);
  }
  // Without a flipped tile, the stored chicken is left as it was and no event goes out.
  if (!flipped || *flipped == 0) return;
  if constexpr (!kIsRelease) {
    const std::int64_t forced = debugSettingNumber(kDebugZhuoJiCardKey);
    // The forced id replaces a flip that was already found, so it can't cause one on its own. The
    // limit keeps it among the suited tiles.
    if (forced > 0 && forced <= 27) flipped = static_cast<int>(forced);
  }
  const int chicken = toZhuojiCardId(*flipped);
  setZhuoJiCardId(chicken);
  Value counts = Value::map();
  for (const auto& p : players)
    counts.set(std::to_string(p->getDirection()), calculateFanJiNum(*p, chicken, winTile, winCode));
  // The event carries the flipped tile, while the counts, keyed by direction, are of the chicken:
  // a flip of 9 is sent as 9 with counts of tile 1.
  sendMsg(EVENT_ZHUO_JI,
          Value::map({{"data", Value::map({{"zhuoJiCard", *flipped}, {"zhuoJiArr", std::move(counts)}})}}));
}

void registerGuiYangZhuoJiSeatDataFactory() {
  registerSeatDataClass(kGuiYangZhuoJiGame, [] { return std::make_shared<GuiYangZhuoJiSeatData>(); });
}

}  // namespace mj
