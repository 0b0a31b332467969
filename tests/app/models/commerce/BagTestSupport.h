#pragma once
// The bag fixture: the bag manager with its push listener, and answers of the bag request.

#include "app/configs/ProtoConfig.h"
#include "app/models/bag/BagManager.h"
#include "app/models/commerce/CommerceTestSupport.h"

namespace mj::commercetest {

inline Value entry(std::int64_t id, std::int64_t count, std::optional<std::int64_t> bid = std::nullopt,
                   std::optional<std::int64_t> endTime = std::nullopt) {
  Value row = Value::map({{"id", id}, {"count", count}});
  if (bid) row.set("bid", *bid);
  if (endTime) row.set("endTime", *endTime);
  return row;
}

class BagTest : public CommerceTest {
 protected:
  BagManager& bag() {
    BagManager& b = gMgr().getBagManager();
    if (b.publishers().empty()) b.initPublishListener();
    return b;
  }
  // Requests the bag and answers it with `rows`.
  void loadBag(const Value& rows, int code = 200) {
    bag().requestBagInfo(uid);
    ASSERT_TRUE(server.answer(REQUEST_BAG_INFO, Value::map({{"code", code}, {"items", rows}})));
  }
  void pushItems(const Value& rows, std::int64_t toUid = 0) {
    sendMsg(ON_USER_ITEMS, Value::map({{"data", Value::map({{"uid", toUid ? toUid : uid}, {"items", rows}})}}));
  }
  void nextFrame() { passSeconds(0.02); }
  std::int64_t now() const { return env->deviceNow; }
};

}  // namespace mj::commercetest
