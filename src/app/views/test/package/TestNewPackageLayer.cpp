#include "app/views/test/package/TestNewPackageLayer.h"

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/ItemIdConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/package/PackageConditionHelper.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageStorageHelper.h"
#include "app/models/user/UserManager.h"
#include "app/network/RequestBase.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/views/package/PackageReturnAlertLayer.h"
#include "app/views/test/package/TestPackageTriggerPanels.h"
#include "engine/nodes/Label.h"

namespace mj {

namespace {

std::int64_t storedUid() { return getValue(kUid).asInt(0); }

std::shared_ptr<AlertRootLayer> alertStack() {
  auto controller = ControllerBase::current();
  return controller ? controller->getAlertRootLayer() : nullptr;
}

// A value of the day statement at `index` (0 past the list's end or without the field).
std::string dayField(const Value* list, std::size_t index, const char* key) {
  if (!list || index >= list->size()) return "0";
  const Value& v = (*list)[index][key];
  if (!v.isNumber()) return "0";
  if (std::string_view(key) == "date") return RZTime::GetTimeString("%m-%d", v.asInt());
  return v.toString();
}

}  // namespace

// ---- the activity figures

std::string TestActivityLayer::activeDaysLine() {
  return "最近活跃标志(最近32天): " + testpackage::dayBitsText(packageConditionHelper().getActiveDayArr(), ",");
}

std::string TestActivityLayer::payDaysLine() {
  return "最近付费标志(最近32天): " + testpackage::dayBitsText(packageConditionHelper().getPayDayArr(), ",");
}

std::vector<std::string> TestActivityLayer::lineTexts() {
  std::vector<std::string> lines{activeDaysLine(), payDaysLine()};
  const Value* list = packageConditionHelper().getDayStatementList();
  struct Row {
    const char* label;
    const char* key;
  };
  const Row rows[] = {{"当天起始时间戳(最近30天): ", "date"},
                      {"当天付费次数(最近30天): ", "payTimes"},
                      {"当天付费总额/分(最近30天): ", "payCount"},
                      {"当天开局次数(最近30天): ", "gameTimes"},
                      {"当天结算次数(最近30天): ", "settleTimes"}};
  for (const Row& r : rows) {
    std::string line = r.label;
    for (int i = 0; i < kDays; ++i) {
      if (i > 0) line += ",";
      line += dayField(list, static_cast<std::size_t>(i), r.key);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

void TestActivityLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  float y = screen.height - kTitleBand - 10.0f;
  const std::vector<std::string> lines = lineTexts();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool large = i < 2;
    auto label = newLabel(lines[i], large ? 20.0f : 17.0f, kTestWhite);
    label->setName("activityLine" + std::to_string(i));
    if (!large) label->setDimensions(screen.width - 40.0f, 0.0f);
    label->setAnchorPoint({0.0f, 1.0f});
    label->setPosition(20.0f, y);
    addChild(label, 2);
    y -= label->getContentSize().height + 14.0f;
  }
}

// ---- the gift package test panel

Value TestNewPackageLayer::sampleReturnRecord() {
  Value days = Value::list();
  for (int day = 1; day <= 5; ++day) {
    days.push(Value::map({{"id", day},
                          {"items", Value::list({Value::map({{"id", ItemId::kGold}, {"count", 10000}})})},
                          {"didAward", day == 1 ? 1 : 0}}));
  }
  return Value::map({{"code", 200},
                     {"didBuy", 0},
                     {"endTimestamp", 1501143662},
                     {"gid", kReturnGoodsId},
                     {"today", 1},
                     {"awardList", days},
                     {"chargeInfo", Value::list({Value::map({{"gid", 527}, {"didBuy", 0}})})},
                     {"huiGuiChargeConfig", gMgr().getPackageManager().getHuiGuiChargeConfig()}});
}

std::optional<Value> TestNewPackageLayer::gradeTriggerRequest(std::int64_t pid) {
  const auto row = gMgr().getPackageManager().getPackageTriggerInfo(pid);
  if (!row || packageStorageHelper().isExistStorageInfo(pid)) return std::nullopt;
  const bool withPrice = pid >= PackageIdConfig::kPackage23 && pid <= PackageIdConfig::kPackage25;
  Value request = Value::map({{"pid", pid}, {"level", row->gradeId}});
  Value gids = Value::list();
  double price = 0;
  if (const GoodsDataPtr goods = gMgr().getGoodsManager().getGoodsWithId(row->gid)) {
    gids.push(row->gid);
    price = goods->getRmb();
  }
  request.set("gids", std::move(gids));
  if (withPrice) request.set("price", price);
  return request;
}

void TestNewPackageLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  const float top = screen.height - kTitleBand;
  place(newLabel(TestActivityLayer::activeDaysLine(), 20.0f, kTestWhite), 20.0f, top - 14.0f, {0.0f, 0.5f}, 2)
      ->setName("activeDays");
  place(newLabel(TestActivityLayer::payDaysLine(), 20.0f, kTestWhite), 20.0f, top - 44.0f, {0.0f, 0.5f}, 2)
      ->setName("payDays");

  std::weak_ptr<TestNewPackageLayer> weak = selfAs<TestNewPackageLayer>();
  auto makeButton = [&](const std::string& title, std::function<void(TestNewPackageLayer&)> action) {
    auto button = ButtonHelper::createButtonWithType(kNewYellowButton, ButtonTitle(title));
    button->setName(title);
    button->setClickedListener([weak, action](RZButton&) {
      if (auto self = weak.lock()) action(*self);
    });
    buttons_.push_back(button);
    return button;
  };
  auto activity = makeButton("活跃详情", [](TestNewPackageLayer& p) { p.activityOnClicked(); });
  place(activity, screen.width - 20.0f, top - 30.0f, {1.0f, 0.5f}, 2);

  using P = TestNewPackageLayer;
  struct Entry {
    const char* title;
    std::function<void(TestNewPackageLayer&)> action;
  };
  auto grade = [](std::int64_t pid) { return [pid](P& p) { p.gradeOnClicked(pid); }; };
  auto clear = [](std::int64_t pid) { return [pid](P& p) { p.clearOnClicked(pid); }; };
  auto unsupported = [](P&) { toast("暂时不支持调试"); };
  const std::vector<std::vector<Entry>> rows = {
      {{"回归豪礼", [](P& p) { p.returnOnClicked(); }},
       {"金币特卖",
        [](P& p) {
          p.triggerOnClicked(PackageIdConfig::kPackage36, Value::list({444, 445, 446}),
                             "向服务器触发充值金币特卖，请在收纳中查看");
        }},
       {"转运大礼包", unsupported},
       {"幸运礼包", unsupported},
       {"特价金币",
        [](P& p) {
          p.triggerOnClicked(PackageIdConfig::kPackage33, Value::list({434, 435, 436}),
                             "向服务器触发充值特价金币，请在收纳中查看");
        }}},
      {{"23全民放价", grade(23)},
       {"24超值礼包", grade(24)},
       {"25幸运宝箱", grade(25)},
       {"26雀神礼包", grade(26)},
       {"27超值购", grade(27)}},
      {{"28王者盛宴", grade(28)}, {"29欢喜福袋", grade(29)}, {"30招财进宝", grade(30)}, {"31幸运摇一摇", grade(31)}},
      {{"清除特价金币", clear(PackageIdConfig::kPackage33)},
       {"清除回归礼包", clear(PackageIdConfig::kHuiGui)},
       {"清除金币特卖", clear(PackageIdConfig::kPackage36)}},
      {{"测试触发转运礼包", [](P& p) { p.luckChangeOnClicked(); }}, {"触发破产", [](P& p) { p.brokeOnClicked(); }}}};
  // Each row from the left, its buttons as wide as their titles make them, 16 points apart.
  float y = top - 122.0f;
  for (const auto& row : rows) {
    float x = 20.0f;
    for (const Entry& e : row) {
      auto button = place(makeButton(e.title, e.action), x, y, {0.0f, 0.5f}, 2);
      x += button->getContentSize().width * button->getScaleX() + 16.0f;
    }
    y -= 92.0f;
  }
}

std::shared_ptr<RZButton> TestNewPackageLayer::buttonTitled(const std::string& title) const {
  for (const auto& b : buttons_) {
    if (b->getName() == title) return b;
  }
  return nullptr;
}

void TestNewPackageLayer::onEnterTransitionFinish() {
  TestLayerBase::onEnterTransitionFinish();
  regMsg(
      *this, [this](const MsgEvent& event) { handleOnPackage07Achieve(event.msg); },
      EVENT_ON_PACKAGE_ZHUAN_YUN_ACHIEVE);
}

void TestNewPackageLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  TestLayerBase::onExitTransitionStart();
}

void TestNewPackageLayer::returnOnClicked() {
  gMgr().getPackageManager().requestHuiGuiInfo();
  if (!gMgr().getGoodsManager().getGoodsWithId(kReturnGoodsId)) {
    toast("该商品不存在");
    return;
  }
  if (auto alerts = alertStack()) {
    auto dialog = PackageReturnAlertLayer::create(sampleReturnRecord());
    alerts->pushAlertLayer(dialog);
    dialog->show(true);
  }
  toast("在收纳中查看");
}

void TestNewPackageLayer::triggerOnClicked(std::int64_t pid, const Value& gids, const std::string& toastText) {
  gMgr().getPackageManager().requestPackageTrigger(storedUid(),
                                                   Value::map({{"pid", pid}, {"price", 6}, {"gids", gids}}));
  toast(toastText);
}

void TestNewPackageLayer::gradeOnClicked(std::int64_t pid) {
  if (const auto request = gradeTriggerRequest(pid))
    gMgr().getPackageManager().requestPackageTrigger(storedUid(), *request);
}

void TestNewPackageLayer::clearOnClicked(std::int64_t pid) {
  requestTest(kClearMessage, Value::map({{"uid", storedUid()}, {"pid", pid}}));
}

void TestNewPackageLayer::luckChangeOnClicked() {
  // Before the first profile answer the gold is not known: asking the server to move it by an
  // unknown amount would take nothing away, so nothing is sent.
  const auto gold = gMgr().getUserManager().getGold();
  if (!gold) {
    print_manager("----> root:requestPackage07Test: the gold is not known yet");
    return;
  }
  requestPackage07Test(-*gold);
}

void TestNewPackageLayer::brokeOnClicked() {
  PackageManager& packages = gMgr().getPackageManager();
  const std::int64_t gid = packages.getBrokePackageAlertConfig().gid;
  if (!gMgr().getGoodsManager().getGoodsWithId(gid)) {
    toast("该商品不存在");
    return;
  }
  packages.requestCommonTrigger(PackageIdConfig::kPoChan, gid);
  toast("在收纳中查看");
}

void TestNewPackageLayer::activityOnClicked() {
  auto alerts = alertStack();
  if (!alerts) return;
  auto panel =
      makeView<TestActivityLayer>(Value::map({{"name", "活跃详情"}, {"viewName", TestActivityLayer::kViewName}}));
  alerts->pushAlertLayer(panel);
  panel->show(false);
}

bool TestNewPackageLayer::requestTest(const std::string& name, const Value& request) {
  return sendGameRequest(selfAs<TestNewPackageLayer>(), name, request, &TestNewPackageLayer::responseTest);
}

void TestNewPackageLayer::responseTest(RequestBase& answered) {
  if (answered.getCode() != 200) return;
  toast("清除成功");
  const Value& pid = answered.getResponseModel()["pid"];
  packageStorageHelper().removeStorageInfo(pid.isNumber() ? pid.asInt() : answered.getRequestModel()["pid"].asInt(0));
}

bool TestNewPackageLayer::requestPackage07Test(std::int64_t deltaGold) {
  print_manager("----> root:requestPackage07Test");
  return sendGameRequest(kLuckChangeMessage, Value::map({{"uid", storedUid()}, {"deltaGold", deltaGold}}),
                         [](RequestBase&) {});
}

void TestNewPackageLayer::handleOnPackage07Achieve(const Value& event) {
  const Value& data = event["data"];
  if (!data.isMap() || data.empty()) return;
  if (auto alerts = alertStack())
    alerts->showRegisteredDialog(AlertId::kPackage07AlertLayer, Value::map({{"isAuto", false}}));
}

}  // namespace mj
