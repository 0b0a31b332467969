/*
 * Turns the two rule book tables into sorted record lists, on first use. Both list getters go
 * through build(), which fills the two lists together, so asking for either loads both. The
 * per-variant getter filters the cached sub-tabs by whether the guide manager has a config for the
 * game type.
 */
#include "app/models/gameRules/RuleManager.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/guide/GuideManager.h"

namespace mj {

MJ_DEFINE_MANAGER(RuleManager)

const Schema& RuleTabData::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .number("tid", &RuleTabData::tid_, Value(0))
                              .number("seq", &RuleTabData::seq_, Value(0))
                              .text("name", &RuleTabData::name_)
                              .number("subTid", &RuleTabData::subTid_)
                              .text("config", &RuleTabData::config_);
  return s;
}

const Schema& RuleContentTabData::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .number("tid", &RuleContentTabData::tid_, Value(0))
                              .number("seq", &RuleContentTabData::seq_, Value(0))
                              .text("name", &RuleContentTabData::name_);
  return s;
}

namespace {

// One record per row, the rows in ascending `seq` (a stable order for equal ones).
template <class Record>
std::vector<std::shared_ptr<Record>> recordsBySeq(const Value& rows) {
  std::vector<std::shared_ptr<Record>> out;
  for (const Value& row : rows.items()) {
    // A row that yields no record is skipped, so the list can be shorter than its table.
    if (auto record = Record::create(row)) out.push_back(std::move(record));
  }
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->getSeq() < b->getSeq(); });
  return out;
}

}  // namespace

void RuleManager::build() {
  if (built_) return;
  // Set before the tables are read and not reset here, so an empty result is kept and not loaded
  // again.
  built_ = true;
  tabs_ = recordsBySeq<RuleTabData>(excel::table(kTabModule));
  contentTabs_ = recordsBySeq<RuleContentTabData>(excel::table(kContentModule));
}

const std::vector<std::shared_ptr<RuleTabData>>& RuleManager::getTabDataArr() {
  build();
  return tabs_;
}

const std::vector<std::shared_ptr<RuleContentTabData>>& RuleManager::getRuleContentTabDataArr() {
  build();
  return contentTabs_;
}

// Returns a new vector in seq order, but its records are shared with the cached list. Without a
// guide config, tids 1, 2, 3, 4 come back as 1, 2, 4.
std::vector<std::shared_ptr<RuleContentTabData>> RuleManager::getRuleContentTabDataArrById(std::int64_t gameType) {
  const auto& all = getRuleContentTabDataArr();
  if (gMgr().getGuideManager().getGameTypeGuideConfigById(gameType)) return all;
  std::vector<std::shared_ptr<RuleContentTabData>> out;
  for (const auto& tab : all) {
    if (tab->getTid() != RuleContentTabData::kSpecialRulesTid) out.push_back(tab);
  }
  return out;
}

}  // namespace mj
