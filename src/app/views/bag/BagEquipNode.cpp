/*
 * Builds the bag's equipment panel and the slots on it, and fills both from the bag manager. init
 * creates the preview, the slots and the charm bar once; after that reloadData changes only their
 * content, so it can run again whenever the worn items change. In one pass over the slots it
 * refreshes each cell and gathers the skin, the adornments and the charm total that the preview
 * and the bar then show. Touches go from a cell through cellOnClicked to the panel's target, at
 * most one per pause.
 */
#include "app/views/bag/BagEquipNode.h"

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/EquipPartIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/MjConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/bag/BagManager.h"
#include "app/models/item/ItemData.h"
#include "app/models/item/ItemManager.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/NetImage.h"
#include "app/views/public/DialogParts.h"
#include "app/views/seat/CardNode.h"
#include "app/views/seat/HandNodeBase.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr float kPressScale = 1.05f;
constexpr float kPreviewInset = 3.0f;
constexpr float kTileStep = 38.0f;
constexpr float kTileRise = 9.0f;
constexpr float kCharmSize = 25.0f;

}  // namespace

// ---- EquipCell

std::shared_ptr<EquipCell> EquipCell::create(EquipCellParams params) {
  // build follows construction at once because resetData uses itemNode_, which is created there.
  auto cell = makeView<EquipCell>(RZButtonParams{false});
  cell->build(params);
  return cell;
}

void EquipCell::build(const EquipCellParams& params) {
  params_ = params;
  const eng::Size size = params.size;
  // May be null for an unknown part; the slot then has no placeholder picture and an empty name.
  const auto part = gMgr().getBagManager().getEquipPartDataWithId(params.partId);
  setName("equipPart_" + std::to_string(params.partId));
  // The pictures are drawn for a slot of 100 and scaled to the slot's width.
  auto root = eng::Node::create();
  root->setContentSize({100.0f, 100.0f});
  // Only the width sets the scale: a slot 80 wide draws the 100-unit picture at 0.8. Children of
  // root are therefore placed in units of 100, with 50, 50 as the middle whatever the slot's size.
  root->setScale(size.width / 100.0f);
  root->addChild(newScale9Sprite(kBackground, 50.0f, 50.0f, eng::Size{100.0f, 100.0f}));
  itemNode_ = ItemNode::create(true);
  if (part) itemNode_->setDefaultImage(part->getIcon());
  itemNode_->setAnchorPoint({0.5f, 0.5f});
  itemNode_->setScale(kIconScale);
  itemNode_->setPosition(50.0f, 50.0f);
  // Comes after setDefaultImage, so the empty slot starts out with the part's own placeholder.
  itemNode_->resetData(std::nullopt);
  root->addChild(itemNode_, 1);
  if (params.needMarkNew) {
    newMark_ = newSprite(kCanEquipMark, 50.0f, 50.0f);
    newMark_->setVisible(false);
    root->addChild(newMark_, 2);
  }
  setupWithNodes(size, root, nullptr, nullptr, nullptr, nullptr);
  setOnScale(kPressScale);
  if (params.needName) {
    label_ = dialogs::label(part ? part->getName() : std::string(), 22, {255, 255, 255});
    // Anchored at its top edge just below the slot. The label is a child of the cell, not of root,
    // so its position uses the slot's real size and root's scale doesn't affect it.
    label_->setAnchorPoint({0.5f, 1.0f});
    label_->setPosition(size.width / 2.0f, -2.0f);
    addChild(label_, 3);
  }
}

// A null equip and an equip without item data both show the placeholder. data_ keeps the equip as
// given, even in the second case.
void EquipCell::resetData(const EquipDataPtr& equip) {
  data_ = equip;
  const BagItemPtr entry = equip ? equip->getItemData() : nullptr;
  if (entry) {
    // What the bag holds of the item (days left for a day-limited skin) rather than the worn
    // record's count; a piece the bag keeps by instance only shows the worn record's count.
    const std::int64_t held = gMgr().getBagManager().getItemCount(entry->id);
    itemNode_->resetData(ItemRecord{entry->id, held > 0 ? held : entry->count});
  } else {
    itemNode_->resetData(std::nullopt);
  }
  // Refreshed in both cases, because taking a piece off can make the mark appear and putting one
  // on can remove it.
  updateMarkNew();
}

void EquipCell::updateMarkNew() {
  // The answer comes from the bag manager's current state, not from data_, so the bag must be
  // updated before this is called. A cell created without needMarkNew has no mark to switch.
  if (newMark_) newMark_->setVisible(gMgr().getBagManager().isEmptyPartAndEnableInstall(params_.partId));
}

EquipCell& EquipCell::setLabelVisible(bool on) {
  if (label_) label_->setVisible(on);
  return *this;
}

// ---- BagEquipNode

void BagEquipNode::init() {
  NodeBase::init();
  setContentSize(size_);
  addChild(newScale9Sprite(kBorder, size_.width / 2.0f, size_.height / 2.0f, size_), 0);
  buildPreview();
  buildSlots();
  evaluationBg_ = newScale9Sprite(kCharmBar, size_.width / 2.0f, 30.0f, eng::Size{150.0f, 34.0f});
  addChild(evaluationBg_, 4);
  evaluationLabel_ = dialogs::label("", kCharmSize, {255, 236, 160});
  evaluationLabel_->setName("equipCharm");
  evaluationLabel_->setPosition(size_.width / 2.0f, 30.0f);
  addChild(evaluationLabel_, 5);
  // A touch between the slots stays with the panel.
  setBlock(*this, true);
  // Has to come last, as it dereferences the hand, the table image, the label and the bar created
  // above.
  reloadData();
}

void BagEquipNode::buildPreview() {
  // The preview is inset on each side to leave the border visible: a panel of 420 by 520 gives an
  // inner area of 414 by 514. Everything below is placed in the clip's coordinates and cut off at
  // its edges.
  const eng::Size inner{size_.width - 2.0f * kPreviewInset, size_.height - 2.0f * kPreviewInset};
  auto clip = eng::ClippingRectangleNode::create(eng::Rect{0.0f, 0.0f, inner.width, inner.height});
  clip->setContentSize(inner);
  clip->setPosition(kPreviewInset, kPreviewInset);
  addChild(clip, 1);
  deskImage_ = NetImage::create("", kDeskPlaceholder);
  deskImage_->setName("equipDesk");
  deskImage_->setAnchorPoint({0.0f, 0.0f});
  deskImage_->setContentSize(inner);
  clip->addChild(deskImage_, 0);

  // A short stretch of wall in the upper half: five tiles, three more over the middle three.
  const eng::Vec2 wall{inner.width / 2.0f, inner.height * 0.6f};
  for (int i = 0; i < kWallTiles; ++i) {
    const bool upper = i >= 5;
    // Subtracting the index of each row's middle tile centres both rows on the same point. Tiles 0
    // to 4 get offsets -76, -38, 0, 38 and 76; tiles 5 to 7 get -38, 0 and 38, and are raised by 9
    // and drawn above the lower row. These offsets assume kWallTiles is 8.
    const float dx = upper ? static_cast<float>(i - 6) * kTileStep : static_cast<float>(i - 2) * kTileStep;
    auto tile = CardNode::create(CardData::create(1), MjConfig::kBottomHandFallHideState);
    tile->setScale(0.5f);
    tile->setAnchorPoint({0.5f, 0.5f});
    tile->setPosition(wall.x + dx, wall.y + (upper ? kTileRise : 0.0f));
    clip->addChild(tile, upper ? 3 : 2);
    // Kept so that reloadData can change the backs. The move must follow addChild, since it
    // empties the local pointer.
    wallTiles_.push_back(std::move(tile));
  }

  HandNodeOptions hand;
  hand.id = 1;
  handNode_ = makeView<BottomHandNode>(hand);
  handNode_->setName("equipHand");
  handNode_->setMode(kHandMode1);
  handNode_->setPosition(inner.width * 0.56f, inner.height * 0.22f);
  clip->addChild(handNode_, 4);
}

void BagEquipNode::buildSlots() {
  const float w = size_.width;
  const float h = size_.height;
  const float left = kSideInset;
  const float right = w - kSideInset;
  struct Place {
    std::int64_t part;
    float x, y;
  };
  // Heights are measured from the top edge, so a taller panel adds room at the bottom, not between
  // rows. At 420 by 520 the columns are at x 63 and 357, the top slot at 210, 450, and the rows at
  // y 350, 240 and 130. The lowest slots, 80 high after scaling, then reach down to 90, above the
  // charm bar, which ends at 47.
  const Place places[] = {
      {kHandPartId, w / 2.0f, h - 70.0f}, {kJiezhiPartId, left, h - 170.0f}, {kWenshenPartId, right, h - 170.0f},
      {kDeskPartId, left, h - 280.0f},    {kCardPartId, right, h - 280.0f},  {kMiji1PartId, left, h - 390.0f},
      {kMiji2PartId, right, h - 390.0f},
  };
  // The panel owns the cells and they own their listeners, so a shared pointer here would keep the
  // panel alive forever.
  std::weak_ptr<BagEquipNode> weak = weakSelfAs<BagEquipNode>();
  for (const Place& p : places) {
    auto cell = EquipCell::create({.size = {100, 100}, .partId = p.part, .needName = true, .needMarkNew = true});
    cell->setAnchorPoint({0.5f, 0.5f});
    cell->setScale(kSlotScale);
    cell->setPosition(p.x, p.y);
    cell->setClickedListener([weak](RZButton& pressed) {
      auto self = weak.lock();
      auto* slot = dynamic_cast<EquipCell*>(&pressed);
      if (self && slot) self->cellOnClicked(*slot);
    });
    addChild(cell, 6);
    equipCellDict_[p.part] = std::move(cell);
  }
}

// Uses find because the map is const and a part without a slot must give null, not a new empty
// entry.
std::shared_ptr<EquipCell> BagEquipNode::getEquipCell(std::int64_t partId) const {
  auto it = equipCellDict_.find(partId);
  return it == equipCellDict_.end() ? nullptr : it->second;
}

void BagEquipNode::reloadData() {
  BagManager& bag = gMgr().getBagManager();
  ItemManager& items = gMgr().getItemManager();
  std::optional<std::int64_t> skin;
  std::int64_t ring = 0;
  std::int64_t tattoo = 0;
  std::int64_t charm = 0;
  for (const auto& [part, cell] : equipCellDict_) {
    const EquipDataPtr equip = bag.getEquipWithPartId(part);
    // Runs before the skip below, so a slot whose item was taken off returns to its placeholder.
    // Such a slot adds nothing to the charm.
    cell->resetData(equip);
    const BagItemPtr entry = equip ? equip->getItemData() : nullptr;
    if (!entry) continue;
    if (part == kHandPartId) skin = entry->id;
    if (part == kJiezhiPartId) ring = entry->id;
    if (part == kWenshenPartId) tattoo = entry->id;
    // An item without a configuration still shows in its slot but adds no charm. Worn items worth
    // 10, 20 and 5 give 35.
    if (auto config = items.getItemConfigDataWithId(entry->id)) charm += config->getEvaluation();
  }
  // The ring goes before the tattoo on the hand.
  std::vector<std::int64_t> adorns;
  // An id of 0 means nothing is worn there, so the list has none, one or two entries.
  if (ring) adorns.push_back(ring);
  if (tattoo) adorns.push_back(tattoo);

  evaluation_ = charm;
  evaluationLabel_->setString("装备魅力" + std::to_string(charm));
  // Must follow setString, as the bar takes its width from the new text: a text 120 wide gives a
  // bar of 170.
  evaluationBg_->setContentSize({evaluationLabel_->getContentSize().width + 50.0f, 34.0f});
  // With no hand skin worn, id 1 is passed instead.
  handNode_->setHandData(skin.value_or(1), adorns);

  const auto desk = bag.getCurrentDeskData();
  deskImage_->setUrl(desk ? desk->getSmallImageUrl() : std::string());
  // Without a current tile back the wall tiles keep the one they have.
  if (const auto back = bag.getCurrentCardBackgroundData()) {
    for (const auto& tile : wallTiles_) tile->setCardBackground(back);
  }
}

void BagEquipNode::cellOnClicked(EquipCell& cell) {
  // One flag serves all slots, so a quick touch on a second slot is dropped too. Dropped touches
  // don't extend the pause: with touches at 0, 0.2 and 0.35 s, the first and third are accepted.
  if (clickPaused_) return;
  clickPaused_ = true;
  std::weak_ptr<BagEquipNode> weak = weakSelfAs<BagEquipNode>();
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->clickPaused_ = false;
      },
      kClickPause);
  // The flag is already set at this point, so a further click raised while the target handles this
  // one is ignored. Nothing follows the call, so the target is free to reload the panel.
  if (auto* t = targetAs<BagEquipNodeDidClickedCell>()) t->bagEquipNodeDidClickedCell(*this, cell);
}

}  // namespace mj
