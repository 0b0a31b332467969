#pragma once
// AiData: the older engine's decision object. The adapter makes one per question from the
// player's K row of the moment (before or after his hand is ready), asks getAiAction once and
// drops it: the object keeps nothing between questions. It decides which open operation the
// player performs (in a fixed order: win, ready, kong, pung, chow, discard, draw, kong draw,
// pass), which tile he discards (void suit first, then a ready discard, then the lowest-rated
// hand tile) and which tile he draws (a slice of the wall rated for him, chosen by the draw
// level his K row draws).
//
// The class is the base level (label "普通"); the four level classes (AiDataLevels.h) derive
// from it and replace some operations, which is why every operation is virtual. `create`
// picks the class by the row's level.
//
// Rule code is over fixed arrays: the hand is rated from its tile counts, the wall's ratings
// and the candidate lists are arrays sized for a full wall, so rating a hand or the wall does
// not allocate.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/configs/MjActionConfig.h"
#include "app/models/seat/SeatActionData.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/models/seat/SeatSmallRecords.h"
#include "app/models/seat/ai/KParamsData.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/models/seat/mahjongLogic/PairData.h"
#include "app/models/seat/mahjongLogic/TileFacts.h"

namespace mj {

class SeatData;

// What the decision objects ask of the app around them. Each member may be left empty; the
// comment says what an empty one gives.
struct OldDecisionServices {
  // The generator of the decisions' random choices (empty: the table services' generator).
  std::function<excel::Random&()> random;
  // The debug profile flags of the level toasts (empty: the player store's kShowDrawLevelToast
  // and kShowDiscardLevelToast, in non-release builds only).
  std::function<bool()> showDrawLevelToast;
  std::function<bool()> showDiscardLevelToast;
  // Shows a toast on the current screen for `seconds` (empty: the line goes to the AI log).
  std::function<void(const std::string& text, double seconds)> toast;
  // The hall's slice of an evaluated tile list for a tile level 1-4, for K rows without tile
  // level weights (empty: AiKParamsManager's getCardListWithLevel).
  std::function<std::span<const int>(std::span<const int> list, int level)> hallCardListWithLevel;
};
void setOldDecisionServices(OldDecisionServices services);
void resetOldDecisionServices();
const OldDecisionServices& oldDecisionServices();

// Ratings of a list of tiles, aligned with it.
struct AiEvaluations {
  static constexpr std::size_t kCapacity = 18;
  std::array<double, kCapacity> values{};
  std::uint8_t size = 0;
  std::span<const double> view() const& { return {values.data(), size}; }
  std::span<const double> view() const&& = delete;
};

// A hand as the ratings read it: its tile counts and its number of tiles.
struct AiHand {
  TileCounts counts{};
  int size = 0;
  static AiHand of(std::span<const CardData> tiles);
};

// One wall tile with its draw rating.
struct AiCardEv {
  int id = 0;
  double ev = 0;
};

// The draw rating of every tile id that the wall still holds.
struct AiCardEvMap {
  std::array<double, kMaxTileId + 1> ev{};
  TileMask rated{};
  std::optional<double> find(int id) const {
    if (!rated.test(id)) return std::nullopt;
    return ev[static_cast<std::size_t>(id)];
  }
};

// Tile ids, one per wall tile (several copies of an id stand several times).
struct AiWallIdList {
  static constexpr std::size_t kCapacity = 4 * kMaxTileId;
  std::array<int, kCapacity> ids{};
  std::uint16_t size = 0;
  void push(int id) {
    if (size < kCapacity) ids[size++] = id;
  }
  std::span<const int> view() const& { return {ids.data(), size}; }
  std::span<const int> view() const&& = delete;
};

// One entry per wall tile the player may draw, with its rating.
struct AiRemainEvList {
  static constexpr std::size_t kCapacity = AiWallIdList::kCapacity;
  std::array<AiCardEv, kCapacity> items{};
  std::uint16_t size = 0;
  void push(AiCardEv e) {
    if (size < kCapacity) items[size++] = e;
  }
  std::span<const AiCardEv> view() const& { return {items.data(), size}; }
  std::span<const AiCardEv> view() const&& = delete;
};

// The answer of getTingAction: an action code, a tile and a meld, each possibly absent.
struct AiTingChoice {
  std::optional<MjAction> action{};
  std::optional<CardData> card{};
  std::optional<PairData> pair{};
};

// The answer of getMaxCountWaitWinTingCardData: the best discard's unseen waiting copies and
// the discard (absent when no entry is a candidate).
struct AiBestTing {
  int count = 0;
  std::optional<CardData> card{};
};

// Discard id to the tiles the hand then waits on, with their copies.
using AiTingMap = std::map<int, std::vector<SeatWaitWinData>>;

class AiData {
 public:
  using Ptr = std::unique_ptr<AiData>;
  using PlayerPtr = SeatPlayerCardsData::Ptr;

  // The object of the row's level (1 BestAiData, 2 GoodAiData, 3 NormalAiData, 4 BadAiData,
  // any other AiData itself); level 3 without a row.
  static Ptr create(std::optional<KParamsData> data);

  explicit AiData(std::optional<KParamsData> data = std::nullopt);
  virtual ~AiData() = default;
  AiData(const AiData&) = delete;
  AiData& operator=(const AiData&) = delete;

  virtual const std::optional<KParamsData>& getData() const { return data_; }
  virtual void setData(std::optional<KParamsData> data) { data_ = std::move(data); }
  virtual const std::string& getName() const { return name_; }
  virtual void setName(std::string name) { name_ = std::move(name); }
  const std::vector<int>& getBeChowCardIdList() const { return beChowCardIdList_; }
  void setBeChowCardIdList(std::vector<int> ids) { beChowCardIdList_ = std::move(ids); }

  // ---- the question ------------------------------------------------------------------------
  // Whether the computer acts for this player now.
  virtual bool getIsNeedAIAction(SeatData* seat, std::int64_t uid);
  // The intent of the player's operation now, or nothing.
  virtual SeatActionData::Ptr getAiAction(SeatData* seat, std::int64_t uid);

  // ---- the operations ----------------------------------------------------------------------
  virtual SeatActionData::Ptr getDoubleAction(SeatData& seat, const PlayerPtr& player, const KParamsData* row);
  virtual std::optional<MjAction> getWinAction(SeatData& seat, const PlayerPtr& player, const KParamsData* row);
  virtual AiTingChoice getTingAction(SeatData& seat, const PlayerPtr& player, const KParamsData* row);
  virtual std::optional<PairData> getChowPairData(SeatData& seat, const PlayerPtr& player, const KParamsData* row);
  virtual std::optional<PairData> getPengPairData(SeatData& seat, const PlayerPtr& player, const KParamsData* row);
  virtual std::optional<PairData> getGangPairData(SeatData& seat, const PlayerPtr& player, const KParamsData* row);
  virtual std::optional<CardData> getDiscardCardData(SeatData& seat, const PlayerPtr& player, const KParamsData* row);
  virtual std::optional<CardData> getDrawCardData(SeatData& seat, const PlayerPtr& player, const KParamsData* row);

  // ---- helpers -----------------------------------------------------------------------------
  // "name(rating)" for each id, joined by "，".
  virtual std::string toPrintString(std::span<const int> ids, std::span<const AiCardEv> evs) const;
  // Unseen copies of the player's winning tiles.
  virtual int getRemainWinCardCount(SeatData& seat, std::int64_t uid);
  virtual AiBestTing getMaxCountWaitWinTingCardData(const AiTingMap& map) const;
  // The hand tiles of the void suit in hand order; nothing without a void suit.
  virtual std::optional<std::vector<CardData>> getLackCardData(SeatData& seat, const PlayerPtr& player);
  virtual bool isBeChowWin(int id) const;
  virtual bool isNotBeChowWin() const;

  // ---- discard ratings ---------------------------------------------------------------------
  // The ratings of `tiles` against `hand`; `tilesAreHand` says the tiles are the hand's own
  // entries (each then skips itself). Nothing for an empty list.
  virtual std::optional<AiEvaluations> getHandCardEvaluation(SeatData& seat, const PlayerPtr& player,
                                                             std::span<const CardData> tiles, int lack,
                                                             const AiHand& hand, bool tilesAreHand);
  // A tile's worth in the hand; `inHand`: the tile is one of the hand's entries.
  virtual double getEvaluation(SeatData& seat, const PlayerPtr& player, const AiHand& hand, int lack,
                               const std::optional<CardData>& tile, bool inHand);

  // ---- draw ratings ------------------------------------------------------------------------
  virtual std::vector<int> getGoodCardIdList(SeatData& seat, const PlayerPtr& player);
  virtual std::vector<int> getBadCardIdList(SeatData& seat, const PlayerPtr& player);
  virtual void getRemainCardEvaluation(SeatData& seat, const PlayerPtr& player, AiRemainEvList& out);
  virtual void getCardListEvaluation(SeatData& seat, const PlayerPtr& player, AiCardEvMap& out);
  virtual double getCardEvaluation(SeatData& seat, const PlayerPtr& player, const CardData& tile);
  virtual double getCardEvaluationForSelf(SeatData& seat, const PlayerPtr& player, const CardData& tile);
  virtual double getCardEvaluationForOtherDraw(SeatData& seat, const PlayerPtr& other, const CardData& tile);
  virtual double getCardEvaluationForOtherChow(SeatData& seat, const PlayerPtr& other, const CardData& tile,
                                               std::int64_t drawerUid);
  virtual SeatPlayerCardsData::DrawCountMap getDisableDrawCardCountMap(SeatData& seat, const PlayerPtr& player);
  virtual void getEnableDrawCardIdList(SeatData& seat, const PlayerPtr& player, AiWallIdList& out);

  // The labels of the draw levels 1-5 in the draw toast.
  static const char* drawLevelLabel(int level);

 protected:
  excel::Random& random() const;
  // One index from 0 to n-1 uniformly (n > 0).
  std::size_t pickIndex(std::size_t n) const;
  // The tile of the table's last action (the claimed or drawn tile).
  static std::optional<CardData> claimedTile(SeatData& seat);
  // The ready map of the player, with unseen (real = false) or wall (real = true) counts.
  static std::optional<AiTingMap> tingMap(SeatData& seat, std::int64_t uid, bool real);
  // The doubling rule: `earlyWin` takes the win at once when no unseen winning copy is left or
  // the opponent could not pay; `firstAlways` doubles at the first chance without the row.
  SeatActionData::Ptr doubleWith(SeatData& seat, const PlayerPtr& player, const KParamsData* row, bool earlyWin,
                                 bool firstAlways);
  // The base's ready rule on a map: the best discard, an added kong on a matching pung, else
  // the discard declared ready from 4 copies on.
  AiTingChoice tingFromMap(const PlayerPtr& player, const std::optional<AiTingMap>& map) const;
  // The sum the hand rating adds up for t (base relations).
  static double baseRelationSum(const AiHand& hand, const CardData& t, bool inHand);
  // The aims rating of levels 1 and 2 (steps 1 to 3 of the base, then the aims sum).
  double aimsEvaluation(SeatData& seat, const PlayerPtr& player, const AiHand& hand, int lack,
                        const std::optional<CardData>& tile, bool inHand);
  // The aims self term of a draw (levels 1 and 2).
  double aimsCardEvaluationForSelf(SeatData& seat, const PlayerPtr& player, const CardData& tile);
  // Steps 1 to 3 of the hand rating; a value when one of them decides.
  std::optional<double> evaluationPreamble(const AiHand& hand, int lack, const std::optional<CardData>& tile) const;
  // The draw toast "%s %s 摸[%s]", when its flag is on.
  void drawToast(const SeatPlayerCardsData& player, const std::string& label) const;
  void discardToast(const SeatPlayerCardsData& player) const;
  // The level slice of the sorted candidate list, then one id of it (0 when empty).
  int wantedIdForLevel(SeatData& seat, const PlayerPtr& player, const KParamsData* row, int level);

 private:
  std::optional<KParamsData> data_{};
  std::string name_ = "普通";
  std::vector<int> beChowCardIdList_{};
};

}  // namespace mj
