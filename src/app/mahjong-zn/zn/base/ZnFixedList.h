#pragma once
// A list of at most N values kept in place: the tile lists, kong options and ready options of
// smart play never need the heap. Pushing beyond N drops the value (the callers' bounds come
// from the tile set: 136 wall tiles, 14 hand tiles, 4 kongs).

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace mj::zn {

template <class T, std::size_t N>
struct ZnFixedList {
  // Only the first `count` items are ever read, so the slots beyond are neither cleared at
  // construction nor copied: a draw makes several 144-slot lists, and clearing and copying whole
  // arrays cost more than filling them.
  ZnFixedList() {}
  ZnFixedList(const ZnFixedList& other) : count(other.count) { std::copy_n(other.items.data(), count, items.data()); }
  ZnFixedList& operator=(const ZnFixedList& other) {
    if (this != &other) {
      count = other.count;
      std::copy_n(other.items.data(), count, items.data());
    }
    return *this;
  }

  std::array<T, N> items;
  std::size_t count = 0;

  void push(const T& v) {
    if (count < N) items[count++] = v;
  }
  void clear() { count = 0; }
  std::size_t size() const { return count; }
  bool empty() const { return count == 0; }
  T& operator[](std::size_t i) { return items[i]; }
  const T& operator[](std::size_t i) const { return items[i]; }
  T* begin() { return items.data(); }
  T* end() { return items.data() + count; }
  const T* begin() const { return items.data(); }
  const T* end() const { return items.data() + count; }
  // Removes the entry at `i`, keeping the order of the others.
  void eraseAt(std::size_t i) {
    if (i >= count) return;
    for (std::size_t j = i + 1; j < count; ++j) items[j - 1] = items[j];
    --count;
  }
  std::span<const T> view() const& { return {items.data(), count}; }
  std::span<const T> view() const&& = delete;  // a view of a temporary would dangle
};

// Every copy of the wall's tiles (136 at most) and of a hand (14 at most).
using ZnTileList = ZnFixedList<int, 144>;
using ZnHandList = ZnFixedList<int, 40>;

}  // namespace mj::zn
