#pragma once
// Counts heap allocations made by this process, so a benchmark can report how many a hot path
// makes per iteration ("allocs" counter). The counting operator new lives in AllocCounter.cpp.

#include <atomic>
#include <cstdint>

namespace bench {

std::uint64_t allocationCount();

// Reports allocations per iteration on the benchmark's state when it goes out of scope.
template <typename State>
class AllocReport {
 public:
  explicit AllocReport(State& state) : state_(state), start_(allocationCount()) {}
  ~AllocReport() {
    const double n = static_cast<double>(allocationCount() - start_);
    state_.counters["allocs"] = n / static_cast<double>(state_.iterations() ? state_.iterations() : 1);
  }

 private:
  State& state_;
  std::uint64_t start_ = 0;
};

}  // namespace bench
