/*
 * Runs the customized sign-in dialog and its rules page, with texts, colour and button titles
 * taken from the customized manager's config. CustomizedSignAlertLayer::init creates all the parts
 * and ends in reloadData, which derives one of three states from the sign record and the launch
 * flag, then sets the lines, the visible button, the light and the reward grid to match. The grid
 * asks gridCellAtIndex for its cells, which read items_ and animate_, so both are set before it
 * reloads. Button clicks go to the dialog's target, or hide the dialog if the target does not take
 * that report, and are then recorded for statistics.
 */
#include "app/views/customized/CustomizedSignAlertLayer.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/home/LobbyDialogReports.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/customized/CustomizedManager.h"
#include "app/models/item/ItemData.h"
#include "app/models/item/ItemManager.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/public/DialogParts.h"
#include "app/views/sign/SignCellInfoLayer.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color3B kFallbackColour{5, 68, 0};
constexpr eng::Color3B kRed{255, 0, 0};

// The feature's text colour, converted from its table once by the manager.
eng::Color3B configColour(const Value& config) {
  // Without a colour map the fallback is used. Channels are expected in 0 to 255, since the cast
  // keeps only the low eight bits: 300 would become 44.
  const Value& c = config["color"];
  if (!c.isMap()) return kFallbackColour;
  return {static_cast<std::uint8_t>(c["r"].asInt()), static_cast<std::uint8_t>(c["g"].asInt()),
          static_cast<std::uint8_t>(c["b"].asInt())};
}

CustomizedManager& customized() { return gMgr().getCustomizedManager(); }

std::shared_ptr<AlertFrameNode> frameOf(AlertLayerBase& dialog, eng::Node& root) {
  AlertFrameParams p;
  p.close = true;
  p.frameSize = CustomizedSignAlertLayer::kFrameSize;
  auto frame = AlertFrameNode::create(p);
  // Makes the dialog the frame's target, which is how a press on the frame's close button reaches
  // frameNodeDidClickedClose. shared_from_this requires that the dialog is already owned by a
  // shared_ptr.
  frame->setTarget(std::dynamic_pointer_cast<ViewTarget>(dialog.shared_from_this()));
  root.addChild(frame, 0);
  return frame;
}

}  // namespace

// ---- the reward cell

void CustomizedSignItemCell::init() {
  // The base button is set up first, then given a single face holding the item and its name. The
  // item stays hidden until resetData supplies one, and sits 10 points above the middle to leave
  // room for the name.
  RZButton::init();
  auto content = eng::Node::create();
  content->setContentSize(size_);
  itemNode_ = ItemNode::create(true);
  itemNode_->setAnchorPoint({0.5f, 0.5f});
  itemNode_->setPosition(size_.width / 2.0f, size_.height / 2.0f + 10.0f);
  itemNode_->setVisible(false);
  content->addChild(itemNode_, 1);
  const Value& config = customized().getConfig();
  nameLabel_ = dialogs::label("", 22, configColour(config));
  nameLabel_->setPosition(size_.width / 2.0f, 18.0f);
  content->addChild(nameLabel_, 1);
  setupWithNodes(size_, content, nullptr, nullptr, nullptr, nullptr);
  setOnScale(1.05f);
}

void CustomizedSignItemCell::resetData(const std::optional<ItemRecord>& item, int index, bool animate) {
  // No item leaves the cell as it is rather than clearing it.
  if (!item) return;
  // The same id and count change nothing, so a running hop is not restarted; a different animate
  // value alone has no effect either.
  if (data_ && data_->id == item->id && data_->count == item->count) return;
  data_ = item;
  itemNode_->resetData(item);
  itemNode_->setVisible(true);
  const auto config = gMgr().getItemManager().getItemConfigDataWithID(item->id);
  nameLabel_->setString(config ? config->getName() : "");
  // Ends the hop started for the previous item, which would otherwise run alongside the new one.
  stopAllActions();
  if (!animate) return;
  // The cells hop one after another from the left, two hops of 20 points, then a rest.
  const auto hop = [] {
    return eng::Sequence::create({eng::MoveBy::create(0.2, {0.0f, 20.0f}), eng::MoveBy::create(0.2, {0.0f, -20.0f})});
  };
  // index counts from 1, so the first cell starts at once and the third after 0.4 s. Each round
  // takes 0.8 s of hops and 1 s of rest in every cell, which keeps the wave in step. The endless
  // repeat is started from a callback because a sequence cannot contain an action that has no end.
  runAction(eng::Sequence::create({eng::DelayTime::create((index - 1) * 0.2),
                                   eng::CallFunc::create([weak = weakSelfAs<CustomizedSignItemCell>(), hop] {
                                     auto self = weak.lock();
                                     if (!self) return;
                                     self->runAction(eng::RepeatForever::create(
                                         eng::Sequence::create({hop(), hop(), eng::DelayTime::create(1.0)})));
                                   })}));
}

// ---- the sign-in dialog

void CustomizedSignAlertLayer::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  auto root = dialogs::openCentred(*this, kFrameSize, false, false);
  frame_ = frameOf(*this, *root);
  if (const auto& close = frame_->getCloseButton()) close->setName("customizedClose");
  const Value& config = customized().getConfig();
  const eng::Color3B colour = configColour(config);
  const float midX = kFrameSize.width / 2.0f;

  // The rules button exists only if the config has a title for the rules page, so ruleBtn_ may
  // stay null.
  if (config["ruleTitle"].isString()) {
    ruleBtn_ = dialogs::button(*this, kA4YellowButton, "规 则", std::nullopt, &CustomizedSignAlertLayer::ruleOnClicked);
    if (ruleBtn_) {
      ruleBtn_->setName("customizedRule");
      ruleBtn_->setAnchorPoint({0.5f, 0.5f});
      ruleBtn_->setPosition(kFrameSize.width - 150.0f, kFrameSize.height - 48.0f);
      root->addChild(ruleBtn_, 5);
    }
  }
  upperLine_ = dialogs::label("", 22, colour, eng::TextHAlignment::Center, kFrameSize.width - 80.0f);
  upperLine_->setPosition(midX, kFrameSize.height - 110.0f);
  root->addChild(upperLine_, 3);
  awardLine_ = dialogs::label("", 30, kRed);
  awardLine_->setPosition(midX, kFrameSize.height - 160.0f);
  root->addChild(awardLine_, 3);

  grid_ = GridViewLayer::create();
  grid_->setTarget(selfAs<CustomizedSignAlertLayer>());
  grid_->setRow(1);
  grid_->setCellSize(kCellSize);
  grid_->setOnceUpdateCellCount(-1);
  grid_->setName("customizedRewards");
  root->addChild(grid_, 3);

  const std::string confirm = config["confirmBtnName"].asString("确    定");
  confirmBtn_ =
      dialogs::button(*this, kNewYellowButton, confirm, std::nullopt, &CustomizedSignAlertLayer::confirmOnClicked);
  const std::string gotoTitle = config["gotoCenterBtnName"].asString("去领福利");
  gotoBtn_ =
      dialogs::button(*this, kNewYellowButton, gotoTitle, std::nullopt, &CustomizedSignAlertLayer::gotoOnClicked);
  // The two buttons share one place, and reloadData shows one of them at a time. Either may be
  // null, hence the checks here and there.
  for (const auto& [b, name] : {std::pair{confirmBtn_, "customizedConfirm"}, std::pair{gotoBtn_, "customizedGoto"}}) {
    if (!b) continue;
    b->setName(name);
    b->setAnchorPoint({0.5f, 0.5f});
    b->setPosition(midX, 80.0f);
    root->addChild(b, 4);
  }
  // Hidden from the start because reloadData returns early when there is no sign record; the
  // confirm button is then the one left showing.
  if (gotoBtn_) gotoBtn_->setVisible(false);
  gotoHint_ = dialogs::label(kGotoHint, 17, colour);
  gotoHint_->setPosition(midX, 34.0f);
  gotoHint_->setVisible(false);
  root->addChild(gotoHint_, 4);

  reloadData(params_["isAuto"].truthy());
}

// Can be called again to refresh the open dialog. Without a record it changes nothing and reports
// nothing, so the first call that finds one makes the report.
void CustomizedSignAlertLayer::reloadData(bool isAuto) {
  auto record = customized().getCustomizedSignData();
  if (!record) return;
  const Value& config = customized().getConfig();
  const bool enabled = record->getEnableAward();
  const bool launched = customized().getIsLaunchFromCenter();
  // An award that can no longer be taken wins over the launch flag: disabled gives kTaken whether
  // launched or not. Enabled gives kReceived after a launch from the center and kNotLaunched
  // otherwise.
  state_ = !enabled ? State::kTaken : launched ? State::kReceived : State::kNotLaunched;
  switch (*state_) {
    case State::kReceived:
      upperLine_->setString(config["didLaunchFromCenterTips"].asString());
      awardLine_->setString(config["getAwardTips"].asString());
      break;
    case State::kNotLaunched:
      upperLine_->setString(config["tips"].asString());
      awardLine_->setString(config["disableGetAwardTips"].asString());
      break;
    case State::kTaken:
      upperLine_->setString(config["tips"].asString());
      awardLine_->setString(config["didGetAwardTips"].asString());
      break;
  }
  const bool notLaunched = *state_ == State::kNotLaunched;
  if (confirmBtn_) confirmBtn_->setVisible(!notLaunched);
  if (gotoBtn_) gotoBtn_->setVisible(notLaunched);
  gotoHint_->setVisible(notLaunched);
  animate_ = *state_ == State::kReceived;
  if (animate_) showGuan();

  // Must be filled before reloadView, as gridCellAtIndex indexes into it.
  items_ = record->getItemDataArr();
  const int n = static_cast<int>(items_.size());
  // The grid is as wide as its cells, up to 40 points from each side of the frame, and centred.
  // With cells 100 wide in a frame 800 wide, three cells give width 300 at x = 250, and ten are
  // held to 720 at x = 40.
  const float width = std::min(kCellSize.width * static_cast<float>(n), kFrameSize.width - 80.0f);
  grid_->setSize({width, kCellSize.height});
  grid_->setPosition((kFrameSize.width - width) / 2.0f, 200.0f);
  grid_->setCellNumber(n);
  grid_->reloadView();

  // The showing is reported once per dialog, however often the data is reloaded. The first
  // argument tells whether the award had already been taken.
  if (!showReported_) {
    showReported_ = true;
    customized().stShowedCustomizedSignAlert(!enabled, isAuto);
  }
}

void CustomizedSignAlertLayer::showGuan() {
  // Repeated reloads in the received state keep the one light instead of stacking another.
  if (guang_) return;
  guang_ = eng::Node::create();
  guang_->setContentSize({642, 633});
  guang_->setAnchorPoint({0.5f, 0.5f});
  guang_->setPosition(kFrameSize.width / 2.0f, kFrameSize.height / 2.0f - 30.0f);
  // The uneven scale is on the holder and the rotation on its child, so the light turns inside a
  // fixed wide oval; on a single node the oval itself would turn. At 30 degrees per half second a
  // full turn takes 6 s.
  guang_->setScale(1.4f, 0.8f);
  auto light = newSprite(kLight, 321.0f, 316.5f);
  light->runAction(eng::RepeatForever::create(eng::RotateBy::create(0.5, 30.0f)));
  guang_->addChild(light);
  getRootNode()->addChild(guang_, 1);
}

std::shared_ptr<eng::Node> CustomizedSignAlertLayer::gridCellAtIndex(GridViewLayer&, int index) {
  auto cell = CustomizedSignItemCell::create(kCellSize);
  // The grid counts from 1 and items_ from 0.
  const Value& row = items_[static_cast<std::size_t>(index - 1)];
  // A row without a numeric id still takes its place in the grid, but as an empty cell whose
  // clicks do nothing. A missing count is read as 0.
  if (row["id"].isNumber()) cell->resetData(ItemRecord{row["id"].asInt(), row["count"].asInt(0)}, index, animate_);
  cell->setName("customizedItem");
  std::weak_ptr<CustomizedSignAlertLayer> weak = weakSelfAs<CustomizedSignAlertLayer>();
  cell->setClickedListener([weak](RZButton& pressed) {
    auto self = weak.lock();
    if (auto* c = dynamic_cast<CustomizedSignItemCell*>(&pressed); self && c) self->cellOnClicked(*c);
  });
  return cell;
}

void CustomizedSignAlertLayer::cellOnClicked(CustomizedSignItemCell& cell) {
  // Opens the item's card next to its picture; the check covers cells that were given no item.
  if (cell.getData()) showItemCardBeside(*cell.getItemNode(), *cell.getData());
}

void CustomizedSignAlertLayer::report(const char* label) { customized().stClickedButtonAtCustomizedSignAlert(label); }

// This and the confirm and goto handlers work alike: the target decides what happens to the
// dialog, which hides itself only when the target does not take the report. The click is recorded
// in both cases, and report uses the global manager alone, so it does not depend on the dialog
// still being shown.
void CustomizedSignAlertLayer::ruleOnClicked(RZButton&) {
  if (auto* t = targetAs<CustomizedSignAlertDidClickedRule>()) {
    t->customizedSignAlertDidClickedRule(*this);
  } else {
    hide(true);
  }
  report("查看规则");
}

void CustomizedSignAlertLayer::confirmOnClicked(RZButton&) {
  if (auto* t = targetAs<CustomizedSignAlertDidClickedConfirm>()) {
    t->customizedSignAlertDidClickedConfirm(*this);
  } else {
    hide(true);
  }
  report("确定");
}

// Only this path records the close button; calling close directly closes the dialog without
// recording a click.
void CustomizedSignAlertLayer::closeOnClicked(RZButton&) {
  close();
  report("关闭");
}

void CustomizedSignAlertLayer::gotoOnClicked(RZButton&) {
  if (auto* t = targetAs<CustomizedSignAlertDidClickedGoto>()) {
    t->customizedSignAlertDidClickedGoto(*this);
  } else {
    hide(true);
  }
  report("去领福利");
}

void CustomizedSignAlertLayer::close() {
  if (auto* t = targetAs<CustomizedSignAlertDidClickedClose>()) {
    t->customizedSignAlertDidClickedClose(*this);
    return;
  }
  hide(true);
}

void CustomizedSignAlertLayer::frameNodeDidClickedClose(NodeBase&) {
  // The frame reports itself, not the button, so the button is fetched to go through
  // closeOnClicked and be recorded like the others.
  if (frame_ && frame_->getCloseButton()) closeOnClicked(*frame_->getCloseButton());
}

// Valid only after init, which creates frame_.
const std::shared_ptr<RZButton>& CustomizedSignAlertLayer::getCloseButton() const { return frame_->getCloseButton(); }

void CustomizedSignAlertLayer::onExit() {
  // A node can leave the stage more than once, so the flag keeps the duration to a single report.
  // The time runs from the dialog's creation, not from when it was first seen.
  if (!durationReported_) {
    durationReported_ = true;
    gRZSTMgr().stAlertDuration(Value(kStatName), Value(uiKit().deviceSeconds() - getCreateTime()));
  }
  AlertLayerBase::onExit();
}

// ---- the rules

void CustomizedSignHelpLayer::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  // Uses the sign dialog's frame size so that both dialogs match.
  const eng::Size size = CustomizedSignAlertLayer::kFrameSize;
  auto root = dialogs::openCentred(*this, size, true, true);
  frame_ = frameOf(*this, *root);
  if (const auto& close = frame_->getCloseButton()) close->setName("customizedHelpClose");
  const Value& config = customized().getConfig();
  const eng::Color3B colour = configColour(config);
  title_ = dialogs::label(config["ruleTitle"].asString(), 40, colour);
  title_->setPosition(size.width / 2.0f, size.height - 170.0f);
  root->addChild(title_, 2);
  RichLabelParams p;
  p.fontSize = 22;
  p.lineSpace = 4;
  p.fontColor = colour;
  p.maxWidth = size.width - 120.0f;
  detail_ = UiRichLabel::create(p);
  detail_->setString(config["ruleDetail"].asString());
  // Anchored by its top edge, so longer rules grow downwards and do not run into the title; the
  // maximum width leaves 60 points on each side.
  detail_->setAnchorPoint({0.5f, 1.0f});
  detail_->setPosition(size.width / 2.0f, size.height - 200.0f);
  root->addChild(detail_, 2);
}

// As in the sign dialog, the target comes first and hiding is the fallback, but no click is
// recorded here.
void CustomizedSignHelpLayer::close() {
  if (auto* t = targetAs<CustomizedSignHelpDidClickedClose>()) {
    t->customizedSignHelpDidClickedClose(*this);
    return;
  }
  hide(true);
}

void CustomizedSignHelpLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

// Must run before either dialog is opened by name through AlertRootLayer. The sign dialog is given
// the caller's arguments, since its init reads isAuto; the rules page needs none and drops them.
void registerCustomizedViews() {
  AlertRootLayer::registerView("CustomizedSignAlertLayer", [](const Value& args) -> std::shared_ptr<AlertLayerBase> {
    return CustomizedSignAlertLayer::create(args);
  });
  AlertRootLayer::registerView("CustomizedSignHelpLayer", [](const Value&) -> std::shared_ptr<AlertLayerBase> {
    return CustomizedSignHelpLayer::create();
  });
}

}  // namespace mj
