/*
 * Builds the two sale popups and keeps the chosen count in step with the controls that show it.
 * init reads the bag entry, looks up the unit price and then calls the virtual buildBody, so the
 * timed popup supplies its own body while the frame and the action buttons stay shared. The count
 * changes only through setSaleCount, which redraws the number and the total and re-enables or
 * disables the stepper. The action buttons and close go through reportOrHide, so the sale itself
 * is left to the popup's target.
 */
#include "app/views/bag/SaleItemLayer.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/models/item/ItemData.h"
#include "app/models/item/ItemManager.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/bag/ReportOrHide.h"
#include "app/views/detail/FormParts.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"

namespace mj {
namespace {

constexpr eng::Color3B kText{92, 52, 22};
constexpr float kLeft = 60.0f;
constexpr float kStepScale = 0.6f;
// A step the count cannot take is drawn on a darkened picture; its dark caption stays readable
// on it (a faded button would wash the caption out into the panel).
constexpr eng::Color3B kStepDisabledTint{165, 165, 165};

// Accepts null because the timed popup has no stepper, yet setSaleCount passes all three buttons
// here for both popups. The tint is the same on every call, so repeating it changes nothing.
void setStepEnabled(const std::shared_ptr<RZButton>& button, bool on) {
  if (!button) return;
  if (const auto& off = button->getDisabledBackground()) off->setColor(kStepDisabledTint);
  button->setEnabled(on);
}

// Needs a rich label, since the text holds an image tag. With the anchor at the left middle the
// icon stays put and the amount grows to the right.
std::shared_ptr<UiRichLabel> goldLabel(std::int64_t gold, float size) {
  RichLabelParams p;
  p.fontSize = size;
  p.fontColor = kText;
  auto label = UiRichLabel::create(p);
  label->setString(saleGoldText(gold));
  label->setAnchorPoint({0.0f, 0.5f});
  return label;
}

std::shared_ptr<eng::Label> leftLabel(const std::string& text, float size, eng::Color3B colour = kText) {
  auto label = dialogs::label(text, size, colour);
  label->setAnchorPoint({0.0f, 0.5f});
  return label;
}

}  // namespace

// An amount of 250 gives the image tag at half scale with 250 directly after it, without a space
// or digit grouping.
std::string saleGoldText(std::int64_t gold) {
  return std::string("<img src='") + SaleItemLayer::kGoldIcon + "' scale=0.5 />" + std::to_string(gold);
}

void SaleItemLayer::init() {
  AlertLayerBase::init();
  const Value& data = params_["data"];
  // An entry without a numeric id ends here: data_ stays empty, no frame is built and show is not
  // called.
  if (!data["id"].isNumber()) return;
  data_ = BagItemData::create(data);
  if (!data_) return;
  auto config = gMgr().getItemManager().getItemConfigDataWithId(data_->id);
  // An item without a config is priced at 0 and the popup still opens.
  price_ = config ? config->getPrice() : 0;
  // A negative count is read as 0, so the held and days texts do not show a number below zero.
  maxCount_ = std::max<std::int64_t>(data_->count, 0);

  auto framed = forms::openFramedNode(*this, {.title = "物品出售", .size = kSize, .backKey = true}, nullptr);
  // A touch outside the frame closes it, through the target.
  setEnableOutside(true);
  // data_, price_ and maxCount_ must be set before this call, because both versions of buildBody
  // read them without a check.
  buildBody(*framed.root);
  addActionButtons(*framed.root);
  show(true);
}

// Dereferences data_, so it may run only after init has accepted the entry.
void SaleItemLayer::addHeader(eng::Node& root, float iconScale, eng::Vec2 iconAt, float nameSize,
                              eng::Vec2 nameAt) const {
  auto icon = ItemNode::create(false);
  icon->resetData(ItemRecord{data_->id, data_->count});
  icon->setScale(iconScale);
  icon->setPosition(iconAt);
  root.addChild(icon, 1);
  const auto name = dialogs::itemName(data_->id);
  // The quality's colour; white without a quality record.
  eng::Color3B colour{255, 255, 255};
  // Either lookup may find nothing, and the quality may carry no colour; in each case the white
  // set above remains.
  if (auto config = gMgr().getItemManager().getItemConfigDataWithId(data_->id)) {
    if (auto quality = gMgr().getItemManager().getItemQualityDataWithId(config->getQuality())) {
      if (auto c = quality->getFontColorData()) colour = {c->r, c->g, c->b};
    }
  }
  // Without a name record the label is still added, with empty text.
  auto label = leftLabel(name ? name->name : std::string(), nameSize, colour);
  label->setName("saleName");
  label->setPosition(nameAt);
  root.addChild(label, 1);
}

void SaleItemLayer::buildBody(eng::Node& root) {
  // Rows are measured down from the top of the 440 high frame: the icon is centred at 310, the
  // unit price at 230, the stepper at 175 and the gain at 120, which leaves the action buttons
  // their place at 55.
  const float h = kSize.height;
  addHeader(root, 0.8f, {kLeft + 48.0f, h - 130.0f}, 26, {kLeft + 120.0f, h - 105.0f});
  auto held = leftLabel("拥有：" + std::to_string(maxCount_) + "个", 22);
  held->setName("saleHeld");
  held->setPosition(kLeft + 120.0f, h - 150.0f);
  root.addChild(held, 1);

  auto unit = leftLabel("出售单价:", 22);
  unit->setPosition(kLeft, h - 210.0f);
  root.addChild(unit, 1);
  auto unitGold = goldLabel(price_, 22);
  unitGold->setName("salePrice");
  unitGold->setPosition(kLeft + 110.0f, h - 210.0f);
  root.addChild(unitGold, 1);

  auto number = leftLabel("出售数量:", 22);
  number->setPosition(kLeft, h - 265.0f);
  root.addChild(number, 1);
  const float stepY = h - 265.0f;
  minus_ = dialogs::button(*this, kNewSmallYellowButton, "-", 56.0f, &SaleItemLayer::minusOnClicked);
  plus_ = dialogs::button(*this, kNewSmallYellowButton, "+", 56.0f, &SaleItemLayer::plusOnClicked);
  max_ = dialogs::button(*this, kNewSmallGreenButton, "最大", 80.0f, &SaleItemLayer::maxOnClicked);
  countLabel_ = dialogs::label("1", 24, kText);
  countLabel_->setName("saleCount");
  // The pairs hold copies of the shared pointers, so what the loop sets applies to the same
  // buttons the members refer to. A button that could not be made is null and is skipped.
  const std::pair<std::shared_ptr<RZButton>, const char*> steps[] = {
      {minus_, "saleMinus"}, {plus_, "salePlus"}, {max_, "saleMax"}};
  const float xs[] = {kLeft + 150.0f, kLeft + 270.0f, kLeft + 360.0f};
  for (std::size_t i = 0; i < 3; ++i) {
    auto& b = steps[i].first;
    if (!b) continue;
    b->setName(steps[i].second);
    b->setAnchorPoint({0.5f, 0.5f});
    b->setScale(kStepScale);
    b->setCascadeOpacityEnabled(true);
    b->setPosition(xs[i], stepY);
    root.addChild(b, 2);
  }
  countLabel_->setPosition(kLeft + 210.0f, stepY);
  root.addChild(countLabel_, 1);

  auto gain = leftLabel("可获得:", 22);
  gain->setPosition(kLeft, h - 320.0f);
  root.addChild(gain, 1);
  totalLabel_ = goldLabel(price_, 22);
  totalLabel_->setName("saleTotal");
  totalLabel_->setPosition(kLeft + 110.0f, h - 320.0f);
  root.addChild(totalLabel_, 1);
  // Comes last because it updates the buttons and labels created above. With 5 held, a count of 1
  // disables minus and enables plus and the maximum button.
  setSaleCount(1);
}

void SaleItemLayer::addActionButtons(eng::Node& root) {
  cancel_ = dialogs::button(*this, kNewGreenButton, "取  消", std::nullopt, &SaleItemLayer::cancelOnClicked);
  // saleOnClicked is virtual, and a call through the member pointer still dispatches, so the timed
  // popup's button reaches its own override.
  sale_ = dialogs::button(*this, kNewYellowButton, "出  售", std::nullopt, &SaleItemLayer::saleOnClicked);
  const std::pair<std::shared_ptr<RZButton>, const char*> buttons[] = {{cancel_, "saleCancel"}, {sale_, "saleConfirm"}};
  const float xs[] = {kSize.width / 2.0f - 110.0f, kSize.width / 2.0f + 110.0f};
  for (std::size_t i = 0; i < 2; ++i) {
    auto& b = buttons[i].first;
    if (!b) continue;
    b->setName(buttons[i].second);
    b->setAnchorPoint({0.5f, 0.5f});
    b->setPosition(xs[i], 55.0f);
    root.addChild(b, 2);
  }
}

// Stores the count as given, so callers must keep it in range. At a price of 200 with 3 held, a
// count of 3 shows a total of 600, leaves minus enabled and disables plus and the maximum button.
// The label checks matter for the timed popup, which has no countLabel_.
void SaleItemLayer::setSaleCount(std::int64_t count) {
  saleCount_ = count;
  const std::int64_t total = price_ * count;
  setStepEnabled(minus_, count > 1);
  setStepEnabled(plus_, count < maxCount_);
  setStepEnabled(max_, count < maxCount_);
  if (countLabel_) countLabel_->setString(std::to_string(count));
  if (totalLabel_) totalLabel_->setString(saleGoldText(total));
}

void SaleItemLayer::minusOnClicked(RZButton&) {
  // The limit is tested again here, so a click at one piece changes nothing whatever state the
  // button is in.
  if (saleCount_ > 1) setSaleCount(saleCount_ - 1);
}

void SaleItemLayer::plusOnClicked(RZButton&) {
  if (saleCount_ < maxCount_) setSaleCount(saleCount_ + 1);
}

void SaleItemLayer::maxOnClicked(RZButton&) { setSaleCount(maxCount_); }

void SaleItemLayer::saleOnClicked(RZButton&) {
  // The count is not an argument of the report; the target gets the popup and can read
  // getSaleCount from it.
  reportOrHide(*this, &SaleItemLayerDidClickedSale::saleItemLayerDidClickedSale);
}

void SaleItemLayer::cancelOnClicked(RZButton&) {
  reportOrHide(*this, &SaleItemLayerDidClickedCancel::saleItemLayerDidClickedCancel);
}

void SaleItemLayer::close() { reportOrHide(*this, &SaleItemLayerDidClickedClose::saleItemLayerDidClickedClose); }

std::optional<std::int64_t> SaleItemLayer::getItemId() const {
  return data_ ? std::optional<std::int64_t>(data_->id) : std::nullopt;
}

// Empty both when no entry was accepted and when the entry itself has no bid.
std::optional<std::int64_t> SaleItemLayer::getItemBid() const { return data_ ? data_->bid : std::nullopt; }

// ---- SaleTimeItemLayer

void SaleTimeItemLayer::buildBody(eng::Node& root) {
  const float h = kSize.height;
  addHeader(root, 0.9f, {kLeft + 54.0f, h - 150.0f}, 30, {kLeft + 130.0f, h - 115.0f});
  auto config = gMgr().getItemManager().getItemConfigDataWithId(data_->id);
  // The days line depends on the config, but the total below does not: it is price times count
  // either way, so 7 days at 100 each give 700.
  if (config && config->getHasLastDate()) {
    auto days = leftLabel("剩余" + std::to_string(maxCount_) + "天", 22);
    days->setName("saleDays");
    days->setPosition(kLeft + 130.0f, h - 165.0f);
    root.addChild(days, 1);
  }
  auto gain = leftLabel("出售可获得:", 24);
  gain->setPosition(kLeft, h - 260.0f);
  root.addChild(gain, 1);
  totalLabel_ = goldLabel(price_ * maxCount_, 24);
  totalLabel_->setName("saleTotal");
  totalLabel_->setPosition(kLeft + 140.0f, h - 260.0f);
  root.addChild(totalLabel_, 1);
  // Sold whole: no stepper.
  setSaleCount(maxCount_);
}

void SaleTimeItemLayer::saleOnClicked(RZButton&) {
  // Differs from the base only in the report it sends, which tells the target that the whole
  // holding is being sold.
  reportOrHide(*this, &SaleItemLayerDidClickedSaleAll::saleItemLayerDidClickedSaleAll);
}

}  // namespace mj
