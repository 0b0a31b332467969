#pragma once
// What a device bridge uses of the rest of the client. Each bridge takes these at creation;
// the defaults reach the engine and the app's bus, tests put in their own bus, scheduler,
// folder and store readers.

#include <cstdint>
#include <functional>
#include <string>

namespace eng {
class Scheduler;
}

namespace mj {

class MsgBus;

struct AppMiddleServices {
  // Not owned: the bus and scheduler outlive every bridge.
  MsgBus* bus = nullptr;
  eng::Scheduler* scheduler = nullptr;
  // The engine's writable folder, ending in "/".
  std::function<std::string()> writablePath;
  // The player store's debug channel id (0 when unset). Read only by debug builds.
  std::function<std::int64_t()> debugChannelId;
  // The version number of the resources in use (the shipped one or an installed update).
  std::function<std::int64_t()> resVersion;
  // Frame pixels per design point.
  std::function<float()> contentScale;
};

// The app's bus, the engine's scheduler and writable folder and content scale; no debug
// channel id and resource version 0 until start-up puts in the store and launcher readers.
AppMiddleServices defaultAppMiddleServices();

}  // namespace mj
