#pragma once
// The push classes of the managers: each fixes its message name. Plain ones keep the push data
// as their model; record ones build a record from it. Made with the handler:
//
//   publisherArr_.push_back(std::make_shared<PublishHost>([this](PublishBase& p) { onPublishHost(p); }));
//
// The record types are declared by their own subsystems; a record push object can only be made
// where its record's header is included.

#include "app/configs/ProtoConfig.h"
#include "app/network/PublishBase.h"

namespace mj {

class SeatActionData;
class SeatOnlineSettleData;
class OrderData;

// A push object whose name is fixed by its class.
template <const std::string_view& Name>
class NamedPublish : public PublishBase {
 public:
  static constexpr std::string_view kName = Name;
  explicit NamedPublish(Handler handler, MsgBus& bus = appMsgBus())
      : PublishBase(std::move(handler), std::string(Name), bus) {}
};

// A record push object whose name is fixed by its class.
template <class Record, const std::string_view& Name>
class NamedPublishRecord : public PublishRecord<Record> {
 public:
  static constexpr std::string_view kName = Name;
  explicit NamedPublishRecord(typename PublishBase::Handler handler, MsgBus& bus = appMsgBus())
      : PublishRecord<Record>(std::move(handler), std::string(Name), {}, bus) {}
};

// The table (the seat manager).
using PublishStart = NamedPublish<ON_SEAT_START>;
using PublishLastAction = NamedPublishRecord<SeatActionData, ON_SEAT_LAST_ACTION>;
using PublishHost = NamedPublish<ON_SEAT_HOST>;
using PublishNohost = NamedPublish<ON_SEAT_NOHOST>;
using PublishLack = NamedPublish<ON_SEAT_LACK>;
using PublishConfirmLose = NamedPublish<ON_SEAT_CONFIRM_LOSE>;
using PublishSeatRealTimeSettle = NamedPublish<ON_SEAT_REAL_TIME_SETTLE>;
using PublishFlow = NamedPublish<ON_SEAT_FLOW>;
using PublishUserGold = NamedPublish<ON_USER_GOLD>;

// Online games (the online game manager).
using PublishEnter = NamedPublish<ON_SEAT_ENTER>;
using PublishReady = NamedPublish<ON_SEAT_READY>;
using PublishLeave = NamedPublish<ON_SEAT_LEAVE>;
using PublishForceLeave = NamedPublish<ON_SEAT_FORCE_LEAVE>;
using PublishChat = NamedPublish<ON_SEAT_CHAT>;
using PublishSettle = NamedPublishRecord<SeatOnlineSettleData, ON_SEAT_SETTLE>;

// The player (the user, VIP and title managers).
using PublishUserSystemInfo = NamedPublish<ON_USER_SYSTEM_INFO>;
using PublishUserIconChange = NamedPublish<ON_USER_ICON_CHANGE>;
using PublishUserInfo = NamedPublish<ON_USER_INFO>;
using PublishVipPoint = NamedPublish<ON_USR_VIP_POINT_CHANGE>;
using PublishTitle = NamedPublish<ON_TITLE>;

// Commerce (the bag and pay managers).
using PublishUserItems = NamedPublish<ON_USER_ITEMS>;

// A shop order's change: the model is the OrderData of the push's `order`, and each push is
// handled 0.2 s after it arrives (the payment side finishes its own bookkeeping first). A
// template only so that the order record needs to be complete where the push object is made.
template <class Order = OrderData>
class BasicPublishOrder : public PublishRecord<Order> {
 public:
  static constexpr std::string_view kName = ON_SHOP_ORDER;
  static constexpr double kHandleDelay = 0.2;
  explicit BasicPublishOrder(typename PublishBase::Handler handler, MsgBus& bus = appMsgBus())
      : PublishRecord<Order>(std::move(handler), std::string(kName), "order", bus) {
    this->setHandleDelay(kHandleDelay);
  }
};
using PublishOrder = BasicPublishOrder<>;

// Live operations.
using PublishActivityAddCount = NamedPublish<ON_ACTIVITY_ADD>;
using PublishTask = NamedPublish<ON_USR_TASK>;
using PublishAchievement = NamedPublish<ON_USR_ACHIEVEMENT>;

// The marquee lines of a push; an empty list when the push carries none.
class PublishMarqueeInfo : public PublishBase {
 public:
  static constexpr std::string_view kName = ON_SYS_MARQUEE_INFO;
  explicit PublishMarqueeInfo(Handler handler, MsgBus& bus = appMsgBus())
      : PublishBase(std::move(handler), std::string(kName), bus) {}

 protected:
  void responseData2Model(const Value& data) override;
};

}  // namespace mj
