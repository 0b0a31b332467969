#pragma once
// A few tile ids (at most four: the tiles of one meld or one operation), kept in place so the
// questions of smart play never allocate.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace mj::zn {

struct ZnCards {
  std::array<int, 4> ids{};
  std::uint8_t size = 0;

  ZnCards() = default;
  ZnCards(std::initializer_list<int> list) {
    for (int id : list) push(id);
  }
  void push(int id) {
    if (size < ids.size()) ids[size++] = id;
  }
  std::span<const int> view() const& { return {ids.data(), size}; }
  std::span<const int> view() const&& = delete;  // a view of a temporary would dangle
  std::vector<int> toVector() const { return {ids.begin(), ids.begin() + size}; }
  bool empty() const { return size == 0; }
  bool operator==(const ZnCards& other) const {
    return size == other.size && std::equal(ids.begin(), ids.begin() + size, other.ids.begin());
  }
};

}  // namespace mj::zn
