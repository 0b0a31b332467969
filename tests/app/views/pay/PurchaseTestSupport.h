#pragma once
// The purchase dialogs and the purchase flow on the headless engine: the scene framework's
// fakes (SceneTest), the player's stores in a temporary folder, the commerce managers over the
// shipped tables with the online parameters of a map, a desktop bridge whose payment the test
// scripts, a game server in memory, the purchase dialogs registered and their atlases loaded.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../scenes/SceneTestSupport.h"
#include "app/GlobalMgr.h"
#include "app/ManagerPaths.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/models/bag/BagManager.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/item/CommerceServices.h"
#include "app/models/pay/PayManager.h"
#include "app/models/st/STManager.h"
#include "app/network/RequestBase.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/UtilsTestSupport.h"
#include "app/utils/bridge/AppMiddleDesktop.h"
#include "app/views/pay/PayDialogsStartup.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj::purchasetest {

// A pixel of the gold-yellow the shops draw their prices and highlights in.
inline bool yellowish(eng::Color4B p) { return p.r > 200 && p.g > 150 && p.b < 120; }

// The desktop bridge with a payment the test answers.
class PurchaseBridge : public AppMiddleManager {
 public:
  struct PayCall {
    std::int64_t uid = 0, goodsId = 0, price = 0;
    int payType = 0;
    std::string orderId;
  };
  struct StPay {
    double cash = 0;
    std::int64_t source = 0;
    std::string itemId;
    std::int64_t amount = 0;
    double price = 0;
  };
  std::string pay_pay(std::int64_t uid, std::int64_t goodsId, std::int64_t price, int payType, std::string_view,
                      std::string_view, std::int64_t, std::int64_t, std::string_view orderId) override {
    payCalls.push_back({uid, goodsId, price, payType, std::string(orderId)});
    return payAnswer;
  }
  void st_pay(double cash, std::int64_t source, std::string_view itemId, std::int64_t amount, double price) override {
    stPays.push_back({cash, source, std::string(itemId), amount, price});
  }
  bool checkInstallWeChat() override { return weChat; }
  bool device_isSupportSmsPay() override { return sms; }

  std::string payAnswer = "ORDER-000000000001";
  std::vector<PayCall> payCalls;
  std::vector<StPay> stPays;
  bool weChat = true;
  bool sms = false;
};

// Records requests sent to the game server; the test answers them.
struct MemoryServer {
  bool online = true;
  std::vector<std::shared_ptr<RequestBase>> sent;
  std::shared_ptr<RequestBase> last(std::string_view name) const {
    for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
      if ((*it)->getName() == name) return *it;
    }
    return nullptr;
  }
  std::size_t count(std::string_view name) const {
    std::size_t n = 0;
    for (const auto& r : sent) n += r->getName() == name ? 1 : 0;
    return n;
  }
  // Answers the oldest unanswered request of that name; false when there is none.
  bool answer(std::string_view name, const Value& body) {
    for (const auto& r : sent) {
      if (r->getName() == name && !r->isDone()) {
        r->complete(body);
        return true;
      }
    }
    return false;
  }
};

inline constexpr std::string_view kPurchaseManagers[] = {
    ManagerPath::kItemManager,    ManagerPath::kGoodsManager, ManagerPath::kPayManager,   ManagerPath::kBagManager,
    ManagerPath::kStoreManager,   ManagerPath::kUserManager,  ManagerPath::kVipManager,   ManagerPath::kGuestManager,
    ManagerPath::kPackageManager, ManagerPath::kSTManager,    ManagerPath::kLoginManager,
};

class PurchaseTest : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    env_ = std::make_unique<testing::StoreEnvironment>();
    userDefault_ = std::make_shared<UserDefaultManager>();
    userDefault_->init();
    today_ = std::make_shared<TodayManager>();
    today_->init();
    bindStores(userDefault_, today_);
    auto b = std::make_unique<PurchaseBridge>();
    bridge = b.get();
    bridge->init();
    previousBridge_ = setAppMiddleMgr(std::move(b));
    clearManagers();

    // The purchase views' sheets are really loaded (the scene fakes only record them).
    SceneServices s = sceneServices();
    s.fullPath = [](const std::string& p) { return eng::FileUtils::instance().fullPathForFilename(p); };
    s.loadAtlas = [this](const std::string& p) {
      loaded_.push_back(p);
      addPVRSpriteFrames(p);
    };
    setSceneServices(s);

    params["certificationOpen"] = false;
    params[std::string(kConfigPayTypeList)] = "2,4";
    params[std::string(kConfigPayTypeListSupport)] = "2,4";
    params[std::string(kConfigBagCouponOpen)] = true;
    CommerceServices& c = commerceServices();
    c.uid = [this] { return uid; };
    c.isLogin = [] { return true; };
    c.paramText = [this](std::string_view key) { return param(key).toString(); };
    c.paramSwitch = [this](std::string_view key) { return OnlineParamManager::boolWithString(param(key)); };
    c.releaseBuild = true;
    c.sendGameServer = [this](const std::shared_ptr<RequestBase>& r) {
      if (!server.online) return false;
      server.sent.push_back(r);
      return true;
    };
    c.lastSendRefusal = [] { return std::string("网络未连接无法请求"); };
    c.sendHttp = [](const std::shared_ptr<HttpRequest>&) { return true; };
    registerPayDialogs();
    // Records stay queued (batch mode), so a test reads what was reported.
    gRZSTMgr().startSendEventScheduler();
  }

  void TearDown() override {
    clearManagers();
    resetCommerceServices();
    setAppMiddleMgr(std::move(previousBridge_));
    bindStores(nullptr, nullptr);
    userDefault_.reset();
    today_.reset();
    env_.reset();
    SceneTest::TearDown();
  }

  static void clearManagers() {
    for (std::string_view path : kPurchaseManagers) gMgr().clearManager(path);
  }

  Value param(std::string_view key) const {
    auto it = params.find(std::string(key));
    if (it != params.end()) return it->second;
    return ConfigDefaultValueMap()[key];
  }

  GoodsDataPtr goods(std::int64_t id) { return gMgr().getGoodsManager().getGoodsWithId(id); }

  // Adds goods of the test to the goods table (the shipped rows stay).
  void addGoods(const Value& row) {
    auto dict = gMgr().getGoodsManager().getGoodsDataDict();
    auto record = GoodsData::make(row);
    dict[record->getId()] = record;
    gMgr().getGoodsManager().setGoodsDataDict(std::move(dict));
  }

  // The bag as the server answers it: rows {id, count, bid, endTime}.
  void loadBag(const Value& rows) {
    gMgr().getBagManager().requestBagInfo(uid);
    ASSERT_TRUE(server.answer("backpack_get_info", Value::map({{"code", 200}, {"items", rows}})));
  }
  static Value bagRow(std::int64_t id, std::int64_t count, std::optional<std::int64_t> bid = std::nullopt,
                      std::optional<std::int64_t> endTime = std::nullopt) {
    Value row = Value::map({{"id", id}, {"count", count}});
    if (bid) row.set("bid", *bid);
    if (endTime) row.set("endTime", *endTime);
    return row;
  }
  // Moves the stores' and the commerce managers' delay scheduler.
  void passSeconds(double seconds) {
    env_->deviceNow += static_cast<std::int64_t>(seconds);
    env_->scheduler->advance(seconds);
  }

  // The labels of the statistics records of one event, oldest first.
  static std::vector<std::string> stLabels(std::int64_t eventId) {
    std::vector<std::string> out;
    for (const auto& r : gRZSTMgr().getAllEvent()) {
      if (r.id == eventId) out.push_back(r.label);
    }
    return out;
  }

  // Every text shown in a subtree (labels, and the runs of rich labels).
  static std::vector<std::string> textsIn(const eng::Node& node) {
    std::vector<std::string> out;
    collectTexts(node, out);
    return out;
  }
  static bool showsText(const eng::Node& node, const std::string& text) {
    std::string all;
    for (const auto& t : textsIn(node)) all += t;
    return all.find(text) != std::string::npos;
  }
  // The sprites of a subtree that show the missing-picture placeholder.
  static int placeholdersIn(const eng::Node& node) {
    int n = 0;
    if (const auto* sprite = dynamic_cast<const eng::Sprite*>(&node)) n += sprite->isPlaceholder() ? 1 : 0;
    if (const auto* nine = dynamic_cast<const eng::Scale9Sprite*>(&node)) n += nine->isPlaceholder() ? 1 : 0;
    for (const auto& child : node.getChildren()) n += placeholdersIn(*child);
    return n;
  }

  // The dialog of that class on top of the controller's stack.
  template <class T>
  std::shared_ptr<T> top(const ControllerBase& controller) const {
    const auto& alerts = controller.getAlertRootLayer()->getAlertArr();
    return alerts.empty() ? nullptr : std::dynamic_pointer_cast<T>(alerts.back());
  }

  std::unique_ptr<testing::StoreEnvironment> env_;
  PurchaseBridge* bridge = nullptr;
  MemoryServer server;
  std::map<std::string, Value> params;
  std::int64_t uid = 1001;

 private:
  static void collectTexts(const eng::Node& node, std::vector<std::string>& out) {
    if (const auto* label = dynamic_cast<const eng::Label*>(&node)) out.push_back(label->getString());
    for (const auto& child : node.getChildren()) collectTexts(*child, out);
  }

  std::shared_ptr<UserDefaultManager> userDefault_;
  std::shared_ptr<TodayManager> today_;
  std::unique_ptr<AppMiddleMgr> previousBridge_;
};

}  // namespace mj::purchasetest
