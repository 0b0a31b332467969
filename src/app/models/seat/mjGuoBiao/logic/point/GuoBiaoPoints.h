#pragma once
// The 92 GuoBiao pattern classes, each a stateless test over one prepared frame. The class
// catalogue (GuoBiaoPointClassConfig) maps every id 1-92 to its class name and test.

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoFrameSummary.h"

namespace mj {

using PointTest = bool (*)(const MjData&);

struct GuoBiaoPointClass {
  std::string_view className;
  PointTest isMatch = nullptr;
  // The pattern's rule over the frame summary, for a pattern of that form (its test reads the
  // rule, and the scorer reads it from the rule tables); nullptr for the others.
  const guobiao_point::SummaryRule* rule = nullptr;
};

using GuoBiaoPointClassTable = std::array<GuoBiaoPointClass, 93>;

// id -> class; entry 0 is empty.
const GuoBiaoPointClassTable& GuoBiaoPointClassConfig();

// A set of pattern ids 0-127, iterated in ascending id order.
struct PointIdSet {
  std::array<std::uint64_t, 2> words{};

  void set(int id) { words[static_cast<std::size_t>(id >> 6)] |= std::uint64_t{1} << (id & 63); }
  void reset(int id) { words[static_cast<std::size_t>(id >> 6)] &= ~(std::uint64_t{1} << (id & 63)); }
  bool test(int id) const { return ((words[static_cast<std::size_t>(id >> 6)] >> (id & 63)) & 1u) != 0; }
  PointIdSet& operator|=(const PointIdSet& o) {
    words[0] |= o.words[0];
    words[1] |= o.words[1];
    return *this;
  }
  template <typename F>
  void forEach(F&& f) const {
    for (std::size_t w = 0; w < words.size(); ++w)
      for (std::uint64_t b = words[w]; b != 0; b &= b - 1) f(static_cast<int>(64 * w) + std::countr_zero(b));
  }
};

namespace guobiao_point {
struct FrameFacts;
// Each half fills its ids of the catalogue.
void registerMajor(GuoBiaoPointClassTable& table);  // 1-46
void registerMinor(GuoBiaoPointClassTable& table);  // 47-92
// Each half adds the ids of its patterns without a rule that the frame (its facts worked out
// once) matches; the chicken hand and the card hog are not asked (the scoring loop gives them
// apart).
void matchMajor(const FrameFacts& f, PointIdSet& matched);
void matchMinor(const FrameFacts& f, PointIdSet& matched);
// Every pattern the frame matches, those of a rule (from the rule tables) and the others, but
// for the chicken hand and the card hog.
void matchAll(const FrameFacts& f, PointIdSet& matched);
}  // namespace guobiao_point

}  // namespace mj
