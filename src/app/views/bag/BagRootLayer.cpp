/*
 * Builds the bag screen and keeps its tab column, item grid and equipment panel in step. A tap on
 * a tab goes from the tab cell to the tab menu, which moves the highlight and tells the root
 * layer; the layer then fetches the bag entries of that tab's types and reloads the grid with
 * copies. The selected tab id is held by both the menu and the layer, and reloadView copies it
 * from the layer to the menu.
 */
#include "app/views/bag/BagRootLayer.h"

#include "app/GlobalMgr.h"
#include "app/configs/StoreTabIdConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/bag/BagManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/views/bag/BagEquipNode.h"
#include "app/views/bag/BagItemListView.h"
#include "app/views/public/DialogParts.h"
#include "app/views/store/StoreTabMenus.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color3B kTabTitle{82, 38, 3};
constexpr float kBandWidth = 1138.0f;
constexpr eng::Size kEquipSize{420, 515};
constexpr eng::Size kGridSize{470, 515};
constexpr eng::Size kTabsSize{198.4f, 425};

// Anything but a list gives an empty result, and elements that are not numbers are skipped.
std::vector<std::int64_t> typesOf(const Value& list) {
  std::vector<std::int64_t> types;
  if (!list.isList()) return types;
  for (const Value& v : list.items())
    if (v.isNumber()) types.push_back(v.asInt());
  return types;
}

}  // namespace

// ---- BagTabCell

std::shared_ptr<BagTabCell> BagTabCell::create(eng::Size size) {
  auto cell = makeView<BagTabCell>(RZButtonParams{false});
  cell->build(size);
  return cell;
}

void BagTabCell::build(eng::Size size) {
  // The tab pictures face the grid: mirrored, at 0.8 of the cell.
  const auto look = [size](const char* frame) {
    // The sprite is made larger by the same factor it is scaled down by, so it fills the cell
    // exactly: 198.4 by 77 becomes 248 by 96.25, and 0.8 of that is the cell's size again.
    auto s = newScale9Sprite(frame, std::nullopt, std::nullopt, eng::Size{size.width / 0.8f, size.height / 0.8f});
    s->setScaleX(-0.8f);
    s->setScaleY(0.8f);
    return s;
  };
  auto label = dialogs::label("", 25, kTabTitle);
  setupWithNodes(size, look(kNormal), look(kOn), nullptr, look(kOn), label);
  label->setPosition(size.width * 0.6f, size.height / 2);
  sprite_ = newSprite();
  sprite_->setPosition(size.width * 0.25f, size.height / 2);
  sprite_->setVisible(false);
  addChild(sprite_, 3);
}

void BagTabCell::resetData(const std::shared_ptr<BagTabData>& tab) {
  data_ = tab;
  setTitleForState(tab ? tab->getName() : std::string());
  const std::string image = tab ? tab->getImage() : std::string();
  // The picture shows only if the tab names one and showSpriteSource reports success. With an
  // empty name the call is skipped and the sprite is hidden.
  sprite_->setVisible(!image.empty() && showSpriteSource(*sprite_, image));
}

// ---- BagTabMenuNode

void BagTabMenuNode::init() {
  NodeBase::init();
  setContentSize(size_);
  // The tabs are read from the bag manager only here; reloadListView rebuilds the cells from this
  // stored list.
  dataSource_ = gMgr().getBagManager().getBagTabDataArr();
  reloadListView();
}

void BagTabMenuNode::reloadListView() {
  // With no tabs the grid is never created, so getGridView can return null.
  if (dataSource_.empty()) return;
  if (!gridView_) {
    gridView_ = GridViewLayer::create();
    gridView_->setTarget(selfAs<BagTabMenuNode>());
    gridView_->setColumn(1);
    gridView_->setCellSize(BagTabCell::kSize);
    gridView_->setIsFillTopDown(true);
    gridView_->setIsFillLeftRight(true);
    gridView_->setAutoEnableScroll(true);
    gridView_->setOnceUpdateCellCount(-1);
    gridView_->setSize(size_);
    addChild(gridView_);
  }
  gridView_->setCellNumber(static_cast<int>(dataSource_.size()));
  gridView_->reloadView();
}

std::shared_ptr<eng::Node> BagTabMenuNode::gridCellAtIndex(GridViewLayer&, int index) {
  // The grid counts cells from 1, so index 1 is dataSource_[0] and an index equal to the size is
  // still valid.
  if (index < 1 || index > static_cast<int>(dataSource_.size())) return nullptr;
  const auto& tab = dataSource_[static_cast<std::size_t>(index - 1)];
  auto cell = BagTabCell::create();
  cell->setName("bagTab_" + std::to_string(tab->getTId()));
  forwardCellClicks(*cell, *this, &BagTabMenuNode::cellOnClicked);
  cell->resetData(tab);
  // Cells are built anew on each request, so the highlight has to be put back on the one whose id
  // is selected. That cell is remembered for the next click to deselect, through a weak pointer
  // that does not keep it alive.
  if (tab->getTId() == selectedTabId_) {
    cell->setSelected(true);
    selectedTabCell_ = cell;
  }
  return cell;
}

void BagTabMenuNode::cellOnClicked(BagTabCell& cell) {
  const auto& tab = cell.getData();
  // A tap on the tab already selected is ignored, so it does not reload the grid.
  if (!tab || tab->getTId() == selectedTabId_) return;
  markSelectedCell(selectedTabCell_, cell);
  // Stored before the target is told, so a handler that asks the menu for its selected tab gets
  // the new one.
  selectedTabId_ = tab->getTId();
  auto target = getTarget();
  if (auto* t = mj::targetAs<BagTabDidSelectedTab>(target)) t->tabMenuDidSelectedTab(*this, tab);
}

// ---- BagRootLayer

BagRootLayer::BagRootLayer(const RootLayerParams& params) : SceneRootLayer(params), args_(params.args) {}

void BagRootLayer::init() {
  SceneRootLayer::init();
  // A numeric tabId in the scene's arguments picks the first tab; otherwise it is kAllTab.
  selectedTabId_ = args_["tabId"].isNumber() ? args_["tabId"].asInt() : kAllTab;
  addPlist(kAtlas);
  const eng::Size screen = screenSize();

  auto background = SceneBackgroundLayer::create();
  setBackgroundLayer(background);
  addChild(background, -1);

  SceneMenuParams menu;
  menu.titleUrl = kTitle;
  menu.topBarBg = "#alert_bg_gradual_36.png";
  menu.topBarWidth = 58.0f;
  auto menuNode = SceneMenuNode::create(menu);
  menuNode->setTarget(getController());
  setMenuNode(menuNode);
  addChild(menuNode, 4);

  ProfileParams profile;
  profile.hideHeadNode = true;
  addProfileBar(profile, 0.0f, 5);

  // The band of the three parts, centred 25 points below the screen's middle.
  const float left = (screen.width - kBandWidth) / 2;
  const float cy = screen.height / 2 - 25.0f;
  // The space left over is shared as four equal gaps, one on each side of every part: (1138 - 420
  // - 470 - 198.4) / 4 = 12.4.
  const float gap = (kBandWidth - kEquipSize.width - kGridSize.width - kTabsSize.width) / 4;
  equipNode_ = BagEquipNode::create(kEquipSize);
  equipNode_->setTarget(getController());
  equipNode_->setPosition(left + gap, cy - kEquipSize.height / 2);
  addChild(equipNode_, 1);

  itemListView_ = BagItemListView::create(kGridSize);
  itemListView_->setTarget(getController());
  itemListView_->setPosition(left + gap * 2 + kEquipSize.width, cy - kGridSize.height / 2);
  addChild(itemListView_, 1);

  // The id is passed at creation because the menu builds its cells in its own init and marks the
  // selected one there.
  tabMenuNode_ = BagTabMenuNode::create(kTabsSize, selectedTabId_);
  tabMenuNode_->setTarget(selfAs<BagRootLayer>());
  const float tabsX = left + gap * 3 + kEquipSize.width + kGridSize.width;
  // Lines up the top of the tabs with the top of the grid. The tabs are 425 high against 515,
  // which leaves 90 points below them for the store button.
  tabMenuNode_->setPosition(tabsX, cy + kGridSize.height / 2 - kTabsSize.height);
  addChild(tabMenuNode_, 1);

  storeButton_ = newStoreButton();
  if (storeButton_) {
    storeButton_->setAnchorPoint({0.5f, 0.5f});
    storeButton_->setPosition(tabsX + kTabsSize.width / 2, cy - kGridSize.height / 2 + 40.0f);
    addChild(storeButton_, 2);
  }
  addMarqueeBox(90.0f, screen.height - 100.0f, 6);
  // Must come last, as it uses the tab menu, the grid and the equipment panel without checking
  // them.
  reloadView();
}

std::shared_ptr<RZButton> BagRootLayer::newStoreButton() {
  auto face = newSprite("#btn_label_d_s_green.png");
  const eng::Size size = face->getContentSize();
  auto icon = newSprite("#home_bottom_menu_icon_store.png", size.width * 0.25f, size.height / 2);
  face->addChild(icon);
  // The green buttons' own dark ink: white does not read on this light green.
  auto title = dialogs::label("商店", 28, {15, 51, 19});
  title->setPosition(size.width * 0.62f, size.height / 2);
  face->addChild(title);
  auto button = ButtonHelper::createScaleButton(face, 1.06f, size);
  button->setName("bagStore");
  // The layer holds the button and the button holds this listener, so a weak pointer avoids a
  // cycle that would keep the layer alive.
  std::weak_ptr<BagRootLayer> weak = weakSelfAs<BagRootLayer>();
  button->setClickedListener([weak](RZButton& pressed) {
    if (auto self = weak.lock()) self->storeOnClicked(pressed);
  });
  return button;
}

void BagRootLayer::storeOnClicked(RZButton&) {
  sceneServices().enterScene("StoreScene", Value::map({{"tabId", StoreTabId::kEquip}}), false);
}

void BagRootLayer::showTab(const BagTabData& tab) {
  BagItemList copy;
  for (const auto& entry : gMgr().getBagManager().getItemDataArrWithTypeList(typesOf(tab.getTypeList()))) {
    // Each record is duplicated, not just its pointer. The grid sets the count of split entries to
    // 1, and with shared records that would change the bag's own counts.
    if (entry) copy.push_back(std::make_shared<BagItemData>(*entry));
  }
  itemListView_->setDataSource(std::move(copy));
  itemListView_->reloadListView();
}

void BagRootLayer::reloadView() {
  // An id of 0 falls back to tab 1 without changing the stored selection.
  const std::int64_t id = selectedTabId_ ? selectedTabId_ : 1;
  tabMenuNode_->setSelectedTabId(id);
  // If no tab has this id, the grid keeps the list it has, while the equipment panel is still
  // reloaded.
  if (auto tab = gMgr().getBagManager().getTabDataWithId(id)) showTab(*tab);
  equipNode_->reloadData();
}

void BagRootLayer::tabMenuDidSelectedTab(BagTabMenuNode&, const std::shared_ptr<BagTabData>& tab) {
  if (!tab) return;
  showTab(*tab);
  // Kept so that a later reloadView shows this tab again.
  selectedTabId_ = tab->getTId();
}

}  // namespace mj
