#pragma once
// SeatPlayerCardsData: one player's side of the table during one hand: the concealed hand with
// its drawn tile, the discards, the melds, the tiles won on, the claim submitted and not yet
// settled, the void suit, the give-up status, the doublings, the prepared deal and the engines'
// parameters. Beside that state it carries the options of the moment (nine flags, recomputed
// after every action by didAction) and the queries they come from: which chows, pungs and kongs
// are possible, which discards leave a ready hand, which tiles win.
//
// Hot state is typed: the hand is a sorted tile list with its tile counts kept in step, melds are
// PairData values and discards SeatOutData values; Value appears only in the entry the record is
// built from and in toTable. The base class plays the GuoBiao rules; the variant classes derive
// from it and replace the virtual hooks.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/MjActionConfig.h"
#include "app/models/seat/SeatActionData.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/SeatSmallRecords.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/models/seat/mahjongLogic/MjHandDataEx.h"
#include "app/models/seat/mahjongLogic/PairData.h"
#include "app/models/seat/mahjongLogic/TileFacts.h"
#include "platform/value/Value.h"

namespace mj {

class SeatData;
class SeatTableReader;

class SeatPlayerCardsData {
 public:
  using Ptr = std::shared_ptr<SeatPlayerCardsData>;
  using CardList = std::vector<CardData>;
  using PairList = std::vector<PairData>;
  using OutList = std::vector<SeatOutData>;

  SeatPlayerCardsData() = default;
  virtual ~SeatPlayerCardsData() = default;
  SeatPlayerCardsData(const SeatPlayerCardsData&) = delete;
  SeatPlayerCardsData& operator=(const SeatPlayerCardsData&) = delete;

  // A base record from a player entry; nothing (logged) when the entry is not valid.
  static Ptr create(const Value& entry);
  // Fills the record from a player entry and builds its working state (variants call it on a
  // record of their class). False (logged) when the entry is not a valid player-tiles table.
  bool construct(const Value& entry);

  // ---- schema fields ---------------------------------------------------------------------------
  std::int64_t getUid() const { return uid_; }
  void setUid(std::int64_t v) { uid_ = v; }
  bool getHost() const { return host_; }
  void setHost(bool v) { host_ = v; }
  bool getReady() const { return ready_; }
  void setReady(bool v) { ready_ = v; }
  bool getTing() const { return ting_; }
  void setTing(bool v) { ting_ = v; }
  int getDraw() const { return drawCard_ ? drawCard_->getId() : 0; }
  bool getRobot() const { return isRobot_; }
  void setRobot(bool v) { isRobot_ = v; }
  const std::optional<std::int64_t>& getDealModelId() const { return dealModelId_; }
  void setDealModelId(std::optional<std::int64_t> v) { dealModelId_ = v; }
  const std::optional<std::vector<int>>& getDealCards() const { return dealCards_; }
  void setDealCards(std::optional<std::vector<int>> v) { dealCards_ = std::move(v); }
  const std::optional<std::vector<int>>& getDealWinCards() const { return dealWinCards_; }
  void setDealWinCards(std::optional<std::vector<int>> v) { dealWinCards_ = std::move(v); }
  const std::optional<std::vector<int>>& getDrawWinCards() const { return drawWinCards_; }
  void setDrawWinCards(std::optional<std::vector<int>> v) { drawWinCards_ = std::move(v); }
  int getDirection() const { return direction_; }
  void setDirection(int v) { direction_ = v; }
  int getPosition() const { return position_; }
  void setPosition(int v) { position_ = v; }
  const std::optional<int>& getLack() const { return lack_; }
  void setLack(std::optional<int> v) { lack_ = v; }
  const std::optional<std::vector<int>>& getDidWinCards() const { return didWinCards_; }
  int getChargeStatus() const { return chargeStatus_; }
  void setChargeStatus(int v) { chargeStatus_ = v; }
  int getDouble() const { return double_; }
  void setDouble(int v) { double_ = v; }
  const std::optional<int>& getMaxDouble() const { return maxDouble_; }
  void setMaxDouble(std::optional<int> v) { maxDouble_ = v; }
  bool getDoneTask() const { return doneTask_; }
  void setDoneTask(bool v) { doneTask_ = v; }
  const Value& getAiParams() const { return aiParams_; }
  void setAiParams(Value v) { aiParams_ = std::move(v); }
  const Value& getZnParams() const { return znParams_; }
  void setZnParams(Value v) { znParams_ = std::move(v); }
  bool getIsBeWin() const { return isBeWin_; }
  void setIsBeWin(bool v) { isBeWin_ = v; }
  int getSeatStatus() const { return seatStatus_; }
  void setSeatStatus(int v) { seatStatus_ = v; }

  // ---- working state ---------------------------------------------------------------------------
  const std::optional<CardData>& getDrawCardData() const { return drawCard_; }
  void setDrawCardData(std::optional<CardData> c) { drawCard_ = std::move(c); }
  // The hand in ascending id order, the drawn tile among them; none when it has no tile.
  const std::optional<CardList>& getHandCardDataArr() const { return hand_; }
  void setHandCardDataArr(std::optional<CardList> hand);
  const std::optional<OutList>& getOutDataArr() const { return outs_; }
  void setOutDataArr(std::optional<OutList> outs);
  const std::optional<PairList>& getPairDataArr() const { return pairs_; }
  void setPairDataArr(std::optional<PairList> pairs);
  const SeatActionData::Ptr& getTmpChangeActionData() const { return tmpChangeAction_; }
  void setTmpChangeActionData(SeatActionData::Ptr a) { tmpChangeAction_ = std::move(a); }
  const std::optional<CardList>& getDidWinCardDataArr() const { return didWinCardDataArr_; }
  void setDidWinCardDataArr(std::optional<CardList> v) { didWinCardDataArr_ = std::move(v); }
  CardList getDealCardDataArr() const { return tilesOf(dealCards_); }
  CardList getDealWinCardDataArr() const { return tilesOf(dealWinCards_); }
  const std::optional<DealCardModelData>& getDealModelData() const { return dealModelData_; }
  void setDealModelData(std::optional<DealCardModelData> v) { dealModelData_ = std::move(v); }
  const std::optional<std::int64_t>& getLeftUid() const { return leftUid_; }
  void setLeftUid(std::optional<std::int64_t> v) { leftUid_ = v; }
  bool getIsStart() const { return isStart_; }
  void setIsStart(bool v) { isStart_ = v; }
  // The number of this player's own request in flight (sent, not yet applied or refused).
  const std::optional<std::int64_t>& getWillActionNumber() const { return willActionNumber_; }
  // The local player's installed equipment from the bag; the list the table manager set for the
  // others (nothing until known).
  const std::optional<std::vector<std::shared_ptr<ModelBase>>>& getEquipDataArr();
  void setEquipDataArr(std::optional<std::vector<std::shared_ptr<ModelBase>>> v) { equip_ = std::move(v); }

  // ---- options ---------------------------------------------------------------------------------
  bool getEnableDiscard() const { return enableDiscard_; }
  bool getEnableDraw() const { return enableDraw_; }
  bool getEnableGangDraw() const { return enableGangDraw_; }
  bool getEnableChow() const { return enableChow_; }
  bool getEnablePeng() const { return enablePeng_; }
  bool getEnableGang() const { return enableGang_; }
  bool getEnableTing() const { return enableTing_; }
  bool getEnableDouble() const { return enableDouble_; }
  bool getEnableWin() const { return enableWin_; }
  // A claim option without the right to discard: declining takes an explicit pass.
  bool getNeedSendPass() const;
  // The hand is locked: only the drawn tile may go (declared ting, or won and may not change).
  bool getOnlyEnableDiscardDrawCard() const;
  bool getEnableControlHandCard() const;
  bool getEnableClickDiscard() const;
  bool getNeedAutoDiscard() const;
  virtual std::vector<MjAction> getEnableActionArr() const;
  bool getDealEnableShang() const { return !dealModelData_ || dealModelData_->getEnableShang(); }

  // ---- tile lists ------------------------------------------------------------------------------
  virtual CardList getUIHandCardDataArr() const;
  const OutList& getShowOutDataArr();
  virtual bool isNeedShowOutData(const SeatOutData& out) const;
  int getDiscardBreakpoint();
  std::optional<SeatOutData> getLastOutCardData() const;
  CardList getAllShowCardData() const;
  CardList getAllCardData() const;
  // Adds every tile this player holds or shows to `counts` (the wall's complement).
  void addAllCardCounts(TileCounts& counts) const;
  std::optional<std::string> getFromName() const;
  int getHandCount() const { return hand_ ? static_cast<int>(hand_->size()) : 0; }

  // ---- meld options ----------------------------------------------------------------------------
  virtual std::optional<PairList> getChowArr(const std::optional<CardData>& tile) const;
  virtual std::optional<PairData> getPeng(const std::optional<CardData>& tile) const;
  virtual std::optional<PairData> getChowGang(const std::optional<CardData>& tile) const;
  virtual std::optional<PairData> getMingGang(const std::optional<CardData>& tile) const;
  std::optional<PairList> getMingGangArr() const;
  virtual std::optional<PairList> getAnGangArr() const;
  std::optional<PairList> getGangArr(const std::optional<CardData>& tile) const;

  // ---- ready and win tests ---------------------------------------------------------------------
  virtual MjHandDataEx newHandData(const TileCounts& counts) const;
  // Discard id to the winning tiles after that discard (hands of 3n+2 tiles).
  const MjTingDict& getTingDict();
  CardList getEnableTingCardDataArr();
  // The winning tiles of the hand without the drawn tile.
  TileMask getEnableWinMask();
  CardList getEnableWinCardDataArr() { return toCardDataList(getEnableWinMask()); }
  bool getIsWaitWinForDiscard(const std::optional<CardData>& tile);
  bool getIsXiaJiao() { return !getEnableWinMask().empty(); }
  virtual bool getCanWin(const std::optional<CardData>& tile, MjAction code);
  virtual bool getCanQiangGangWin(const std::optional<CardData>& tile) { return getCanWin(tile, MjAction::kMingGang); }
  bool isEnableShang(std::int64_t actorUid, MjAction lastCode, const std::optional<CardData>& tile,
                     std::optional<MjAction> claim);
  virtual bool isEnableWin(std::int64_t actorUid, const std::optional<CardData>& tile, MjAction code);

  // ---- other queries ---------------------------------------------------------------------------
  virtual bool getIsPlaying() const { return true; }
  bool isInNextUids(const std::vector<std::int64_t>& uids) const;
  bool isLeftUid(std::optional<std::int64_t> uid) const;
  bool firstOutCardIsTing() const;
  bool firstOutCardIsBeenShang() const;
  bool isDidWin() const { return didWinCardDataArr_ && !didWinCardDataArr_->empty(); }
  const TileCounts& getCardCountDict() const { return counts_; }
  int getCardCountWithId(int id) const { return tile::isValid(id) ? counts_[static_cast<std::size_t>(id)] : 0; }
  bool isHasHandCardWithId(int id) const { return getCardCountWithId(id) > 0; }
  virtual bool getEnableRequestDouble() const { return false; }
  virtual bool getEnableRequestChow() const { return true; }
  virtual bool getEnableRequestTing() const { return true; }
  virtual bool getEnableChangeWin() const { return false; }
  virtual std::optional<int> getBestLackCardType(const SeatData& seat) const;
  virtual std::optional<CardList> getLackCardData() const { return std::nullopt; }
  virtual bool isNeedConfirmLose() const { return false; }
  // GuiYang ZhuoJi: whether this player's chicken tiles are scored at the end of the hand.
  virtual void setIsCalculateJi(bool on) { (void)on; }

  // ---- state changes ---------------------------------------------------------------------------
  bool ready();
  bool host();
  bool nohost();
  void willAction(const SeatActionData& action, std::int64_t number);
  void actionFailed(const SeatActionData* action);
  // Whether this player's part of the action can be done (the table asks every player before
  // any changes, so a refused action changes nothing). A variant that adds a way for its part to
  // fail extends this test with it.
  virtual bool canApplyAction(const SeatActionData& action, const SeatActionData* previous) const;
  // This player's part of an applied action; false when it failed (the table abandons it).
  bool action(const SeatActionData* action, const SeatActionData* previous);
  // Recomputes the options for the new situation; `hold` only clears them.
  void didAction(const SeatActionData* action, bool hold);
  virtual bool discard(const CardData& tile);
  virtual bool ting(const CardData& tile);
  bool draw(const std::optional<CardData>& tile);
  bool gangdraw(const std::optional<CardData>& tile) { return draw(tile); }
  virtual bool shang(const std::optional<PairData>& pair);
  bool beShang(const std::optional<PairData>& pair);
  virtual bool win(const std::optional<CardData>& tile, MjAction code, const SeatActionData* previous);
  virtual bool beWin(const std::optional<CardData>& tile, const SeatActionData* previous);
  bool doubleAction();
  virtual bool pass();
  bool lack(int type);
  bool confirmLose(bool lose);
  void clearOptions();

  // List operations.
  bool removeHandCard(const CardData& tile);
  bool addHandCard(const CardData& tile);
  bool addOutCard(const CardData& tile);
  // A tile played out of the hand, by a discard or, `ready`, by declaring ready with it: the
  // waits become those of the rest of the hand when the tile was not the one just drawn.
  bool playOut(const CardData& tile, bool ready);
  bool addPair(const PairData& pair);
  void addCardCount(int id, int count = 1);
  void removeCardCount(int id, int count = 1);

  // ---- the computer players' questions ---------------------------------------------------------
  // Per-tile tests (false, or 0, without a tile; most are false while the hand is locked).
  virtual bool ai_isLack(const std::optional<CardData>& tile) const;
  bool ai_canWin(const std::optional<CardData>& tile);
  bool ai_canAnGang(const std::optional<CardData>& tile) const;
  bool ai_canMingGang(const std::optional<CardData>& tile) const;
  bool ai_canTing(const std::optional<CardData>& tile) const;
  bool ai_canBeKe(const std::optional<CardData>& tile) const;
  bool ai_canBeShunzi(const std::optional<CardData>& tile) const;
  bool ai_canBePair(const std::optional<CardData>& tile) const;
  bool ai_canBeKang(const std::optional<CardData>& tile) const;
  int ai_sameTypeCount(const std::optional<CardData>& tile) const;

  // Steering towards the special hands, each worked out once between two of the player's own
  // actions. One suit: (count, tile type), (0, 0) when not steering.
  struct QingyiseMark {
    int count = 0;
    int type = 0;
    bool operator==(const QingyiseMark&) const = default;
  };
  QingyiseMark ai_isDoQingyise(SeatData& seat);
  bool ai_isDoQiduizi(SeatData& seat);
  bool ai_isDoPengpenghu(SeatData& seat);
  // Forgets the four marks (after every successful own action).
  virtual void ai_clearSpecialPointMark();
  // The largest number of tiles of one type with that type; (0, 0) when the melds mix types.
  QingyiseMark ai_qingyiseCountAndType() const;
  // Pairs towards seven pairs (a four counts twice); 0 below 13 tiles.
  virtual int ai_duiziCount() const;
  // Tiles still missing for four pungs and a pair; 100 with a chow.
  virtual int ai_pengpenghuNeedCount() const;

  // A prepared hand: whether this robot holds one, what of it is not yet declared, the tiles it
  // still needs from the wall, and tile id -> copies the other players' draws must leave alone.
  bool ai_isDealCardPlayer() const;
  CardList ai_getRemainDealHandCardDataArr() const;
  std::vector<int> ai_getNeedNeedBestDrawCardIdList() const;
  using DrawCountMap = std::array<int, kMaxTileId + 1>;
  DrawCountMap ai_disabelDrawCardCountMap() const;

  // Whether the player's next step needs no decision (trusteeship, or nothing to choose).
  bool ai_isImmediateAction() const;

  // ---- forms -----------------------------------------------------------------------------------
  virtual Value toTable() const;
  std::string tostring() const;

 protected:
  // Reads the fields of the entry (variants read theirs after calling the base).
  virtual void readFields(SeatTableReader& r);
  // Builds the working state from the fields; variants extend it.
  virtual void initData();
  void dropAnalysis() {
    tingDict_.reset();
    waits_.reset();
  }
  static CardList tilesOf(const std::optional<std::vector<int>>& ids);
  void setEnableWinWithDoubling(bool canWin);
  bool kongTest(const std::optional<CardData>& tile) const;
  bool chowTest(std::optional<std::int64_t> discarder, const std::optional<CardData>& tile, bool allowed) const;

  std::int64_t uid_ = 0;
  bool host_ = false;
  bool ready_ = false;
  bool ting_ = false;
  bool isRobot_ = false;
  std::optional<std::int64_t> dealModelId_{};
  std::optional<std::vector<int>> handList_{};
  std::optional<std::vector<int>> dealCards_{};
  std::optional<std::vector<int>> dealWinCards_{};
  std::optional<std::vector<int>> drawWinCards_{};
  std::optional<std::vector<int>> didWinCards_{};
  int draw_ = 0;
  int direction_ = 0;
  int position_ = 0;
  std::optional<int> lack_{};
  int chargeStatus_ = 0;
  int double_ = 0;
  std::optional<int> maxDouble_{};
  bool doneTask_ = false;
  bool isBeWin_ = false;
  Value aiParams_{};
  Value znParams_{};
  int seatStatus_ = 0;

  std::optional<CardData> drawCard_{};
  std::optional<CardList> hand_{};
  TileCounts counts_{};
  std::optional<OutList> outs_{};
  std::optional<PairList> pairs_{};
  SeatActionData::Ptr tmpChangeAction_{};
  std::optional<CardList> didWinCardDataArr_{};
  std::optional<DealCardModelData> dealModelData_{};
  std::optional<std::int64_t> leftUid_{};
  bool isStart_ = false;
  std::optional<std::int64_t> willActionNumber_{};
  std::optional<std::vector<std::shared_ptr<ModelBase>>> equip_{};

  bool enableDiscard_ = false;
  bool enableDraw_ = false;
  bool enableGangDraw_ = false;
  bool enableChow_ = false;
  bool enablePeng_ = false;
  bool enableGang_ = false;
  bool enableTing_ = false;
  bool enableDouble_ = false;
  bool enableWin_ = false;

  std::optional<MjTingDict> tingDict_{};
  std::optional<TileMask> waits_{};
  std::optional<OutList> showOut_{};
  std::optional<int> breakpointLatched_{};
  std::optional<int> breakpointPrevious_{};

  std::optional<int> isDoQingyiseMaxCount_{};
  std::optional<int> isDoQingyiseMaxType_{};
  std::optional<bool> isDoQiduizi_{};
  std::optional<bool> isDoPengpenghu_{};
};

}  // namespace mj
