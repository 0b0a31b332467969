#pragma once
// The four levels of the older decision object, chosen by the K row's level (AiData::create):
//   BestAiData (1, "极好"): the robot holding a prepared hand. It plays towards that hand,
//     never declares ready or chows, claims only what keeps its reserved waits, wins on a
//     discard only where players win more than once, draws its missing prepared tiles and then
//     its winning tiles with its row's chances, and doubles at its first chance.
//   GoodAiData (2, "较好"): counts waiting tiles in the real wall and steers its ready
//     declarations, claims and ratings by the big-pattern aims (one suit, seven pairs, all pungs).
//   NormalAiData (3, "普通"): the base with real wall counts, without the chicken bonus in its
//     hand rating.
//   BadAiData (4, "笨笨"): a crude hand rating, the first ready discard it meets, and doubling by
//     its K row alone.
// Everything a level does not replace is the base's (AiData.h).

#include <vector>

#include "app/models/seat/ai/AiData.h"

namespace mj {

class BestAiData : public AiData {
 public:
  explicit BestAiData(std::optional<KParamsData> data = std::nullopt);

  SeatActionData::Ptr getDoubleAction(SeatData& seat, const PlayerPtr& player, const KParamsData* row) override;
  std::optional<MjAction> getWinAction(SeatData& seat, const PlayerPtr& player, const KParamsData* row) override;
  AiTingChoice getTingAction(SeatData& seat, const PlayerPtr& player, const KParamsData* row) override;
  std::optional<PairData> getChowPairData(SeatData& seat, const PlayerPtr& player, const KParamsData* row) override;
  std::optional<PairData> getPengPairData(SeatData& seat, const PlayerPtr& player, const KParamsData* row) override;
  std::optional<PairData> getGangPairData(SeatData& seat, const PlayerPtr& player, const KParamsData* row) override;
  std::optional<CardData> getDiscardCardData(SeatData& seat, const PlayerPtr& player, const KParamsData* row) override;
  std::optional<CardData> getDrawCardData(SeatData& seat, const PlayerPtr& player, const KParamsData* row) override;
  double getEvaluation(SeatData& seat, const PlayerPtr& player, const AiHand& hand, int lack,
                       const std::optional<CardData>& tile, bool inHand) override;
  double getCardEvaluationForSelf(SeatData& seat, const PlayerPtr& player, const CardData& tile) override;

  // Removes n copies of the id, scanning from the end of the list; false, and the list
  // unchanged, when it holds fewer than n.
  virtual bool removeCardData(std::vector<CardData>& list, int id, int n) const;

 private:
  // Whether `rest` waits on at least one tile and on every reserved winning tile.
  bool keepsReservedWaits(const SeatPlayerCardsData& player, const std::vector<CardData>& rest) const;
};

class GoodAiData : public AiData {
 public:
  explicit GoodAiData(std::optional<KParamsData> data = std::nullopt);

  AiTingChoice getTingAction(SeatData& seat, const PlayerPtr& player, const KParamsData* row) override;
  std::optional<PairData> getChowPairData(SeatData& seat, const PlayerPtr& player, const KParamsData* row) override;
  std::optional<PairData> getPengPairData(SeatData& seat, const PlayerPtr& player, const KParamsData* row) override;
  std::optional<PairData> getGangPairData(SeatData& seat, const PlayerPtr& player, const KParamsData* row) override;
  double getEvaluation(SeatData& seat, const PlayerPtr& player, const AiHand& hand, int lack,
                       const std::optional<CardData>& tile, bool inHand) override;
  double getCardEvaluationForSelf(SeatData& seat, const PlayerPtr& player, const CardData& tile) override;
};

class NormalAiData : public AiData {
 public:
  explicit NormalAiData(std::optional<KParamsData> data = std::nullopt);

  AiTingChoice getTingAction(SeatData& seat, const PlayerPtr& player, const KParamsData* row) override;
  double getEvaluation(SeatData& seat, const PlayerPtr& player, const AiHand& hand, int lack,
                       const std::optional<CardData>& tile, bool inHand) override;
};

class BadAiData : public AiData {
 public:
  explicit BadAiData(std::optional<KParamsData> data = std::nullopt);

  SeatActionData::Ptr getDoubleAction(SeatData& seat, const PlayerPtr& player, const KParamsData* row) override;
  AiTingChoice getTingAction(SeatData& seat, const PlayerPtr& player, const KParamsData* row) override;
  double getEvaluation(SeatData& seat, const PlayerPtr& player, const AiHand& hand, int lack,
                       const std::optional<CardData>& tile, bool inHand) override;
};

}  // namespace mj
