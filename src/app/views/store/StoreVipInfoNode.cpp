/*
 * Draws the shop band for the player's noble level and fills it from two VipData records, the
 * current and the next. init builds the nodes once, with stand-by texts, and has to run before
 * reloadView, which writes into those nodes without checking them. reloadView works out a points
 * mark, feeds it to the tip, the bar and the number over the bar, and then chooses which level the
 * second bonus row advertises. The bar itself just turns a ratio into the width of its fill.
 * Listeners hold the band weakly and the privilege button leads to the alert layer of the current
 * controller.
 */
#include "app/views/store/StoreVipInfoNode.h"

#include <algorithm>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/vip/VipManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/Badges.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/views/pay/common/PurchaseKit.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {
namespace {

constexpr eng::Color3B kText{255, 236, 200};
constexpr eng::Color3B kBonus{255, 222, 0};
constexpr float kBarWidth = 300.0f;
constexpr float kRowsX = 430.0f;
// Left edge of the bonus frames. They are 90 wide and centred 45 further right, so they span x 625
// to 715.
constexpr float kBonusX = 625.0f;

std::shared_ptr<eng::Label> leftLabel(float size, eng::Color3B colour) {
  auto label = dialogs::label("", size, colour, eng::TextHAlignment::Left);
  // Anchoring at the left middle keeps the start of the text fixed while its length changes with
  // the level or the amount.
  label->setAnchorPoint({0.0f, 0.5f});
  return label;
}

}  // namespace

// Turns points into yuan text, so 30 points give "3" and 45 points give "4.5".
std::string vipYuanText(std::int64_t points) {
  char buffer[32];
  // Ten points make a yuan; %g writes 3, 4.5 and 31.7 without trailing zeros.
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(points) * 0.1);
  return buffer;
}

// ---- StoreExpProgressNode

void StoreExpProgressNode::init() {
  NodeBase::init();
  setContentSize({width_, kHeight});
  // The cap rectangle leaves a single pixel as the stretching centre, so the rounded ends keep
  // their shape at any width. The fill uses the same caps to line up with the bar.
  auto bar = newScale9Sprite(kBar, width_ / 2.0f, kHeight / 2.0f, eng::Size{width_, kHeight}, eng::Rect{18, 17, 1, 1});
  addChild(bar);
  fill_ = newScale9Sprite(kFill, 0.0f, kHeight / 2.0f, eng::Size{width_, kHeight}, eng::Rect{18, 17, 1, 1});
  // With the anchor on the left edge, a change of width moves just the right end of the fill.
  fill_->setAnchorPoint({0.0f, 0.5f});
  fill_->setVisible(false);
  addChild(fill_, 1);
}

// Scales the fill to value / maximum: on a 300 wide bar, 45 of 100 gives 135. A maximum of 0 or
// less skips the division and gives width 0, a negative value counts as 0, and a value above the
// maximum is cut to the full bar.
void StoreExpProgressNode::resetExp(std::int64_t value, std::int64_t, std::int64_t maximum) {
  const float width =
      maximum > 0 ? width_ * static_cast<float>(std::max<std::int64_t>(value, 0)) / static_cast<float>(maximum) : 0.0f;
  fill_->setVisible(width > 0.0f);
  if (width > 0.0f) fill_->setContentSize({std::min(width, width_), kHeight});
}

// A hidden fill keeps the size of its last visible state, so visibility has to be asked first to
// report 0.
float StoreExpProgressNode::getFillWidth() const { return fill_->isVisible() ? fill_->getContentSize().width : 0.0f; }

// ---- StoreVipInfoNode

std::string StoreVipInfoNode::getCurLvlText(std::int64_t level) {
  return "当前贵族" + std::to_string(level) + "购买金币";
}
std::string StoreVipInfoNode::getNextLvlText(std::int64_t level) {
  return "升级到贵族" + std::to_string(level) + "购买金币";
}
std::string StoreVipInfoNode::getBonusText(std::int64_t percent) { return "赠送" + std::to_string(percent) + "%"; }
std::string StoreVipInfoNode::getLevelUpTip(std::int64_t missingPoints, std::int64_t nextLevel) {
  return "任意消费" + vipYuanText(missingPoints) + "元，可免费提升至贵族" + std::to_string(nextLevel);
}

void StoreVipInfoNode::init() {
  NodeBase::init();
  addPlist(kAtlas);
  setContentSize(kSize);
  const float h = kSize.height;
  addChild(newScale9Sprite(kBackground, kSize.width / 2.0f, h / 2.0f, kSize), -1);
  // The band takes every touch on it: the goods list behind never sees them.
  std::weak_ptr<StoreVipInfoNode> weak = weakSelfAs<StoreVipInfoNode>();
  addNodeEventListener(*this, NODE_TOUCH_EVENT, [weak](const NodeTouchEvent& event) {
    auto self = weak.lock();
    if (!self || event.name != "began") return true;
    // Event positions are in world coordinates, while the bounds test is made against the band's
    // own 890 x 94 rectangle.
    const eng::Vec2 local = self->convertToNodeSpace({event.x, event.y});
    return local.x >= 0 && local.y >= 0 && local.x <= kSize.width && local.y <= kSize.height && self->isVisible();
  });

  vipIconNode_ = VipIconNode::create();
  vipIconNode_->setScale(0.6f);
  vipIconNode_->setPosition(60.0f, h / 2.0f);
  addChild(vipIconNode_, 1);

  levelUpTipLabel_ = leftLabel(18, kText);
  levelUpTipLabel_->setPosition(120.0f, h - 24.0f);
  addChild(levelUpTipLabel_, 1);
  levelProgressNode_ = StoreExpProgressNode::create(kBarWidth);
  levelProgressNode_->setPosition(120.0f, 14.0f);
  addChild(levelProgressNode_, 1);
  midProgressLabel_ = NumberLabelNode::create();
  midProgressLabel_->setPosition(120.0f + kBarWidth / 2.0f, 14.0f + StoreExpProgressNode::kHeight / 2.0f);
  addChild(midProgressLabel_, 2);

  // Builds one bonus row at height y and stores its nodes in the members passed by reference. The
  // bonus label sits at a higher z than its frame, and is centred on it so that "5%" and "100%"
  // both look balanced. Capturing this is enough because the lambda is used only inside init.
  const auto row = [this](float y, std::shared_ptr<eng::Label>& text, std::shared_ptr<eng::Label>& bonus,
                          std::shared_ptr<eng::Scale9Sprite>& frame) {
    text = leftLabel(18, kText);
    text->setPosition(kRowsX, y);
    addChild(text, 1);
    frame = newScale9Sprite(kBonusFrame, kBonusX + 45.0f, y, eng::Size{90, 30});
    addChild(frame, 1);
    bonus = leftLabel(20, kBonus);
    bonus->setAnchorPoint({0.5f, 0.5f});
    bonus->setPosition(kBonusX + 45.0f, y);
    addChild(bonus, 2);
  };
  row(h - 26.0f, currentVipLabel_, curBonusLabel_, curVipAlertFrame_);
  row(26.0f, nextVipLabel_, nextBonusLabel_, nextVipAlertFrame_);

  privilegeButton_ = ButtonHelper::createButtonWithType(kA3YellowButton, std::string(kPrivilegeTitle));
  if (privilegeButton_) {
    privilegeButton_->setAnchorPoint({0.5f, 0.5f});
    privilegeButton_->setPosition(kSize.width - 80.0f, h / 2.0f);
    // The button is a child of the band, so a strong pointer in its listener would form a cycle
    // and keep both alive.
    privilegeButton_->setClickedListener([weak](RZButton& pressed) {
      if (auto self = weak.lock()) self->vipPrivilegeOnClicked(pressed);
    });
    addChild(privilegeButton_, 2);
  }

  // Texts for the time before the first reloadView; 30 points read as 3 yuan.
  levelUpTipLabel_->setString(getLevelUpTip(30, 1));
  currentVipLabel_->setString(getCurLvlText(0));
  nextVipLabel_->setString(getNextLvlText(0));
  curBonusLabel_->setString(getBonusText(0));
  nextBonusLabel_->setString(getBonusText(0));
}

// Both records feed one pass: the level and bonus of the current record, the points mark of the
// next one, then the second row. Without a current record it returns at once and the band keeps
// what it showed before.
void StoreVipInfoNode::reloadView(const std::shared_ptr<VipData>& current, const std::shared_ptr<VipData>& next) {
  if (!current) return;
  const std::int64_t level = current->getLevel();
  const std::int64_t points = current->getIntegral();
  const std::int64_t bonus = current->getShopGoldAddPer();
  std::int64_t mark = current->getMaxIntegral();
  std::optional<std::int64_t> nextLevel;
  std::int64_t nextBonus = 0;
  if (next) {
    nextLevel = next->getLevel();
    nextBonus = next->getShopGoldAddPer();
    // The bar runs towards the next level's mark; the current record's own mark serves only when
    // there is no next level.
    mark = next->getMaxIntegral();
  }
  // Equal levels in both records mean that the player has no level yet, and this greys the badge
  // and changes the first row's text.
  const bool noLevel = nextLevel && *nextLevel == level;

  vipIconNode_->setLevelIcon(formatNumberStr(std::to_string(level), "#font_num_vip_", 1.12), pay::vipBadgeFrame(level));
  // Set on each reload with the flag itself, so the grey goes away once the player gains a level.
  setGray(*vipIconNode_, noLevel);

  // The second test keeps the missing amount positive. With 45 points and a mark of 100, the other
  // branch gets 55 and asks for 5.5 yuan. That branch may dereference nextLevel because it is set
  // whenever next exists.
  if (!next || mark <= points) {
    levelUpTipLabel_->setString(std::string(kTopLevelTip));
  } else {
    levelUpTipLabel_->setString(getLevelUpTip(mark - points, *nextLevel));
  }

  // Capping keeps bar and number in step: 120 points against a mark of 100 show as 100 of 100.
  const std::int64_t shown = std::min(points, mark);
  levelProgressNode_->resetExp(shown, level, mark);
  midProgressLabel_->updateProgressLabel(shown, mark);

  currentVipLabel_->setString(noLevel ? std::string(kNoLevelRow) : getCurLvlText(level));
  curBonusLabel_->setString(getBonusText(bonus));

  if (next) {
    VipManager& vip = gMgr().getVipManager();
    std::shared_ptr<VipData> better;
    // The second row should promise a gain. If the next level adds nothing, the search starts from
    // 0; if it adds the same as now, say 5% and 5%, it starts from that bonus. With 5% now and 8%
    // next no search is made and the next level itself is shown.
    if (nextBonus <= 0) {
      better = vip.getAddGoldBeginLevelVipData(0);
    } else if (nextBonus == bonus) {
      better = vip.getAddGoldBeginLevelVipData(bonus);
    }
    // No level adds more (the table should not allow it): the row keeps the next level's own.
    if (better && better->getLevel() > 0) {
      nextLevel = better->getLevel();
      nextBonus = better->getShopGoldAddPer();
    }
    nextVipLabel_->setString(getNextLvlText(*nextLevel));
    nextBonusLabel_->setString(getBonusText(nextBonus));
    // An earlier reload without a next level may have hidden these two, so they are shown again
    // here.
    nextBonusLabel_->setVisible(true);
    nextVipAlertFrame_->setVisible(true);
  } else {
    nextVipLabel_->setString(std::string(kTopLevelRow));
    // The shift is relative to the present position, so the flag lets it happen once. Without it,
    // repeated reloads would push the text from 430 to 510, then 590 and on.
    if (!firstTime_) {
      firstTime_ = true;
      nextVipLabel_->setPositionX(nextVipLabel_->getPositionX() + 80.0f);
    }
    nextBonusLabel_->setVisible(false);
    nextVipAlertFrame_->setVisible(false);
  }
}

void StoreVipInfoNode::vipPrivilegeOnClicked(RZButton&) {
  auto controller = ControllerBase::current();
  // Without a current controller or its alert layer there is nowhere to show the dialog, and the
  // press does nothing.
  if (!controller) return;
  if (const auto& alerts = controller->getAlertRootLayer())
    alerts->showRegisteredDialog(AlertId::kVipAlertLayer, Value::map());
}

}  // namespace mj
