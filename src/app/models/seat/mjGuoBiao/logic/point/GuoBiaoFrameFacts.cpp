#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoFrameFacts.h"

#include "app/models/seat/mahjongLogic/PairData.h"

namespace mj::guobiao_point {

namespace {

using namespace meld_fact;

// The meld facts fixed by whether a meld is a sequence and by its representative tile, for
// every value that tile can take. PairData answers the place questions (upper, middle, ...)
// and the honour question from exactly these two (a knitted straight's tile is 0, which answers
// as no tile), so the table is filled by asking PairData itself about one stand-in meld each.
using PlaceTable = std::array<std::array<std::uint32_t, 256>, 2>;

const PlaceTable& placeFacts() {
  static const PlaceTable table = [] {
    PlaceTable t{};
    for (int sequence = 0; sequence < 2; ++sequence)
      for (int id = 0; id < 256; ++id) {
        const int cards[3] = {id, id, id};
        const PairData p(sequence ? MjPairType::kShunzi : MjPairType::kAnKe, cards);
        std::uint32_t f = 0;
        f |= p.containHonor() ? kHonour : 0;
        f |= p.isUpper() ? kUpper : 0;
        f |= p.isMiddle() ? kMiddle : 0;
        f |= p.isLower() ? kLower : 0;
        f |= p.isUpperFour() ? kUpperFour : 0;
        f |= p.isLowerFour() ? kLowerFour : 0;
        f |= tile::typeOf(id) != CardIdConfig::kZiType ? kNotHonourType : 0;
        const int kind = tile::isOrdinal(id) ? tile::typeOf(id) : (tile::isWind(id) ? 4 : (tile::isDragon(id) ? 5 : 0));
        f |= 1u << (kKindShift + kind);
        f |= 1u << (kTypeShift + tile::typeOf(id));
        t[static_cast<std::size_t>(sequence)][static_cast<std::size_t>(id)] = f;
      }
    return t;
  }();
  return table;
}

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
  ChowsAroundWin h;
  for (const PairData& p : d.getHandPairDataArr()) {
    if (p.getAction() != MjPairType::kShunzi) continue;
    const int mid = p.getCardId();
    if (tile::typeOf(mid) != tile::typeOf(t)) continue;
    h.below = h.below || mid == t - 1;
    h.centre = h.centre || mid == t;
    h.above = h.above || mid == t + 1;
  }
  return h;
}

}  // namespace

FrameFacts::FrameFacts(const MjData& frame) : d(frame) {
  const auto all = d.getAllPairData();
  melds = static_cast<int>(all.size());
  kes = static_cast<int>(d.getAllKeCardData().size());
  chows = static_cast<int>(d.getAllShunziCardData().size());
  anKes = static_cast<int>(d.getAllAnKeCardData().size());
  gangs = static_cast<int>(d.getAllGangCardData().size());
  anGangs = static_cast<int>(d.getAllAnGangCardData().size());
  claimed = static_cast<int>(d.getAllChowPairData().size());
  jiang = d.getJiangCardData();

  const PlaceTable& place = placeFacts();
  std::uint32_t everyMeld = ~0u, someMeld = 0;
  for (const PairData& p : all) {
    std::uint32_t f = place[p.isSequence() ? 1 : 0][p.getCardId()];
    f |= p.isGreen() ? kGreen : 0;
    f |= p.containTerminal() ? kTerminal : 0;
    f |= p.isReversible() ? kReversible : 0;
    f |= p.containOrdinalNum(5) ? kFive : 0;
    f |= (f & (kTerminal | kHonour)) ? kOutside : kSimple;
    everyMeld &= f;
    someMeld |= f;
  }
  every = melds > 0 ? everyMeld : 0;
  some = someMeld;

  for (auto id : d.getAllKeCardData()) keClasses += kKeClassCounts[id];
  keNums = d.getKeNumbers().bySuit;
  chowNums = d.getShunziNumbers().bySuit;
  if (tile::isOrdinal(d.getWinCardData())) aroundWin = chowsAround(d, d.getWinCardData());
}

}  // namespace mj::guobiao_point
