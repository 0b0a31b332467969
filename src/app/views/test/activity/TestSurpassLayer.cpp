/*
 * Shows the surpass record in a loaded layout and lets the buttons act on it, some locally and
 * some by request. The record lives in SurpassManager: a local action copies it, changes the copy
 * and stores it before sending an event, and reloadData then writes the stored record to the
 * inputs and labels. The get-info response leads to the same reload. The two durations are kept in
 * the layer instead and reach the record only as end times. initLayout must fill the input and
 * label maps before reloadData has anything to write to.
 */
#include "app/views/test/activity/TestSurpassLayer.h"

#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/engineExt/EditBoxHelper.h"
#include "app/models/surpass/SurpassManager.h"
#include "app/uikit/UiKit.h"
#include "app/utils/MsgBus.h"
#include "app/utils/RZTime.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EditBox.h"

namespace mj {

namespace {

// The inputs and the record fields they show (absent: a text of the panel).
struct InputField {
  const char* name;
  // Null when the value is not a plain field of the record. initialText must then handle the input
  // by name, or it would index the record with a null key.
  const char* field;
  // True shows a missing value as empty text, false shows it as 0.
  bool text;
};
constexpr InputField kInputs[] = {
    {"txtHallId", "hallId", false},           {"txtRoomLevel", nullptr, false},
    {"txtSurpassCount", "surpassCnt", false}, {"txtInviteRemainTime", nullptr, false},
    {"txtSurpassRemainTime", nullptr, false}, {"txtHimName", "robotNickname", true},
    {"txtHimIcon", "robotIcon", true},        {"txtItemId", nullptr, false},
    {"txtItemCount", nullptr, false},         {"txtNewSevenPlayCnt", nullptr, false},
};

constexpr std::pair<const char*, const char*> kLabels[] = {
    {"txtSurpassStatus", "surpassStatus"},
    {"txtSevenPlayCnt", "sevenPlayCnt"},
    {"txtAllParticipate", "allParticipate"},
    {"txtPlayCnt", "playCnt"},
    {"txtParticipate", "participate"},
    {"txtRefuse", "refuse"},
    {"txtBaseValue", "baseValue"},
    {"txtGameValue", "gameValue"},
    {"txtMyWinCnt", "myWinCnt"},
    {"txtHimWinCnt", "robotWinCnt"},
};

// Button names in the layout with the actions funOnClicked switches on; the numbers must agree
// with the class's action constants.
constexpr std::pair<const char*, int> kButtons[] = {
    {"btnInvite", 1}, {"btnEnrollIn", 2},      {"btnUpMyCnt", 3},    {"btnUpHimCnt", 4},
    {"btnOk", 5},     {"btnClearGameInfo", 6}, {"btnSetDayInfo", 7},
};

std::string numberText(const Value& v) { return v.isAbsent() ? std::string("0") : v.toString(); }

std::string initialText(const InputField& f, const Value& record, std::int64_t inviteSeconds,
                        std::int64_t challengeSeconds) {
  const std::string_view name = f.name;
  // The level is the last digit of the room id: 20202 gives 2.
  if (name == "txtRoomLevel") return std::to_string(record["roomId"].asInt(0) % 10);
  if (name == "txtInviteRemainTime") return std::to_string(inviteSeconds);
  if (name == "txtSurpassRemainTime") return std::to_string(challengeSeconds);
  if (name == "txtItemId") return numberText(record["item"]["id"]);
  if (name == "txtItemCount") return numberText(record["item"]["count"]);
  if (name == "txtNewSevenPlayCnt") return std::to_string(0);
  const Value& v = record[f.field];
  if (!f.text) return numberText(v);
  return v.isAbsent() ? std::string() : v.toString();
}

}  // namespace

void TestSurpassLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  initLayout();
}

void TestSurpassLayer::onEnterTransitionFinish() {
  TestLayerBase::onEnterTransitionFinish();
  // Registered before the request goes out, so that an answer cannot come too early to be heard.
  regMsg(
      *this, [this](const MsgEvent&) { reloadData(); }, EVENT_RESPONSE_SURPASS_GET_INFO);
  gMgr().getSurpassManager().requestSurpassGetInfo();
}

void TestSurpassLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  TestLayerBase::onExitTransitionStart();
}

void TestSurpassLayer::initLayout() {
  const eng::Size screen = screenSize();
  layout_ = eng::LayoutLoader::load(kLayout).root;
  layout_->setName("surpassLayout");
  // Stretched to the screen below the title line.
  const eng::Size size = layout_->getContentSize();
  // Guards the divisions below. The axes are scaled separately, so the layout fills the area
  // without keeping its proportions.
  if (size.width > 0 && size.height > 0) {
    layout_->setScale(screen.width / size.width, (screen.height - kTitleBand) / size.height);
  }
  addChild(layout_, 1);
  for (const auto& [name, action] : kButtons) {
    setButtonEvent(eng::findNodeByName<eng::Button>(*layout_, name), action);
  }
  const Value& record = gMgr().getSurpassManager().getSurpassGameInfo();
  for (const InputField& f : kInputs) getEditBox(f.name, initialText(f, record, inviteSeconds_, challengeSeconds_));
  // The count sent by action 7 is always typed.
  if (auto days = inputs_["txtNewSevenPlayCnt"]) days->setEnabled(true);
  for (const auto& [name, field] : kLabels) labels_[name] = eng::findNodeByName<eng::Label>(*layout_, name);
  if (auto ok = eng::findNodeByName(*layout_, "btnOk")) ok->setVisible(kLocalEditing);
  // Fills seven of the ten inputs again. The two durations and the new day count are left out, so
  // what is typed there survives later reloads.
  reloadData();
}

// Swaps the layout's text field for an edit box and keeps it under the same name. When no box
// comes back nothing is stored, and later reads of that name give empty text.
std::shared_ptr<eng::EditBox> TestSurpassLayer::getEditBox(const std::string& name, const std::string& text) {
  auto box = EditBoxHelper().replaceTextField(eng::findNodeByName(*layout_, name));
  if (!box) return nullptr;
  box->setText(text);
  box->setEnabled(kLocalEditing);
  inputs_[name] = box;
  return box;
}

void TestSurpassLayer::setButtonEvent(const std::shared_ptr<eng::Button>& button, int action, float scaleStep) {
  if (!button) return;
  // Read once, before any press, so that each release returns to the same size and repeated
  // presses do not add up.
  const float rest = button->getScaleX();
  std::weak_ptr<TestSurpassLayer> weak = selfAs<TestSurpassLayer>();
  // The button's own press effect is off because the callback below sets the scale itself.
  button->setPressedActionEnabled(false);
  button->setTouchCallback([weak, action, rest, scaleStep](eng::Button& b, eng::ButtonTouch touch) {
    switch (touch) {
      case eng::ButtonTouch::Began: b.setScale(rest + scaleStep); break;
      case eng::ButtonTouch::Ended:
        b.setScale(rest);
        if (auto self = weak.lock()) self->funOnClicked(action);
        playClickSound();
        break;
      case eng::ButtonTouch::Cancelled: b.setScale(rest); break;
      case eng::ButtonTouch::Moved: break;
    }
  });
}

void TestSurpassLayer::reloadData() {
  SurpassManager& surpass = gMgr().getSurpassManager();
  // A copy that is a map in either case, so that fields can be read and set even when the manager
  // holds no record.
  Value record = surpass.getSurpassGameInfo().isMap() ? surpass.getSurpassGameInfo() : Value::map();
  if (kLocalEditing && record["hallId"].asInt(0) == 0) {
    toast("未有超越赛信息，自动设置默认信息，可本地调试");
    record.set("hallId", 202);
    record.set("roomId", 20202);
    record.set("roomLevel", 2);
    record.set("surpassCnt", 2);
    record.set("robotNickname", kDefaultRobotName);
    record.set("item", Value::map({{"id", 101}, {"count", 2000000}}));
    // Stored only over an existing map. Otherwise the defaults stand in the inputs alone, and the
    // local actions stay refused until setSurpassParam stores them.
    if (surpass.getSurpassGameInfo().isMap()) surpass.setSurpassGameInfo(record);
  }
  const auto setInput = [this](const char* name, const std::string& text) {
    if (auto box = inputs_[name]) box->setText(text);
  };
  setInput("txtHallId", numberText(record["hallId"]));
  setInput("txtRoomLevel", std::to_string(record["roomId"].asInt(0) % 10));
  setInput("txtSurpassCount", numberText(record["surpassCnt"]));
  setInput("txtHimName", record["robotNickname"].isAbsent() ? std::string() : record["robotNickname"].toString());
  setInput("txtHimIcon", record["robotIcon"].isAbsent() ? std::string() : record["robotIcon"].toString());
  setInput("txtItemId", numberText(record["item"]["id"]));
  setInput("txtItemCount", numberText(record["item"]["count"]));
  for (const auto& [name, field] : kLabels) {
    if (auto label = labels_[name]) label->setString(numberText(record[field]));
  }
}

void TestSurpassLayer::funOnClicked(int action) {
  SurpassManager& surpass = gMgr().getSurpassManager();
  Value record = surpass.getSurpassGameInfo().isMap() ? surpass.getSurpassGameInfo() : Value::map();
  // The range test needs the sign-up and player-win constants to lie between kInvite and
  // kRobotWins. A missing or zero hall id refuses these actions before anything changes.
  if (action >= kInvite && action <= kRobotWins && record["hallId"].asInt(0) == 0) {
    toast("请先触发超越赛，再进行本地调试");
    return;
  }
  const std::int64_t now = RZTime::GetCurrentTime();
  // Shared by invitation and sign-up, so that either one starts at 0 to 0 with no result left from
  // the last challenge.
  const auto restart = [&record] {
    record.set("myWinCnt", 0);
    record.set("robotWinCnt", 0);
    record.set("endFlg", false);
    record.set("winFlg", 0);
  };
  switch (action) {
    case kInvite:
      record.set("surpassStatus", SurpassManager::kInvited);
      record.set("inviteEndTime", now + inviteSeconds_);
      restart();
      // Stored before the event, so that a listener reading the manager's record finds the
      // invitation in it.
      surpass.setSurpassGameInfo(record);
      sendMsg(EVENT_ON_SURPASS_INVITE);
      break;
    case kSignUp:
      record.set("surpassStatus", SurpassManager::kRunning);
      restart();
      record.set("endTime", now + challengeSeconds_);
      surpass.setSurpassGameInfo(record);
      // Sent directly with code 200, so listeners act as after an accepted sign-up although no
      // request is made here.
      sendMsg(EVENT_RESPONSE_SURPASS_SIGN_UP, Value::map({{"code", 200}}));
      break;
    case kPlayerWins:
    case kRobotWins: {
      // Wins count only in a running challenge; once one side has won, the status set below stops
      // further counting until the next sign-up.
      if (record["surpassStatus"].asInt(0) != SurpassManager::kRunning) break;
      const bool player = action == kPlayerWins;
      const char* own = player ? "myWinCnt" : "robotWinCnt";
      const char* other = player ? "robotWinCnt" : "myWinCnt";
      record.set(own, record[own].asInt(0) + 1);
      // The lead decides, not the number of wins: with a surpassCnt of 2, a score of 2 to 1 plays
      // on and 3 to 1 ends the challenge.
      if (record[own].asInt(0) - record[other].asInt(0) >= record["surpassCnt"].asInt(0)) {
        record.set("surpassStatus", SurpassManager::kOver);
        record.set("endFlg", true);
        record.set("winFlg", player ? SurpassManager::kPlayerWon : SurpassManager::kRobotWon);
      }
      surpass.setSurpassGameInfo(record);
      sendMsg(EVENT_ON_SURPASS_INFO);
      break;
    }
    case kStore: setSurpassParam(); break;
    case kClear: surpass.requestClearSurpassInfo(); break;
    case kSetDays: {
      const auto count = Value(inputText("txtNewSevenPlayCnt")).toNumber();
      // Text that is no number goes out as an empty optional, not as 0; a fraction is cut.
      surpass.requestSetActivieDay(count ? std::optional<std::int64_t>(static_cast<std::int64_t>(*count))
                                         : std::nullopt);
      break;
    }
    // An unknown action changes nothing, so the reload below is skipped.
    default: return;
  }
  reloadData();
}

void TestSurpassLayer::setSurpassParam() {
  const auto hall = Value(inputText("txtHallId")).toNumber();
  const auto level = Value(inputText("txtRoomLevel")).toNumber();
  // Without a readable hall and level nothing is stored, and the reload in funOnClicked then puts
  // the record's values back over what was typed.
  if (!hall || !level) return;
  SurpassManager& surpass = gMgr().getSurpassManager();
  // Starting from the current record keeps the fields that have no input, such as the status and
  // the scores.
  Value record = surpass.getSurpassGameInfo().isMap() ? surpass.getSurpassGameInfo() : Value::map();
  // A missing number becomes 0 and a fraction is cut towards zero, so 2.9 gives 2.
  const auto whole = [](std::optional<double> n) { return n ? static_cast<std::int64_t>(*n) : std::int64_t{0}; };
  record.set("hallId", whole(hall));
  record.set("roomLevel", whole(level));
  // Hall 202 and level 2 give 20202. The level is read back as the last digit, so only 0 to 9 come
  // back unchanged.
  record.set("roomId", whole(hall) * 100 + whole(level));
  record.set("surpassCnt", whole(Value(inputText("txtSurpassCount")).toNumber()));
  record.set("robotNickname", inputText("txtHimName"));
  record.set("robotIcon", inputText("txtHimIcon"));
  record.set("robotSex", kMale);
  record.set("item", Value::map({{"id", whole(Value(inputText("txtItemId")).toNumber())},
                                 {"count", whole(Value(inputText("txtItemCount")).toNumber())}}));
  // Text that is no number keeps the earlier duration. A new one takes effect at the next
  // invitation or sign-up; an end time already in the record is not moved.
  if (auto n = Value(inputText("txtInviteRemainTime")).toNumber()) inviteSeconds_ = whole(n);
  if (auto n = Value(inputText("txtSurpassRemainTime")).toNumber()) challengeSeconds_ = whole(n);
  surpass.setSurpassGameInfo(std::move(record));
}

std::string TestSurpassLayer::inputText(const std::string& name) const {
  auto it = inputs_.find(name);
  // Both checks are needed: other methods look names up with operator[], which leaves a null entry
  // for a name that was not there.
  return it != inputs_.end() && it->second ? it->second->getText() : std::string();
}

std::string TestSurpassLayer::labelText(const std::string& name) const {
  auto it = labels_.find(name);
  return it != labels_.end() && it->second ? it->second->getString() : std::string();
}

}  // namespace mj
