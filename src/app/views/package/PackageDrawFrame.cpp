/*
 * Builds the common frame of the draw dialogs and carries out the steps around a draw. The frame
 * comes first, since building it binds the package steps and creates the root on which the buttons
 * are then placed. An answer that arrives during a wait is only marked as held, and the callback
 * given to start shows it when the wait ends. The diamond check and the draw request both go
 * through the global managers and keep no state here.
 */
#include "app/views/package/PackageDrawFrame.h"

#include <utility>

#include "app/GlobalMgr.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/package/PackageManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/utils/Stores.h"
#include "app/views/pay/PayDialogArgs.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace mj::package {
namespace {

// The frame's places, from the root's top edge and middle.
constexpr float kRise = 30.0f;
constexpr float kTitleDrop = 40.0f;
constexpr float kCloseInset = 34.0f;
constexpr float kTimerDrop = 86.0f;
// On the 640 wide root the row's centres fall at x 190, 320 and 450.
constexpr float kButtonSpread = 130.0f;

}  // namespace

DrawFrame buildDrawFrameAround(AlertLayerBase& dialog, PackageDialogSteps& steps, const DrawFrameSpec& spec,
                               const Value& data, GoodsDataPtr goods, std::shared_ptr<RZButton> close) {
  // The background made below is a frame of spec.sheet, so the sheets load before it.
  loadSheets({"texture/package_public.plist", "texture/font_num_yellow.plist", spec.sheet});
  dialog.setId(spec.dialogId);
  const Value end = data["endTimestamp"];
  // shared_from_this needs a dialog already owned by a shared_ptr, so this cannot run from the
  // dialog's constructor. An end time that is not a number is passed on as missing.
  steps.bind(std::static_pointer_cast<AlertLayerBase>(dialog.shared_from_this()),
             {spec.pid, pay::textOf(data, "name"), std::move(goods),
              end.isNumber() ? std::optional<std::int64_t>(end.asInt()) : std::nullopt});
  DrawFrame frame;
  frame.root = addModalRoot(dialog, "panel_root", kDrawDialogSize, kRise);
  const float w = kDrawDialogSize.width;
  const float h = kDrawDialogSize.height;
  frame.root->addChild(newSprite(spec.background, w / 2.0f, h / 2.0f), 0);
  // The title reads its text from the steps, so it has to come after bind.
  auto title = dialogs::label(steps.getName(), 38, {255, 230, 140});
  title->setPosition(w / 2.0f, h - kTitleDrop);
  frame.root->addChild(title, 1);

  frame.close = std::move(close);
  frame.close->setName("closeButton");
  frame.close->setAnchorPoint({0.5f, 0.5f});
  frame.close->setPosition(w - kCloseInset, h - kCloseInset);
  frame.root->addChild(frame.close, 4);

  frame.timer = dialogs::label("", 22, {255, 255, 255});
  frame.timer->setName("timerLabel");
  frame.timer->setPosition(w / 2.0f, h - kTimerDrop);
  frame.root->addChild(frame.timer, 2);
  return frame;
}

void placeDrawButton(eng::Node& root, const std::shared_ptr<RZButton>& button, const char* name, DrawSlot slot,
                     float y) {
  if (!button) return;
  const float middle = kDrawDialogSize.width / 2.0f;
  const float x = slot == DrawSlot::kDrawAgain ? middle - kButtonSpread
                  : slot == DrawSlot::kBuy     ? middle + kButtonSpread
                                               : middle;
  button->setName(name);
  button->setAnchorPoint({0.5f, 0.5f});
  button->setPosition(x, y);
  root.addChild(button, 2);
}

void DrawAnswerWait::start(eng::Node& owner, double seconds, int tag, std::function<void()> show) {
  state_->waiting = true;
  state_->held = false;
  // A wait still running under this tag would otherwise end early and clear the flags of the new
  // one.
  owner.stopActionByTag(tag);
  // The action holds the state by shared_ptr, so the flags outlive the DrawAnswerWait if it goes
  // first.
  auto wait = eng::Sequence::create(
      {eng::DelayTime::create(seconds), eng::CallFunc::create([state = state_, show = std::move(show)] {
         // Cleared before show runs, so a call to answerNow from inside show gets true. After skip
         // the action still runs to its end, but does nothing when no answer was held.
         state->waiting = false;
         if (!state->held) return;
         state->held = false;
         show();
       })});
  wait->setTag(tag);
  owner.runAction(wait);
}

bool DrawAnswerWait::answerNow() {
  if (!state_->waiting) return true;
  // This is a flag and not a queue: two answers in one wait lead to one show, and the caller keeps
  // the answer itself.
  state_->held = true;
  return false;
}

void requestDraw(std::int64_t pid, const Value& data) {
  gMgr().getPackageManager().requestPackageUpdate(
      getValue(kUid, Value(0)).asInt(0), Value::map({{"pid", pid}, {"level", data["level"]}, {"wid", data["wid"]}}));
}

bool lacksDiamondsFor(std::int64_t cost) {
  // An unknown balance counts as 0. With 30 held and a cost of 50, the offer opens for 20.
  const std::int64_t diamonds = gMgr().getUserManager().getDiamond().value_or(0);
  if (diamonds >= cost) return false;
  if (auto controller = ControllerBase::current(); controller && controller->getAlertRootLayer()) {
    controller->getAlertRootLayer()->showDiamondNotenoughAlert(static_cast<double>(cost - diamonds));
  }
  // Also true when there was no screen to open the offer on, so the caller still holds back the
  // draw.
  return true;
}

}  // namespace mj::package
