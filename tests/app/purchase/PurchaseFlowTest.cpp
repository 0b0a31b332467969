// The purchase flow end to end on the headless engine: the player taps through the quick
// recharge offer, the pay-type dialog and the confirmation; the desktop bridge answers the pay
// call as MJ_DESKTOP_PAY says; the order is polled on a loopback pay server or closed by the
// loopback game server's push; the server's item push delivers the gold; the result dialog
// shows. Failures lose nothing.

#include <cstdlib>

#include "../../app/models/seat/table/SeatTableTestSupport.h"
#include "../views/pay/PurchaseTestSupport.h"
#include "app/StartupOrder.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/configs/PayTypeIdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/models/pay/PayManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/ai/AiServices.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/models/user/UserManager.h"
#include "app/network/NetworkTestSupport.h"
#include "app/network/SocketClient.h"
#include "app/startup/StartupStepsTable.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/views/pay/buy/QuickRechargeAlertLayer.h"
#include "app/views/pay/picker/PayTypePicker.h"
#include "app/views/pay/result/PayResultAlertLayers.h"
#include "fakes/FakeGameServer.h"
#include "fakes/FakeHttpServer.h"
#include "platform/http/HttpService.h"
#include "support/PeerWait.h"

namespace mj::purchasetest {
namespace {

// The frames of `seconds` of the client's clock.
constexpr int framesIn(double seconds) { return static_cast<int>(seconds / engtest::kFrame + 0.5); }

// The desktop bridge as shipped; only its statistics calls are recorded.
class DesktopBridge : public AppMiddleManager {
 public:
  void st_pay(double cash, std::int64_t source, std::string_view itemId, std::int64_t amount, double price) override {
    stPays.push_back({cash, source, std::string(itemId), amount, price});
  }
  std::vector<PurchaseBridge::StPay> stPays;
};

class PurchaseFlowTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    auto desktop = std::make_unique<DesktopBridge>();
    desktop_ = desktop.get();
    desktop_->init();
    setAppMiddleMgr(std::move(desktop));  // the fixture's scripted bridge goes
    bridge = nullptr;

    schemas_ = nettest::shippedSchemas();
    ASSERT_TRUE(schemas_->schema()) << schemas_->error();
    game_ = std::make_unique<fakes::FakeGameServer>(schemas_->schema());
    ASSERT_TRUE(game_->ok());
    payServer_ = std::make_unique<fakes::FakeHttpServer>(schemas_->schema());
    socket_ = SocketClient::create(schemas_, eng::Director::instance().scheduler());
    bool connected = false;
    ASSERT_TRUE(socket_->connect("127.0.0.1", game_->port(), [&](bool ok, const std::string&) { connected = ok; }));
    ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return connected; }));

    CommerceServices& s = commerceServices();
    s.sendGameServer = [this](const std::shared_ptr<RequestBase>& r) { return socket_->sendGameServer(r); };
    s.lastSendRefusal = [this] { return socket_->lastRefusal(); };
    s.sendHttp = [](const std::shared_ptr<HttpRequest>& r) { return r && r->send(); };
    s.payBaseUrl = [this] { return payServer_->url(""); };
    s.setGold = [](std::int64_t gold) { gMgr().getUserManager().setGold(gold); };
    gMgr().getPayManager().initPublishListener();
    gMgr().getBagManager().initPublishListener();
    gMgr().getUserManager().setGold(500);
    params[std::string(kConfigSmsIsNeedConfirm)] = true;

    c = enter("StoreScene");
    ASSERT_NE(c, nullptr);
  }
  void TearDown() override {
    unsetenv(kDesktopPayEnv);
    socket_.reset();
    game_.reset();
    payServer_.reset();
    PurchaseTest::TearDown();
  }

  // Confirms the payment on the confirmation, which names the pay type.
  void confirmPayingWith(const std::string& payTypeName) {
    frames(30);
    auto confirm = top<NormalAlertLayer>(*c);
    ASSERT_NE(confirm, nullptr) << "the confirmation";
    ASSERT_EQ(confirm->getId(), AlertId::kRechargeSecondaryConfirmation);
    EXPECT_NE(confirm->getData().msg.find("使用" + payTypeName + "支付6元购买10000金币"), std::string::npos)
        << confirm->getData().msg;
    tapNode(*confirm->getRightButton());
  }
  // From the gold offer: its buy button pays with the recommended type (Alipay, first of the
  // offered list).
  void buyFromTheGoldOffer() {
    auto offer =
        std::dynamic_pointer_cast<QuickRechargeAlertLayer>(c->getAlertRootLayer()->showQuickRechargeAlertWithConfigId(
            AlertId::kQuickChargeGold, goods(201), "快速购买-加金币"));
    ASSERT_NE(offer, nullptr);
    frames(30);
    ASSERT_NE(offer->getRightButton(), nullptr);
    tapNode(*offer->getRightButton());
    confirmPayingWith("支付宝");
  }
  // From the pay-type dialog: the player picks Alipay (the desktop has no WeChat app).
  void buyWithAlipayFromThePayTypeDialog() {
    auto picker = std::dynamic_pointer_cast<PayTypePickerLayer>(c->showPayTypePicker(goods(201), "商城"));
    ASSERT_NE(picker, nullptr);
    frames(30);
    std::shared_ptr<RZButton> alipay;
    for (const auto& tile : picker->getPayTypeButtons()) {
      if (payTypeOf(*tile) && payTypeOf(*tile)->getId() == PayType::kAlipay) alipay = tile;
    }
    ASSERT_NE(alipay, nullptr);
    tapNode(*alipay);
    confirmPayingWith("支付宝");
  }
  OrderDataPtr theOrder() const {
    const auto& orders = gMgr().getPayManager().getOrderList();
    return orders.empty() ? nullptr : orders.back();
  }
  std::int64_t gold() const { return gMgr().getUserManager().getGold().value_or(-1); }
  void serverDeliversGold(std::int64_t total) {
    game_->push(
        std::string(ON_USER_ITEMS),
        Value::map({{"uid", uid},
                    {"items", Value::list({Value::map({{"id", 101}, {"count", total}, {"add", total - 500}})})}}));
  }

  std::shared_ptr<ControllerBase> c;
  DesktopBridge* desktop_ = nullptr;
  std::shared_ptr<MessageSchemas> schemas_;
  std::unique_ptr<fakes::FakeGameServer> game_;
  std::unique_ptr<fakes::FakeHttpServer> payServer_;
  std::shared_ptr<SocketClient> socket_;
  // A frame of the client's clock, the managers' timers for as long and the HTTP client's
  // answers. Its waits count frames: a wait of some seconds is that many seconds of the client's
  // clock, however slow the machine.
  testing::PeerLoop peer_{[this] {
    frames(1);
    passSeconds(engtest::kFrame);
    HttpService::shared().poll();
  }};
};

TEST_F(PurchaseFlowTest, APaymentPolledOnThePayServerDeliversTheGoldAndShowsTheSuccess) {
  setenv(kDesktopPayEnv, "success", 1);
  buyFromTheGoldOffer();
  ASSERT_TRUE(peer_.untilSteps(
      [&] { return theOrder() && theOrder()->getStatus() == OrderStatus::kSubmitOrderSucceeded; }, framesIn(5)));
  const OrderDataPtr order = theOrder();
  EXPECT_EQ(order->getGoodsData()->getId(), 201);
  EXPECT_EQ(order->getPayType(), PayType::kAlipay);
  EXPECT_EQ(order->getReason(), "快速购买-加金币");
  EXPECT_GE(order->getOrderId().size(), PayManager::kMinPolledOrderIdLength);
  EXPECT_TRUE(gMgr().getPayManager().isPolling());

  // The pay server knows the order as paid; the first query comes 5 s after the submission.
  payServer_->setRawAnswer(
      Value::map({{"code", 200},
                  {"order", Value::map({{"orderId", order->getOrderId()}, {"status", 1}, {"payname", "alipay"}})}})
          .toJson());
  peer_.run(framesIn(PayManager::kFirstPollDelay - 0.5));
  EXPECT_TRUE(payServer_->seen().empty());
  ASSERT_TRUE(peer_.untilSteps([&] { return order->getStatus() == OrderStatus::kPaySucceeded; }, framesIn(3.0)));
  ASSERT_EQ(payServer_->seen().size(), 1u);
  EXPECT_EQ(payServer_->seen()[0].path, "/user/order");
  EXPECT_NE(payServer_->seen()[0].target.find("uid=" + std::to_string(uid)), std::string::npos);

  // The success dialog, and the device's payment statistics under Alipay's channel code.
  ASSERT_TRUE(peer_.untilSteps([&] { return top<PaySuccessAlertLayer>(*c) != nullptr; }, framesIn(5)));
  EXPECT_TRUE(showsText(*top<PaySuccessAlertLayer>(*c), "您已成功支付6.00元，获得10000金币"));
  ASSERT_EQ(desktop_->stPays.size(), 1u);
  EXPECT_DOUBLE_EQ(desktop_->stPays[0].cash, 600.0);  // fen
  EXPECT_EQ(desktop_->stPays[0].source, 22);
  EXPECT_EQ(desktop_->stPays[0].itemId, "201");
  EXPECT_EQ(gMgr().getPayManager().getPayCount(201), 1);

  // The game server delivers the gold.
  serverDeliversGold(10500);
  ASSERT_TRUE(peer_.untilSteps([&] { return gold() == 10500; }, framesIn(5)));
}

TEST_F(PurchaseFlowTest, APaymentClosedByTheGameServersPushShowsTheSuccessWithoutPolling) {
  setenv(kDesktopPayEnv, "success", 1);
  buyWithAlipayFromThePayTypeDialog();
  ASSERT_TRUE(peer_.untilSteps(
      [&] { return theOrder() && theOrder()->getStatus() == OrderStatus::kSubmitOrderSucceeded; }, framesIn(5)));
  const OrderDataPtr order = theOrder();
  EXPECT_EQ(order->getPayType(), PayType::kAlipay);
  EXPECT_EQ(order->getReason(), "商城_换");  // the pay-type dialog marks its reason
  game_->push(
      std::string(ON_SHOP_ORDER),
      Value::map({{"order", Value::map({{"orderId", order->getOrderId()},
                                        {"status", 1},
                                        {"payname", "alipay"},
                                        {"items", Value::list({Value::map({{"id", 101}, {"count", 10000}})})}})}}));
  serverDeliversGold(10500);
  ASSERT_TRUE(peer_.untilSteps([&] { return order->getStatus() == OrderStatus::kPaySucceeded && gold() == 10500; },
                               framesIn(5)));
  ASSERT_TRUE(peer_.untilSteps([&] { return top<PaySuccessAlertLayer>(*c) != nullptr; }, framesIn(5)));
  // Nothing is left to poll.
  peer_.run(framesIn(12));
  EXPECT_TRUE(payServer_->seen().empty());
  EXPECT_EQ(gMgr().getPayManager().getPayCount(201), 1);
}

TEST_F(PurchaseFlowTest, CancelledAndFailedPaymentsEndOnThePayFailedDialogWithNothingLost) {
  struct Case {
    const char* what;
    const char* desktopAnswer;
    const char* reason;  // what the failure dialog says
  };
  const Case cases[] = {
      {"cancelled on the pay screen", "cancel", "用户取消支付"},
      {"refused by the channel", "fail", "支付失败"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c->getAlertRootLayer()->popAllAlertLayer(false, false);
    frames(2);
    setenv(kDesktopPayEnv, k.desktopAnswer, 1);
    const std::size_t orders = gMgr().getPayManager().getOrderList().size();
    const std::size_t queries = payServer_->seen().size();
    buyFromTheGoldOffer();
    ASSERT_TRUE(
        peer_.untilSteps([&] { return gMgr().getPayManager().getOrderList().size() == orders + 1; }, framesIn(5)));
    const OrderDataPtr order = theOrder();
    // The channel's own word ends the order: the pay server is never asked.
    ASSERT_TRUE(peer_.untilSteps([&] { return order->getStatus() == OrderStatus::kSubmitOrderFailed; }, framesIn(2.0)));
    ASSERT_TRUE(peer_.untilSteps([&] { return top<PayFailAlertLayer>(*c) != nullptr; }, framesIn(5)));
    auto failed = top<PayFailAlertLayer>(*c);
    EXPECT_TRUE(showsText(*failed, "10000金币购买失败")) << ::testing::PrintToString(textsIn(*failed));
    EXPECT_TRUE(showsText(*failed, k.reason)) << ::testing::PrintToString(textsIn(*failed));
    EXPECT_EQ(payServer_->seen().size() - queries, 0u);
    EXPECT_EQ(gold(), 500);
    EXPECT_EQ(gMgr().getPayManager().getPayCount(201), 0);
    EXPECT_TRUE(desktop_->stPays.empty());
    EXPECT_EQ(top<PaySuccessAlertLayer>(*c), nullptr);
  }
}

// The pay server's answers unreadable (a gateway's error page while it is down): the payment is
// being confirmed, never failed, however many queries go unanswered; it is paid once the pay server
// answers again.
TEST_F(PurchaseFlowTest, UnreadableAnswersLeaveThePaymentBeingConfirmedUntilThePayServerAnswers) {
  setenv(kDesktopPayEnv, "success", 1);
  payServer_->setRawAnswer("<html>502</html>");
  const std::size_t queries = payServer_->seen().size();
  buyFromTheGoldOffer();
  ASSERT_TRUE(peer_.untilSteps(
      [&] { return theOrder() && theOrder()->getStatus() == OrderStatus::kSubmitOrderSucceeded; }, framesIn(5)));
  const OrderDataPtr order = theOrder();
  ASSERT_TRUE(peer_.untilSteps([&] { return showsText(*c->getToastRootLayer(), "支付结果确认中，请勿重复支付"); },
                               framesIn(10.0)));
  // Four poll periods more: four queries and more, not one failure.
  peer_.run(framesIn(4 * PayManager::kPollPeriod));
  EXPECT_GE(payServer_->seen().size() - queries, 4u);
  EXPECT_EQ(order->getStatus(), OrderStatus::kSubmitOrderSucceeded);
  EXPECT_EQ(top<PayFailAlertLayer>(*c), nullptr);
  EXPECT_EQ(gold(), 500);
  EXPECT_EQ(gMgr().getPayManager().getPayCount(201), 0);

  payServer_->setRawAnswer(
      Value::map({{"code", 200}, {"order", Value::map({{"orderId", order->getOrderId()}, {"status", 1}})}}).toJson());
  ASSERT_TRUE(peer_.untilSteps([&] { return top<PaySuccessAlertLayer>(*c) != nullptr; }, framesIn(15.0)));
  EXPECT_EQ(order->getStatus(), OrderStatus::kPaySucceeded);
  EXPECT_EQ(gMgr().getPayManager().getPayCount(201), 1);
  EXPECT_EQ(top<PayFailAlertLayer>(*c), nullptr);
}

// A purchase made while a hand is played at a table tilts the rest of the hand towards the
// player: the robots lose the tiles prepared for them (the table's start-up binds this). A
// payment that did not go through leaves the table as it was.
TEST_F(PurchaseFlowTest, APaymentAtATableProtectsTheHandAndAFailedOneLeavesItAlone) {
  // The table's services are put back however the test ends.
  struct TableStartup {
    TableStartup() {
      StartupSequence startup;
      installTableStartupSteps(startup);
      startup.run();
    }
    ~TableStartup() {
      gMgr().getSeatManager().setSeatData(nullptr);
      aiModeSwitches() = AiModeSwitches{};
      resetVariantServices();
      resetSeatManagerServices();
      resetSeatServices();
      resetAiServices();
    }
  } tableStartup;
  struct Case {
    const char* desktopAnswer;
    bool protectedAfter;
  };
  for (const Case& k : {Case{"cancel", false}, Case{"success", true}}) {
    SCOPED_TRACE(k.desktopAnswer);
    c->getAlertRootLayer()->popAllAlertLayer(false, false);
    frames(2);
    auto table = SeatData::create(test::seatTable(
        "", uid, {{uid, 1, "\"handList\":[1,2,3]"}, {-1001, 2, "\"isRobot\":true,\"dealCards\":[4,5,6]"}}));
    ASSERT_TRUE(table);
    gMgr().getSeatManager().setSeatData(table);
    ASSERT_FALSE(table->getIsChargeProtect());
    setenv(kDesktopPayEnv, k.desktopAnswer, 1);
    buyFromTheGoldOffer();
    if (k.protectedAfter) {
      ASSERT_TRUE(peer_.untilSteps(
          [&] { return theOrder() && theOrder()->getStatus() == OrderStatus::kSubmitOrderSucceeded; }, framesIn(5)));
      const OrderDataPtr order = theOrder();
      game_->push(std::string(ON_SHOP_ORDER),
                  Value::map({{"order",
                               Value::map({{"orderId", order->getOrderId()}, {"status", 1}, {"payname", "alipay"}})}}));
      ASSERT_TRUE(peer_.untilSteps([&] { return order->getStatus() == OrderStatus::kPaySucceeded; }, framesIn(5)));
    } else {
      ASSERT_TRUE(peer_.untilSteps([&] { return top<PayFailAlertLayer>(*c) != nullptr; }, framesIn(5)));
    }
    EXPECT_EQ(table->getIsChargeProtect(), k.protectedAfter);
    const auto robot = table->getPlayerCardsDataWithUid(-1001);
    ASSERT_TRUE(robot);
    EXPECT_EQ(robot->getDealCards().has_value(), !k.protectedAfter);
  }
}

// MJ_DESKTOP_PAY unset: the desktop, like a phone without the channel, starts nothing.
TEST_F(PurchaseFlowTest, WithoutAChosenAnswerTheDesktopStartsNoPayment) {
  unsetenv(kDesktopPayEnv);
  buyFromTheGoldOffer();
  frames(30);
  peer_.run(framesIn(6));
  EXPECT_TRUE(gMgr().getPayManager().getOrderList().empty());
  EXPECT_TRUE(payServer_->seen().empty());
  EXPECT_EQ(gold(), 500);
  EXPECT_EQ(top<PaySuccessAlertLayer>(*c), nullptr);
  // The device could not start it: the failure dialog says so and offers another way.
  auto failed = top<PayFailAlertLayer>(*c);
  ASSERT_NE(failed, nullptr);
  EXPECT_TRUE(showsText(*failed, "10000金币购买失败，原因：设备不支持支付宝"));
  EXPECT_TRUE(showsText(*failed, "换种方式"));
}

}  // namespace
}  // namespace mj::purchasetest
