// GuoBiao scoring and waits over the seeded corpora of RulesCorpus.h: one iteration answers the
// whole corpus, so the figures are the mean over thousands of hands of every shape rather than
// one hand's best case. Read "perHand" of the _median row (the median of the repetitions) and
// "allocs", the heap allocations per hand of one untimed pass over the corpus (counted exactly,
// outside the framework's own bookkeeping). The scoring is timed both with a new scorer per hand
// (what one win costs) and with one scorer kept for all (what each further hand costs).

#include <benchmark/benchmark.h>

#include "AllocCounter.h"
#include "RulesCorpus.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjData.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"

namespace {

const std::vector<bench::rules::CorpusWin>& winCorpus() {
  static const auto corpus = bench::rules::winningHands();
  return corpus;
}

const std::vector<mj::TileCounts>& waitCorpus() {
  static const auto corpus = bench::rules::waitingHands();
  return corpus;
}

// Time per hand (shown in seconds with a prefix, e.g. 650ns): the elapsed time divided by the
// hands answered.
benchmark::Counter perHand(std::size_t hands, benchmark::IterationCount iterations) {
  return benchmark::Counter(static_cast<double>(hands) * static_cast<double>(iterations),
                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Heap allocations per hand of one pass of `answer` over the corpus. The pass before it builds
// the shared tables, which are not what is measured.
template <typename Corpus, typename Answer>
double allocationsPerHand(const Corpus& corpus, Answer answer) {
  for (const auto& hand : corpus) answer(hand);
  const std::uint64_t before = bench::allocationCount();
  for (const auto& hand : corpus) answer(hand);
  return static_cast<double>(bench::allocationCount() - before) / static_cast<double>(corpus.size());
}

void scoreHand(const bench::rules::CorpusWin& w) {
  mj::GuoBiaoMjData d;
  benchmark::DoNotOptimize(d.initWithTiles(w.analysed, w.held, w.winCard, w.meldView(), w.facts));
  benchmark::DoNotOptimize(d.getAllPoint());
}

// The same with one scorer kept for every hand, as a caller scoring many hands would keep it:
// each hand's init sets all it reads, so no scorer is cleared per hand.
void scoreHandWith(mj::GuoBiaoMjData& d, const bench::rules::CorpusWin& w) {
  benchmark::DoNotOptimize(d.initWithTiles(w.analysed, w.held, w.winCard, w.meldView(), w.facts));
  benchmark::DoNotOptimize(d.getAllPoint());
}

void waitsOfHand(const mj::TileCounts& hand) {
  const mj::GuoBiaoMjHandData analysis(hand);
  benchmark::DoNotOptimize(analysis.getEnableWinMask());
}

void BM_RulesCorpusGuoBiaoScore(benchmark::State& state) {
  const auto& corpus = winCorpus();
  const double allocs = allocationsPerHand(corpus, scoreHand);
  for (auto _ : state)
    for (const auto& w : corpus) scoreHand(w);
  state.counters["allocs"] = allocs;
  state.counters["hands"] = static_cast<double>(corpus.size());
  state.counters["perHand"] = perHand(corpus.size(), state.iterations());
}
BENCHMARK(BM_RulesCorpusGuoBiaoScore)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void BM_RulesCorpusGuoBiaoScoreKeptScorer(benchmark::State& state) {
  const auto& corpus = winCorpus();
  mj::GuoBiaoMjData d;
  const double allocs = allocationsPerHand(corpus, [&d](const bench::rules::CorpusWin& w) { scoreHandWith(d, w); });
  for (auto _ : state)
    for (const auto& w : corpus) scoreHandWith(d, w);
  state.counters["allocs"] = allocs;
  state.counters["hands"] = static_cast<double>(corpus.size());
  state.counters["perHand"] = perHand(corpus.size(), state.iterations());
}
BENCHMARK(BM_RulesCorpusGuoBiaoScoreKeptScorer)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_RulesCorpusGuoBiaoWaits13(benchmark::State& state) {
  const auto& corpus = waitCorpus();
  const double allocs = allocationsPerHand(corpus, waitsOfHand);
  for (auto _ : state)
    for (const auto& hand : corpus) waitsOfHand(hand);
  state.counters["allocs"] = allocs;
  state.counters["hands"] = static_cast<double>(corpus.size());
  state.counters["perHand"] = perHand(corpus.size(), state.iterations());
}
BENCHMARK(BM_RulesCorpusGuoBiaoWaits13)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace
