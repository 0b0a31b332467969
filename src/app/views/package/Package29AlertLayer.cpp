/*
 * Runs a draw dialog with two states: before the first draw it offers the open button, afterwards
 * the drawn gold with the draw-again and buy buttons. init builds the nodes, and reload switches
 * between the states and refreshes the texts from data_. Both draw buttons go through sendDraw,
 * which raises opening_ so that further presses are turned away until an answer comes. onUpdate
 * takes in the new data, lowers the flag and reloads, while onUpdateFailed only lowers the flag.
 * The bag and gold animations run beside this as actions on their nodes.
 */
#include "app/views/package/Package29AlertLayer.h"

#include <cmath>
#include <utility>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/package/PackageManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/Stores.h"
#include "app/views/package/PackageFlowHelpers.h"
#include "app/views/package/PackageUpdateListeners.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/public/DialogParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr const char* kSheet = "texture/package_29.plist";
constexpr const char* kYellow = "#font_num_yellow_";
// The tags let showGold and playAwardTimeline stop their own earlier action, the delayed reveal on
// awardTip_ and the pop on goldNode_, without touching other actions on those nodes.
constexpr int kFadeTag = 2901;
constexpr int kAwardTag = 2902;
// The award timeline: the gold pops in from half its size while the glows turn.
constexpr double kAwardSeconds = 0.3;
constexpr float kDescGap = 2.0f;
constexpr float kButtonY = 60.0f;

// Returns the node it was given, so naming and placing fit inside an addChild call. Some names are
// looked up later, such as "glow2" in playAwardTimeline.
std::shared_ptr<eng::Node> named(const std::string& name, std::shared_ptr<eng::Node> node, eng::Vec2 at) {
  node->setName(name);
  node->setPosition(at);
  return node;
}

}  // namespace

// Negative gold counts as 0. The last argument drops to 0.78 once the number has three digits:
// 999,999 gold gives 99 with 1.0, while 1,000,000 gives 100 with 0.78.
std::string Package29AlertLayer::goldMarkup(double gold) {
  // Whole ten-thousands: 1,234,567 gold reads 123.
  const auto wan = static_cast<long long>(std::floor(std::max(gold, 0.0) / 10000.0));
  return formatNumberStr(std::to_string(wan), kYellow, wan >= 100 ? 0.78 : 1.0);
}

// The title has two lines: the price, pushed right by four spaces, and the buy word under it.
std::string Package29AlertLayer::buyTitle(double price) {
  return "<div fontSize=26>    " + package::shortNumber(price) + "元\n" + std::string(kBuyWord) + "</div>";
}

void Package29AlertLayer::init() {
  AlertLayerBase::init();
  // Has to come first, because the nodes built below are added to the root it returns.
  const package::DrawFrame frame =
      package::buildDrawFrame(*this, steps_, {kPid, AlertId::kPackage29AlertLayer, kSheet, "#package_29_bg.png"}, data_,
                              goods_, &Package29AlertLayer::closeButtonOnClicked);
  root_ = frame.root;
  close_ = frame.close;
  const float w = kSize.width;

  bag_ = named("fudaiNode", eng::Node::create(), {w / 2.0f - 140.0f, 250.0f});
  bag_->addChild(newSprite("#package_29_bag.png"), 0);
  root_->addChild(bag_, 1);
  openTip_ = named("openTipImage", newSprite("#package_29_open_tip.png"), {w / 2.0f + 120.0f, 250.0f});
  root_->addChild(openTip_, 1);

  // Takes the same spot as openTip_; reload shows one of the two and hides the other.
  awardTip_ = named("awardTipImage", newSprite("#package_29_award_tip.png"), {w / 2.0f + 120.0f, 250.0f});
  const eng::Size tip = awardTip_->getContentSize();
  // A child of the award tip, so the position is in the tip's own coordinates: its centre, 10
  // lower. Hiding awardTip_ hides the gold and glows with it.
  goldNode_ = named("goldNode", eng::Node::create(), {tip.width / 2.0f, tip.height / 2.0f - 10.0f});
  goldNode_->addChild(named("glow1", newSprite("#package_29_glow.png"), {0.0f, 0.0f}), 0);
  goldNode_->addChild(named("glow2", newSprite("#package_29_glow.png"), {0.0f, 0.0f}), 0);
  // Empty until showGold first puts the gold label in it; it sits above both glows.
  goldContainer_ = named("goldContainer", eng::Node::create(), {0.0f, 0.0f});
  goldNode_->addChild(goldContainer_, 1);
  awardTip_->addChild(goldNode_, 1);
  root_->addChild(awardTip_, 1);

  desc_ = named("descNode", eng::Node::create(), {w / 2.0f - 150.0f, 130.0f});
  auto word1 = dialogs::label("最高可得", 24, {255, 255, 255}, eng::TextHAlignment::Left);
  word1->setName("word1");
  auto goldLabel = dialogs::label("", 24, {255, 220, 60}, eng::TextHAlignment::Left);
  goldLabel->setName("goldLabel");
  auto word2 = dialogs::label("金币，打开即可领取", 24, {255, 255, 255}, eng::TextHAlignment::Left);
  word2->setName("word2");
  for (const auto& word : {word1, goldLabel, word2}) {
    // The left-middle anchor makes a word's x its left edge, which the sums in layoutDescription
    // depend on.
    word->setAnchorPoint({0.0f, 0.5f});
    desc_->addChild(word);
  }
  root_->addChild(desc_, 2);

  // The three yellow buttons; each carries the coupon badge, only the buy button gets the goods.
  open_ = dialogs::button(*this, kNewYellowButton, std::string(kOpenTitle), std::nullopt,
                          &Package29AlertLayer::openButtonOnClicked);
  again_ = dialogs::button(*this, kNewYellowButton, std::string(kAgainTitle), std::nullopt,
                           &Package29AlertLayer::openAgainButtonOnClicked);
  auto buy = steps_.newBuyButton(kBuyWord, kBuyWord);
  for (const auto& button : {open_, again_}) {
    if (button) ButtonHelper::addCouponForA1(*button, Value());
  }
  package::placeDrawButton(*root_, open_, "openButton", package::DrawSlot::kFirstDraw, kButtonY);
  package::placeDrawButton(*root_, again_, "openAgainButton", package::DrawSlot::kDrawAgain, kButtonY);
  package::placeDrawButton(*root_, buy, "getPackageButton", package::DrawSlot::kBuy, kButtonY);
  // Comes after all nodes are placed, since reload uses the tips and the description without
  // testing them for null. The buttons are tested.
  reload(true);
  playBag("close");
  show(true);
}

// Sets the three words side by side. With the first word at x 0 and 96 wide, the gold starts at
// 98; if the gold is 80 wide, the last word starts at 180. The gold text is set before its width
// is read, as the width depends on it.
void Package29AlertLayer::layoutDescription() {
  auto word1 = std::dynamic_pointer_cast<eng::Label>(desc_->getChildByName("word1"));
  auto goldLabel = std::dynamic_pointer_cast<eng::Label>(desc_->getChildByName("goldLabel"));
  auto word2 = std::dynamic_pointer_cast<eng::Label>(desc_->getChildByName("word2"));
  goldLabel->setString(std::to_string(data_["highestGold"].asInt(0)));
  goldLabel->setPositionX(word1->getPositionX() + word1->getContentSize().width + kDescGap);
  word2->setPositionX(goldLabel->getPositionX() + goldLabel->getContentSize().width + kDescGap);
}

void Package29AlertLayer::reload(bool first) {
  auto buy = steps_.getBuyButton();
  // Description, countdown, coupon goods and buy title are set up only once. A later answer
  // replaces data_ but leaves these as they were, so a new price or highest gold would not appear.
  if (first) {
    layoutDescription();
    steps_.startCountdown(std::dynamic_pointer_cast<eng::Label>(root_->getChildByName("timerLabel")));
    steps_.setCouponGoods();
    // The price in data_ wins; without one the goods' price is used, and 0 when there is no goods
    // either.
    if (buy) buy->setTitleForAllState(buyTitle(data_["price"].asDouble(goods_ ? goods_->getRmb() : 0)));
  }
  const bool opened = isOpened();
  if (open_) open_->setVisible(!opened);
  openTip_->setVisible(!opened);
  if (again_) again_->setVisible(opened);
  if (buy) buy->setVisible(opened);
  awardTip_->setVisible(opened);
  // The rest concerns a drawn amount and the cost of another draw, neither of which is visible
  // before the first draw.
  if (!opened) return;
  // A dialog opened on an already drawn package shows its gold straight away; only the answer to a
  // draw is animated.
  showGold(!first);
  if (again_) {
    again_->setTitleForAllState(package::diamondCostTitle(data_["diamond"].asInt(0), kAgainTitle));
    again_->setEnabled(true);
  }
}

void Package29AlertLayer::showGold(bool animated) {
  if (!gold_) {
    RichLabelParams p;
    p.charSpace = -2.0f;
    gold_ = UiRichLabel::create(p);
    gold_->setName("drawnGold");
    gold_->setAnchorPoint(0.5f, 0.5f);
    goldContainer_->addChild(gold_);
  }
  gold_->setString(goldMarkup(data_["gold"].asDouble(0)));
  if (!animated) {
    // A speed of 100 cuts the 0.3 second pop to 0.003 seconds, so the gold appears practically at
    // full size.
    playAwardTimeline(100.0);
    return;
  }
  // Drops a reveal still waiting from an earlier answer, so the pop is not played twice.
  awardTip_->stopActionByTag(kFadeTag);
  std::weak_ptr<Package29AlertLayer> weak = selfAs<Package29AlertLayer>();
  auto later = eng::Sequence::create({eng::DelayTime::create(kFadeSeconds), eng::CallFunc::create([weak] {
                                        auto self = weak.lock();
                                        if (!self || !self->gold_) return;
                                        // Undoes the fade to 0 that openAgainButtonOnClicked
                                        // starts on the old number.
                                        self->gold_->setOpacity(255);
                                        self->playAwardTimeline(1.0);
                                      })});
  later->setTag(kFadeTag);
  awardTip_->runAction(later);
}

void Package29AlertLayer::playAwardTimeline(double speed) {
  // Stops a pop still running before the scale is reset; two scale actions at once would both
  // write the node's scale.
  goldNode_->stopActionByTag(kAwardTag);
  goldNode_->setScale(0.5f);
  auto pop = eng::ScaleTo::create(kAwardSeconds / speed, 1.0f);
  pop->setTag(kAwardTag);
  goldNode_->runAction(pop);
  // Turns one of the two identical glow images so that they do not cover each other exactly.
  if (auto glow = goldNode_->getChildByName("glow2")) glow->setRotation(45.0f);
}

void Package29AlertLayer::playBag(const std::string& name) {
  // Stopping an action leaves the bag tilted or scaled wherever it was, so both are reset before
  // the next animation starts.
  bag_->stopAllActions();
  bag_->setRotation(0.0f);
  bag_->setScale(1.0f);
  bagAnimation_ = name;
  if (name == "close") {
    // One round takes 0.15 + 0.3 + 0.15 + 0.6 = 1.2 seconds: a shake, then a rest.
    bag_->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::RotateTo::create(0.15, 6.0f), eng::RotateTo::create(0.3, -6.0f),
                               eng::RotateTo::create(0.15, 0.0f), eng::DelayTime::create(0.6)})));
  } else if (name == "open") {
    std::weak_ptr<Package29AlertLayer> weak = selfAs<Package29AlertLayer>();
    bag_->runAction(eng::Sequence::create(
        {eng::ScaleTo::create(0.2, 1.2f), eng::ScaleTo::create(0.2, 1.0f), eng::CallFunc::create([weak] {
           // The timeline's kOpenFinishEvent: the bag stays open.
           if (auto self = weak.lock()) self->playBag("opened");
         })}));
  } else {
    // Reached by "opened", which the end of "open" passes in, and by any other name: a slow swell
    // that repeats each second.
    bag_->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::ScaleTo::create(0.5, 1.05f), eng::ScaleTo::create(0.5, 1.0f)})));
  }
}

void Package29AlertLayer::sendDraw() {
  // Raised before the request goes out. If an answer came back during the call, raising the flag
  // afterwards would leave it set and block further draws.
  opening_ = true;
  package::requestDraw(kPid, data_);
}

void Package29AlertLayer::openButtonOnClicked(RZButton&) {
  if (opening_) {
    package::toast(kBusyToast);
    return;
  }
  sendDraw();
  // Reached only by a press that sent a draw; one turned away with the busy toast is not reported.
  steps_.reportTap(kOpenTitle);
}

void Package29AlertLayer::openAgainButtonOnClicked(RZButton&) {
  // Tested before anything changes, so a press without enough diamonds leaves the old number, the
  // bag and the flag as they are.
  if (package::lacksDiamondsFor(data_["diamond"].asInt(0))) return;
  if (opening_) {
    package::toast(kBusyToast);
    return;
  }
  if (gold_) {
    gold_->stopAllActions();
    // showGold waits the same kFadeSeconds before restoring the opacity, so even a prompt answer
    // lets this fade finish first.
    gold_->runAction(eng::FadeTo::create(kFadeSeconds, 0));
  }
  // Played before sending, so that an answer handled during the send can start "open" without
  // being overridden here.
  playBag("close");
  sendDraw();
  steps_.reportTap(kAgainTitle);
}

void Package29AlertLayer::closeButtonOnClicked(RZButton&) { steps_.closeByPlayer(); }

void Package29AlertLayer::onUpdate(const Value& msg) {
  // An answer without data changes nothing; the next press may try again.
  if (!msg["data"].isMap()) {
    opening_ = false;
    return;
  }
  // Replaced before reload, which reads the drawn gold and the next draw's diamond cost from it.
  data_ = msg["data"];
  opening_ = false;
  reload(false);
  playBag("open");
}

// Leaves data_ and the visible buttons alone; lowering the flag lets the next press send again.
void Package29AlertLayer::onUpdateFailed() { opening_ = false; }

void registerPackage29Dialog() { Package29AlertLayer::registerDialog(AlertId::kPackage29AlertLayer); }

}  // namespace mj
