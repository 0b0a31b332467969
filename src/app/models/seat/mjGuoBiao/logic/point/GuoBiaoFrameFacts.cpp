#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoFrameFacts.h"

#include <cstring>
#include <initializer_list>

#include "app/configs/CardIdConfig.h"
#include "app/models/seat/mahjongLogic/PairData.h"
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoPointHelpers.h"

namespace mj::guobiao_point {

namespace {

// One count in each class a pung's tile belongs to.
constexpr std::array<std::uint32_t, 256> kKeClassCounts = [] {
  std::array<std::uint32_t, 256> t{};
  for (int id = 0; id < 256; ++id) {
    std::uint32_t c = 0;
    c |= tile::isWind(id) ? 1u << ke_class::kWind : 0;
    c |= tile::isDragon(id) ? 1u << ke_class::kDragon : 0;
    c |= tile::isHonor(id) ? 1u << ke_class::kHonour : 0;
    c |= tile::isTerminal(id) ? 1u << ke_class::kTerminal : 0;
    c |= tile::isOrdinal(id) && tile::numOf(id) % 2 == 0 ? 1u << ke_class::kEven : 0;
    t[static_cast<std::size_t>(id)] = c;
  }
  return t;
}();

// What the pair's tile is, by its id (the summary's pair byte).
constexpr std::array<std::uint8_t, 256> kPairBits = [] {
  using namespace summary;
  std::array<std::uint8_t, 256> t{};
  for (int id = 0; id < 256; ++id) {
    const bool ordinal = tile::isOrdinal(id);
    const int n = tile::numOf(id);
    t[static_cast<std::size_t>(id)] = static_cast<std::uint8_t>(
        pairWind.place(tile::isWind(id)) | pairDragon.place(tile::isDragon(id)) |
        pairTerminal.place(tile::isTerminal(id)) | pairOrdinal.place(ordinal) | pairEven.place(ordinal && n % 2 == 0) |
        pair258.place(ordinal && (n == 2 || n == 5 || n == 8)));
  }
  return t;
}();

// The waits the sequences around the win tile make, by the win tile's number (0 for no ordinal
// tile) and the three bits of ChowsAroundWin, placed as the summary's kinds byte holds them: an
// edge wait is a 3 that tops 1-2-3 or a 7 that starts 7-8-9, with no other sequence taking it
// the other way; a closed wait is a tile in the middle of its sequence and at neither end of
// another.
constexpr std::array<std::array<std::uint8_t, 8>, 10> kWaitsAround = [] {
  using namespace summary;
  std::array<std::array<std::uint8_t, 8>, 10> t{};
  for (int n = 0; n < 10; ++n)
    for (unsigned bits = 0; bits < 8; ++bits) {
      const bool below = (bits & ChowsAroundWin::kBelow) != 0, centre = (bits & ChowsAroundWin::kCentre) != 0,
                 above = (bits & ChowsAroundWin::kAbove) != 0;
      const bool edge = (n == 3 && below && !above) || (n == 7 && above && !below);
      const bool closed = centre && !below && !above;
      t[static_cast<std::size_t>(n)][bits] = static_cast<std::uint8_t>(edgeWait.place(edge) | closedWait.place(closed));
    }
  return t;
}();

constexpr std::uint64_t tileSet(std::initializer_list<int> ids) {
  std::uint64_t set = 0;
  for (int id : ids) set |= std::uint64_t{1} << id;
  return set;
}

// The summary of a frame whose other facts are worked out (see FrameSummary).
// The bytes are gathered in two words and stored once: sixteen byte stores read back as one
// word would wait for every store.
FrameSummary summarise(const FrameFacts& f) {
  using namespace summary;
  std::array<std::uint64_t, 2> words{};
  const auto put = [&words](int byte, unsigned value) {
    words[static_cast<std::size_t>(byte >> 3)] |= std::uint64_t{value & 0xffu} << (8 * (byte & 7));
  };
  put(kMeldsKes, static_cast<std::uint8_t>(melds.f.place(static_cast<unsigned>(f.melds)) |
                                           kes.f.place(static_cast<unsigned>(f.kes))));
  put(kChowsAnKes, static_cast<std::uint8_t>(chows.f.place(static_cast<unsigned>(f.chows)) |
                                             anKes.f.place(static_cast<unsigned>(f.anKes))));
  put(kGangs, static_cast<std::uint8_t>(gangs.f.place(static_cast<unsigned>(f.gangs)) |
                                        anGangs.f.place(static_cast<unsigned>(f.anGangs))));
  put(kExposedClaimed, static_cast<std::uint8_t>(exposedGangs.f.place(static_cast<unsigned>(f.gangs - f.anGangs)) |
                                                 claimed.f.place(static_cast<unsigned>(f.claimed))));
  // The pung classes are nibbles already, in the summary's order.
  static_assert(ke_class::kWind == 0 && ke_class::kDragon == 4 && ke_class::kHonour == 8 && ke_class::kTerminal == 12 &&
                ke_class::kEven == 16);
  put(kWindDragonKes, static_cast<std::uint8_t>(f.keClasses));
  put(kHonourTerminalKes, static_cast<std::uint8_t>(f.keClasses >> 8));
  constexpr std::uint64_t kDragons = tileSet({CardIdConfig::ZI_ZHONG, CardIdConfig::ZI_FA, CardIdConfig::ZI_BAI});
  constexpr std::uint64_t kWinds =
      tileSet({CardIdConfig::ZI_DONG, CardIdConfig::ZI_NAN, CardIdConfig::ZI_XI, CardIdConfig::ZI_BEI});
  put(kEvenKesSeven, static_cast<std::uint8_t>(evenKes.f.place(f.keClasses >> 16) |
                                               sevenDragons.place((f.sevenMeldTiles & kDragons) == kDragons) |
                                               sevenWinds.place((f.sevenMeldTiles & kWinds) == kWinds)));
  put(kPair, static_cast<unsigned>(f.jiang) < kPairBits.size() ? kPairBits[static_cast<std::size_t>(f.jiang)] : 0);
  put(kWinLow, static_cast<std::uint8_t>(f.winFacts));
  put(kWinHigh, static_cast<std::uint8_t>(f.winFacts >> 8));
  put(kEveryLow, static_cast<std::uint8_t>(f.every));
  put(kEveryHigh,
      static_cast<std::uint8_t>(((f.every >> 8) & 0x1fu) | someTerminal.place((f.some & meld_fact::kTerminal) != 0) |
                                someHonour.place((f.some & meld_fact::kHonour) != 0)));
  put(kTypes,
      static_cast<std::uint8_t>(types.place(f.types()) | knittedStraight.place(f.d.getKnittedStraight() != nullptr)));
  // No sequence lies around a win tile that is not ordinal: its bits are 0, as are its waits.
  const unsigned n = static_cast<unsigned>(tile::numOf(f.d.getWinCardData()));
  const std::uint8_t waits = n < kWaitsAround.size() ? kWaitsAround[n][f.aroundWin.bits & 7u] : 0;
  put(kKinds, static_cast<std::uint8_t>(kinds.place(f.kinds()) | waits));
  // A shape of two numbers needs two pungs or sequences, one of three numbers three, and a shape
  // across three suits a number in each: frames with fewer skip them (and their suits' masks are
  // laid side by side only then).
  const auto inEverySuit = [](const SuitNums& m) { return (m[1] != 0) & (m[2] != 0) & (m[3] != 0); };
  if (f.kes >= 2) {
    const SuitLanes ke = lanesOf(f.keNums);
    unsigned shapes = keInTwoSuits.place(inTwoSuits(ke, 1, 9));
    if (f.kes >= 3) {
      shapes |= keRunInSuit.place(runInOneSuit(ke, 1, 1, 7));
      if (inEverySuit(f.keNums))
        shapes |=
            keInThreeSuits.place(inThreeSuits(ke, 1, 9)) | keRunAcrossSuits.place(runAcrossSuits(f.keNums, 1, 1, 7));
    }
    put(kKeShapes, shapes);
  }
  if (f.chows >= 2) {
    const SuitLanes chow = lanesOf(f.chowNums);
    unsigned shapes = chowInTwoSuits.place(inTwoSuits(chow, 2, 8)) |
                      chowShortStraight.place(pairInOneSuit(chow, 3, 2, 5)) |
                      chowTwoTerminal.place(pairInOneSuit(chow, 6, 2, 2));
    if (f.chows >= 3) {
      shapes |= chowStraightInSuit.place(runInOneSuit(chow, 3, 2, 2)) |
                chowShiftedInSuit.place(runInOneSuit(chow, 1, 2, 6) | runInOneSuit(chow, 2, 2, 4));
      if (inEverySuit(f.chowNums))
        shapes |= chowStraightAcrossSuits.place(runAcrossSuits(f.chowNums, 3, 2, 2)) |
                  chowInThreeSuits.place(inThreeSuits(chow, 2, 8)) |
                  chowShiftedAcrossSuits.place(runAcrossSuits(f.chowNums, 1, 2, 6));
    }
    put(kChowShapes, shapes);
  }
  FrameSummary s;
  static_assert(sizeof s.bytes == sizeof words);
  std::memcpy(s.bytes.data(), words.data(), sizeof words);
  return s;
}

ChowsAroundWin chowsAround(const MjData& d, int t) {
  // Read from the numbers of the group's sequences in the win tile's suit, bit k for the middle
  // k: no sequence is centred on number 0 or 10, so a win tile of number 1 has none below it and
  // one of 9 none above.
  const unsigned n = static_cast<unsigned>(tile::numOf(t));
  const unsigned middles =
      static_cast<unsigned>(d.getGroupShunziNumbers().bySuit[static_cast<std::size_t>(tile::typeOf(t))]) << 1;
  static_assert(ChowsAroundWin::kBelow == 1 && ChowsAroundWin::kCentre == 2 && ChowsAroundWin::kAbove == 4);
  return {(middles >> (n - 1)) & 7u};
}

}  // namespace

FrameFacts::FrameFacts(const MjData& frame) : d(frame) {
  // Everything is read into locals and stored at the end: a store into these facts could be a
  // store into the frame as far as the compiler knows, so that every frame field read after it
  // would be read again.
  std::uint32_t classes = 0;
  for (auto id : d.getAllKeCardData()) classes += kKeClassCounts[id];
  const int win = d.getWinCardData();
  const ChowsAroundWin around = tile::isOrdinal(win) ? chowsAround(d, win) : ChowsAroundWin{};
  // Gathered once for the seven-pairs patterns, which each ask it, and only for their frames.
  // A set does not depend on the order, so the group's and the declared melds are read as they
  // are kept rather than through the frame's order.
  std::uint64_t sevenTiles = 0;
  if (d.getAllPairData().size() == 7) {
    const auto add = [&sevenTiles](std::span<const PairData> melds) {
      for (const PairData& p : melds) {
        const unsigned id = static_cast<unsigned>(p.getCardId());
        sevenTiles |= id < 64 ? std::uint64_t{1} << (id & 63) : 0;
      }
    };
    add(d.getHandPairDataArr());
    add(d.getShangPairDataArr());
  }

  melds = static_cast<int>(d.getAllPairData().size());
  kes = static_cast<int>(d.getAllKeCardData().size());
  chows = static_cast<int>(d.getAllShunziCardData().size());
  anKes = static_cast<int>(d.getAllAnKeCardData().size());
  gangs = static_cast<int>(d.getAllGangCardData().size());
  anGangs = static_cast<int>(d.getAllAnGangCardData().size());
  claimed = static_cast<int>(d.getAllChowPairData().size());
  jiang = d.getJiangCardData();
  every = d.getEveryMeldFacts();
  some = d.getSomeMeldFacts();
  keClasses = classes;
  winFacts = packWinFacts(d.facts());
  keNums = d.getKeNumbers().bySuit;
  chowNums = d.getShunziNumbers().bySuit;
  aroundWin = around;
  sevenMeldTiles = sevenTiles;
  summary = summarise(*this);
}

}  // namespace mj::guobiao_point
