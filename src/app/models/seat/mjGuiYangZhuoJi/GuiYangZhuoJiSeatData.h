#pragma once
// GuiYangZhuoJiSeatData: the table of the GuiYang chicken-catching variant (game type 5):
// - the 27 suited tiles, and nobody chows;
// - the first 1-bamboo discarded is the charging chicken (the table remembers that it has been
//   decided; the players' tiles hold the claim on it);
// - when a hand ends with a win, every player's readiness is recorded and one wall tile is
//   turned over: the tile after it in its suit is the chicken of the hand, and a player the
//   dealing engine favours may be helped by the choice of that tile;
// - a hand that ends with an empty wall gets a readiness check and is settled like a win;
// - a discard made right after a kong's replacement draw carries the after-kong status, which
//   lifts the limits on winning on it.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/models/seat/DealCardManager.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatPlayerCardsData.h"

namespace mj {

class GuiYangZhuoJiSeatData : public SeatData {
 public:
  using CardsList = std::vector<GuiYangZhuoJiSeatPlayerCardsData::GPtr>;
  static constexpr std::string_view kDebugZhuoJiCardKey = "debugZhuoJiCard";

  bool getIsDiscardCFJ() const { return isDiscardCFJ_; }
  void setIsDiscardCFJ(bool v) { isDiscardCFJ_ = v; }
  int getZhuoJiCardId() const { return zhuoJiCardId_; }
  void setZhuoJiCardId(int v) { zhuoJiCardId_ = v; }
  // The status a discarded tile carries as the players judge it: the last discard's (after a
  // kong's replacement draw exactly kGang, whatever bits its record holds); for a tile not yet
  // discarded right after a replacement draw kGang; else the tile's own status.
  int getDiscardTileStatus(const CardData& tile) const;

  // ---- hooks of the table model ---------------------------------------------------------------
  bool getIsGuiYangZhuoJiGame() const override { return true; }
  std::span<const int> getAllCardId() const override;
  std::optional<SeatScoredWin> scoreWin(const SeatWinContext& ctx) override;
  SeatPlayerCardsData::Ptr newPlayerCardsData(const Value& entry) const override;
  SeatLocalSettleData::Ptr newLocalSettleData() const override;
  std::unique_ptr<DealCardManager> newDealCardManager(std::optional<int> gameType) const override;
  void didFlow() override;
  SeatPlayerCardsData::DrawCountMap ai_disabelDrawCardCountMap(const SeatPlayerCardsData::Ptr& asker) override;
  Value toTable() override;

  // ---- the chicken -------------------------------------------------------------------------------
  // Every player's readiness check (at an empty wall with his best winning points).
  void chaJiaoZui(bool isFlow);
  // The flip at a win: sets the chicken tile and posts EVENT_ZHUO_JI.
  void zhuoJi();
  // The tile after `flipped` in its suit, a 9 wrapping to the 1.
  static int toZhuojiCardId(int flipped);
  // The player whose win the dealing engine steers the flip for (the first whose per-hand
  // parameters carry the chicken flag).
  static std::optional<std::int64_t> getAiZhuojiUid(const std::vector<SeatPlayerCardsData::Ptr>& players);
  // A player's chicken tiles for chicken tile `chicken` (0 unless he is ready and counts).
  int calculateFanJiNum(GuiYangZhuoJiSeatPlayerCardsData& player, int chicken, int winTile, MjAction winCode);
  // 3 x the count of `uid` minus every other player's count.
  int calculateFanJiWinNum(std::int64_t uid, const CardsList& players, int chicken, int winTile, MjAction winCode);
  // The flipped tile chosen for the steered player: uniformly among the candidates that would
  // gain him chickens (among all of them when none would, or when his chickens do not count).
  std::optional<int> calculateBestFanJi(std::int64_t uid, const CardsList& players, int winTile, MjAction winCode,
                                        const std::vector<int>& candidates);
  CardsList getGuiYangPlayers() const;

 protected:
  void readFields(SeatTableReader& r) override;
  void initData() override;
  SeatAcceptOutcome acceptActionStep(const SeatActionData::Ptr& action, bool immediate) override;

 private:
  static int tileStatusOf(const SeatActionData& action, const SeatActionData* before, const SeatPlayerCardsData* actor);
  void noteAcceptedAction(const SeatActionData& action, const SeatActionData* before);

  bool isDiscardCFJ_ = false;
  int zhuoJiCardId_ = 0;
  int lastTileStatus_ = 0;
};

// Registers the table of game type 5 for the table model's factory and the table manager's
// class-level operations.
void registerGuiYangZhuoJiSeatDataFactory();

}  // namespace mj
