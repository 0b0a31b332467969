/*
 * Runs the home screen's menu: a column of hall buttons with quick start, two side columns and a
 * bottom bar. init builds the hall column, off its place and disabled; onEnterTransitionFinish
 * subscribes to the bus, flies the column in and builds the rest. Bar rows come from a config
 * table whose strings name the click, the red point and its reload, and runOperation and
 * setRedPointSlot turn these into methods and members. Refreshes read the services anew, and
 * clicks are passed to the menu's target through small report interfaces.
 */
#include "app/views/home/HomeMenuNode.h"

#include <algorithm>
#include <cmath>

#include "app/configs/EventConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/GuideRootLayer.h"
#include "app/uikit/Badges.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/views/home/HomeMenuBottomMorePanel.h"
#include "app/views/home/HomePackageButtons.h"
#include "app/views/home/HomeServices.h"
#include "app/views/home/HomeSideButtons.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// The slots of the hall column by the number of halls shown.
std::vector<float> slotsFor(std::size_t halls) {
  // Heights are offsets from the column's own y, top hall first: two halls stand 125 points apart,
  // three stand 100 apart.
  switch (halls) {
    case 1: return {55.0f};
    case 2: return {100.0f, -25.0f};
    case 3: return {150.0f, 50.0f, -50.0f};
    default: return {};
  }
}

std::shared_ptr<ControllerBase> controllerOf() { return ControllerBase::current(); }

// Names of the bus events whose arrival refreshes one red point.
constexpr std::string_view kActivityEvents[] = {
    "responseActivityList",       "responsePicActionsInfo",        "responseQAInfo",
    "responseUserWelfareInfo",    "responseGetUserWelfare",        "responseCommentGuideInfo",
    "responseGetCommentAward",    "responseGetHongBaoInfo",        "event_selected_activity_tab",
    "package34GetInfoSuccessful", "responseGetSign02022DrawAward", "responseGetSign02022Award",
    "responseRedSignAward",       "responseActivityRebateGetInfo", "responseActivityRebateUpdate",
    "responseVoteMatchGetInfo",   "responseVoteMatchSupportItem",
};

}  // namespace

HomeMenuNode::HomeMenuNode() : SceneMenuNode(SceneMenuParams{.isNotBack = true}) {}

// The raw pointer points into the target, so holder must stay in scope as long as it is used. A
// target without the Report interface gives null, and the callers then let the click or event pass
// without effect.
template <class Report>
Report* HomeMenuNode::delegateAs(std::shared_ptr<ViewTarget>& holder) const {
  holder = getTarget();
  return mj::targetAs<Report>(holder);
}

void HomeMenuNode::init() {
  SceneMenuNode::init();
  const eng::Size screen = screenSize();
  // The side margin is for screens wider than 2:1: 1600 by 720 gives 56, while 1440 by 720 is
  // exactly 2:1 and gives 0.
  extraMargin_ = screen.width > 2.0f * screen.height ? 56.0f : 0.0f;
  buildHallColumn();
}

// ---- the hall column

void HomeMenuNode::buildHallColumn() {
  // Creates the shown halls' buttons and fills hallButtons_, hallFaces_ and showHallIds_ in step,
  // so one index means the same hall in each; slotYs_ follows the same index. Halls past
  // homeBtnMaxCount are left out.
  const eng::Size screen = screenSize();
  HomeServices& s = homeServices();
  const std::vector<HomeServices::HallPtr> list = s.homeHalls();
  // Clamped before the cast, since a negative limit would turn into a huge size_t and let the
  // whole list through.
  const std::size_t max = static_cast<std::size_t>(std::max(0, s.homeBtnMaxCount()));
  const std::size_t shown = std::min(list.size(), max);
  hallColumn_ = eng::Node::create();
  addChild(hallColumn_, 2);
  // With no hall the column stays an empty node: no quick-start button is made, and slotYs_ stays
  // empty, which executeGuide takes as its sign to do nothing.
  if (shown == 0) return;
  oneHall_ = shown == 1;
  if (oneHall_) {
    rightMargin_ = 62.0f;
    gap_ = 0.0f;
    verticalOffset_ = 2.0f;
  }
  slotYs_ = slotsFor(shown);
  const std::optional<std::int64_t> mostHall = s.enterMostHall();
  for (std::size_t i = 0; i < shown; ++i) {
    const auto& hall = list[i];
    HomeMjHallParams params{hall};
    if (oneHall_) params.bigBg = kBigHallBg;
    auto face = HomeMjHallNode::create(params);
    face->setTarget(selfAs<HomeMenuNode>());
    if (hall->isShowLight && !oneHall_) {
      litHalls_.push_back(face);
      // Ids run from 1 in list order, so the last lit hall's id equals litHalls_.size() once the
      // loop is done. Just the first is started here; the others follow through the faces' reports
      // to the menu.
      face->setAnimSeqId(static_cast<int>(litHalls_.size()));
      if (litHalls_.size() == 1) face->playHotHallAnim();
    }
    const eng::Size size = face->getContentSize();
    auto button = ButtonHelper::createScaleButton(face, ButtonHelper::kScaleButtonPressScale, size);
    button->setTag(static_cast<int>(i + 1));
    button->setName("hall_" + std::to_string(hall->getId()));
    button->setAnchorPoint({0.5f, 0.5f});
    // Waits to the right of its place, at x = 476 for a 376-point face, and disabled; flyIn brings
    // it to x = 0 and enables it.
    button->setPosition(size.width + 100.0f, slotYs_[i]);
    button->setEnabled(false);
    std::weak_ptr<HomeMenuNode> weak = weakSelfAs<HomeMenuNode>();
    std::weak_ptr<HallData> weakHall = hall;
    button->setClickedListener([weak, weakHall](RZButton&) {
      auto self = weak.lock();
      auto h = weakHall.lock();
      if (!self || !h) return;
      std::shared_ptr<ViewTarget> holder;
      if (auto* d = self->delegateAs<HomeMenuDidClickedGameHall>(holder)) d->homeMenuDidClickedGameHall(self.get(), h);
    });
    hallColumn_->addChild(button, 1);
    if (oneHall_) {
      bigButton_ = button;
    } else if (mostHall && *mostHall == hall->getId()) {
      face->showZCWFlag();
    }
    hallButtons_.push_back(button);
    hallFaces_.push_back(face);
    showHallIds_.push_back(hall->getId());
  }
  // Must follow the loop, as it reads hallButtons_, bigButton_ and litHalls_. It gets the full
  // list's length to tell whether some halls were left out.
  buildQuickStartAndMore(list.size());
  const float firstWidth = hallButtons_.empty() ? kDefaultButtonWidth : hallButtons_[0]->getContentSize().width;
  // Buttons are anchored at their middle and end at x = 0, so the column's x is their centre line.
  // One hall 500 wide on a 1280-point screen without side margin gives 1280 - 62 - 250 = 968, with
  // the right edge at 1218.
  hallColumn_->setPosition(screen.width - extraMargin_ - rightMargin_ - firstWidth / 2.0f,
                           screen.height / 2.0f - verticalOffset_);
  if (quickStartButton_) {
    surpassNotice_ = SurpassNoticeNode::create();
    surpassNotice_->setAnchorPoint({0.0f, 0.0f});
    surpassNotice_->setPosition(165.0f, quickStartButton_->getContentSize().height + 41.0f);
    quickStartButton_->addChild(surpassNotice_, 100);
  }
}

void HomeMenuNode::buildQuickStartAndMore(std::size_t homeListSize) {
  std::weak_ptr<HomeMenuNode> weak = weakSelfAs<HomeMenuNode>();
  auto quickStart = [this, weak](HomeQuickStartParams params) {
    quickStartFace_ = HomeQuickStartNode::create(std::move(params));
    quickStartButton_ = ButtonHelper::createScaleButton(quickStartFace_, ButtonHelper::kScaleButtonPressScale,
                                                        quickStartFace_->getContentSize());
    quickStartButton_->setName("quickStart");
    quickStartButton_->setClickedListener([weak](RZButton& button) {
      auto self = weak.lock();
      if (!self) return;
      std::shared_ptr<ViewTarget> holder;
      if (auto* d = self->delegateAs<HomeMenuDidClickedQuickStart>(holder))
        d->homeMenuDidClickedQuickStart(*self, button);
    });
    hallColumn_->addChild(quickStartButton_, 2);
  };
  auto moreModes = [this, weak](const char* picture) {
    moreModesButton_ = ButtonHelper::createScaleButton(newSprite(picture));
    moreModesButton_->setName("moreModes");
    moreModesButton_->setClickedListener([weak](RZButton& button) {
      auto self = weak.lock();
      if (!self) return;
      std::shared_ptr<ViewTarget> holder;
      if (auto* d = self->delegateAs<HandleMenuDidClickedMoreMode>(holder))
        d->handleMenuDidClickedMoreMode(*self, button);
    });
    hallColumn_->addChild(moreModesButton_, 2);
  };
  if (!oneHall_) {
    // The quick-start light is asked for just when no hall is lit, so it does not play beside the
    // halls' sweep.
    quickStart({HomeQuickStartNode::kFrame2, litHalls_.empty(), false});
    quickStartButton_->setAnchorPoint({0.5f, 0.5f});
    // More halls in the list than buttons, say 5 against 3, calls for the more-modes button, and
    // quick start moves right to make room; otherwise it stands centred.
    if (homeListSize > hallButtons_.size()) {
      quickStartButton_->setPosition(48.0f, -160.0f);
      moreModes("#home_wf_btn_more_2.png");
      moreModesButton_->setAnchorPoint({0.5f, 0.5f});
      moreModesButton_->setPosition(-124.0f, -160.0f);
    } else {
      quickStartButton_->setPosition(0.0f, -160.0f);
    }
  } else {
    // The big button's box once it has flown in (centred on its slot).
    const eng::Size bigSize = bigButton_->getContentSize();
    // Computed from the slot, because the button itself is still waiting off to the side. A 500 by
    // 300 picture on slot 55 gives a box from x -250 to 250 with its lower edge at 55 - 150 = -95,
    // from which the buttons below hang.
    const eng::Rect big{-bigSize.width / 2.0f, slotYs_[0] - bigSize.height / 2.0f, bigSize.width, bigSize.height};
    const bool others = homeServices().onlineHalls().size() > 1;
    if (others) {
      quickStart({HomeQuickStartNode::kFrame3, false, false});
      quickStartButton_->setAnchorPoint({1.0f, 1.0f});
      quickStartButton_->setPosition(big.getMaxX(), big.getMinY());
      moreModes("#home_wf_btn_more_1.png");
      moreModesButton_->setAnchorPoint({0.0f, 1.0f});
      moreModesButton_->setPosition(big.getMinX(), big.getMinY());
    } else {
      quickStart({HomeQuickStartNode::kFrame3, false, true});
      quickStartButton_->setAnchorPoint({1.0f, 1.0f});
      quickStartButton_->setPosition(220.0f, big.getMinY());
    }
  }
  // Both wait, transparent and disabled, for the fly-in.
  for (auto* button : {&quickStartButton_, &moreModesButton_}) {
    if (!*button) continue;
    setChildrenOpacity(**button, 0);
    (*button)->setEnabled(false);
  }
}

void HomeMenuNode::flyIn() {
  for (std::size_t i = 0; i < hallButtons_.size(); ++i) {
    auto& button = hallButtons_[i];
    const float y = slotYs_[i];
    // Button i starts 0.1 s after the one before it, overshoots to -120 and settles at 0. The last
    // delay takes the wait back, so the halls are enabled together at 0.6 s: for i = 2 that is 0.2
    // + 0.15 + 0.05 + 0.2.
    const double wait = 0.1 * static_cast<double>(i);
    std::weak_ptr<RZButton> weak = button;
    button->runAction(eng::Sequence::create({
        eng::DelayTime::create(wait),
        eng::MoveTo::create(0.15, {-120.0f, y}),
        eng::MoveTo::create(0.05, {0.0f, y}),
        eng::DelayTime::create(0.4 - wait),
        eng::CallFunc::create([weak] {
          if (auto b = weak.lock()) b->setEnabled(true);
        }),
    }));
  }
  auto fadeIn = [](const std::shared_ptr<RZButton>& button, double at) {
    if (!button) return;
    std::weak_ptr<RZButton> weak = button;
    button->runAction(eng::Sequence::create({eng::DelayTime::create(at), eng::CallFunc::create([weak] {
                                               auto b = weak.lock();
                                               if (!b) return;
                                               fadeChildrenToOpacity(*b, 0.5, 255);
                                               b->setEnabled(true);
                                             })}));
  };
  fadeIn(moreModesButton_, 0.55);
  fadeIn(quickStartButton_, 0.65);
  if (surpassNotice_) {
    std::weak_ptr<SurpassNoticeNode> notice = surpassNotice_;
    runAction(eng::Sequence::create({eng::DelayTime::create(0.95), eng::CallFunc::create([notice] {
                                       if (auto n = notice.lock()) n->reloadData();
                                     })}));
  }
}

// Passes the sweep to the next lit hall. The reporting face has marked itself done, so the first
// one not done plays next; after the last one the marks are cleared and the round begins again.
// With halls 1 and 2 lit: 1 reports, 2 plays, 2 reports, both marks are cleared, 1 plays. A lone
// lit hall follows itself.
void HomeMenuNode::homeMjHallAnimPlayDone(HomeMjHallNode& face) {
  if (face.getAnimSeqId() == static_cast<int>(litHalls_.size())) {
    for (auto& lit : litHalls_) lit->setIsAnimPlayDone(false);
  }
  for (auto& lit : litHalls_) {
    if (!lit->isAnimPlayDone()) {
      lit->playHotHallAnim();
      return;
    }
  }
}

void HomeMenuNode::executeGuide(int) {
  if (slotYs_.empty()) return;
  auto controller = controllerOf();
  if (!controller || !controller->getGuideRootLayer()) return;
  std::shared_ptr<eng::Node> node = oneHall_ ? std::static_pointer_cast<eng::Node>(quickStartButton_) : hallColumn_;
  Value map = Value::list();
  for (float y : slotYs_) map.push(y);
  std::weak_ptr<HomeMenuNode> weak = weakSelfAs<HomeMenuNode>();
  // The guide ends by its link: the golden egg may show, and the start-up chain goes on.
  auto callBack = [weak] {
    auto self = weak.lock();
    if (!self) return;
    self->refreshGoldenEggsIconNode();
    std::shared_ptr<ViewTarget> holder;
    if (auto* d = self->delegateAs<StartAlertChain>(holder)) d->showStartAlert();
  };
  controller->getGuideRootLayer()->executeGuideStep(1, Value::map({{"map", map}}), node, callBack);
}

// ---- side columns

void HomeMenuNode::addColumnButton(std::vector<ColumnEntry>& column, const std::shared_ptr<eng::Node>& parent,
                                   ColumnEntry entry) {
  // The button stays hidden until layoutColumn has placed it, so it does not flash at the parent's
  // origin. The top-middle anchor is what layoutColumn counts on when it stacks downwards.
  entry.node->setVisible(false);
  entry.node->setName(entry.name);
  entry.node->setAnchorPoint({0.5f, 1.0f});
  parent->addChild(entry.node, 1);
  column.push_back(entry);
  layoutColumn(column, &column == &left_);
  entry.node->setVisible(true);
}

void HomeMenuNode::layoutColumn(std::vector<ColumnEntry>& column, bool isLeft) {
  // Tags set the order from top to bottom, whatever order the buttons arrived in; equal tags keep
  // their order of arrival.
  std::stable_sort(column.begin(), column.end(),
                   [](const ColumnEntry& a, const ColumnEntry& b) { return a.tag < b.tag; });
  float top = 0.0f;
  for (const ColumnEntry& entry : column) {
    entry.node->setPosition(0.0f, top);
    // Scaled heights are stacked downwards from 0. In the left column tag 1 gets 14 points of
    // extra room: under a 112-point button at full scale the next one starts at -126.
    top -= entry.node->getContentSize().height * entry.node->getScaleY();
    if (isLeft && entry.tag == 1) top -= 14.0f;
  }
}

// Takes the entry off the list at once, so findColumnButton no longer sees it and a new button of
// that name can be added while the old one shrinks. The gap is closed after the 0.3 s shrink. A
// name not in the column changes nothing.
void HomeMenuNode::removeColumnButton(std::vector<ColumnEntry>& column, const std::string& name, bool isLeft) {
  for (auto it = column.rbegin(); it != column.rend(); ++it) {
    if (it->name != name) continue;
    auto node = it->node;
    // A reverse iterator's base points one element further on, so next(it).base() is the plain
    // iterator to the same entry. The node was copied first, which keeps the button alive once the
    // entry is erased.
    column.erase(std::next(it).base());
    node->stopAllActions();
    std::weak_ptr<HomeMenuNode> weak = weakSelfAs<HomeMenuNode>();
    node->runAction(eng::Sequence::create({eng::ScaleTo::create(0.3, 0.0f), eng::CallFunc::create([weak, isLeft] {
                                             auto self = weak.lock();
                                             if (self) self->layoutColumn(isLeft ? self->left_ : self->right_, isLeft);
                                           }),
                                           eng::RemoveSelf::create()}));
    return;
  }
}

// Looks in both columns, left first, and gives null for a button that is not there; callers use
// that as the test for its presence.
std::shared_ptr<RZButton> HomeMenuNode::findColumnButton(const std::string& name) const {
  for (const auto* column : {&left_, &right_}) {
    for (const ColumnEntry& entry : *column)
      if (entry.name == name) return entry.node;
  }
  return nullptr;
}

std::shared_ptr<HomePackageNode> HomeMenuNode::getPackageButton() const {
  return std::dynamic_pointer_cast<HomePackageNode>(findColumnButton(kPackageButton));
}

namespace {

// A column button's click, passed to the menu operation.
template <class Button>
void onClick(const std::shared_ptr<Button>& button, std::weak_ptr<HomeMenuNode> weak,
             void (HomeMenuNode::*operation)(RZButton&)) {
  button->setClickedListener([weak, operation](RZButton& b) {
    if (auto self = weak.lock()) ((*self).*operation)(b);
  });
}

}  // namespace

// May be called again: the column node is made once, and the activity button is added or removed
// to match activityOpen.
void HomeMenuNode::initLeftMenuNode() {
  const eng::Size screen = screenSize();
  if (!leftNode_) {
    leftNode_ = eng::Node::create();
    leftNode_->setPosition(58.0f + extraMargin_, screen.height / 2.0f + 226.0f);
    addChild(leftNode_, 3);
  }
  leftBuilt_ = true;
  std::weak_ptr<HomeMenuNode> weak = weakSelfAs<HomeMenuNode>();
  const bool open = homeServices().activityOpen();
  auto existing = findColumnButton(kActivityButton);
  if (open && !existing) {
    auto activity = HomeActivityAnimNode::create();
    onClick(activity, weak, &HomeMenuNode::activityOnClicked);
    // The tags fix the left column's order: rank match 1, activity 2, golden egg 3, package 4.
    addColumnButton(left_, leftNode_, {kActivityButton, 2, activity});
  } else if (!open && existing) {
    removeColumnButton(left_, kActivityButton, true);
  }
}

// Does nothing before initLeftMenuNode has run. An existing button keeps the url it was made with,
// and a repeated call just refreshes its red point.
void HomeMenuNode::showRankmatchButton(const std::string& url) {
  if (!leftNode_) return;
  if (!findColumnButton(kRankmatchButton)) {
    auto button = HomeRankmatchNode::create(url);
    onClick(button, weakSelfAs<HomeMenuNode>(), &HomeMenuNode::rankmatchOnClicked);
    addColumnButton(left_, leftNode_, {kRankmatchButton, 1, button});
  }
  reloadRankmatchUnread();
}

void HomeMenuNode::removeRankmatchButton() { removeColumnButton(left_, kRankmatchButton, true); }

void HomeMenuNode::reloadPackageBtn(const Value& params) {
  const Value& info = params["info"];
  if (!leftBuilt_ || !info.isList() || info.items().empty()) {
    if (findColumnButton(kPackageButton)) removeColumnButton(left_, kPackageButton, true);
    return;
  }
  auto button = getPackageButton();
  if (!button) {
    button = HomePackageNode::create();
    button->setTarget(std::dynamic_pointer_cast<ViewTarget>(controllerOf()));
    onClick(button, weakSelfAs<HomeMenuNode>(), &HomeMenuNode::packageOnClicked);
    addColumnButton(left_, leftNode_, {kPackageButton, 4, button});
  }
  button->resetData(params);
}

void HomeMenuNode::showPackageUI(bool flag, const Value& params) {
  if (auto button = getPackageButton()) button->showUI(flag, params);
}

std::optional<bool> HomeMenuNode::resetPackageTipNode() {
  if (auto button = getPackageButton()) return button->resetTipNode();
  return std::nullopt;
}

void HomeMenuNode::refreshGoldenEggsIconNode() {
  if (!leftNode_) return;
  auto controller = controllerOf();
  // While this guide check holds, the icon is left as it is; executeGuide's callback comes back
  // here when the guide ends.
  if (controller && controller->getGuideRootLayer() && controller->getGuideRootLayer()->checkGuideProgress(1, 1))
    return;
  const Value record = homeServices().goldenEggsInfo();
  auto icon = std::dynamic_pointer_cast<GoldenEggsIconNode>(findColumnButton(kGoldenEggs));
  // A missing or non-numeric status counts as 0, which like any status but 1 and 2 removes the
  // icon.
  const std::int64_t status = record["status"].isNumber() ? record["status"].asInt() : 0;
  if (!record.isMap() || (status != 1 && status != 2)) {
    if (icon) removeColumnButton(left_, kGoldenEggs, true);
    return;
  }
  if (!icon) {
    icon = GoldenEggsIconNode::create();
    icon->setTarget(std::dynamic_pointer_cast<ViewTarget>(controller));
    addColumnButton(left_, leftNode_, {kGoldenEggs, 3, icon});
  }
  auto number = [&record](const char* key) -> std::optional<std::int64_t> {
    if (record[key].isNumber()) return record[key].asInt();
    return std::nullopt;
  };
  // Both states feed the same setter: status 1 gives it the end time and shows the talk tip,
  // status 2 gives it the start time and shows the remaining time. A time that is not a number is
  // passed as empty.
  if (status == 1) {
    icon->setEndTimestamp(number("endTimestamp"));
    icon->showTalkTip();
    icon->hideRemainTime();
  } else {
    icon->setEndTimestamp(number("startTimestamp"));
    icon->hideTalkTip();
    icon->showRemainTime();
  }
  layoutColumn(left_, true);
}

void HomeMenuNode::removeGoldenEggsIconNode() { removeColumnButton(left_, kGoldenEggs, true); }

void HomeMenuNode::initRightMenuNode() {
  const eng::Size screen = screenSize();
  if (!rightNode_) {
    const float hallWidth = hallButtons_.empty() ? kDefaultButtonWidth : hallButtons_[0]->getContentSize().width;
    rightNode_ = eng::Node::create();
    rightNode_->setPosition(screen.width - extraMargin_ - rightMargin_ - hallWidth - gap_ - 55.0f,
                            screen.height / 2.0f + 226.0f);
    addChild(rightNode_, 3);
  }
  resetPackage20Node();
  resetAdNativeNode();
}

void HomeMenuNode::resetPackage20Node() {
  if (!rightNode_) return;
  const std::optional<Value> data = homeServices().packageAlertData(PackageIdConfig::kPackage20);
  auto button = std::dynamic_pointer_cast<HomePackage20Node>(findColumnButton(kPackage20Button));
  // The button belongs to data whose isInActivity is not set; no data, or a set flag, takes it
  // away. An existing button just gets the new data and keeps its place.
  if (data && !(*data)["isInActivity"].truthy()) {
    if (button) {
      button->setData(*data);
      return;
    }
    button = HomePackage20Node::create(*data);
    // Tested before adding because addColumnButton makes its node visible: a new node that came
    // out hidden is dropped here instead.
    if (!button->getParent() && button->isVisible()) {
      button->setTarget(selfAs<HomeMenuNode>());
      onClick(button, weakSelfAs<HomeMenuNode>(), &HomeMenuNode::package20OnClicked);
      addColumnButton(right_, rightNode_, {kPackage20Button, 1, button});
    }
  } else if (button) {
    removeColumnButton(right_, kPackage20Button, false);
  }
}

void HomeMenuNode::removePackage20Node() { removeColumnButton(right_, kPackage20Button, false); }

// The button shows while the gold is known and under 3000, checkNetRelief is false and
// adAllowed(1) is true: 2999 passes, 3000 does not. With force an existing button goes even though
// the condition holds.
void HomeMenuNode::resetAdNativeNode(bool force) {
  if (!rightNode_) return;
  HomeServices& s = homeServices();
  const auto gold = s.gold();
  const bool condition = gold && *gold < 3000 && !s.checkNetRelief() && s.adAllowed(1);
  if (condition && !findColumnButton(kAdNativeButton)) {
    auto button = HomeAdNativeNode::create();
    onClick(button, weakSelfAs<HomeMenuNode>(), &HomeMenuNode::adNativeOnClicked);
    addColumnButton(right_, rightNode_, {kAdNativeButton, 6, button});
    s.homeMenuAdShowed(s.adInfo(1));
  }
  if ((!condition || force) && findColumnButton(kAdNativeButton)) removeColumnButton(right_, kAdNativeButton, false);
}

// ---- bottom bar

std::shared_ptr<RZButton> HomeMenuNode::makeBarButton(const HomeBottomMenuItem& row) {
  // Stacks icon over title in a box the size of the icon plus 10 points each way. With a 60-point
  // icon and a 24-point title the box is 70 high and the icon spans 14 to 74, overlapping the
  // title by 10. The row's callback string becomes both the button's name and the operation a
  // click runs.
  auto icon = newSprite("#" + std::string(row.icon));
  auto title = newSprite("#" + std::string(row.font));
  const eng::Size iconSize = icon->getContentSize();
  const eng::Size titleSize = title->getContentSize();
  const eng::Size size{iconSize.width + 10.0f, iconSize.height + 10.0f};
  auto node = eng::Node::create();
  node->setContentSize(size);
  title->setAnchorPoint({0.5f, 0.0f});
  title->setPosition(size.width / 2.0f, 0.0f);
  node->addChild(title, 1);
  icon->setAnchorPoint({0.5f, 0.0f});
  icon->setPosition(size.width / 2.0f, titleSize.height - 10.0f);
  node->addChild(icon, 0);
  if (!row.setRedPoint.empty()) {
    auto point = RedPointNode::create(BadgeAlign::CentreLeft, Value(0));
    // An offset of 0 in the row means the default of 8 points right of the middle.
    const float offsetX = row.redPointOffsetX != 0.0f ? row.redPointOffsetX : 8.0f;
    point->setPosition(size.width / 2.0f + offsetX, size.height + 21.0f);
    point->hide();
    if (setRedPointSlot(row.setRedPoint, point)) node->addChild(point, 5);
  }
  auto button = ButtonHelper::createScaleButton(node, ButtonHelper::kScaleButtonPressScale, size);
  button->setTag(row.tag);
  button->setName(std::string(row.callback));
  std::weak_ptr<HomeMenuNode> weak = weakSelfAs<HomeMenuNode>();
  const std::string_view callback = row.callback;
  button->setClickedListener([weak, callback](RZButton& b) {
    if (auto self = weak.lock()) self->runOperation(callback, &b);
  });
  return button;
}

// Builds the whole bar anew at each call. The lists are emptied first because the code below
// appends to them, and old buttons would otherwise be laid out again.
void HomeMenuNode::initBottomMenuNode() {
  const eng::Size screen = screenSize();
  if (!barNode_) {
    barNode_ = eng::Node::create();
    addChild(barNode_, 4);
  }
  barButtons_.clear();
  panelRows_.clear();
  moreButton_.reset();
  barNode_->removeAllChildren();
  auto background =
      newScale9Sprite("#public_home_bottom_bg.png", std::nullopt, std::nullopt, eng::Size{screen.width, kBarHeight});
  background->setAnchorPoint({0.0f, 0.0f});
  background->setPosition(0.0f, 0.0f);
  barNode_->addChild(background, 0);

  const bool miniGames = homeServices().miniGamesOpen();
  std::vector<const HomeBottomMenuItem*> bar;
  std::vector<const HomeBottomMenuItem*> inMore;
  const HomeBottomMenuItem* moreRow = nullptr;
  for (const HomeBottomMenuItem& row : HomeBottomMenuConfig) {
    if (row.isMore) {
      if (!moreRow) moreRow = &row;
      continue;
    }
    if (row.inMore) {
      inMore.push_back(&row);
      continue;
    }
    if (row.tag == 60 && !miniGames) continue;
    bar.push_back(&row);
  }
  const int free = kMaxBarButtons - static_cast<int>(bar.size());
  for (std::size_t i = 0; i < inMore.size(); ++i) {
    // Rows marked inMore move up to the bar when there is room: with 3 places free and 2 such rows
    // both go on the bar and no more button is needed. With a single place free none does, as the
    // more button takes that place.
    if (free > 1 && static_cast<int>(i + 1) <= free) {
      bar.push_back(inMore[i]);
    } else {
      panelRows_.push_back(inMore[i]);
    }
  }
  for (const HomeBottomMenuItem* row : bar) barButtons_.push_back(makeBarButton(*row));
  if (!panelRows_.empty() && moreRow) {
    // These rows have no button on the bar, so their slots are emptied; otherwise a point from an
    // earlier bar would stay in use. The panel fills them again while it is open.
    for (const HomeBottomMenuItem* row : panelRows_)
      if (!row->setRedPoint.empty()) setRedPointSlot(row->setRedPoint, nullptr);
    moreButton_ = makeBarButton(*moreRow);
    barButtons_.push_back(moreButton_);
  }
  for (auto& button : barButtons_) {
    button->setVisible(false);
    barNode_->addChild(button, 1);
  }
  layoutBar();
  for (auto& button : barButtons_) button->setVisible(true);
}

// Places the buttons in tag order with kGoldenRatio steps from each screen edge to the nearest
// centre and one step between centres, which together make up the width. With one button, step is
// width / (2 * kGoldenRatio), and the button lands in the middle.
void HomeMenuNode::layoutBar() {
  std::stable_sort(barButtons_.begin(), barButtons_.end(),
                   [](const auto& a, const auto& b) { return a->getTag() < b->getTag(); });
  const std::size_t n = std::min<std::size_t>(barButtons_.size(), kMaxBarButtons);
  if (n == 0) return;
  const float width = screenSize().width;
  const float step = width / (static_cast<float>(n) - 1.0f + 2.0f * kGoldenRatio);
  for (std::size_t i = 0; i < n; ++i) {
    auto& button = barButtons_[i];
    button->setAnchorPoint({0.5f, 0.0f});
    button->setPosition(kGoldenRatio * step + static_cast<float>(i) * step, 0.0f);
  }
}

// Turns a setter name from the config into the member that holds that point. A null point empties
// the slot, which the reload methods accept as nothing to show. False means the name is unknown,
// and the callers then do not add the point.
bool HomeMenuNode::setRedPointSlot(std::string_view setter, std::shared_ptr<RedPointNode> point) {
  static const std::map<std::string_view, std::shared_ptr<RedPointNode> HomeMenuNode::*> slots = {
      {"setTaskRedPoint", &HomeMenuNode::taskPoint_}, {"setMessageRedPoint", &HomeMenuNode::messagePoint_},
      {"setBagRedPoint", &HomeMenuNode::bagPoint_},   {"setStoreRedPoint", &HomeMenuNode::storePoint_},
      {"setVipRedPoint", &HomeMenuNode::vipPoint_},   {"setTitleRedPoint", &HomeMenuNode::titlePoint_},
      {"setMoreRedPoint", &HomeMenuNode::morePoint_},
  };
  auto it = slots.find(setter);
  if (it == slots.end()) return false;
  this->*(it->second) = std::move(point);
  return true;
}

// Leads from a config string to a method, for the bar buttons and the more panel alike. Clicks
// need a button and return false without one; reloads ignore it, so the panel passes null. An
// unknown name returns false and runs nothing.
bool HomeMenuNode::runOperation(std::string_view name, RZButton* button) {
  using Click = void (HomeMenuNode::*)(RZButton&);
  static const std::map<std::string_view, Click> clicks = {
      {"storeOnClicked", &HomeMenuNode::storeOnClicked},         {"vipOnClicked", &HomeMenuNode::vipOnClicked},
      {"newsOnClicked", &HomeMenuNode::newsOnClicked},           {"titleOnClicked", &HomeMenuNode::titleOnClicked},
      {"taskOnClicked", &HomeMenuNode::taskOnClicked},           {"bagOnClicked", &HomeMenuNode::bagOnClicked},
      {"miniGamesOnClicked", &HomeMenuNode::miniGamesOnClicked}, {"moreOnClicked", &HomeMenuNode::moreOnClicked},
  };
  using Reload = void (HomeMenuNode::*)();
  static const std::map<std::string_view, Reload> reloads = {
      {"reloadTaskUnread", &HomeMenuNode::reloadTaskUnread},
      {"reloadMessageUnread", &HomeMenuNode::reloadMessageUnread},
      {"reloadBagUnread", &HomeMenuNode::reloadBagUnread},
      {"reloadStoreUnread", &HomeMenuNode::reloadStoreUnread},
      {"reloadVipUnread", &HomeMenuNode::reloadVipUnread},
      {"reloadTitleUnread", &HomeMenuNode::reloadTitleUnread},
  };
  if (auto it = clicks.find(name); it != clicks.end()) {
    if (!button) return false;
    (this->*(it->second))(*button);
    return true;
  }
  if (auto it = reloads.find(name); it != reloads.end()) {
    (this->*(it->second))();
    return true;
  }
  return false;
}

void HomeMenuNode::moreOnClicked(RZButton&) {
  // Blocks a second press while the panel is open; menuBottomMorePanelClosed lifts it.
  if (moreBlocked_) return;
  moreBlocked_ = true;
  std::shared_ptr<ViewTarget> holder;
  if (auto* d = delegateAs<HomeMenuDidClickedMore>(holder)) d->homeMenuDidClickedMore(*this);
  if (!panelRows_.empty()) {
    auto controller = controllerOf();
    if (controller && controller->getAlertRootLayer() && moreButton_) {
      auto panel = HomeMenuBottomMorePanel::create(moreButton_->getPositionX(), panelRows_, weakSelfAs<HomeMenuNode>());
      controller->getAlertRootLayer()->pushAlertLayer(panel);
    }
  }
  // Comes after the push, as the panel's cells run their reloads and reloadVipUnread can show this
  // point again.
  if (morePoint_) morePoint_->hide();
}

void HomeMenuNode::menuBottomMorePanelClosed() {
  std::weak_ptr<HomeMenuNode> weak = weakSelfAs<HomeMenuNode>();
  // With the 0.3 s wait a press right after closing is still ignored. The point hidden at opening
  // is counted anew without waiting.
  runAction(eng::Sequence::create({eng::DelayTime::create(0.3), eng::CallFunc::create([weak] {
                                     if (auto self = weak.lock()) self->moreBlocked_ = false;
                                   })}));
  reloadMoreUnread();
}

// ---- red points

void HomeMenuNode::showCount(const std::shared_ptr<RedPointNode>& point, bool flag, std::int64_t count) {
  // A row without a point on screen has a null slot, and the call does nothing. A raised flag with
  // a count of 0 hides the point.
  if (!point) return;
  if (flag && count > 0) {
    point->setContent(Value(count));
    point->show();
  } else {
    point->hide();
  }
}

void HomeMenuNode::reloadAllUnread() {
  reloadActivityUnread();
  reloadTaskUnread();
  reloadMessageUnread();
  reloadBagUnread();
  reloadStoreUnread();
  reloadVipUnread();
  reloadTitleUnread();
  // Last, because the sum uses the record that reloadVipUnread writes.
  reloadMoreUnread();
}

void HomeMenuNode::reloadActivityUnread() {
  auto button = std::dynamic_pointer_cast<HomeActivityAnimNode>(findColumnButton(kActivityButton));
  if (!button) return;
  button->hideBubble();
  button->hideRedPoint();
  HomeServices& s = homeServices();
  const bool flag = s.activityUnread();
  const Value bubble = s.activityUnreadBubble();
  const Value title = s.activityUnreadTitle();
  const bool hasTitle = !title.isAbsent() && !(title.isString() && title.str().empty());
  // The order decides: the title "有金币" with the flag comes first, then a bubble text, which needs
  // no flag, then another title with the flag. As both marks were hidden above, at most one of
  // them shows in the end.
  if (title.isString() && title.str() == "有金币" && flag) {
    button->showRedPoint(title.str());
  } else if (bubble.isString() && !bubble.str().empty()) {
    button->showBubble(bubble.str());
  } else if (hasTitle && flag) {
    button->showRedPoint(title.toString());
  }
}

void HomeMenuNode::reloadTaskUnread() {
  showCount(taskPoint_, homeServices().taskUnread(), homeServices().taskUnreadNum());
}

void HomeMenuNode::reloadMessageUnread() {
  if (!messagePoint_) return;
  HomeServices& s = homeServices();
  // A waiting prize outranks phone credit, and both outrank the plain count, whose unread flag
  // they do not look at.
  if (s.mailHasReal()) {
    messagePoint_->setContent(Value("有奖品"));
    messagePoint_->show();
  } else if (s.mailHasHuafei()) {
    messagePoint_->setContent(Value("有话费"));
    messagePoint_->show();
  } else {
    showCount(messagePoint_, s.mailUnread(), s.mailUnreadNum());
  }
}

void HomeMenuNode::reloadBagUnread() {
  if (!bagPoint_) return;
  HomeServices& s = homeServices();
  // The first match wins, from coupon through prize to phone credit; with none of them the point
  // shows the plain count.
  const char* text = s.bagHasUnreadCoupon()   ? "抵用券"
                     : s.bagHasUnreadReal()   ? "有奖品"
                     : s.bagHasUnreadHuafei() ? "有话费"
                                              : nullptr;
  if (text) {
    bagPoint_->setContent(Value(text));
    bagPoint_->show();
  } else {
    showCount(bagPoint_, s.bagUnread(), s.bagUnreadNum());
  }
}

void HomeMenuNode::reloadStoreUnread() {
  // Before login the point is left as it stands, neither shown nor hidden.
  if (!storePoint_ || !sceneServices().isLogin()) return;
  const auto [flag, text] = homeServices().storeUnread();
  if (flag && text) {
    storePoint_->setContent(Value(*text));
    storePoint_->show();
  } else {
    storePoint_->hide();
  }
}

void HomeMenuNode::reloadVipUnread() {
  HomeServices& s = homeServices();
  const bool flag = s.vipUnread();
  const std::int64_t count = s.vipUnreadNum();
  showCount(vipPoint_, flag, count);
  // The record is kept under the reload's name because reloadMoreUnread looks it up by the row's
  // reload string. It is written even when vipPoint_ is null, as it is when the row sits in the
  // closed panel.
  if (morePoint_) {
    moreRecords_["reloadVipUnread"] = {flag, count};
    reloadMoreUnread();
  }
}

void HomeMenuNode::reloadTitleUnread() {
  showCount(titlePoint_, homeServices().titleUnread(), homeServices().titleUnreadNum());
}

// Adds up the records of the rows in the panel; a row without a record, or whose flag is down,
// adds nothing. With the vip row in the panel and its record raised at 2, the point shows 2. The
// flag passed on is true because the rows' own flags have been applied by then.
void HomeMenuNode::reloadMoreUnread() {
  if (!morePoint_) return;
  std::int64_t sum = 0;
  for (const HomeBottomMenuItem* row : panelRows_) {
    if (row->reload.empty()) continue;
    auto it = moreRecords_.find(row->reload);
    if (it != moreRecords_.end() && it->second.isShow) sum += it->second.num;
  }
  showCount(morePoint_, true, sum);
}

void HomeMenuNode::reloadRankmatchUnread() {
  auto button = std::dynamic_pointer_cast<HomeRankmatchNode>(findColumnButton(kRankmatchButton));
  if (!button) return;
  const auto msg = homeServices().rankmatchRedPointMsg();
  if (msg && !msg->empty()) {
    button->showRedPoint(*msg);
  } else {
    button->hideRedPoint();
  }
}

// ---- clicks

#define MJ_MENU_CLICK(method, Report, call)                           \
  void HomeMenuNode::method(RZButton& button) {                       \
    std::shared_ptr<ViewTarget> holder;                               \
    if (auto* d = delegateAs<Report>(holder)) d->call(*this, button); \
  }
// Each line defines one click method that passes the menu and the button to the target's matching
// report; without that interface on the target the click has no effect. The bar's methods are
// reached by name through runOperation, the side columns' through onClick.
MJ_MENU_CLICK(storeOnClicked, HomeMenuDidClickedStore, homeMenuDidClickedStore)
MJ_MENU_CLICK(vipOnClicked, HomeMenuDidClickedVip, homeMenuDidClickedVip)
MJ_MENU_CLICK(newsOnClicked, HomeMenuDidClickedNews, homeMenuDidClickedNews)
MJ_MENU_CLICK(titleOnClicked, HomeMenuDidClickedTitle, homeMenuDidClickedTitle)
MJ_MENU_CLICK(taskOnClicked, HomeMenuDidClickedTask, homeMenuDidClickedTask)
MJ_MENU_CLICK(bagOnClicked, HomeMenuDidClickedBag, homeMenuDidClickedBag)
MJ_MENU_CLICK(miniGamesOnClicked, HomeMenuDidClickedMiniGames, homeMenuDidClickedMiniGames)
MJ_MENU_CLICK(rankmatchOnClicked, HomeMenuDidClickedRankmatch, homeMenuDidClickedRankmatch)
MJ_MENU_CLICK(activityOnClicked, HomeMenuDidClickedActivity, homeMenuDidClickedActivity)
MJ_MENU_CLICK(packageOnClicked, HomeMenuPackageOnClicked, homeMenuPackageOnClicked)
MJ_MENU_CLICK(package20OnClicked, HomeMenuDidClickedPackage20, homeMenuDidClickedPackage20)
MJ_MENU_CLICK(adNativeOnClicked, HomeMenuDidClickedAdNative, homeMenuDidClickedAdNative)
#undef MJ_MENU_CLICK

// ---- life cycle

void HomeMenuNode::listen(std::string_view event, void (HomeMenuNode::*operation)()) {
  // Registered with the menu as owner, so unregAllMsg can drop the lot on exit. The operation gets
  // no event data: it reads the services anew.
  std::weak_ptr<HomeMenuNode> weak = weakSelfAs<HomeMenuNode>();
  sceneServices().bus().regMsg(
      *this,
      [weak, operation](const MsgEvent&) {
        if (auto self = weak.lock()) ((*self).*operation)();
      },
      event);
}

void HomeMenuNode::onEnterTransitionFinish() {
  SceneMenuNode::onEnterTransitionFinish();
  listen("kDidUpdateTaskIsHasUnread", &HomeMenuNode::reloadTaskUnread);
  listen("kDidUpdateMessageIsHasUnread", &HomeMenuNode::reloadMessageUnread);
  listen("kDidUpdateBagIsHasUnread", &HomeMenuNode::reloadBagUnread);
  listen("kDidUpdateStoreIsHasUnread", &HomeMenuNode::reloadStoreUnread);
  listen("responseShopRebateGetInfo", &HomeMenuNode::reloadStoreUnread);
  listen("responseSocketEntry", &HomeMenuNode::reloadAllUnread);
  listen("kDidVipIsHasUnread", &HomeMenuNode::reloadVipUnread);
  listen("kDidUpdateTitleIsHasUnread", &HomeMenuNode::reloadTitleUnread);
  for (std::string_view event : kActivityEvents) listen(event, &HomeMenuNode::reloadActivityUnread);
  listen(EVENT_RESPONSE_RANKMATCH_GET_INFO_CONFIG, &HomeMenuNode::reloadRankmatchUnread);
  listen(EVENT_RESPONSE_RANKMATCH_GET_ROUND_LIST_CONFIG, &HomeMenuNode::reloadRankmatchUnread);
  listen("reset_first_recharge_info", &HomeMenuNode::resetPackage20Node);
  listen("responseGoldenEggsGetInfo", &HomeMenuNode::refreshGoldenEggsIconNode);
  listen("responseGoldenEggsGetAward", &HomeMenuNode::refreshGoldenEggsIconNode);
  flyIn();
  initLeftMenuNode();
  initRightMenuNode();
  initBottomMenuNode();
  // The order matters here: refreshGoldenEggsIconNode returns without leftNode_, so the left
  // column must exist by now, and reloadAllUnread needs the bar, as makeBarButton fills the
  // red-point slots.
  refreshGoldenEggsIconNode();
  reloadAllUnread();
}

void HomeMenuNode::onExitTransitionStart() {
  // Undoes the registrations made on entering, so a menu that enters again does not listen twice.
  sceneServices().bus().unregAllMsg(*this);
  SceneMenuNode::onExitTransitionStart();
}

}  // namespace mj
