/*
 * Sorts tile ids into kinds by fixed id ranges and takes tiles out of lists by value. The tests
 * keep no state; the two removals change the list they are given, and the one for several tiles
 * works on a copy so that a failure leaves the hand as it was.
 */
#include "app/mahjong-zn/utils/util_card.h"

#include <algorithm>

namespace mj::zn {

// Adding 9 before the second remainder keeps the result in 1-9 for ids below 1 too, where % gives
// a negative: id 0 goes to -1, then 8, then 9.
int util_card::getNum(int id) { return ((id - 1) % 9 + 9) % 9 + 1; }

std::optional<int> util_card::getType(int id) {
  if (id >= 1 && id <= 27) return (id - 1) / 9 + 1;
  if (id >= 28 && id <= 34) return 4;
  if (id >= 35 && id <= 42) return 5;
  return std::nullopt;
}

// Tile ids begin at 1, so nothing below is a suited tile.
bool util_card::isOrdinalCard(int id) { return id >= 1 && id <= 27; }
bool util_card::isHonorCard(int id) { return id >= 28 && id <= 34; }
bool util_card::isWindCard(int id) { return id >= 28 && id <= 31; }
bool util_card::isDragonCard(int id) { return id >= 32 && id <= 34; }
bool util_card::isTerminalCard(int id) { return isOrdinalCard(id) && (getNum(id) == 1 || getNum(id) == 9); }

bool util_card::isGreenCard(int id) {
  switch (id) {
    case 11:
    case 12:
    case 13:
    case 15:
    case 17:
    case 33: return true;
    default: return false;
  }
}

util_card::Removed util_card::removeCardFromCardList(std::vector<int>* list, int id) {
  if (!list || list->empty()) return {};
  auto it = std::find(list->begin(), list->end(), id);
  if (it == list->end()) return {};
  const int position = static_cast<int>(it - list->begin()) + 1;
  list->erase(it);
  return {id, position};
}

// Duplicates in ids each need a tile of their own: {5, 5} fails on a hand with a single 5. An
// empty result stands both for a missing tile and for nothing to remove. ids must not view the
// hand itself, since it is read again after the hand is replaced.
std::vector<int> util_card::removeCardListFromHand(std::vector<int>& hand, std::span<const int> ids) {
  if (hand.empty() || ids.empty()) return {};
  std::vector<int> rest = hand;
  for (int id : ids) {
    auto it = std::find(rest.begin(), rest.end(), id);
    if (it == rest.end()) return {};
    rest.erase(it);
  }
  hand = std::move(rest);
  return {ids.begin(), ids.end()};
}

}  // namespace mj::zn
