// The GuoBiao frame facts are the melds' and tiles' own answers, worked out once: every fact is
// held here to the question it stands for, meld by meld and over whole frames, and the suit
// number helpers to the number-by-number loops they replace.

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <vector>

#include "../bench/RulesCorpus.h"
#include "app/configs/CardIdConfig.h"
#include "app/models/seat/RulesTestSupport.h"
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoFrameFacts.h"
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoPointHelpers.h"

namespace mj::guobiao_point {
namespace {

using namespace meld_fact;

// Every kind of meld on every tile, and on ids past the tiles (as a frame made by hand may hold).
std::vector<PairData> everyMeld() {
  std::vector<PairData> out;
  // The range starts at 0 and ends three past kMaxTileId, so id 0 gives the made-up run {-1, 0,
  // 1}. The facts have to answer for ids that are no tile as well as for real ones.
  for (int id = 0; id <= kMaxTileId + 3; ++id) {
    for (MjPairType kind : {MjPairType::kPeng, MjPairType::kChowGang, MjPairType::kMingGang, MjPairType::kAnGang,
                            MjPairType::kAnKe, MjPairType::kJiang})
      out.push_back(test::meld(kind, {id}));
    out.push_back(test::meld(MjPairType::kShunzi, {id - 1, id, id + 1}));
    // The claimed run is given as high, low, middle, so for id 5 it is 6, 4, 5. This way the facts
    // are also asked of tiles that do not come sorted.
    out.push_back(test::meld(MjPairType::kChow, {id + 1, id - 1, id}));
  }
  // The nine knitted tiles are 1-4-7 of characters, 2-5-8 of bamboo (11, 14, 17) and 3-6-9 of dots
  // (21, 24, 27).
  out.push_back(test::meld(MjPairType::kKnittedStraight, {1, 4, 7, 11, 14, 17, 21, 24, 27}));
  out.push_back(test::meld(MjPairType::kChow, {1, 5, 9}));  // not a run: its tiles still answer
  return out;
}

// Builds a frame around one meld at a time and compares the frame's fact bits with what the meld
// itself answers. With a single meld nothing can be hidden by joining, so a wrong bit points
// straight to one meld and one question.
TEST(GuoBiaoFrameFactsTest, EachMeldsFactsAreItsOwnAnswers) {
  for (const PairData& p : everyMeld()) {
    const MjData d = MjData::createForTest(0, {}, std::vector<PairData>{p}, {});
    const FrameFacts f(d);
    // The checks below hold only for a frame of one meld, so the test stops here if the frame
    // counted otherwise.
    ASSERT_EQ(f.melds, 1);
    const int id = p.getCardId();
    // kOutside and kSimple are opposites, so a meld has exactly one of them: 1-2-3 is outside,
    // 4-5-6 is simple, and a pung of east is outside through its honour.
    const struct {
      std::uint32_t fact;
      bool answer;
    } cases[] = {
        {kGreen, p.isGreen()},
        {kTerminal, p.containTerminal()},
        {kHonour, p.containHonor()},
        {kOutside, p.containTerminal() || p.containHonor()},
        {kSimple, !p.containTerminal() && !p.containHonor()},
        {kUpper, p.isUpper()},
        {kMiddle, p.isMiddle()},
        {kLower, p.isLower()},
        {kUpperFour, p.isUpperFour()},
        {kLowerFour, p.isLowerFour()},
        {kReversible, p.isReversible()},
        {kFive, p.containOrdinalNum(5)},
        {kNotHonourType, tile::typeOf(id) != CardIdConfig::kZiType},
    };
    for (const auto& c : cases) {
      // For one meld "every" and "some" must agree, so the joined-by-and mask and the joined-by-or
      // mask are both held to the same answer.
      EXPECT_EQ(f.everyMeld(c.fact), c.answer) << p.tostring() << " fact " << c.fact;
      EXPECT_EQ((f.some & c.fact) != 0, c.answer) << p.tostring() << " fact " << c.fact;
    }
    // The result is a set of bits with the type number as the bit's place, not the type number
    // itself.
    EXPECT_EQ(f.types(), 1u << tile::typeOf(id)) << p.tostring();
    // Kinds split the honours that types keep together: a wind takes place 4 and a dragon place 5.
    // East, id 28, therefore gives 1 << 4 = 16. An id that is neither suited nor honour falls to
    // place 0.
    const int kind = tile::isOrdinal(id) ? tile::typeOf(id) : (tile::isWind(id) ? 4 : (tile::isDragon(id) ? 5 : 0));
    EXPECT_EQ(f.kinds(), 1u << kind) << p.tostring();
  }
}

// Recounts random frames meld by meld and tile by tile, then compares the counts, the joined
// facts, the sequences around the win and the seven-meld set with what FrameFacts worked out.
TEST(GuoBiaoFrameFactsTest, WholeFramesCountTheirPungsAndJoinTheirMelds) {
  const std::vector<PairData> melds = everyMeld();
  // The seed is fixed, so a failing round shows the same frame on the next run. Adding or moving a
  // draw changes the frames that follow it.
  bench::rules::CorpusRng rng(12345);
  for (int round = 0; round < 3000; ++round) {
    std::vector<PairData> group, shang;
    // Up to seven hand melds and up to four claimed ones are drawn, so a frame may be empty or
    // hold eleven melds. Seven melds in total can also come from both lists, such as five and two.
    const int groupSize = rng.below(8);
    const int shangSize = rng.below(5);
    for (int i = 0; i < groupSize; ++i)
      group.push_back(melds[static_cast<std::size_t>(rng.below(static_cast<int>(melds.size())))]);
    for (int i = 0; i < shangSize; ++i)
      shang.push_back(melds[static_cast<std::size_t>(rng.below(static_cast<int>(melds.size())))]);
    // The range includes 0, which is no tile, so frames without a usable win tile are checked too.
    const int win = rng.below(kMaxTileId + 1);
    const MjData d = MjData::createForTest(win, shang, group, {});
    const FrameFacts f(d);

    int wind = 0, dragon = 0, honour = 0, terminal = 0, even = 0;
    // The list has one id for a pung or a kong alike, and one id may count in several classes: a
    // pung of east adds to both wind and honour.
    for (auto id : d.getAllKeCardData()) {
      wind += tile::isWind(id);
      dragon += tile::isDragon(id);
      honour += tile::isHonor(id);
      terminal += tile::isTerminal(id);
      // The suited test is needed because evenness is asked of suited tiles only; a number read
      // from an honour must not count.
      even += tile::isOrdinal(id) && tile::numOf(id) % 2 == 0;
    }
    EXPECT_EQ(f.kesOf(ke_class::kWind), wind);
    EXPECT_EQ(f.kesOf(ke_class::kDragon), dragon);
    EXPECT_EQ(f.kesOf(ke_class::kHonour), honour);
    EXPECT_EQ(f.kesOf(ke_class::kTerminal), terminal);
    EXPECT_EQ(f.kesOf(ke_class::kEven), even);

    // An empty frame must answer false to "every meld is upper", although a plain loop over no
    // melds would leave it true. The start value fixes that rule.
    bool allUpper = !d.getAllPairData().empty(), anyHonour = false;
    unsigned types = 0;
    for (const PairData& p : d.getAllPairData()) {
      allUpper = allUpper && p.isUpper();
      anyHonour = anyHonour || p.containHonor();
      types |= 1u << tile::typeOf(p.getCardId());
    }
    EXPECT_EQ(f.everyMeld(kUpper), allUpper);
    EXPECT_EQ((f.some & kHonour) != 0, anyHonour);
    EXPECT_EQ(f.types(), types);

    bool below = false, centre = false, above = false;
    // Only a suited win tile can lie in a sequence, so for an honour or for 0 all three answers
    // must stay false.
    if (tile::isOrdinal(win))
      for (const PairData& p : d.getHandPairDataArr()) {
        // Claimed chows are passed over, since only hand sequences bear on the wait. The type
        // check matters at suit borders: with win 10, the made-up run 8-9-10 has centre 9, which
        // is win - 1 but in another suit.
        if (p.getAction() != MjPairType::kShunzi || tile::typeOf(p.getCardId()) != tile::typeOf(win)) continue;
        // A sequence is known by its middle tile. For win 5, centre 4 is 3-4-5 (below), centre 5
        // is 4-5-6, and centre 6 is 5-6-7 (above).
        below = below || p.getCardId() == win - 1;
        centre = centre || p.getCardId() == win;
        above = above || p.getCardId() == win + 1;
      }
    EXPECT_EQ(f.aroundWin.below(), below);
    EXPECT_EQ(f.aroundWin.centre(), centre);
    EXPECT_EQ(f.aroundWin.above(), above);
    // The three answers take the low three bits; a stray higher bit would break code that uses the
    // bits as a number from 0 to 7.
    EXPECT_EQ(f.aroundWin.bits & ~7u, 0u);

    // The representative tiles of a frame of seven melds, whatever their kinds; none for others.
    std::uint64_t sevenTiles = 0;
    // This is a set, not a count: two melds on the same tile leave one bit, so seven melds may
    // give fewer than seven bits.
    if (d.getAllPairData().size() == 7)
      for (const PairData& p : d.getAllPairData())
        if (p.getCardId() < 64) sevenTiles |= std::uint64_t{1} << p.getCardId();
    EXPECT_EQ(f.sevenMeldTiles, sevenTiles) << round;
  }
}

// The summary the rule patterns read holds each fact in its field: the frame's counts, the
// pair's tile, the win's facts, the meld facts and the number shapes, each against the question
// it stands for, on seeded frames of every meld kind (shapes asked of frames of fewer than two
// pungs or sequences too, where the summary skips them).
TEST(GuoBiaoFrameFactsTest, TheSummaryHoldsEachFactInItsField) {
  using namespace summary;
  const std::vector<PairData> melds = everyMeld();
  bench::rules::CorpusRng rng(2468);
  for (int round = 0; round < 4000; ++round) {
    std::vector<PairData> group, shang;
    const int groupSize = rng.below(8);
    const int shangSize = rng.below(5);
    // Every third frame is drawn from a few suited tiles, so that the shapes come often.
    const auto draw = [&] {
      for (;;) {
        const PairData& p = melds[static_cast<std::size_t>(rng.below(static_cast<int>(melds.size())))];
        // On every third round a meld is drawn again until its tile lies in 1 to 27. The lambda's
        // return type is a plain value, so the caller gets a copy of the meld and not a reference
        // into the list.
        if (round % 3 != 0 || (p.getCardId() >= 1 && p.getCardId() <= 27)) return p;
      }
    };
    for (int i = 0; i < groupSize; ++i) group.push_back(draw());
    for (int i = 0; i < shangSize; ++i) shang.push_back(draw());
    const int win = rng.below(kMaxTileId + 1);
    MjData d = MjData::createForTest(win, shang, group, {});
    WinFacts& w = d.facts();
    // The order is part of the check: winFact(at) is compared with the flag at the same index, so
    // a flag moved in this list would be held to another flag's field.
    bool* const flags[] = {&w.isSelfDraw,
                           &w.isGangWin,
                           &w.isDiscardGangWin,
                           &w.isRobbingGangs,
                           &w.isSelfDrawLastCard,
                           &w.isWinLastCardClaim,
                           &w.isWinLastCard,
                           &w.isDidTing,
                           &w.isTianTing,
                           &w.isTianHu,
                           &w.isDiHu,
                           &w.isRenHu,
                           &w.isThirteenOrphans,
                           &w.isQXBK,
                           &w.isQBK,
                           &w.isTianTingHuPai};
    for (bool* flag : flags) *flag = rng.chance(3);
    // The frame facts are built only after the melds and all sixteen flags are in place, because
    // the summary is read from them as they stand at this point.
    const FrameFacts f(d);
    const FrameSummary& s = f.summary;
    const auto count = [&s](CountField c) { return static_cast<int>(c.f.read(s)); };
    const auto on = [&s](SummaryField field) { return field.read(s) != 0; };

    // The local vector melds hides the field that the using directive brings in, so the field has
    // to be named with its namespace.
    EXPECT_EQ(count(summary::melds), static_cast<int>(d.getAllPairData().size())) << round;
    EXPECT_EQ(count(kes), static_cast<int>(d.getAllKeCardData().size())) << round;
    EXPECT_EQ(count(chows), static_cast<int>(d.getAllShunziCardData().size())) << round;
    EXPECT_EQ(count(anKes), static_cast<int>(d.getAllAnKeCardData().size())) << round;
    EXPECT_EQ(count(gangs), static_cast<int>(d.getAllGangCardData().size())) << round;
    EXPECT_EQ(count(anGangs), static_cast<int>(d.getAllAnGangCardData().size())) << round;
    // A kong is either concealed or exposed, so three kongs with one concealed must leave two
    // here.
    EXPECT_EQ(count(exposedGangs), static_cast<int>(d.getAllGangCardData().size() - d.getAllAnGangCardData().size()))
        << round;
    EXPECT_EQ(count(claimed), static_cast<int>(d.getAllChowPairData().size())) << round;
    EXPECT_EQ(count(windKes), f.kesOf(ke_class::kWind)) << round;
    EXPECT_EQ(count(dragonKes), f.kesOf(ke_class::kDragon)) << round;
    EXPECT_EQ(count(honourKes), f.kesOf(ke_class::kHonour)) << round;
    EXPECT_EQ(count(terminalKes), f.kesOf(ke_class::kTerminal)) << round;
    EXPECT_EQ(count(evenKes), f.kesOf(ke_class::kEven)) << round;

    const int pair = d.getJiangCardData();
    const int n = tile::numOf(pair);
    EXPECT_EQ(on(pairWind), tile::isWind(pair)) << round;
    EXPECT_EQ(on(pairDragon), tile::isDragon(pair)) << round;
    EXPECT_EQ(on(pairTerminal), tile::isTerminal(pair)) << round;
    EXPECT_EQ(on(pairOrdinal), tile::isOrdinal(pair)) << round;
    EXPECT_EQ(on(pairEven), tile::isOrdinal(pair) && n % 2 == 0) << round;
    // The number counts only together with the suited test: 23 is 5 of dots and passes, while an
    // honour fails whatever number it gives.
    EXPECT_EQ(on(pair258), tile::isOrdinal(pair) && (n == 2 || n == 5 || n == 8)) << round;

    for (std::size_t at = 0; at < std::size(flags); ++at)
      EXPECT_EQ(on(winFact(at)), *flags[at]) << round << " fact at " << at;

    // The tests above hold everyMeld and some to the melds themselves, so here they can stand as
    // the expected answers for the packed fields.
    const struct {
      SummaryField field;
      bool answer;
    } meldFacts[] = {
        {everyGreen, f.everyMeld(kGreen)},
        {everyHonour, f.everyMeld(kHonour)},
        {everyOutside, f.everyMeld(kOutside)},
        {everySimple, f.everyMeld(kSimple)},
        {everyUpper, f.everyMeld(kUpper)},
        {everyMiddle, f.everyMeld(kMiddle)},
        {everyLower, f.everyMeld(kLower)},
        {everyUpperFour, f.everyMeld(kUpperFour)},
        {everyLowerFour, f.everyMeld(kLowerFour)},
        {everyReversible, f.everyMeld(kReversible)},
        {everyFive, f.everyMeld(kFive)},
        {everyNotHonourType, f.everyMeld(kNotHonourType)},
        {someTerminal, (f.some & kTerminal) != 0},
        {someHonour, (f.some & kHonour) != 0},
        {knittedStraight, d.getKnittedStraight() != nullptr},
    };
    for (const auto& c : meldFacts)
      EXPECT_EQ(on(c.field), c.answer) << round << " byte " << c.field.byte << " bit " << c.field.shift;
    EXPECT_EQ(types.read(s), f.types()) << round;
    EXPECT_EQ(kinds.read(s), f.kinds()) << round;

    const int wn = tile::numOf(win);
    const ChowsAroundWin& h = f.aroundWin;
    // A 3 finishes 1-2-3 (below) and a 7 finishes 7-8-9 (above). A run on the other side, 3-4-5 or
    // 5-6-7, cancels the edge wait, but a run centred on the win does not. An honour win has no
    // runs around it and so fails.
    EXPECT_EQ(on(edgeWait), (wn == 3 && h.below() && !h.above()) || (wn == 7 && h.above() && !h.below())) << round;
    EXPECT_EQ(on(closedWait), h.centre() && !h.below() && !h.above()) << round;

    // The masks rely on the dragons, and likewise the four winds, having consecutive ids. Frames
    // without exactly seven melds have an empty tile set, so both fields are false for them.
    constexpr std::uint64_t kDragons = std::uint64_t{7} << CardIdConfig::ZI_ZHONG;
    constexpr std::uint64_t kWinds = std::uint64_t{15} << CardIdConfig::ZI_DONG;
    EXPECT_EQ(on(sevenDragons), (f.sevenMeldTiles & kDragons) == kDragons) << round;
    EXPECT_EQ(on(sevenWinds), (f.sevenMeldTiles & kWinds) == kWinds) << round;

    const SuitNums& ke = d.getKeNumbers().bySuit;
    const SuitNums& chow = d.getShunziNumbers().bySuit;
    // The arguments after the mask are the step and the first and last starting number. Starts
    // stop at 7 here because the run 7, 8, 9 is the last that fits.
    EXPECT_EQ(on(keRunInSuit), runInOneSuit(ke, 1, 1, 7)) << round;
    EXPECT_EQ(on(keInThreeSuits), inThreeSuits(ke, 1, 9)) << round;
    EXPECT_EQ(on(keRunAcrossSuits), runAcrossSuits(ke, 1, 1, 7)) << round;
    EXPECT_EQ(on(keInTwoSuits), inTwoSuits(ke, 1, 9)) << round;
    // Chows are numbered by their middle tile, so start 2 with step 3 means 2, 5, 8: the chows
    // 1-2-3, 4-5-6 and 7-8-9.
    EXPECT_EQ(on(chowStraightInSuit), runInOneSuit(chow, 3, 2, 2)) << round;
    // Chow centres end at 8, so step 1 may start as late as 6 (6, 7, 8) and step 2 as late as 4
    // (4, 6, 8).
    EXPECT_EQ(on(chowShiftedInSuit), runInOneSuit(chow, 1, 2, 6) || runInOneSuit(chow, 2, 2, 4)) << round;
    EXPECT_EQ(on(chowStraightAcrossSuits), runAcrossSuits(chow, 3, 2, 2)) << round;
    EXPECT_EQ(on(chowInThreeSuits), inThreeSuits(chow, 2, 8)) << round;
    EXPECT_EQ(on(chowShiftedAcrossSuits), runAcrossSuits(chow, 1, 2, 6)) << round;
    EXPECT_EQ(on(chowInTwoSuits), inTwoSuits(chow, 2, 8)) << round;
    EXPECT_EQ(on(chowShortStraight), pairInOneSuit(chow, 3, 2, 5)) << round;
    // Centres 2 and 8 are the chows 1-2-3 and 7-8-9, the only pair six apart.
    EXPECT_EQ(on(chowTwoTerminal), pairInOneSuit(chow, 6, 2, 2)) << round;
  }
}

// The helpers against loops over the numbers, on every mask of one suit and on seeded triples.
bool has(const SuitNums& m, int suit, int n) {
  // Number n sits in bit n - 1. Numbers outside 1 to 9 count as absent, so the loops below may ask
  // for n + 2 * step without checking the end of the suit.
  return n >= 1 && n <= 9 && ((m[static_cast<std::size_t>(suit)] >> (n - 1)) & 1u);
}

TEST(GuoBiaoFrameFactsTest, SuitNumberHelpersAnswerAsTheLoopsOverNumbers) {
  bench::rules::CorpusRng rng(777);
  for (int round = 0; round < 20000; ++round) {
    SuitNums m{};
    // The first 512 rounds walk through every set of nine numbers in suit 1 with the other suits
    // empty; later rounds draw all three suits at random.
    if (round < 512) {
      m[1] = static_cast<std::uint16_t>(round);
    } else {
      for (int s = 1; s <= 3; ++s) m[static_cast<std::size_t>(s)] = static_cast<std::uint16_t>(rng.below(512));
    }
    // Starts run up to 9 even where the step leads past the suit, such as 9 + 6, to show that the
    // helpers find nothing there.
    for (int step = 1; step <= 6; ++step)
      for (int from = 1; from <= 9; ++from)
        for (int to = from; to <= 9; ++to) {
          bool pair = false, run = false, across = false;
          for (int s = 1; s <= 3; ++s)
            for (int n = from; n <= to; ++n) {
              pair = pair || (has(m, s, n) && has(m, s, n + step));
              run = run || (has(m, s, n) && has(m, s, n + step) && has(m, s, n + 2 * step));
            }
          for (int n = from; n <= to; ++n)
            for (int a = 1; a <= 3; ++a)
              for (int b = 1; b <= 3; ++b) {
                // The suits 1, 2 and 3 add up to 6, so two of them give the third: 1 and 3 leave
                // 2. Equal suits are dropped below, as 2 and 2 would leave 2 again.
                const int c = 6 - a - b;
                if (a == b || c < 1 || c > 3 || c == a || c == b) continue;
                across = across || (has(m, a, n) && has(m, b, n + step) && has(m, c, n + 2 * step));
              }
          ASSERT_EQ(pairInOneSuit(m, step, from, to), pair) << round << " " << step << " " << from << "-" << to;
          ASSERT_EQ(runInOneSuit(m, step, from, to), run) << round << " " << step << " " << from << "-" << to;
          ASSERT_EQ(runAcrossSuits(m, step, from, to), across) << round << " " << step << " " << from << "-" << to;
        }
    for (int from = 1; from <= 9; ++from)
      for (int to = from; to <= 9; ++to) {
        bool three = false, two = false;
        for (int n = from; n <= to; ++n) {
          three = three || (has(m, 1, n) && has(m, 2, n) && has(m, 3, n));
          // The three answers add up as 0 or 1 each, so a number held in all three suits also
          // counts as held in two.
          two = two || (has(m, 1, n) + has(m, 2, n) + has(m, 3, n) >= 2);
        }
        ASSERT_EQ(inThreeSuits(m, from, to), three) << round;
        ASSERT_EQ(inTwoSuits(m, from, to), two) << round;
      }
  }
}

}  // namespace
}  // namespace mj::guobiao_point
