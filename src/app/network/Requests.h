#pragma once
// The request classes of the managers: each fixes its message name; data and answer pass
// through unchanged unless the class says otherwise. Made with (request data, callback):
//
//   auto request = std::make_shared<RequestLack>(Value::map({{"uid", uid}, {"lack", 2}}), callback);
//
// A manager may also make a plain RequestBase with any message name.

#include "app/configs/ProtoConfig.h"
#include "app/network/RequestBase.h"

namespace mj {

// Messages the login road sends by their literal names.
inline constexpr std::string_view REQUEST_USER_UUID_BANDING = "usr_uuid_banding";

// The table (the seat manager). RequestAction carries the action's table form.
using RequestAction = NamedRequest<REQUEST_SEAT_ACTION>;
using RequestHost = NamedRequest<REQUEST_SEAT_HOST>;
using RequestNohost = NamedRequest<REQUEST_SEAT_NOHOST>;
using RequestLack = NamedRequest<REQUEST_SEAT_LACK>;
using RequestConfirmLose = NamedRequest<REQUEST_SEAT_CONFIRM_LOSE>;
using RequestRestore = NamedRequest<REQUEST_SEAT_RESTORE>;
using RequestEquipInfo = NamedRequest<REQUEST_BAG_EQUIP_INFO>;

// Rooms and online games (the online game and hall managers).
using RequestEnter = NamedRequest<REQUEST_SEAT_ENTER>;
using RequestReady = NamedRequest<REQUEST_SEAT_READY>;
using RequestChange = NamedRequest<REQUEST_SEAT_CHANGE>;
using RequestLeave = NamedRequest<REQUEST_SEAT_LEAVE>;
using RequestForceLeave = NamedRequest<REQUEST_SEAT_FORCE_LEAVE>;
using RequestChat = NamedRequest<REQUEST_SEAT_CHAT>;
using RequestSettle = NamedRequest<REQUEST_SEAT_SETTLE>;
using RequestHallOnlineNum = NamedRequest<EVENT_RESPONSE_HALL_ONLINE_NUM>;
using RequestSeatConfig = NamedRequest<REQUEST_SEAT_GET_CONFIG>;

// Login and the player's profile (the login and user managers).
using RequestUserLogin = NamedRequest<REQUEST_USER_LOGIN>;
using RequestUserRegister = NamedRequest<REQUEST_USER_REGISER>;
using RequestUuidBanding = NamedRequest<REQUEST_USER_UUID_BANDING>;
using RequestConnectEntry = NamedRequest<REQUEST_CONNECT_ENTRY>;
using RequestSelfInfo = NamedRequest<REQUEST_USER_SELF_INFO>;
using RequestUserInfo = NamedRequest<REQUEST_USER_INFO>;

// Statistics (posted to the log server).
using RequestEvent = NamedRequest<REQUEST_EVENT>;
using RequestEventCount = NamedRequest<REQUEST_EVENT_COUNT>;

}  // namespace mj
