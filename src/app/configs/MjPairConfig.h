#pragma once
// Meld kinds. The exposed kinds equal the action codes that create them; code comparing a meld
// kind with an action code relies on it.

#include "app/configs/MjActionConfig.h"

namespace mj {

enum class MjPairType : int {
  kUnknown = 0,
  kChow = 6,               // claimed sequence
  kPeng = 7,               // claimed pung
  kChowGang = 8,           // kong claimed from a discard
  kMingGang = 9,           // pung raised to a kong
  kAnGang = 10,            // concealed kong
  kShunzi = 100,           // sequence of the concealed tiles
  kAnKe = 101,             // pung of the concealed tiles
  kJiang = 102,            // the pair
  kKnittedStraight = 103,  // knitted straight
};

constexpr int toInt(MjPairType t) { return static_cast<int>(t); }

static_assert(toInt(MjPairType::kChow) == toInt(MjAction::kChow));
static_assert(toInt(MjPairType::kPeng) == toInt(MjAction::kPeng));
static_assert(toInt(MjPairType::kChowGang) == toInt(MjAction::kChowGang));
static_assert(toInt(MjPairType::kMingGang) == toInt(MjAction::kMingGang));
static_assert(toInt(MjPairType::kAnGang) == toInt(MjAction::kAnGang));

constexpr bool isKnownPairType(int code) { return (code >= 6 && code <= 10) || (code >= 100 && code <= 103); }

}  // namespace mj
