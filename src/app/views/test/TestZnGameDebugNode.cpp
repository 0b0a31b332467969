/*
 * Turns each press on the panel into changes of the two debug switches, the paused table and the
 * driver. The paused table is static, so it outlives the panel that set it, and registerTestViews
 * lets the computer players' services ask for it. Switches and pause are set before an event goes
 * out, so that its listeners find them current. Clicks hold the panel weakly, while the message
 * listener uses it directly and therefore lives only between onEnter and onExit.
 */
#include "app/views/test/TestZnGameDebugNode.h"

#include "app/configs/EventConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/ai/AiManager.h"
#include "app/models/seat/ai/AiServices.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/views/game/TableDebugViews.h"
#include "app/views/test/zn/TestZnPlayerPanels.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"

namespace mj {
namespace {

constexpr const char* kCloseSheet = "texture/table_settle.plist";

// The table record the debugger paused; it goes with the record, so the next hand plays.
std::weak_ptr<const SeatData>& pausedTable() {
  static std::weak_ptr<const SeatData> table;
  return table;
}

}  // namespace

void TestZnGameDebugNode::init() {
  const float height = kRowHeight * static_cast<float>(kRows);
  setContentSize({kWidth, height});
  setAnchorPoint({0.5f, 0.5f});
  auto backdrop = eng::LayerColor::create({0, 0, 0, 200}, kWidth, height);
  backdrop->setName("backdrop");
  addChild(backdrop, 0);
  // Touches inside the panel go no further: the table below must not see them.
  setBlock(*this, true);
  autoButton_ = newButton("自动打牌", "autoButton", 0, &TestZnGameDebugNode::autoOnClicked);
  resumeButton_ = newButton("继续打牌", "resumeButton", 1, &TestZnGameDebugNode::resumeOnClicked);
  pauseButton_ = newButton("暂停打牌", "pauseButton", 2, &TestZnGameDebugNode::pauseOnClicked);
  stepButton_ = newButton("执行一步", "stepButton", 3, &TestZnGameDebugNode::stepOnClicked);
  closeButton_ = newCloseBtn();
}

std::shared_ptr<RZButton> TestZnGameDebugNode::newButton(const char* title, const char* name, int row,
                                                         void (TestZnGameDebugNode::*handler)()) {
  LabelParams text;
  text.text = title;
  text.size = 32.0f;
  auto label = newRZLable(text);
  auto button = ButtonHelper::createScaleButton(label);
  button->setName(name);
  button->setAnchorPoint({0.5f, 0.5f});
  const float top = kRowHeight * static_cast<float>(kRows);
  // The 1.5 skips the close button's band and reaches the middle of the row: with a top of 220,
  // row 0 is centred at 154 and row 3 at 22.
  button->setPosition(kWidth / 2.0f, top - kRowHeight * (static_cast<float>(row) + 1.5f));
  button->setClickedListener([weak = weakSelfAs<TestZnGameDebugNode>(), handler](RZButton&) {
    // The locked pointer keeps the panel alive until the handler returns, even when the handler
    // removes it from its parent.
    if (auto self = weak.lock()) ((*self).*handler)();
  });
  addChild(button, 1);
  return button;
}

std::shared_ptr<RZButton> TestZnGameDebugNode::newCloseBtn() {
  addPlist(kCloseSheet);
  auto button = ButtonHelper::createScaleButton(newSprite("#btn_close_1.png"), 1.06f);
  button->setName("closeButton");
  button->setAnchorPoint({0.5f, 0.5f});
  button->setPosition(kWidth, kRowHeight * static_cast<float>(kRows));
  button->setClickedListener([weak = weakSelfAs<TestZnGameDebugNode>()](RZButton&) {
    if (auto self = weak.lock()) self->closeOnClicked();
  });
  addChild(button, 2);
  return button;
}

void TestZnGameDebugNode::onEnter() {
  NodeBase::onEnter();
  regMsg(
      *this, [this](const MsgEvent&) { handleSeatEnd(); }, EVENT_SEAT_END);
}

void TestZnGameDebugNode::onExit() {
  // The listener captured a plain this, so it must be gone before the panel can be.
  unregAllMsg(*this);
  NodeBase::onExit();
}

void TestZnGameDebugNode::autoOnClicked() {
  zn::setDebugZnStep(true);
  zn::setDebugZnAuto(true);
  // Automatic play of a paused table plays: the pause is lifted, or the start below would stop
  // the computer players again at once.
  pausedTable().reset();
  sendMsg(EVENT_START_GAMEAI);
  removeFromParent();
}

void TestZnGameDebugNode::resumeOnClicked() {
  zn::setDebugZnStep(false);
  zn::setDebugZnAuto(false);
  pausedTable().reset();
  sendMsg(EVENT_START_GAMEAI);
}

void TestZnGameDebugNode::pauseOnClicked() {
  zn::setDebugZnStep(false);
  zn::setDebugZnAuto(false);
  // One table at most is paused: pausing another replaces it.
  pausedTable() = gameData_;
  sendMsg(EVENT_STOP_GAMEAI);
}

// A step ends automatic play but leaves the pause alone, so a paused table is still paused
// afterwards.
void TestZnGameDebugNode::stepOnClicked() {
  zn::setDebugZnAuto(false);
  zn::setDebugZnStep(true);
  const auto table = gameData_.lock();
  // With the table gone, or with getIsAllConfirmLose true, an ordinary action runs; otherwise the
  // awaited answers come first.
  if (!table || table->getIsAllConfirmLose()) {
    AiManager::getInstance().immediateAction();
  } else {
    AiManager::getInstance().immediateConfirmLose();
  }
  // Only code that runs inside the immediate call above sees the switch on.
  zn::setDebugZnStep(false);
}

void TestZnGameDebugNode::closeOnClicked() { removeFromParent(); }

void TestZnGameDebugNode::handleSeatEnd() { removeFromParent(); }

void registerTestViews() {
  tableDebugViews().newZnGameDebugNode = [](const std::shared_ptr<SeatData>& table) -> std::shared_ptr<eng::Node> {
    auto node = TestZnGameDebugNode::create();
    node->setData(table);
    return node;
  };
  // Starts from the services already set, so that the ones not replaced here keep their functions.
  AiServices ai = aiServices();
  ai.debugZnStep = [] { return zn::DEBUG_ZN_STEP(); };
  // Compares identity, not content. An expired pause locks to null, which equals no record's
  // address, so a new record placed where the paused one stood is not taken for it.
  ai.isAiPaused = [](const SeatData& table) { return pausedTable().lock().get() == &table; };
  setAiServices(std::move(ai));
  registerZnPlayerDebugViews();
}

}  // namespace mj
