#pragma once
// A list of at most N values kept in place: the tile lists, kong options and ready options of
// smart play never need the heap. Pushing beyond N drops the value (the callers' bounds come
// from the tile set: 136 wall tiles, 14 hand tiles, 4 kongs).

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <type_traits>

namespace mj::zn {

template <class T, std::size_t N>
struct ZnFixedList {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "items are placed in plain storage and never destroyed");

  // Only the first `count` items are ever read, so the slots beyond are neither written at
  // construction nor copied: a draw makes several 144-slot lists, and clearing and copying whole
  // arrays cost more than filling them. The slots are plain storage rather than an array of
  // items, or an item type with member initialisers (a kong or ready option, a draw candidate)
  // would have every slot of every list written when the list is made.
  ZnFixedList() {}
  ZnFixedList(const ZnFixedList& other) : count(other.count) {
    std::uninitialized_copy_n(other.begin(), count, begin());
  }
  ZnFixedList& operator=(const ZnFixedList& other) {
    if (this != &other) {
      count = other.count;
      std::uninitialized_copy_n(other.begin(), count, begin());
    }
    return *this;
  }

  std::size_t count = 0;

  void push(const T& v) {
    if (count < N) std::construct_at(begin() + count++, v);
  }
  void clear() { count = 0; }
  std::size_t size() const { return count; }
  bool empty() const { return count == 0; }
  T& operator[](std::size_t i) { return begin()[i]; }
  const T& operator[](std::size_t i) const { return begin()[i]; }
  T* begin() { return std::launder(reinterpret_cast<T*>(slots_)); }
  T* end() { return begin() + count; }
  const T* begin() const { return std::launder(reinterpret_cast<const T*>(slots_)); }
  const T* end() const { return begin() + count; }
  // Removes the entry at `i`, keeping the order of the others.
  void eraseAt(std::size_t i) {
    if (i >= count) return;
    T* items = begin();
    for (std::size_t j = i + 1; j < count; ++j) items[j - 1] = items[j];
    --count;
  }
  std::span<const T> view() const& { return {begin(), count}; }
  std::span<const T> view() const&& = delete;  // a view of a temporary would dangle

 private:
  alignas(T) std::byte slots_[N * sizeof(T)];
};

// Every copy of the wall's tiles (136 at most) and of a hand (14 at most).
using ZnTileList = ZnFixedList<int, 144>;
using ZnHandList = ZnFixedList<int, 40>;

}  // namespace mj::zn
