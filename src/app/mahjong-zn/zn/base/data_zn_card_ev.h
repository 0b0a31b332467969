#pragma once
// The two tile classifiers of card evaluation: which rows of the value table apply to a tile t
// with respect to a list of tiles and the player's melds.
//   - data_zn_draw_card_ev: t is a tile the player would receive (a wall tile, or another
//     player's discard); the list is his hand, which does not hold t. Same-tile and run rows
//     need a hand he may still choose from.
//   - data_zn_pop_card_ev: t is one of the judged tiles (a discard candidate); its counts include
//     t itself.
// A classifier is built for one player and one question from typed counts and is cheap to copy;
// it never allocates. The tests are defined here so that the evaluation, which asks them for
// every tile of every decision through the final classes, has them inlined.

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>

#include "app/mahjong-zn/configs/card_ev_config.h"
#include "app/models/seat/mahjongLogic/PairData.h"
#include "app/models/seat/mahjongLogic/TileFacts.h"

namespace mj::zn {

class data_zn_card_ev {
 public:
  virtual ~data_zn_card_ev() = default;

  virtual std::optional<CardEvRow> getTypeForWin(int t) const = 0;
  // Neither classifier reports the ready row.
  std::optional<CardEvRow> getTypeForTing(int) const { return std::nullopt; }
  virtual std::optional<CardEvRow> getTypeForSameCard(int t) const = 0;
  virtual std::optional<CardEvRow> getTypeForShun(int t) const = 0;
  virtual std::optional<int> getSameTypeCount(int t) const = 0;
  virtual std::optional<int> getBiankanCount(int t) const = 0;
  virtual std::optional<int> getNumK(int t) const = 0;

  int getCardCount(int t) const { return tile::isValid(t) ? counts_[static_cast<std::size_t>(t)] : 0; }
  // Tiles of a type: 1 characters, 2 bamboo, 3 dots, 4 honours, 5 flowers.
  int getCardTypeCount(int type) const {
    return type >= 1 && type <= 5 ? typeCounts_[static_cast<std::size_t>(type)] : 0;
  }
  // Whether the player has an exposed pung of t.
  bool getPengPair(int t) const { return pengs_.test(t); }

  // What getTypeForShun and getBiankanCount give for t, from one look at its neighbours: the
  // evaluation asks both of every tile it judges.
  // Kept in two bytes, as the shape table holds it: the run row plus one (0 none) and the gap
  // count (-1 none).
  struct RunShape {
    std::uint8_t shunCode = 0;
    std::int8_t biankanCode = -1;

    constexpr std::optional<CardEvRow> shun() const {
      return shunCode > 0 ? std::optional<CardEvRow>(static_cast<CardEvRow>(shunCode - 1)) : std::nullopt;
    }
    constexpr std::optional<int> biankan() const {
      return biankanCode >= 0 ? std::optional<int>(biankanCode) : std::nullopt;
    }
    static constexpr RunShape of(std::optional<CardEvRow> shun, std::optional<int> biankan) {
      return {static_cast<std::uint8_t>(shun ? static_cast<int>(*shun) + 1 : 0),
              static_cast<std::int8_t>(biankan ? *biankan : -1)};
    }
  };

 protected:
  data_zn_card_ev() = default;
  data_zn_card_ev(const TileCounts& cards, std::span<const PairData> melds, int maxCount, int maxType);

  // The held neighbours of a suited tile: a = t-2, b = t-1, d = t+1, e = t+2 within its suit.
  struct Neighbours {
    int a = 0, b = 0, d = 0, e = 0;
    constexpr bool runCompleted() const { return (a > 0 && b > 0) || (b > 0 && d > 0) || (d > 0 && e > 0); }
  };
  Neighbours neighbours(int t) const;
  // The run row of t, with the run-completed row chosen by `completedWithoutCopy`.
  std::optional<CardEvRow> shunRow(int t, bool completedWithoutCopy) const;
  std::optional<int> biankan(int t) const;
  // Both of them at once, looked up by the tile's rank and which ids around it are held.
  RunShape runShape(int t, bool completedWithoutCopy) const;
  static constexpr std::optional<CardEvRow> shunRowOf(const Neighbours& n, int rank, bool completedWithoutCopy);
  static constexpr std::optional<int> biankanOf(const Neighbours& n);
  static std::optional<int> numK(int t);

  // The window of five ids around a suited tile t, from t-2 (bit 0) to t+2 (bit 4), one bit for
  // each id held: the counts from t-2 on read as one word, a byte's high bit set when it is not
  // zero (no count reaches the high bit, so no carry leaves its byte), the bits gathered by one
  // multiplication. The 1 of characters reads from id 0 and shifts its window up by one.
  unsigned neighbourWindow(int t) const;
  // The run shape of every rank and window, made from shunRowOf and biankanOf once: the
  // evaluation asks it of every tile it judges. A neighbour past the ends of the tile's suit
  // counts as not held, and the tile's own bit is not read. Indexed by rank (1-9), the window and
  // whether a completed run is completed without another copy of the tile.
  using RunShapes = std::array<std::array<std::array<RunShape, 2>, 32>, 10>;
  static constexpr RunShapes makeRunShapes();
  static const RunShapes kRunShapes;
  // The tiles whose classification reads the count of an id (the id and, for a suited tile, the
  // ids within two of it in its suit), and the tiles of each type.
  static constexpr std::array<TileMask, kMaxTileId + 1> makeReaders();
  static constexpr std::array<TileMask, 6> makeTypeTiles();

  TileCounts counts_{};
  std::array<int, 6> typeCounts_{};
  TileMask pengs_{};
  int maxCount_ = 0;
  int maxType_ = 0;
};

class data_zn_draw_card_ev final : public data_zn_card_ev {
 public:
  data_zn_draw_card_ev() = default;
  data_zn_draw_card_ev(bool enableControlHandCard, const TileCounts& hand, std::span<const PairData> melds,
                       TileMask enableWinCardList, int maxCount, int maxType);

  std::optional<CardEvRow> getTypeForWin(int t) const override;
  std::optional<CardEvRow> getTypeForSameCard(int t) const override;
  std::optional<CardEvRow> getTypeForShun(int t) const override;
  std::optional<int> getSameTypeCount(int t) const override;
  std::optional<int> getBiankanCount(int t) const override;
  std::optional<int> getNumK(int t) const override;
  RunShape getRunShape(int t) const;

  // The tiles whose rows may differ from those `before` gives them: every tile when what applies
  // to all of them differs (whether the hand may be chosen from, the aim), else each tile whose
  // winning or pung state changed, each tile within two of a changed count in its suit (its own
  // count and its run neighbours are read) and every tile of a type whose count changed.
  TileMask tilesChangedSince(const data_zn_draw_card_ev& before) const {
    const Changes c = changesSince(before);
    return TileMask{c.rows.bits | c.types.bits};
  }
  // The same tiles in two parts: those whose rows read a changed count, pung or winning state
  // (every tile when what applies to all of them differs), and the tiles of a type whose count
  // changed, which only the same-type term reads.
  struct Changes {
    TileMask rows{};
    TileMask types{};
  };
  Changes changesSince(const data_zn_draw_card_ev& before) const;

 private:
  bool enableControlHandCard_ = false;
  TileMask enableWin_{};
};

class data_zn_pop_card_ev final : public data_zn_card_ev {
 public:
  data_zn_pop_card_ev() = default;
  data_zn_pop_card_ev(const TileCounts& cards, std::span<const PairData> melds, int maxCount, int maxType)
      : data_zn_card_ev(cards, melds, maxCount, maxType) {}

  std::optional<CardEvRow> getTypeForWin(int) const override { return std::nullopt; }
  std::optional<CardEvRow> getTypeForSameCard(int t) const override;
  std::optional<CardEvRow> getTypeForShun(int t) const override;
  std::optional<int> getSameTypeCount(int t) const override;
  std::optional<int> getBiankanCount(int t) const override { return biankan(t); }
  std::optional<int> getNumK(int t) const override { return numK(t); }
  RunShape getRunShape(int t) const { return runShape(t, getCardCount(t) == 1); }
};

// ---- inline definitions ----------------------------------------------------------------------

inline data_zn_card_ev::Neighbours data_zn_card_ev::neighbours(int t) const {
  Neighbours n;
  if (!tile::isOrdinal(t)) return n;
  const int rank = tile::numOf(t);
  // The neighbours within the suit are valid ids: their counts are read without the id test.
  auto held = [&](int id) { return static_cast<int>(counts_[static_cast<std::size_t>(id)]); };
  if (rank >= 3) n.a = held(t - 2);
  if (rank >= 2) n.b = held(t - 1);
  if (rank <= 8) n.d = held(t + 1);
  if (rank <= 7) n.e = held(t + 2);
  return n;
}

constexpr std::optional<CardEvRow> data_zn_card_ev::shunRowOf(const Neighbours& n, int rank,
                                                              bool completedWithoutCopy) {
  if (n.runCompleted()) return completedWithoutCopy ? CardEvRow::CHENG_SHUN1 : CardEvRow::CHENG_SHUN2;
  // An open neighbour can be completed on either side; at the ends of a suit only on one.
  if ((n.b > 0 && rank >= 3 && rank <= 8) || (n.d > 0 && rank >= 2 && rank <= 7)) return CardEvRow::XIANG_LIAN;
  if (n.a > 0 || n.e > 0) return CardEvRow::KAN_ZHANG;
  if (n.b > 0 || n.d > 0) return CardEvRow::BIAN_ZHANG;
  return std::nullopt;
}

constexpr std::optional<int> data_zn_card_ev::biankanOf(const Neighbours& n) {
  if (n.runCompleted()) return std::nullopt;
  return ((n.b > 0 || n.d > 0) ? 1 : 0) + (n.a > 0 ? 1 : 0) + (n.e > 0 ? 1 : 0);
}

inline std::optional<CardEvRow> data_zn_card_ev::shunRow(int t, bool completedWithoutCopy) const {
  if (!tile::isOrdinal(t)) return std::nullopt;
  return shunRowOf(neighbours(t), tile::numOf(t), completedWithoutCopy);
}

inline std::optional<int> data_zn_card_ev::biankan(int t) const {
  if (!tile::isOrdinal(t)) return std::nullopt;
  return biankanOf(neighbours(t));
}

constexpr data_zn_card_ev::RunShapes data_zn_card_ev::makeRunShapes() {
  RunShapes shapes{};
  for (int rank = 1; rank <= 9; ++rank) {
    for (unsigned window = 0; window < 32; ++window) {
      auto held = [&](unsigned bit, int offset) {
        return (window & (1u << bit)) != 0 && rank + offset >= 1 && rank + offset <= 9 ? 1 : 0;
      };
      const Neighbours n{held(0, -2), held(1, -1), held(3, 1), held(4, 2)};
      for (int without = 0; without < 2; ++without) {
        shapes[static_cast<std::size_t>(rank)][window][static_cast<std::size_t>(without)] =
            RunShape::of(shunRowOf(n, rank, without == 1), biankanOf(n));
      }
    }
  }
  return shapes;
}

inline constinit const data_zn_card_ev::RunShapes data_zn_card_ev::kRunShapes = data_zn_card_ev::makeRunShapes();

constexpr std::array<TileMask, kMaxTileId + 1> data_zn_card_ev::makeReaders() {
  std::array<TileMask, kMaxTileId + 1> readers{};
  for (int id = 0; id <= kMaxTileId; ++id) {
    readers[static_cast<std::size_t>(id)].set(id);
    if (!tile::isOrdinal(id)) continue;
    for (int t = id - 2; t <= id + 2; ++t) {
      if (tile::isOrdinal(t) && tile::typeOf(t) == tile::typeOf(id)) readers[static_cast<std::size_t>(id)].set(t);
    }
  }
  return readers;
}

constexpr std::array<TileMask, 6> data_zn_card_ev::makeTypeTiles() {
  std::array<TileMask, 6> tiles{};
  for (int id = 1; id <= kMaxTileId; ++id) tiles[static_cast<std::size_t>(tile::typeOf(id))].set(id);
  return tiles;
}

inline data_zn_draw_card_ev::Changes data_zn_draw_card_ev::changesSince(const data_zn_draw_card_ev& before) const {
  if (enableControlHandCard_ != before.enableControlHandCard_ || maxCount_ != before.maxCount_ ||
      maxType_ != before.maxType_) {
    return {TileMask{~std::uint64_t{0}}, {}};
  }
  static constexpr std::array<TileMask, kMaxTileId + 1> kReaders = makeReaders();
  static constexpr std::array<TileMask, 6> kTypeTiles = makeTypeTiles();
  TileMask changed{(enableWin_.bits ^ before.enableWin_.bits) | (pengs_.bits ^ before.pengs_.bits)};
  // Compared a word of eight counts at a time: a hand changes between two draws in a tile or two.
  std::size_t first = 0;
  for (; first + 8 <= counts_.size(); first += 8) {
    std::uint64_t now = 0;
    std::uint64_t then = 0;
    std::memcpy(&now, counts_.data() + first, sizeof now);
    std::memcpy(&then, before.counts_.data() + first, sizeof then);
    for (std::uint64_t diff = now ^ then; diff != 0;) {
      const int byte = std::countr_zero(diff) / 8;
      changed.bits |= kReaders[first + static_cast<std::size_t>(byte)].bits;
      diff &= ~(std::uint64_t{0xFF} << (byte * 8));
    }
  }
  for (; first < counts_.size(); ++first) {
    if (counts_[first] != before.counts_[first]) changed.bits |= kReaders[first].bits;
  }
  TileMask types{};
  for (std::size_t type = 1; type < typeCounts_.size(); ++type) {
    if (typeCounts_[type] != before.typeCounts_[type]) types.bits |= kTypeTiles[type].bits;
  }
  return {changed, types};
}

inline unsigned data_zn_card_ev::neighbourWindow(int t) const {
  static_assert(std::endian::native == std::endian::little, "the first count read is the word's low byte");
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  const int from = t >= 2 ? t - 2 : 0;
  std::uint64_t x = 0;
  std::memcpy(&x, counts_.data() + from, sizeof x);
  const std::uint64_t nonZero = ((((x & kLow7) + kLow7) | x) >> 7) & 0x0101010101010101ull;
  const auto held = static_cast<unsigned>((nonZero * 0x0102040810204080ull) >> 56);
  return (t >= 2 ? held : held << 1) & 0x1Fu;
}

inline data_zn_card_ev::RunShape data_zn_card_ev::runShape(int t, bool completedWithoutCopy) const {
  if (!tile::isOrdinal(t)) return {};
  const auto rank = static_cast<std::size_t>(tile::kFacts[static_cast<std::size_t>(t)].num);
  return kRunShapes[rank][neighbourWindow(t)][completedWithoutCopy ? 1 : 0];
}

inline std::optional<int> data_zn_card_ev::numK(int t) {
  if (!tile::isOrdinal(t)) return std::nullopt;
  return 4 - std::abs(tile::numOf(t) - 5);
}

inline std::optional<CardEvRow> data_zn_draw_card_ev::getTypeForWin(int t) const {
  return enableWin_.test(t) ? std::optional<CardEvRow>(CardEvRow::ZI_MO) : std::nullopt;
}

inline std::optional<CardEvRow> data_zn_draw_card_ev::getTypeForSameCard(int t) const {
  const int c = getCardCount(t);
  // An added kong needs no choice of the hand: it is open even after ting.
  if (c == 0) return getPengPair(t) ? std::optional<CardEvRow>(CardEvRow::WAN_GANG) : std::nullopt;
  if (!enableControlHandCard_) return std::nullopt;
  switch (c) {
    case 3: return CardEvRow::AN_GANG;
    case 2: return CardEvRow::CHENG_KE;
    case 1: return CardEvRow::CHENG_DUI;
    default: return std::nullopt;
  }
}

inline std::optional<CardEvRow> data_zn_draw_card_ev::getTypeForShun(int t) const {
  if (!enableControlHandCard_) return std::nullopt;
  return shunRow(t, getCardCount(t) == 0);
}

inline std::optional<int> data_zn_draw_card_ev::getSameTypeCount(int t) const {
  if (!enableControlHandCard_) return std::nullopt;
  const int type = tile::typeOf(t);
  return type == maxType_ ? maxCount_ : getCardTypeCount(type);
}

inline std::optional<int> data_zn_draw_card_ev::getBiankanCount(int t) const {
  if (!enableControlHandCard_) return std::nullopt;
  return biankan(t);
}

inline data_zn_card_ev::RunShape data_zn_draw_card_ev::getRunShape(int t) const {
  if (!enableControlHandCard_) return {};
  return runShape(t, getCardCount(t) == 0);
}

inline std::optional<int> data_zn_draw_card_ev::getNumK(int t) const {
  if (!enableControlHandCard_) return std::nullopt;
  return numK(t);
}

inline std::optional<CardEvRow> data_zn_pop_card_ev::getTypeForSameCard(int t) const {
  switch (getCardCount(t)) {
    case 4: return CardEvRow::AN_GANG;
    case 3: return CardEvRow::CHENG_KE;
    case 2: return CardEvRow::CHENG_DUI;
    case 1: return getPengPair(t) ? std::optional<CardEvRow>(CardEvRow::WAN_GANG) : std::nullopt;
    default: return std::nullopt;
  }
}

inline std::optional<CardEvRow> data_zn_pop_card_ev::getTypeForShun(int t) const {
  return shunRow(t, getCardCount(t) == 1);
}

inline std::optional<int> data_zn_pop_card_ev::getSameTypeCount(int t) const {
  const int type = tile::typeOf(t);
  return (type == maxType_ ? maxCount_ : getCardTypeCount(type)) - 1;
}

}  // namespace mj::zn
