/*
 * Points the global services that the commerce managers call at members of the fixture, so a test
 * sets inputs there and reads back what the managers did. A request goes from a manager through
 * the sendGameServer hook into the memory server, where it waits until the test answers it and so
 * completes it. Payments go to the bridge instead, which notes the call and returns the answer
 * prepared for it. Timers and delayed saves run when the test moves the scheduler. Managers,
 * hooks, bridge and stores are global, so each test puts them up and takes them down in a fixed
 * order.
 */
#pragma once
// Fixtures of the commerce tests: a headless engine, a temporary user-data folder with the two
// stores bound, a manual delay scheduler and device clock, a desktop bridge whose payment and
// device answers the test sets, online parameters from a map over the built-in defaults, and an
// in-memory game server that records every request and lets the test answer it.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/GlobalMgr.h"
#include "app/ManagerPaths.h"
#include "app/models/item/CommerceServices.h"
#include "app/network/RequestBase.h"
#include "app/utils/MsgBus.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/UtilsTestSupport.h"
#include "app/utils/bridge/AppMiddleDesktop.h"
#include "engine/EngineFixture.h"
#include "platform/http/HttpRequest.h"
#include "support/BusRecorder.h"

namespace mj::commercetest {

// The desktop bridge with the payment answers of a phone the test describes.
class PayBridge : public AppMiddleManager {
 public:
  // Holds std::string copies, because the views given to pay_pay need not outlive the call.
  struct PayCall {
    std::int64_t uid = 0, goodsId = 0, price = 0;
    int payType = 0;
    std::string productName, productDesc;
    std::int64_t randNum = 0, give = 0;
    std::string orderId;
  };
  std::string pay_pay(std::int64_t uid, std::int64_t goodsId, std::int64_t price, int payType, std::string_view name,
                      std::string_view desc, std::int64_t randNum, std::int64_t give,
                      std::string_view orderId) override {
    // Filled by position, so the fields of PayCall must keep the order of the parameters of
    // pay_pay.
    payCalls.push_back(
        {uid, goodsId, price, payType, std::string(name), std::string(desc), randNum, give, std::string(orderId)});
    return payAnswer;
  }
  void pay_setWechat(std::string_view v) override { wechatVariant = std::string(v); }
  std::vector<std::int64_t> pay_getEnableSmsPayGoodsIdList() override { return smsGoods; }
  void pay_setGoodsJfidListString(std::string_view list) override { jfidList = std::string(list); }
  bool device_isSupportSmsPay() override { return smsSupported; }
  bool checkInstallWeChat() override { return weChat; }
  bool app_isAppStore() override { return appStore; }

  std::string payAnswer = "ORDER-000000000001";
  std::vector<PayCall> payCalls;
  std::string wechatVariant;
  // Empty sets no limit on the goods. With {7}, goods 7 keeps its SMS payment and goods 50 loses
  // it.
  std::vector<std::int64_t> smsGoods;
  std::string jfidList;
  bool smsSupported = false;
  bool weChat = true;
  bool appStore = false;
};

// A game server in memory: requests are recorded and answered by the test.
class MemoryServer {
 public:
  bool online = true;
  std::vector<std::shared_ptr<RequestBase>> sent;

  bool send(const std::shared_ptr<RequestBase>& r) {
    // An offline server refuses the request and does not record it, so count() and last() see
    // accepted requests only.
    if (!online) return false;
    // Shares ownership of the request, which keeps it alive until answer() completes it, even if
    // the sender lets go of it.
    sent.push_back(r);
    return true;
  }
  std::size_t count(std::string_view name) const {
    std::size_t n = 0;
    for (const auto& r : sent) n += r->getName() == name ? 1 : 0;
    return n;
  }
  // The last request of that name (nothing when none).
  std::shared_ptr<RequestBase> last(std::string_view name) const {
    // Walks from the back, so the newest of several requests with the same name is found first.
    for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
      if ((*it)->getName() == name) return *it;
    }
    return nullptr;
  }
  // Answers the oldest unanswered request of that name; false when there is none.
  bool answer(std::string_view name, const Value& body) {
    // Walks from the front and skips finished requests, so two requests of one name are answered
    // in the order they were sent by two calls.
    for (const auto& r : sent) {
      if (r->getName() == name && !r->isDone()) {
        r->complete(body);
        // Leaves the loop straight after complete(): a callback may send another request, and
        // growing `sent` would invalidate the loop's iterators.
        return true;
      }
    }
    return false;
  }
};

using testing::BusRecorder;

// The managers dropped before and after each test. A manager that is not listed here is not
// cleared and would carry its state into the next test.
inline constexpr std::string_view kCommerceManagers[] = {
    ManagerPath::kItemManager, ManagerPath::kGoodsManager, ManagerPath::kPayManager,
    ManagerPath::kBagManager,  ManagerPath::kStoreManager, ManagerPath::kSeatPropsManager,
};

class CommerceTest : public engtest::EngineTest {
 protected:
  // The order matters: the environment comes before the stores that use it, and the old managers
  // are cleared once the stores and the bridge are in place, so the next ones are built on these.
  void SetUp() override {
    EngineTest::SetUp();
    env = std::make_unique<testing::StoreEnvironment>();
    openStores();
    auto b = std::make_unique<PayBridge>();
    // The raw pointer is taken before ownership moves to setAppMiddleMgr; it lets tests set
    // answers and is valid until TearDown puts the previous bridge back.
    bridge = b.get();
    bridge->init();
    previousBridge_ = setAppMiddleMgr(std::move(b));
    clearManagers();
    CommerceServices& s = commerceServices();
    // The hooks read the members when called, so a test can change uid, vip or level midway and
    // the next call sees the new value.
    s.uid = [this] { return uid; };
    s.isLogin = [this] { return loggedIn; };
    s.daysOfRegisterAfter = [this] { return registerDays; };
    s.vipLevel = [this] { return vip; };
    s.newLevel = [this] { return level; };
    s.setGold = [this](std::int64_t n) { gold = n; };
    s.setDiamond = [this](std::int64_t n) { diamond = n; };
    s.addBean = [this](std::int64_t n) { beansAdded += n; };
    s.requestUserInfo = [this](std::int64_t) { ++userInfoRequests; };
    s.paramText = [this](std::string_view key) { return param(key).toString(); };
    s.paramSwitch = [this](std::string_view key) { return OnlineParamManager::boolWithString(param(key)); };
    s.releaseBuild = false;
    // Sends to the memory server by default; GameSocketFixture replaces this hook and the next one
    // after this SetUp has run.
    s.sendGameServer = [this](const std::shared_ptr<RequestBase>& r) { return server.send(r); };
    s.lastSendRefusal = [] { return std::string("网络未连接无法请求"); };
    // The request is recorded in both modes. Without realHttp nothing is sent and the caller is
    // told that the send succeeded.
    s.sendHttp = [this](const std::shared_ptr<HttpRequest>& r) {
      httpRequests.push_back(r);
      return realHttp ? r->send() : true;
    };
    s.payBaseUrl = [this] { return payBase; };
    s.currentRoom = [this] { return room; };
    s.isRankMatching = [this] { return rankMatching; };
    s.chargeProtectTable = [this] { ++chargeProtects; };
    s.aiDidCharge = [this](std::int64_t goodsId, double rmb) { aiCharges.emplace_back(goodsId, rmb); };
    s.znDidCharge = [this](const Value& c) { znCharges.push_back(c); };
    s.miniGameDidCharge = [this](const Value& c) { miniGameCharges.push_back(c); };
    s.marqueeRecharge = [this](const GoodsData&) { ++marqueeRecharges; };
    s.marqueeBuyGoods = [this](const GoodsData&) { ++marqueeBuys; };
    s.requestHongBaoInfo = [this] { ++hongBaoRequests; };
    s.adAllowed = [this](std::int64_t position) { return adAllowedPositions.contains(position); };
    s.adInfo = [this](std::int64_t position) {
      auto it = adInfos.find(position);
      // A position without an entry gives a null Value, not an error.
      return it == adInfos.end() ? Value() : it->second;
    };
    s.showToast = [this](std::string_view t) { toasts.emplace_back(t); };
    s.checkDownloadImage = [this](std::string_view u) { downloads.emplace_back(u); };
    s.report = [this](std::string_view e, const Value& f) { reports.push_back({std::string(e), f}); };
  }

  // Undoes SetUp from the top down: the managers go while their hooks, bridge and stores still
  // exist, and the stores are closed before their environment is destroyed.
  void TearDown() override {
    clearManagers();
    resetCommerceServices();
    setAppMiddleMgr(std::move(previousBridge_));
    closeStores();
    env.reset();
    EngineTest::TearDown();
  }

  void openStores() {
    userDefault_ = std::make_shared<UserDefaultManager>();
    // Both stores are initialised before they are bound, so nobody reaches one half made through
    // the global binding.
    userDefault_->init();
    today_ = std::make_shared<TodayManager>();
    today_->init();
    bindStores(userDefault_, today_);
  }
  void closeStores() {
    // Unbinds first, so the global binding no longer refers to the stores when they are released.
    bindStores(nullptr, nullptr);
    userDefault_.reset();
    today_.reset();
  }
  // A new run: the managers are made again and read their files afresh.
  void restartManagers() {
    // Moves the scheduler by a second but leaves the device clock alone, unlike passSeconds().
    env->scheduler->advance(1.0);  // pending saves reach the files
    clearManagers();
  }
  static void clearManagers() {
    for (std::string_view path : kCommerceManagers) gMgr().clearManager(path);
  }

  // An entry set by the test wins even when it is empty text: params["payTypeList"] = "" means no
  // types and does not fall back to the built-in default.
  Value param(std::string_view key) const {
    auto it = params.find(std::string(key));
    if (it != params.end()) return it->second;
    return ConfigDefaultValueMap()[key];
  }
  std::size_t reportCount(std::string_view event) const {
    std::size_t n = 0;
    for (const auto& r : reports) n += r.first == event ? 1 : 0;
    return n;
  }
  // Moves the delay scheduler (the managers' timers and the stores' saves) and the device clock.
  void passSeconds(double seconds) {
    // The clock counts whole seconds and the fraction is cut off: 1.5 adds 1, and 0.02 adds 0
    // however often it is called. It moves before the scheduler, so timers that fire see the new
    // time.
    env->deviceNow += static_cast<std::int64_t>(seconds);
    env->scheduler->advance(seconds);
  }

  std::unique_ptr<testing::StoreEnvironment> env;
  PayBridge* bridge = nullptr;
  MemoryServer server;
  std::map<std::string, Value> params;
  std::int64_t uid = 1001;
  bool loggedIn = true;
  std::int64_t registerDays = 30;
  std::int64_t vip = 0;
  std::optional<std::int64_t> level = 10;
  // Empty until the matching hook is called, which tells a balance never set from one set to 0.
  std::optional<std::int64_t> gold, diamond;
  std::int64_t beansAdded = 0;
  int userInfoRequests = 0;
  bool realHttp = false;
  std::vector<std::shared_ptr<HttpRequest>> httpRequests;
  std::string payBase = "http://127.0.0.1:1";
  std::optional<CommerceRoom> room;
  bool rankMatching = false;
  int chargeProtects = 0;
  std::vector<std::pair<std::int64_t, double>> aiCharges;
  std::vector<Value> znCharges, miniGameCharges;
  int marqueeRecharges = 0, marqueeBuys = 0, hongBaoRequests = 0;
  std::set<std::int64_t> adAllowedPositions;
  std::map<std::int64_t, Value> adInfos;
  std::vector<std::string> toasts, downloads;
  std::vector<std::pair<std::string, Value>> reports;

 private:
  std::shared_ptr<UserDefaultManager> userDefault_;
  std::shared_ptr<TodayManager> today_;
  std::unique_ptr<AppMiddleMgr> previousBridge_;
};

}  // namespace mj::commercetest
