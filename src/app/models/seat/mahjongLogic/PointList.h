#pragma once
// The pattern ids a group scores, in scoring order (repeats kept: one entry per card hog or
// root). Fixed capacity, so scoring every group of a hand allocates nothing.

#include <array>
#include <cstdint>
#include <span>

namespace mj {

struct PointList {
  std::array<std::int16_t, 48> ids{};
  std::uint8_t size = 0;

  void push(int id) {
    if (size < ids.size()) ids[size++] = static_cast<std::int16_t>(id);
  }
  std::span<const std::int16_t> view() const& { return {ids.data(), size}; }
  std::span<const std::int16_t> view() const&& = delete;  // a view of a temporary would dangle
  bool empty() const { return size == 0; }
  int count(int id) const {
    int n = 0;
    for (std::size_t i = 0; i < size; ++i) n += ids[i] == id;
    return n;
  }
  bool contains(int id) const { return count(id) > 0; }
};

}  // namespace mj
