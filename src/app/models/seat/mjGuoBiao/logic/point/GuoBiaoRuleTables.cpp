/*
 * Turns the catalogue's rules into per-byte lookup tables on first use, then adds to a caller's
 * set the patterns a hand matches. The tables answer first, from the summary alone, and the major
 * and minor halves add theirs after that. The tables are built once, so the catalogue's rules must
 * be final before the first call.
 */
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoRuleTables.h"

#include <memory>

#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoFrameFacts.h"

namespace mj::guobiao_point {

namespace {

std::unique_ptr<const RuleTables> buildRuleTables() {
  auto t = std::make_unique<RuleTables>();
  const GuoBiaoPointClassTable& catalogue = GuoBiaoPointClassConfig();
  for (std::size_t id = 1; id < catalogue.size(); ++id) {
    const SummaryRule* rule = catalogue[id].rule;
    // A pattern without a rule gets no bit in any entry, so the tables never report it.
    if (rule == nullptr) continue;
    for (unsigned v = 0; v < 256; ++v)  // in the order the entries are kept
      for (int b = 0; b < summary_byte::kCount; ++b)
        if (rule->holdsAt(b, v)) t->entry(b, v).set(static_cast<int>(id));
  }
  return t;
}

}  // namespace

const RuleTables& ruleTables() {
  static const std::unique_ptr<const RuleTables> tables = buildRuleTables();
  return *tables;
}

void matchAll(const FrameFacts& f, PointIdSet& matched) {
  static const RuleTables& tables = ruleTables();  // built once, never replaced
  // Ids already in the caller's set are kept, so it has to start empty for a fresh result.
  matched |= tables.match(f.summary);
  matchMajor(f, matched);
  matchMinor(f, matched);
}

}  // namespace mj::guobiao_point
