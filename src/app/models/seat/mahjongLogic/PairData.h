#pragma once
// PairData: one meld. Either a declared meld (claimed chow, pung, the three kongs) or an entry
// of a group of the concealed tiles (sequence, pung, pair), plus the knitted straight. A plain
// value with its tile ids in a fixed array, so groups are copied and scored without allocating.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/configs/MjPairConfig.h"
#include "app/models/seat/mahjongLogic/TileFacts.h"
#include "platform/value/Value.h"

namespace mj {

// What one meld is, as one bit each, so that a question asked of every meld of a frame is one
// AND (or OR) over the melds' words. The low bits are the "every meld is ..." questions, each
// PairData's own answer; bits 16-21 hold the meld's kind (1-3 the suit, 4 winds, 5 dragons, 0
// anything else) and bits 24-29 the type of its representative tile (tile::typeOf).
namespace meld_fact {
inline constexpr std::uint32_t kGreen = 1u << 0;           // PairData::isGreen
inline constexpr std::uint32_t kTerminal = 1u << 1;        // PairData::containTerminal
inline constexpr std::uint32_t kHonour = 1u << 2;          // PairData::containHonor
inline constexpr std::uint32_t kOutside = 1u << 3;         // a terminal or an honour
inline constexpr std::uint32_t kSimple = 1u << 4;          // neither
inline constexpr std::uint32_t kUpper = 1u << 5;           // PairData::isUpper
inline constexpr std::uint32_t kMiddle = 1u << 6;          // PairData::isMiddle
inline constexpr std::uint32_t kLower = 1u << 7;           // PairData::isLower
inline constexpr std::uint32_t kUpperFour = 1u << 8;       // PairData::isUpperFour
inline constexpr std::uint32_t kLowerFour = 1u << 9;       // PairData::isLowerFour
inline constexpr std::uint32_t kReversible = 1u << 10;     // PairData::isReversible
inline constexpr std::uint32_t kFive = 1u << 11;           // PairData::containOrdinalNum(5)
inline constexpr std::uint32_t kNotHonourType = 1u << 12;  // representative tile not of the honour type
inline constexpr int kKindShift = 16;
inline constexpr int kTypeShift = 24;
// A meld without tiles: no tile of any kind or type, and so simple.
inline constexpr std::uint32_t kOfNoTile = kNotHonourType | kSimple | 1u << kKindShift | 1u << kTypeShift;
}  // namespace meld_fact

// Up to nine tile ids (a knitted straight has nine, a kong lists four).
struct PairTiles {
  std::array<std::uint8_t, 9> ids{};
  std::uint8_t size = 0;

  constexpr void push(int id) { ids[size++] = static_cast<std::uint8_t>(id); }
  constexpr std::span<const std::uint8_t> view() const& { return {ids.data(), size}; }
  std::span<const std::uint8_t> view() const&& = delete;  // a view of a temporary would dangle
  constexpr bool empty() const { return size == 0; }
};

class PairData {
 public:
  static constexpr int kMaxCards = 9;

  PairData() = default;
  PairData(MjPairType action, std::span<const int> cards, std::int64_t uid = 0, std::int64_t fromUid = 0);

  // A claimed chow of centreId-1..centreId+1, the claimed tile first, then the other two
  // ascending; nothing unless the centre is a suited tile of rank 2-8.
  static std::optional<PairData> createChow(int centreId, int claimedId = 0);
  static std::optional<PairData> createPeng(int id);
  static std::optional<PairData> createChowGang(int id);
  static std::optional<PairData> createMingGang(int id);
  static std::optional<PairData> createAnGang(int id);
  static std::optional<PairData> createAnKe(int id);
  static std::optional<PairData> createJiang(int id);
  static std::optional<PairData> createShunzi(int centreId);
  static std::optional<PairData> createKnittedStraight(std::span<const int> ids);

  // A meld from its sent or saved form {action, cards, uid, fromUid}; nothing, with a log
  // line, when the kind is unknown or the tiles do not fit it.
  static std::optional<PairData> fromTable(const Value& v);
  Value toTable() const;

  MjPairType getAction() const { return action_; }
  std::span<const std::uint8_t> getCards() const { return cards_.view(); }
  std::int64_t getUid() const { return uid_; }
  std::int64_t getFromUid() const { return fromUid_; }
  void setAction(MjPairType action) {
    action_ = action;
    updateCardId();
  }
  void setCards(std::span<const int> cards);
  void setUid(std::int64_t uid) { uid_ = uid; }
  void setFromUid(std::int64_t uid) { fromUid_ = uid; }

  // The kind's display name ("吃", "碰", ... "未知组合").
  std::string_view getName() const;
  // The representative tile id: the middle of a sequence, the tile of the one-id kinds; 0 for
  // a knitted straight or a meld without tiles.
  int getCardId() const { return cardId_; }

  PairTiles getAllCardData() const;
  PairTiles getAllSelfCardData() const;
  PairTiles getAllNeedRemoveCardData() const;

  bool isSequence() const { return action_ == MjPairType::kChow || action_ == MjPairType::kShunzi; }
  bool isKe() const;    // pung or kong, claimed or concealed
  bool isGang() const;  // any kong

  bool containCardId(int id) const;
  bool containOrdinalNum(int n) const { return n >= 1 && n <= 9 && ((numbers_ >> (n - 1)) & 1u) != 0; }
  bool containTerminal() const { return (numbers_ & 0x101u) != 0; }
  bool containHonor() const { return action_ != MjPairType::kKnittedStraight && tile::isHonor(cardId_); }
  bool isGreen() const { return (facts() & meld_fact::kGreen) != 0; }
  bool isLowerFour() const;
  bool isUpperFour() const;
  bool isLower() const;
  bool isMiddle() const;
  bool isUpper() const;
  bool isReversible() const { return (facts() & meld_fact::kReversible) != 0; }
  // Every meld_fact bit of this meld.
  std::uint32_t facts() const { return flippedFacts_ ^ meld_fact::kOfNoTile; }
  // Where the meld sorts in a frame: pairs first, then by the representative tile's number,
  // then by kind code (bit 12 not a pair, bits 8-11 the number, bits 0-7 the kind code).
  std::uint16_t sortKey() const { return static_cast<std::uint16_t>(flippedSortKey_ ^ kNotPairKey); }

  std::string tostring() const;

  bool operator==(const PairData& other) const {
    return action_ == other.action_ && getCards().size() == other.getCards().size() &&
           std::equal(getCards().begin(), getCards().end(), other.getCards().begin()) && uid_ == other.uid_ &&
           fromUid_ == other.fromUid_;
  }

 private:
  // The representative tile and the tile facts the scoring patterns ask of every meld of every
  // group, worked out once whenever the kind or the tiles change.
  void updateCardId();
  // The representative tile's number when the meld can be asked number questions, else 0.
  int questionNum() const;
  // The fact word and the sort key from the meld's answers, once its tiles are set; `own` holds
  // the facts worked out from the tiles themselves (green, reversible).
  void updateFacts(std::uint32_t own);

  MjPairType action_ = MjPairType::kUnknown;
  PairTiles cards_{};
  std::uint8_t cardId_ = 0;
  std::uint16_t numbers_ = 0;  // bit n-1: a suited tile of number n is in the meld
  // Kept in what would be padding before the ids: a frame reads them for every meld it sorts
  // and scores, and they are worked out here once per meld rather than once per frame. Both
  // are held flipped by their value for a meld without tiles, so that a default meld is all
  // zero bytes and the arrays of melds in every frame start as plain zeroed memory.
  static constexpr std::uint16_t kNotPairKey = 1u << 12;
  std::uint16_t flippedSortKey_ = 0;
  std::uint32_t flippedFacts_ = 0;
  std::int64_t uid_ = 0;
  std::int64_t fromUid_ = 0;
};

// One way of splitting a complete hand: pairs (kJiang), concealed pungs (kAnKe) and sequences
// (kShunzi).
struct MjGroup {
  std::array<PairData, 7> melds{};
  std::uint8_t size = 0;

  void push(const PairData& p) { melds[size++] = p; }
  std::span<const PairData> view() const& { return {melds.data(), size}; }
  std::span<const PairData> view() const&& = delete;  // a view of a temporary would dangle
  bool empty() const { return size == 0; }
};

}  // namespace mj
