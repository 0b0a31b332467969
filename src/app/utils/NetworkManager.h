#pragma once
// NetworkManager: whether the device has a network and of which kind. The device gives no
// notice of changes, so the monitor asks the device bridge every 2 seconds and posts
// EVENT_NETWORK_STATUS_CHANGE ({status}) on the bus when the answer differs from the last one.
//
// The poll is a timer of the frame loop's scheduler; a status outside the three known ones is
// logged and ignored.

#include <functional>
#include <optional>

#include "engine/base/Scheduler.h"

namespace mj {

inline constexpr int kCCNetworkStatusNotReachable = 0;
inline constexpr int kCCNetworkStatusReachableViaWiFi = 1;
inline constexpr int kCCNetworkStatusReachableViaWWAN = 2;

class NetworkManager {
 public:
  static constexpr double kPollInterval = 2.0;
  // The device bridge's app_getNetworkType.
  using StatusSource = std::function<int()>;

  // On the director's scheduler and the device bridge.
  NetworkManager();
  // `scheduler` must outlive the monitor.
  NetworkManager(eng::Scheduler& scheduler, StatusSource source);
  ~NetworkManager();
  NetworkManager(const NetworkManager&) = delete;
  NetworkManager& operator=(const NetworkManager&) = delete;

  // The last known status; when none is known yet, the bridge's answer, which becomes known.
  int getNetStatus();
  void setNetStatus(int status);
  // Starts the 2-second poll unless it runs; stops it when it runs.
  void startLinstener();
  void stopLinstener();
  bool isListening() const { return timer_ != eng::kInvalidTimer; }
  // One poll.
  void tick();

 private:
  std::optional<int> askDevice() const;

  eng::Scheduler* scheduler_ = nullptr;
  StatusSource source_;
  std::optional<int> status_;
  eng::TimerId timer_ = eng::kInvalidTimer;
};

// The monitor of the run, on the director's scheduler.
NetworkManager& gNetworkManager();

}  // namespace mj
