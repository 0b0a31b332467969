#pragma once
// util_zn_player: the engine's reader of one player's record (SeatPlayerCardsData). It turns
// tiles into ids and counts, melds into meld records, and computes the per-player measures of
// smart play: the leading suit for a full flush, the pairs for seven pairs, the distance to all
// pungs, the tiles of a prepared hand still to come and the copies other draws must leave alone.
//
// Hand questions work on typed tile counts (TileCounts) and tile sets (TileMask), so the hot
// paths of smart play do not allocate. The player's params object is kept by the engine beside
// the record (see manager_zn) and reached here with the table that holds the record.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "app/mahjong-zn/deal/DealTypes.h"
#include "app/mahjong-zn/utils/util_pair.h"
#include "app/mahjong-zn/utils/util_zn.h"
#include "app/mahjong-zn/zn/base/ZnFixedList.h"
#include "app/models/seat/mahjongLogic/MjHandDataEx.h"
#include "app/models/seat/mahjongLogic/TileFacts.h"

namespace mj {
class SeatData;
class SeatPlayerCardsData;
}  // namespace mj

namespace mj::zn {

class ZnEngine;
class data_zn_params;

// The count and suit (1-4) of a hand's leading type; 0 and 0 when there is none.
struct ZnQysCount {
  int count = 0;
  int type = 0;
  bool operator==(const ZnQysCount&) const = default;
};

class util_zn_player {
 public:
  // -- the params object, made from the record's `znParams` and kept on first use
  static std::shared_ptr<const data_zn_params> getZnParamsData(ZnEngine& engine, SeatData& seat,
                                                               SeatPlayerCardsData& player);
  // Replaces the kept params object; nothing drops it.
  static void setZnParamsData(ZnEngine& engine, SeatData& seat, SeatPlayerCardsData& player,
                              std::shared_ptr<const data_zn_params> params);

  // -- void suit and reserved tiles
  // The suit (1-3) with the fewest tiles of the prepared list (a robot with one) or of the hand;
  // among several, one at random.
  static int getZnLackCardType(const SeatPlayerCardsData& player, ZnRandom& rng);
  // Copies per tile id that the player's prepared hand and reserved wins still wait for.
  static CardCountMap getDisableDrawCardCountMap(const SeatPlayerCardsData& player);
  // The same counts added to `total`; a player without a prepared hand adds nothing and costs
  // no pass over the tiles (the draw sums them over every robot at every draw).
  static void addDisableDrawCardCounts(const SeatPlayerCardsData& player, CardCountMap& total);
  // The prepared tiles that his melds have not used, in order.
  static ZnHandList getRemainDealCardList(const SeatPlayerCardsData& player);
  // The reserved winning tiles less those he has already won on by self-draw.
  static ZnHandList getRemainDealWinCardList(const SeatPlayerCardsData& player);

  // -- relations of a tile to the hand
  static bool isLackCard(const SeatPlayerCardsData& player, int id);
  // Whether a tile is of the void suit `lack` (0: no suit declared void).
  static bool isLackTile(int lack, int id) { return lack > 0 && tile::isOrdinal(id) && tile::typeOf(id) == lack; }
  static bool isAnGangCard(const SeatPlayerCardsData& player, int id);   // exactly three held
  static bool isWanGangCard(const SeatPlayerCardsData& player, int id);  // an exposed pung of it
  static bool isKeCard(const SeatPlayerCardsData& player, int id);       // exactly two held
  static bool isPairCard(const SeatPlayerCardsData& player, int id);     // exactly one held
  static bool isChiCard(const SeatPlayerCardsData& player, int id);
  static bool isKanCard(const SeatPlayerCardsData& player, int id);
  static int getSameCardTypeCount(const SeatPlayerCardsData& player, int id);

  // -- the measures of the big-hand aims
  static ZnQysCount getCountAndTypeForQys(const SeatPlayerCardsData& player);
  static int getCountForQdz(const SeatPlayerCardsData& player);
  static int getCountForPph(const SeatPlayerCardsData& player);
  // The same over a hand's counts and its melds.
  static ZnQysCount countAndTypeForQys(const TileCounts& hand, std::span<const PairData> melds);
  static int countForQdz(const TileCounts& hand);
  static int countForPph(const TileCounts& hand, std::span<const PairData> melds);

  // -- plain reads
  static std::span<const int> getDealCardList(const SeatPlayerCardsData& player);
  static std::span<const int> getDealWinCardList(const SeatPlayerCardsData& player);
  static std::vector<int> getDrawWinCardList(const SeatPlayerCardsData& player);
  static std::optional<int> getDraw(const SeatPlayerCardsData& player);
  // The hand's ids in ascending order, the drawn tile included.
  static ZnHandList getHandCardList(const SeatPlayerCardsData& player);
  static const TileCounts& getHandCardCounts(const SeatPlayerCardsData& player);
  static std::span<const PairData> getPairDataList(const SeatPlayerCardsData& player);
  static std::vector<PairRecord> getPairList(const SeatPlayerCardsData& player);
  static std::vector<int> getDidWinCardList(const SeatPlayerCardsData& player);
  static bool getIsXiajiao(SeatPlayerCardsData& player);
  static bool getEnableControlHandCard(const SeatPlayerCardsData& player);
  static std::int64_t getUid(const SeatPlayerCardsData& player);
  static int getDirection(const SeatPlayerCardsData& player);
  static bool getIsRobot(const SeatPlayerCardsData& player);
  static bool getEnableRequestChow(const SeatPlayerCardsData& player);
  static bool getIsPlaying(const SeatPlayerCardsData& player);
  static int getLackCardType(const SeatPlayerCardsData& player);
  static int getDoubleCount(const SeatPlayerCardsData& player);
  static bool getDealEnableShang(const SeatPlayerCardsData& player);
  static int getHandCardAmount(const SeatPlayerCardsData& player, int id);
  // The player's current winning tiles.
  static TileMask getEnableWinCardList(SeatPlayerCardsData& player);
  // Each discard that leaves `hand` ready and its winning tiles, by the player's hand analysis.
  static MjTingDict getTingMap(const SeatPlayerCardsData& player, const TileCounts& hand);
  // The tiles that complete `hand`, by the player's hand analysis.
  static TileMask getWinCardList(const SeatPlayerCardsData& player, const TileCounts& hand);
};

}  // namespace mj::zn
