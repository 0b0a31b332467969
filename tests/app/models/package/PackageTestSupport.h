/*
 * Gives package tests plain fields for the player's state and short helpers that drive requests
 * and answers through the in-memory server. The services bound in SetUp read those fields on each
 * call, so a test may change one at any time and the package code sees the new value the next time
 * it asks. The manager and its two helpers are shared singletons, so they are cleared both before
 * and after a test. SetUp does not start the manager; the first call of manager() does, which
 * leaves room to prepare parameters, clock or files before it.
 */
#pragma once
// The gift-package fixture: the commerce fixture (stores, clock, delay scheduler, in-memory game
// server, online parameters) with the package services bound to values the test sets, and the
// package singletons (conditions, box, manager) fresh for every test.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/commerce/CommerceTestSupport.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/package/PackageConditionHelper.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageServices.h"
#include "app/models/package/PackageStorageHelper.h"
#include "app/utils/MsgBus.h"
#include "app/utils/RZTime.h"
#include "app/utils/UmengConfig.h"

namespace mj::packagetest {

using commercetest::BusRecorder;

class PackageTest : public commercetest::CommerceTest {
 protected:
  void SetUp() override {
    CommerceTest::SetUp();
    resetPackageState();
    PackageServices& s = packageServices();
    // This and most of the services below capture the fixture itself, so they must not stay bound
    // once the test is over; TearDown resets them.
    s.uid = [this] { return uid; };
    s.isLogin = [this] { return loggedIn; };
    s.daysOfRegisterAfter = [this] { return registerDays; };
    s.registerVersion = [this] { return registerVersion; };
    s.gold = [this] { return playerGold; };
    s.maxGold = [this] { return maxGold; };
    s.userGroupId = [this] { return groupId; };
    s.checkNetRelief = [this] { return reliefLeft; };
    // Only counts the calls; nothing is sent, so a test checks how often relief was asked for.
    s.requestReliefInfo = [this](std::int64_t) { ++reliefRequests; };
    s.onlineRoom = [this] { return room; };
    s.seatPropsOpen = [this] { return seatPropsOn; };
    s.couponOpen = [this] { return couponsOn; };
    // Goes through the same text conversion as real online parameters, so a test sets the strings
    // "1" and "0" and not booleans.
    s.paramSwitch = [this](std::string_view key) { return OnlineParamManager::boolWithString(param(key)); };
    // Ignores the key and hands back the caller's default, so tests run on the defaults written in
    // the package code.
    s.gameParam = [](std::string_view, const Value& def) { return def; };
    s.releaseBuild = false;
    s.showToast = [this](std::string_view text, double) { packageToasts.emplace_back(text); };
  }
  void TearDown() override {
    gMgr().clearManager(ManagerPath::kPackageManager);
    // The package state goes before the services, so no package object outlives what it calls, and
    // the base fixture is taken down last.
    resetPackageState();
    resetPackageServices();
    CommerceTest::TearDown();
  }
  static void resetPackageState() {
    gMgr().clearManager(ManagerPath::kPackageManager);
    packageConditionHelper().reset();
    packageStorageHelper().reset();
  }

  PackageManager& manager() {
    PackageManager& m = gMgr().getPackageManager();
    // Starts the listeners only on a manager that has none. Tests can therefore call this as often
    // as they like without subscribing twice, and a manager made anew after a restart is started
    // again.
    if (m.publishers().empty()) m.initPublishListener();
    return m;
  }
  PackageStorageHelper& box() { return packageStorageHelper(); }
  PackageConditionHelper& conditions() { return packageConditionHelper(); }

  // A new run: pending saves reach the file, then the manager and the box start again.
  void restartPackages() {
    env->scheduler->advance(1.0);
    // The new run is not started here. It begins with the next manager() call, and in between a
    // test can move the clock or damage a file.
    resetPackageState();
  }

  std::vector<std::string> sentNames() const {
    std::vector<std::string> names;
    for (const auto& r : server.sent) names.push_back(r->getName());
    return names;
  }
  // Gives the absent value when no request of that name was sent, so there is no empty result to
  // read through.
  const Value& lastRequest(std::string_view name) const {
    const auto r = server.last(name);
    return r ? r->getRequestModel() : Value::absent();
  }
  // Answers the oldest open request of the name; the test fails when there is none.
  void answer(std::string_view name, const Value& body) { ASSERT_TRUE(server.answer(name, body)) << name; }
  // Adds the success code itself, so callers pass only the condition fields. Unlike allow() and
  // answerAllInfo() it sends no request, so one must already be open.
  void answerConditions(Value fields) {
    fields.set("code", 200);
    answer(REQUEST_GET_PACKAGE_CONDITIONS, fields);
  }
  void allow(std::vector<std::int64_t> pids) {
    Value list = Value::list();
    for (std::int64_t p : pids) list.push(p);
    // The request has to come first, because answer() needs an open one. It takes the oldest, so
    // an unanswered earlier request of the same name would receive this list instead.
    manager().requestPackageGetAllowTriggerList(uid);
    answer(PackageManager::kGetAllowTriggerList, Value::map({{"code", 200}, {"pids", list}}));
  }
  void answerAllInfo(Value infos = Value::list()) {
    manager().requestPackageGetAllInfo(uid);
    answer(PackageManager::kGetInfo, Value::map({{"code", 200}, {"packageInfo", std::move(infos)}}));
  }
  void payOrder(std::int64_t goodsId, int status = 1) {
    // Reports a paid order as a bus message only; no order is created and nothing goes to the
    // server.
    sendMsg("kDidUpdateOrderResult", Value::map({{"data", Value::map({{"status", status}, {"goodsId", goodsId}})}}));
  }
  std::int64_t now() const { return env->deviceNow; }
  void setParam(std::string_view key, bool on) { params[std::string(key)] = on ? "1" : "0"; }

  std::int64_t playerUid = 0;
  std::optional<std::string> registerVersion = std::string("2.30.0");
  std::optional<std::int64_t> playerGold = 0;
  std::int64_t maxGold = 0;
  Value groupId = 6;
  bool reliefLeft = false;
  int reliefRequests = 0;
  bool seatPropsOn = true;
  bool couponsOn = true;
  std::vector<std::string> packageToasts;
};

}  // namespace mj::packagetest
