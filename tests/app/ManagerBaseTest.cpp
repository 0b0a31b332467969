/*
 * Checks how ManagerBase ties a manager to a message bus: init registers handlers, arriving events
 * reach the overridable hooks, and clear or destruction removes the registrations. A probe counts
 * hook calls, and fake push objects count how often they are cleared. Three tests use a bus of
 * their own; the last goes through the shared application bus.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/ManagerBase.h"
#include "app/configs/EventConfig.h"

namespace mj {
namespace {

struct HookProbe : ManagerBase {
  using ManagerBase::ManagerBase;
  int changeDay = 0;
  int socket = 0;
  int http = 0;
  void didChangeDay() override { ++changeDay; }
  void didDisconnectedSocket() override { ++socket; }
  void didDisconnectedHttp() override { ++http; }
  void addPublisher(std::shared_ptr<PublishListener> p) { publisherArr_.push_back(std::move(p)); }
};

struct FakePush : PublishListener {
  int cleared = 0;
  void clearEventListener() override { ++cleared; }
};

TEST(ManagerBase, HooksFollowTheirEvents) {
  struct Case {
    std::string_view event;
    Value data;
    int changeDay, socket, http;
  };
  // The raw KDIDCHANGEDAY row pins the event's text as well as its constant. An HTTP failure
  // reaches the hook when needDisconnect is true; a false or absent flag, or no data, leaves the
  // count at 0.
  const Case cases[] = {
      {EVENT_CHANGE_DAY, Value(), 1, 0, 0},
      {"KDIDCHANGEDAY", Value(), 1, 0, 0},
      {EVENT_SOCKET_CLOSE, Value::map({{"isLogin", true}}), 0, 1, 0},
      {EVENT_SOCKET_CONNECT_FAIL, Value(), 0, 1, 0},  // posted without data after a long background
      {EVENT_SOCKET_CONNECT_FAIL, Value::map({{"isLogin", false}}), 0, 1, 0},
      {EVENT_HTTP_REQUEST_FAIL, Value::map({{"code", 500}, {"needDisconnect", true}}), 0, 0, 1},
      {EVENT_HTTP_REQUEST_FAIL, Value::map({{"code", 500}, {"needDisconnect", false}}), 0, 0, 0},
      {EVENT_HTTP_REQUEST_FAIL, Value::map({{"code", 500}}), 0, 0, 0},
      {EVENT_HTTP_REQUEST_FAIL, Value(), 0, 0, 0},
      {EVENT_NETWORK_STATUS_CHANGE, Value(), 0, 0, 0},
  };
  for (const Case& c : cases) {
    // A new bus and probe per row start the counts at zero. The bus is declared first so that it
    // outlives the probe, which unregisters on destruction.
    MsgBus bus;
    HookProbe m(bus);
    m.init();
    bus.sendMsg(c.event, c.data);
    EXPECT_EQ(m.changeDay, c.changeDay) << c.event;
    EXPECT_EQ(m.socket, c.socket) << c.event;
    EXPECT_EQ(m.http, c.http) << c.event << " " << c.data.toJson();
  }
}

TEST(ManagerBase, ClearDropsBusRegistrationsAndPushObjects) {
  MsgBus bus;
  HookProbe m(bus);
  m.init();
  // Matches the four event names in the table above that can reach a hook.
  EXPECT_EQ(m.msgRegistrationCount(&bus), 4u);
  auto a = std::make_shared<FakePush>();
  auto b = std::make_shared<FakePush>();
  m.addPublisher(a);
  m.addPublisher(b);

  m.clear();
  EXPECT_EQ(m.msgRegistrationCount(&bus), 0u);
  EXPECT_EQ(a->cleared, 1);
  EXPECT_EQ(b->cleared, 1);
  EXPECT_TRUE(m.publishers().empty());
  bus.sendMsg(EVENT_CHANGE_DAY);
  EXPECT_EQ(m.changeDay, 0);

  m.clearPublishListener();  // nothing left to clear
  EXPECT_EQ(a->cleared, 1);
}

TEST(ManagerBase, DestroyedManagerLeavesNothingOnTheBus) {
  MsgBus bus;
  {
    HookProbe m(bus);
    m.init();
    EXPECT_EQ(bus.registrationCount(EVENT_CHANGE_DAY), 1u);
  }
  EXPECT_EQ(bus.registrationCount(EVENT_CHANGE_DAY), 0u);
  // Had a handler stayed behind, this would call into the destroyed probe.
  bus.sendMsg(EVENT_CHANGE_DAY);
}

TEST(ManagerBase, UsesTheAppBusByDefault) {
  HookProbe m;
  m.init();
  sendMsg(EVENT_CHANGE_DAY);
  EXPECT_EQ(m.changeDay, 1);
  EXPECT_EQ(&m.bus(), &appMsgBus());
}

}  // namespace
}  // namespace mj
