/*
 * Holds the debug menu as a tree of Value rows, together with a registry that maps a view name to
 * the factory of its panel. Creating a panel row also registers its class, so building the tree
 * fills the registry as a side effect. Both happen on the first call of testConfig, and for that
 * reason each lookup function calls it before it reads the registry. createTestPanel then turns a
 * chosen row into a view, while flattenTestConfig lays nested rows out in one list.
 */
#include "app/views/test/TestConfig.h"

#include <map>
#include <utility>

#include "app/uikit/AlertLayerBase.h"
#include "app/views/test/TestHomeLayer.h"
#include "app/views/test/TestNotBuiltLayer.h"
#include "app/views/test/activity/TestSurpassLayer.h"
#include "app/views/test/ad/TestAdPanels.h"
#include "app/views/test/ai/TestAiKPanels.h"
#include "app/views/test/ai/TestAiTodayValueLayer.h"
#include "app/views/test/ai/TestCalulatePointLayers.h"
#include "app/views/test/ai/TestDealCardClientLayers.h"
#include "app/views/test/ai/TestDealCardValueLayer.h"
#include "app/views/test/ai/TestDealRandomLayer.h"
#include "app/views/test/bag/TestBagPanels.h"
#include "app/views/test/cadence/TestCadencePanels.h"
#include "app/views/test/cadence/TestCadenceShowLayer.h"
#include "app/views/test/cadence/TestCadenceUserdataLayer.h"
#include "app/views/test/drive/TestAccountPanels.h"
#include "app/views/test/drive/TestChangeServerLayer.h"
#include "app/views/test/drive/TestChangeTimeLayer.h"
#include "app/views/test/drive/TestDeleteFileLayer.h"
#include "app/views/test/drive/TestStoreKeyLayers.h"
#include "app/views/test/equip/TestHandEditorLayers.h"
#include "app/views/test/keys/TestValueEditors.h"
#include "app/views/test/launch/TestLaunchDataValueLayer.h"
#include "app/views/test/middle/TestMiddleAdLayer.h"
#include "app/views/test/middle/TestMiddlePanels.h"
#include "app/views/test/minigame/TestMiniGameCadencePanels.h"
#include "app/views/test/network/TestNetworkPanels.h"
#include "app/views/test/package/TestNewPackageLayer.h"
#include "app/views/test/package/TestPackageEditLayers.h"
#include "app/views/test/package/TestPackageTriggerPanels.h"
#include "app/views/test/pay/TestPayPanels.h"
#include "app/views/test/table/TestCardNodeLayer.h"
#include "app/views/test/table/TestGameToastPanels.h"
#include "app/views/test/table/TestNewSettleLayer.h"
#include "app/views/test/table/TestSeatKeyLayers.h"
#include "app/views/test/table/TestSeatPreviews.h"
#include "app/views/test/table/TestTableAnimPreviews.h"
#include "app/views/test/ttf/TestTTFShowLayer.h"
#include "app/views/test/ui/TestDialogPreviews.h"
#include "app/views/test/ui/TestQuanzhongLayer.h"
#include "app/views/test/ui/TestWidgetPreviews.h"

namespace mj {

namespace {

using PanelFactory = std::function<std::shared_ptr<AlertLayerBase>(const Value& row)>;

// The map is a function-local static, built on first use, so it does not depend on the order in
// which other files set up their globals. It is written only while buildTree runs and just read
// afterwards. std::less<> lets find take a string_view without first making a std::string from it.
std::map<std::string, PanelFactory, std::less<>>& factories() {
  static std::map<std::string, PanelFactory, std::less<>> registry;
  return registry;
}

// A row that opens the panel class T, whose factory it registers.
template <class T>
Value panel(const char* name, Value extra = Value::map()) {
  // Registration is an assignment: listing the same class twice is harmless, but two classes with
  // an equal kViewName would leave only the later one reachable. The lambda captures nothing,
  // since T is fixed at compile time, and no panel is built until a row is opened.
  factories()[T::kViewName] = [](const Value& row) -> std::shared_ptr<AlertLayerBase> { return makeView<T>(row); };
  // Set after the caller's values, so name and viewName win over equal keys in extra. Other keys
  // of extra stay on the row and reach the panel with it when it opens.
  extra.set("name", name);
  extra.set("viewName", T::kViewName);
  return extra;
}

// Submenus all carry TestHomeLayer's view name, so opening one shows the same kind of menu one
// level down, with its rows under params. The rows are arguments, so the panel calls among them
// have run and registered their classes before this body starts.
Value submenu(const char* name, std::initializer_list<Value> rows) {
  return Value::map({{"name", name}, {"viewName", TestHomeLayer::kViewName}, {"params", Value::list(rows)}});
}

// Has a sceneName but no viewName and registers nothing, so whoever opens such a row must go by
// sceneName and not through the registry.
Value scene(const char* name, const char* sceneName) { return Value::map({{"name", name}, {"sceneName", sceneName}}); }

// Returns the top-level rows: the submenus, then one scene row. A new panel class needs a
// kViewName and must be constructible by makeView from a row; one panel entry in this tree then
// both lists and registers it. A class without an entry stays unknown to createTestPanel, which
// shows TestNotBuiltLayer for its name.
Value buildTree() {
  // Registered by hand because submenu, unlike panel, only names the view. Without this entry each
  // submenu row would open TestNotBuiltLayer.
  factories()[TestHomeLayer::kViewName] = [](const Value& row) -> std::shared_ptr<AlertLayerBase> {
    return TestHomeLayer::create(row);
  };
  // Items in braces are evaluated from left to right, so classes register in the order they are
  // listed, nested rows before their submenu is finished. TestCadenceConfigLayer appears twice,
  // once plain and once from the minigame namespace: these are two classes, and their kViewName
  // values must differ or the second would replace the first.
  return Value::list({
      submenu("存储与开关",
              {
                  panel<TestCommonUserDefaultLayer>("通用调试键"),
                  panel<TestOnlineParamsLayer>("在线参数"),
                  panel<TestAuthorizeDataValueLayer>("授权调试"),
                  panel<TestLaunchDataValueLayer>("启动模块键值"),
                  panel<TestDeleteFileLayer>("清理文件"),
                  panel<TestNormalValueLayer>("通用键值"),
                  panel<TestUserValueLayer>("账号键值"),
                  panel<TestNormalTodayValueLayer>("今日键值"),
              }),
      submenu("服务器与账号",
              {
                  panel<TestChangeServerLayer>("切换服务器"),
                  panel<TestChangeTimeLayer>("修改时间"),
                  panel<TestUuidBindLayer>("测试设备号"),
                  panel<TestAddItemsLayer>("增减物品"),
                  panel<TestUIDRobotLayer>("排位赛机器人"),
              }),
      submenu("网络",
              {
                  panel<TestLoginLayer>("登录测试"),
                  panel<TestProtocalHttpLayer>("HTTP协议测试"),
                  panel<TestProtocalSocketLayer>("Socket协议测试"),
                  panel<TestSocketRequestTimeLayer>("Socket请求耗时"),
              }),
      submenu("活动与挑战",
              {
                  panel<TestSurpassLayer>("超越赛模拟"),
                  panel<TestActivityLayer>("活动测试"),
              }),
      submenu("广告",
              {
                  panel<TestAdIdLayer>("广告单元"),
                  panel<TestAdLayer>("个人广告信息"),
                  panel<TestGdtAdLayer>("广点通广告"),
                  panel<TestOppoAdLayer>("OPPO广告"),
                  panel<TestVivoAdLayer>("vivo广告"),
                  panel<TestNormalAdLayer>("当前广告单元"),
              }),
      submenu("设备桥",
              {
                  panel<TestMiddleDeviceLayer>("设备"),
                  panel<TestMiddlePayLayer>("原生支付"),
                  panel<TestMiddleShareLayer>("分享与安装"),
                  panel<TestMiddleStLayer>("统计SDK"),
                  panel<TestMiddleWebViewLayer>("网页"),
                  panel<TestPasteboardLayer>("剪贴板"),
                  panel<TestPushLayer>("推送"),
                  panel<TestAccelerometerLayer>("加速度计"),
              }),
      submenu("物品与礼包",
              {
                  panel<TestItemLayer>("物品浏览"),
                  panel<TestItemTimeOverLayer>("物品过期弹框"),
                  panel<TestNewPackageLayer>("礼包测试"),
                  panel<TestPackageEditAnyoneActiveLayer>("礼包任意激活"),
                  panel<TestPackageEditAnyoneParamsLayer>("礼包任意参数"),
                  panel<TestPackageEditLocalParamsLayer>("礼包本地参数"),
                  panel<TestPackageEditServerParamsLayer>("礼包服务器参数"),
                  panel<TestPackageTodayValueLayer>("礼包今日键值"),
                  panel<TestPackageValueLayer>("支付与礼包键值"),
                  panel<TestPackageCheckAnyoneConditionLayer>("礼包条件检查"),
                  panel<TestPackageTriggerAnyoneLayer>("触发礼包"),
                  panel<TestPackageShowParamsLayer>("礼包总览"),
              }),
      submenu("支付",
              {
                  panel<TestPayAlertLayer>("支付弹框"),
                  panel<TestPayLayer>("商品支付"),
              }),
      submenu("界面预览",
              {
                  panel<TestQuanzhongLayer>("权重随机"),
                  panel<TestTTFShowLayer>("字体样式"),
                  panel<TestAlertLayer>("弹框浏览"),
                  panel<TestAddressLayer>("地址选择"),
                  panel<TestToastLayer>("提示与跑马灯"),
                  panel<TestReliefEffectLayer>("救济弹框"),
                  panel<TestBezierLayer>("贝塞尔曲线"),
                  panel<TestButtonLayer>("按钮样式"),
                  panel<TestGoldDropAnimateNode>("金币雨"),
                  panel<TestGridLayer>("网格"),
                  panel<TestNetImageLayer>("网络图片"),
              }),
      submenu("AI与发牌",
              {
                  panel<TestAiKLayer>("K值"),
                  panel<TestAiConfigLayer>("AI参数"),
                  panel<TestAiTodayValueLayer>("AI今日键值"),
                  panel<TestCalulateGuoBiaoPointLayer>("国标算番"),
                  panel<TestCalulateRaVaravPointLayer>("血战算番"),
                  submenu("发牌模型",
                          {
                              panel<TestDealCardClientDaZhongLayer>("大众麻将"),
                              panel<TestDealCardClientErRenLayer>("二人麻将"),
                              panel<TestDealCardClientRaVaravLayer>("血战麻将"),
                              panel<TestDealCardClientGuiYangZhuoJiLayer>("贵阳捉鸡"),
                          }),
                  panel<TestDealCardValueLayer>("强制发牌"),
                  panel<TestDealRandomLayer>("发牌参数模拟"),
                  submenu("节奏",
                          {
                              panel<TestCadenceInitLayer>("节奏初始化"),
                              panel<TestCadenceChargeLayer>("节奏充值"),
                              panel<TestCadenceStartGameLayer>("节奏开局"),
                              panel<TestCadenceSettleGameLayer>("节奏结算"),
                              panel<TestCadenceReliefLayer>("节奏救济"),
                              panel<TestCadenceExitTableLayer>("节奏退出牌桌"),
                              panel<TestCadenceConfigLayer>("节奏规则"),
                              panel<TestCadenceShowLayer>("节奏状态"),
                              panel<TestZnParamsLayer>("单局AI参数"),
                              panel<TestCadenceUserdataLayer>("节奏参数编辑"),
                          }),
                  submenu("小游戏节奏",
                          {
                              panel<TestCadenceEventEnterLayer>("进入小游戏"),
                              panel<TestCadenceEventShotLayer>("射击"),
                              panel<TestCadenceEventSettleLayer>("射击结算"),
                              panel<TestCadenceEventChargeLayer>("充值"),
                              panel<TestCadenceEventMJSettleLayer>("牌局结算"),
                              panel<minigame::TestCadenceConfigLayer>("小游戏节奏规则"),
                              panel<TestDebugInfoLayer>("小游戏调试开关"),
                          }),
              }),
      submenu("牌桌预览",
              {
                  panel<TestCardNodeLayer>("牌面"),
                  submenu("手牌与出牌",
                          {
                              panel<TestBottomHandCardsNode>("本家手牌"),
                              panel<TestRightHandCardsNode>("下家手牌"),
                              panel<TestTopHandCardsNode>("对家手牌"),
                              panel<TestLeftHandCardsNode>("上家手牌"),
                              panel<TestBottomOutCardsNode>("本家出牌"),
                              panel<TestRightOutCardsNode>("下家出牌"),
                              panel<TestTopOutCardsNode>("对家出牌"),
                              panel<TestLeftOutCardsNode>("上家出牌"),
                              panel<TestPairGroupNode>("吃碰杠选择"),
                          }),
                  submenu("手型编辑",
                          {
                              panel<TestHandEditorLayer>("手型表"),
                              panel<TestHandCardEditorLayer>("手牌表"),
                              panel<TestHandAdornEditorLayer>("饰品表"),
                          }),
                  panel<TestNewSettleLayer>("结算预览"),
                  panel<TestGameToastConditionLayer>("牌局提示条件"),
                  panel<TestGameToastLocalDataLayer>("牌局提示数据"),
                  panel<TestGameToastUILayer>("牌局提示界面"),
                  panel<TestSeatDataValueLayer>("牌桌键值"),
                  panel<TestSeatTodayValueLayer>("牌桌今日键值"),
                  panel<TestHandAdornsLayer>("饰品键值"),
                  panel<TestGYZJAnimsLayer>("捉鸡动画"),
                  panel<TestGameRankmatchInfoLayer>("排位赛信息"),
                  panel<TestPointHelperLayer>("番型动画"),
              }),
      scene("调试场景", "TestScene"),
  });
}

}  // namespace

// The tree is built exactly once, on the first call, and each later call returns the same object,
// so references to its rows stay valid while the program runs. Nothing executed during buildTree
// may call testConfig, because re-entering the initialisation of a local static is undefined
// behaviour. Panels may call it, since buildTree only stores their factories and does not run
// them.
const Value& testConfig() {
  static const Value tree = buildTree();
  return tree;
}

// The row may come from the tree or be made by the caller; only its viewName decides which factory
// runs. The whole row is handed on, so a submenu's params reach TestHomeLayer and a panel can read
// its own extra keys.
std::shared_ptr<AlertLayerBase> createTestPanel(const Value& row) {
  testConfig();  // registers the panels
  const std::string viewName = row["viewName"].str();
  auto it = factories().find(viewName);
  if (it != factories().end()) return it->second(row);
  // A name with no factory still gives the caller a layer to show, and that layer receives the row
  // too.
  return makeView<TestNotBuiltLayer>(row);
}

// Tells whether createTestPanel would find a factory for this name or fall back to
// TestNotBuiltLayer. The name shared by the submenus counts as built as well.
bool isTestPanelBuilt(std::string_view viewName) {
  // Without this call, a question asked before the menu was first used would meet an empty
  // registry and get false for any name.
  testConfig();
  return factories().find(viewName) != factories().end();
}

// Walks depth first, with a submenu placed just before its own rows: A, S holding B and C, then D
// comes out as A, S, B, C, D. S keeps its params, so B and C are found both inside S and as
// entries of their own. Empty rows give an empty result.
std::vector<Value> flattenTestConfig(const Value& rows) {
  std::vector<Value> all;
  for (const Value& row : rows.items()) {
    all.push_back(row);
    if (TestHomeLayer::isSubmenu(row)) {
      // The recursive call returns a fresh vector that lives until the loop ends, so its entries
      // can be moved out while the params they were copied from stay whole.
      for (Value& below : flattenTestConfig(row["params"])) all.push_back(std::move(below));
    }
  }
  return all;
}

}  // namespace mj
