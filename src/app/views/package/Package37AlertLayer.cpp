/*
 * Builds two panels under one root node and switches between them by the map in data_. init()
 * makes both panels before the first updateAlert(), since the show methods fill labels and slots
 * that must already exist. A later package update stores its map in data_ and calls updateAlert()
 * again, which stops the countdown and fills the buy or the claim panel. chosen_ ties the tier
 * buttons to goods_ by a position counted from one, and claimMinimum_ carries the claim threshold
 * from the panel to the claim button's handler.
 */
#include "app/views/package/Package37AlertLayer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/home/LobbyDialogReports.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageServices.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/utils/RZTime.h"
#include "app/views/package/PackageFlowHelpers.h"
#include "app/views/pay/PayDialogArgs.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Size kTierSize{220, 220};

std::shared_ptr<eng::Label> named(const std::string& text, float size, eng::Color3B colour, const char* name) {
  auto l = dialogs::label(text, size, colour);
  l->setName(name);
  return l;
}

std::shared_ptr<eng::Node> panelNode(const char* name) {
  auto n = eng::Node::create();
  n->setContentSize(Package37AlertLayer::kSize);
  n->setName(name);
  return n;
}

// Searches depth first and returns the first label of that name; a node that has the name but is
// no label doesn't end the search. "text_price" occurs once per tier, so the tiers' labels are
// reached through the buttons' own pointers instead.
std::shared_ptr<eng::Label> findLabel(const eng::Node& node, const std::string& name) {
  for (const auto& child : node.getChildren()) {
    if (child->getName() == name) {
      if (auto l = std::dynamic_pointer_cast<eng::Label>(child)) return l;
    }
    if (auto found = findLabel(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

// An amount that isn't set gives an empty text, while zero gives "0". Whole multiples of a unit
// drop the decimal: 20000 becomes "2万" and 15000 "1.5万". Other amounts are rounded, so 99999 stays
// in the 万 branch yet reads "10.0万".
std::string Package37AlertLayer::amountText(std::optional<std::int64_t> amount) {
  if (!amount) return "";
  const auto shortForm = [](std::int64_t n, std::int64_t unit, const char* word) {
    if (n % unit == 0) return std::to_string(n / unit) + word;
    char text[48];
    std::snprintf(text, sizeof text, "%0.1f%s", static_cast<double>(n) / static_cast<double>(unit), word);
    return std::string(text);
  };
  if (*amount >= 100000000) return shortForm(*amount, 100000000, "亿");
  if (*amount >= 10000) return shortForm(*amount, 10000, "万");
  return std::to_string(*amount);
}

// Data that is no map is replaced by an empty map. The name is read from data_ here and not again,
// so later updates leave it unchanged.
Package37AlertLayer::Package37AlertLayer(Params params)
    : data_(params.data.isMap() ? std::move(params.data) : Value::map()), goods_(std::move(params.goods)) {
  name_ = pay::textOf(data_, "name", kReason);
}

void Package37AlertLayer::init() {
  AlertLayerBase::init();
  dialogs::loadSheets();
  package::loadSheets({"texture/package_public.plist", "texture/package_37.plist"});
  setId(AlertId::kPackage37AlertLayer);
  gMgr().getPackageManager().updatePackageShowData(kPid, true);

  // labelNamed() searches below root_ and updateAlert() does nothing while it is null, so it has
  // to be set before the panels are built and filled.
  root_ = dialogs::openCentred(*this, kSize, false, false);
  root_->setName("panel_root");
  root_->addChild(newSprite("#package_37_bg.png", kSize.width / 2.0f, kSize.height / 2.0f), 0);
  root_->addChild(newSprite("#package_37_title.png", kSize.width / 2.0f, kSize.height - 50.0f), 1);

  auto nodeClose = eng::Node::create();
  nodeClose->setName("node_close");
  nodeClose->setPosition(kSize.width - 36.0f, kSize.height - 36.0f);
  root_->addChild(nodeClose, 5);
  closeButton_ = dialogs::scaleButton(*this, newSprite("#btn_close_1.png"), &Package37AlertLayer::closeOnClickedButton);
  closeButton_->setName("close");
  closeButton_->setAnchorPoint({0.5f, 0.5f});
  nodeClose->addChild(closeButton_);

  nodeButton_ = eng::Node::create();
  nodeButton_->setName("node_button");
  nodeButton_->setPosition(kSize.width / 2.0f, 62.0f);
  root_->addChild(nodeButton_, 5);

  buildBuyPanel();
  buildClaimPanel();
  updateAlert(data_);
  show(true);
}

void Package37AlertLayer::buildBuyPanel() {
  buyPanel_ = panelNode("panel_status_0");
  root_->addChild(buyPanel_, 2);
  auto tipWord = dialogs::label("每次可领", 26, {255, 255, 255});
  tipWord->setPosition(kSize.width / 2.0f - 70.0f, 130.0f);
  buyPanel_->addChild(tipWord);
  auto tip = named("", 34, {255, 224, 90}, "text_gold");
  tip->setAnchorPoint({0.0f, 0.5f});
  tip->setPosition(kSize.width / 2.0f + 2.0f, 130.0f);
  buyPanel_->addChild(tip);

  // All slots are made here whatever the number of goods. slots_ keeps the full set, while tiers_
  // holds those that showBuyPanel() has filled.
  for (int i = 1; i <= kTierSlots; ++i) {
    auto face = newSprite("#package_37_tier.png");
    auto tier = RZButton::createWithNode<Package37TierButton>(kTierSize, face);
    tier->setOnScale(ButtonHelper::kScaleButtonPressScale);
    tier->setName("button_goods_" + std::to_string(i));
    tier->setAnchorPoint({0.5f, 0.5f});
    auto goodsNode = eng::Node::create();
    goodsNode->setName("node_goods");
    tier->addChild(goodsNode, 5);
    tier->price = named("", 36, {255, 255, 255}, "text_price");
    tier->price->setPosition(kTierSize.width / 2.0f, 150.0f);
    goodsNode->addChild(tier->price);
    tier->unlimited = named("", 22, {255, 236, 150}, "text_wxlq_num");
    tier->unlimited->setPosition(kTierSize.width / 2.0f, 80.0f);
    goodsNode->addChild(tier->unlimited);
    auto choose = newSprite("#package_37_choose.png", kTierSize.width / 2.0f, kTierSize.height / 2.0f);
    choose->setName("panel_choose");
    auto tick = newSprite("#package_37_gou.png", kTierSize.width - 26.0f, 26.0f);
    tick->setName("sprite_gou");
    choose->addChild(tick);
    choose->setVisible(false);
    tier->choose = choose;
    goodsNode->addChild(choose, 2);
    // The dialog owns the button through slots_, so a strong pointer in the listener would form a
    // cycle that keeps both alive.
    std::weak_ptr<Package37AlertLayer> weak = weakSelfAs<Package37AlertLayer>();
    tier->setClickedListener([weak](RZButton& b) {
      if (auto self = weak.lock()) self->chooseTier(static_cast<Package37TierButton&>(b));
    });
    buyPanel_->addChild(tier, 3);
    slots_.push_back(tier);
  }
}

void Package37AlertLayer::buildClaimPanel() {
  claimPanel_ = panelNode("panel_status_1");
  root_->addChild(claimPanel_, 2);
  claimPanel_->addChild(newSprite("#package_37_claim_bg.png", kSize.width / 2.0f, 272.0f), 0);
  const float mid = kSize.width / 2.0f;
  const struct {
    const char* word;
    const char* name;
    float y;
  } rows[] = {{"已领取", "text_award_gold_num", 370.0f},
              {"已支付", "text_total_price", 320.0f},
              {"每次可领", "text_pre_gold_num", 270.0f}};
  // The word ends 10 points left of the middle and the value starts 10 points right of it, so a
  // longer amount grows away from its word.
  for (const auto& row : rows) {
    auto word = dialogs::label(row.word, 26, {255, 255, 255});
    word->setAnchorPoint({1.0f, 0.5f});
    word->setPosition(mid - 10.0f, row.y);
    claimPanel_->addChild(word, 1);
    auto value = named("", 30, {255, 224, 90}, row.name);
    value->setAnchorPoint({0.0f, 0.5f});
    value->setPosition(mid + 10.0f, row.y);
    claimPanel_->addChild(value, 1);
  }
  auto bottom = named("", 24, {255, 255, 255}, "text_tip_bottom");
  bottom->setPosition(mid, 220.0f);
  claimPanel_->addChild(bottom, 1);
  auto remain = eng::Node::create();
  remain->setName("panel_remaintime");
  remain->setPosition(mid, 178.0f);
  claimPanel_->addChild(remain, 1);
  remainLabel_ = named("", 22, {255, 200, 200}, "text_time");
  remainLabel_->setVisible(false);
  remain->addChild(remainLabel_);
  claimPanel_->setVisible(false);
}

std::shared_ptr<eng::Label> Package37AlertLayer::labelNamed(const std::string& name) const {
  return root_ ? findLabel(*root_, name) : nullptr;
}

// A numeric "gid" selects the claim panel, and its absence the buy panel. showClaimPanel() reads
// data_ and not the argument, so the caller must have stored the same map there first, as init()
// and handleUpdate() do.
void Package37AlertLayer::updateAlert(const Value& data) {
  if (!data.isMap() || !root_) return;
  // The old countdown must end first; otherwise showClaimPanel() could start a second timer and
  // overwrite the pointer needed to stop the first.
  stopRemainTime(false);
  endTimestamp_ = data["endTimestamp"].isNumber() ? std::optional(data["endTimestamp"].asInt()) : std::nullopt;
  if (data["gid"].isNumber()) {
    tiers_.clear();
    chosen_ = 0;
    buyPanel_->setVisible(false);
    if (buyButton_) buyButton_->setVisible(false);
    showClaimPanel();
  } else {
    claimPanel_->setVisible(false);
    if (claimButton_) claimButton_->setVisible(false);
    showBuyPanel();
  }
}

void Package37AlertLayer::showBuyPanel() {
  buyPanel_->setVisible(true);
  auto tip = labelNamed("text_gold");
  // The button is made on first use and then kept, so buyButton_ stays null as long as the buy
  // panel hasn't been shown.
  if (!buyButton_) {
    buyButton_ = dialogs::scaleButton(*this, newSprite("#package_37_btn_ljgm.png"), &Package37AlertLayer::buyOnClicked);
    buyButton_->setName("buy");
    buyButton_->setAnchorPoint({0.5f, 0.5f});
    nodeButton_->addChild(buyButton_);
  }
  buyButton_->setVisible(true);
  chosen_ = 1;
  tiers_.clear();
  for (const auto& slot : slots_) {
    slot->setVisible(false);
    slot->choose->setVisible(false);
  }
  // The tiers on offer stand centred in a row.
  const std::size_t shown = std::min(goods_.size(), slots_.size());
  const float gap = 30.0f;
  // This is the centre of the first tier. Three tiers take 3 * 220 + 2 * 30 = 720 of the 820
  // points, which leaves 50 at each side and puts the centres at 160, 410 and 660; a single tier
  // lands at 410. The test for zero keeps the unsigned shown - 1 from wrapping round.
  const float left = (kSize.width - static_cast<float>(shown) * kTierSize.width -
                      static_cast<float>(shown > 0 ? shown - 1 : 0) * gap) /
                         2.0f +
                     kTierSize.width / 2.0f;
  for (std::size_t i = 0; i < shown; ++i) {
    const auto& tier = slots_[i];
    tier->setPosition(left + static_cast<float>(i) * (kTierSize.width + gap), 300.0f);
    const GoodsDataPtr& goods = goods_[i];
    // An empty entry still uses up its place in the row, so index - 1 remains the position in
    // goods_ that buyOnClicked() reads.
    if (!goods) continue;
    tier->setVisible(true);
    tier->index = static_cast<int>(i) + 1;
    tier->goods = goods;
    tier->price->setString(pay::yuanText(static_cast<double>(pay::priceFen(*goods))) + "元");
    tier->amountText = amountText(package::goldOf(goods->getItems()));
    tier->unlimited->setString("无限领取" + tier->amountText);
    if (tier->index == chosen_) {
      tier->choose->setVisible(true);
      if (tip) tip->setString(tier->amountText);
    }
    tiers_.push_back(tier);
  }
}

// The labels are used without a null check, so the names here must match those given in
// buildClaimPanel().
void Package37AlertLayer::showClaimPanel() {
  claimPanel_->setVisible(true);
  labelNamed("text_award_gold_num")->setString(amountText(data_["golds"].asInt(0)) + "金币");
  labelNamed("text_total_price")->setString(std::to_string(data_["totalPrice"].asInt(0)) + "元");
  if (endTimestamp_) {
    remainLabel_->setString("剩余" + getRemainTime(*endTimestamp_, RZTime::GetCurrentTime()));
    remainLabel_->setVisible(true);
    std::weak_ptr<Package37AlertLayer> weak = weakSelfAs<Package37AlertLayer>();
    remainTimer_ = schedule(
        *remainLabel_,
        [weak] {
          if (auto self = weak.lock()) self->remainStep();
        },
        kStep);
  }
  // The first award entry with the bought gid supplies both amounts, and an entry without a gid
  // counts as -1. If none matches, both stay 0.
  std::int64_t tierGold = 0;
  std::int64_t minimum = 0;
  for (const Value& entry : data_["awardList"].items()) {
    if (entry["gid"].asInt(-1) == data_["gid"].asInt()) {
      tierGold = package::goldOf(entry["items"]);
      minimum = entry["minGold"].asInt(0);
      break;
    }
  }
  labelNamed("text_pre_gold_num")->setString(amountText(tierGold));
  labelNamed("text_tip_bottom")->setString("低于" + amountText(minimum) + "可领");
  if (!claimButton_) {
    claimButton_ =
        dialogs::scaleButton(*this, newSprite("#package_37_btn_ljlq.png"), &Package37AlertLayer::claimOnClicked);
    claimButton_->setName("claim");
    claimButton_->setAnchorPoint({0.5f, 0.5f});
    nodeButton_->addChild(claimButton_);
  }
  claimButton_->setVisible(true);
  claimMinimum_ = minimum;
}

// The end is checked at each step, but the text is rewritten about once a second, after 40 steps
// of 0.025. Adding 0.025 in floating point may end a hair under 1.0, and the tolerance keeps that
// from costing a 41st step.
void Package37AlertLayer::remainStep() {
  if (endTimestamp_.value_or(0) < RZTime::GetCurrentTime()) {
    stopRemainTime(true);
    return;
  }
  accumulated_ += kStep;
  if (accumulated_ >= 1.0 - 1e-9) {
    remainLabel_->setString("剩余" + getRemainTime(endTimestamp_.value_or(0), RZTime::GetCurrentTime()));
    accumulated_ = 0.0;
  }
}

// Serves both a redraw and the end of the period. The partial second is cleared so that a new
// countdown starts from zero, and the label stays hidden until showClaimPanel() has an end time to
// show.
void Package37AlertLayer::stopRemainTime(bool close) {
  accumulated_ = 0.0;
  if (remainLabel_) {
    if (remainTimer_) remainLabel_->stopAction(remainTimer_);
    remainLabel_->setVisible(false);
  }
  remainTimer_.reset();
  if (close) hide(false);
}

// chosen_ changes last, because the loop needs its old value to find the tier whose frame must go.
void Package37AlertLayer::chooseTier(Package37TierButton& tier) {
  if (tier.index == chosen_) return;
  for (const auto& t : tiers_) {
    if (t->index == chosen_) t->choose->setVisible(false);
  }
  tier.choose->setVisible(true);
  if (auto tip = labelNamed("text_gold")) tip->setString(tier.amountText);
  chosen_ = tier.index;
}

// The tests run in this order so that chosen_ - 1 is known to lie inside goods_ before it is used
// as an index. The goods are then looked up again by id, and a null result ends the tap while the
// button is still enabled.
void Package37AlertLayer::buyOnClicked(RZButton& button) {
  if (chosen_ < 1 || goods_.empty() || chosen_ > static_cast<int>(goods_.size()) || !goods_[chosen_ - 1]) return;
  GoodsDataPtr goods = gMgr().getGoodsManager().getGoodsWithId(goods_[chosen_ - 1]->getId());
  if (!goods) return;
  // Blocks a second tap while the order is under way; handleDidCancelPay() enables the button
  // again.
  button.setEnabled(false);
  report(kBuyLabel, goods);
  // The super ATM takes no coupon.
  if (auto controller = ControllerBase::current()) controller->buyGoods(goods, true, std::string(kReason), nullptr);
}

// The gold must be known and strictly below the minimum. With a minimum of 10000, a player with
// 9999 sends the request, while 10000 or an unknown amount brings the toast.
void Package37AlertLayer::claimOnClicked(RZButton&) {
  const auto gold = gMgr().getUserManager().getGold();
  if (claimMinimum_ && gold && *gold < *claimMinimum_) {
    gMgr().getPackageManager().requestPackageGetAward(packageServices().uid(), kPid);
    return;
  }
  package::toast("低于" + amountText(claimMinimum_.value_or(0)) + "再来领，不要太贪心哦");
}

void Package37AlertLayer::closeOnClickedButton(RZButton&) { closeOnClicked(); }

void Package37AlertLayer::closeOnClicked() {
  report(package::kCloseLabel, nullptr);
  // The shared pointer keeps the target alive during the calls below. Without a target both casts
  // give null and the dialog just hides.
  auto target = getTarget();
  if (auto* home = dynamic_cast<ActivityAlertDidClickedClose*>(target.get())) {
    home->activityAlertDidClickedClose(*this);
    return;
  }
  if (auto* table = dynamic_cast<TableGameReset*>(target.get())) {
    hide(true);
    table->resetGame(closeNeedStart_);
    return;
  }
  hide(true);
}

void Package37AlertLayer::report(std::string_view label, const GoodsDataPtr& goods) const {
  package::reportButton(name_, label, goods);
}

// Listening starts here and ends in onExitTransitionStart(), so messages sent before or after that
// span aren't handled.
void Package37AlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  dialogs::listen(*this, "didCancelPay", &Package37AlertLayer::handleDidCancelPay);
  dialogs::listen(*this, "handle_update_package_37", &Package37AlertLayer::handleUpdate);
}

void Package37AlertLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

void Package37AlertLayer::handleDidCancelPay(const Value& msg) {
  if (msg["data"].isAbsent() || !buyButton_) return;
  buyButton_->setEnabled(true);
}

// data_ is replaced before updateAlert() because the claim panel is filled from it. goods_ stays
// as given at creation, so a return to the buy panel offers the same tiers.
void Package37AlertLayer::handleUpdate(const Value& msg) {
  if (!msg["data"].isMap()) {
    hide(false);
    return;
  }
  data_ = msg["data"];
  updateAlert(data_);
}

void registerPackage37Dialog() {
  package::registerPackageDialog(Package37AlertLayer::kPid, AlertId::kPackage37AlertLayer,
                                 [](const PackageAlertData& data) -> std::shared_ptr<AlertLayerBase> {
                                   return Package37AlertLayer::create({data.fields, data.goodsDataArr});
                                 });
}

}  // namespace mj
