/*
 * Builds the VIP dialog and its top bar from the records VipManager holds. init creates the nodes
 * and makes the dialog their target; the texts, pages and package panel are filled once the enter
 * transition ends, and bus messages refresh them until the exit transition starts. Taps and page
 * turns come back through the target interfaces, and the dialog passes them on to VipManager or
 * the alert root layer. The package panel may be absent, so code that touches it checks for null.
 */
#include "app/views/vip/VipAlertLayer.h"

#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/account/AccountNames.h"
#include "app/models/st/STManager.h"
#include "app/models/vip/VipManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/Badges.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/MsgBus.h"
#include "app/utils/Stores.h"
#include "app/views/game/rules/TabCellButton.h"
#include "app/views/public/DialogParts.h"
#include "app/views/vip/GoalProgressBar.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {
namespace {

constexpr eng::Color3B kBrown{0x4c, 0x27, 0x0f};

// The size is taken whole or not at all: if either side is missing or is no number, the fallback
// is used for both.
eng::Size sizeOf(const Value& params, eng::Size fallback) {
  const Value& s = params["size"];
  if (!s.isMap() || !s["width"].isNumber() || !s["height"].isNumber()) return fallback;
  return {static_cast<float>(s["width"].asDouble()), static_cast<float>(s["height"].asDouble())};
}

// The anchor at the left middle matters to fitBeforeButton, which takes the label's x as its left
// edge and scales it without moving that edge.
std::shared_ptr<UiRichLabel> richLine(const std::string& markup, float size, eng::Color3B colour) {
  RichLabelParams p;
  p.fontSize = size;
  p.fontColor = colour;
  auto label = UiRichLabel::create(p);
  label->setString(markup);
  label->setAnchorPoint({0.0f, 0.5f});
  return label;
}

}  // namespace

// ---- the top bar

void VipTopBarNode::init() {
  // A width of 0 or less means the default; the height has no such fallback.
  const float width = params_.width > 0.0f ? params_.width : screenSize().width - 165.0f;
  const eng::Size size{width, params_.height};
  setContentSize(size);
  setAnchorPoint({0.5f, 0.5f});
  auto bg = newScale9Sprite("#alert_bg_gradual_04.png", 0.0f, 0.0f, size);
  bg->setAnchorPoint({0.0f, 0.0f});
  addChild(bg, 0);
  const float midY = size.height / 2.0f;
  // The points texts start just past the bar's end, in the gap before the points button.
  const float kTextLeftX = 125.0f + kBarWidth + 6.0f;

  vipIconNode_ = VipIconNode::create();
  vipIconNode_->setScale(0.7f);
  vipIconNode_->setPosition(60.0f, midY);
  addChild(vipIconNode_, 1);

  curLevelLabel_ = dialogs::label("当前等级：贵族0", 20, kBrown, eng::TextHAlignment::Left);
  curLevelLabel_->setAnchorPoint({0.0f, 0.5f});
  curLevelLabel_->setPosition(125.0f, midY + 24.0f);
  addChild(curLevelLabel_, 1);
  progress_ = GoalProgressBar::create(kBarWidth);
  progress_->setAnchorPoint({0.0f, 0.5f});
  progress_->setPosition(125.0f, midY - 14.0f);
  addChild(progress_, 1);

  integralTipLabel_ = richLine("距离等级提升需要0贵族积分", 20, kBrown);
  integralTipLabel_->setPosition(kTextLeftX, midY + 14.0f);
  addChild(integralTipLabel_, 1);
  auto rule =
      richLine("（游戏中每消费<div1 fontcolor=#277400>1元</div1>即赠送<div1 fontcolor=#277400>10贵族积分</div1>）", 16,
               eng::Color3B{0x80, 0x5b, 0x40});
  rule->setPosition(kTextLeftX, midY - 16.0f);
  addChild(rule, 1);
  ruleLabel_ = rule;

  // The button keeps to the bar's right end, so the texts before it get the widest room.
  textRight_ = size.width - kEdgeGap;
  // If no button comes back, textRight_ keeps the value set just above and the texts may run up to
  // the bar's end gap.
  getPointsBtn_ = dialogs::button(*this, kA3GreenButton, "获取积分", std::nullopt, &VipTopBarNode::onGetPointsClicked);
  if (getPointsBtn_) {
    getPointsBtn_->setName("getPoints");
    getPointsBtn_->setAnchorPoint({0.5f, 0.5f});
    // The content size leaves out the scale, so it is multiplied in to get the drawn width. On the
    // 924 bar a button drawn 160 wide is centred at 832 and textRight_ becomes 740, which leaves
    // 307 points for texts starting at 433.
    const float halfWidth = getPointsBtn_->getContentSize().width * getPointsBtn_->getScaleX() / 2.0f;
    getPointsBtn_->setPosition(size.width - kEdgeGap - halfWidth, midY);
    addChild(getPointsBtn_, 2);
    textRight_ = getPointsBtn_->getPositionX() - halfWidth - kEdgeGap;
  }
  // This text never changes, so one fit is enough; the missing points line is fitted again in
  // reloadView. It has to come after textRight_ has its final value.
  fitBeforeButton(*rule);
}

void VipTopBarNode::fitBeforeButton(UiRichLabel& line) const {
  // The missing points grow with the level: a long number shrinks the line rather than running
  // under the button.
  const float room = textRight_ - line.getPositionX();
  const float width = line.getContentSize().width;
  line.setScale(width > room && width > 0.0f ? room / width : 1.0f);
}

// Without a current record the bar keeps what it shows. At the top level there is no next record,
// and the goal falls back to the current record's own maximum.
void VipTopBarNode::reloadView(const std::shared_ptr<VipData>& current, const std::shared_ptr<VipData>& next) {
  if (!current) return;
  const std::int64_t level = current->getLevel();
  const std::int64_t points = current->getIntegral();
  const std::int64_t goal = next ? next->getMaxIntegral() : current->getMaxIntegral();
  // A player at level 0 carries the record of level 1, whose next record is of level 1 too.
  const bool noVip = next && next->getLevel() == level;
  char line[64];
  std::snprintf(line, sizeof line, "当前等级：贵族%lld", static_cast<long long>(level));
  curLevelLabel_->setString(noVip ? kNoVipLine : line);
  showVipBadge(*vipIconNode_, level);
  setGray(*vipIconNode_, noVip);
  progress_->setProgress(points, goal);
  // With 120 points and a goal of 500 the line names 380 missing points. The comparison also keeps
  // the number in the other branch above 0.
  if (goal <= points) {
    integralTipLabel_->setString(kTopLevelLine);
  } else {
    char missing[128];
    std::snprintf(missing, sizeof missing, "距离等级提升还需要<div1 fontcolor=#ff0000>%lld</div1>贵族积分",
                  static_cast<long long>(goal - points));
    integralTipLabel_->setString(missing);
  }
  // This must follow setString, because the scale depends on the width of the new text.
  fitBeforeButton(*integralTipLabel_);
}

void VipTopBarNode::onGetPointsClicked(RZButton&) {
  if (auto* t = targetAs<VipTopBarOnGetPoints>()) t->onGetPoints();
}

// ---- the dialog

void VipAlertLayer::init() {
  AlertLayerBase::init();
  setId(AlertId::kVipAlertLayer);
  // The sheets are added before any node of the dialog is created.
  addPlist(kSheet);
  addPlist(VipIconNode::kDigitSheet);
  const eng::Size size = sizeOf(params_, kDefaultSize);
  auto root = dialogs::openCentred(*this, size, true, false);

  SubAlertFrameParams frame;
  frame.size = size;
  frame.titleUrl = "#vip_title.png";
  frame.showFrameBg = true;
  frame_ = SubAlertFrameNode::create(frame);
  frame_->setTarget(selfAs<VipAlertLayer>());
  root->addChild(frame_, 0);
  // The top bar reaches up to the frame's title bar, where its close button stands.
  liftCloseButton(*frame_, *root);
  if (frame_->getCloseButton()) frame_->getCloseButton()->setName("vipClose");

  const auto self = selfAs<VipAlertLayer>();
  topBarNode_ = VipTopBarNode::create({924.0f, 85.0f});
  topBarNode_->setTarget(self);
  topBarNode_->setPosition(size.width / 2.0f, size.height - 120.0f);
  root->addChild(topBarNode_, 1);

  vipDetailPageView_ = VipDetailPageView::create({924.0f, 372.0f});
  vipDetailPageView_->setTarget(self);
  // The page view is centred on its position and 372 high, so subtracting half of that, 186, puts
  // its top edge 162 below the dialog's top. At the default height of 567 it spans 33 to 405, and
  // the top bar's lower edge is at 404.5.
  vipDetailPageView_->setPosition(size.width / 2.0f, size.height - 162.0f - 186.0f);
  root->addChild(vipDetailPageView_, 1);

  // The switch is read only here, so the panel's presence is settled for the life of the dialog.
  // At 100 high around y 62 it reaches up to 112, over the lower part of the pages, hence its
  // higher z order.
  if (gMgr().getVipManager().isOpenVipLevelPackage()) {
    vipRewardNode_ = VipRewardNode::create({size.width - 35.0f, 100.0f});
    vipRewardNode_->setTarget(self);
    vipRewardNode_->setPosition(size.width / 2.0f, 62.0f);
    root->addChild(vipRewardNode_, 2);
  }
}

// Listening starts before the first fill. This is the one call that builds the pages; the bus
// handlers refresh the top bar or the panel and leave the open page alone.
void VipAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  dialogs::listen(*this, kEventOnPublishVipPointChange, &VipAlertLayer::handleTopBarChange);
  dialogs::listen(*this, kEventDidResponseSelfInfo, &VipAlertLayer::handleTopBarChange);
  dialogs::listen(*this, kEventDidResponseUserInfo, &VipAlertLayer::handleUserInfo);
  dialogs::listen(*this, kEventDidResponseVipLevelPackageInfo, &VipAlertLayer::handlePackageAnswer);
  dialogs::listen(*this, kEventDidResponseGetVipLevelPackage, &VipAlertLayer::handlePackageAnswer);
  reloadView(true);
}

void VipAlertLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

void VipAlertLayer::onExit() {
  // The flag keeps a further onExit from reporting the duration again.
  if (!reported_) {
    reported_ = true;
    gRZSTMgr().stAlertDuration(Value(kStatName), Value(uiKit().deviceSeconds() - getCreateTime()));
  }
  AlertLayerBase::onExit();
}

void VipAlertLayer::reloadView(bool pages) {
  VipManager& vip = gMgr().getVipManager();
  // With no current record the level counts as 0: the top bar stays unchanged, but the pages are
  // still built and open on level 1.
  const auto current = vip.getCurrentVipData();
  const std::int64_t level = current ? vip.getCurrentVipLevel() : 0;
  topBarNode_->reloadView(current, vip.getVipDataByLevel(level + 1));
  if (!pages) return;
  const std::int64_t shown = level > 0 ? level : 1;
  updateVipLevelPackage(shown);
  // Setting the pages also reports the level back through vipDetailPageOnChange when its record
  // exists.
  vipDetailPageView_->setDetailPages(vip.getAllVipData(), shown);
}

void VipAlertLayer::updateVipLevelPackage(std::int64_t level) {
  if (!vipRewardNode_) return;
  const Value row = gMgr().getVipManager().getVipLevelPackageInfo(level);
  // If there is no row for the level, the panel keeps its previous content. A row without a status
  // gets -1, which matches none of the panel's states and so hides the tip, the button and the
  // flag.
  if (!row.isMap()) return;
  vipRewardNode_->reloadView(row["level"].asInt(level), row["status"].asInt(-1), row["items"]);
}

void VipAlertLayer::handleTopBarChange(const Value&) { reloadView(false); }

void VipAlertLayer::handleUserInfo(const Value& msg) {
  // The message can also concern another player, whose data has no place in this bar.
  if (msg["isSelfInfo"].truthy()) reloadView(false);
}

void VipAlertLayer::handlePackageAnswer(const Value& msg) {
  if (msg["code"].asInt() != NetCode::OK) return;
  // The level on the page may differ from the player's own, so the panel is refreshed for the
  // page. A successful claim also gets its new button state this way.
  if (auto shown = vipDetailPageView_->getShowingVipLevel()) updateVipLevelPackage(*shown);
}

void VipAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void VipAlertLayer::onGetPoints() {
  // The dialog's own target is preferred; when it is not a controller, the current one is used. If
  // neither exists, or it has no alert root layer, the tap does nothing.
  auto controller = std::dynamic_pointer_cast<ControllerBase>(getTarget());
  if (!controller) controller = ControllerBase::current();
  if (!controller) return;
  if (auto alerts = controller->getAlertRootLayer()) alerts->showGetPointAlert();
}

void VipAlertLayer::vipDetailPageOnChange(std::int64_t level) { updateVipLevelPackage(level); }

void VipAlertLayer::onGetVipLevelPackageReward(RZButton&, std::int64_t level) {
  if (!vipRewardNode_) return;
  // Nothing on the panel changes here; the answer arrives on the bus and is taken up by
  // handlePackageAnswer.
  gMgr().getVipManager().requestGetVipLevelPackage(getValue(kUid).asInt(0), level);
}

void VipAlertLayer::onCellClickItem(RZButton& button, ItemNode& item) {
  const auto record = item.getData();
  auto controller = ControllerBase::current();
  if (!record || !controller || !controller->getAlertRootLayer()) return;
  // The tooltip points at the touched icon: its lower-left corner on the screen and its size as
  // drawn.
  const eng::Size s = button.getContentSize();
  const eng::Vec2 corner = button.convertToWorldSpace({0.0f, 0.0f});
  // A missing count is sent as 0. The size is multiplied by the button's scale because the package
  // items are drawn scaled, and the rectangle has to match what is on the screen.
  controller->getAlertRootLayer()->showRegisteredView(
      kItemTipView,
      Value::map(
          {{"data", Value::map({{"id", record->id}, {"count", record->count.value_or(0)}})},
           {"rect", Value::list({corner.x, corner.y, s.width * button.getScaleX(), s.height * button.getScaleY()})}}));
}

}  // namespace mj
