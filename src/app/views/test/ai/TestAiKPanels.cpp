/*
 * Shows the parameters that steer the AI seats and lets a tester change K and watch the effect.
 * The K panel works in two modes: normally useConfig has the parameter manager compute fresh sets
 * for the hall in the picker, and with the look switch on useSeatData shows the sets of the
 * running table under a cover that takes the taps. Both modes write into the same four seat nodes,
 * so leaving the look mode has to recompute them. The second layer is a plain text dump, composed
 * once from the manager, the day's store and the current seat data.
 */
#include "app/views/test/ai/TestAiKPanels.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/HallTables.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/ai/AiKKeys.h"
#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/RZSwitchButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

namespace mj {

namespace {

constexpr float kBoxWidth = 60.0f;
constexpr float kRowStep = 40.0f;
constexpr float kSwitchGap = 4.0f;

// One decimal is enough for the buttons, which move K by whole steps: 1 reads "K=1.0".
std::string kText(double k) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "K=%.1f", k);
  return buf;
}

}  // namespace

// ---- one seat's set

void TestAiKPlayerNode::init() {
  NodeBase::init();
  struct Spec {
    const char* title;
    const char* field;
    bool split;
    bool onlyNode2;
  };
  // Split rows show a pair, the value from beforeTing and the one from afterTing. The rows marked
  // onlyNode2 appear just in the node with index 2, the right seat.
  const Spec first[] = {{"极好牌", "bestDrawWeight", true, false}, {"好牌", "goodDrawWeight", true, false},
                        {"中牌", "normalDrawWeight", true, false}, {"差牌", "badDrawWeight", true, false},
                        {"随机", "randomDrawWeight", true, false}, {"必加倍", "maxPointDouble", true, true},
                        {"必胡牌", "minPointWin", true, true},     {"加倍率", "doublePro", true, true}};
  const Spec second[] = {{"AI级别", "level", false, false},
                         {"k", "k", false, false},
                         {"1级摸牌", "bestDrawPro", false, false},
                         {"1级自摸", "bestDrawWinPro", false, false}};
  std::vector<const Spec*> column1;
  for (const Spec& s : first) {
    if (!s.onlyNode2 || index_ == 2) column1.push_back(&s);
  }
  // Five rows give a height of 200, and the node with index 2 has eight and gets 320. The four
  // rows of the second column fit into either.
  const float height = kRowStep * static_cast<float>(column1.size());
  float titleWidth = 0;
  // The inputs are created first and placed in a second pass, because the width of the widest one
  // must be known before any can be aligned to the right.
  for (const Spec* s : column1) {
    auto input = TestLayerBase::newInput(s->title, kBoxWidth * 1.5f, kEmpty);
    titleWidth = std::max(titleWidth, input->getContentSize().width);
    rows_.push_back(Row{s->title, s->field, true, input});
  }
  // rows_ holds just the first column here; the second is appended later, so this loop must stay
  // ahead of it. Right alignment puts the boxes under each other whatever the length of their
  // titles. In a height of 200 the first row's y is 160 and the fifth's is 0.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    auto& input = rows_[i].input;
    input->setName("row_" + rows_[i].title);
    input->setPosition(titleWidth - input->getContentSize().width, height - kRowStep * static_cast<float>(i + 1));
    addChild(input);
  }
  const float x2 = titleWidth + 16.0f;
  float width2 = 0;
  for (std::size_t i = 0; i < std::size(second); ++i) {
    auto input = TestLayerBase::newInput(second[i].title, kBoxWidth, kEmpty);
    input->setName(std::string("row_") + second[i].title);
    input->setPosition(x2, height - kRowStep * static_cast<float>(i + 1));
    width2 = std::max(width2, input->getContentSize().width);
    addChild(input);
    rows_.push_back(Row{second[i].title, second[i].field, false, input});
  }
  // The layer places the node by this size, so it has to be set before init returns.
  setContentSize({x2 + width2, height});
}

void TestAiKPlayerNode::setParamsValue(const Value& params) {
  // Anything but a map is ignored and the texts shown so far stay.
  if (!params.isMap()) return;
  print_ai("params " + params.toJson());
  params_ = params;
  for (Row& row : rows_) {
    // A split field with 30 before and 20 after reads "30/20".
    const std::string text =
        row.split ? params["beforeTing"][row.field].toString() + "/" + params["afterTing"][row.field].toString()
                  : params[row.field].toString();
    row.input->setText(text);
  }
}

std::string TestAiKPlayerNode::rowText(const std::string& title) const {
  // Returns the text of the first row with the title, or an empty string if the node has no such
  // row, as with "必胡牌" on three of the seats.
  for (const Row& row : rows_) {
    if (row.title == title) return row.input->getText();
  }
  return {};
}

// ---- the K panel

void TestAiKLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  auto legend = newLabel(kLegend, 24.0f, kTestWhite);
  legend->setName("aiLegend");
  // From the left edge, above the hall picker: the right column belongs to the switches.
  place(legend, 20.0f, screen.height - 96.0f, {0.0f, 0.5f}, 2);

  Value halls = Value::list();
  const excel::HallTable hallTable = excel::HallTable::load();
  for (const excel::HallRow& hall : hallTable.rows()) {
    // A hall without a name is listed under its id, so that it can still be told apart and picked.
    halls.push(Value::map({{"id", hall.id}, {"name", hall.name.empty() ? std::to_string(hall.id) : hall.name}}));
  }
  TestPickerParams params;
  params.title = "选择大厅";
  // The starting hall. useConfig at the end of init reads it back from the picker, so the picker
  // must exist by then.
  params.defaultText = "102";
  params.target = selfAs<TestAiKLayer>();
  params.dataSource = halls;
  hallPicker_ = TestPickerNode::create(std::move(params));
  hallPicker_->setName("hallPicker");
  // Depth 20 lifts the picker above the cover at 10, while the K buttons and the seat nodes at
  // depth 2 lie under it.
  place(hallPicker_, 20.0f, screen.height - 175.0f, {0.0f, 0.0f}, 20);

  const float kY = screen.height - 150.0f;
  kLabel_ = newLabel(kText(AiKParamsManager::getInstance().getK()), 30.0f, kTestWhite);
  kLabel_->setName("kLabel");
  place(kLabel_, screen.width / 2.0f, kY, {0.5f, 0.5f}, 2);
  auto minus = ButtonHelper::createButtonWithType(kA4GreenButton, ButtonTitle("减 少"));
  minus->setName("minusK");
  place(minus, screen.width / 2.0f - 150.0f, kY, {0.5f, 0.5f}, 2);
  onClick(*minus, selfAs<TestAiKLayer>(), &TestAiKLayer::minusK);
  auto plus = ButtonHelper::createButtonWithType(kA4GreenButton, ButtonTitle("增 加"));
  plus->setName("addK");
  place(plus, screen.width / 2.0f + 150.0f, kY, {0.5f, 0.5f}, 2);
  onClick(*plus, selfAs<TestAiKLayer>(), &TestAiKLayer::addK);

  // The seats as at a table: 1 bottom, 2 right, 3 top, 4 left.
  for (int i = 0; i < 4; ++i) {
    // The node's index counts from 1 and its place in nodes_ from 0, so nodes_[1] is the node with
    // index 2 and the three extra rows.
    auto node = makeView<TestAiKPlayerNode>(i + 1);
    node->setName("aiKPlayer" + std::to_string(i + 1));
    nodes_[static_cast<std::size_t>(i)] = node;
  }
  const float middleX = screen.width / 2.0f;
  const auto width = [](const std::shared_ptr<TestAiKPlayerNode>& n) { return n->getContentSize().width; };
  const auto height = [](const std::shared_ptr<TestAiKPlayerNode>& n) { return n->getContentSize().height; };
  // The sizes used below were set in each node's init, from its rows.
  place(nodes_[0], middleX - width(nodes_[0]) / 2.0f, 10.0f, {0.0f, 0.0f}, 2);
  // The right seat stands low, under the column of switches.
  place(nodes_[1], screen.width - width(nodes_[1]) - 10.0f, 10.0f, {0.0f, 0.0f}, 2);
  place(nodes_[2], middleX - width(nodes_[2]) / 2.0f, screen.height - 190.0f - height(nodes_[2]), {0.0f, 0.0f}, 2);
  place(nodes_[3], 10.0f, (screen.height - 160.0f - height(nodes_[3])) / 2.0f, {0.0f, 0.0f}, 2);

  // The switches stand in a column at the right edge under the close button, one switch's
  // height and a gap apart.
  const float switchTop = screen.height - 80.0f;
  // Returns the centre of a switch, since they are anchored at half height. With a height of 36
  // and a top of 640 the centres lie at 622, 582 and 542.
  const auto switchY = [switchTop](const std::shared_ptr<TestSwitchNode>& s, int index) {
    const float h = s->getContentSize().height;
    return switchTop - h / 2.0f - static_cast<float>(index) * (h + kSwitchGap);
  };
  auto discard = newSwitchButtonEx("显示出牌Toast ", getValue(kShowDiscardLevelToast).truthy());
  discard->setName("discardToastSwitch");
  place(discard, screen.width - 10.0f - discard->getContentSize().width, switchY(discard, 0), {0.0f, 0.5f}, 2);
  // The toast switches write straight to the settings and start from the same keys, so they keep
  // no state here and need no pointer to the layer.
  discard->getSwitchButton()->setChangeValueListener(
      [](RZSwitchButton& s) { setValue(kShowDiscardLevelToast, s.getOn()); });
  auto draw = newSwitchButtonEx("显示摸牌Toast ", getValue(kShowDrawLevelToast).truthy());
  draw->setName("drawToastSwitch");
  place(draw, screen.width - 10.0f - draw->getContentSize().width, switchY(draw, 1), {0.0f, 0.5f}, 2);
  draw->getSwitchButton()->setChangeValueListener([](RZSwitchButton& s) { setValue(kShowDrawLevelToast, s.getOn()); });

  // Starts off, matching the hidden cover and the computed sets that init ends with.
  lookSwitch_ = newSwitchButtonEx("查看当前参数", false);
  lookSwitch_->setName("lookSwitch");
  place(lookSwitch_, screen.width - 10.0f - lookSwitch_->getContentSize().width, switchY(lookSwitch_, 2), {0.0f, 0.5f},
        20);
  // The layer holds the switch and the switch holds the listener, so the listener keeps only a
  // weak pointer; a strong one would close a cycle.
  std::weak_ptr<TestAiKLayer> weak = selfAs<TestAiKLayer>();
  lookSwitch_->getSwitchButton()->setChangeValueListener([weak](RZSwitchButton& s) {
    if (auto self = weak.lock()) self->lookOnChanged(s.getOn());
  });

  // Above everything but the hall picker and the switch that lifts it.
  auto yellow = eng::LayerColor::create({255, 255, 0, 20}, screen.width, screen.height);
  // A button the size of the screen, tinted faintly so the sets stay readable. While visible it
  // answers a tap with a toast instead of letting it reach the controls below.
  cover_ = RZButton::createWithNode(screen, yellow);
  cover_->setName("lookCover");
  cover_->setVisible(false);
  cover_->setClickedListener([](RZButton&) { toast(kCoverToast); });
  place(cover_, screen.width / 2.0f, screen.height / 2.0f, {0.5f, 0.5f}, 10);
  // Must come last: it fills the seat nodes and reads the picker, both created above.
  useConfig();
}

void TestAiKLayer::showK(double k) { kLabel_->setString(kText(k)); }

void TestAiKLayer::stepK(double delta) {
  AiKParamsManager& mgr = AiKParamsManager::getInstance();
  // K stays within kMinK and kMaxK; a step at the limit leaves it there, yet the rest of the
  // method still runs.
  const double k = std::clamp(mgr.getK() + delta, kMinK, kMaxK);
  mgr.setK(k);
  showK(k);
  // A fixed K kept in the settings is removed once the tester steps K by hand, and a toast tells
  // of it. This happens before useConfig, so the new sets are computed with the key already
  // absent.
  if (!getValue(kAkTestK).isAbsent()) {
    setValue(kAkTestK, Value::absent());
    if (delta > 0) toast(kClearedFixedK, 5.0);
    else toast(kClearedFixedK);
  }
  useConfig();
}

void TestAiKLayer::addK() { stepK(1); }

void TestAiKLayer::minusK() { stepK(-1); }

void TestAiKLayer::useConfig() {
  static std::mt19937_64 rng{std::random_device{}()};
  // The lower bound of 1 keeps the range of the distribution valid even if the clock returns 0 or
  // less.
  const std::int64_t now = std::max<std::int64_t>(1, RZTime::GetCurrentTime());
  // A new seed is drawn on every call, so two calls with the same hall and K can give different
  // sets.
  const std::int64_t seed = std::uniform_int_distribution<std::int64_t>(1, now)(rng);
  // Text that is not a number counts as hall 0. The lookup below then decides whether there is a
  // room.
  const auto hallId = static_cast<std::int64_t>(Value(hallPicker_->getText()).toNumber().value_or(0));
  const RoomDataPtr room = gMgr().getRoomManager().getMinRoomWithHallId(hallId);
  // Without a room the nodes keep their former texts and visibility.
  if (!room) {
    toast(kNoRoom);
    return;
  }
  // useSeatData may have hidden seats the table lacked; here they come back.
  for (const auto& node : nodes_) node->setVisible(true);
  const HandAiParams params =
      AiKParamsManager::getInstance().newAiParams(seed, hallId, static_cast<int>(room->playerCount));
  // Bounded by both lengths, so a list with fewer than four sets is not read past its end.
  for (std::size_t i = 0; i < nodes_.size() && i < params.aiParamsList.size(); ++i) {
    nodes_[i]->setParamsValue(params.aiParamsList[i]);
  }
}

void TestAiKLayer::useSeatData(SeatData& seat) {
  std::array<std::optional<Value>, 4> records;
  // The order matches nodes_: bottom, right, top, left. A direction without a player leaves its
  // record empty.
  const int directions[] = {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex};
  for (std::size_t i = 0; i < 4; ++i) {
    if (auto uid = seat.getUidWithDirection(directions[i])) records[i] = seat.getAiParamsDataWithUid(*uid);
  }
  // With nobody on the right, the top player's set moves there, to the node that has the three
  // extra rows. A table with just bottom and top thus fills nodes_[0] and nodes_[1] and hides the
  // other two.
  if (!records[1]) {
    records[1] = records[2];
    records[2].reset();
  }
  // A seat the table does not have shows nothing: the sets it held are the engine's, not the table's.
  for (std::size_t i = 0; i < 4; ++i) {
    nodes_[i]->setVisible(records[i].has_value());
    if (records[i]) nodes_[i]->setParamsValue(*records[i]);
  }
  // The picker follows the table's hall, and its text is what useConfig reads. After the look
  // switch goes off, the sets are therefore computed for that hall rather than for the one picked
  // before.
  if (const excel::RoomRow* room = seat.getRoomData()) {
    hallPicker_->setText(Value(room->hallId));
    hallPicker_->updateNameWithId(Value(room->hallId));
  }
}

void TestAiKLayer::lookOnChanged(bool on) {
  // Switching off lifts the cover and replaces the table's sets with computed ones.
  if (!on) {
    cover_->setVisible(false);
    useConfig();
    return;
  }
  const auto& seat = gMgr().getSeatManager().getSeatData();
  // With no table to look at, the cover stays down and the switch goes back to off, so it doesn't
  // claim a mode that was not entered.
  if (!seat) {
    toast(kNoTable);
    lookSwitch_->getSwitchButton()->setOn(false);
    return;
  }
  cover_->setVisible(true);
  useSeatData(*seat);
}

// ---- the dump

Value TestAiConfigLayer::getTodayValue(std::string_view key, const Value& def) {
  return gTodayMgr()->getValueForKey(key, def);
}

namespace {

// These overloads let composeText mix records, optionals, numbers and flags in one list of
// strings. An empty optional reads "nil".
std::string t(const Value& v) { return v.toString(); }
template <class T>
std::string t(const std::optional<T>& v) {
  return v ? Value(*v).toString() : "nil";
}
std::string t(double v) { return Value(v).toString(); }
std::string t(std::int64_t v) { return Value(v).toString(); }
std::string t(bool v) { return v ? "true" : "false"; }

std::string date(const std::optional<std::int64_t>& time) {
  // A time that is not known is formatted as time 0, not as "nil", so a date at the very start of
  // the epoch means there was none.
  return RZTime::GetTimeString("%Y-%m-%d %H:%M", time.value_or(0));
}

std::string weight(const std::optional<DealIdWeights>& weights, std::int64_t id) {
  // "nil" stands for two cases, no weights at all and weights without this id. A weight of 0 that
  // is present is shown as a number.
  if (!weights) return "nil";
  const auto it = weights->find(id);
  return it == weights->end() ? "nil" : Value(it->second).toString();
}

// Understands only "%s" and copies every other character, a lone percent sign included. Missing
// values become empty and surplus ones are dropped: "a=%s, b=%s" with the single value 1 gives
// "a=1, b=". Inserted values are not scanned again, so a "%s" inside one stays as it is.
std::string format(std::string pattern, const std::vector<std::string>& values) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's') {
      out += next < values.size() ? values[next] : "";
      ++next;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace

std::string TestAiConfigLayer::composeText() {
  AiKParamsManager& m = AiKParamsManager::getInstance();
  const Value& last = m.getLastAiParams();
  const std::optional<DealIdWeights> qk = m.getQkDealIdWeight();
  const auto robot = m.getRobotDealIdWeight();
  const auto player = m.getPlayerDealIdWeight();
  // Values are matched to the placeholders by position alone, so a label and its value must be
  // moved together. The empty strings become blank lines between the groups. The "k" near the end
  // comes from the last set of parameters and can differ from the manager's current K further up.
  const std::vector<std::string> lines = {
      format("当前时间：%s    注册时间：%s    登录时间：%s",
             {date(RZTime::GetCurrentTime()), date(m.getRegisterTime()), date(m.getLastLoginTime())}),
      format("首次充值时间：%s    最后充值时间：%s    最后结算时间：%s",
             {date(m.getFirstChargeTime()), date(m.getLastChargeTime()), date(m.getLastGameTime())}),
      format(
          "是否充值过：%s    今天是否充值：%s    今天充值的次数：%s    今天充值的金额：%s",
          {t(m.isDidCharge()), t(m.isDidTodayCharge()), t(m.getTodayRealChargeTimes()), t(m.getTodayRealChargeRmb())}),
      format("第几天玩：%s    游戏总局数：%s    今天玩得局数：%s    升场后的局数:%s",
             {t(m.getRegisterDay()), t(m.getGameCount()), t(m.getTodayGameCount()), t(m.getDidUpRoomGameCount())}),
      "",
      format("今天 节奏相关：    金币、金豆变化量：%s    连赢局数：%s    累计赢的倍数：%s",
             {t(m.getTodayWinGold()), t(m.getTodayWins()), t(m.getTodayWinPoint())}),
      format("今天 真实数据：    金币、金豆变化量：%s    连赢局数：%s    连输局数：%s",
             {t(getTodayValue(kAkTodayRealWinGold, Value(0))), t(getTodayValue(kAkTodayRealWins, Value(0))),
              t(getTodayValue(kAkTodayRealLoses, Value(0)))}),
      "",
      format("k：%s    winZ：%s    loseY：%s    adjustX：%s    adjustX2：%s",
             {t(m.getK()), t(m.getWinZ()), t(m.getLoseY()), t(m.getAdjustX()), t(m.getAdjustX2())}),
      format("sk：%s    todayMinK：%s    todayMaxK：%s    qk：%s    nmax：%s",
             {t(m.getSK()), t(m.getTodayMinK()), t(m.getTodayMaxK()), t(m.getQk()), t(m.getTodayMaxN())}),
      "",
      format("qk控制 机器人发牌：不发牌=%s, A1=%s, A2=%s, A3=%s",
             {weight(qk, 0), weight(qk, 11), weight(qk, 12), weight(qk, 13)}),
      format("节奏控制 机器人发牌：不发牌=%s, A1=%s, A2=%s, A3=%s",
             {weight(robot, 0), weight(robot, 11), weight(robot, 12), weight(robot, 13)}),
      format("节奏控制 玩家发牌：不发牌=%s, A1=%s, A2=%s, A3=%s",
             {weight(player, 0), weight(player, 21), weight(player, 22), weight(player, 23)}),
      "",
      "最近一局牌状态：",
      format("K系数：%s    大厅ID：%s", {t(last["k"]), t(m.getHallId())}),
      format("玩家：控制发牌类型：%s    发牌的数量：%s", {t(last["playerDealId"]), t(last["playerDealCount"])}),
      format("机器人：控制发牌类型：%s    发牌的数量：%s    摸牌的概率：%s    自摸的概率：%s",
             {t(last["robotDealId"]), t(last["robotDealCount"]), t(last["robotDrawPro"]), t(last["robotDrawWinPro"])}),
  };
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
  text += "\n\n";
  const auto& seat = gMgr().getSeatManager().getSeatData();
  // Away from a table the dump ends here, without the players' part.
  if (!seat) return text;
  std::vector<std::string> players;
  // Empty places are skipped. Each player gets one line with uid, model id and the names of the
  // dealt tiles parted by spaces, or "不发牌" when none were dealt.
  for (const auto& p : seat->getPlayerCardsDataArr()) {
    if (!p) continue;
    std::string tiles;
    for (const auto& card : p->getDealCardDataArr()) tiles += (tiles.empty() ? "" : " ") + card.getName();
    players.push_back(std::to_string(p->getUid()) + ": 【模型id：" + t(p->getDealModelId()) + "】" +
                      (tiles.empty() ? std::string("不发牌") : tiles));
  }
  for (std::size_t i = 0; i < players.size(); ++i) text += (i ? "\n" : "") + players[i];
  return text;
}

void TestAiConfigLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  // The text is composed once, when the layer is built, so later changes show only after the panel
  // is opened again. Long lines have the screen width less 80 to wrap in.
  text_ = eng::Label::createWithSystemFont(composeText(), "Arial", 20.0f, {screen.width - 80.0f, 0.0f},
                                           eng::TextHAlignment::Left, eng::TextVAlignment::Top);
  text_->setTextColor({255, 255, 255, 255});
  text_->setName("aiConfigText");
  place(text_, screen.width / 2.0f, screen.height / 2.0f, {0.5f, 0.5f}, 2);
}

}  // namespace mj
