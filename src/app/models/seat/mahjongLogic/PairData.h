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
  bool isGreen() const { return green_; }
  bool isLowerFour() const;
  bool isUpperFour() const;
  bool isLower() const;
  bool isMiddle() const;
  bool isUpper() const;
  bool isReversible() const { return reversible_; }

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

  MjPairType action_ = MjPairType::kUnknown;
  PairTiles cards_{};
  std::uint8_t cardId_ = 0;
  std::uint16_t numbers_ = 0;  // bit n-1: a suited tile of number n is in the meld
  bool green_ = false;
  bool reversible_ = false;
  std::int64_t uid_ = 0;
  std::int64_t fromUid_ = 0;
};

}  // namespace mj
