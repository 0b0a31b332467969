/*
 * Fills in the defaults: the bus and scheduler are taken as addresses right away, while the path,
 * ids and scale are callbacks that ask the engine, or answer 0, at each call.
 */
#include "app/utils/bridge/AppMiddleServices.h"

#include "app/utils/MsgBus.h"
#include "engine/Director.h"
#include "engine/files/FileUtils.h"

namespace mj {

AppMiddleServices defaultAppMiddleServices() {
  AppMiddleServices services;
  services.bus = &appMsgBus();
  services.scheduler = &eng::Director::instance().scheduler();
  services.writablePath = [] { return eng::FileUtils::instance().getWritablePath(); };
  services.debugChannelId = [] { return std::int64_t{0}; };
  services.resVersion = [] { return std::int64_t{0}; };
  services.contentScale = [] { return eng::Director::instance().getContentScale(); };
  return services;
}

}  // namespace mj
