#pragma once
// RaVaravSeatPlayerCardsData: one player's tiles in a hand of the RaVarav family: the void suit
// and what it forbids (no pung or kong of it, no win while one is held), several wins in one
// hand with the winning tiles set aside so the hand plays on at its size, the charge status
// that takes a broke or finished player out of play, the flower-pig and not-ready checks at an
// empty wall, and the small counts the older computer players use. No chow, no ready
// declaration and no doubling in this family.

#include <optional>

#include "app/models/seat/SeatPlayerCardsData.h"

namespace mj {

class RaVaravSeatPlayerCardsData : public SeatPlayerCardsData {
 public:
  template <class T>
  static std::shared_ptr<T> createAs(const Value& entry) {
    auto record = std::make_shared<T>();
    if (!record->construct(entry)) return nullptr;
    return record;
  }
  static Ptr create(const Value& entry) { return createAs<RaVaravSeatPlayerCardsData>(entry); }

  // Whether a winner stays in the hand (XueZhanDaoDi: he leaves it).
  virtual bool getEnableWinMore() const { return true; }

  bool getIsPlaying() const override;
  std::vector<MjAction> getEnableActionArr() const override;
  bool isNeedShowOutData(const SeatOutData& out) const override;
  // The hand with the void suit's tiles last and, after the deal, the drawn tile last of all.
  CardList getUIHandCardDataArr() const override;
  std::optional<PairList> getChowArr(const std::optional<CardData>& tile) const override;
  std::optional<PairData> getPeng(const std::optional<CardData>& tile) const override;
  std::optional<PairData> getChowGang(const std::optional<CardData>& tile) const override;
  std::optional<PairList> getAnGangArr() const override;
  bool win(const std::optional<CardData>& tile, MjAction code, const SeatActionData* previous) override;
  bool beWin(const std::optional<CardData>& tile, const SeatActionData* previous) override;
  bool getEnableRequestDouble() const override { return false; }
  bool getEnableRequestChow() const override { return false; }
  bool getEnableRequestTing() const override { return false; }
  bool ai_isLack(const std::optional<CardData>& tile) const override;
  std::optional<int> getBestLackCardType(const SeatData& seat) const override;
  std::optional<CardList> getLackCardData() const override;
  bool isNeedConfirmLose() const override;
  MjHandDataEx newHandData(const TileCounts& counts) const override;

  // Seven-pairs count (pairs of non-void tiles, a four counting two; 0 under 13 tiles) and the
  // tiles missing to all pungs (100 once a chow is melded).
  int ai_duiziCount() const override;
  int ai_pengpenghuNeedCount() const override;

  void initDidWinCard();
  void addDidWinCardData(const CardData& tile);
  // Whether a kong taking up to `count` tiles of `id` out of the hand keeps every tile won on a
  // winning tile.
  bool checkEnableGang(int id, int count) const;
  // The empty-wall checks; each stores its answer as the flag.
  bool chaHuaZhu();
  bool chaDaJiao();
  const std::optional<bool>& getIsHuaZhu() const { return isHuaZhu_; }
  void setIsHuaZhu(std::optional<bool> v) { isHuaZhu_ = v; }
  const std::optional<bool>& getIsDaJiao() const { return isDaJiao_; }
  void setIsDaJiao(std::optional<bool> v) { isDaJiao_ = v; }

 protected:
  void initData() override;

 private:
  bool isLackTile(int id) const { return lack_.value_or(0) > 0 && tile::typeOf(id) == *lack_; }
  bool lockedAfterWin() const { return !getEnableChangeWin() && isDidWin(); }

  std::optional<bool> isHuaZhu_{};
  std::optional<bool> isDaJiao_{};
};

}  // namespace mj
