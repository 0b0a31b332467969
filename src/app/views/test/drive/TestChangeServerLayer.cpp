#include "app/views/test/drive/TestChangeServerLayer.h"

#include <random>

#include "app/GlobalMgr.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/engineExt/RandomHelpers.h"
#include "app/models/login/LoginManager.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Stores.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "launch/LaunchConfig.h"
#include "launch/LaunchMgr.h"
#include "launch/LaunchUserDefaultManager.h"

namespace mj {

namespace {

constexpr float kPresetStep = 200.0f;
constexpr float kRowHeight = 62.0f;

std::string hostPort(const std::string& host, int port) { return host + ":" + std::to_string(port); }

std::string textOrNil(const std::string& text) { return text.empty() ? std::string("nil") : text; }

}  // namespace

const std::array<const char*, TestChangeServerLayer::kSlots>& TestChangeServerLayer::slotLabels() {
  static const std::array<const char*, kSlots> labels = {"登录服",     "日志服", "头像上传服",
                                                         "头像下载服", "开关服", "支付服"};
  return labels;
}

std::array<TestChangeServerLayer::Preset, TestChangeServerLayer::kPresets> TestChangeServerLayer::loadPresets() {
  // The build's own servers, as the deployment gives them.
  const ServerEndpoints build = makeServerEndpoints(deploymentSettings());
  const DebugServerHosts hosts;
  const std::string& test = hosts.testServer;
  std::array<Preset, kPresets> presets;
  presets[0] = {
      "线上正式服",
      {hostPort(build.LoginHttpIp1, build.LoginHttpPort), hostPort(build.LogHttpIp, build.LogHttpPort),
       hostPort(build.UploadHttpIp, build.UploadHttpPort), build.UserHeadUrl, build.ParamHttpUrl, build.PayBaseUrl}};
  presets[1] = {
      "测试正式服",
      {hostPort(test, 8001), hostPort(test, 8003), hostPort(test, 8003), test, hostPort(test, 8080), build.PayBaseUrl}};
  presets[2] = {"测试验收服", {hostPort(test, 18001), hostPort(test, 8003), "", "", hostPort(test, 8080), ""}};
  presets[3] = {"开发测试服",
                {hostPort(hosts.lanServer, 8001), hostPort(test, 8003), "", "", hostPort(test, 8080), ""}};
  presets[4].name = "自定义服";
  const Value stored = getValue(kDiyServerList);
  for (int slot = 0; slot < kSlots; ++slot) {
    const Value& record = stored[slot];
    presets[4].urls[slot] = record["url"].isString() ? record["url"].str() : presets[0].urls[slot];
  }
  return presets;
}

std::pair<std::string, int> TestChangeServerLayer::splitHostPort(const std::string& address) {
  const auto colon = address.rfind(':');
  if (colon == std::string::npos) return {address, kDefaultPort};
  const auto port = Value(address.substr(colon + 1)).toNumber();
  // A port that is no whole number in 1..65535 leaves the default, so the info line and the
  // requests always see a usable number.
  const bool usable = port && *port == static_cast<double>(static_cast<int>(*port)) && *port >= 1 && *port <= 65535;
  return {address.substr(0, colon), usable ? static_cast<int>(*port) : kDefaultPort};
}

void TestChangeServerLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  presets_ = loadPresets();
  const eng::Size screen = screenSize();
  const auto self = selfAs<TestChangeServerLayer>();

  float y = screen.height - kTitleBand - 20.0f;
  for (int n = 1; n <= kPresets; ++n) {
    auto button = newButton(presets_[n - 1].name, 32.0f, kTestWhite);
    button->setName("preset" + std::to_string(n));
    place(button, 40.0f + kPresetStep * static_cast<float>(n - 1), y);
    std::weak_ptr<TestChangeServerLayer> weak = self;
    button->setClickedListener([weak, n](RZButton&) {
      if (auto s = weak.lock()) s->presetOnClicked(n);
    });
    presetButtons_[n - 1] = button;
  }
  indicator_ = eng::LayerColor::create({255, 200, 0, 255}, 150.0f, 4.0f);
  indicator_->setName("presetIndicator");
  indicator_->setVisible(false);
  addChild(indicator_, 2);

  info_ = place(newLabel("", 20.0f, {255, 255, 0}), 40.0f, y - 50.0f);
  info_->setName("serverInfo");
  auto registerButton = place(newButton("注册新账号", 30.0f), screen.width - 360.0f, y - 90.0f);
  registerButton->setName("registerTestAccount");
  onClick(*registerButton, self, &TestChangeServerLayer::registerOnClicked);
  auto restoreButton = place(newButton("恢复设备账号", 30.0f), screen.width - 200.0f, y - 90.0f);
  restoreButton->setName("restoreDeviceAccount");
  onClick(*restoreButton, self, &TestChangeServerLayer::restoreOnClicked);

  float rowY = y - 140.0f;
  for (int slot = 1; slot <= kSlots; ++slot, rowY -= kRowHeight) {
    labels_[slot - 1] = place(newLabel(slotLabels()[slot - 1], 28.0f, kTestWhite), 60.0f, rowY);
    std::weak_ptr<TestChangeServerLayer> weak = self;
    auto input = newInput("", 420.0f, "", [weak, slot](eng::EditBox&, const std::string& text) {
      if (auto s = weak.lock()) s->slotTextChanged(slot, text);
    });
    input->setName("slot" + std::to_string(slot));
    inputs_[slot - 1] = place(input, 240.0f, rowY - TestInputNode::kHeight / 2.0f, {0.0f, 0.0f});

    Value rows = Value::list();
    for (int n = 1; n <= 4; ++n) {
      const std::string& url = presets_[n - 1].urls[slot - 1];
      if (!url.empty()) rows.push(Value::map({{"id", n}, {"name", presets_[n - 1].name}, {"date", url}}));
    }
    TestPickerParams params;
    params.title = slotLabels()[slot - 1];
    params.inputWidth = 30.0f;
    params.defaultText = "1";
    params.target = self;
    params.dataSource = std::move(rows);
    params.column = 2;
    auto picker = TestPickerNode::create(std::move(params));
    picker->setName("slotPicker" + std::to_string(slot));
    picker->setConfigData(Value(slot));
    picker->setVisible(false);
    pickers_[slot - 1] = place(picker, 20.0f, rowY - TestInputNode::kHeight / 2.0f, {0.0f, 0.0f});
  }

  // The preset shown first: the one applied last, else the one whose login is in use.
  int last = static_cast<int>(getValue(kLastServerIndex, 0).asInt(0));
  if (last < 1 || last > kPresets) {
    last = 0;
    const ServerEndpoints& running = serverEndpoints();
    const std::string login = hostPort(running.LoginHttpIp, running.LoginHttpPort);
    for (int n = 1; n <= kPresets && last == 0; ++n) {
      if (presets_[n - 1].urls[0] == login) last = n;
    }
  }
  if (last > 0) {
    showPreset(last);
  } else {
    const ServerEndpoints& e = serverEndpoints();
    const std::array<std::string, kSlots> running = {hostPort(e.LoginHttpIp, e.LoginHttpPort),
                                                     hostPort(e.LogHttpIp, e.LogHttpPort),
                                                     hostPort(e.UploadHttpIp, e.UploadHttpPort),
                                                     e.UserHeadUrl,
                                                     e.ParamHttpUrl,
                                                     e.PayBaseUrl};
    for (int slot = 0; slot < kSlots; ++slot) {
      inputs_[slot]->setText(running[slot]);
      if (inputs_[slot]->getInput()) inputs_[slot]->getInput()->setEnabled(false);
    }
  }
  reloadInfo();
}

void TestChangeServerLayer::onEnterTransitionFinish() {
  TestLayerBase::onEnterTransitionFinish();
  regMsg(
      *this, [this](const MsgEvent&) { reloadInfo(); }, "responseSocketEntry");
}

void TestChangeServerLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  TestLayerBase::onExitTransitionStart();
}

void TestChangeServerLayer::showPreset(int n) {
  if (n < 1 || n > kPresets) return;
  current_ = n;
  const bool custom = n == kCustomPreset;
  for (int slot = 0; slot < kSlots; ++slot) {
    inputs_[slot]->setText(presets_[n - 1].urls[slot]);
    if (inputs_[slot]->getInput()) inputs_[slot]->getInput()->setEnabled(custom);
    labels_[slot]->setVisible(!custom);
    pickers_[slot]->setVisible(custom);
  }
  const auto& button = presetButtons_[n - 1];
  indicator_->setVisible(true);
  indicator_->setPosition(button->getPositionX(),
                          button->getPositionY() - button->getContentSize().height / 2.0f - 8.0f);
}

void TestChangeServerLayer::presetOnClicked(int n) {
  showPreset(n);
  apply(presets_[n - 1]);
  if (n == kCustomPreset) {
    Value list = Value::list();
    for (int slot = 0; slot < kSlots; ++slot) {
      list.push(Value::map({{"id", slot + 1}, {"url", presets_[n - 1].urls[slot]}}));
    }
    setValue(kDiyServerList, std::move(list));
  }
  setValue(kLastServerIndex, n);
}

void TestChangeServerLayer::apply(const Preset& preset) {
  const auto [loginHost, loginPort] = splitHostPort(preset.urls[0]);
  const auto [logHost, logPort] = splitHostPort(preset.urls[1]);
  const auto [uploadHost, uploadPort] = splitHostPort(preset.urls[2]);
  setValue(kLoginHttpIp, loginHost);
  setValue(kLoginHttpPort, loginPort);
  setValue(kLogHttpIp, logHost);
  setValue(kLogHttpPort, logPort);
  setValue(kUploadHttpIp, uploadHost);
  setValue(kUploadHttpPort, uploadPort);
  setValue(kUserHeadUrl, preset.urls[3]);
  setValue(kParamHttpUrl, preset.urls[4]);
  setValue(kPayBaseUrl, preset.urls[5]);

  ServerEndpoints& e = serverEndpoints();
  e.LoginHttpIp = loginHost;
  e.LoginHttpPort = loginPort;
  e.LogHttpIp = logHost;
  e.LogHttpPort = logPort;
  e.UploadHttpIp = uploadHost;
  e.UploadHttpPort = uploadPort;
  e.UserHeadUrl = preset.urls[3];
  e.ParamHttpUrl = preset.urls[4];
  e.PayBaseUrl = preset.urls[5];

  LaunchUserDefaultManager& launcher = gLaunchMgr().getUserDefaultManager();
  launcher.setValueForKey(kLaunchLogHttpIp, logHost);
  launcher.setValueForKey(kLaunchLogHttpPort, logPort);
  launcher.setValueForKey(kLaunchParamHttpUrl, preset.urls[4]);
  LaunchEndpoints& l = launchEndpoints();
  l.LaunchLogHttpIp = logHost;
  l.LaunchLogHttpPort = logPort;
  l.LaunchParamHttpUrl = preset.urls[4];

  setValue(kUuid, Value());
  setValue(kUid, Value());
  setValue(kPassword, Value());
  startLoginAgain();
  info_->setString("正在切入" + loginHost + ":" + std::to_string(loginPort));
}

void TestChangeServerLayer::startLoginAgain() {
  gMgr().getLoginManager().quickLoginRegister();
  if (const auto& store = gUserDefaultMgr()) store->delaySave();
}

void TestChangeServerLayer::registerOnClicked() {
  setValue(kUuid, Value());
  setValue(kUid, Value());
  setValue(kPassword, Value());
  const std::int64_t n = std::uniform_int_distribution<std::int64_t>(1, 1000000)(globalRandom());
  setValue(kTestUuid, gAppMiddleMgr().device_getUDID() + std::to_string(n));
  startLoginAgain();
}

void TestChangeServerLayer::restoreOnClicked() {
  setValue(kUuid, Value());
  setValue(kUid, Value());
  setValue(kPassword, Value());
  setValue(kTestUuid, Value());
  startLoginAgain();
}

std::string TestChangeServerLayer::infoText() {
  const ServerEndpoints& e = serverEndpoints();
  const auto portText = [](std::int64_t port) { return port > 0 ? std::to_string(port) : std::string("nil"); };
  // The store keeps an empty address and port 0 until a login gives the socket's: both absent.
  const Value socketHost = getValue(kIp);
  const Value socketPort = getValue(kPort);
  return "登录服务器：" + textOrNil(e.LoginHttpIp) + ":" + portText(e.LoginHttpPort) + "\t短链游戏服：" +
         textOrNil(e.GameHttpIp) + ":" + portText(e.GameHttpPort) + "\t长链游戏服：" +
         textOrNil(socketHost.isString() ? socketHost.str() : std::string()) + ":" +
         portText(static_cast<std::int64_t>(socketPort.toNumber().value_or(0)));
}

namespace {

// The label's font has no glyph for a tab: it is drawn as a wide gap.
std::string shownInfo(std::string text) {
  for (std::size_t at = text.find('\t'); at != std::string::npos; at = text.find('\t', at)) text.replace(at, 1, "    ");
  return text;
}

}  // namespace

void TestChangeServerLayer::reloadInfo() { info_->setString(shownInfo(infoText())); }

std::string TestChangeServerLayer::getInfoText() const { return info_->getString(); }

void TestChangeServerLayer::slotTextChanged(int slot, const std::string& text) {
  if (!current_ || slot < 1 || slot > kSlots) return;
  std::string& url = presets_[*current_ - 1].urls[slot - 1];
  if (url != text) url = text;
}

void TestChangeServerLayer::itemPickerDidChangeValue(TestPickerNode& picker, const Value& row) {
  const int slot = static_cast<int>(picker.getConfigData().asInt(0));
  const int n = static_cast<int>(TestPickerNode::getDataId(row).toNumber().value_or(0));
  if (slot < 1 || slot > kSlots || n < 1 || n > 4) return;
  const std::string url = presets_[n - 1].urls[slot - 1];
  inputs_[slot - 1]->setText(url);
  presets_[kCustomPreset - 1].urls[slot - 1] = url;
}

}  // namespace mj
