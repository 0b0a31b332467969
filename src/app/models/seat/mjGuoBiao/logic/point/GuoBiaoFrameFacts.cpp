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
  // Compared by mask, not by jump: which sequences lie around the win tile follows no pattern.
  bool below = false, centre = false, above = false;
  const int suit = tile::typeOf(t);
  for (const PairData& p : d.getHandPairDataArr()) {
    const int mid = p.getCardId();
    const bool near = p.getAction() == MjPairType::kShunzi && tile::typeOf(mid) == suit;
    below = below | (near & (mid == t - 1));
    centre = centre | (near & (mid == t));
    above = above | (near & (mid == t + 1));
  }
  return {below, centre, above};
}

}  // namespace

FrameFacts::FrameFacts(const MjData& frame) : d(frame) {
  // Everything is read into locals and stored at the end: a store into these facts could be a
  // store into the frame as far as the compiler knows, so that every frame field read after it
  // would be read again.
  const auto all = d.getAllPairData();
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
  std::uint32_t classes = 0;
  for (auto id : d.getAllKeCardData()) classes += kKeClassCounts[id];
  const int win = d.getWinCardData();
  const ChowsAroundWin around = tile::isOrdinal(win) ? chowsAround(d, win) : ChowsAroundWin{};

  melds = static_cast<int>(all.size());
  kes = static_cast<int>(d.getAllKeCardData().size());
  chows = static_cast<int>(d.getAllShunziCardData().size());
  anKes = static_cast<int>(d.getAllAnKeCardData().size());
  gangs = static_cast<int>(d.getAllGangCardData().size());
  anGangs = static_cast<int>(d.getAllAnGangCardData().size());
  claimed = static_cast<int>(d.getAllChowPairData().size());
  jiang = d.getJiangCardData();
  every = melds > 0 ? everyMeld : 0;
  some = someMeld;
  keClasses = classes;
  keNums = d.getKeNumbers().bySuit;
  chowNums = d.getShunziNumbers().bySuit;
  aroundWin = around;
}

}  // namespace mj::guobiao_point
