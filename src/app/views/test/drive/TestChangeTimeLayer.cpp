#include "app/views/test/drive/TestChangeTimeLayer.h"

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/account/AccountNames.h"
#include "app/models/login/LoginManager.h"
#include "app/models/package/PackageManager.h"
#include "app/network/RequestBase.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "engine/nodes/Label.h"

namespace mj {

namespace {

constexpr const char* kDateForm = "%Y-%m-%d %H:%M";

std::string dateText(std::int64_t time) { return RZTime::GetTimeString(kDateForm, time); }

struct StepButton {
  const char* title;
  std::int64_t seconds;
};
constexpr StepButton kSteps[] = {{"+1分", 60},  {"+1时", 3600},  {"+1天", 86400},
                                 {"-1分", -60}, {"-1时", -3600}, {"-1天", -86400}};

}  // namespace

void TestChangeTimeLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  const std::int64_t now = RZTime::GetCurrentTime();
  const Value storedExit = getValue(kExitTime);
  const Value storedRegister = getValue(kAkRegisterTime);
  const std::array<std::pair<const char*, std::int64_t>, 3> rows = {{
      {"服务器系统时间", now},
      {"服务器退出时间", storedExit.isNumber() ? storedExit.asInt() : now},
      {"服务器注册时间", storedRegister.isNumber() ? storedRegister.asInt() : 0},
  }};
  std::weak_ptr<TestChangeTimeLayer> weak = selfAs<TestChangeTimeLayer>();
  float y = screen.height - kTitleBand - 60.0f;
  for (int f = 0; f < 3; ++f, y -= 170.0f) {
    const Field field = static_cast<Field>(f);
    auto input = newInput(rows[f].first, 250.0f, dateText(rows[f].second));
    input->setName("timeField" + std::to_string(f));
    fields_[f] = place(input, 40.0f, y - TestInputNode::kHeight / 2.0f, {0.0f, 0.0f});
    float x = 40.0f + input->getContentSize().width + 30.0f;
    auto ok = ButtonHelper::createButtonWithType(kA4GreenButton, ButtonTitle("确 定"));
    ok->setName("timeConfirm" + std::to_string(f));
    place(ok, x, y);
    ok->setClickedListener([weak, field](RZButton&) {
      if (auto self = weak.lock()) self->confirm(field);
    });
    x += ok->getContentSize().width + 30.0f;
    if (field == kSystemField) {
      auto resetButton = ButtonHelper::createButtonWithType(kA4YellowButton, ButtonTitle("重 置"));
      resetButton->setName("timeReset");
      place(resetButton, x, y);
      resetButton->setClickedListener([weak](RZButton&) {
        if (auto self = weak.lock()) self->reset();
      });
      x += resetButton->getContentSize().width + 30.0f;
      registerDays_ = place(newLabel("", 30.0f, {255, 255, 0}), x, y);
      registerDays_->setName("registerDays");
    }
    float stepX = 40.0f;
    for (const StepButton& s : kSteps) {
      auto button = ButtonHelper::createButtonWithType(kA4YellowButton, ButtonTitle(s.title));
      button->setName(std::string("timeStep") + std::to_string(f) + s.title);
      place(button, stepX, y - 64.0f);
      const std::int64_t seconds = s.seconds;
      button->setClickedListener([weak, field, seconds](RZButton&) {
        if (auto self = weak.lock()) self->step(field, seconds);
      });
      stepX += button->getContentSize().width + 20.0f;
    }
  }
  reloadRegisterDays();
}

std::int64_t TestChangeTimeLayer::fieldTime(Field field) const {
  return RZTime::GetTimestamp(Value(fields_[field]->getText()));
}

void TestChangeTimeLayer::setFieldTime(Field field, std::int64_t time) { fields_[field]->setText(dateText(time)); }

void TestChangeTimeLayer::step(Field field, std::int64_t seconds) { setFieldTime(field, fieldTime(field) + seconds); }

bool TestChangeTimeLayer::confirm(Field field) {
  const std::int64_t time = fieldTime(field);
  if (field == kExitField && time > RZTime::GetCurrentTime()) {
    toast("退出时间不能大于系统时间！");
    return false;
  }
  const int mode = field == kSystemField ? kSetSystem : field == kExitField ? kSetExit : kSetRegister;
  return send(Value::map({{"uid", getValue(kUid)}, {"time", time}, {"reset", mode}}));
}

bool TestChangeTimeLayer::reset() { return send(Value::map({{"uid", getValue(kUid)}, {"reset", kResetAll}})); }

bool TestChangeTimeLayer::send(Value data) {
  return sendGameRequest(selfAs<TestChangeTimeLayer>(), kMessage, std::move(data), &TestChangeTimeLayer::handleAnswer);
}

void TestChangeTimeLayer::handleAnswer(RequestBase& request) {
  if (request.getCode() != 200) {
    toast("服务器修改失败，请重试！");
    return;
  }
  toast("服务器修改成功");
  const Value& sent = request.getRequestModel();
  const Value& sysTime = request.getResponseModel()["sysTime"];
  switch (sent["reset"].asInt(-1)) {
    case kSetSystem:
      if (sysTime.isNumber()) RZTime::SynTime(sysTime.asInt());
      break;
    case kSetRegister: setValue(kAkRegisterTime, sent["time"]); break;
    case kSetExit: setValue(kExitTime, sent["time"]); break;
    case kResetAll:
      if (sysTime.isNumber()) {
        RZTime::SynTime(sysTime.asInt());
        setFieldTime(kSystemField, sysTime.asInt());
        setFieldTime(kExitField, sysTime.asInt());
      }
      break;
    default: break;
  }
  gMgr().getPackageManager().requestGetPackageConditions();
  reloadRegisterDays();
}

void TestChangeTimeLayer::reloadRegisterDays() {
  registerDays_->setString("注册" + std::to_string(gMgr().getLoginManager().getDaysOfRegisterAfter()) + "天");
}

std::string TestChangeTimeLayer::getRegisterDaysText() const { return registerDays_->getString(); }

}  // namespace mj
