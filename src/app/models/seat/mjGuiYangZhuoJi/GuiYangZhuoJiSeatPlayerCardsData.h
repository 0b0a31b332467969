#pragma once
// GuiYangZhuoJiSeatPlayerCardsData: one player's tiles at a GuiYang chicken-catching table:
// - nobody chows, and a ready declaration is possible only with the first discard before any
//   meld;
// - winning on another player's ordinary discard needs a big hand, a kong made, a ready
//   declaration or no discard yet, and a player who let a win pass cannot win on a discard until
//   he discards again (robbing a kong, a ready discard and a discard right after a kong's
//   replacement draw are less limited);
// - the kongs he let pass, the kongs he made and the kongs that score (beans), and on each kong
//   offered whether it will score;
// - the claim on the charging chicken (the first 1-bamboo discarded), which moves with that tile;
// - at the end of the hand, whether he was ready and whether his chickens count.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/seat/SeatPlayerCardsData.h"

namespace mj {

class GuiYangZhuoJiSeatData;

class GuiYangZhuoJiSeatPlayerCardsData : public SeatPlayerCardsData {
 public:
  using GPtr = std::shared_ptr<GuiYangZhuoJiSeatPlayerCardsData>;
  static constexpr std::string_view kFlagDouDian = "#table_public_icon_ji_dou_dian.png";
  static constexpr std::string_view kFlagZheng = "#table_public_icon_ji_zheng.png";
  static constexpr std::string_view kFlagDouZhuan = "#table_public_icon_ji_dou_zhuan.png";
  static constexpr std::string_view kFlagDouMen = "#table_public_icon_ji_dou_men.png";

  static GPtr create(const Value& entry);

  // The table the record plays at (set by the table; the charging chicken is decided there).
  void setSeatData(std::weak_ptr<GuiYangZhuoJiSeatData> seat) { seat_ = std::move(seat); }

  bool getEnableRequestChow() const override { return false; }
  std::optional<PairList> getChowArr(const std::optional<CardData>& tile) const override;
  bool getEnableRequestTing() const override;
  bool isEnableWin(std::int64_t actorUid, const std::optional<CardData>& tile, MjAction code) override;
  bool getCanQiangGangWin(const std::optional<CardData>& tile) override;
  bool getCanWin(const std::optional<CardData>& tile, MjAction code) override;
  bool discard(const CardData& tile) override;
  bool ting(const CardData& tile) override;
  bool shang(const std::optional<PairData>& pair) override;
  bool pass() override;
  bool win(const std::optional<CardData>& tile, MjAction code, const SeatActionData* previous) override;
  bool beWin(const std::optional<CardData>& tile, const SeatActionData* previous) override;
  MjHandDataEx newHandData(const TileCounts& counts) const override;
  std::optional<PairData> getChowGang(const std::optional<CardData>& tile) const override;
  std::optional<PairData> getMingGang(const std::optional<CardData>& tile) const override;
  void setIsCalculateJi(bool on) override { isCalculateJi_ = on; }
  Value toTable() const override;

  // The sprite the option buttons show on an offered kong: whether it will score.
  std::string_view getGangOptionFlag(const PairData& option) const;
  // The readiness check of the hand's end; at an empty wall also the best winning points.
  bool chaJiaoZui(bool isFlow);
  bool isExistInPassGangArr(int id) const;

  void addPassGangArr(const PairData& p) { passGangArr_.push_back(p); }
  const std::vector<PairData>& getPassGangArr() const { return passGangArr_; }
  void addPassCard(const PairData& p) { passCardArr_.push_back(p); }
  const std::vector<PairData>& getPassCardArr() const { return passCardArr_; }
  void addGangPair(const PairData& p) { gangPairArr_.push_back(p); }
  const std::vector<PairData>& getGangPairArr() const { return gangPairArr_; }
  bool getIsHasCFJ() const { return isHasCFJ_; }
  void setIsHasCFJ(bool v) { isHasCFJ_ = v; }
  std::int64_t getCFJFromUid() const { return cfjFromUid_; }
  void setCFJFromUid(std::int64_t v) { cfjFromUid_ = v; }
  bool getIsJiaoZui() const { return isJiaoZui_; }
  void setIsJiaoZui(bool v) { isJiaoZui_ = v; }
  bool getIsCalculateJi() const { return isCalculateJi_; }
  std::int64_t getCanTingMaxPoint() const { return canTingMaxPoint_; }
  void setCanTingMaxPoint(std::int64_t v) { canTingMaxPoint_ = v; }
  bool getIsPassHu() const { return isPassHu_; }
  void setIsPassHu(bool v) { isPassHu_ = v; }
  bool getIsWin() const { return isWin_; }
  void setIsWin(bool v) { isWin_ = v; }

 protected:
  void readFields(SeatTableReader& r) override;

 private:
  bool discardOrTing(const CardData& tile, bool isTing);
  void recordPassedKongs();
  std::shared_ptr<GuiYangZhuoJiSeatData> seat() const { return seat_.lock(); }

  std::vector<PairData> passGangArr_{};
  std::vector<PairData> passCardArr_{};
  std::vector<PairData> gangPairArr_{};
  bool isHasCFJ_ = false;
  std::int64_t cfjFromUid_ = 0;
  bool isJiaoZui_ = false;
  bool isCalculateJi_ = true;
  std::int64_t canTingMaxPoint_ = 0;
  bool isPassHu_ = false;
  bool isWin_ = false;
  std::weak_ptr<GuiYangZhuoJiSeatData> seat_{};
};

}  // namespace mj
