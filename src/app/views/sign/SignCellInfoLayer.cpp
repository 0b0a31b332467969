/*
 * Turns an item id and count into a small card laid over the screen beside the touched icon.
 * showItemCardBeside packs the item and the icon's screen rectangle into a Value for the alert
 * stack. The layer's init then derives the strings with itemCardTexts, builds head and blocks, and
 * hands them to layOut, which makes the root, the frame and the touch listener. The order matters:
 * the blocks must have their texts before layOut runs, because it adds up their heights, and
 * setItemCellRect needs the root that layOut creates. The frame's close button and outside touches
 * both end in close().
 */
#include "app/views/sign/SignCellInfoLayer.h"

#include <algorithm>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/item/ItemData.h"
#include "app/models/item/ItemManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {
namespace {

constexpr float kFactsRight = 20.0f;  // kept free right of the facts

// The format must hold exactly one %lld, since the value is passed as a long long.
std::string printed(const char* format, long long value) {
  char text[160];
  std::snprintf(text, sizeof text, format, value);
  return text;
}
// Here the format must take %s first and %lld second.
std::string printed(const char* format, const std::string& a, long long b) {
  char text[320];
  std::snprintf(text, sizeof text, format, a.c_str(), b);
  return text;
}

// The colour of the item's name: its quality's font colour; red when the quality has no row.
std::optional<eng::Color3B> nameColour(const ItemData* config) {
  // A quality row that exists but has no font colour gives nullopt instead, and makeHead then
  // leaves the label its own colour.
  if (!config) return itemcard::kNoQuality;
  auto quality = gMgr().getItemManager().getItemQualityDataWithId(config->getQuality());
  if (!quality) return itemcard::kNoQuality;
  if (auto c = quality->getFontColorData()) return eng::Color3B{c->r, c->g, c->b};
  return std::nullopt;
}

// A text on the light panel of the card, `width` wide.
std::shared_ptr<eng::Node> panelled(const std::string& text, float width) {
  // The text wraps 20 short of the panel's width, 10 on either side: a panel of 370 wraps at 350.
  // The label comes first because its wrapped height decides the panel's height.
  auto label = itemcard::richText(text, 20, width - 20.0f);
  const eng::Size s = label->getSize();
  auto panel =
      newScale9Sprite(SignCellInfoLayer::kPanel, std::nullopt, std::nullopt, eng::Size{width, s.height + 16.0f});
  panel->setAnchorPoint({0.0f, 0.0f});
  label->setAnchorPoint({0.0f, 0.5f});
  label->setPosition(10.0f, (s.height + 16.0f) / 2.0f);
  panel->addChild(label, 1);
  return panel;
}

}  // namespace

ItemCardTexts itemCardTexts(const ItemData* config, std::int64_t count, std::optional<std::int64_t> playerLevel) {
  ItemCardTexts t;
  const bool timed = config && config->getHasLastDate();
  // With Value() as one branch the conditional yields a temporary, and binding it to this const
  // reference keeps it alive to the end of the function.
  const Value& termValue = config ? config->getTermOfValidity() : Value();
  // A term that is no number counts as 0, so a timed item then takes the branch that puts its
  // count into the name as days.
  const std::int64_t term = termValue.isNumber() ? termValue.asInt() : 0;
  t.name = config ? config->getName() : std::string();
  // A day item without a term counts its days.
  if (timed && term <= 0) t.name += printed("(%lld天)", count);
  // The term is in seconds and the division drops the remainder: 90000 shows 1 day, 7200 shows 2
  // hours. From 86400 on, days are used.
  if (timed && term > 0) {
    t.facts.push_back("有效期: " +
                      (term >= 86400 ? printed("%lld天", term / 86400) : printed("%lld小时", term / 3600)));
  }
  const std::int64_t level = config ? config->getLevel() : 0;
  if (level > 0) {
    // A level equal to the player's counts as reached. With use level 30, a player at 30 gets the
    // plain line and one at 28 gets the number in red markup.
    const bool reached = playerLevel && level <= *playerLevel;
    t.facts.push_back(reached ? printed("使用等级：%lld级", level)
                              : printed("使用等级：<div fontColor=ff0303>%lld级</div>", level));
  }
  if (config && !config->getPartName().empty()) {
    // One entry holding a line break, so it fills two lines of the facts.
    t.facts.push_back(printed("装备部位：%s\n装备魅力：%lld", config->getPartName(), config->getEvaluation()));
  }
  // For a timed item the count stands for days, so no quantity line is added.
  if (!timed) t.facts.push_back(printed("数量：%lld个", count));
  if (config && config->getEnableSale()) {
    const std::string icon = std::string("<img src='") + SignCellInfoLayer::kGoldIcon + "' scale=0.34 />";
    // A timed item shows the total, another the price of one piece: at price 50 and count 3 that
    // is 150 against 50.
    t.price = timed ? "出售价格：" + icon + printed("%lld", config->getPrice() * count)
                    : "出售单价：" + icon + printed("%lld", config->getPrice());
  }
  if (config && config->getBuffInfo() && !config->getBuffInfo()->empty())
    t.skill = "装备技能：" + *config->getBuffInfo();
  t.detail = config ? config->getDetail() : std::string();
  return t;
}

std::shared_ptr<AlertLayerBase> showItemCardBeside(const eng::Node& icon, const ItemRecord& item) {
  auto controller = ControllerBase::current();
  if (!controller || !controller->getAlertRootLayer()) return nullptr;
  const eng::Size s = icon.getContentSize();
  // The icon's own origin in world space is its lower-left corner whatever its anchor point. The
  // size sent with it is multiplied by the scale because the content size leaves scale out: 100 at
  // 0.69 gives 69.
  const eng::Vec2 corner = icon.convertToWorldSpace({0.0f, 0.0f});
  return controller->getAlertRootLayer()->showRegisteredView(
      kSignCellInfoView, Value::map({{"data", Value::map({{"id", item.id}, {"count", item.count.value_or(0)}})},
                                     {"rect", Value::map({{"x", corner.x},
                                                          {"y", corner.y},
                                                          {"width", s.width * icon.getScaleX()},
                                                          {"height", s.height * icon.getScaleY()}})}}));
}

std::optional<eng::Rect> SignCellInfoLayer::rectOf(const Value& rect) {
  if (rect.isMap()) {
    // One missing or non-numeric field rejects the whole rectangle, so a half-filled one never
    // places the card.
    if (!rect["x"].isNumber() || !rect["y"].isNumber() || !rect["width"].isNumber() || !rect["height"].isNumber()) {
      return std::nullopt;
    }
    return eng::Rect{static_cast<float>(rect["x"].asDouble()), static_cast<float>(rect["y"].asDouble()),
                     static_cast<float>(rect["width"].asDouble()), static_cast<float>(rect["height"].asDouble())};
  }
  if (rect.isList() && rect.size() == 4) {
    float v[4] = {};
    for (std::size_t i = 0; i < 4; ++i) {
      if (!rect[i].isNumber()) return std::nullopt;
      v[i] = static_cast<float>(rect[i].asDouble());
    }
    return eng::Rect{v[0], v[1], v[2], v[3]};
  }
  return std::nullopt;
}

void SignCellInfoLayer::init() {
  AlertLayerBase::init();
  const Value& data = params_["data"];
  // Leaving here means no root node and no touch listener exist, which is why the methods below
  // test the root before using it.
  if (!data["id"].isNumber()) return;
  itemId_ = data["id"].asInt();
  count_ = data["count"].isNumber() ? data["count"].asInt() : 0;
  addPlist("texture/public.plist");

  auto config = gMgr().getItemManager().getItemConfigDataWithId(*itemId_);
  // The row may be null for an unknown id. The card is still built then, with an empty name in red
  // and the quantity as its fact.
  texts_ = itemCardTexts(config.get(), count_, gMgr().getUserManager().getNewLevel());

  // The head and the blocks under it; each one's height is known before the frame's.
  const itemcard::Head head =
      itemcard::makeHead(ItemRecord{*itemId_, count_}, texts_.name, texts_.facts, "itemFacts",
                         {.nameSize = 26, .nameColour = nameColour(config.get()), .factsRight = kFactsRight});
  const float inner = itemcard::kInnerWidth;
  // The order of pushing is the order on the card from top to bottom. An empty text adds no block,
  // and so no gap either.
  std::vector<std::shared_ptr<eng::Node>> blocks;
  if (!texts_.detail.empty()) blocks.push_back(itemcard::detailText(texts_.detail, 20));
  if (!texts_.skill.empty()) blocks.push_back(panelled(texts_.skill, inner));
  if (!texts_.price.empty()) {
    auto price = itemcard::richText(texts_.price, 20, inner);
    price->setName("itemPrice");
    blocks.push_back(price);
  }
  const std::string note = params_["bottomStr"].asString();
  if (!note.empty()) {
    bottomNode_ = panelled(note, inner);
    bottomNode_->setName("itemNote");
    blocks.push_back(bottomNode_);
  }
  // The frame takes the touches that begin on it.
  frameNode_ = itemcard::layOut(*this, selfAs<SignCellInfoLayer>(), head, blocks,
                                {.below = kExtraHeight, .closeName = "itemInfoClose"});
}

// The root's anchor is its lower-left corner, so x and y are that corner. On a screen 1136 by 640,
// a rectangle from x 700 to 800 leaves 700 on the left and 336 on the right, so the card goes to x
// = 700 - 430 = 270. With the rectangle's bottom at 500 and a card 400 high, y becomes min(500,
// 640 - 400 - 22) = 218.
void SignCellInfoLayer::setItemCellRect(const eng::Rect& rect) {
  const auto& root = getRootNode();
  if (!root) return;
  const eng::Size size = root->getContentSize();
  const eng::Size screen = screenSize();
  const float roomLeft = rect.getMinX();
  const float roomRight = screen.width - rect.getMaxX();
  const float x = roomRight < roomLeft ? rect.getMinX() - size.width : rect.getMaxX();
  const float y = std::min(rect.getMinY(), screen.height - size.height - kTopMargin);
  root->setPosition(x, y);
}

void SignCellInfoLayer::close() {
  // A target with this interface must take the card down itself, because the return skips hide.
  if (auto* t = targetAs<ItemDetailDidClickedClose>()) {
    t->itemDetailDidClickedClose(*this);
    return;
  }
  hide(false);
}

void SignCellInfoLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

// Both times are ignored: the root goes straight to full scale.
void SignCellInfoLayer::rootNodeShow(double, double) {
  if (getRootNode()) getRootNode()->setScale(1.0f);
}

}  // namespace mj

namespace mj::itemcard {

std::shared_ptr<UiRichLabel> richText(const std::string& text, float size, float width, float lineSpacing) {
  auto label = UiRichLabel::create({.fontSize = size, .fontColor = kText, .maxWidth = width, .lineSpace = lineSpacing});
  label->setString(text);
  return label;
}

// The label is as wide as the blocks' area, so centred lines are centred on the card too.
std::shared_ptr<eng::Label> detailText(const std::string& text, float size) {
  auto detail = newRZLable({.text = text,
                            .size = size,
                            .color = kText,
                            .align = eng::TextHAlignment::Center,
                            .dimensions = {kInnerWidth, 0.0f}});
  detail->setName("itemDetail");
  return detail;
}

// Builds and measures the head without adding it to any parent; layOut does the placing. The split
// lets the total height be known before the frame is made.
Head makeHead(const ItemRecord& item, const std::string& name, const std::vector<std::string>& facts,
              const char* factsName, const HeadLook& look) {
  Head head;
  head.icon = ItemNode::create(false);
  head.icon->resetData(item);
  head.icon->setScale(kIconScale);
  // The content size does not include the scale set above, so it is applied by hand. An icon 100
  // high counts as 86, which puts the texts at 30 + 86 + 14 = 130 and leaves the facts 430 - 20 -
  // 130 = 280 with 20 kept free.
  const float iconSide = head.icon->getContentSize().height * kIconScale;
  head.name = newRZLable({.text = name, .size = look.nameSize});
  head.name->setName("itemName");
  if (look.nameColour) head.name->setColor(*look.nameColour);
  std::string factText;
  for (const std::string& line : facts) factText += (factText.empty() ? "" : "\n") + line;
  head.textLeft = kInner + iconSide + 14.0f;
  head.facts = richText(factText, 20, kWidth - look.factsRight - head.textLeft, look.factsLineSpacing);
  head.facts->setName(factsName);
  const float text = head.name->getContentSize().height + 6.0f + head.facts->getSize().height;
  // The taller column decides: a name of 30 and facts of 48 make 84 with the gap of 6, so an icon
  // of 86 wins.
  head.height = std::max(iconSide, text);
  return head;
}

std::shared_ptr<AlertFrameNode> layOut(AlertLayerBase& card, const std::shared_ptr<ViewTarget>& frameTarget,
                                       const Head& head, const std::vector<std::shared_ptr<eng::Node>>& blocks,
                                       const FrameLook& look) {
  // Each block costs its height plus one gap. A head of 86 with blocks of 60 and 40 makes 86 + 76
  // + 56 = 218, and with 82 below the frame is 300 high. Placing starts kTop under the upper edge,
  // so `above` and `below` together must cover those 50; the 82 leaves 32 under the last block.
  float content = head.height;
  for (const auto& b : blocks) content += kGap + b->getContentSize().height;
  const eng::Size size{kWidth, look.above + content + look.below};

  auto root = eng::Node::create();
  root->setContentSize(size);
  // setItemCellRect relies on this anchor when it sets the corner.
  root->setAnchorPoint({0.0f, 0.0f});
  const eng::Size screen = screenSize();
  root->setPosition((screen.width - size.width) / 2.0f, (screen.height - size.height) / 2.0f);
  card.addChild(root, 1);
  // Later placing and showing reach the card's content through this root.
  card.setRootNode(root);

  AlertFrameParams params;
  params.close = true;
  params.frameSize = size;
  auto frame = AlertFrameNode::create(params);
  frame->setTarget(frameTarget);
  if (frame->getCloseButton()) frame->getCloseButton()->setName(look.closeName);
  if (!look.frameTakesTouches) setBlock(*frame, false);
  // The frame lies at order 0 and everything else at 1, so the content is drawn over it.
  root->addChild(frame, 0);

  float top = size.height - kTop;
  head.icon->setAnchorPoint({0.0f, 1.0f});
  head.icon->setPosition(kInner, top);
  root->addChild(head.icon, 1);
  head.name->setAnchorPoint({0.0f, 1.0f});
  head.name->setPosition(head.textLeft, top);
  root->addChild(head.name, 1);
  if (head.nameNote) {
    head.nameNote->setAnchorPoint({0.0f, 1.0f});
    head.nameNote->setPosition(head.textLeft + head.name->getContentSize().width + 6.0f, top - 6.0f);
    root->addChild(head.nameNote, 1);
  }
  head.facts->setAnchorPoint({0.0f, 1.0f});
  head.facts->setPosition(head.textLeft, top - head.name->getContentSize().height - 6.0f);
  root->addChild(head.facts, 1);
  // Moves down by the head's full height, not to the end of the facts, so a tall icon does not run
  // into the first block.
  top -= head.height;
  for (const auto& b : blocks) {
    top -= kGap;
    const float h = b->getContentSize().height;
    // Replaces whatever anchor the block came with, such as the corner anchor from panelled; the
    // position below is the block's centre.
    b->setAnchorPoint({0.5f, 0.5f});
    b->setPosition(size.width / 2.0f, top - h / 2.0f);
    root->addChild(b, 1);
    top -= h;
  }

  // The listener sits on the card itself, so a strong pointer in it would keep the card alive. The
  // card must already be owned by a shared_ptr here, so this cannot run from its constructor.
  std::weak_ptr<AlertLayerBase> weak = std::static_pointer_cast<AlertLayerBase>(card.shared_from_this());
  addNodeEventListener(card, NODE_TOUCH_EVENT, [weak](const NodeTouchEvent& event) {
    auto self = weak.lock();
    // The locked pointer holds the card through close(), even if the target drops it there. A card
    // already hiding is not closed a second time.
    if (self && event.name == "began" && !self->getHiding()) self->close();
    return false;
  });
  return frame;
}

}  // namespace mj::itemcard
