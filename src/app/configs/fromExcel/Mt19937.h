#pragma once
// The 32-bit Mersenne Twister of the standard library (std::mt19937), number for number from the
// same seed, with one difference in the work: a word of the state is twisted when it is drawn,
// not the whole state at once every 624 draws. The table's generators are seeded again for every
// hand and draw a few hundred numbers before the next seed, so the whole twist made most of its
// words for nothing. Twisting in order in place reads what the whole twist reads: the next word
// and the word 397 on still untwisted, the words before already twisted.
//
// Defined in the header: every draw of a decision comes through it, and a call per draw cost as
// much as the draw.

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace mj::excel {

class Mt19937 {
 public:
  using result_type = std::uint_fast32_t;
  static constexpr std::size_t state_size = 624;
  static constexpr result_type default_seed = 5489u;

  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return 0xffffffffu; }

  Mt19937() { seed(default_seed); }
  explicit Mt19937(result_type value) { seed(value); }
  template <class Sequence, class = std::enable_if_t<!std::is_convertible_v<Sequence&, result_type>>>
  explicit Mt19937(Sequence& sequence) {
    seed(sequence);
  }

  void seed(result_type value = default_seed) {
    std::uint32_t x = static_cast<std::uint32_t>(value);
    words_[0] = x;
    for (std::uint32_t i = 1; i < state_size; ++i) {
      x = kInitMultiplier * (x ^ (x >> 30)) + i;
      words_[i] = x;
    }
    next_ = 0;
  }

  // As the standard engine takes a seed sequence: one generated word a state word, and a state
  // whose significant bits are all zero (it would only ever give zeros) made non-zero.
  template <class Sequence, class = std::enable_if_t<!std::is_convertible_v<Sequence&, result_type>>>
  void seed(Sequence& sequence) {
    std::array<std::uint_least32_t, state_size> generated{};
    sequence.generate(generated.begin(), generated.end());
    bool zero = (generated[0] & kUpperMask) == 0;
    for (std::size_t i = 0; i < state_size; ++i) {
      words_[i] = static_cast<std::uint32_t>(generated[i]);
      if (i > 0 && words_[i] != 0) zero = false;
    }
    if (zero) words_[0] = kUpperMask;
    next_ = 0;
  }

  [[gnu::always_inline]] result_type operator()() {
    const std::size_t i = next_;
    const std::size_t after = i + 1 == state_size ? 0 : i + 1;
    const std::size_t far = i < state_size - kShift ? i + kShift : i + kShift - state_size;
    const std::uint32_t y = (words_[i] & kUpperMask) | (words_[after] & kLowerMask);
    std::uint32_t z = words_[far] ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
    words_[i] = z;
    next_ = after;
    z ^= z >> 11;
    z ^= (z << 7) & 0x9d2c5680u;
    z ^= (z << 15) & 0xefc60000u;
    z ^= z >> 18;
    return z;
  }

  void discard(unsigned long long count) {
    for (; count > 0; --count) (*this)();
  }

  // Two generators at the same place of the same stream.
  friend bool operator==(const Mt19937& a, const Mt19937& b) { return a.next_ == b.next_ && a.words_ == b.words_; }

 private:
  static constexpr std::size_t kShift = 397;
  static constexpr std::uint32_t kMatrix = 0x9908b0dfu;
  static constexpr std::uint32_t kUpperMask = 0x80000000u;
  static constexpr std::uint32_t kLowerMask = 0x7fffffffu;
  static constexpr std::uint32_t kInitMultiplier = 1812433253u;

  // Before next_: twisted in this round; from next_ on: as the previous round left them.
  std::array<std::uint32_t, state_size> words_{};
  std::size_t next_ = 0;
};

}  // namespace mj::excel
