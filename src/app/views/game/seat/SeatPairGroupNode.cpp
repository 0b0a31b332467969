/*
 * Offers the player a row of melds beside a back button and reports the one choice made. A call to
 * showGroup stores the melds and callbacks, and a short delayed action then builds the choice
 * nodes, shows the panel and tells the list listener its rectangle. Each choice carries its own
 * meld, so a click needs no index into the list. Both ways out, picking and going back, pass
 * through hideGroup before the caller's callback runs. The shown_ flag and pendingBuild_ together
 * keep a build from appearing after the panel was hidden.
 */
#include "app/views/game/seat/SeatPairGroupNode.h"

#include <algorithm>

#include "app/DisplayTable.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/views/game/TableScreen.h"
#include "app/views/game/seat/SeatActionLook.h"
#include "app/views/seat/BottomPairNode.h"
#include "engine/actions/Actions.h"

namespace mj {
namespace {

// Side of the square holder around each round button, in points; setGroup also derives the row's
// start from it.
constexpr float kBackSize = 110.0f;

// The meld a choice node offers, kept on the node.
struct ChoiceMeld {
  std::optional<PairData> pair;
};

// Wraps an action's picture in a fixed 110 x 110 holder, so the button's size does not depend on
// the picture. An action without a look still gets a button: the gray background with no title.
std::shared_ptr<RZButton> lookButton(MjAction action, const char* name) {
  const auto look = actionButtonLook(action);
  auto background = newSprite(look ? look->background() : std::string("#table_public_action_btn_bg_gray.png"));
  background->setScale(0.8f);
  if (look) {
    auto title = newSprite(look->title());
    // The title is a child of the background, so its centre is taken from the unscaled content
    // size and the 0.8 scale applies to both.
    title->setPosition(background->getContentSize().width / 2, background->getContentSize().height / 2);
    background->addChild(title);
  }
  auto holder = eng::Node::create();
  holder->setContentSize({kBackSize, kBackSize});
  background->setPosition(kBackSize / 2, kBackSize / 2);
  holder->addChild(background);
  auto button = ButtonHelper::createScaleButton(holder, 1.06f, eng::Size{kBackSize, kBackSize});
  button->setAnchorPoint({0.5f, 0.5f});
  button->setName(name);
  return button;
}

}  // namespace

void SeatPairGroupNode::init() {
  addPlist(kTablePublicPlist);
  setPosition(rightEndX(), static_cast<float>(displayTable.cy) - 130);
  setScale(static_cast<float>(DESIGN_WIDTH) / 1136.0f);
  list_ = eng::Node::create();
  list_->setName("pairList");
  addChild(list_);
  auto backLook = newSprite("#table_public_action_btn_bg_gray.png");
  backLook->setScale(0.8f);
  auto backTitle = newSprite("#table_public_action_btn_title_back.png");
  backTitle->setPosition(backLook->getContentSize().width / 2, backLook->getContentSize().height / 2);
  backLook->addChild(backTitle);
  auto holder = eng::Node::create();
  holder->setContentSize({kBackSize, kBackSize});
  backLook->setPosition(kBackSize / 2, kBackSize / 2);
  holder->addChild(backLook);
  backButton_ = ButtonHelper::createScaleButton(holder, 1.06f, eng::Size{kBackSize, kBackSize});
  backButton_->setAnchorPoint({0.5f, 0.5f});
  backButton_->setName("pairBack");
  // With a 110 point button this gives x = -65, so its right edge stands 10 points left of the
  // panel's origin.
  backButton_->setPosition(-kBackSize / 2 - 10, kChoiceSize.height / 2);
  // The panel owns the button and the button owns this listener; a strong pointer here would close
  // a cycle and keep the panel alive.
  std::weak_ptr<SeatPairGroupNode> weak = weakSelfAs<SeatPairGroupNode>();
  backButton_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->back();
  });
  addChild(backButton_, 2);
  setVisible(false);
}

float SeatPairGroupNode::rightEndX() const {
  // The kept-free width is subtracted from the right edge, so a larger value moves the panel left.
  const float inset = isTableScreenWide() ? 65.0f : 0.0f;
  return static_cast<float>(displayTable.right) + tableSideMargin() - inset - rightKeepFree_;
}

void SeatPairGroupNode::setRightKeepFree(float width) {
  // A negative width counts as 0, so the panel cannot be pushed right past its normal place. Only
  // x changes; the height set in init stays.
  rightKeepFree_ = std::max(0.0f, width);
  setPositionX(rightEndX());
}

std::optional<PairData> SeatPairGroupNode::pairOf(const eng::Node& choice) {
  // A node without the attachment gives none, just as one whose meld was never set.
  if (const auto* meld = choice.findAttachment<ChoiceMeld>()) return meld->pair;
  return std::nullopt;
}

// Replaces whatever was offered before. The old choices go at once, while visibility is left alone
// until the build. An empty list is valid and leaves only the back button.
void SeatPairGroupNode::showGroup(std::vector<PairData> pairs, OnSelect onSelect, OnBack onBack, FlagOf flagOf) {
  pairs_ = std::move(pairs);
  flagOf_ = std::move(flagOf);
  onSelect_ = std::move(onSelect);
  onBack_ = std::move(onBack);
  list_->removeAllChildren();
  choices_.clear();
  shown_ = true;
  // A second call within the delay must cancel the first build, or setGroup would run twice and
  // add the choices twice.
  if (pendingBuild_) stopAction(pendingBuild_);
  std::weak_ptr<SeatPairGroupNode> weak = weakSelfAs<SeatPairGroupNode>();
  pendingBuild_ = runAction(eng::Sequence::create({eng::DelayTime::create(kBuildDelay), eng::CallFunc::create([weak] {
                                                     auto self = weak.lock();
                                                     if (!self) return;
                                                     // The action is already running its last step, so
                                                     // the handle is dropped here; a later hideGroup then
                                                     // has nothing to stop.
                                                     self->pendingBuild_.reset();
                                                     if (!self->shown_) return;
                                                     self->setGroup();
                                                     // Visibility comes before the listener call because
                                                     // getListRect returns none for an invisible panel.
                                                     self->setVisible(true);
                                                     if (self->listListener_) self->listListener_(self->getListRect());
                                                   })}));
}

void SeatPairGroupNode::hideGroup() {
  // A repeated hide does nothing, so the listener hears of one hide per showing. It is also told
  // when the panel hides before its build ran.
  if (!shown_) return;
  shown_ = false;
  if (pendingBuild_) stopAction(pendingBuild_);
  pendingBuild_.reset();
  setVisible(false);
  if (listListener_) listListener_(std::nullopt);
}

std::optional<eng::Rect> SeatPairGroupNode::getListRect() const {
  // Both tests are needed: shown_ turns true in showGroup, before a hidden panel has been built
  // and made visible.
  if (!shown_ || !isVisible()) return std::nullopt;
  // In the panel's space: the back button and every choice (the list stands at the origin).
  eng::Rect box = backButton_->getBoundingBox();
  for (const auto& choice : choices_) box = box.unionWithRect(choice->getBoundingBox());
  // Converting two opposite corners carries the panel's scale and position into the result; this
  // is enough as long as nothing above it is rotated.
  const eng::Vec2 low = convertToWorldSpace(box.origin);
  const eng::Vec2 high = convertToWorldSpace({box.getMaxX(), box.getMaxY()});
  return eng::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

void SeatPairGroupNode::setGroup() {
  // Sorts a copy, so pairs_ keeps the caller's order. Melds with equal card ids keep their
  // relative order because the sort is stable.
  std::vector<PairData> sorted = pairs_;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const PairData& a, const PairData& b) { return a.getCardId() > b.getCardId(); });
  // The back button at x = -65 has its left edge at -120. The first choice, 255 wide, is then
  // centred at -247.5 and the second at -487.5.
  const float backLeft = backButton_->getPositionX() - kBackSize / 2;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    auto choice = newChoice(sorted[i]);
    choice->setPosition(backLeft - kChoiceSize.width / 2 - static_cast<float>(i) * kChoicePitch,
                        kChoiceSize.height / 2);
    // Neighbours overlap by 15 points (255 wide, 240 apart). The depth falls from right to left,
    // so the choice nearer the back button is drawn over the next one.
    list_->addChild(choice, static_cast<int>(sorted.size() - i));
    choices_.push_back(choice);
  }
}

std::shared_ptr<eng::Node> SeatPairGroupNode::newChoice(const PairData& pair) {
  auto choice = eng::Node::create();
  choice->setName("pairChoice");
  choice->setContentSize(kChoiceSize);
  choice->setAnchorPoint({0.5f, 0.5f});
  // pairOf reads this attachment, so the meld can be recovered from the node alone.
  choice->attachment<ChoiceMeld>().pair = pair;
  auto background =
      newScale9Sprite("#table_public_pair_choice_bg.png", kChoiceSize.width / 2, kChoiceSize.height / 2, kChoiceSize);
  choice->addChild(background, 0);

  std::weak_ptr<SeatPairGroupNode> weak = weakSelfAs<SeatPairGroupNode>();
  // The meld is captured by value, since the sorted list it comes from ends with setGroup. The
  // action button and the tiles share this handler.
  auto pick = [weak, pair](RZButton&) {
    if (auto self = weak.lock()) self->select(pair);
  };
  auto action = lookButton(static_cast<MjAction>(toInt(pair.getAction())), "pairAction");
  action->setPosition(60, kChoiceSize.height / 2);
  action->setClickedListener(pick);
  choice->addChild(action, 2);

  auto meld = BottomPairNode::create();
  meld->setPairData(pair);
  meld->setScale(0.5f);
  // Scaling a node leaves its content size unchanged, so the holder gets the halved size worked
  // out by hand.
  const eng::Size meldSize{meld->getContentSize().width * 0.5f, meld->getContentSize().height * 0.5f};
  auto meldHolder = eng::Node::create();
  meldHolder->setContentSize(meldSize);
  meld->setPosition(0, 0);
  meldHolder->addChild(meld);
  // The button is given 100 points more height than the drawn meld.
  auto tiles = ButtonHelper::createScaleButton(meldHolder, 1.01f, eng::Size{meldSize.width, meldSize.height + 100});
  tiles->setAnchorPoint({0.5f, 0.5f});
  tiles->setName("pairTiles");
  tiles->setPosition(178, kChoiceSize.height / 2);
  tiles->setClickedListener(pick);
  choice->addChild(tiles, 2);

  // More than three tiles takes the four-tile frame; a chow or peng of three takes the other. The
  // frame shares the tiles' centre at x = 178 and lies at depth 1, between background and buttons.
  const bool gang = pair.getAllCardData().size > 3;
  auto frame = newSprite(gang ? "#table_public_pair_choice_frame_4.png" : "#table_public_pair_choice_frame_3.png", 178,
                         kChoiceSize.height / 2);
  frame->setName("pairFrame");
  choice->addChild(frame, 1);

  // Without a flagOf function the string is empty and no mark is added, the same as for a meld the
  // function leaves unflagged.
  if (const std::string flag = flagOf_ ? flagOf_(pair) : std::string(); !flag.empty()) {
    auto mark = newSprite(flag);
    mark->setAnchorPoint({1.0f, 1.0f});
    mark->setPosition(kChoiceSize.width, kChoiceSize.height);
    mark->setName("pairFlag");
    choice->addChild(mark, 3);
  }
  return choice;
}

void SeatPairGroupNode::select(const PairData& pair) {
  // The callback is copied first because hiding notifies the listener, and the callback itself may
  // call showGroup, which overwrites onSelect_ while it would still be running.
  auto onSelect = onSelect_;
  hideGroup();
  if (onSelect) onSelect(pair);
}

void SeatPairGroupNode::back() {
  // Copied before hiding for the same reason as in select.
  auto onBack = onBack_;
  hideGroup();
  if (onBack) onBack();
}

}  // namespace mj
