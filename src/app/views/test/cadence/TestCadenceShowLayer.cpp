/*
 * Shows the engine's cadence state as text in two panels. The state view reads the player's
 * cadence data through the parameter getters, using a record of the current seat as context, and
 * draws it once in init as title and value blocks and two grids; the shown texts are also kept in
 * a map that can be asked by title. The per-hand panel lists one record per player in a grid,
 * starting with the engine's last result if there is one. Its refresh button has the engine
 * compute new records for made-up players of the chosen game type.
 */
#include "app/views/test/cadence/TestCadenceShowLayer.h"

#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/mahjong-zn/SeatZnAdapter.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/cadence/manager_k.h"
#include "app/mahjong-zn/cadence/util_cadence_params.h"
#include "app/mahjong-zn/zn/base/data_zn_params.h"
#include "app/models/seat/SeatManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Utils.h"
#include "app/views/test/TestDumpNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

namespace mj {

namespace {

namespace KK = zn::CadenceConfig::K_KEY;
namespace KT = zn::CadenceConfig::K_TODAY_KEY;
namespace KW = zn::CadenceConfig::K_WF_KEY;

zn::ZnEngine& engine() { return zn::ZnEngine::shared(); }

// An absent value reads "nil", which keeps a value never set distinct from a 0 or an empty text.
std::string text(const Value& v) { return v.isAbsent() ? "nil" : v.toString(); }

std::string dateText(const Value& v) { return utils::timestampToDateString(v).value_or("nil"); }

// Scheme B is flag 1 alone; any other number reads as A.
std::string scheme(int flag) { return flag == 1 ? "B" : "A"; }

// A weight of a map by its deal id written as text; 0 when missing.
std::string weightText(const Value& weights, std::int64_t id) {
  // The maps are keyed by text, so the number has to pass through idKey: a plain numeric index
  // would not be the same key.
  const Value& w = weights[excel::idKey(id)];
  return w.isAbsent() ? "0" : w.toString();
}

eng::Color4B opaque(eng::Color3B c) { return {c.r, c.g, c.b, 255}; }

}  // namespace

// The context the getters work with. It starts with zeros so that the view also opens away from a
// table. With a seat but no room data the gold is real while base, hall, room and game type stay
// 0.
Value TestCadenceShowLayer::contextRecord() {
  Value record = Value::map({{"gold", 0}, {"base", 0}, {"hallId", 0}, {"roomId", 0}, {"wfId", 0}});
  const auto& seat = gMgr().getSeatManager().getSeatData();
  if (!seat) return record;
  record.set("gold", seat->getGoldWithUid(seat->getSelfUid()));
  if (const excel::RoomRow* room = seat->getRoomData()) {
    record.set("base", room->base);
    record.set("hallId", room->hallId);
    record.set("roomId", room->roomId);
    record.set("wfId", room->gameType);
  }
  return record;
}

// An unknown title gives an empty text, the same as a shown value that is empty. Grid cells are
// asked for as the column's header, a bar and the line's title.
std::string TestCadenceShowLayer::valueOf(const std::string& title) const {
  const auto it = shown_.find(title);
  return it == shown_.end() ? std::string() : it->second;
}

void TestCadenceShowLayer::addBlock(const std::vector<Line>& lines, float centreX, float top) {
  float y = top;
  for (const auto& [title, value] : lines) {
    auto t = eng::Label::createWithSystemFont(title, "Arial", kTextSize);
    t->setTextColor(opaque(kTestBlack));
    // Titles end at centreX and values begin there: the anchors 1 and 0 put the seam between them
    // at the same x on each line, however long the texts are.
    t->setAnchorPoint({1.0f, 0.5f});
    t->setPosition(centreX, y);
    ground_->addChild(t);
    auto v = eng::Label::createWithSystemFont(value, "Arial", kTextSize);
    v->setTextColor(opaque(kTestLabelColor));
    v->setAnchorPoint({0.0f, 0.5f});
    v->setPosition(centreX, y);
    v->setName("value");
    ground_->addChild(v);
    // An empty title takes up a line but is not recorded. The map covers the whole view, so a
    // title used twice keeps the value added last.
    if (!title.empty()) shown_[title] = value;
    y -= kLineGap;
  }
}

// Entry 0 of `titles` and of each column is the header line, and entry i of a column belongs to
// titles[i]. Both are drawn downwards from `top` by the same step, which is what keeps them level.
void TestCadenceShowLayer::addGrid(const std::vector<std::string>& titles,
                                   const std::vector<std::vector<std::string>>& columns, float left, float top,
                                   float columnWidth) {
  // The header column ends at `left`; every entry column follows it.
  float y = top;
  for (const std::string& title : titles) {
    auto t = eng::Label::createWithSystemFont(title, "Arial", kTextSize);
    t->setTextColor(opaque(kTestBlack));
    t->setAnchorPoint({1.0f, 0.5f});
    t->setPosition(left, y);
    ground_->addChild(t);
    y -= kLineGap;
  }
  float x = left + 6.0f;
  for (const auto& column : columns) {
    y = top;
    for (std::size_t i = 0; i < column.size(); ++i) {
      auto v = eng::Label::createWithSystemFont(column[i], "Arial", kTextSize);
      v->setTextColor(opaque(i == 0 ? kTestBlack : kTestLabelColor));
      v->setAnchorPoint({0.0f, 0.5f});
      v->setPosition(x, y);
      ground_->addChild(v);
      // Records the cell under a key such as "机器1级|节奏控制用户发牌：". The header cell is left out, and a
      // cell beyond the last title is drawn but not recorded.
      if (i > 0 && i < titles.size()) shown_[column[0] + "|" + titles[i]] = column[i];
      y -= kLineGap;
    }
    x += columnWidth;
  }
}

void TestCadenceShowLayer::init() {
  TestLayerBase::init();
  const eng::Size screen = screenSize();
  auto grey = eng::LayerColor::create({200, 200, 200, 255}, screen.width, screen.height - kTitleBand);
  grey->setName("showGround");
  addChild(grey, 1);
  // Must be set before the first block or grid, since they add their labels to it.
  ground_ = grey;

  zn::ZnEngine& e = engine();
  zn::util_cadence_params& params = e.params();
  // One context serves the getters below, so the figures on the screen refer to the same gold and
  // room.
  Value context = contextRecord();
  const Value& data = e.k().getUserdata();
  const auto get = [&](zn::ParamId id) { return params.getParams(id, data, context); };
  const auto& ab = aiModeSwitches();

  // 16 below the upper edge of the grey ground, which ends where the title band begins.
  const float top = screen.height - kTitleBand - 16.0f;
  addBlock({{"节奏AB方案：", scheme(ab.kAiMode2)},
            {"打牌逻辑AB方案：", scheme(ab.kAiMode3)},
            {"AI配置AB方案：", scheme(ab.kAiMode4)},
            {"当前时间：", dateText(Value(RZTime::GetCurrentTime()))},
            {"注册时间：", dateText(get(KK::registerTime))},
            {"最近启动时间：", dateText(get(KK::lastLaunchTime))},
            {"最近登陆时间：", dateText(get(KK::lastLoginTime))},
            {"首次充值时间：", dateText(get(KK::firstChargeTime))},
            {"最后充值时间：", dateText(get(KK::lastChargeTime))},
            {"最后结算时间：", dateText(get(KK::lastSettleTime))},
            {"注册天数：", text(params.get_registerDay(data, context))},
            {"活跃天数：", text(get(KK::activeDay))},
            {"是否回归用户：", text(get(KT::isBackUser))},
            {"当天是否已初始化节奏：", text(get(KT::isDidInitCadence))}},
           220.0f, top);

  // The number of days travels in the record as `other`: activeCharges(7) asks with the seat's
  // context plus other = 7.
  const auto activeCharges = [&](int days) {
    Value ctx = context;
    ctx.set("other", days);
    return text(params.get_dActiveChargeTimes(data, ctx));
  };
  addBlock({{"终身充值次数：", text(get(KK::chargeTimes))},
            {"终身充值金额：", text(get(KK::chargeRmb))},
            {"当天充值次数：", text(get(KT::chargeTimes))},
            {"当天充值金额：", text(get(KT::chargeRmb))},
            {"最后一次充值的金额：", text(get(KK::lastChargeRmb))},
            {"4个活跃天内充值次数：", activeCharges(4)},
            {"7个活跃天内充值次数：", activeCharges(7)},
            {"30个活跃天内充值次数：", activeCharges(30)}},
           screen.width * 0.5f, top);

  addBlock({{"K：", text(get(KK::k))},
            {"kL：", text(get(KK::kL))},
            {"kW：", text(get(KK::kW))},
            {"QK：", text(get(KK::qk))},
            {"Q：", text(get(KK::q))},
            {"nmax：", text(get(KK::nmax))}},
           screen.width * 0.68f, top);

  // The empty first line moves this column down by one step, so its first title stands level with
  // the second line of the other columns.
  addBlock({{"", ""},
            {"终生牌局数：", text(get(KK::gameCount))},
            {"过去活跃天平均牌局数：", text(params.get_avgActiveGameCount(data, context))},
            {"当天输赢金币G1：", text(get(KT::realWinGold))},
            {"当天输赢金币G2：", text(get(KT::winGold))},
            {"当天赢的倍数P1：", text(get(KT::realWinPoint))},
            {"当天赢的倍数P2：", text(get(KT::winPoint))},
            {"当天牌局数N1：", text(get(KT::realGameCount))},
            {"当天牌局数N2：", text(get(KT::gameCount))},
            {"当前连胜局数：", text(get(KK::winTimes))},
            {"当前连输局数：", text(get(KK::loseTimes))},
            {"升场后的局数：", text(get(KK::afterUpRoomGameCount))},
            {"充值后的局数：", text(get(KK::afterPayGameCount))},
            {"当天领救济后的局数：", text(get(KT::afterReliefGameCount))},
            {"是否已升场：", text(get(KK::isDidUpRoom))},
            {"当天是否已领救济：", text(get(KT::isDidRelief))}},
           screen.width - 90.0f, top);

  const Value& last = e.k().getLastZnParams();
  const Value& kData = last["kData"];
  // The K factor comes from the engine's last per-hand parameters and reads 0 when they hold none;
  // the other three lines come from the cadence data and the context.
  addBlock({{"**K系数：", kData["k"].isAbsent() ? "0" : kData["k"].toString()},
            {"**房间ID：", text(get(KK::lastRoomId))},
            {"**当前持有金币量：", text(params.get_gold(data, context))},
            {"**当前持有金币倍数：", text(params.get_point(data, context))}},
           screen.width * 0.68f, top - 8 * kLineGap - 20.0f);

  Value robot = get(KK::robotDealIdWeight);
  Value user = get(KK::userDealIdWeight);
  // A weight table that is missing or no map becomes an empty one, so its cells read 0.
  if (!robot.isMap()) robot = Value::map();
  if (!user.isMap()) user = Value::map();
  Value kWeights = kData["dealIdWeight"];
  if (!kWeights.isMap()) kWeights = Value::map();
  // The two flags say which table has a meaning for the deal id; the other one shows "-" in place
  // of a misleading 0. Id 11 gives the column 机器1级, its robot weight, "-" and its weight under the
  // K factor, which is shown for every id.
  struct Entry {
    const char* header;
    std::int64_t id;
    bool robotLine;
    bool userLine;
  };
  const Entry entries[] = {{"不发牌", 0, true, true},    {"机器1级", 11, true, false}, {"机器2级", 12, true, false},
                           {"机器3级", 13, true, false}, {"用户1级", 21, false, true}, {"用户2级", 22, false, true},
                           {"用户3级", 23, false, true}};
  std::vector<std::vector<std::string>> dealColumns;
  for (const Entry& entry : entries) {
    dealColumns.push_back({entry.header, entry.robotLine ? weightText(robot, entry.id) : "-",
                           entry.userLine ? weightText(user, entry.id) : "-", weightText(kWeights, entry.id)});
  }
  // The block on the left has 14 lines and the same x of 220, so the grid starts 14 steps and 10
  // points below its first line.
  const float lower = top - 14 * kLineGap - 10.0f;
  addGrid({"", "节奏控制机器人发牌：", "节奏控制用户发牌：", "**K系数控制发牌："}, dealColumns, 220.0f, lower, 70.0f);

  const char* wfNames[] = {"二人麻将", "大众麻将", "血流成河", "疯狂血战", "贵阳捉鸡", "血战到底"};
  std::vector<std::vector<std::string>> wfColumns;
  // Game types count from 1, the names from 0. The number goes to getParams as its last argument,
  // which picks the game type whose A, B and C are read.
  for (std::int64_t wf = 1; wf <= 6; ++wf) {
    wfColumns.push_back({wfNames[wf - 1], text(params.getParams(KW::kA, data, context, wf)),
                         text(params.getParams(KW::kB, data, context, wf)),
                         text(params.getParams(KW::kC, data, context, wf))});
  }
  // The deal grid takes 4 lines with its header, so 5 steps leave one line free between the grids.
  addGrid({"", "A：", "B：", "C："}, wfColumns, 220.0f, lower - 5 * kLineGap, 90.0f);
}

// ---- the per-hand parameters

Value TestZnParamsLayer::shownFields(const Value& record) {
  // Picks the uid first and then the known fields in the order of kFields, so other entries of a
  // record don't reach the screen. A nested map is cut down to its number fields and stays as an
  // empty map when it has none of them.
  Value out = Value::map();
  if (!record["uid"].isAbsent()) out.set("uid", record["uid"]);
  for (std::string_view field : zn::data_zn_params::kFields) {
    const Value& v = record[field];
    if (v.isAbsent()) continue;
    if (v.isMap()) {
      Value row = Value::map();
      for (std::string_view f : zn::data_k_player::kNumberFields) {
        if (!v[f].isAbsent()) row.set(f, v[f]);
      }
      out.set(field, std::move(row));
    } else {
      out.set(field, v);
    }
  }
  return out;
}

// Game type 1 gets two players, any other number four, even one the picker doesn't list. The first
// is the one human, the rest are robots.
Value TestZnParamsLayer::testPlayers(std::int64_t wfId) {
  Value players =
      Value::list({Value::map({{"uid", -1000}, {"robot", false}}), Value::map({{"uid", -1001}, {"robot", true}})});
  if (wfId != 1) {
    players.push(Value::map({{"uid", -1002}, {"robot", true}}));
    players.push(Value::map({{"uid", -1003}, {"robot", true}}));
  }
  return players;
}

void TestZnParamsLayer::init() {
  TestLayerBase::init();
  const eng::Size screen = screenSize();
  Value rows = Value::list();
  const char* names[] = {"二人麻将", "大众麻将", "血流成河", "疯狂血战", "贵阳捉鸡", "血战到底"};
  for (int i = 0; i < 6; ++i) rows.push(Value::map({{"id", i + 1}, {"name", names[i]}}));
  TestPickerParams params;
  params.title = "玩法ID";
  params.inputWidth = 70.0f;
  params.defaultText = "1";
  params.target = selfAs<TestZnParamsLayer>();
  params.dataSource = rows;
  picker_ = TestPickerNode::create(std::move(params));
  picker_->setName("wfPicker");
  // Below the title line, the grid below them.
  place(picker_, 20.0f, screen.height - kTitleBand - 70.0f, {0.0f, 0.0f}, 3);
  auto refresh = newButton("刷新", 60.0f);
  refresh->setName("refreshButton");
  place(refresh, 420.0f, screen.height - kTitleBand - 40.0f, {0.0f, 0.5f}, 3);
  onClick(*refresh, selfAs<TestZnParamsLayer>(), &TestZnParamsLayer::refreshOnClicked);

  grid_ = GridViewLayer::create();
  grid_->setName("paramsGrid");
  grid_->setTarget(selfAs<TestZnParamsLayer>());
  grid_->setRow(1);
  grid_->setIsFillLeftRight(true);
  grid_->setAutoEnableScroll(true);
  grid_->setOnceUpdateCellCount(-1);
  const float gridHeight = screen.height - kTitleBand - 90.0f;
  // Four cells fit side by side, as many as testPlayers gives at most: on a 1280 wide screen a
  // cell is 310 wide, four take 1240, and 40 remain for the paddings.
  grid_->setCellSize({screen.width / 4.0f - 10.0f, gridHeight});
  grid_->setCellPaddingSize({5.0f, 0.0f});
  grid_->setViewPaddingRect({10.0f, 0.0f, 10.0f, 0.0f});
  grid_->setSize({screen.width, gridHeight});
  grid_->setCellNumber(0);
  addChild(grid_, 2);
  grid_->reloadView();

  const Value& last = engine().k().getLastZnParams();
  // Without a list from an earlier hand the grid stays empty and no toast appears until refresh is
  // pressed. The picker is set to the game type of that hand, so a refresh repeats the same type.
  if (last["znParamsList"].isList()) {
    if (last["wfId"].isNumber()) picker_->setText(last["wfId"]);
    showRecords(last["znParamsList"]);
    toast(kShowingLast);
  }
}

void TestZnParamsLayer::showRecords(Value records) {
  // The records are stored before the reload, because gridCellAtIndex reads them while the cells
  // are built. Anything but a list empties the grid.
  records_ = records.isList() ? std::move(records) : Value::list();
  grid_->setCellNumber(static_cast<int>(records_.size()));
  grid_->reloadView();
}

std::shared_ptr<eng::Node> TestZnParamsLayer::gridCellAtIndex(GridViewLayer& grid, int index) {
  const eng::Size size = grid.getCellSize();
  // The grid counts its cells from 1, so cell 1 shows records_[0].
  return TestDumpNode::create(size, shownFields(records_[index - 1]));
}

void TestZnParamsLayer::refreshOnClicked() {
  const auto typed = Value(picker_->getText()).toNumber();
  // A text that is no number falls back to 1, the picker's own default; a fraction is cut off.
  const std::int64_t wfId = typed ? static_cast<std::int64_t>(*typed) : 1;
  Value players = testPlayers(wfId);
  const Value debug = SeatZnAdapter::debugOverrides();
  print_app("debugInfo " + debug.toJson());
  // The results come back through `players`: the loop below reads the znParams this call left on
  // each one, so it can't run earlier.
  engine().k().initGameZnParams(players, wfId, debug);
  Value records = Value::list();
  for (const Value& player : players.items()) {
    // A player who got no parameters still gets a cell, showing just the uid. The uid is set here
    // because it belongs to the player and shownFields looks for it in the record.
    Value record = player["znParams"].isMap() ? player["znParams"] : Value::map();
    record.set("uid", player["uid"]);
    records.push(std::move(record));
  }
  showRecords(std::move(records));
}

}  // namespace mj
