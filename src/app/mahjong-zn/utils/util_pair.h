#pragma once
// Meld records: the engine's small description of a meld on the table or of a group of a hand,
// and every question the engine asks of one.
//
// A record has its tile `card` (a chow: the claimed tile, whose place in the run the status
// tells; a run held in the hand: its middle tile; otherwise the tile of the set), its `status`
// (PAIR_STATUS bits; a kong may carry the HU mark besides its kind), optionally the uid the
// claimed tile came from, and in debug builds the readable names of its status.
//
// Runs by status, for card c: LEFT_CHI c..c+2, MIDDLE_CHI and SHUN_ZI c-1..c+1, RIGHT_CHI c-2..c.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/mahjong-zn/configs/game_status.h"
#include "app/mahjong-zn/utils/ZnCards.h"
#include "platform/value/Value.h"

namespace mj {
class PairData;
}

namespace mj::zn {

struct PairRecord {
  int card = 0;
  StatusSet status = 0;
  std::optional<std::int64_t> targetUid;
  std::string name;  // debug builds only (ISDEBUGZN); empty otherwise

  // The record as a map {card, status, targetUid, name}; absent fields are left out.
  Value toValue() const;
  bool operator==(const PairRecord&) const = default;
};

class util_pair {
 public:
  // The record of a meld of the table: a chow by the place of its claimed tile, the pung and
  // the three kongs by their kinds; any other kind leaves the status empty.
  static PairRecord createWithPairData(const PairData& pair);
  // With the readable name in debug builds.
  static PairRecord create(int card, StatusSet status, std::optional<std::int64_t> targetUid = std::nullopt);
  static PairRecord createChowLeft(int card, std::optional<std::int64_t> targetUid = std::nullopt);
  static PairRecord createChowMiddle(int card, std::optional<std::int64_t> targetUid = std::nullopt);
  static PairRecord createChowRight(int card, std::optional<std::int64_t> targetUid = std::nullopt);
  static PairRecord createPeng(int card, std::optional<std::int64_t> targetUid = std::nullopt);
  static PairRecord createZhiGang(int card, std::optional<std::int64_t> targetUid = std::nullopt);
  static PairRecord createWanGang(int card, std::optional<std::int64_t> targetUid = std::nullopt);
  static PairRecord createAnGang(int card, std::optional<std::int64_t> targetUid = std::nullopt);
  static PairRecord createJiang(int card);
  static PairRecord createShunZi(int card);
  static PairRecord createAnKeZi(int card);

  // Status bits (negative codes count as 0).
  static StatusSet addStatus(PairRecord& record, StatusSet code);
  static bool containStatus(const PairRecord& record, StatusSet code);
  static std::pair<bool, StatusSet> removeStatus(PairRecord& record, StatusSet code);
  static std::string getStatusName(const PairRecord& record);

  static bool isChowLeft(const PairRecord& r);
  static bool isChowMiddle(const PairRecord& r);
  static bool isChowRight(const PairRecord& r);
  static bool isPeng(const PairRecord& r);
  static bool isZhiGang(const PairRecord& r);
  static bool isWanGang(const PairRecord& r);
  static bool isAnGang(const PairRecord& r);
  static bool isJiang(const PairRecord& r);
  static bool isShunZi(const PairRecord& r);
  static bool isAnKeZi(const PairRecord& r);
  static bool isChi(const PairRecord& r);
  static bool isGang(const PairRecord& r);
  static bool isShang(const PairRecord& r);  // made by claiming a discard
  static bool isShun(const PairRecord& r);   // a run
  static bool isKe(const PairRecord& r);     // three or four of a tile
  static bool isAnKe(const PairRecord& r);   // a concealed set

  // Every tile of the meld (a kong with the HU mark holds three).
  static ZnCards getAllCard(const PairRecord& r);
  // The tiles that came from the player's hand.
  static ZnCards getAllSelfCard(const PairRecord& r);
  // The tiles that leave the hand when the meld is made (an added kong: the one added tile).
  static ZnCards getAllNeedRemoveCard(const PairRecord& r);
  static int getMiddleCard(const PairRecord& r);
  static std::optional<int> getType(const PairRecord& r);
  static bool isOrdinal(const PairRecord& r);
  static bool isHonor(const PairRecord& r);
  static bool isWind(const PairRecord& r);
  static bool isDragon(const PairRecord& r);
  // Whether `id` is one of the meld's distinct tiles.
  static bool containCard(const PairRecord& r, int id);
  // Whether a face number is among the meld's (false for honours).
  static bool containOrdinalNum(const PairRecord& r, int num);
  static bool containTerminal(const PairRecord& r);
  // Every tile green: any set of a green tile, or the run of bamboo two-three-four.
  static bool isGreen(const PairRecord& r);
  static bool isLowerFour(const PairRecord& r);  // faces 1-4
  static bool isUpperFour(const PairRecord& r);  // faces 6-9
  static bool isLower(const PairRecord& r);      // faces 1-3
  static bool isMiddle(const PairRecord& r);     // faces 4-6
  static bool isUpper(const PairRecord& r);      // faces 7-9
  // No question of reversible tiles is asked of a meld record: always nothing.
  static std::optional<bool> isReversible(const PairRecord& r);
  // Takes the meld's getAllNeedRemoveCard tiles out of the list, all or nothing, and gives the
  // removed tiles; nothing when the list is absent or empty.
  static std::optional<std::vector<int>> removeAllNeedRemoveCardFromCardList(const PairRecord& r,
                                                                             std::vector<int>* list);

 private:
  static void refreshName(PairRecord& r);
};

}  // namespace mj::zn
