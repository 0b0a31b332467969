/*
 * Filters the help rows by channel on the first call and serves that same list afterwards, so a
 * later change of channel has no effect on it.
 */
#include "app/models/login/LoginHelpManager.h"

#include "app/GlobalMgr.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/account/AccountLinks.h"

namespace mj {

MJ_DEFINE_MANAGER(LoginHelpManager)

namespace {

bool listHolds(const Value& list, std::int64_t id) {
  for (const Value& v : list.items()) {
    // Entries that give no number are passed over, and the cast drops any fraction.
    if (v.toNumber() && static_cast<std::int64_t>(*v.toNumber()) == id) return true;
  }
  return false;
}

}  // namespace

const std::vector<LoginHelpData>& LoginHelpManager::getLoginHelpDict() {
  if (built_) return entries_;
  built_ = true;
  const Value& rows = rows_.isAbsent() ? excel::table("FAQConfig") : rows_;
  const std::int64_t channel = askLink(accountLinks().channelId, std::int64_t{0});
  for (const Value& row : rows.items()) {
    // An empty list is still a list: an empty `channel` hides the row everywhere, an empty
    // `unchannel` hides it nowhere.
    if (row["channel"].isList() && !listHolds(row["channel"], channel)) continue;
    if (row["unchannel"].isList() && listHolds(row["unchannel"], channel)) continue;
    LoginHelpData entry;
    // Counted from the kept entries, so skipped rows leave no gap.
    entry.id = static_cast<std::int64_t>(entries_.size()) + 1;
    entry.seq = row["seq"].asInt(0);
    entry.question = row["question"].asString();
    entry.answer = row["answer"].asString();
    entry.channel = row["channel"];
    entry.unchannel = row["unchannel"];
    entries_.push_back(std::move(entry));
  }
  return entries_;
}

}  // namespace mj
