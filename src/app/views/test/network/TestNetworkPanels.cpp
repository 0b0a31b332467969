#include "app/views/test/network/TestNetworkPanels.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/login/LoginManager.h"
#include "app/network/HttpClient.h"
#include "app/network/Network.h"
#include "app/network/RequestBase.h"
#include "app/network/SocketClient.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Label.h"

namespace mj {

// ---- login steps

void TestLoginLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  struct Step {
    const char* title;
    void (*action)();
  };
  const Step steps[] = {{"注册", &TestLoginLayer::registerOnClicked},
                        {"登录", &TestLoginLayer::loginOnClicked},
                        {"长连接", &TestLoginLayer::connectOnClicked},
                        {"断开连接", &TestLoginLayer::closeOnClicked},
                        {"重新连接", &TestLoginLayer::loginAgainOnClicked}};
  float y = screen.height - kTitleBand - 50.0f;
  for (const Step& s : steps) {
    auto button = ButtonHelper::createButtonWithType(kNewGreenButton, ButtonTitle(s.title));
    button->setName(s.title);
    auto action = s.action;
    button->setClickedListener([action](RZButton&) { action(); });
    place(button, screen.width / 2.0f, y, {0.5f, 0.5f}, 2);
    y -= 100.0f;
  }
}

void TestLoginLayer::registerOnClicked() { gMgr().getLoginManager().requestRegister(); }

void TestLoginLayer::loginOnClicked() {
  gMgr().getLoginManager().requestTokenLogin(getValue(kUid).asInt(0), getValue(kToken).asString());
}

void TestLoginLayer::connectOnClicked() {
  gMgr().getLoginManager().connectGateServer_(getValue(kIp).asString(), static_cast<int>(getValue(kPort).asInt(0)));
}

void TestLoginLayer::closeOnClicked() { gMgr().getLoginManager().closeConnect(); }

void TestLoginLayer::loginAgainOnClicked() { gMgr().getLoginManager().loginAgain(false); }

// ---- the dump

namespace {

// One entry of a table: its key as written (texts quoted) and, for list positions, its number.
struct Entry {
  bool numeric = false;
  std::int64_t number = 0;
  std::string text;
  std::string written;
  const Value* value = nullptr;
};

std::string written(const Value& v) { return v.isString() ? "\"" + v.str() + "\"" : v.toString(); }

bool isTable(const Value& v) { return v.isMap() || v.isList(); }

std::vector<Entry> entriesOf(const Value& table) {
  std::vector<Entry> out;
  if (table.isList()) {
    std::int64_t n = 1;
    for (const Value& item : table.items()) {
      const std::string text = std::to_string(n);
      out.push_back(Entry{true, n++, text, text, &item});
    }
  } else {
    for (const auto& [key, item] : table.entries()) out.push_back(Entry{false, 0, key, "\"" + key + "\"", &item});
  }
  std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) {
    if (a.numeric && b.numeric) return a.number < b.number;
    return a.text < b.text;
  });
  return out;
}

void dumpInto(std::vector<std::string>& lines, const Value& value, const std::string& key, const std::string& indent,
              std::size_t fill) {
  if (!isTable(value)) {
    lines.push_back(indent + key + std::string(fill, ' ') + " = " + written(value));
    return;
  }
  lines.push_back(indent + key + " = {");
  const std::vector<Entry> entries = entriesOf(value);
  std::size_t longest = 0;
  for (const Entry& e : entries) longest = std::max(longest, e.written.size());
  for (const Entry& e : entries) {
    dumpInto(lines, *e.value, e.written, indent + "    ", isTable(*e.value) ? 0 : longest - e.written.size());
  }
  lines.push_back(indent + "}");
}

}  // namespace

std::string tableToString(const Value& value, std::string_view name) {
  std::vector<std::string> lines;
  dumpInto(lines, value, written(Value(name.empty() ? std::string_view("<var>") : name)), "", 0);
  std::string text;
  for (const std::string& line : lines) text += "\n" + line;
  return text;
}

// ---- message panels

Value TestProtocalLayerBase::loadList(const std::string& file) {
  Value list = Value::list();
  const auto data = eng::FileUtils::instance().getDataFromFile(file);
  if (!data) return list;
  const auto parsed = Value::parseJson(*data);
  if (!parsed || !parsed->isList()) {
    print_app("test message list " + file + " does not parse; no messages");
    return list;
  }
  for (const Value& entry : parsed->items()) {
    if (entry.isMap() && entry["name"].isString() && !entry["name"].str().empty()) list.push(entry);
  }
  return list;
}

void TestProtocalLayerBase::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  list_ = loadList(listFile_);
  const eng::Size screen = screenSize();
  grid_ = GridViewLayer::create();
  grid_->setName("messageGrid");
  grid_->setTarget(selfAs<TestProtocalLayerBase>());
  grid_->setColumn(1);
  grid_->setCellNumber(static_cast<int>(list_.size()));
  grid_->setIsFillTopDown(true);
  grid_->setAutoEnableScroll(true);
  grid_->setOnceUpdateCellCount(-1);
  grid_->setCellSize({screen.width, kRowHeight});
  grid_->setSize({screen.width, screen.height - kTitleBand});
  addChild(grid_, 1);
  grid_->reloadView();
}

std::shared_ptr<eng::Node> TestProtocalLayerBase::gridCellAtIndex(GridViewLayer&, int index) {
  const eng::Size screen = screenSize();
  auto cell = eng::Node::create();
  cell->setContentSize({screen.width, kRowHeight});
  if (index < 1 || static_cast<std::size_t>(index) > list_.size()) return cell;
  const Value entry = list_[static_cast<std::size_t>(index - 1)];
  auto button = newButton(entry["name"].toString(), 30.0f, kTestWhite);
  button->setName("message_" + entry["name"].toString());
  button->setContentSize({screen.width, kRowHeight});
  button->setAnchorPoint({0.5f, 0.5f});
  button->setPosition(screen.width / 2.0f, kRowHeight / 2.0f);
  std::weak_ptr<TestProtocalLayerBase> weak = selfAs<TestProtocalLayerBase>();
  button->setClickedListener([weak, entry](RZButton&) {
    if (auto self = weak.lock()) self->requestTest(entry["name"].toString(), entry["request"]);
  });
  cell->addChild(button);
  return cell;
}

bool TestProtocalLayerBase::requestTest(const std::string& name, const Value& request) {
  // The answer shows its dialog even after the panel has closed.
  auto shared = selfAs<TestProtocalLayerBase>();
  auto message = std::make_shared<RequestBase>(
      request, [shared](RequestBase& answered) { shared->responseTest(answered); }, name);
  return http_ ? gHttpClient().sendGameServer(message) : gSocketClient().sendGameServer(message);
}

std::string TestProtocalLayerBase::answerText(const Value& request, const Value& response) {
  return tableToString(request, "request") + "\n" + tableToString(response, "response");
}

void TestProtocalLayerBase::responseTest(RequestBase& answered) {
  auto controller = ControllerBase::current();
  auto alerts = controller ? controller->getAlertRootLayer() : nullptr;
  if (!alerts) return;
  AlertData data;
  data.title = answered.getName();
  data.msg = answerText(answered.getRequestModel(), answered.getResponseModel());
  data.alignment = "左对齐";
  data.needCloseBtn = true;
  data.rightBtnTitle = "确    定";
  data.rightBtnType = 1;
  data.enableBack = true;
  data.enableOutside = false;
  dialog_ = alerts->addAlertLayer(std::move(data));
}

// ---- timing records

void TestSocketRequestTimeLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const Value stored = getValue(kStoreKey);
  if (stored.isMap()) {
    for (const auto& [key, record] : stored.entries()) {
      if (record.isMap()) records_.push(record);
    }
  }
  const eng::Size screen = screenSize();
  auto clear = ButtonHelper::createButtonWithType(kNewGreenButton, ButtonTitle("清空数据"));
  clear->setName("清空数据");
  std::weak_ptr<TestSocketRequestTimeLayer> weak = selfAs<TestSocketRequestTimeLayer>();
  clear->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->clearOnClicked();
  });
  place(clear, 200.0f, screen.height - kTitleBand - 40.0f, {0.0f, 0.5f}, 2);
  grid_ = GridViewLayer::create();
  grid_->setName("timeGrid");
  grid_->setTarget(selfAs<TestSocketRequestTimeLayer>());
  grid_->setColumn(1);
  grid_->setCellNumber(static_cast<int>(records_.size()));
  grid_->setIsFillTopDown(true);
  grid_->setAutoEnableScroll(true);
  grid_->setOnceUpdateCellCount(-1);
  grid_->setCellSize({screen.width, kRowHeight});
  grid_->setSize({screen.width, screen.height - kTitleBand - 80.0f});
  addChild(grid_, 1);
  grid_->reloadView();
}

std::string TestSocketRequestTimeLayer::nameLine(const Value& record) {
  return "[ " + record["name"].toString() + " ]";
}

std::string TestSocketRequestTimeLayer::timesLine(const Value& record) {
  auto six = [](double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", v);
    return std::string(text);
  };
  const double count = record["count"].asDouble(0);
  // Without a measured request there is no average.
  const std::string average = count > 0 ? six(record["totalClock"].asDouble(0) / count) : std::string("无");
  return "耗时:" + six(record["clock"].asDouble(0)) + "    最大耗时: " + six(record["maxClock"].asDouble(0)) +
         "    平均耗时: " + average + "    最小耗时: " + six(record["minClock"].asDouble(0));
}

std::shared_ptr<eng::Node> TestSocketRequestTimeLayer::gridCellAtIndex(GridViewLayer&, int index) {
  const eng::Size screen = screenSize();
  auto cell = eng::Node::create();
  cell->setContentSize({screen.width, kRowHeight});
  if (index < 1 || static_cast<std::size_t>(index) > records_.size()) return cell;
  const Value& record = records_[static_cast<std::size_t>(index - 1)];
  auto name = newLabel(nameLine(record), 24.0f, kTestWhite);
  name->setName("timeName");
  name->setAnchorPoint({0.5f, 0.5f});
  name->setPosition(screen.width / 2.0f, kRowHeight * 0.72f);
  cell->addChild(name);
  auto times = newLabel(timesLine(record), 20.0f, kTestWhite);
  times->setName("timeValues");
  times->setAnchorPoint({0.0f, 0.5f});
  times->setPosition(20.0f, kRowHeight * 0.28f);
  cell->addChild(times);
  return cell;
}

void TestSocketRequestTimeLayer::clearOnClicked() {
  setValue(kStoreKey, Value::map());
  records_ = Value::list();
  grid_->setCellNumber(0);
  grid_->reloadView();
}

}  // namespace mj
