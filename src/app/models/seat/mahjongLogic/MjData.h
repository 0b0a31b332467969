#pragma once
// MjData: the winning hand as the scoring patterns see it: the facts of the win, the winning
// tile, the declared melds and one group of the concealed tiles at a time, with the derived sets
// the patterns ask for (all pungs, all sequences, the pair, the count of fours, ...). Setting a
// group prepares every derived set at once, so the pattern tests are plain reads of one frame.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "app/models/seat/mahjongLogic/PairData.h"
#include "app/models/seat/mahjongLogic/TileFacts.h"

namespace mj {

// The facts of one win; unset reads as no.
struct WinFacts {
  bool isSelfDraw = false;          // the winner drew the winning tile himself
  bool isGangWin = false;           // on the replacement tile after his own kong
  bool isDiscardGangWin = false;    // on a discard made right after the discarder's kong
  bool isRobbingGangs = false;      // on the tile another player added to his pung
  bool isSelfDrawLastCard = false;  // self-drawn with the wall empty
  bool isWinLastCardClaim = false;  // claimed with the wall empty
  bool isWinLastCard = false;       // won with the last tile
  bool isDidTing = false;           // the winner had declared ting
  bool isTianTing = false;          // ting declared at the start of the hand
  bool isTianHu = false;            // heavenly win
  bool isDiHu = false;              // earthly win
  bool isRenHu = false;             // human win
  bool isThirteenOrphans = false;
  bool isQXBK = false;  // greater honours and knitted tiles
  bool isQBK = false;   // lesser honours and knitted tiles
  bool isTianTingHuPai = false;  // GuiYang ZhuoJi heavenly ting
};

// A winner's declared melds (at most four).
struct MeldList {
  std::array<PairData, 4> melds{};
  std::uint8_t size = 0;

  bool push(const PairData& p) {
    if (size == melds.size()) return false;
    melds[size++] = p;
    return true;
  }
  std::span<const PairData> view() const& { return {melds.data(), size}; }
  std::span<const PairData> view() const&& = delete;  // a view of a temporary would dangle
};

// Tile ids taken from the melds, in the order of all melds.
struct MeldTileList {
  std::array<std::uint8_t, 12> ids{};
  std::uint8_t size = 0;

  void push(int id) {
    if (size < ids.size()) ids[size++] = static_cast<std::uint8_t>(id);
  }
  std::span<const std::uint8_t> view() const& { return {ids.data(), size}; }
  std::span<const std::uint8_t> view() const&& = delete;  // a view of a temporary would dangle
};

namespace suit_bits {
// Each id's suit (0 for no suited tile, whose bit is 0) and its number's bit.
struct SuitBit {
  std::uint8_t suit = 0;
  std::uint16_t bit = 0;
};
inline constexpr std::array<SuitBit, 256> kSuitBits = [] {
  std::array<SuitBit, 256> t{};
  for (int id = 1; id <= 27; ++id)
    t[static_cast<std::size_t>(id)] = {static_cast<std::uint8_t>(tile::typeOf(id)), static_cast<std::uint16_t>(1u << (tile::numOf(id) - 1))};
  return t;
}();
}  // namespace suit_bits

// Per suit (index 1-3), bit n-1 set when a meld's representative tile of number n is there:
// the numbers of the sequences' middles or of the pungs, as the scoring patterns compare them.
struct SuitNumberMasks {
  std::array<std::uint16_t, 4> bySuit{};

  // Adds nothing unless id is a suited tile; a table read, no jump.
  void add(int id) {
    using namespace suit_bits;
    const SuitBit b = static_cast<unsigned>(id) < kSuitBits.size() ? kSuitBits[static_cast<std::size_t>(id)] : SuitBit{};
    bySuit[b.suit] = static_cast<std::uint16_t>(bySuit[b.suit] | b.bit);
  }
  bool has(int suit, int num) const {
    return suit >= 1 && suit <= 3 && num >= 1 && num <= 9 && ((bySuit[static_cast<std::size_t>(suit)] >> (num - 1)) & 1u) != 0;
  }
};

class MjData {
 public:
  static constexpr std::size_t kMaxMelds = 11;

  MjData() = default;

  // A frame from its parts, with no table; the hand tiles are kept as counts (sorted by id).
  static MjData createForTest(int winCard, std::span<const PairData> shangPairDataArr,
                              std::span<const PairData> handPairDataArr, std::span<const int> handCardIds,
                              bool isThirteenOrphans = false, bool isQXBK = false, bool isQBK = false,
                              std::optional<PairData> knittedStraight = std::nullopt);

  WinFacts& facts() { return facts_; }
  const WinFacts& facts() const { return facts_; }
  bool getIsSelfDraw() const { return facts_.isSelfDraw; }
  bool getIsGangWin() const { return facts_.isGangWin; }
  bool getIsDiscardGangWin() const { return facts_.isDiscardGangWin; }
  bool getIsRobbingGangs() const { return facts_.isRobbingGangs; }
  bool getIsSelfDrawLastCard() const { return facts_.isSelfDrawLastCard; }
  bool getIsWinLastCardClaim() const { return facts_.isWinLastCardClaim; }
  bool getIsWinLastCard() const { return facts_.isWinLastCard; }
  bool getIsDidTing() const { return facts_.isDidTing; }
  bool getIsTianTing() const { return facts_.isTianTing; }
  bool getIsTianHu() const { return facts_.isTianHu; }
  bool getIsDiHu() const { return facts_.isDiHu; }
  bool getIsRenHu() const { return facts_.isRenHu; }
  bool getIsThirteenOrphans() const { return facts_.isThirteenOrphans; }
  bool getIsQXBK() const { return facts_.isQXBK; }
  bool getIsQBK() const { return facts_.isQBK; }
  bool getIsTianTiHuPai() const { return facts_.isTianTingHuPai; }

  // The winning tile's id.
  int getWinCardData() const { return winCard_; }
  void setWinCardData(int id) { winCard_ = id; }
  // The winner's concealed tiles as held at the win.
  const TileCounts& getHandCardDataArr() const { return hand_; }
  // Counted when asked: few patterns ask it, and most frames are scored without it.
  int getHandCardCount() const;
  void setHandCardDataArr(const TileCounts& counts);

  std::span<const PairData> getShangPairDataArr() const { return shang_.view(); }
  void setShangPairDataArr(std::span<const PairData> melds);
  std::span<const PairData> getHandPairDataArr() const { return group_.view(); }
  // Makes `group` the group being scored and prepares every derived set for it.
  void setHandPairDataArr(std::span<const PairData> group);
  // Both of the above with one preparation of the derived sets.
  void setShangAndHandPairDataArr(std::span<const PairData> melds, std::span<const PairData> group);
  void setKnittedStraight(std::optional<PairData> knitted);
  // The group being scored, for a caller that writes each group straight into the frame (see
  // MjHandDataEx::forEachGroupIn) rather than handing over a copy; after each write, either
  // setShangPairDataArr or groupWritten prepares the derived sets for it.
  MjGroup& groupSlot() { return group_; }
  void groupWritten() { rebuild(); }

  // Derived sets.
  std::span<const PairData> getAllPairData() const { return {all_.data(), allSize_}; }
  std::span<const PairData> getAllChowPairData() const { return {claimed_.data(), claimedSize_}; }
  int getJiangCardData() const { return jiang_; }  // 0: none (also for seven pairs)
  std::span<const std::uint8_t> getAllGangCardData() const { return gang_.view(); }
  std::span<const std::uint8_t> getAllAnGangCardData() const { return anGang_.view(); }
  std::span<const std::uint8_t> getAllKeCardData() const { return ke_.view(); }
  std::span<const std::uint8_t> getAllAnKeCardData() const { return anKe_.view(); }
  std::span<const std::uint8_t> getAllShunziCardData() const { return shunzi_.view(); }
  // The numbers of getAllShunziCardData and getAllKeCardData by suit.
  const SuitNumberMasks& getShunziNumbers() const { return shunziNumbers_; }
  const SuitNumberMasks& getKeNumbers() const { return keNumbers_; }
  const PairData* getKnittedStraight() const;
  bool getIsAllKes() const { return ke_.size == 4; }
  bool getIsJinGouGou() const { return group_.size == 1; }
  bool getIsFullFlush() const { return fullFlush_; }
  bool getIsSevenPairs() const { return allSize_ == 7; }
  bool getIsOutsideHand() const { return outside_; }
  // The meld_fact bits that every meld of getAllPairData has (0 without melds), and that some
  // meld has.
  std::uint32_t getEveryMeldFacts() const { return everyFacts_; }
  std::uint32_t getSomeMeldFacts() const { return someFacts_; }
  int getFourCount() const { return fourCount_; }

 private:
  void copyShang(std::span<const PairData> melds);
  void copyGroup(std::span<const PairData> group);
  // The group or declared meld that an order key (its place in the low byte) was made for.
  const PairData& place(std::uint32_t key) const;
  void rebuild();

  WinFacts facts_{};
  int winCard_ = 0;
  TileCounts hand_{};
  MeldList shang_{};
  MjGroup group_{};
  std::optional<PairData> knitted_{};

  std::array<PairData, kMaxMelds> all_{};
  std::uint8_t allSize_ = 0;
  std::int8_t knittedAt_ = -1;  // the first knitted straight of all_, -1 for none
  std::array<PairData, 4> claimed_{};
  std::uint8_t claimedSize_ = 0;
  int jiang_ = 0;
  MeldTileList gang_{}, anGang_{}, ke_{}, anKe_{}, shunzi_{};
  SuitNumberMasks shunziNumbers_{}, keNumbers_{};
  bool fullFlush_ = false;
  bool outside_ = false;
  int fourCount_ = 0;
  std::uint32_t everyFacts_ = 0;
  std::uint32_t someFacts_ = 0;
};

}  // namespace mj
