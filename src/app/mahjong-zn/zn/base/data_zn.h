#pragma once
// data_zn: the decision object of one player for one hand. For a robot, or for the user under
// trusteeship or with a forced move, it decides which open operation the player performs, which
// suit he declares void and which tile he draws. It holds the player's per-hand params, the
// switches its level sets (how far it looks at the other players, whether it aims for big
// patterns, whether it counts the real wall), a snapshot of the table it refreshes before every
// operation decision, and the debug logs of its last decision and draw.
//
// Every handler is virtual, so the level classes (data_zn_best ... data_zn_bad), the family
// classes (wf_gb, wf_gz, wf_sc) and the game-type classes (wf01 ... wf06) replace what differs.
// The tile values every choice rests on are the card evaluation of this class (ev), built from
// the game type's value table by the two tile classifiers, over typed counts: nothing in the
// evaluation allocates unless the debug logs are on.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/cadence/data_k_player.h"
#include "app/mahjong-zn/configs/card_ev_config.h"
#include "app/mahjong-zn/utils/util_zn_player.h"
#include "app/mahjong-zn/zn/base/ZnFixedList.h"
#include "app/mahjong-zn/zn/base/ZnOperate.h"
#include "app/mahjong-zn/zn/base/data_zn_card_ev.h"
#include "app/mahjong-zn/zn/base/data_zn_params.h"
#include "app/mahjong-zn/zn/base/manager_card_ev.h"
#include "app/models/seat/mahjongLogic/TileFacts.h"
#include "app/utils/LogFormat.h"

namespace mj {
class SeatData;
class SeatPlayerCardsData;
}  // namespace mj

namespace mj::zn {

class ZnEngine;

inline constexpr std::size_t kZnMaxSeats = 4;

// One value of a tile: the sum of the rows that apply to it, and, when its view asks for it
// (ZnEvView::withLog), the text of the terms added (" 自摸+30 同张+5"). The decisions read only
// the sums; the texts are made for the evaluation maps that the debug panels show, so a discard
// or a draw never builds a string.
struct ZnEvTerm {
  double value = 0;
  std::string log;

  // Adds `amount` under `label`, and writes it into the log when the view keeps one. Inline:
  // every tile of every evaluation adds several terms, and a decision keeps no log.
  void add(double amount, std::string_view label, bool withLog) {
    value += amount;
    if (withLog) appendLog(amount, label);
  }

 private:
  void appendLog(double amount, std::string_view label);
};

// One value of a tile alone, as a decision reads it: the same additions in the same order as
// ZnEvTerm's, with no text to carry from term to term.
struct ZnEvValue {
  double value = 0;

  void add(double amount, std::string_view, bool) { value += amount; }
};

// The evaluation of one tile: `ev`, its parts and, in the maps, the logs of the parts (the
// others' logs begin with the uid of the player whose term was taken, and are absent when no
// such term was computed).
struct ZnEvRecord {
  int id = 0;
  double ev = 0;
  double selfEv = 0;
  double maxOtherDrawEv = 0;
  double minOtherChowEv = 0;
  std::string selfEvLog;
  std::optional<std::string> maxOtherDrawEvLog;
  std::optional<std::string> minOtherChowEvLog;

  Value toValue() const;
};

// The sums of a tile's evaluation without the logs: what a decision reads of it.
struct ZnEvSums {
  double ev = 0;
  double selfEv = 0;
  double maxOtherDrawEv = 0;
  double minOtherChowEv = 0;
};

// Tile id to evaluation record.
struct ZnEvMap {
  std::array<ZnEvRecord, kMaxTileId + 1> records{};
  TileMask ids{};

  const ZnEvRecord* find(int id) const { return ids.test(id) ? &records[static_cast<std::size_t>(id)] : nullptr; }
  bool empty() const { return ids.empty(); }
  Value toValue() const;
};

struct ZnViewMemo;

// The view of one player's hand during one evaluation: what he wins on, the deciding player's
// aims, the classifier over his tiles and the game type's value table.
struct ZnEvView {
  SeatPlayerCardsData* player = nullptr;
  std::int64_t uid = 0;
  TileMask enableWinCardList{};
  bool isXiaJiao = false;
  int maxCount = 0;
  int maxType = 0;
  bool isDoQdz = false;
  bool isDoPph = false;
  std::variant<data_zn_draw_card_ev, data_zn_pop_card_ev> cardEvData{};
  const ZnEvTable* evConfig = nullptr;
  // The player's void suit (0 none), read once for the view rather than for every tile.
  int lack = 0;
  // Whether he may claim a chow, and the uid on his left as the table seats him (the one player
  // whose discards he may chow): read once for the view, not for every tile a claim is judged on.
  bool mayChow = false;
  std::optional<std::int64_t> leftUid;
  // Whether the terms' texts are kept (the evaluation maps; never the decisions).
  bool withLog = false;
  // The values of this view that earlier draws found (only a decision's draw views have them):
  // held by the view, as every term of every judged tile asks for it.
  ZnViewMemo* memo = nullptr;
};

// The values of one draw view's tiles found by earlier draws of the same decision object: a
// player's hand changes by a tile or two between two draws, so most values still hold. Each is
// kept while everything it was found from is unchanged: the view's classifier (whose
// changesSince says which tiles a change reaches) and the view's other fields a value reads.
struct ZnViewMemo {
  enum Column : std::size_t { own, otherDraw, claim, columns };

  // Forgets what no longer holds for `view` (the values of the deciding player `deciderUid` at
  // table `seat`) and takes it as what the values are found from.
  void follow(const ZnEvView& view, const SeatData* seat, std::int64_t deciderUid);
  // The value of the tile in the column, found by `find` when not known.
  template <class Find>
  double valueOf(Column column, int tile, Find&& find) {
    TileMask& known = known_[column];
    double& value = values_[column][static_cast<std::size_t>(tile)];
    if (!known.test(tile)) {
      value = find();
      known.set(tile);
    }
    return value;
  }

 private:
  bool followed_ = false;
  data_zn_draw_card_ev cls_{};
  const ZnEvTable* evConfig_ = nullptr;
  bool hasPlayer_ = false;
  bool isXiaJiao_ = false;
  int maxType_ = 0;
  bool isDoQdz_ = false;
  bool isDoPph_ = false;
  int lack_ = 0;
  bool mayChow_ = false;
  std::optional<std::int64_t> leftUid_;
  bool seated_ = false;
  std::int64_t deciderUid_ = 0;
  std::array<TileMask, columns> known_{};
  std::array<std::array<double, kMaxTileId + 1>, columns> values_{};
};

// The views of every player of the table for one map or lack evaluation; `decider` is the entry
// of the deciding player.
struct ZnEvContext {
  // Not copied: `others` points into this context's own views.
  ZnEvContext() = default;
  ZnEvContext(const ZnEvContext&) = delete;
  ZnEvContext& operator=(const ZnEvContext&) = delete;

  SeatData* seat = nullptr;
  std::array<ZnEvView, kZnMaxSeats> views{};
  std::size_t count = 0;
  std::size_t decider = 0;
  // The entries of the other players (not the decider's, nor another of his uid), in table
  // order: listed once when the views are made, not sorted out for every judged tile.
  std::array<const ZnEvView*, kZnMaxSeats> others{};
  std::size_t otherCount = 0;

  const ZnEvView& deciderView() const { return views[decider]; }
  std::span<const ZnEvView* const> otherViews() const { return {others.data(), otherCount}; }
  void setWithLog(bool on) {
    for (std::size_t i = 0; i < count; ++i) views[i].withLog = on;
  }
};

// One candidate of a draw: a wall tile copy and its evaluation.
struct ZnDrawCandidate {
  int id = 0;
  double ev = 0;
};
using ZnDrawCandidates = ZnFixedList<ZnDrawCandidate, 144>;

// The wall tiles a draw may hand out, on counts: every copy counted is allowed, and the copies
// are listed lowest id first, or highest id first. A draw picks a copy by its place in that list,
// so the counts and the order say all the list would, without listing a copy per tile.
struct ZnDrawTiles {
  CardCountMap counts{};
  bool highestFirst = false;

  // The tiles with an allowed copy.
  TileMask tiles() const;
  // The allowed copies of the tiles in `among`, in listed order.
  ZnTileList list(TileMask among) const;
  ZnTileList list() const { return list(tiles()); }
  // How many allowed copies the tiles in `among` have.
  int countIn(TileMask among) const;
  // The tile of the n-th (from 0) of those copies in listed order; 0 past the last.
  int nthIn(TileMask among, int n) const;
};

// The four levels of a draw: each level's section of ev (an empty one holds none) and the tiles
// judged so far whose ev lies in it.
struct ZnDrawLevels {
  std::array<EvSection, 4> sections{};
  std::array<TileMask, 4> tiles{};
  // How many of the four hold a tile.
  int held = 0;
};

// A discard that would leave the hand ready: its live winning tiles and how many distinct ones.
struct ZnTingCandidate {
  int cardAbandon = 0;
  int sumAmount = 0;
  int count = 0;
};
struct ZnTingBest {
  std::optional<int> best;
  ZnFixedList<ZnTingCandidate, 14> candidates;
};

// A chow option: its status and the two hand tiles it uses besides the claimed tile.
struct ZnChowOption {
  StatusSet status = 0;
  int own1 = 0;
  int own2 = 0;
};
using ZnChowOptions = ZnFixedList<ZnChowOption, 3>;

class data_zn;
using ZnHandler = std::optional<ZnOperate> (data_zn::*)(SeatData&, SeatPlayerCardsData&, ZnOperateRecord&,
                                                        const data_zn_params*);
// One entry of the operation loop: its logged name, the test on the record and the handler.
struct ZnOperateFun {
  std::string_view name;
  bool (*statusCheckFun)(const ZnOperateRecord&) = nullptr;
  ZnHandler doFun = nullptr;
};

class data_zn {
 public:
  data_zn(ZnEngine& engine, std::shared_ptr<const data_zn_params> data);
  virtual ~data_zn() = default;
  data_zn(const data_zn&) = delete;
  data_zn& operator=(const data_zn&) = delete;

  const std::shared_ptr<const data_zn_params>& getData() const { return data_; }
  void setData(std::shared_ptr<const data_zn_params> data) { data_ = std::move(data); }
  const std::string& getName() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::vector<std::string>& getOperateLog() const { return operateLog_; }
  const std::vector<std::string>& getDrawLog() const { return drawLog_; }

  bool getUseOtherDrawEvForDraw() const { return useOtherDrawEvForDraw_; }
  bool getUseOtherChowEvForDraw() const { return useOtherChowEvForDraw_; }
  bool getUseOtherChowEvForPop() const { return useOtherChowEvForPop_; }
  bool getUseZuodapai() const { return useZuodapai_; }
  bool getMingCard() const { return mingCard_; }

  // ---- the snapshot ------------------------------------------------------------------------
  void updateStatus(SeatData& seat, SeatPlayerCardsData& player);
  TileMask getBeWinCardList() const { return beWinCardList_; }
  TileMask getEnableWinCardList() const { return enableWinCardList_; }
  // The deciding player's aims at the last refresh (whoever's view is being built).
  ZnQysCount getIsDoQys() const { return {isDoQysMaxCount_.value_or(0), isDoQysMaxType_.value_or(0)}; }
  bool getIsDoQdz() const { return isDoQdz_.value_or(false); }
  bool getIsDoPph() const { return isDoPph_.value_or(false); }

  // ---- decisions ---------------------------------------------------------------------------
  // The operation the player performs now, with the order of the record it answers; nothing
  // when he has none, has already acted, or every handler declined.
  std::optional<ZnOperate> getZnOperate(SeatData* seat, SeatPlayerCardsData* player);
  // The tile the player draws; 0 when the wall is empty.
  int getZnDrawCard(SeatData& seat, SeatPlayerCardsData& player);
  // The void suit, 1 to 3.
  int getZnLackCardType(SeatData& seat, SeatPlayerCardsData& player);
  // The handlers in the order they are asked, bound to this object's own (replaced) handlers.
  std::array<ZnOperateFun, 8> getOperateFunMap() const;

  // ---- handlers (table, player, open operations, params) -------------------------------------
  virtual std::optional<ZnOperate> doubleOperate(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                                 const data_zn_params* data);
  virtual std::optional<ZnOperate> win(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                       const data_zn_params* data);
  virtual std::optional<ZnOperate> gang(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                        const data_zn_params* data);
  virtual std::optional<ZnOperate> ting(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                        const data_zn_params* data);
  virtual std::optional<ZnOperate> peng(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                        const data_zn_params* data);
  virtual std::optional<ZnOperate> chi(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                       const data_zn_params* data);
  virtual std::optional<ZnOperate> popCard(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                           const data_zn_params* data);
  virtual std::optional<ZnOperate> pass(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                        const data_zn_params* data);
  static bool hasTing(const ZnOperateRecord& record) { return !record.tingList.empty(); }
  // Whether a robot takes a win on another player's discard.
  virtual bool checkChowWin(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                            const data_zn_params* data);

  // ---- shared tests --------------------------------------------------------------------------
  // The player's draw row for his state: after ting when ready and the row exists, else before.
  const data_k_player* getKPlayer(SeatPlayerCardsData& player) const;
  // A dealt robot is still owed reserved winning tiles of a prepared hand.
  bool isControlWin(SeatData& seat) const;
  bool isBeWin(int tile) const { return beWinCardList_.test(tile); }
  bool isNotBeWin(SeatPlayerCardsData& player) const;
  // Copies of `tiles`: in the wall (useWall) or that the player cannot see.
  int getRemainCount(SeatData& seat, const SeatPlayerCardsData& player, TileMask tiles, bool useWall) const;
  int getRemainWinCardCount(SeatData& seat, const SeatPlayerCardsData& player, const ZnOperateRecord& record,
                            bool useWall) const;
  int calculateLackCardType(SeatData& seat, SeatPlayerCardsData& player);

  // ---- card evaluation -----------------------------------------------------------------------
  // The value of a row for a tile: its value form (valueSlotOf) plus the additions of the aims.
  double getEvaluation(const ZnEvTable& table, EvColumn column, CardEvRow row, bool qys, bool qdz, bool pph,
                       int tile) const {
    return evaluationIn(table, column, row, slotOf(tile), qys, qdz, pph);
  }
  // The form of the columns a tile is valued from: the plain one, unless a family reads some
  // tiles from a form of their own. Asked once per term, the rows of the term then read it.
  virtual EvColumnSlot valueSlotOf(int) const { return EvColumnSlot::plain; }
  // valueSlotOf of a tile, read from a table of every id asked of the family once: every term of
  // every evaluation reads a tile's form, and the family's answer never changes.
  EvColumnSlot slotOf(int tile) const {
    if (!slotsMade_) makeSlots();
    return tile >= 0 && tile <= kMaxTileId ? slots_[static_cast<std::size_t>(tile)] : valueSlotOf(tile);
  }
  static double evaluationIn(const ZnEvTable& table, EvColumn column, CardEvRow row, EvColumnSlot slot, bool qys,
                             bool qdz, bool pph) {
    return table.rowsWithAims(column, slot, ZnEvTable::aimSet(qys, qdz, pph))[static_cast<std::size_t>(row)];
  }
  // A tile's value for its holder, for another player who might draw it and for another who might
  // claim it. Not virtual: they are asked for every judged tile of every view of every decision,
  // and what a family changes in them is data (valueSlotOf, voidSuitValuedAlone_), so the judging
  // loops have them inlined.
  ZnEvTerm getCardEvaluationForSelf(const ZnEvContext&, const ZnEvView& view, int tile) const {
    return ownTerms<ZnEvTerm>(view, tile, selfColumn(view), true);
  }
  ZnEvTerm getCardEvaluationForOtherDraw(const ZnEvContext&, const ZnEvView& other, int tile) const {
    return ownTerms<ZnEvTerm>(other, tile, EvColumn::otherDrawEv, false);
  }
  ZnEvTerm getCardEvaluationForOtherShang(const ZnEvContext& ctx, const ZnEvView& other, int tile,
                                          std::int64_t deciderUid) const;
  // The three values alone, as the decisions read them: the same terms, no text made or carried.
  double getValueForSelf(const ZnEvContext&, const ZnEvView& view, int tile) const {
    return ownTerms<ZnEvValue>(view, tile, selfColumn(view), true).value;
  }
  double getValueForOtherDraw(const ZnEvContext&, const ZnEvView& other, int tile) const {
    return ownTerms<ZnEvValue>(other, tile, EvColumn::otherDrawEv, false).value;
  }
  double getValueForOtherShang(const ZnEvContext& ctx, const ZnEvView& other, int tile, std::int64_t deciderUid) const;
  // The column a player's own value is read from: after ting its own.
  static EvColumn selfColumn(const ZnEvView& view) {
    return view.isXiaJiao ? EvColumn::tingSelfEv : EvColumn::normalSelfEv;
  }
  ZnEvTerm getCardEvaluationForLack(const ZnEvView& lackView, int tile) const;
  ZnEvRecord getEvaluationForPopCard(const ZnEvContext& ctx, int tile) const;
  ZnEvRecord getEvaluationForDrawCard(const ZnEvContext& ctx, int tile) const;
  // Their ev alone, as the decisions read it: the same terms, no record and no text.
  double popEv(const ZnEvContext& ctx, int tile) const;
  double drawEv(const ZnEvContext& ctx, int tile) const;
  // Judges `tiles` as draws, lowest id first, and places each in the levels whose section holds
  // its ev; with `untilAllHeld` it stops once every level holds a tile. The tiles judged.
  TileMask placeDraws(const ZnEvContext& ctx, TileMask tiles, ZnDrawLevels& levels, bool untilAllHeld) const;
  // `tiles` judged as discards against the hand `viewHand` (the deciding player's discard view).
  ZnEvMap getHandCardEvaluationTableMap(SeatData& seat, SeatPlayerCardsData& player, const TileCounts& tiles,
                                        const TileCounts& viewHand);
  // The same judgement's ev of each held tile, written at its id (the other entries untouched);
  // the tiles judged.
  TileMask handEvaluations(SeatData& seat, SeatPlayerCardsData& player, const TileCounts& tiles,
                           const TileCounts& viewHand, std::array<double, kMaxTileId + 1>& ev);
  // Every distinct wall tile judged as the player's draw.
  ZnEvMap getEvaluationTableMapForPoolCard(SeatData& seat, SeatPlayerCardsData& player);
  // The given tiles judged as the player's draw (the draw judges only the tiles it may hand out).
  ZnEvMap drawEvaluationMap(SeatData& seat, SeatPlayerCardsData& player, TileMask tiles);
  // The same judgement's ev of each given tile, written at its id (the other entries untouched),
  // found as the draw finds it: through the values this object's earlier draws found.
  void drawEvaluations(SeatData& seat, SeatPlayerCardsData& player, TileMask tiles,
                       std::array<double, kMaxTileId + 1>& ev);
  // The void-suit value of a list of tiles (every copy counted).
  double getEvaluationForLack(SeatData& seat, SeatPlayerCardsData& player, const TileCounts& tiles);
  ZnEvView getDrawCardEvaluationData(SeatData& seat, SeatPlayerCardsData& player);
  ZnEvView getPopCardEvaluationData(SeatData& seat, SeatPlayerCardsData& player, const TileCounts& tiles);
  ZnEvView getLackEvaluationData(SeatData& seat, SeatPlayerCardsData& player, const TileCounts& tiles);

  // ---- the draw ------------------------------------------------------------------------------
  virtual int getDrawCard(SeatData& seat, SeatPlayerCardsData& player);
  // The wall tiles the player may draw, every copy listed.
  ZnTileList getEnableDrawCardList(SeatData& seat, SeatPlayerCardsData& player) {
    return enableDrawTiles(seat, player).list();
  }
  // The same tiles on counts.
  ZnDrawTiles enableDrawTiles(SeatData& seat, SeatPlayerCardsData& player);
  // Whether an ev lies in the level's section (min <= ev < max); no level outside the sections
  // holds any.
  static bool inLevelSection(std::span<const EvSection> sections, int level, double ev);
  // Every copy of the counted tiles, lowest id first unless `highestFirst`.
  static ZnTileList copiesOf(const CardCountMap& counts, bool highestFirst);
  // The candidates whose ev lies in the level's section, in candidate order.
  static ZnTileList getEvaluationTableListWithLevel(std::span<const EvSection> sections,
                                                    std::span<const ZnDrawCandidate> candidates, int level);

  // ---- claims and ready ----------------------------------------------------------------------
  static bool checkEnableWanGang(const ZnOperateRecord& record, int tile);
  ZnTingBest getMaxAmountForTingList(SeatData& seat, SeatPlayerCardsData& player,
                                     std::span<const ZnTingOption> tingList, bool useWall) const;
  // Whether a hand still fits the aims (flush suit above 0, seven pairs, all pungs).
  static bool checkZuodapai(const TileCounts& hand, int flushSuit, bool qdz, bool pph);
  // Whether taking n copies of `tile` out of the hand leaves its neighbours waiting on it.
  static bool checkWillBeBiankan(const TileCounts& hand, int tile, int n);
  // Whether a chow with hand tiles `own1`, `own2` leaves the single copy of `tile` alone.
  static bool checkWillBeAlone(const TileCounts& hand, int tile, int own1, int own2);

  // ---- logs ----------------------------------------------------------------------------------
  template <typename... A>
  void addOperateLog(std::string_view format, const A&... values) {
    if (!ISDEBUGZN()) return;
    const log::Arg args[] = {log::Arg(std::string_view()), log::Arg(values)...};
    appendLog(operateLog_, format, std::span<const log::Arg>(args).subspan(1));
  }
  template <typename... A>
  void addDrawLog(std::string_view format, const A&... values) {
    if (!ISDEBUGZN()) return;
    const log::Arg args[] = {log::Arg(std::string_view()), log::Arg(values)...};
    appendLog(drawLog_, format, std::span<const log::Arg>(args).subspan(1));
  }
  // The debug draw toast naming the player's seat (only with the setting kShowDrawLevelToast).
  void toast(const SeatPlayerCardsData& player, std::string_view text);
  // The text of the draw toast for a seat direction.
  static std::string toastText(int direction, std::string_view name, std::string_view text);

 protected:
  ZnEngine& engine() const { return engine_; }
  ZnRandom& random() const;
  ZnOperate decision(const SeatPlayerCardsData& player, int card, StatusSet status) const;
  // The hand map of the player's current hand and his lowest-valued tiles.
  std::optional<int> lowestTileOfHand(SeatData& seat, SeatPlayerCardsData& player, TileMask among);
  int wfId(SeatData& seat) const;
  // The chow options the record offers on its tile, in the order left, middle, right.
  static ZnChowOptions chowOptionsOf(const ZnOperateRecord& record);
  // The option whose remaining hand scores best: the sum of the remaining tiles' ev less their
  // lowest (never above 100); options are scored from the last to the first and only a higher
  // score replaces the best, so on a tie right beats middle beats left.
  std::optional<ZnChowOption> bestScoredChow(SeatData& seat, SeatPlayerCardsData& player,
                                             std::span<const ZnChowOption> options);
  // The most live winning tiles among the discards that leave `hand` ready; nothing when none
  // does.
  std::optional<int> bestTingMapCount(SeatData& seat, SeatPlayerCardsData& player, const TileCounts& hand,
                                      bool useWall) const;

  std::string name_ = "基础";
  bool useOtherDrawEvForDraw_ = false;
  bool useOtherChowEvForDraw_ = false;
  bool useOtherChowEvForPop_ = false;
  bool useZuodapai_ = false;
  bool mingCard_ = true;
  // A family where a player holds on to no tile of his void suit sets this: such a tile is then
  // worth only the LACK row of the column asked, to him and to the others.
  bool voidSuitValuedAlone_ = false;

 private:
  void appendLog(std::vector<std::string>& log, std::string_view format, std::span<const log::Arg> args);
  // Builds the context's views: the decider gets his draw view, or his discard view over
  // `deciderTiles`; every other player his draw view, only `withOthers` (a level that looks at
  // nobody else has no use for them).
  void buildContext(ZnEvContext& ctx, SeatData& seat, SeatPlayerCardsData& player, bool deciderDraws,
                    const TileCounts* deciderTiles, bool withOthers);
  // The game type's value table, looked up once per context.
  const ZnEvTable& evTableOf(SeatData& seat) const;
  // A view is set in place (every field written): the decider's draw view, his discard view over
  // `tiles`, and what every view reads of its player alone or of the decider's aims.
  void setDrawView(ZnEvView& v, SeatPlayerCardsData& player, const ZnEvTable& table) const;
  void setPopView(ZnEvView& v, SeatPlayerCardsData& player, const TileCounts& tiles, const ZnEvTable& table) const;
  static void setPlayerView(ZnEvView& v, SeatPlayerCardsData& player);
  void setDeciderAims(ZnEvView& v) const;
  // The context of a draw: the drawer's draw view, and the others' only for a level that looks
  // at them.
  void buildDrawContext(ZnEvContext& ctx, SeatData& seat, SeatPlayerCardsData& player);
  // Builds the discard context once and hands it with each tile `tiles` holds to `sink`; false
  // (and nothing judged) when it holds none.
  template <class Sink>
  bool forEachHandContext(SeatData& seat, SeatPlayerCardsData& player, const TileCounts& tiles,
                          const TileCounts& viewHand, bool withLog, Sink&& sink);
  // Builds the draw context once and hands it with each given tile to `sink`.
  template <class Sink>
  void forEachDrawContext(SeatData& seat, SeatPlayerCardsData& player, TileMask tiles, bool withLog, Sink&& sink);
  // The lowest claim value among the other players, with its uid-prefixed log when kept (a
  // ZnEvRecord; ZnEvSums keeps the sums alone).
  template <class Record>
  void lowestClaim(const ZnEvContext& ctx, const ZnEvView& self, int tile, Record& r) const;
  // The decider's own value of the tile, with its log into a ZnEvRecord.
  template <class Record>
  void ownInto(const ZnEvContext& ctx, const ZnEvView& self, int tile, Record& r) const;
  // The terms of a discard and of a draw, into either kind of record.
  template <class Record>
  void popTerms(const ZnEvContext& ctx, int tile, Record& r) const;
  template <class Record>
  void drawTerms(const ZnEvContext& ctx, int tile, Record& r) const;
  // Into a ZnEvTerm (with its text when the view keeps one) or a ZnEvValue (the value alone).
  template <class Term>
  Term ownTerms(const ZnEvView& view, int tile, EvColumn column, bool withEdgeAndNumber) const;
  template <class Term, class Classifier>
  Term ownTermsOf(const Classifier& cls, const ZnEvView& view, int tile, EvColumn column, bool withEdgeAndNumber) const;
  template <class Term>
  Term claimTerms(const ZnEvContext& ctx, const ZnEvView& other, int tile, std::int64_t deciderUid) const;
  // Whether the family values this tile of the view's player by the LACK row alone, and that term.
  bool isValuedAsVoidSuit(const ZnEvView& view, int tile) const;
  template <class Term>
  static Term voidSuitTerm(const ZnEvView& view, EvColumn column);
  template <class Term, class Classifier>
  Term claimTermsOf(const Classifier& cls, const ZnEvContext& ctx, const ZnEvView& other, int tile,
                    std::int64_t deciderUid) const;

  void makeSlots() const;
  // Points the draw context's views at this object's memos, each following its view.
  void followMemos(ZnEvContext& ctx);
  // A value through the view's memo when it has one, else found now.
  template <class Find>
  static double remembered(const ZnEvView& view, ZnViewMemo::Column column, int tile, Find&& find) {
    return view.memo ? view.memo->valueOf(column, tile, find) : find();
  }

  ZnEngine& engine_;
  std::shared_ptr<const data_zn_params> data_;
  // Filled on the first slotOf (the family's override is not reachable from the constructor).
  mutable std::array<EvColumnSlot, kMaxTileId + 1> slots_{};
  mutable bool slotsMade_ = false;
  std::vector<std::string> operateLog_;
  std::vector<std::string> drawLog_;
  // The values the draws found, one memo for each entry of the draw context.
  std::array<ZnViewMemo, kZnMaxSeats> drawMemos_{};
  // The context every draw builds its views in: built again in place for each draw (every field
  // of each view it uses is written), rather than a fresh one cleared for every draw.
  ZnEvContext drawContext_{};

  TileMask beWinCardList_{};
  TileMask enableWinCardList_{};
  std::optional<int> isDoQysMaxCount_;
  std::optional<int> isDoQysMaxType_;
  std::optional<bool> isDoPph_;
  std::optional<bool> isDoQdz_;
};

}  // namespace mj::zn
