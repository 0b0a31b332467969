#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoFrameFacts.h"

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

ChowsAroundWin chowsAround(const MjData& d, int t) {
  // Read from the numbers of the group's sequences in the win tile's suit, bit k for the middle
  // k: no sequence is centred on number 0 or 10, so a win tile of number 1 has none below it and
  // one of 9 none above.
  const unsigned n = static_cast<unsigned>(tile::numOf(t));
  const unsigned middles = static_cast<unsigned>(d.getGroupShunziNumbers().bySuit[static_cast<std::size_t>(tile::typeOf(t))]) << 1;
  return {((middles >> (n - 1)) & 1u) != 0, ((middles >> n) & 1u) != 0, ((middles >> (n + 1)) & 1u) != 0};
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
  keLanes = lanesOf(keNums);
  chowLanes = lanesOf(chowNums);
  aroundWin = around;
  sevenMeldTiles = sevenTiles;
}

}  // namespace mj::guobiao_point
