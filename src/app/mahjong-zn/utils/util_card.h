#pragma once
// Classification of tile ids and removal of tiles from lists of ids.
//
// Ids: 1-9 characters, 10-18 bamboo, 19-27 dots (type 1-3), 28-34 winds and dragons (type 4),
// 35-42 flowers (type 5). The face number (id - 1) mod 9 + 1 means something only for suited
// tiles; callers test isOrdinalCard first when it matters.

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace mj::zn {

class util_card {
 public:
  static int getNum(int id);
  // 1-5 by the id ranges; nothing for any other id.
  static std::optional<int> getType(int id);
  static bool isOrdinalCard(int id);
  static bool isHonorCard(int id);
  static bool isWindCard(int id);
  static bool isDragonCard(int id);
  static bool isTerminalCard(int id);
  static bool isGreenCard(int id);

  struct Removed {
    std::optional<int> card;  // the id removed, nothing when it was not there
    int position = 0;         // its place counted from 1; 0 when nothing was removed
  };
  // Removes the first occurrence of `id`.
  static Removed removeCardFromCardList(std::vector<int>* list, int id);
  // Removes every tile of `ids` from the hand, one occurrence each in the order of `ids`, all
  // or nothing: when one is missing the hand is left whole and the result is empty. The result
  // is the removed tiles in order.
  static std::vector<int> removeCardListFromHand(std::vector<int>& hand, std::span<const int> ids);
};

}  // namespace mj::zn
