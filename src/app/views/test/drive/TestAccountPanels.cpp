/*
 * Implements debug panels that change or show the player's account data. The item panel turns each
 * button into a list of id and count rows, sends it through the bag manager and learns the result
 * from a bus message. The robot panel collects a round, city and rank, sends them as a game
 * request, and opens the binding list and the report viewer as its children. The device id panel
 * only writes a stored setting, while the report viewer listens on the bus and sends nothing.
 * Panels that use the bus register once their enter transition ends and unregister when their exit
 * starts.
 */
#include "app/views/test/drive/TestAccountPanels.h"

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/UserData.h"
#include "app/models/bag/BagManager.h"
#include "app/models/item/ItemManager.h"
#include "app/models/rankmatch/RankmatchManager.h"
#include "app/models/rankmatch/RankmatchRecords.h"
#include "app/models/user/UserManager.h"
#include "app/network/RequestBase.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Stores.h"
#include "app/views/test/TestItemTable.h"
#include "app/views/test/TestPickerLayer.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/ScrollView.h"

namespace mj {

namespace {

constexpr std::int64_t kPhoneCreditType = 73;
constexpr std::int64_t kPhysicalGoodsType = 100;
constexpr std::int64_t kGoldId = 101;
constexpr std::int64_t kBeanId = 901;

// Read afresh for each request, and 0 when the stored value gives no integer.
std::int64_t storedUid() { return getValue(kUid).asInt(0); }

// The title doubles as the node name, so a button can be looked up by its caption.
std::shared_ptr<RZButton> styled(const char* title, std::int64_t style = kA4GreenButton) {
  auto button = ButtonHelper::createButtonWithType(style, ButtonTitle(title));
  button->setName(title);
  return button;
}

// Opens a panel as a child of `owner`, above it (not on the alert stack).
void openChild(TestLayerBase& owner, const std::shared_ptr<TestLayerBase>& child) {
  owner.addChild(child, 100);
  child->show(false);
}

}  // namespace

// ---- items

Value TestAddItemsLayer::itemRows() {
  Value rows = Value::list();
  for (const ItemDataPtr& item : itemTableRows()) {
    if (item->getType() == kPhoneCreditType || item->getType() == kPhysicalGoodsType) continue;
    // enableComposite travels with the row because itemPickerDidChangeValue reads it when the row
    // is picked.
    rows.push(Value::map({{"id", item->getId()},
                          {"name", item->getName()},
                          {"type", item->getType()},
                          {"enableComposite", item->getEnableComposite()}}));
  }
  return rows;
}

void TestAddItemsLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  const auto self = selfAs<TestAddItemsLayer>();
  TestPickerParams params;
  params.title = "选择商品";
  params.inputWidth = 100.0f;
  // 101 is also the gold id, so the panel opens ready to grant 10000 gold.
  params.defaultText = "101";
  params.target = self;
  params.dataSource = itemRows();
  picker_ = TestPickerNode::create(std::move(params));
  picker_->setName("itemPicker");
  place(picker_, 60.0f, screen.height - 220.0f, {0.0f, 0.0f});
  count_ = place(newInput("物品数量", 150.0f, "10000"), 560.0f, screen.height - 220.0f, {0.0f, 0.0f});
  count_->setName("itemCount");

  struct Action {
    const char* title;
    void (TestAddItemsLayer::*handler)();
  };
  const Action actions[] = {{"确 定", &TestAddItemsLayer::confirmOnClicked},
                            {"清空金币", &TestAddItemsLayer::clearGoldOnClicked},
                            {"清空金豆", &TestAddItemsLayer::clearBeanOnClicked},
                            {"清空背包", &TestAddItemsLayer::clearBagOnClicked},
                            {"填满背包", &TestAddItemsLayer::fillBagOnClicked}};
  float x = 60.0f;
  for (const Action& a : actions) {
    auto button = place(styled(a.title), x, screen.height - 330.0f);
    onClick(*button, self, a.handler);
    // Each button's x follows from the width of the one before it: if the first is 160 wide, the
    // second goes to 60 + 160 + 40 = 260.
    x += button->getContentSize().width + 40.0f;
  }
}

void TestAddItemsLayer::onEnterTransitionFinish() {
  TestLayerBase::onEnterTransitionFinish();
  // The answer to a grant arrives as this message and not as a return value, so answers that come
  // before the enter transition ends or after the exit starts are not toasted here.
  regMsg(
      *this, [this](const MsgEvent& event) { handleAddItems(event); }, "responseAddItems");
}

void TestAddItemsLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  TestLayerBase::onExitTransitionStart();
}

void TestAddItemsLayer::itemPickerDidChangeValue(TestPickerNode&, const Value& row) {
  // An item without the composite flag resets the count to 1. The reset happens only on picking,
  // so another count can still be typed afterwards, and picking a composite item leaves the count
  // as it is.
  if (!row["enableComposite"].truthy()) count_->setText("1");
}

void TestAddItemsLayer::grant(const Value& rows) { gMgr().getBagManager().requestAddItems(storedUid(), rows); }

void TestAddItemsLayer::confirmOnClicked() {
  const auto id = Value(picker_->getText()).toNumber();
  const auto count = Value(count_->getText()).toNumber();
  // Only a zero or unreadable count is refused. A negative one passes and takes items away: id 101
  // with count -500 asks for 500 gold less.
  if (!id || *id <= 0 || !count || *count == 0) return;
  grant(Value::list({Value::map({{"id", Value(*id)}, {"count", Value(*count)}})}));
}

void TestAddItemsLayer::clearGoldOnClicked() {
  const auto gold = gMgr().getUserManager().getGold();
  if (!gold || *gold <= 0) return;
  // Clearing sends the negated balance, so 5000 gold becomes a row with count -5000. The balance
  // is the one held by the client, and an unknown or non-positive one has already returned above.
  grant(Value::list({Value::map({{"id", kGoldId}, {"count", -*gold}})}));
}

void TestAddItemsLayer::clearBeanOnClicked() {
  const std::int64_t bean = gMgr().getUserManager().getBean();
  if (bean <= 0) return;
  grant(Value::list({Value::map({{"id", kBeanId}, {"count", -bean}})}));
}

// Builds one row per bag entry with its count negated, so a stack of 7 is sent as -7. All rows go
// out in one request, which is an empty list when no bag data is loaded.
void TestAddItemsLayer::clearBagOnClicked() {
  Value rows = Value::list();
  if (const auto& bag = gMgr().getBagManager().getAllItemData()) {
    for (const auto& entry : *bag) {
      if (!entry) continue;
      Value row = Value::map({{"id", entry->getId()}, {"count", -entry->getCount()}});
      // The bid is copied only when the entry has one; otherwise the row carries just the item id
      // and count.
      if (entry->getBid()) row.set("bid", *entry->getBid());
      rows.push(std::move(row));
    }
  }
  grant(rows);
}

// Asks for one of each item the picker offers, so the types that itemRows leaves out are not
// requested here either.
void TestAddItemsLayer::fillBagOnClicked() {
  Value rows = Value::list();
  // The rows are held while they are walked (a loop over a temporary's list outlives it).
  const Value items = itemRows();
  for (const Value& item : items.items()) rows.push(Value::map({{"id", item["id"]}, {"count", 1}}));
  grant(rows);
}

void TestAddItemsLayer::handleAddItems(const MsgEvent& event) {
  toast("增减物品 Code=" + event.msg["code"].toString());
  // The bag is requested again whatever the code was, so the client's counts come from the server
  // and not from the amounts asked for.
  gMgr().getBagManager().requestBagInfo(storedUid());
}

// ---- robot binding

std::string TestUIDRobotLayer::startCity() {
  // Without user data the city is empty, and bindOnClicked then refuses to send until one is
  // typed.
  auto user = gMgr().getUserManager().getUserData();
  std::string city = user ? user->getArea() : std::string();
  if (city == "局域网" || city == "未知") city = "北京";
  return city;
}

void TestUIDRobotLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  const auto self = selfAs<TestUIDRobotLayer>();
  // y is the heading line of the current section. The controls are placed relative to it, and it
  // is lowered before each new section, so changing one step moves everything below.
  float y = screen.height - kTitleBand - 30.0f;
  place(newLabel("机器人信息", 30.0f, kTestWhite), 40.0f, y);
  auto binds = place(styled("获取绑定"), 260.0f, y);
  onClick(*binds, self, &TestUIDRobotLayer::openBindsOnClicked);
  auto report = place(styled("数据上报"), 420.0f, y);
  onClick(*report, self, &TestUIDRobotLayer::openReportOnClicked);

  y -= 70.0f;
  place(newLabel("机器人设置", 30.0f, kTestWhite), 40.0f, y);
  rank_ = place(newInput("目标名次 : ", 150.0f, ""), 60.0f, y - 60.0f, {0.0f, 0.5f});
  rank_->setName("robotRank");
  round_ = place(newInput("     场次ID : ", 150.0f, ""), 60.0f, y - 110.0f, {0.0f, 0.5f});
  round_->setName("robotRound");
  city_ = place(newInput("         城市 : ", 150.0f, startCity()), 60.0f, y - 160.0f, {0.0f, 0.5f});
  city_->setName("robotCity");
  auto bind = place(styled("确认绑定"), 420.0f, y - 110.0f);
  onClick(*bind, self, &TestUIDRobotLayer::bindOnClicked);

  y -= 230.0f;
  place(newLabel("活动时段选择", 30.0f, kTestWhite), 40.0f, y);
  place(newLabel("选择时间段：", 26.0f, kTestWhite), 60.0f, y - 60.0f);
  chosenRound_ = place(newLabel("", 22.0f, {255, 255, 0}), 230.0f, y - 60.0f);
  chosenRound_->setName("chosenRound");
  float x = 60.0f;
  RankmatchManager& rankmatch = gMgr().getRankmatchManager();
  if (const auto& models = rankmatch.getModelDataArr()) {
    for (const auto& model : *models) {
      if (!model) continue;
      const std::int64_t modelId = model->id;
      // A model whose rounds are not available gets no button, as its chooser would have nothing
      // to list.
      if (!rankmatch.getRoundDataArrWithModelId(modelId)) continue;
      auto button = place(styled(std::to_string(modelId).c_str(), kA4YellowButton), x, y - 140.0f);
      // The layer keeps its buttons in modelButtons_, so a strong pointer in the listener would
      // make a cycle that keeps both alive.
      std::weak_ptr<TestUIDRobotLayer> weak = self;
      button->setClickedListener([weak, modelId](RZButton&) {
        if (auto s = weak.lock()) s->modelOnClicked(modelId);
      });
      modelButtons_.push_back(button);
      x += button->getContentSize().width + 20.0f;
    }
  }
}

// Checks round, city and rank in that order and toasts only the first one that is empty. The
// fields are sent as the text typed, with no check that the rank is a number.
void TestUIDRobotLayer::bindOnClicked() {
  const std::string roundId = round_->getText();
  const std::string city = city_->getText();
  const std::string rank = rank_->getText();
  if (roundId.empty()) return toast("场次ID不能为空");
  if (city.empty()) return toast("城市不能为空");
  if (rank.empty()) return toast("目标名次不能为空");
  sendGameRequest(selfAs<TestUIDRobotLayer>(), "rankmatch_bind_robot",
                  Value::map({{"uid", storedUid()}, {"roundId", roundId}, {"city", city}, {"rank", rank}}),
                  &TestUIDRobotLayer::handleBind);
}

void TestUIDRobotLayer::handleBind(RequestBase& answered) {
  toast(answered.getCode() == 200 ? "绑定成功，请获取绑定去查看" : "绑定失败");
}

void TestUIDRobotLayer::openBindsOnClicked() {
  openChild(*this, makeView<TestBindRobotInfoLayer>(Value::map({{"name", "机器人绑定信息"}})));
}

void TestUIDRobotLayer::openReportOnClicked() {
  openChild(*this, makeView<TestUpdateRankmatchInfo>(Value::map({{"name", "数据上报"}})));
}

// Copies the model's rounds into picker rows and opens a chooser over the panel. The chosen id
// ends up in the round input, which is where bindOnClicked reads it, so picking a round binds
// nothing by itself.
void TestUIDRobotLayer::modelOnClicked(std::int64_t modelId) {
  Value rows = Value::list();
  if (const auto rounds = gMgr().getRankmatchManager().getRoundDataArrWithModelId(modelId)) {
    for (const auto& round : *rounds) {
      if (!round) continue;
      Value row = Value::map({{"id", round->id}});
      // Date and title are optional in a round, and a missing one is left out of the row.
      if (round->date) row.set("date", *round->date);
      if (round->title) row.set("title", *round->title);
      rows.push(std::move(row));
    }
  }
  auto chooser = TestPickerLayer::create(Value::map({{"dataSource", rows}}));
  addChild(chooser, 100);
  std::weak_ptr<TestUIDRobotLayer> weak = selfAs<TestUIDRobotLayer>();
  chooser->setCallBack([weak](TestLayerBase& layer, const Value& row) {
    // If the panel has gone, its fields are skipped, but the chooser below is still closed.
    if (auto self = weak.lock()) {
      self->chosenRound_->setString(row["id"].toString() + "\n" + row["date"].toString() + "\n" +
                                    row["title"].toString());
      self->round_->setText(row["id"].toString());
    }
    // The chooser is removed a moment later because it is still running this callback; removing it
    // here could destroy it in the middle of its own call. The weak pointer keeps the delayed
    // action from holding the chooser alive.
    std::weak_ptr<eng::Node> chosen = std::static_pointer_cast<eng::Node>(layer.shared_from_this());
    performWithDelay(
        layer,
        [chosen] {
          if (auto node = chosen.lock()) node->removeFromParent();
        },
        0.05);
  });
}

std::string TestUIDRobotLayer::getChosenRoundText() const { return chosenRound_->getString(); }

// ---- binding list

void TestBindRobotInfoLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  place(newLabel("机器人绑定信息", 30.0f, kTestWhite), screen.width / 2.0f, screen.height - kTitleBand / 2.0f,
        {0.5f, 0.5f});
  sendGameRequest(selfAs<TestBindRobotInfoLayer>(), "rankmatch_get_bind", Value::map({{"uid", storedUid()}}),
                  &TestBindRobotInfoLayer::handleBinds);
}

void TestBindRobotInfoLayer::handleBinds(RequestBase& answered) {
  // Any code but 200 passes an absent value, so a failed request shows the same text as an account
  // with no bindings.
  showBinds(answered.getCode() == 200 ? answered.getResponseModel()["binds"] : Value());
}

// A missing round or rank reads "未知", while a missing robot uid gets a text of its own, since a
// binding has none before its round starts.
std::string TestBindRobotInfoLayer::bindText(const Value& bind) {
  const auto orUnknown = [](const Value& v) { return v.isAbsent() ? std::string("未知") : v.toString(); };
  const Value& robot = bind["robotUid"];
  return "场次ID = " + orUnknown(bind["roundId"]) + "    排名 = " + orUnknown(bind["rank"]) +
         "    机器人UID = " + (robot.isAbsent() ? std::string("未开始时，机器人UID为空") : robot.toString());
}

void TestBindRobotInfoLayer::showBinds(const Value& binds) {
  const eng::Size screen = screenSize();
  // Both earlier results are removed and reset first, so this can run again without leaving an old
  // list or message underneath.
  if (list_) list_->removeFromParent();
  if (empty_) empty_->removeFromParent();
  list_.reset();
  empty_.reset();
  if (!binds.isList() || binds.empty()) {
    empty_ = place(newLabel("没有查询到绑定信息", 30.0f, kTestWhite), screen.width / 2.0f, screen.height / 2.0f,
                   {0.5f, 0.5f});
    empty_->setName("noBinds");
    return;
  }
  const float width = screen.width - 80.0f;
  // The container is never lower than the view. Four rows need 4 * 60 = 240 and get 540, while
  // twelve rows get 720.
  const float inner = std::max(kViewHeight, kRowHeight * static_cast<float>(binds.size()));
  list_ = eng::ScrollView::create({width, kViewHeight});
  list_->setName("bindList");
  list_->setDirection(eng::ScrollDirection::Vertical);
  list_->setContainerSize({width, inner});
  for (std::size_t i = 0; i < binds.size(); ++i) {
    auto row = newLabel(bindText(binds[i]), 26.0f, kTestWhite);
    row->setName("bindRow");
    // y grows upwards, so rows are counted down from the container's top and centred in their
    // bands: with a height of 720 the first sits at 690 and the second at 630.
    row->setPosition(10.0f, inner - kRowHeight * (static_cast<float>(i) + 0.5f));
    list_->addToContainer(row, 1);
  }
  // Starts the list at its first row: a 720 high container in the 540 view is shifted by -180, and
  // one that just fits by 0.
  list_->setContentOffset({0.0f, kViewHeight - inner});
  place(list_, 40.0f, 20.0f, {0.0f, 0.0f});
}

// ---- test device id

void TestUuidBindLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  const Value stored = getValue(kTestUuid);
  // A stored value that is not a string is shown as an empty input.
  input_ = place(newInput("newUid", 500.0f, stored.isString() ? stored.str() : std::string()), 60.0f,
                 screen.height / 2.0f + 40.0f, {0.0f, 0.5f});
  input_->setName("testUuid");
  auto confirm = place(styled("确认修改"), 60.0f, screen.height / 2.0f - 40.0f);
  onClick(*confirm, selfAs<TestUuidBindLayer>(), &TestUuidBindLayer::confirmOnClicked);
}

void TestUuidBindLayer::confirmOnClicked() {
  const std::string text = input_->getText();
  // Confirming an empty input stores an absent value, which clears the test id instead of keeping
  // an empty string.
  setValue(kTestUuid, text.empty() ? Value() : Value(text));
  if (const auto& store = gUserDefaultMgr()) store->delaySave();
}

// ---- ranked-match report viewer

void TestUpdateRankmatchInfo::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  place(newLabel("数据上报", 30.0f, kTestWhite), screen.width / 2.0f, screen.height - kTitleBand / 2.0f, {0.5f, 0.5f});
  auto user = gMgr().getUserManager().getUserData();
  const Value level = user ? Value(user->getLevel()) : Value();
  const Value nickname = user ? Value(user->getNickname()) : Value();
  for (int i = 0; i < kLines; ++i) {
    lines_[i] = place(newLabel("", 28.0f, kTestWhite), 80.0f, screen.height - 150.0f - 60.0f * static_cast<float>(i));
    lines_[i]->setName("reportLine" + std::to_string(i));
    // Level and nickname are filled from the user data on opening, if there is any. The other
    // lines show just their caption until a report brings a value.
    setLine(static_cast<Line>(i), i == kLevel ? level : i == kNickName ? nickname : Value());
  }
}

void TestUpdateRankmatchInfo::setLine(Line line, const Value& value) {
  // The captions are indexed by Line, so their order must match the enum; a new line needs an
  // entry in both.
  static constexpr const char* kCaptions[kLines] = {
      "场次ID = ", "排名 = ", "奖杯 = ", "json = ", "level = ", "nickName = "};
  lines_[line]->setString(std::string(kCaptions[line]) + value.toString());
}

std::string TestUpdateRankmatchInfo::lineText(Line line) const { return lines_[line]->getString(); }

void TestUpdateRankmatchInfo::onEnterTransitionFinish() {
  TestLayerBase::onEnterTransitionFinish();
  regMsg(
      *this, [this](const MsgEvent& event) { handleReport(event.msg); }, kEvent);
}

void TestUpdateRankmatchInfo::onExitTransitionStart() {
  unregAllMsg(*this);
  TestLayerBase::onExitTransitionStart();
}

// Round, rank and value are read from the nested data map, but level, nickName and json from the
// report itself. Only the fields present are written, so a line keeps its last value when a later
// report omits it: a report with just a rank changes the rank line alone.
void TestUpdateRankmatchInfo::handleReport(const Value& report) {
  toast("数据上报了！！！！！！！！！");
  if (const Value& data = report["data"]; data.isMap()) {
    if (data.has("roundId")) setLine(kRound, data["roundId"]);
    if (data.has("rank")) setLine(kRank, data["rank"]);
    if (data.has("value")) setLine(kValue, data["value"]);
  }
  if (report.has("level")) setLine(kLevel, report["level"]);
  if (report.has("nickName")) setLine(kNickName, report["nickName"]);
  if (report.has("json")) setLine(kJson, report["json"]);
}

}  // namespace mj
