#pragma once
// util_zn_game: the engine's reader of a table (SeatData). It collects the operations open to a
// player into one operation record, decides whether the engine acts for a player at all, reads
// the wall, the room and the players, and decides the big-hand aims from the game type's
// special-pattern thresholds. It also reaches each player's decision object, which the engine
// keeps beside the player's record (manager_zn) for the hand.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/mahjong-zn/deal/DealTypes.h"
#include "app/mahjong-zn/utils/util_zn_player.h"
#include "app/mahjong-zn/zn/base/ZnFixedList.h"
#include "app/mahjong-zn/zn/base/ZnOperate.h"
#include "app/models/seat/mahjongLogic/TileFacts.h"
#include "platform/value/Value.h"

namespace mj {
class SeatData;
class SeatPlayerCardsData;
}  // namespace mj

namespace mj::zn {

class ZnEngine;
class data_zn;
struct ZnSpecialPointRow;

class util_zn_game {
 public:
  // -- the player's decision object, made and kept on first use; clearZnData drops it and the
  // params object, so the next use rebuilds both from the record's current `znParams`
  static std::shared_ptr<data_zn> getZnData(ZnEngine& engine, SeatData& seat, SeatPlayerCardsData& player);
  static void clearZnData(ZnEngine& engine, SeatData& seat, SeatPlayerCardsData& player);

  // Whether the engine acts for this player now.
  static bool getIsNeedOperate(SeatData* seat, SeatPlayerCardsData& player);
  // Whether the record of an open win carries its points. Scoring a win is by far the dearest
  // part of the record, and only the doubling rule reads the points.
  enum class WinPoints : std::uint8_t { kScored, kOnlyWhenDoubling };
  // Whether the player already acted on the current action, and his open operations.
  static ZnOperates getOperates(SeatData& seat, SeatPlayerCardsData& player, WinPoints points = WinPoints::kScored);
  // Copies per tile id the robots' prepared hands still wait for, summed over the robots.
  static CardCountMap getDisableDrawCardCountMap(const SeatData& seat);

  // -- the big-hand aims, by the thresholds row of the current wall count (looked up once for
  // the three); no row, no aim
  static const ZnSpecialPointRow* getSpecialPointRow(ZnEngine& engine, SeatData& seat);
  static ZnQysCount isDoQys(const ZnSpecialPointRow* row, const SeatPlayerCardsData& player);
  static bool isDoQdz(const ZnSpecialPointRow* row, const SeatPlayerCardsData& player);
  static bool isDoPph(const ZnSpecialPointRow* row, const SeatPlayerCardsData& player);

  static bool isWinCard(SeatData& seat, SeatPlayerCardsData& player, int id);
  static int getDidWinPlayerCount(const SeatData& seat);
  // The tiles that would complete a list of 13, by the player's hand analysis.
  static TileMask checkEnableWinCardList(SeatData& seat, SeatPlayerCardsData& player, const TileCounts& list13);
  static int getCountInPoolCards(SeatData& seat, int id);
  // Copies the player cannot see: in the other players' hands and in the wall.
  static int getCountInShowCards(SeatData& seat, const SeatPlayerCardsData& player, int id);
  // Whether players may win more than once in this hand.
  static bool getIsPlayerTimesSettle(const SeatData& seat);
  // The wall's tiles in the wall's order (the wall keeps its tiles by ascending id).
  static ZnTileList getPoolCards(SeatData& seat);
  // True when `other` plays right after `uid`.
  static bool isNext(const SeatData& seat, std::int64_t uid, std::int64_t other);
  static std::int64_t getPlayerGold(const SeatData& seat, const SeatPlayerCardsData& player);
  static const std::vector<std::shared_ptr<SeatPlayerCardsData>>& getPlayerDataArr(const SeatData& seat);
  // {hallId, roomId, name, hallName, modeType, gameType, playerCount, isSingle, min, max, base,
  // minPoint, bean, fee, actionTime, roomLevel, ver, ab}; an empty map without a room.
  static Value getRoom(SeatData& seat);
  // The game type, 1 to 6 (0 without a room).
  static int getWfId(SeatData& seat);
  static int getRemainCount(SeatData& seat);
  // The tiles the device's own user waits on, when he plays and is not `player`; else none.
  static TileMask getBeWinCardList(SeatData& seat, const SeatPlayerCardsData& player);
};

}  // namespace mj::zn
