/*
 * Polls the device for its network status and turns a difference from the held status into a bus
 * event. getNetStatus, setNetStatus and tick share that one held value, so whichever of them fills
 * it first sets what the next poll is compared with.
 */
#include "app/utils/NetworkManager.h"

#include "app/configs/EventConfig.h"
#include "app/utils/DebugTrace.h"
#include "app/utils/DeviceInputs.h"
#include "app/utils/Log.h"
#include "app/utils/MsgBus.h"
#include "engine/Director.h"

namespace mj {

NetworkManager::NetworkManager() : NetworkManager(eng::Director::instance().scheduler(), deviceNetworkType) {}

NetworkManager::NetworkManager(eng::Scheduler& scheduler, StatusSource source)
    : scheduler_(&scheduler), source_(std::move(source)) {}

// The timer's callback calls into this object, so the timer has to leave the scheduler before the
// object goes.
NetworkManager::~NetworkManager() { stopLinstener(); }

std::optional<int> NetworkManager::askDevice() const {
  if (!source_) return std::nullopt;
  const int status = source_();
  if (status < kCCNetworkStatusNotReachable || status > kCCNetworkStatusReachableViaWWAN) {
    printError("NetworkManager: ignored unknown network status %d from the device", status);
    return std::nullopt;
  }
  return status;
}

int NetworkManager::getNetStatus() {
  if (!status_) status_ = askDevice();
  return status_.value_or(kCCNetworkStatusNotReachable);
}

// Neither checked nor announced: after a set to 1, a poll that reads 2 posts the event with status
// 2.
void NetworkManager::setNetStatus(int status) { status_ = status; }

void NetworkManager::startLinstener() {
  if (isListening()) return;
  timer_ = scheduler_->schedule(guardedTimer("network status poll", [this](float) { tick(); }), kPollInterval);
}

void NetworkManager::stopLinstener() {
  if (!isListening()) return;
  scheduler_->unschedule(timer_);
  timer_ = eng::kInvalidTimer;
}

void NetworkManager::tick() {
  const std::optional<int> current = askDevice();
  if (!current) return;
  // The known status, asked of the device when none is known yet: the first poll learns it here
  // and so announces nothing.
  if (!status_) status_ = askDevice();
  if (!status_) {
    status_ = *current;
    return;
  }
  if (*status_ == *current) return;
  // Stored before the send: handlers run inside it, and one that asks getNetStatus must already
  // get the new value.
  status_ = *current;
  sendMsg(EVENT_NETWORK_STATUS_CHANGE, Value::map({{"status", *current}}));
}

NetworkManager& gNetworkManager() {
  static NetworkManager monitor;
  return monitor;
}

}  // namespace mj
