/*
 * Shows the package offers 23 to 28 as dialogs that share one frame. The base class's init creates
 * the panel, title, timer and button places, then calls the subclass hooks in a fixed order:
 * buildElements adds named empty nodes, adoptButtons swaps the button places for real buttons, and
 * fill writes prices, gold and items into the nodes. Nodes are found again by name path through
 * element, so the names in buildElements and fill must agree. Purchase, countdown and closing go
 * through steps_. registerTemplatePackageDialogs ties each package id to its class.
 */
#include "app/views/package/PackageTemplateDialogs.h"

#include <algorithm>
#include <cstdio>

#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/Stores.h"
#include "app/views/pay/common/PurchaseKit.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// These are the beginnings of picture names; unitMarkup appends a unit and ".png" to them. A
// dialog that draws with one of these prefixes lists the matching font sheet in its sheets().
constexpr const char* kXj = "#font_num_xj_";
constexpr const char* kYj = "#font_num_yj_";
constexpr const char* kCqg = "#font_num_cqg_";
constexpr const char* kYellow = "#font_num_yellow_";
constexpr const char* kJb = "#font_num_jb_";
constexpr const char* kPlate = "#package_template_plate.png";
constexpr eng::Color3B kWordColour{255, 240, 200};

std::string scaleText(double scale) {
  // %g drops trailing zeros: 0.7 becomes "0.7" and 1.0 becomes "1".
  char text[32];
  std::snprintf(text, sizeof text, "%g", scale);
  return text;
}

std::shared_ptr<eng::Node> named(const std::string& name, eng::Vec2 at, eng::Size size = {}) {
  // The name is the only handle on the node later, since element and lineUp find nodes by it.
  auto node = eng::Node::create();
  node->setName(name);
  node->setPosition(at);
  node->setContentSize(size);
  return node;
}

std::shared_ptr<eng::Label> word(const std::string& name, const std::string& text, float size = 24.0f) {
  LabelParams p;
  p.text = text;
  p.size = size;
  p.color = kWordColour;
  auto label = newTTFLabel(p);
  label->setName(name);
  // Anchored at its left edge, so that an x position set by lineUp or fill is where the text
  // begins.
  label->setAnchorPoint({0.0f, 0.5f});
  return label;
}

std::shared_ptr<eng::Node> plate(eng::Size size) {
  auto bg = newScale9Sprite(kPlate, 0.0f, 0.0f, size);
  // widenPlate looks for exactly this name. The centred anchor makes a widened plate grow equally
  // to the left and right.
  bg->setName("bg");
  bg->setAnchorPoint({0.5f, 0.5f});
  return bg;
}

// The node that holds a digit container, with an optional plate behind it.
std::shared_ptr<eng::Node> holder(const std::string& name, eng::Vec2 at, const std::string& container,
                                  std::optional<eng::Size> plateSize = std::nullopt) {
  auto node = named(name, at);
  if (plateSize) node->addChild(plate(*plateSize), 0);
  node->addChild(named(container, {0.0f, 0.0f}), 1);
  return node;
}

// A layout button: centred on its place, as the styled button that replaces it.
std::shared_ptr<eng::Node> buttonPlace(const std::string& name, eng::Vec2 at) {
  // An empty node has no size of its own, so the place is given 200 x 80 explicitly.
  auto node = named(name, at, {200.0f, 80.0f});
  node->setAnchorPoint({0.5f, 0.5f});
  return node;
}

// Counts the node's own horizontal scale but not that of its parents, which is what placing
// siblings in one line needs.
float widthOf(const eng::Node& node) { return node.getContentSize().width * node.getScaleX(); }

}  // namespace

std::string digitMarkup(const std::string& text, const std::string& prefix, double scale) {
  return formatNumberStr(text, prefix, scale);
}

std::string digitMarkup(double value, const std::string& prefix, double scale) {
  // Numbers are shortened first and then take the text path; a caller with ready text uses the
  // other overload and skips the shortening.
  return digitMarkup(package::shortNumber(value), prefix, scale);
}

std::string unitMarkup(const std::string& prefix, const std::string& unit, double scale) {
  // unitMarkup(kXj, "yuan", 1) names the picture "#font_num_xj_yuan.png" at scale 1. The same
  // scale as for the digits beside it keeps unit and number the same height.
  return "<img src='" + prefix + unit + ".png' scale=" + scaleText(scale) + " />";
}

// ---- the shared dialog

PackageTemplateAlertLayer::PackageTemplateAlertLayer(std::int64_t pid, PackageAlertData data)
    : pid_(pid), data_(std::move(data)) {}

std::vector<GoodsDataPtr> PackageTemplateAlertLayer::getGoodsDataArr() const {
  // An offer without goods gives an empty list, not a list holding a null pointer.
  if (!data_.goodsData) return {};
  return {data_.goodsData};
}

// The three amounts read as 0 when the offer's fields lack them, so the fill methods can use them
// without a check.
double PackageTemplateAlertLayer::gold() const { return data_.fields["gold"].asDouble(0); }
double PackageTemplateAlertLayer::currPrice() const { return data_.fields["currPrice"].asDouble(0); }
double PackageTemplateAlertLayer::orginPrice() const { return data_.fields["orginPrice"].asDouble(0); }

std::shared_ptr<eng::Node> PackageTemplateAlertLayer::element(std::string_view name) const {
  // "node/child": the child of that name inside the node (several nodes hold a "goldContainer").
  std::shared_ptr<eng::Node> at = layout_;
  // Takes one path step per round. For "goldNode/goldContainer" the slash is at 8, so "goldNode"
  // is looked up first and "goldContainer" then inside it. A step that is not found ends the loop
  // with null, and an empty path returns the panel itself.
  while (at && !name.empty()) {
    const std::size_t slash = name.find('/');
    at = eng::findNodeByName(*at, name.substr(0, slash));
    name = slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
  }
  return at;
}

void PackageTemplateAlertLayer::init() {
  AlertLayerBase::init();
  // The id runs parallel to the package id: 25 gives the base id plus 2. registerTemplate uses the
  // same sum, and both have to stay equal.
  setId(AlertId::kPackage23AlertLayer + (pid_ - 23));
  std::optional<std::int64_t> end;
  // Without a numeric end the optional stays empty, so a missing time is not mistaken for
  // timestamp 0.
  if (data_.fields["endTimestamp"].isNumber()) end = data_.fields["endTimestamp"].asInt();
  // steps_ has to be bound before the rest is built: the title below takes its text from it, and
  // the buttons and the countdown are handed to it.
  steps_.bind(selfAs<AlertLayerBase>(), {pid_, data_.fields["name"].asString(), data_.goodsData, end});
  pay::loadPurchaseAtlases();
  addPlist(kAtlas);
  // sheets and the other hooks are virtual. Calling them from init and not from the constructor is
  // what lets the subclass versions run. The sheets load before any picture from them is created.
  for (const char* sheet : sheets()) addPlist(sheet);

  layout_ = package::addModalRoot(*this, "package" + std::to_string(pid_), kPanelSize, layoutRise());

  // Each package has its own background picture, for example "#package_template_bg_25.png" for 25.
  auto bg = newSprite("#package_template_bg_" + std::to_string(pid_) + ".png");
  bg->setName("bg");
  bg->setPosition(kPanelSize.width / 2.0f, kPanelSize.height / 2.0f);
  layout_->addChild(bg, 0);

  std::weak_ptr<PackageTemplateAlertLayer> weak = weakSelfAs<PackageTemplateAlertLayer>();
  // A dialog has either a refuse button or a close cross, and close_ holds whichever it is; both
  // end in closeByPlayer. The refuse place added here becomes a real button only after
  // buildElements.
  if (hasRefuseButton()) {
    auto refuse = buttonPlace("refusedButton", {kPanelSize.width / 2.0f - 150.0f, 60.0f});
    layout_->addChild(refuse, 5);
  } else {
    close_ = ButtonHelper::createScaleButton(newSprite("#btn_close_1.png"));
    close_->setName("closeButton");
    close_->setAnchorPoint({0.5f, 0.5f});
    close_->setPosition(kPanelSize.width - 30.0f, kPanelSize.height - 30.0f);
    // The dialog owns this button, so the listener holds it weakly to avoid a cycle.
    close_->setClickedListener([weak](RZButton&) {
      if (auto self = weak.lock()) self->steps_.closeByPlayer();
    });
    layout_->addChild(close_, 6);
  }
  layout_->addChild(
      buttonPlace("getPackageButton", {kPanelSize.width / 2.0f + (hasRefuseButton() ? 150.0f : 0.0f), 60.0f}), 5);

  LabelParams title;
  title.text = steps_.getName();
  title.size = 30;
  title.color = eng::Color4B{120, 30, 0, 255};
  auto titleLabel = newTTFLabel(title);
  titleLabel->setName("title");
  titleLabel->setAnchorPoint({0.5f, 0.5f});
  titleLabel->setPosition(kPanelSize.width / 2.0f, kPanelSize.height - 36.0f);
  layout_->addChild(titleLabel, 5);

  // The label starts without text. It is found again by its name at the end of init and handed to
  // the countdown.
  LabelParams timer;
  timer.size = 18;
  timer.color = eng::Color4B{255, 236, 64, 255};
  auto timerLabel = newTTFLabel(timer);
  timerLabel->setName("timerLabel");
  timerLabel->setAnchorPoint({0.5f, 0.5f});
  timerLabel->setPosition(kPanelSize.width / 2.0f, 128.0f);
  layout_->addChild(timerLabel, 5);

  // The order of the three hooks matters. adoptButtons needs places that buildElements may add,
  // such as the buy place of 25, and fill may already use the real buttons, as 25 does when its
  // box was opened earlier.
  buildElements(*layout_);
  adoptButtons();
  if (hasRefuseButton()) {
    close_ = ButtonHelper::exchangeLayoutButton(element("refusedButton"), kNewGreenButton,
                                                std::string(Package26AlertLayer::kRefuseTitle));
    // The exchange can come back without a button, so the listener is attached only if there is
    // one.
    if (close_) {
      close_->setClickedListener([weak](RZButton&) {
        if (auto self = weak.lock()) self->steps_.closeByPlayer();
      });
    }
  }

  fill();
  steps_.startCountdown(std::dynamic_pointer_cast<eng::Label>(element("timerLabel")));
  steps_.setCouponGoods();
}

// The default for dialogs with a single main button; 25 overrides it because its main place opens
// the box instead of buying.
void PackageTemplateAlertLayer::adoptButtons() { steps_.adoptBuyButton(element("getPackageButton")); }

void PackageTemplateAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // Listening begins after the base class has finished entering and stops before it starts
  // leaving, so the two calls mirror each other.
  steps_.listen();
}

void PackageTemplateAlertLayer::onExitTransitionStart() {
  steps_.stopListening();
  AlertLayerBase::onExitTransitionStart();
}

std::shared_ptr<UiRichLabel> PackageTemplateAlertLayer::putDigits(const std::string& container,
                                                                  const std::string& markup, float charSpace,
                                                                  eng::Vec2 anchor) {
  auto place = element(container);
  if (!place) return nullptr;
  // Clearing first makes a repeated call replace the digits instead of drawing new ones over the
  // old.
  place->removeAllChildren();
  RichLabelParams p;
  p.charSpace = charSpace;
  p.valign = "底部对齐";
  auto label = UiRichLabel::create(p);
  // lineUp and the fill methods fetch the label by this name to measure it.
  label->setName("digits");
  label->setString(markup);
  // The anchor decides which way the number grows from the container's position: with x = 0 it
  // starts there, with x = 1 it ends there.
  label->setAnchorPoint(anchor);
  place->addChild(label, 1);
  // The size is read after setString, because the label's width depends on its text. A null return
  // means that there was no such container, so callers test the result before measuring.
  place->setContentSize(label->getContentSize());
  return label;
}

void PackageTemplateAlertLayer::lineUp(const std::vector<std::string>& names, const std::string& inNode) {
  auto line = element(inNode);
  if (!line) return;
  // Pieces are set edge to edge from 0. If "word1" is 48 wide and the digits 60, they start at 0
  // and 48 and the next piece at 108. A missing piece is skipped and leaves no gap.
  float x = 0.0f;
  for (const std::string& name : names) {
    auto piece = eng::findNodeByName(*line, name);
    if (!piece) continue;
    piece->setPositionX(x);
    // A container holds its digits at anchor (0, 0.5): its width is its label's.
    float w = widthOf(*piece);
    if (auto digits = piece->getChildByName("digits")) w = widthOf(*digits);
    x += w;
  }
}

void PackageTemplateAlertLayer::widenPlate(const std::string& node, float labelWidth, float extra) {
  auto holderNode = element(node);
  if (!holderNode) return;
  auto bg = std::dynamic_pointer_cast<eng::Scale9Sprite>(holderNode->getChildByName("bg"));
  if (!bg) return;
  const eng::Size size = bg->getContentSize();
  // The plate only grows. With a 200-wide plate and 50 extra, a 170-wide label widens it to 220,
  // while a 140-wide one needs 190 and leaves it alone. The height is kept.
  if (size.width < labelWidth + extra) bg->setContentSize({labelWidth + extra, size.height});
}

std::vector<eng::Vec2> PackageTemplateAlertLayer::itemSlots(float scale) {
  // Four places in the lower row come first, then three in the upper row, so a short item list
  // fills the lower row from the left. The places are relative to the item container's position.
  const eng::Vec2 slots[kItemSlots] = {{-60, -130}, {35, -130}, {130, -130}, {225, -130},
                                       {-16, -37},  {80, -37},  {176, -37}};
  std::vector<eng::Vec2> out;
  // Scaling pulls the places towards the container's origin: at 0.83 the 95-point step within the
  // lower row becomes 78.85.
  for (const eng::Vec2& s : slots) out.push_back({s.x * scale, s.y * scale});
  return out;
}

void PackageTemplateAlertLayer::showItems(float iconScale, float slotScale) {
  auto container = element("itemContainer");
  if (!container) return;
  container->removeAllChildren();
  // Emptied together with the container, so that getters do not return buttons that are no longer
  // shown.
  itemButtons_.clear();
  const std::vector<eng::Vec2> slots = itemSlots(slotScale);
  const auto& items = data_.fields["itemDataArr"].items();
  std::weak_ptr<PackageTemplateAlertLayer> weak = weakSelfAs<PackageTemplateAlertLayer>();
  // Items beyond the last slot are not shown.
  for (std::size_t i = 0; i < items.size() && i < slots.size(); ++i) {
    const Value item = items[i];
    auto icon = ItemNode::create(true);
    icon->resetData(ItemRecord{item["id"].asInt(0),
                               item["count"].isNumber() ? std::optional(item["count"].asInt()) : std::nullopt});
    icon->setScale(iconScale);
    // The button gets the scaled size of the icon, so its touch area matches what is drawn, and
    // the icon is centred by the same size.
    const eng::Size size{icon->getContentSize().width * iconScale, icon->getContentSize().height * iconScale};
    auto button = ButtonHelper::createScaleButton(icon, ButtonHelper::kScaleButtonPressScale, size);
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(size.width / 2.0f, size.height / 2.0f);
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(slots[i]);
    button->setName("item" + std::to_string(i + 1));
    // The item is captured by value, so the tap still has its id and count whatever happens to the
    // list. The dialog itself is only checked for being alive.
    button->setClickedListener([weak, item](RZButton& b) {
      auto self = weak.lock();
      auto controller = ControllerBase::current();
      auto alerts = controller ? controller->getAlertRootLayer() : nullptr;
      if (!self || !alerts) return;
      // The tooltip places itself beside the tapped icon.
      const eng::Size s = b.getContentSize();
      const eng::Vec2 corner = b.convertToWorldSpace({0.0f, 0.0f});
      // The rectangle is given in world coordinates as x, y, width and height, because the tooltip
      // is shown in the alert layer and not inside this panel.
      alerts->showRegisteredView("sign.SignCellInfoLayer",
                                 Value::map({{"data", Value::map({{"id", item["id"]}, {"count", item["count"]}})},
                                             {"rect", Value::list({corner.x, corner.y, s.width, s.height})}}));
    });
    container->addChild(button, 1);
    itemButtons_.push_back(button);
  }
}

// ---- 23

std::initializer_list<const char*> Package23AlertLayer::sheets() const {
  // The list is static because an initializer_list does not own its elements: with a plain local
  // one, the returned list would refer to an array that ended with the call.
  static constexpr std::initializer_list<const char*> list = {"texture/font_num_xj.plist", "texture/font_num_yj.plist",
                                                              "texture/font_num_cqg.plist"};
  return list;
}

void Package23AlertLayer::buildElements(eng::Node& panel) {
  // Two nodes here hold a "priceContainer", so fill has to address them by path, with the parent's
  // name in front.
  panel.addChild(holder("currentPriceNode", {120.0f, 330.0f}, "priceContainer"), 3);
  panel.addChild(holder("originalPriceNode", {200.0f, 250.0f}, "priceContainer", eng::Size{160.0f, 48.0f}), 3);
  panel.addChild(holder("goldNode", {500.0f, 230.0f}, "goldContainer", eng::Size{200.0f, 64.0f}), 3);
}

void Package23AlertLayer::fill() {
  // Anchored at the left, so a longer price grows to the right from a fixed start. The negative
  // spacing draws the digits closer together.
  putDigits("currentPriceNode/priceContainer", digitMarkup(currPrice(), kXj, 1) + unitMarkup(kXj, "yuan", 1), -8,
            {0.0f, 0.5f});
  auto original =
      putDigits("originalPriceNode/priceContainer",
                unitMarkup(kYj, "yj", 1) + digitMarkup(orginPrice(), kYj, 1) + unitMarkup(kYj, "yuan", 1), 0);
  // Widened only if the label was created; 20 points remain for the margins of both sides
  // together.
  if (original) widenPlate("originalPriceNode", original->getContentSize().width, 20);
  // The local variable hides the method of the same name, which is why the amount is read through
  // this->gold().
  auto gold =
      putDigits("goldNode/goldContainer",
                digitMarkup(this->gold(), kCqg, 0.7) + unitMarkup(kCqg, "jin", 0.7) + unitMarkup(kCqg, "bi", 0.7), -2);
  if (gold) widenPlate("goldNode", gold->getContentSize().width, 50);
}

// ---- 24

std::initializer_list<const char*> Package24AlertLayer::sheets() const {
  static constexpr std::initializer_list<const char*> list = {"texture/font_num_cqg.plist",
                                                              "texture/font_num_yellow.plist"};
  return list;
}

void Package24AlertLayer::buildElements(eng::Node& panel) {
  // The pieces of the price line all start at x = 0 and overlap until fill has measured the digits
  // and spaced them out.
  auto line = named("priceNode", {150.0f, 320.0f});
  line->addChild(named("currentPriceContainer", {0.0f, 0.0f}), 1);
  line->addChild(word("word1", "元  原价"), 1);
  line->addChild(named("originalPriceContainer", {0.0f, 0.0f}), 1);
  line->addChild(word("word2", "元"), 1);
  panel.addChild(line, 3);
  panel.addChild(holder("goldNode", {500.0f, 230.0f}, "goldContainer", eng::Size{200.0f, 64.0f}), 3);
}

void Package24AlertLayer::fill() {
  auto current = putDigits("priceNode/currentPriceContainer", digitMarkup(currPrice(), kYellow, 1), 0, {0.0f, 0.5f});
  putDigits("priceNode/originalPriceContainer", digitMarkup(orginPrice(), kYellow, 0.65), 0, {0.0f, 0.5f});
  // The price, "word1", the original price and "word2" follow one another with a small gap, so
  // no digit is drawn over a word.
  auto line = element("priceNode");
  auto w1 = element("priceNode/word1");
  auto original = element("priceNode/originalPriceContainer");
  auto w2 = element("priceNode/word2");
  // One missing piece leaves the whole line as it was, since the later positions depend on the
  // widths before them.
  if (line && current && w1 && original && w2) {
    constexpr float kGap = 4.0f;
    // With a price 60 wide, "word1" 90 wide and original digits 50 wide, "word1" goes to 64, the
    // original price to 158 and "word2" to 208. No gap follows the original price.
    float x = widthOf(*current) + kGap;
    w1->setPositionX(x);
    x += widthOf(*w1) + kGap;
    original->setPositionX(x);
    if (auto digits = original->getChildByName("digits")) x += widthOf(*digits);
    w2->setPositionX(x);
  }
  auto gold =
      putDigits("goldNode/goldContainer",
                digitMarkup(this->gold(), kCqg, 0.7) + unitMarkup(kCqg, "jin", 0.7) + unitMarkup(kCqg, "bi", 0.7), -2);
  if (gold) widenPlate("goldNode", gold->getContentSize().width, 50);
}

// ---- 25

std::initializer_list<const char*> Package25AlertLayer::sheets() const {
  static constexpr std::initializer_list<const char*> list = {"texture/font_num_cqg.plist",
                                                              "texture/font_num_yellow.plist"};
  return list;
}

void Package25AlertLayer::buildElements(eng::Node& panel) {
  // Both box pictures share one spot, and the open one is hidden until the tap. The price and the
  // buy place are hidden as well, so a closed box offers only the open button.
  auto idle = newSprite("#package_template_box_closed.png");
  idle->setName("idleAnim");
  idle->setPosition(kPanelSize.width / 2.0f, 250.0f);
  panel.addChild(idle, 2);
  auto open = newSprite("#package_template_box_open.png");
  open->setName("openAnim");
  open->setPosition(kPanelSize.width / 2.0f, 250.0f);
  open->setVisible(false);
  panel.addChild(open, 2);
  auto gold = named("goldContainer", {kPanelSize.width / 2.0f, 378.0f});
  panel.addChild(gold, 3);
  auto price = named("priceNode", {kPanelSize.width / 2.0f, 166.0f});
  LabelParams p;
  p.size = 26;
  p.color = eng::Color4B{255, 240, 200, 255};
  auto label = newTTFLabel(p);
  label->setName("priceLabel");
  label->setAnchorPoint({0.5f, 0.5f});
  price->addChild(label, 1);
  price->setVisible(false);
  panel.addChild(price, 3);
  auto buy = buttonPlace("buyPackageButton", {kPanelSize.width / 2.0f, 60.0f});
  buy->setVisible(false);
  panel.addChild(buy, 5);
}

void Package25AlertLayer::adoptButtons() {
  // The shared main place becomes the button that opens the box. Buying gets its own place, which
  // is handed to steps_ with its own title and label.
  open_ = ButtonHelper::exchangeLayoutButton(element("getPackageButton"), kNewYellowButton, std::string(kOpenTitle));
  std::weak_ptr<Package25AlertLayer> weak = weakSelfAs<Package25AlertLayer>();
  if (open_) {
    open_->setClickedListener([weak](RZButton&) {
      if (auto self = weak.lock()) self->openOnClicked();
    });
  }
  steps_.adoptBuyButton(element("buyPackageButton"), kBuyTitle, kBuyLabel);
}

void Package25AlertLayer::fill() {
  if (auto label = std::dynamic_pointer_cast<eng::Label>(element("priceNode/priceLabel"))) {
    // Only the whole part of the price is printed, so 12 reads "现价: 12元" without decimals.
    label->setString("现价: " + std::to_string(getIntPart(currPrice())) + "元");
  }
  // Until the box is open the gold is a row of dashes.
  if (auto gold = element("goldContainer")) {
    // This label has to exist before showOpened can run, since that method rewrites the text of
    // the label named "digits" and does not create one.
    gold->removeAllChildren();
    RichLabelParams p;
    p.valign = "底部对齐";
    auto label = UiRichLabel::create(p);
    label->setName("digits");
    label->setString("<div fontsize=73>----</div>" + unitMarkup(kYellow, "jin", 0.64) +
                     unitMarkup(kYellow, "bi", 0.64));
    label->setAnchorPoint(eng::Vec2{0.5f, 0.5f});
    gold->addChild(label, 1);
  }
  const Value opened = getTodayValue(kOpenedKey);
  const auto end = steps_.getEndTimestamp();
  // The stored value is the end time of the offer opened today. If it equals this offer's end, the
  // box is shown open at once; an offer with another end, or none, starts closed.
  if (end && opened.isNumber() && opened.asInt() == *end) {
    showOpened();
    return;
  }
  if (auto idle = element("idleAnim")) {
    // A closed box swells to 1.04 and back, one second per round. An offer already opened returns
    // before this, so the hidden box is not animated.
    idle->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::ScaleTo::create(0.5, 1.04f), eng::ScaleTo::create(0.5, 1.0f)})));
  }
}

void Package25AlertLayer::openOnClicked() {
  // The box only moves from Closed to Opening to Opened. A tap in either later state is ignored,
  // so the animation and the tap report run once.
  if (box_ != Box::Closed) return;
  box_ = Box::Opening;
  if (open_) open_->setEnabled(false);
  if (auto idle = element("idleAnim")) {
    idle->stopAllActions();
    idle->setVisible(false);
  }
  steps_.reportTap(kOpenTitle);
  auto open = element("openAnim");
  // Without the open picture there is nothing to animate, so the box counts as open at once and
  // the player still reaches the price and the buy button.
  if (!open) {
    openFinished();
    return;
  }
  open->setVisible(true);
  // The open box starts at 0.6 and grows to full size, and the callback after it finishes the
  // opening. It holds the dialog weakly in case that is gone by then.
  open->setScale(0.6f);
  std::weak_ptr<Package25AlertLayer> weak = weakSelfAs<Package25AlertLayer>();
  open->runAction(eng::Sequence::create({eng::ScaleTo::create(kOpeningSeconds, 1.0f), eng::CallFunc::create([weak] {
                                           if (auto self = weak.lock()) self->openFinished();
                                         })}));
}

void Package25AlertLayer::openFinished() {
  // Keeps the final state from being applied twice, which would start a second fade loop on the
  // open box.
  if (box_ == Box::Opened) return;
  showOpened();
}

void Package25AlertLayer::showOpened() {
  // Reached both after the animation and directly from fill, so it sets the whole final state
  // itself and does not rely on openOnClicked having hidden the closed box.
  box_ = Box::Opened;
  if (auto idle = element("idleAnim")) {
    idle->stopAllActions();
    idle->setVisible(false);
  }
  if (auto open = element("openAnim")) {
    // In the direct case the picture is still hidden, so it is shown here at full size. It then
    // fades between 200 and 255.
    open->setVisible(true);
    open->setScale(1.0f);
    open->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::FadeTo::create(0.6, 200), eng::FadeTo::create(0.6, 255)})));
  }
  if (auto gold = element("goldContainer")) {
    if (auto label = std::dynamic_pointer_cast<UiRichLabel>(gold->getChildByName("digits"))) {
      // The dashes give way to the real amount, cut to a whole number; the two unit pictures stay
      // the same.
      label->setString(richWithNumer(static_cast<std::int64_t>(this->gold()), kYellow, false, 0.64) +
                       unitMarkup(kYellow, "jin", 0.64) + unitMarkup(kYellow, "bi", 0.64));
    }
  }
  // Stores the mark that fill compares, so opening the dialog again today skips the closed box.
  // Without an end time there is nothing to compare, and nothing is stored.
  if (const auto end = steps_.getEndTimestamp()) setTodayValue(kOpenedKey, *end);
  if (auto price = element("priceNode")) price->setVisible(true);
  if (open_) open_->setVisible(false);
  // Asks for the adopted button instead of looking up "buyPackageButton", since that place was
  // exchanged for it.
  if (auto buy = getBuyButton()) buy->setVisible(true);
}

// ---- 26

std::initializer_list<const char*> Package26AlertLayer::sheets() const {
  static constexpr std::initializer_list<const char*> list = {"texture/font_num_jb.plist",
                                                              "texture/font_num_yellow.plist"};
  return list;
}

void Package26AlertLayer::buildElements(eng::Node& panel) {
  auto current = named("currentPriceNode", {140.0f, 330.0f});
  current->addChild(word("word1", "现价"), 1);
  current->addChild(named("priceContainer", {0.0f, 0.0f}), 1);
  current->addChild(word("word2", "元"), 1);
  panel.addChild(current, 3);
  // The old price is plain text here: a title and, 60 points to the right of its start, an empty
  // label that fill completes.
  auto original = named("originalPriceNode", {140.0f, 290.0f});
  auto price = word("price", "", 22);
  original->addChild(word("title", "原价:", 22), 1);
  price->setPositionX(60.0f);
  original->addChild(price, 1);
  panel.addChild(original, 3);
  panel.addChild(named("goldContainer", {540.0f, 330.0f}), 3);
  // This line has a "goldContainer" and a "word1" of its own beside those elsewhere on the panel,
  // so fill addresses it through "descNode".
  auto desc = named("descNode", {140.0f, 380.0f});
  desc->addChild(word("word1", "超值"), 1);
  desc->addChild(named("goldContainer", {0.0f, 0.0f}), 1);
  desc->addChild(word("word2", "万金币礼包"), 1);
  panel.addChild(desc, 3);
  panel.addChild(named("itemContainer", {300.0f, 330.0f}), 3);
}

void Package26AlertLayer::fill() {
  // The current price ends where "word2" begins, "word1" directly before it.
  auto price = putDigits("currentPriceNode/priceContainer", digitMarkup(currPrice(), kYellow, 0.85), 0, {1.0f, 0.5f});
  auto w1 = element("currentPriceNode/word1");
  auto w2 = element("currentPriceNode/word2");
  if (price && w1 && w2) {
    const float w = widthOf(*price);
    w1->setPositionX(0.0f);
    // With "word1" 48 wide and a price 30 wide, both the container and "word2" go to 78 and the
    // digits cover 48 to 78. The container needs no check of its own, because price is set only
    // when putDigits found it.
    element("currentPriceNode/priceContainer")->setPositionX(widthOf(*w1) + w);
    w2->setPositionX(widthOf(*w1) + w);
  }
  if (auto original = std::dynamic_pointer_cast<eng::Label>(element("originalPriceNode/price"))) {
    original->setString(package::shortNumber(orginPrice()) + "元");
  }
  putDigits("goldContainer", digitMarkup(gold(), kJb, 0.8) + unitMarkup(kJb, "jin", 0.8) + unitMarkup(kJb, "bi", 0.8),
            -4);
  // The word after the number already says 万, ten thousand, so the amount is converted to that
  // unit first. The left anchor is what lineUp expects.
  putDigits("descNode/goldContainer", digitMarkup(package::tenThousands(gold()), kYellow, 0.68), 0, {0.0f, 0.5f});
  lineUp({"word1", "goldContainer", "word2"}, "descNode");
  showItems(0.72f, 1.0f);
}

// ---- 27

std::initializer_list<const char*> Package27AlertLayer::sheets() const {
  static constexpr std::initializer_list<const char*> list = {"texture/font_num_jb.plist",
                                                              "texture/font_num_yellow.plist"};
  return list;
}

// The description line is laid out as gold, "word1", "word2", price, "word3"; fill gives the
// pieces their places.
void Package27AlertLayer::buildElements(eng::Node& panel) {
  auto original = named("originalPriceNode", {140.0f, 290.0f});
  original->addChild(word("title", "原价:", 22), 1);
  auto price = word("price", "", 22);
  price->setPositionX(60.0f);
  original->addChild(price, 1);
  panel.addChild(original, 3);
  panel.addChild(holder("goldNode", {540.0f, 330.0f}, "goldContainer", eng::Size{180.0f, 56.0f}), 3);
  auto desc = named("descNode", {120.0f, 390.0f});
  desc->addChild(named("goldContainer", {0.0f, 0.0f}), 1);
  desc->addChild(word("word1", "万金币"), 1);
  desc->addChild(word("word2", "仅需"), 1);
  desc->addChild(named("currentPriceContainer", {0.0f, 0.0f}), 1);
  desc->addChild(word("word3", "元"), 1);
  panel.addChild(desc, 3);
  panel.addChild(named("itemContainer", {320.0f, 300.0f}), 3);
}

void Package27AlertLayer::fill() {
  if (auto original = std::dynamic_pointer_cast<eng::Label>(element("originalPriceNode/price"))) {
    original->setString(package::shortNumber(orginPrice()) + "元");
  }
  auto gold =
      putDigits("goldNode/goldContainer",
                digitMarkup(this->gold(), kJb, 0.8) + unitMarkup(kJb, "jin", 0.8) + unitMarkup(kJb, "bi", 0.8), -4);
  if (gold) widenPlate("goldNode", gold->getContentSize().width, 50);
  putDigits("descNode/goldContainer", digitMarkup(package::tenThousands(this->gold()), kYellow, 0.9), 0, {0.0f, 0.5f});
  auto price = putDigits("descNode/currentPriceContainer", digitMarkup(currPrice(), kYellow, 0.7), 0, {1.0f, 0.5f});
  // Only the first two pieces go through lineUp. The price is anchored at its right end, while
  // lineUp treats x as the left edge, so the rest is placed by hand below.
  lineUp({"goldContainer", "word1"}, "descNode");
  // At the line's end: "word2", the price right-aligned 3 points before "word3".
  auto w1 = element("descNode/word1");
  auto w2 = element("descNode/word2");
  auto w3 = element("descNode/word3");
  auto container = element("descNode/currentPriceContainer");
  if (w1 && w2 && w3 && container && price) {
    // Relies on lineUp having moved "word1". If it starts at 50 and is 72 wide, "word2" goes to
    // 134; with "word2" 48 wide and a price 40 wide, the price ends at 222 and "word3" starts at
    // 225.
    const float start = w1->getPositionX() + widthOf(*w1) + 12.0f;
    w2->setPositionX(start);
    const float priceEnd = start + widthOf(*w2) + widthOf(*price);
    container->setPositionX(priceEnd);
    w3->setPositionX(priceEnd + 3.0f);
  }
  // The icons are smaller than in 26, and the slots are drawn together to match.
  showItems(0.6f, 0.83f);
}

// ---- 28

std::initializer_list<const char*> Package28AlertLayer::sheets() const {
  static constexpr std::initializer_list<const char*> list = {"texture/font_num_jb.plist",
                                                              "texture/font_num_yellow.plist"};
  return list;
}

void Package28AlertLayer::buildElements(eng::Node& panel) {
  panel.addChild(holder("goldNode", {540.0f, 330.0f}, "goldContainer", eng::Size{180.0f, 56.0f}), 3);
  auto desc = named("descNode", {120.0f, 390.0f});
  desc->addChild(named("currentPriceContainer", {0.0f, 0.0f}), 1);
  desc->addChild(word("word1", "元得"), 1);
  desc->addChild(named("goldContainer", {0.0f, 0.0f}), 1);
  desc->addChild(word("word2", "万金币"), 1);
  panel.addChild(desc, 3);
  panel.addChild(named("itemContainer", {320.0f, 300.0f}), 3);
}

void Package28AlertLayer::fill() {
  auto gold =
      putDigits("goldNode/goldContainer",
                digitMarkup(this->gold(), kJb, 0.8) + unitMarkup(kJb, "jin", 0.8) + unitMarkup(kJb, "bi", 0.8), -4);
  // The gold plate keeps 50 points around the number for both sides together and widens when the
  // amount is long.
  if (gold) widenPlate("goldNode", gold->getContentSize().width, 50);
  putDigits("descNode/currentPriceContainer", digitMarkup(currPrice(), kYellow, 1), 0, {0.0f, 0.5f});
  putDigits("descNode/goldContainer", digitMarkup(package::tenThousands(this->gold()), kYellow, 0.7), 0, {0.0f, 0.5f});
  // Both numbers in this line are anchored at the left, so lineUp can place the four pieces
  // without further steps. It has to run after both putDigits calls, because it measures their
  // labels.
  lineUp({"currentPriceContainer", "word1", "goldContainer", "word2"}, "descNode");
  showItems(0.6f, 0.83f);
}

// ---- registration

namespace {

// The package id given here must be the one the Dialog class carries itself, because the dialog
// computes its own alert id from that in init.
template <class Dialog>
void registerTemplate(std::int64_t pid) {
  package::registerPackageDialog(pid, AlertId::kPackage23AlertLayer + (pid - 23),
                                 [](const PackageAlertData& data) -> std::shared_ptr<AlertLayerBase> {
                                   // An offer without goods has nothing to sell, so the factory
                                   // returns null instead of building a dialog.
                                   if (!data.goodsData) return nullptr;
                                   return makeView<Dialog>(data);
                                 });
}

}  // namespace

void registerTemplatePackageDialogs() {
  // A further template dialog needs its own line here, pairing its id with its class; without that
  // its package id has no factory from this set.
  registerTemplate<Package23AlertLayer>(23);
  registerTemplate<Package24AlertLayer>(24);
  registerTemplate<Package25AlertLayer>(25);
  registerTemplate<Package26AlertLayer>(26);
  registerTemplate<Package27AlertLayer>(27);
  registerTemplate<Package28AlertLayer>(28);
}

}  // namespace mj
