#pragma once
// Small fixtures of the bridge tests: a bus probe, a manual clock on a scheduler of the test's
// own, a capture of the log, and bridge services that use them.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/utils/MsgBus.h"
#include "app/utils/bridge/AppMiddleServices.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "platform/value/Value.h"

namespace mj::bridgetest {

inline constexpr std::string_view kTestWritablePath = "/tmp/mj-bridge-test/writable/";

struct Heard {
  std::string name;
  Value data;
};

// Records every event sent under the names it listens to, with a copy of its data.
struct BusProbe : MsgListener {
  std::vector<Heard> heard;
  BusProbe(MsgBus& bus, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
      bus.regMsg(
          *this,
          [this](const MsgEvent& e) {
            heard.push_back({std::string(e.name), e.msg});
          },
          name);
    }
  }
};

// Frames of a chosen length on a scheduler of the test's own.
struct ManualClock {
  eng::Scheduler scheduler;
  void advance(double dt) {
    scheduler.beginFrame();
    scheduler.update(dt);
  }
};

// Collects the engine's log lines while alive.
struct LogCapture {
  std::vector<std::string> errors;
  eng::LogSink previous;
  LogCapture() {
    previous = eng::setLogSink([this](eng::LogLevel level, const std::string& line) {
      if (level == eng::LogLevel::Error) errors.push_back(line);
    });
  }
  ~LogCapture() { eng::setLogSink(std::move(previous)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
};

inline AppMiddleServices testServices(MsgBus& bus, eng::Scheduler& scheduler, std::int64_t debugChannelId = 0,
                                      std::string writable = std::string(kTestWritablePath)) {
  AppMiddleServices services;
  services.bus = &bus;
  services.scheduler = &scheduler;
  services.writablePath = [writable] { return writable; };
  services.debugChannelId = [debugChannelId] { return debugChannelId; };
  services.resVersion = [] { return std::int64_t{7}; };
  services.contentScale = [] { return 2.0f; };
  return services;
}

}  // namespace mj::bridgetest
