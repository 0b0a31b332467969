/*
 * Decides whether a hint's show or hide conditions hold for a table and the action just made on
 * it. checkConfigForShow and checkConfigForHide walk a condition list through checkCondition,
 * which looks up a test name by condition id; checkWho picks the players to try, and runTest
 * matches the name and reads one player's record. offeredMoveMade reuses the same pieces to see
 * whether the player has made a move the hint offers. The condition table is loaded on first use
 * and kept.
 */
#include "app/models/gameToast/GameToastConditionUtil.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "app/configs/BuildConfig.h"
#include "app/configs/MjActionConfig.h"
#include "app/configs/MjDiscardStatusConfig.h"
#include "app/configs/MjPairConfig.h"
#include "app/models/game/GameModeLinks.h"
#include "app/models/seat/SeatActionData.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/utils/Log.h"

namespace mj {

namespace {

// The chicken tile of GuiYang ZhuoJi: the one of bamboo.
constexpr int kYaoJi = 10;

// Condition 3's argument of the plain discard (a hint that offers it is not ended by one).
constexpr std::int64_t kDiscardOperate = 1;

// Condition 3's arguments: the action codes each one stands for.
struct OperateCodes {
  std::int64_t argument;
  std::array<MjAction, 3> codes;
  // Codes in use, counted from the front. The other array slots are value-initialised, so a loop
  // must stop at count or it would compare codes the entry does not name.
  std::size_t count;
};
// Arguments 1 to 10 match the cases of isEnableOperateWithType in runTest, so offeredMoveMade can
// hand an offer's argument straight to lastActionIsOperateWithType. 11 and 12 are groups with no
// case there: 11 accepts a gang of the three kinds, 12 a win of either kind.
constexpr std::array<OperateCodes, 12> kOperateCodes = {{
    {kDiscardOperate, {MjAction::kDiscard}, 1},
    {2, {MjAction::kChow}, 1},
    {3, {MjAction::kPeng}, 1},
    {4, {MjAction::kChowGang}, 1},
    {5, {MjAction::kMingGang}, 1},
    {6, {MjAction::kAnGang}, 1},
    {7, {MjAction::kTing}, 1},
    {8, {MjAction::kChowWin}, 1},
    {9, {MjAction::kDrawWin}, 1},
    {10, {MjAction::kDouble}, 1},
    {11, {MjAction::kChowGang, MjAction::kMingGang, MjAction::kAnGang}, 3},
    {12, {MjAction::kChowWin, MjAction::kDrawWin}, 2},
}};

// Condition 5's arguments: the meld kinds each one stands for.
struct ShangKinds {
  std::int64_t argument;
  std::array<MjPairType, 3> kinds;
  std::size_t count;
};
// Argument 3 takes all three gang kinds, while 301 to 303 pick out one: a meld of kAnGang
// satisfies 3 and 303 but not 301.
constexpr std::array<ShangKinds, 6> kShangKinds = {{
    {1, {MjPairType::kChow}, 1},
    {2, {MjPairType::kPeng}, 1},
    {3, {MjPairType::kChowGang, MjPairType::kMingGang, MjPairType::kAnGang}, 3},
    {301, {MjPairType::kChowGang}, 1},
    {302, {MjPairType::kMingGang}, 1},
    {303, {MjPairType::kAnGang}, 1},
}};

const char* whoText(std::int64_t who) {
  switch (who) {
    case excel::HintCondition::kSelf: return "自己";
    case excel::HintCondition::kAnyOther: return "非自己的任意一个玩家";
    case excel::HintCondition::kAnyPlayer: return "任意一个玩家";
    default: return "不限玩家";
  }
}

// The code of the action for this player: his record among several winners, else the action
// itself when it is his.
std::optional<int> actionCodeFor(const SeatActionData& action, std::int64_t uid) {
  // Win records, when there are some, decide alone: with winners 7 and 9, uid 9 gets the code of
  // his own record and uid 5 gets nullopt, even if the action itself carries uid 5.
  const auto& wins = action.getWinDataArr();
  if (!wins.empty()) {
    for (const auto& win : wins) {
      if (win.getUid() == uid) return win.getAction();
    }
    return std::nullopt;
  }
  if (action.getUid() != uid) return std::nullopt;
  return action.getActionCode();
}

bool isDiscardOrTing(const SeatActionData& action) {
  return action.getAction() == MjAction::kDiscard || action.getAction() == MjAction::kTing;
}

// kMingGang and kAnGang are left out, so the Shang tests in runTest answer false for them.
bool isPengOrClaimedGang(const SeatActionData& action) {
  return action.getAction() == MjAction::kPeng || action.getAction() == MjAction::kChowGang;
}

const SeatOutData* newestOut(const SeatPlayerCardsData& cards) {
  const auto& outs = cards.getOutDataArr();
  if (!outs || outs->empty()) return nullptr;
  return &outs->back();
}

// The status is compared with `charging`, so one helper serves both tests: a newest discard of
// tile 10 with kChongFengJi passes for true and fails for false, and the same tile without the
// status does the reverse. With no discards both fail.
bool lastOutIsYaoJi(const SeatPlayerCardsData& cards, bool charging) {
  const SeatOutData* out = newestOut(cards);
  if (!out || out->getCard() != kYaoJi) return false;
  return out->isHasStatus(MjDiscardStatus::kChongFengJi) == charging;
}

}  // namespace

GameToastConditionUtil& GameToastConditionUtil::shared() {
  static GameToastConditionUtil util;
  return util;
}

// Lines pile up in log_ until clearLog is called; a release build returns before printing or
// storing.
void GameToastConditionUtil::log(std::string line) {
  if constexpr (kIsRelease) return;
  print_app("%s", line);
  log_.push_back(std::move(line));
}

bool GameToastConditionUtil::checkConfigForShow(const excel::HintRow& hint, const GameToastContext& context,
                                                bool evaluateAll) {
  char line[256];
  std::snprintf(line, sizeof line, "==> ToastId【%lld】检查显示条件【%s】", static_cast<long long>(hint.id),
                hint.name.c_str());
  log(line);
  const bool ok = checkList(hint.showConditionList, context, evaluateAll);
  std::snprintf(line, sizeof line, "== ToastId【%lld】 结果：%s\n", static_cast<long long>(hint.id),
                ok ? "true" : "false");
  log(line);
  return ok;
}

bool GameToastConditionUtil::checkConfigForHide(const excel::HintRow& hint, const GameToastContext& context,
                                                bool evaluateAll) {
  log("==> 检查消失条件【" + hint.name + "】");
  const bool ok = checkList(hint.hideConditionList, context, evaluateAll);
  log(std::string("== 结果：") + (ok ? "true" : "false") + "\n");
  return ok;
}

bool GameToastConditionUtil::checkList(const std::vector<excel::HintCondition>& list, const GameToastContext& context,
                                       bool evaluateAll) {
  bool result = true;
  for (const auto& condition : list) {
    // Results are overwritten, not combined, so with evaluateAll a list giving false, true answers
    // true, where the normal mode answers false.
    result = checkCondition(condition, context);
    if (!result && !evaluateAll) return false;
  }
  return result;
}

bool GameToastConditionUtil::checkCondition(const excel::HintCondition& condition, const GameToastContext& context) {
  // offeredMoveMade has the same guard, since either method may be the first to need the table.
  if (!conditions_) conditions_.emplace(excel::GameToastConditionTable::load());
  const auto test = conditions_->testOf(condition.conditionId);
  bool result = false;
  // An id without a test name fails whatever `expected` says, because the inversion sits inside
  // this branch.
  if (test) {
    result = checkWho(context.seatData.get(), condition.who,
                      [&](SeatPlayerCardsData& cards) { return runTest(*test, condition, context, cards); });
    // The combined answer over the players is inverted, not each player's: who 3 with expected
    // false means that no player passes. The inversion also turns the false of a missing table
    // into true, and the automatic true of an untested who into false.
    if (!condition.expected) result = !result;
  }
  std::string text = std::string("====> 检查条件【") + whoText(condition.who) + "】" + std::string(test.value_or("?"));
  if (condition.argument) text += "【" + std::to_string(*condition.argument) + "】";
  text += std::string("【") + (condition.expected ? "是" : "否") + "】";
  log(text + "：" + (result ? "true" : "false"));
  return result;
}

// Swaps the "may do" test of each offer for the "just did" test with the same argument: an offer
// with argument 3 is followed when the action's code for the player is kPeng. One offer made is
// enough.
bool GameToastConditionUtil::offeredMoveMade(const excel::HintRow& hint, const GameToastContext& context) {
  if (!conditions_) conditions_.emplace(excel::GameToastConditionTable::load());
  for (const auto& offer : hint.showConditionList) {
    // An offer without an argument names no move, and a condition on other players or with
    // expected false offers the player nothing, so these are passed over.
    if (offer.who != excel::HintCondition::kSelf || !offer.expected || !offer.argument ||
        *offer.argument == kDiscardOperate)
      continue;
    // testOf answers with an optional, so an id without a test compares unequal and is skipped
    // too.
    if (conditions_->testOf(offer.conditionId) != std::optional<std::string_view>("isEnableOperateWithType")) continue;
    const bool made = checkWho(context.seatData.get(), excel::HintCondition::kSelf, [&](SeatPlayerCardsData& cards) {
      return runTest("lastActionIsOperateWithType", offer, context, cards);
    });
    if (made) return true;
  }
  return false;
}

// Records are tried until one passes, so `test` must not count on seeing every player. A self
// record that is not found counts as a failed test.
bool GameToastConditionUtil::checkWho(SeatData* seat, std::int64_t who, const Test& test) {
  const bool tested = who == excel::HintCondition::kSelf || who == excel::HintCondition::kAnyOther ||
                      who == excel::HintCondition::kAnyPlayer;
  // A condition for no player holds whatever the table, even without one.
  if (!tested) return true;
  if (!seat) return false;
  switch (who) {
    case excel::HintCondition::kSelf: {
      auto cards = seat->getPlayerCardsDataWithUid(seat->getSelfUid());
      return cards && test(*cards);
    }
    case excel::HintCondition::kAnyOther:
    case excel::HintCondition::kAnyPlayer: {
      const std::int64_t self = seat->getSelfUid();
      for (const auto& cards : seat->getPlayerCardsDataArr()) {
        if (who == excel::HintCondition::kAnyOther && cards->getUid() == self) continue;
        if (test(*cards)) return true;
      }
      return false;
    }
    default: return true;
  }
}

bool GameToastConditionUtil::runTest(std::string_view test, const excel::HintCondition& condition,
                                     const GameToastContext& context, SeatPlayerCardsData& cards) {
  // A missing argument becomes 0, which no case or table entry uses, so the tests that need an
  // argument then fail.
  const std::int64_t argument = condition.argument.value_or(0);
  const SeatActionData* action = context.actionData.get();
  const std::int64_t uid = cards.getUid();
  const int actionTile = action ? action->getFirstCardId() : 0;

  if (test == "isEnableControlHandCard") return cards.getEnableControlHandCard();
  if (test == "isEnableOperateWithType") {
    const bool gang = cards.getEnableGang();
    const bool discard = cards.getEnableDiscard();
    switch (argument) {
      case kDiscardOperate: return discard;
      case 2: return cards.getEnableChow();
      case 3: return cards.getEnablePeng();
      // One gang flag covers all kinds, and the discard flag tells them apart: without the right
      // to discard a gang counts as 4, with it as 5 or 6, depending on which list of candidates
      // has entries. 5 and 6 can hold together, 4 with neither.
      case 4: return gang && !discard;
      case 5: {
        const auto arr = cards.getMingGangArr();
        return gang && discard && arr && !arr->empty();
      }
      case 6: {
        const auto arr = cards.getAnGangArr();
        return gang && discard && arr && !arr->empty();
      }
      case 7: return cards.getEnableTing();
      // The win flag is split the same way: without discard it is 8, with discard 9, never both.
      case 8: return cards.getEnableWin() && !discard;
      case 9: return cards.getEnableWin() && discard;
      case 10: return cards.getEnableDouble();
      default: return false;
    }
  }
  if (test == "lastActionIsOperateWithType") {
    if (!action) return false;
    const auto code = actionCodeFor(*action, uid);
    if (!code) return false;
    for (const auto& entry : kOperateCodes) {
      if (entry.argument != argument) continue;
      for (std::size_t i = 0; i < entry.count; ++i) {
        if (toInt(entry.codes[i]) == *code) return true;
      }
    }
    return false;
  }
  if (test == "hasLack") {
    const auto lack = cards.getLackCardData();
    return lack && !lack->empty();
  }
  if (test == "isShangWithType") {
    const auto& pairs = cards.getPairDataArr();
    if (!pairs) return false;
    for (const auto& entry : kShangKinds) {
      if (entry.argument != argument) continue;
      for (const auto& pair : *pairs) {
        for (std::size_t i = 0; i < entry.count; ++i) {
          if (pair.getAction() == entry.kinds[i]) return true;
        }
      }
    }
    return false;
  }
  if (test == "isXiajiao") return cards.getIsXiaJiao();
  if (test == "lastActionIsPopChongFengJi" || test == "lastActionIsPopYaoJi") {
    // lastOutIsYaoJi reads the player's newest discard, not the action's tile, so his record must
    // already hold the tile of this action when the test runs.
    if (!action || !isDiscardOrTing(*action) || action->getUid() != uid) return false;
    return lastOutIsYaoJi(cards, test == "lastActionIsPopChongFengJi");
  }
  if (test == "lastActionIsBeShangChongFengJi" || test == "lastActionIsBeShangYaoJi") {
    // Here `cards` belongs to the player whose tile was claimed, so the acting player must be
    // someone else. The tile must still be the newest of his discards for the last check to find
    // it.
    if (!action || !isPengOrClaimedGang(*action) || action->getUid() == uid || actionTile != kYaoJi) return false;
    // A from uid of 0 names nobody and is let through, leaving the newest discard to decide;
    // another value must be this player's uid.
    if (action->getFromUid() != 0 && action->getFromUid() != uid) return false;
    return lastOutIsYaoJi(cards, test == "lastActionIsBeShangChongFengJi");
  }
  if (test == "lastActionIsShangChongFengJi" || test == "lastActionIsShangYaoJi") {
    if (!action || !isPengOrClaimedGang(*action) || action->getUid() != uid || actionTile != kYaoJi) return false;
    // The same claim seen from the claimer. A nonzero uid from the link selects the ChongFengJi
    // test and 0 the YaoJi test, so exactly one of the two holds for a claim of this tile.
    const bool claimed = gameModeLinks().chargingChickenFromUid(cards) != 0;
    return claimed == (test == "lastActionIsShangChongFengJi");
  }
  if (test == "handCardHasYaoJi") {
    const auto& hand = cards.getHandCardDataArr();
    return hand && std::any_of(hand->begin(), hand->end(), [](const CardData& c) { return c.getId() == kYaoJi; });
  }
  if (test == "outCardHasYaoJi") {
    const auto& outs = cards.getOutDataArr();
    return outs && std::any_of(outs->begin(), outs->end(), [](const SeatOutData& o) { return o.getCard() == kYaoJi; });
  }
  if (test == "lastActionIsWaitWinCard") {
    // Asks about another player's discard that this player could win on; tile 0 is refused before
    // it can be used as an index into the mask.
    if (!action || !isDiscardOrTing(*action) || action->getUid() == uid || actionTile == 0) return false;
    return cards.getEnableWinMask().test(actionTile);
  }
  return false;
}

}  // namespace mj
