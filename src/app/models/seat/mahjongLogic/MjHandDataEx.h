#pragma once
// MjHandDataEx (published as MjHandData): the analysis of one list of concealed tiles. It
// answers the ways a complete hand splits into groups, whether it wins, which tiles a waiting
// hand wins on, and which discards leave a waiting hand (the ting dictionary). The normal form
// comes from the suit decomposition (MjFenZu); seven pairs, thirteen orphans and the honours-
// and-knitted hands are tested here behind the variant's switches.
//
// An analysis is a plain value over typed tile counts: it is built on the stack for one question
// and dropped, and none of the hot questions allocates. The variant classes below set the
// switches in their constructors; RaVarav's void-suit rules are part of the rules value, so the
// trial hands of the ting search carry them across.

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/models/seat/mahjongLogic/CountPlanes.h"
#include "app/models/seat/mahjongLogic/MjFenZu.h"
#include "app/models/seat/mahjongLogic/PairData.h"
#include "app/models/seat/mahjongLogic/SuitShapes.h"
#include "app/models/seat/mahjongLogic/TileFacts.h"

namespace mj {

struct MjGroupList {
  static constexpr std::size_t kCapacity = FenZuHandSplits::kCapacity + 1;
  std::array<MjGroup, kCapacity> groups{};
  std::uint8_t size = 0;

  std::span<const MjGroup> view() const& { return {groups.data(), size}; }
  std::span<const MjGroup> view() const&& = delete;  // a view of a temporary would dangle
  bool empty() const { return size == 0; }
};

// Discard id to the winning tiles left after that discard, ascending by discard.
struct MjTingDict {
  struct Entry {
    std::uint8_t discard = 0;
    TileMask waits{};
  };
  std::array<Entry, 14> entries{};
  std::uint8_t size = 0;

  std::span<const Entry> view() const& { return {entries.data(), size}; }
  std::span<const Entry> view() const&& = delete;  // a view of a temporary would dangle
  const TileMask* find(int discard) const {
    for (std::size_t i = 0; i < size; ++i)
      if (entries[i].discard == discard) return &entries[i].waits;
    return nullptr;
  }
  bool empty() const { return size == 0; }
};

struct MjHandRules {
  bool enableAllChow = false;     // carried for the variants; no step of the analysis reads it
  bool enableServerPair = false;  // seven pairs
  bool enableThirteenOrphans = false;
  bool enableLesserHonorsAndKnitted = false;  // lesser and greater honours and knitted tiles
  bool voidSuitRules = false;                 // RaVarav: no win while holding the void suit
  int lack = 0;                               // the void suit (1-3); 0 while none is chosen
  std::span<const int> allCardIds{};
};

class MjHandDataEx {
 public:
  MjHandDataEx() = default;
  explicit MjHandDataEx(const TileCounts& counts) : MjHandDataEx(MjHandRules{}, counts) {}
  explicit MjHandDataEx(std::span<const int> ids) : MjHandDataEx(MjHandRules{}, ids) {}
  explicit MjHandDataEx(const std::vector<CardData>& tiles) : MjHandDataEx(MjHandRules{}, tiles) {}
  // Inline: a hand analysed for one question is checked and copied in the caller's frame,
  // where the copy's stores and the first question's reads of them sit side by side.
  MjHandDataEx(const MjHandRules& rules, const TileCounts& counts) : MjHandDataEx(rules, counts, summarise(counts)) {}
  MjHandDataEx(const MjHandRules& rules, std::span<const int> ids);
  MjHandDataEx(const MjHandRules& rules, const std::vector<CardData>& tiles);

  // A new analysis with the same rules (and void suit) for other tiles.
  MjHandDataEx newHandData(const TileCounts& counts) const { return MjHandDataEx(rules_, counts); }

  const MjHandRules& getRules() const { return rules_; }
  bool getEnableAllChow() const { return rules_.enableAllChow; }
  bool getEnableServerPair() const { return rules_.enableServerPair; }
  bool getEnableThirteenOrphans() const { return rules_.enableThirteenOrphans; }
  bool getEnableLesserHonorsAndKnitted() const { return rules_.enableLesserHonorsAndKnitted; }
  void setEnableAllChow(bool on) { rules_.enableAllChow = on; }
  void setEnableServerPair(bool on) { rules_.enableServerPair = on; }
  void setEnableThirteenOrphans(bool on) { rules_.enableThirteenOrphans = on; }
  void setEnableLesserHonorsAndKnitted(bool on) { rules_.enableLesserHonorsAndKnitted = on; }
  int getLack() const { return rules_.lack; }
  void setLack(int lack) { rules_.lack = lack; }
  // A void suit is chosen and the tiles hold at least one tile of it.
  bool hasLack() const;

  // The variant's list of all tile ids (empty in the base).
  std::span<const int> getAllCardIdList() const { return rules_.allCardIds; }

  const TileCounts& getCounts() const { return counts_; }
  int getTileCount() const { return total_; }
  std::vector<int> getCardIdList() const;
  std::vector<CardData> getCardsWithType(int suit) const;
  int countOfType(int suit) const;

  // Groups.
  FenZuHandSplits getFenZuList() const;
  static MjGroup fenzuToGroup(const FenZuHandSplit& split);
  std::optional<MjGroup> getSevenPair() const;
  MjGroupList getAllGroup() const;
  // Calls f(const MjGroup&) for every group of getAllGroup, in its order (seven pairs first,
  // then the normal splits), each built in turn in one frame: a scorer that looks at one group
  // at a time copies nothing it does not score.
  template <typename F>
  void forEachGroup(F&& f) const {
    MjGroup g;
    forEachGroupIn(g, [&] { f(static_cast<const MjGroup&>(g)); });
  }
  // The same groups written in turn into `g`, calling f() after each: a scorer that keeps the
  // group being scored in its own frame has it written there, not copied in.
  template <typename F>
  void forEachGroupIn(MjGroup& g, F&& f) const {
    if (sevenPairsInto(g)) f();
    const FenZuHandSplits splits = getFenZuList();
    for (std::size_t i = 0; i < splits.size; ++i) {
      fenzuInto(splits.splits[i], g);
      f();
    }
  }

  // Complete-hand tests (14 tiles).
  bool getIsThirteenOrphans() const;
  int getHonorsAndKnittedCardMark() const;  // 0 neither, 1 lesser, 2 greater
  bool getIsLesserHonorsAndKnittedCard() const { return getHonorsAndKnittedCardMark() == 1; }
  bool getIsGreaterHonorsAndKnittedCard() const { return getHonorsAndKnittedCardMark() == 2; }
  bool getEnableWinForNormalGroup() const;
  bool getEnableWin() const;

  // Winning tiles of a waiting hand (3n+1 tiles).
  TileMask getEnableWinMask() const;
  std::vector<CardData> getEnableWinArr() const;
  TileMask getEnableWinCardDataArrForSevenPair() const;
  TileMask getEanbleWinCardDataArrForThirteenOrphans() const;
  TileMask getEnableWinCardDataArrForKnittedCard() const;
  TileMask getEnableWinCardDataArrForNormal() const;

  // Ting dictionary of a hand about to discard (3n+2 tiles).
  MjTingDict getTingDictEx() const;
  std::map<int, std::vector<int>> getTingDict() const;
  // Candidate discards: one of each distinct held id (RaVarav: its void-suit rules).
  TileMask getMayTingCardIdList() const;
  // Candidate winning ids of the held ids: each held id and its suited neighbours.
  TileMask getMayWinCardIdList(TileMask held) const;
  TileMask heldMask() const;

 private:
  // Takes `counts` when every count is 0-4 and id 0 holds nothing; else logs what is wrong and
  // leaves the analysis empty (no set holds five copies of a tile: such a list is refused whole).
  MjHandDataEx(const MjHandRules& rules, const TileCounts& counts, const CountsSummary& summary)
      : counts_(adopted(counts, refuses(counts, summary))),
        total_(refuses(counts, summary) ? 0 : summary.tiles),
        rules_(rules) {}
  void adopt(const TileCounts& counts) {
    const CountsSummary summary = summarise(counts);
    counts_ = adopted(counts, refuses(counts, summary));
    total_ = refuses(counts, summary) ? 0 : summary.tiles;
  }
  // "Some count above 4" (told for all ids at once by the summary) or a tile of id 0.
  static bool refuses(const TileCounts& counts, const CountsSummary& summary) {
    return summary.anyAboveFour || counts[0] != 0;
  }
  // The counts an analysis keeps: `counts` itself, or none when refused. Every byte is written
  // once here, so the counts are not zeroed first only to be overwritten.
  [[gnu::always_inline]] static TileCounts adopted(const TileCounts& counts, bool refused) {
    TileCounts out;
    if (refused) [[unlikely]] {
      reportRefused(counts);
      out.fill(0);
    } else {
      // Copied in as the three runs the suit reads expect (SuitShapes::ofSuitsOfHand).
      constexpr auto kRuns = SuitShapes::kCountStores;
      std::memcpy(out.data() + kRuns[0], counts.data() + kRuns[0], 16);
      std::memcpy(out.data() + kRuns[1], counts.data() + kRuns[1], 16);
      std::memcpy(out.data() + kRuns[2], counts.data() + kRuns[2], 16);
    }
    return out;
  }
  // Names the id at fault in a list adopt refuses.
  static void reportRefused(const TileCounts& counts);
  // The seven pairs group into `g`; false (g untouched) when the tiles are not seven pairs.
  bool sevenPairsInto(MjGroup& g) const;
  static void fenzuInto(const FenZuHandSplit& split, MjGroup& g);

  // The counts first, in one cache line with the rest an analysis reads: every read and copy of
  // them then stays within one line (a run across two lines costs a split access, and its copy
  // in is not forwarded to the reads as one store).
  alignas(64) TileCounts counts_{};
  int total_ = 0;
  MjHandRules rules_{};
};

using MjHandData = MjHandDataEx;

std::vector<CardData> toCardDataList(TileMask mask);

}  // namespace mj
