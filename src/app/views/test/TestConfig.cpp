#include "app/views/test/TestConfig.h"

#include <map>
#include <utility>

#include "app/uikit/AlertLayerBase.h"
#include "app/views/test/TestHomeLayer.h"
#include "app/views/test/TestNotBuiltLayer.h"

namespace mj {

namespace {

using PanelFactory = std::function<std::shared_ptr<AlertLayerBase>(const Value& row)>;

std::map<std::string, PanelFactory, std::less<>>& factories() {
  static std::map<std::string, PanelFactory, std::less<>> registry;
  return registry;
}

// A row that opens the panel class T, whose factory it registers.
template <class T>
Value panel(const char* name, Value extra = Value::map()) {
  factories()[T::kViewName] = [](const Value& row) -> std::shared_ptr<AlertLayerBase> { return makeView<T>(row); };
  extra.set("name", name);
  extra.set("viewName", T::kViewName);
  return extra;
}

// A row of a panel that is not built yet: it opens TestNotBuiltLayer.
Value planned(const char* name, const char* viewName) {
  return Value::map({{"name", name}, {"viewName", viewName}});
}

Value submenu(const char* name, std::initializer_list<Value> rows) {
  return Value::map({{"name", name}, {"viewName", TestHomeLayer::kViewName}, {"params", Value::list(rows)}});
}

Value scene(const char* name, const char* sceneName) {
  return Value::map({{"name", name}, {"sceneName", sceneName}});
}

Value buildTree() {
  factories()[TestHomeLayer::kViewName] = [](const Value& row) -> std::shared_ptr<AlertLayerBase> {
    return TestHomeLayer::create(row);
  };
  return Value::list({
      submenu("存储与开关",
              {
                  planned("通用调试键", "test.layers.drive.TestCommonUserDefaultLayer"),
                  planned("在线参数", "test.layers.drive.TestOnlineParamsLayer"),
                  planned("授权调试", "test.layers.drive.TestAuthorizeDataValueLayer"),
                  planned("启动模块键值", "test.layers.launch.TestLaunchDataValueLayer"),
                  planned("清理文件", "test.layers.drive.TestDeleteFileLayer"),
                  planned("通用键值", "test.layers.drive.TestNormalValueLayer"),
                  planned("账号键值", "test.layers.drive.TestUserValueLayer"),
                  planned("今日键值", "test.layers.drive.TestNormalTodayValueLayer"),
              }),
      submenu("服务器与账号",
              {
                  planned("切换服务器", "test.layers.drive.TestChangeServerLayer"),
                  planned("修改时间", "test.layers.drive.TestChangeTimeLayer"),
                  planned("测试设备号", "test.layers.drive.TestUuidBindLayer"),
                  planned("增减物品", "test.layers.drive.TestAddItemsLayer"),
                  planned("排位赛机器人", "test.layers.drive.TestUIDRobotLayer"),
              }),
      submenu("网络",
              {
                  planned("登录测试", "test.layers.network.TestLoginLayer"),
                  planned("HTTP协议测试", "test.layers.network.TestProtocalHttpLayer"),
                  planned("Socket协议测试", "test.layers.network.TestProtocalSocketLayer"),
                  planned("Socket请求耗时", "test.layers.network.TestSocketRequestTimeLayer"),
              }),
      submenu("活动与挑战",
              {
                  planned("超越赛模拟", "test.layers.activity.TestSurpassLayer"),
                  planned("活动测试", "test.layers.activity.TestActivityLayer"),
              }),
      submenu("广告",
              {
                  planned("广告单元", "test.layers.ad.TestAdIdLayer"),
                  planned("个人广告信息", "test.layers.ad.TestAdLayer"),
                  planned("广点通广告", "test.layers.middle.TestGdtAdLayer"),
                  planned("OPPO广告", "test.layers.middle.TestOppoAdLayer"),
                  planned("vivo广告", "test.layers.middle.TestVivoAdLayer"),
                  planned("当前广告单元", "test.layers.middle.TestNormalAdLayer"),
              }),
      submenu("设备桥",
              {
                  planned("设备", "test.layers.middle.TestMiddleDeviceLayer"),
                  planned("原生支付", "test.layers.middle.TestMiddlePayLayer"),
                  planned("分享与安装", "test.layers.middle.TestMiddleShareLayer"),
                  planned("统计SDK", "test.layers.middle.TestMiddleStLayer"),
                  planned("网页", "test.layers.middle.TestMiddleWebViewLayer"),
                  planned("剪贴板", "test.layers.middle.TestPasteboardLayer"),
                  planned("推送", "test.layers.middle.TestPushLayer"),
                  planned("加速度计", "test.layers.bag.TestAccelerometerLayer"),
              }),
      submenu("物品与礼包",
              {
                  planned("物品浏览", "test.layers.bag.TestItemLayer"),
                  planned("物品过期弹框", "test.layers.bag.TestItemTimeOverLayer"),
                  planned("礼包测试", "test.layers.package.TestNewPackageLayer"),
                  planned("礼包任意激活", "test.layers.package.TestPackageEditAnyoneActiveLayer"),
                  planned("礼包任意参数", "test.layers.package.TestPackageEditAnyoneParamsLayer"),
                  planned("礼包本地参数", "test.layers.package.TestPackageEditLocalParamsLayer"),
                  planned("礼包条件检查", "test.layers.package.TestPackageCheckAnyoneConditionLayer"),
                  planned("触发礼包", "test.layers.package.TestPackageTriggerAnyoneLayer"),
                  planned("礼包总览", "test.layers.package.TestPackageShowParamsLayer"),
              }),
      submenu("支付",
              {
                  planned("支付弹框", "test.layers.pay.TestPayAlertLayer"),
                  planned("商品支付", "test.layers.pay.TestPayLayer"),
              }),
      submenu("界面预览",
              {
                  planned("权重随机", "test.layers.ui.TestQuanzhongLayer"),
                  planned("字体样式", "test.layers.ui.TestTTFShowLayer"),
                  planned("弹框浏览", "test.layers.ui.TestAlertLayer"),
                  planned("地址选择", "test.layers.ui.TestAddressLayer"),
                  planned("提示与跑马灯", "test.layers.ui.TestToastLayer"),
                  planned("救济弹框", "test.layers.ui.TestReliefEffectLayer"),
                  planned("贝塞尔曲线", "test.layers.ui.TestBezierLayer"),
                  planned("按钮样式", "test.layers.ui.TestButtonLayer"),
                  planned("金币雨", "test.layers.ui.TestGoldDropAnimateNode"),
                  planned("网格", "test.layers.ui.TestGridLayer"),
                  planned("网络图片", "test.layers.ui.TestNetImageLayer"),
              }),
      submenu("AI与发牌",
              {
                  planned("K值", "test.layers.ai.TestAiKLayer"),
                  planned("AI参数", "test.layers.ai.TestAiConfigLayer"),
                  planned("AI今日键值", "test.layers.ai.TestAiTodayValueLayer"),
                  planned("国标算番", "test.layers.ai.TestCalulateGuoBiaoPointLayer"),
                  planned("血战算番", "test.layers.ai.TestCalulateRaVaravPointLayer"),
                  submenu("发牌模型",
                          {
                              planned("大众麻将", "test.layers.ai.TestDealCardClientDaZhongLayer"),
                              planned("二人麻将", "test.layers.ai.TestDealCardClientErRenLayer"),
                              planned("血战麻将", "test.layers.ai.TestDealCardClientRaVaravLayer"),
                              planned("贵阳捉鸡", "test.layers.ai.TestDealCardClientGuiYangZhuoJiLayer"),
                          }),
                  planned("强制发牌", "test.layers.ai.TestDealCardValueLayer"),
                  planned("发牌参数模拟", "test.layers.ai.TestDealRandomLayer"),
                  submenu("节奏",
                          {
                              planned("节奏初始化", "test.layers.cadence.TestCadenceInitLayer"),
                              planned("节奏充值", "test.layers.cadence.TestCadenceChargeLayer"),
                              planned("节奏开局", "test.layers.cadence.TestCadenceStartGameLayer"),
                              planned("节奏结算", "test.layers.cadence.TestCadenceSettleGameLayer"),
                              planned("节奏救济", "test.layers.cadence.TestCadenceReliefLayer"),
                              planned("节奏退出牌桌", "test.layers.cadence.TestCadenceExitTableLayer"),
                              planned("节奏规则", "test.layers.cadence.TestCadenceConfigLayer"),
                              planned("节奏状态", "test.layers.cadence.TestCadenceShowLayer"),
                              planned("单局AI参数", "test.layers.cadence.TestZnParamsLayer"),
                              planned("节奏参数编辑", "test.layers.cadence.TestCadenceUserdataLayer"),
                          }),
                  submenu("小游戏节奏",
                          {
                              planned("进入小游戏", "test.layers.minigame.TestCadenceEventEnterLayer"),
                              planned("射击", "test.layers.minigame.TestCadenceEventShotLayer"),
                              planned("射击结算", "test.layers.minigame.TestCadenceEventSettleLayer"),
                              planned("充值", "test.layers.minigame.TestCadenceEventChargeLayer"),
                              planned("牌局结算", "test.layers.minigame.TestCadenceEventMJSettleLayer"),
                              planned("小游戏节奏规则", "test.layers.minigame.TestCadenceConfigLayer"),
                              planned("小游戏调试开关", "test.layers.minigame.TestDebugInfoLayer"),
                          }),
              }),
      submenu("牌桌预览",
              {
                  planned("牌面", "test.layers.table.TestCardNodeLayer"),
                  submenu("手牌与出牌",
                          {
                              planned("下家手牌", "test.layers.table.TestBottomHandCardsNode"),
                              planned("右家手牌", "test.layers.table.TestRightHandCardsNode"),
                              planned("对家手牌", "test.layers.table.TestTopHandCardsNode"),
                              planned("左家手牌", "test.layers.table.TestLeftHandCardsNode"),
                              planned("下家出牌", "test.layers.table.TestBottomOutCardsNode"),
                              planned("右家出牌", "test.layers.table.TestRightOutCardsNode"),
                              planned("对家出牌", "test.layers.table.TestTopOutCardsNode"),
                              planned("左家出牌", "test.layers.table.TestLeftOutCardsNode"),
                              planned("吃碰杠选择", "test.layers.table.TestPairGroupNode"),
                          }),
                  submenu("手型编辑",
                          {
                              planned("手型表", "test.layers.equip.TestHandEditorLayer"),
                              planned("手牌表", "test.layers.equip.TestHandCardEditorLayer"),
                              planned("饰品表", "test.layers.equip.TestHandAdornEditorLayer"),
                          }),
                  planned("结算预览", "test.layers.table.TestNewSettleLayer"),
                  planned("牌局提示条件", "test.layers.table.TestGameToastConditionLayer"),
                  planned("牌局提示数据", "test.layers.table.TestGameToastLocalDataLayer"),
                  planned("牌局提示界面", "test.layers.table.TestGameToastUILayer"),
                  planned("牌桌键值", "test.layers.table.TestSeatDataValueLayer"),
                  planned("牌桌今日键值", "test.layers.table.TestSeatTodayValueLayer"),
                  planned("饰品键值", "test.layers.table.TestHandAdornsLayer"),
                  planned("捉鸡动画", "test.layers.table.TestGYZJAnimsLayer"),
                  planned("排位赛信息", "test.layers.table.TestGameRankmatchInfoLayer"),
                  planned("番型动画", "test.layers.table.TestPointHelperLayer"),
              }),
      scene("调试场景", "TestScene"),
  });
}

}  // namespace

const Value& testConfig() {
  static const Value tree = buildTree();
  return tree;
}

std::shared_ptr<AlertLayerBase> createTestPanel(const Value& row) {
  testConfig();  // registers the panels
  const std::string viewName = row["viewName"].str();
  auto it = factories().find(viewName);
  if (it != factories().end()) return it->second(row);
  return makeView<TestNotBuiltLayer>(row);
}

bool isTestPanelBuilt(std::string_view viewName) {
  testConfig();
  return factories().find(viewName) != factories().end();
}

std::vector<Value> flattenTestConfig(const Value& rows) {
  std::vector<Value> all;
  for (const Value& row : rows.items()) {
    all.push_back(row);
    if (TestHomeLayer::isSubmenu(row)) {
      for (Value& below : flattenTestConfig(row["params"])) all.push_back(std::move(below));
    }
  }
  return all;
}

}  // namespace mj
