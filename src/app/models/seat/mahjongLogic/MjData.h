#pragma once
// MjData: the winning hand as the scoring patterns see it: the facts of the win, the winning
// tile, the declared melds and one group of the concealed tiles at a time, with the derived sets
// the patterns ask for (all pungs, all sequences, the pair, the count of fours, ...). Setting a
// group prepares every derived set at once, so the pattern tests are plain reads of one frame.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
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
  bool isQXBK = false;           // greater honours and knitted tiles
  bool isQBK = false;            // lesser honours and knitted tiles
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
    t[static_cast<std::size_t>(id)] = {static_cast<std::uint8_t>(tile::typeOf(id)),
                                       static_cast<std::uint16_t>(1u << (tile::numOf(id) - 1))};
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
    const SuitBit b =
        static_cast<unsigned>(id) < kSuitBits.size() ? kSuitBits[static_cast<std::size_t>(id)] : SuitBit{};
    bySuit[b.suit] = static_cast<std::uint16_t>(bySuit[b.suit] | b.bit);
  }
  // The same when `on`, else nothing; no jump on it either.
  void addIf(int id, bool on) {
    using namespace suit_bits;
    const SuitBit b =
        static_cast<unsigned>(id) < kSuitBits.size() ? kSuitBits[static_cast<std::size_t>(id)] : SuitBit{};
    bySuit[b.suit] = static_cast<std::uint16_t>(bySuit[b.suit] | (b.bit & -static_cast<unsigned>(on)));
  }
  bool has(int suit, int num) const {
    return suit >= 1 && suit <= 3 && num >= 1 && num <= 9 &&
           ((bySuit[static_cast<std::size_t>(suit)] >> (num - 1)) & 1u) != 0;
  }
};

// A frame's melds in an order of their places, read through the frame's own group and declared
// melds: a view of place bytes rather than a copy of the melds, so that ordering a frame moves a
// byte per meld. A place below kDeclared is the group's meld of that index, kDeclared + j the
// j-th declared meld. Valid while the frame it was taken from lives and keeps its melds.
class MeldOrderView {
 public:
  static constexpr std::uint8_t kDeclared = 8;

  // Holds the frame's arrays, not the view, so that iterators of two views of the same frame
  // (two calls of its getter) compare as one.
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = PairData;
    using difference_type = std::ptrdiff_t;
    using pointer = const PairData*;
    using reference = const PairData&;

    iterator() = default;
    iterator(std::array<const PairData*, 2> rows, const std::uint8_t* place) : rows_(rows), place_(place) {}
    reference operator*() const { return rows_[*place_ >> 3][*place_ & 7u]; }
    pointer operator->() const { return &**this; }
    iterator& operator++() {
      ++place_;
      return *this;
    }
    iterator operator++(int) {
      iterator was = *this;
      ++place_;
      return was;
    }
    bool operator==(const iterator& o) const { return place_ == o.place_; }

   private:
    std::array<const PairData*, 2> rows_{};
    const std::uint8_t* place_ = nullptr;
  };

  MeldOrderView() = default;
  MeldOrderView(const PairData* group, const PairData* declared, const std::uint8_t* places, std::size_t size)
      : rows_{group, declared}, places_(places), size_(size) {}

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // Picked by index rather than by a jump: the group's melds and the declared ones come in any
  // order once sorted.
  const PairData& operator[](std::size_t i) const {
    const std::uint8_t at = places_[i];
    return rows_[at >> 3][at & 7u];
  }
  const PairData& front() const { return (*this)[0]; }
  const PairData& back() const { return (*this)[size_ - 1]; }
  iterator begin() const { return {rows_, places_}; }
  iterator end() const { return {rows_, places_ + size_}; }

 private:
  std::array<const PairData*, 2> rows_{};
  const std::uint8_t* places_ = nullptr;
  std::size_t size_ = 0;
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
  // The same for a group that splits the concealed tiles a scorer counted the fours of once
  // (meldTileFours): every split of one hand holds the same tiles, so the frame takes that
  // count rather than counting the copies in its melds again for each split.
  void setShangPairDataArrOfSplit(std::span<const PairData> melds, int fours);
  void splitWritten(int fours);
  // How many ids the concealed tiles (0-4 copies of each, none of id 0, as an analysis keeps
  // them) and the declared melds together hold four copies of or more: the getFourCount of
  // every frame of those melds and a group that splits those tiles.
  static int meldTileFours(const TileCounts& concealed, std::span<const PairData> declared);

  // Derived sets.
  // Every meld of the frame, the group's and the declared ones, in the order the patterns read
  // them; and the declared chows, pungs and claimed kongs among them, in that order.
  MeldOrderView getAllPairData() const& { return {group_.melds.data(), shang_.melds.data(), allAt_.data(), allSize_}; }
  MeldOrderView getAllPairData() const&& = delete;  // a view of a temporary would dangle
  MeldOrderView getAllChowPairData() const& {
    return {group_.melds.data(), shang_.melds.data(), claimedAt_.data(), claimedSize_};
  }
  MeldOrderView getAllChowPairData() const&& = delete;
  int getJiangCardData() const { return jiang_; }  // 0: none (also for seven pairs)
  std::span<const std::uint8_t> getAllGangCardData() const { return gang_.view(); }
  std::span<const std::uint8_t> getAllAnGangCardData() const { return anGang_.view(); }
  std::span<const std::uint8_t> getAllKeCardData() const { return ke_.view(); }
  std::span<const std::uint8_t> getAllAnKeCardData() const { return anKe_.view(); }
  std::span<const std::uint8_t> getAllShunziCardData() const { return shunzi_.view(); }
  // The numbers of getAllShunziCardData and getAllKeCardData by suit.
  const SuitNumberMasks& getShunziNumbers() const { return shunziNumbers_; }
  const SuitNumberMasks& getKeNumbers() const { return keNumbers_; }
  // The numbers of the group's own concealed sequences (not the declared melds') by suit.
  const SuitNumberMasks& getGroupShunziNumbers() const { return groupShunziNumbers_; }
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
  // The group's meld or declared meld at a place (as MeldOrderView reads it).
  const PairData& place(std::uint8_t at) const {
    const PairData* const rows[2] = {group_.melds.data(), shang_.melds.data()};
    return rows[at >> 3][at & 7u];
  }
  void rebuild();
  // Prepares the derived sets; the fours counted from the melds, or taken as `knownFours`.
  template <bool CountFours>
  void rebuildWith(int knownFours);

  WinFacts facts_{};
  int winCard_ = 0;
  TileCounts hand_{};
  MeldList shang_{};
  MjGroup group_{};
  std::optional<PairData> knitted_{};

  // The places of the frame's melds in order, and of its claimed ones.
  std::array<std::uint8_t, kMaxMelds> allAt_{};
  std::uint8_t allSize_ = 0;
  std::int8_t knittedAt_ = -1;  // the place of the first knitted straight in order, -1 for none
  std::array<std::uint8_t, 4> claimedAt_{};
  std::uint8_t claimedSize_ = 0;
  int jiang_ = 0;
  MeldTileList gang_{}, anGang_{}, ke_{}, anKe_{}, shunzi_{};
  SuitNumberMasks shunziNumbers_{}, keNumbers_{}, groupShunziNumbers_{};
  bool fullFlush_ = false;
  bool outside_ = false;
  int fourCount_ = 0;
  std::uint32_t everyFacts_ = 0;
  std::uint32_t someFacts_ = 0;
};

}  // namespace mj
