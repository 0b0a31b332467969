/*
 * Builds the panels that check, force and display the trigger state of the gift packages. Two of
 * them step through a package list with index_, a 1-based position that front and next move
 * without bounds and currentPackageId wraps into the list; each step ends in reloadData, which
 * brings the widgets into line with the chosen package. The trigger panel also reloads when an
 * answer arrives, as a message for a trigger or a callback for a clear. The third panel only
 * reads: init builds three columns of label and value pairs and draws them.
 */
#include "app/views/test/package/TestPackageTriggerPanels.h"

#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/package/PackageConditionHelper.h"
#include "app/models/package/PackageDayBits.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageStorageHelper.h"
#include "app/models/relief/ReliefManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/RequestBase.h"
#include "app/uikit/UiKit.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

namespace mj {

namespace testpackage {

Value packageList() {
  Value list = Value::list();
  for (const excel::TriggerPackageRow& row : gMgr().getPackageManager().getTriggerPackageConfig().rows()) {
    list.push(Value::map({{"id", row.id}, {"name", row.title}}));
  }
  return list;
}

// Turns a 1-based position of any size into a 0-based index. C++ keeps the dividend's sign in %,
// so n is added before the second %: with 5 packages position 0 gives -1, then 4, the last one,
// and position 6 gives 0, the first. For an empty list the 0 is no valid index, so callers test
// for emptiness first.
std::size_t wrappedIndex(std::int64_t position, std::size_t count) {
  if (count == 0) return 0;
  const auto n = static_cast<std::int64_t>(count);
  return static_cast<std::size_t>((((position - 1) % n) + n) % n);
}

std::vector<int> dayBits(std::int64_t mask) { return splitPackageDayBits(mask); }

std::string dayBitsText(std::int64_t mask, const std::string& separator) {
  std::string text;
  for (int bit : dayBits(mask)) {
    // The separator goes in only once there is text before it: the bits 1, 0, 1 give "1, 0, 1"
    // with ", " and "101" with an empty separator.
    if (!text.empty()) text += separator;
    text += bit ? "1" : "0";
  }
  return text;
}

// Makes a picker row of each test entry: "data" is the entry the trigger request is built from,
// "name" lists the goods and "id" is a text key. Gids 3 and 7 with price 6 and level 2 give the id
// "3, 7;6;2". A choice is found again by this id, so of two entries with equal ids the first is
// selected.
Value testParamEntries(std::int64_t pid) {
  Value entries = Value::list();
  const std::optional<Value> source = gMgr().getPackageManager().getPackageHelper(pid).getTestPickerDataSource();
  if (!source || !source->isList()) return entries;
  GoodsManager& goods = gMgr().getGoodsManager();
  for (const Value& entry : source->items()) {
    std::string names;
    std::string ids;
    for (const Value& gid : entry["gids"].items()) {
      if (!ids.empty()) ids += ", ";
      ids += gid.toString();
      // The id takes in a gid of any type, the name just numeric ones with a goods record, so
      // there can be fewer names than ids.
      if (!gid.isNumber()) continue;
      if (const GoodsDataPtr record = goods.getGoodsWithId(gid.asInt())) {
        if (!names.empty()) names += ", ";
        names += record->getName();
      }
    }
    if (entry.has("price")) ids += ";" + entry["price"].toString();
    if (entry.has("level")) ids += ";" + entry["level"].toString();
    entries.push(Value::map({{"data", entry}, {"name", names}, {"id", ids}}));
  }
  return entries;
}

}  // namespace testpackage

namespace {

std::int64_t storedUid() { return getValue(kUid).asInt(0); }

// A button of the top row, named by its title.
std::shared_ptr<RZButton> rowButton(const char* title, eng::Color3B colour = kTestWhite) {
  auto button = TestLayerBase::newButton(title, 32.0f, colour);
  button->setName(title);
  return button;
}

// A default argument is not part of a function's type, so this wrapper gives placeButtonRow a
// function of the title alone.
std::shared_ptr<RZButton> plainRowButton(const char* title) { return rowButton(title); }

// The gap after each button of the top row, and where the row starts: after the picker.
constexpr float kButtonGap = 30.0f;
float firstButtonX(const TestPickerNode& picker) { return 40.0f + picker.getContentSize().width + 40.0f; }

// The package picker of a panel over `list`, starting at its first package.
std::shared_ptr<TestPickerNode> packagePicker(const Value& list, std::weak_ptr<ViewTarget> target) {
  TestPickerParams params;
  params.title = "礼包";
  params.inputWidth = 100.0f;
  params.column = 6;
  params.defaultText = list.empty() ? std::string() : list[0]["id"].toString();
  params.target = std::move(target);
  params.dataSource = list;
  auto picker = TestPickerNode::create(std::move(params));
  picker->setName("packagePicker");
  return picker;
}

constexpr eng::Color3B kRed{230, 40, 40};

}  // namespace

// ---- the report list

void TestPackageReportList::init() {
  setContentSize(size_);
  auto white = eng::LayerColor::create({255, 255, 255, 255}, size_.width, size_.height);
  white->setName("reportBackdrop");
  addChild(white, 0);
  grid_ = GridViewLayer::create();
  grid_->setName("reportGrid");
  grid_->setTarget(selfAs<TestPackageReportList>());
  grid_->setColumn(1);
  grid_->setIsFillTopDown(true);
  grid_->setAutoEnableScroll(true);
  grid_->setOnceUpdateCellCount(-1);
  grid_->setCellSize({size_.width, kRowHeight});
  grid_->setSize(size_);
  addChild(grid_, 1);
}

void TestPackageReportList::setLines(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  // lines_ and the cell count are both in place before the reload, as gridCellAtIndex reads
  // lines_.
  grid_->setCellNumber(static_cast<int>(lines_.size()));
  grid_->reloadView();
}

std::shared_ptr<eng::Node> TestPackageReportList::gridCellAtIndex(GridViewLayer&, int index) {
  auto cell = eng::Node::create();
  cell->setContentSize({size_.width, kRowHeight});
  // Grid indices start at 1, so cell 1 shows lines_[0]; an index outside the lines gets an empty
  // cell of full size instead of a read past the vector.
  if (index < 1 || static_cast<std::size_t>(index) > lines_.size()) return cell;
  auto label = TestLayerBase::newLabel(lines_[static_cast<std::size_t>(index - 1)], 22.0f, kTestBlack);
  label->setName("reportLine");
  label->setDimensions(size_.width - 20.0f, 0.0f);
  label->setHorizontalAlignment(eng::TextHAlignment::Left);
  label->setAnchorPoint({0.0f, 0.5f});
  label->setPosition(10.0f, kRowHeight / 2.0f);
  cell->addChild(label);
  return cell;
}

// ---- the condition check

void TestPackageCheckAnyoneConditionLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  // The order matters: the picker is built from list_, the button row starts at a place derived
  // from the picker's width, and reloadData at the end writes to both picker_ and report_.
  list_ = testpackage::packageList();
  const eng::Size screen = screenSize();
  const auto self = selfAs<TestPackageCheckAnyoneConditionLayer>();
  const float rowY = screen.height - kTitleBand - 20.0f;

  picker_ = place(packagePicker(list_, self), 40.0f, rowY - TestInputNode::kHeight / 2.0f, {0.0f, 0.0f}, 2);

  placeButtonRow(self,
                 {{"上一个", &TestPackageCheckAnyoneConditionLayer::frontOnClicked},
                  {"下一个", &TestPackageCheckAnyoneConditionLayer::nextOnClicked},
                  {"执行", &TestPackageCheckAnyoneConditionLayer::actionOnClicked},
                  {"自动", &TestPackageCheckAnyoneConditionLayer::autoOnClicked},
                  {"停止", &TestPackageCheckAnyoneConditionLayer::stopOnClicked}},
                 firstButtonX(*picker_), rowY, kButtonGap, plainRowButton, 2);

  report_ = makeView<TestPackageReportList>(eng::Size{screen.width, screen.height - 120.0f});
  report_->setName("checkReport");
  place(report_, 0.0f, 0.0f, {0.0f, 0.0f}, 1);
  reloadData();
}

std::int64_t TestPackageCheckAnyoneConditionLayer::currentPackageId() const {
  if (list_.empty()) return 0;
  return list_[testpackage::wrappedIndex(index_, list_.size())]["id"].asInt(0);
}

void TestPackageCheckAnyoneConditionLayer::reloadData() {
  if (list_.empty()) {
    report_->setLines({});
    return;
  }
  const std::int64_t pid = currentPackageId();
  picker_->setText(pid);
  // The check runs anew on each reload, so 执行, which just reloads, tests the same package against
  // the conditions as they are now.
  const PackageTriggerCheck check = gMgr().getPackageManager().getPackageHelper(pid).checkTriggerConditions();
  report_->setLines(check.lines);
}

void TestPackageCheckAnyoneConditionLayer::frontOnClicked() {
  --index_;
  reloadData();
}

void TestPackageCheckAnyoneConditionLayer::nextOnClicked() {
  ++index_;
  reloadData();
}

void TestPackageCheckAnyoneConditionLayer::actionOnClicked() { reloadData(); }

void TestPackageCheckAnyoneConditionLayer::autoOnClicked() {
  auto_ = true;
  // Drops a step still pending from an earlier press, so pressing 自动 twice leaves one chain of
  // steps and not two side by side. The first step is taken at once, later ones after kAutoSeconds
  // each.
  stopActionByTag(kAutoTag);
  nextOnClicked();
  scheduleAuto();
}

// Plans a single step, which plans the next one when it runs, until auto_ is false or the panel is
// gone. The weak pointer keeps a pending action from holding the panel alive, and the tag lets
// stopActionByTag find it.
void TestPackageCheckAnyoneConditionLayer::scheduleAuto() {
  std::weak_ptr<TestPackageCheckAnyoneConditionLayer> weak = selfAs<TestPackageCheckAnyoneConditionLayer>();
  auto action = performWithDelay(
      *this,
      [weak] {
        auto self = weak.lock();
        if (!self || !self->auto_) return;
        self->nextOnClicked();
        self->scheduleAuto();
      },
      kAutoSeconds);
  if (action) action->setTag(kAutoTag);
}

void TestPackageCheckAnyoneConditionLayer::stopOnClicked() {
  auto_ = false;
  stopActionByTag(kAutoTag);
}

void TestPackageCheckAnyoneConditionLayer::itemPickerDidChangeValue(TestPickerNode&, const Value& row) {
  for (std::size_t i = 0; i < list_.size(); ++i) {
    if (list_[i]["id"] == TestPickerNode::getDataId(row)) {
      // index_ is 1-based, hence the + 1. This also replaces whatever count earlier steps had run
      // up, and auto mode goes on from here. An id not in the list changes nothing.
      index_ = static_cast<std::int64_t>(i) + 1;
      reloadData();
      return;
    }
  }
}

// ---- the forced trigger

void TestPackageTriggerAnyoneLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const Value all = testpackage::packageList();
  for (const Value& row : all.items()) {
    // Packages without a test entry are left out, since the trigger button would have no
    // parameters to send for them.
    if (!testpackage::testParamEntries(row["id"].asInt(0)).empty()) list_.push(row);
  }
  const eng::Size screen = screenSize();
  const auto self = selfAs<TestPackageTriggerAnyoneLayer>();
  const float rowY = screen.height - kTitleBand - 20.0f;

  picker_ = place(packagePicker(list_, self), 40.0f, rowY - TestInputNode::kHeight / 2.0f, {0.0f, 0.0f}, 2);

  float x = placeButtonRow(self,
                           {{"上一个", &TestPackageTriggerAnyoneLayer::frontOnClicked},
                            {"下一个", &TestPackageTriggerAnyoneLayer::nextOnClicked}},
                           firstButtonX(*picker_), rowY, kButtonGap, plainRowButton, 2);
  // The panel holds its buttons, so their listeners hold it weakly; a strong capture would be a
  // cycle that keeps the panel alive.
  std::weak_ptr<TestPackageTriggerAnyoneLayer> weak = self;
  auto trigger = place(rowButton("触发"), x, rowY, {0.0f, 0.5f}, 2);
  trigger->setClickedListener([weak](RZButton&) {
    if (auto panel = weak.lock()) panel->actionOnClicked();
  });
  x += trigger->getContentSize().width + kButtonGap;
  clear_ = place(rowButton("清除", kRed), x, rowY, {0.0f, 0.5f}, 2);
  clear_->setClickedListener([weak](RZButton&) {
    if (auto panel = weak.lock()) panel->clearOnClicked();
  });
  // Hidden until reloadData finds stored info for the package; with an empty list reloadData
  // returns early and the button stays hidden.
  clear_->setVisible(false);
  if (list_.empty()) {
    place(newLabel("没有可以触发的礼包", 26.0f, kTestWhite), screen.width / 2.0f, screen.height / 2.0f, {0.5f, 0.5f}, 2)
        ->setName("noPackages");
  }
  reloadData();
}

void TestPackageTriggerAnyoneLayer::onEnterTransitionFinish() {
  TestLayerBase::onEnterTransitionFinish();
  // The callback captures a bare this, so it must not outlive the panel; onExitTransitionStart
  // takes it off again.
  regMsg(
      *this, [this](const MsgEvent& event) { handleTriggerResult(event.msg); }, "responsePackageTrigger");
}

void TestPackageTriggerAnyoneLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  TestLayerBase::onExitTransitionStart();
}

std::int64_t TestPackageTriggerAnyoneLayer::currentPackageId() const {
  if (list_.empty()) return 0;
  return list_[testpackage::wrappedIndex(index_, list_.size())]["id"].asInt(0);
}

void TestPackageTriggerAnyoneLayer::reloadData() {
  if (list_.empty()) return;
  const std::int64_t pid = currentPackageId();
  picker_->setText(pid);
  // The parameter picker is rebuilt only for another package: after a trigger or a clear of the
  // same one the chosen entry stays selected.
  if (pid != paramsPid_ || !paramsPicker_) resetParamsPicker();
  clear_->setVisible(packageStorageHelper().isExistStorageInfo(pid));
}

void TestPackageTriggerAnyoneLayer::resetParamsPicker() {
  if (paramsPicker_) paramsPicker_->removeFromParent();
  paramsPicker_.reset();
  // paramsPid_, entries_ and selected_ change together here, so actionOnClicked does not pair one
  // package's id with another's parameters.
  paramsPid_ = currentPackageId();
  entries_ = testpackage::testParamEntries(paramsPid_);
  selected_ = 0;
  const eng::Size screen = screenSize();
  TestPickerParams params;
  params.title = "参数";
  params.inputWidth = 300.0f;
  params.column = 2;
  params.defaultText = entries_.empty() ? std::string() : entries_[0]["id"].str();
  params.target = selfAs<TestPackageTriggerAnyoneLayer>();
  params.dataSource = entries_;
  paramsPicker_ = TestPickerNode::create(std::move(params));
  paramsPicker_->setName("paramsPicker");
  const float width = paramsPicker_->getContentSize().width;
  place(paramsPicker_, screen.width - width - 60.0f, screen.height / 2.0f - TestInputNode::kHeight / 2.0f, {0.0f, 0.0f},
        2);
}

void TestPackageTriggerAnyoneLayer::frontOnClicked() {
  --index_;
  reloadData();
}

void TestPackageTriggerAnyoneLayer::nextOnClicked() {
  ++index_;
  reloadData();
}

bool TestPackageTriggerAnyoneLayer::actionOnClicked() {
  if (entries_.empty() || selected_ >= entries_.size()) return false;
  Value data = entries_[selected_]["data"];
  if (!data.isMap()) data = Value::map();
  // The request is the chosen entry plus the package id: gids [3] and price 6 for package 5 go out
  // with pid 5 beside them. An entry that is no map sends pid alone. The result comes later,
  // through handleTriggerResult.
  data.set("pid", paramsPid_);
  return gMgr().getPackageManager().requestPackageTrigger(storedUid(), data);
}

bool TestPackageTriggerAnyoneLayer::clearOnClicked() {
  if (list_.empty()) return false;
  // The server is asked first; the locally stored info is left alone until handleClear sees a 200.
  return sendGameRequest(selfAs<TestPackageTriggerAnyoneLayer>(), kClearMessage,
                         Value::map({{"uid", storedUid()}, {"pid", currentPackageId()}}),
                         &TestPackageTriggerAnyoneLayer::handleClear);
}

void TestPackageTriggerAnyoneLayer::handleClear(RequestBase& answered) {
  if (answered.getCode() == 200) {
    toast("清除成功");
    // The id is read from the answered request, because another package may have been chosen while
    // it was under way; the current one is just the fallback. The removal comes before the reload,
    // which decides from the stored info whether the clear button shows.
    packageStorageHelper().removeStorageInfo(answered.getRequestModel()["pid"].asInt(currentPackageId()));
  } else {
    toast("清除失败");
  }
  reloadData();
}

void TestPackageTriggerAnyoneLayer::handleTriggerResult(const Value& event) {
  toast("触发礼包结果 Code=" + event["code"].toString());
  reloadData();
}

void TestPackageTriggerAnyoneLayer::itemPickerDidChangeValue(TestPickerNode& picker, const Value& row) {
  // Both pickers report here and are told apart by address. A parameter choice records just its
  // index, and returns even when nothing matches, so its id is not looked up among the package
  // ids.
  if (&picker == paramsPicker_.get()) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i]["id"] == TestPickerNode::getDataId(row)) {
        selected_ = i;
        return;
      }
    }
    return;
  }
  for (std::size_t i = 0; i < list_.size(); ++i) {
    if (list_[i]["id"] == TestPickerNode::getDataId(row)) {
      index_ = static_cast<std::int64_t>(i) + 1;
      reloadData();
      return;
    }
  }
}

// ---- the overview

namespace {

std::string yesNo(bool on) { return on ? "true" : "false"; }

std::string countText(const Value& v) { return v.isNumber() ? v.toString() : std::string("0"); }

std::string dateText(const Value& time) {
  const std::int64_t t = time.asInt(0);
  return t == 0 ? std::string("无") : RZTime::GetTimeString("%Y-%m-%d %H:%M", t);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> TestPackageShowParamsLayer::leftRows() {
  const PackageConditionHelper& c = packageConditionHelper();
  PackageManager& packages = gMgr().getPackageManager();
  std::vector<std::pair<std::string, std::string>> rows;
  rows.emplace_back("是否支付过: ", yesNo(c.isPayed()));
  rows.emplace_back("今天是否已支付过: ", yesNo(c.todayIsPayed()));
  rows.emplace_back("今天是否展示过牌局充值: ", yesNo(c.getIsTodayDidShowSeatRecharge()));
  // checkNetRelief is negated, since the label asks whether the relief is used up.
  rows.emplace_back("是否已领完救济: ", yesNo(!gMgr().getReliefManager().checkNetRelief()));
  rows.emplace_back("礼包分群ID: ", gMgr().getUserManager().getUserGroupId().toString());
  const Value& way = packages.getLoopPackageGradeWay();
  // A grade way that is no number counts as 0, which like anything but 1 and 2 is shown as the
  // highest grade.
  const std::int64_t wayNumber = way.isNumber() ? way.asInt() : 0;
  rows.emplace_back("循环礼包首次取档方式: ", wayNumber == 1   ? "向上取档(1)"
                                              : wayNumber == 2 ? "向下取档(2)"
                                                               : "取最高档");
  rows.emplace_back("", "");
  std::string allowed;
  if (const auto& list = packages.getAllowTriggerList()) {
    for (std::int64_t pid : *list) {
      if (!allowed.empty()) allowed += ", ";
      allowed += std::to_string(pid);
    }
  }
  rows.emplace_back("允许的礼包id: ", allowed);
  rows.emplace_back("", "");
  const Value* record = c.getPackageConditions();
  // Without a record the fields are read from an absent value, so counts show 0, dates 无 and the
  // masks the bits of 0.
  const Value& data = record ? *record : Value::absent();
  struct Field {
    const char* label;
    const char* key;
    char kind;  // n number, d date, b bits
  };
  // By the labels, lastPay is in yuan while totalPay, minPay and maxPay are in fen, so the figures
  // cannot be compared as they stand.
  const Field fields[] = {{"总付费金额(分): ", "totalPay", 'n'},
                          {"付费次数: ", "countPayTimes", 'n'},
                          {"最小付费金额(分): ", "minPay", 'n'},
                          {"最大付费金额(分): ", "maxPay", 'n'},
                          {"最后一次付费时间戳: ", "dateLastPay", 'd'},
                          {"连续活跃天数: ", "activiteDays", 'n'},
                          {"上次退出登录时间戳: ", "dateLastLogout", 'd'},
                          {"首次充值时间: ", "dateFirstPay", 'd'},
                          {"最后一次付费金额(元): ", "lastPay", 'n'},
                          {"总付费天数: ", "countPayDays", 'n'},
                          {"最近活跃标志(最近32天): ", "activeDayArr", 'b'},
                          {"最近付费标志(最近32天): ", "payDayArr", 'b'}};
  for (const Field& f : fields) {
    const Value& v = data[f.key];
    switch (f.kind) {
      case 'd': rows.emplace_back(f.label, dateText(v)); break;
      case 'b': rows.emplace_back(f.label, testpackage::dayBitsText(v.asInt(0), "")); break;
      default: rows.emplace_back(f.label, countText(v)); break;
    }
  }
  return rows;
}

std::vector<std::pair<std::string, std::string>> TestPackageShowParamsLayer::middleRows() {
  PackageManager& packages = gMgr().getPackageManager();
  std::vector<std::pair<std::string, std::string>> rows;
  rows.emplace_back("解释: ", "（当天/总共）购买, 拒绝, 触发");
  for (const excel::TriggerPackageRow& row : packages.getTriggerPackageConfig().rows()) {
    char label[160];
    std::snprintf(label, sizeof label, "%02lld%s: ", static_cast<long long>(row.id), row.title.c_str());
    const Value& buy = packages.getPackageBuyItem(row.id);
    // Six counts in the legend's order, each pair today and then in total: "1, 2, 0, 0, 3, 5"
    // means bought once today and twice in all, not refused, triggered three times today and five
    // in all. A missing count reads 0.
    std::string counts;
    for (const char* key :
         {"dayTimes", "totalTimes", "refuseDayTimes", "refuseTotalTimes", "dayTriggeTimes", "totalTriggeTimes"}) {
      if (!counts.empty()) counts += ", ";
      counts += std::to_string(buy[key].asInt(0));
    }
    rows.emplace_back(label, counts);
  }
  return rows;
}

std::vector<std::pair<std::string, std::string>> TestPackageShowParamsLayer::rightRows() {
  std::vector<std::pair<std::string, std::string>> rows;
  rows.emplace_back("解释: ", "时间, 付款次数,总额, 牌局开局,结算");
  const Value* list = packageConditionHelper().getDayStatementList();
  const std::size_t count = list ? list->size() : 0;
  for (std::size_t n = 0; n < 30; ++n) {
    char label[64];
    if (n == 0) std::snprintf(label, sizeof label, "今天: ");
    else std::snprintf(label, sizeof label, "前%zu个活跃天: ", n);
    // This guard must stand before the subtraction below: the numbers are unsigned, so count - 1 -
    // n would wrap round for n >= count. With no list, count is 0 and all thirty rows read 无.
    if (n >= count) {
      rows.emplace_back(label, "无");
      continue;
    }
    // Today's row takes the list's last entry and the rows go backwards from there: with 3 days
    // row 0 takes entry 2 and row 2 takes entry 0.
    const Value& day = (*list)[count - 1 - n];
    std::string text = RZTime::GetTimeString("%Y-%m-%d %H:%M", day["date"].asInt(0));
    for (const char* key : {"payTimes", "payCount", "gameTimes", "settleTimes"})
      text += ", " + std::to_string(day[key].asInt(0));
    rows.emplace_back(label, text);
  }
  return rows;
}

void TestPackageShowParamsLayer::init() {
  TestLayerBase::init();
  const eng::Size screen = screenSize();
  auto shade = eng::LayerColor::create({0, 0, 0, 120}, screen.width, screen.height - kTitleBand);
  shade->setName("overviewBackdrop");
  addChild(shade, 0);
  const float top = screen.height - kTitleBand - 6.0f;
  struct Column {
    float split;  // where the labels end and the values begin
    std::vector<std::pair<std::string, std::string>> rows;
  };
  // The rows are built here once, so the panel shows the values at opening and does not follow
  // later changes.
  const Column columns[] = {{210.0f, leftRows()}, {600.0f, middleRows()}, {900.0f, rightRows()}};
  int column = 0;
  for (const Column& c : columns) {
    float y = top;
    int row = 0;
    for (const auto& [label, value] : c.rows) {
      shown_.emplace_back(label, value);
      // An empty pair is a spacer: it draws no labels, yet y and row move on, so node names keep
      // the row's number. In the left column the allowed ids are value0_7 and there is no
      // value0_6.
      if (!label.empty() || !value.empty()) {
        auto l = place(newLabel(label, kFontSize, kTestWhite), c.split, y, {1.0f, 0.5f}, 2);
        l->setHorizontalAlignment(eng::TextHAlignment::Right);
        l->setName("label" + std::to_string(column) + "_" + std::to_string(row));
        auto v = place(newLabel(value, kFontSize, {255, 230, 120}), c.split, y, {0.0f, 0.5f}, 2);
        v->setName("value" + std::to_string(column) + "_" + std::to_string(row));
      }
      y -= kRowGap;
      ++row;
    }
    ++column;
  }
}

std::string TestPackageShowParamsLayer::valueOf(const std::string& label) const {
  // The first match in drawing order wins, so "解释: ", which heads both the middle and the right
  // column, gives the middle's text. The label must match in full, colon and space included; an
  // unknown one gives an empty text, just like a row whose value is empty.
  for (const auto& [l, v] : shown_) {
    if (l == label) return v;
  }
  return {};
}

}  // namespace mj
