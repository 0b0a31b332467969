#include "app/network/Publishes.h"

namespace mj {

void PublishMarqueeInfo::responseData2Model(const Value& data) {
  // The push carries its lines under `infos`; a manager posting lines itself may pass the list.
  const Value& lines = data.isList() ? data : data["infos"];
  responseModel_ = lines.isList() ? lines : Value::list();
}

}  // namespace mj
