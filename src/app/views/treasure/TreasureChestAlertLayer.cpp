/*
 * Runs the treasure chest dialog: tabs on top, the selected box's pages below and one button that
 * flips between draw page and prize list. A tab press goes to boxOnClicked, which shows that box's
 * pages through switchChestNode, redraws the tabs and hides the other pages. Data comes in by
 * message: the handlers only trigger a reload, which reads the records again from the treasure
 * manager. Listeners live from entering to leaving the scene, so each entry ends with a reload to
 * catch up. Prize presses on the list page travel back to the dialog through the page's target.
 */
#include "app/views/treasure/TreasureChestAlertLayer.h"

#include <algorithm>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/st/STManager.h"
#include "app/models/treasure/TreasureManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/views/public/DialogParts.h"
#include "app/views/sign/SignCellInfoLayer.h"
#include "app/views/treasure/TreasureBoxPicture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color3B kBrown{120, 60, 20};
// Indexed by level - 1, so the pictures grow from box 1 to box 4.
constexpr float kLevelScale[4] = {0.83f, 0.92f, 1.0f, 1.06f};

TreasureManager& treasure() { return gMgr().getTreasureManager(); }

}  // namespace

// ---- the box tab

void TreasureChestBoxNode::init() {
  setContentSize(kSize);
  setAnchorPoint({0.5f, 0.5f});
  const float midX = kSize.width / 2.0f;
  selectedNode_ = newSprite("#treasurechest_btn_tab.png", midX, kSize.height / 2.0f);
  selectedNode_->setVisible(false);
  addChild(selectedNode_, 0);
  auto frame = newSprite("#treasurechest_progress_2.png", midX, 38.0f);
  addChild(frame, 2);
  progressImg_ = newScale9Sprite("#treasurechest_progress_1.png", std::nullopt, std::nullopt, eng::Size{0.0f, 24.0f});
  // Anchored at its left edge, the fill grows to the right from x = 101.5 - 72 = 29.5.
  progressImg_->setAnchorPoint({0.0f, 0.5f});
  progressImg_->setPosition(midX - kBarWidth / 2.0f, 38.0f);
  progressImg_->setVisible(false);
  addChild(progressImg_, 3);
  progressLab_ = dialogs::label("", 20, {255, 255, 255});
  progressLab_->enableOutline({20, 70, 20, 255}, 2);
  progressLab_->setPosition(midX, 38.0f);
  addChild(progressLab_, 4);
  char word[64];
  std::snprintf(word, sizeof word, "#treasurechest_box_word_%02d.png", static_cast<int>(boxLevel_));
  addChild(newSprite(word, midX, 12.0f), 4);
  // resetData uses picture_ without a check, so it has to exist once init is done. selected_ stays
  // unset here, although the closed picture is already showing.
  showPicture(false);
}

// A picture's kind is fixed when it is created, so changing between closed and open means
// replacing it. The new one starts with its effects off, which is why the current status is
// applied again at the end.
void TreasureChestBoxNode::showPicture(bool open) {
  if (picture_) picture_->removeFromParent();
  TreasureBoxPicture::Params p;
  p.level = boxLevel_;
  p.kind = open ? TreasureBoxPicture::Kind::kOpen : TreasureBoxPicture::Kind::kClosed;
  picture_ = TreasureBoxPicture::create(p);
  picture_->setScale(kLevelScale[std::clamp<std::int64_t>(boxLevel_, 1, 4) - 1]);
  picture_->setPosition(kSize.width / 2.0f, 98.0f);
  addChild(picture_, 1);
  picture_->updateStatus(status_);
}

void TreasureChestBoxNode::resetData(const Value& record) {
  data_ = record;
  const std::int64_t progress = record["progress"].asInt(0);
  const std::int64_t target = record["maxProgress"].asInt(0);
  // The record is stored in either case, but unchanged numbers leave bar and picture alone, so a
  // reload does not restart the glow. A new tab starts at 0 of 0, so an empty record also ends
  // here and the text stays blank.
  if (progress == curProgress_ && target == maxProgress_) return;
  curProgress_ = progress;
  maxProgress_ = target;
  showBoxProgress(*progressLab_, *progressImg_, progress, target, kBarWidth);
  // The check on the target keeps a box with 0 of 0 from counting as ready; 10 of 10 is ready and
  // 9 of 10 is not.
  status_ = target > 0 && progress == target ? 1 : 0;
  picture_->updateStatus(status_);
}

void TreasureChestBoxNode::setSelected(bool flag) {
  // An unset selected_ equals neither true nor false, so the first call goes through with either
  // flag. Later calls with the same flag keep the picture and its running animation.
  if (selected_ == flag) return;
  selected_ = flag;
  showPicture(flag);
  selectedNode_->setVisible(flag);
}

// ---- the prize list page

void TreasureChestDetailNode::init() {
  setContentSize(size_);
  setAnchorPoint({0.5f, 0.5f});
  auto rules = dialogs::label(kRules, 21, kBrown, eng::TextHAlignment::Left, size_.width - 40.0f);
  rules->setLineHeight(30.0f);
  rules->setAnchorPoint({0.5f, 1.0f});
  rules->setPosition(size_.width / 2.0f, size_.height - 6.0f);
  addChild(rules, 1);
  auto band = newColorLayer(eng::Color4B{0xfd, 0xe3, 0xa3, 255});
  band->setContentSize({size_.width, 40.0f});
  band->setPosition(0.0f, 140.0f);
  addChild(band, 1);
  nameLabel_ = dialogs::label(std::string(TreasureManager::kPreviewTitleSuffix), 24, kBrown);
  nameLabel_->setPosition(size_.width / 2.0f, 160.0f);
  addChild(nameLabel_, 2);
  listView_ = GridViewLayer::create();
  // The grid asks this node for its cells through gridCellAtIndex. Its size, position and cell
  // count are set in reloadListView, once the prizes are known.
  listView_->setTarget(selfAs<TreasureChestDetailNode>());
  listView_->setRow(1);
  listView_->setCellSize({120, 120});
  listView_->setCellPaddingSize({16, 0});
  listView_->setViewPaddingRect({5, 5, 5, 5});
  listView_->setOnceUpdateCellCount(-1);
  listView_->setAutoEnableScroll(true);
  listView_->setName("treasurePrizeList");
  addChild(listView_, 2);
}

void TreasureChestDetailNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  dialogs::listen(*this, TreasureManager::kEventResponseTreasureInfo, &TreasureChestDetailNode::handleAnswer);
  dialogs::listen(*this, TreasureManager::kEventResponseGetTreasureAward, &TreasureChestDetailNode::handleAnswer);
  // The page is built only when its box is first selected, so the records may have arrived before
  // it was listening. This reload picks them up.
  reloadView();
}

void TreasureChestDetailNode::onExitTransitionStart() {
  unregAllMsg(*this);
  NodeBase::onExitTransitionStart();
}

void TreasureChestDetailNode::handleAnswer(const Value&) { reloadView(); }

void TreasureChestDetailNode::reloadView() {
  const Value& record = treasure().getTreasureInfoById(boxLevel_);
  // Without a complete record, meaning a map with exactly three draw items, the page keeps the
  // list and name it already shows.
  if (!record.isMap() || !record["drawItems"].isList() || record["drawItems"].size() != 3) return;
  dataSource_ = dialogs::itemRecords(record["items"]);
  reloadListView();
  nameLabel_->setString(record["name"].asString() + std::string(TreasureManager::kPreviewTitleSuffix));
}

void TreasureChestDetailNode::reloadListView() {
  const float n = static_cast<float>(dataSource_.size());
  // Each prize takes 136 (cell 120 and padding 16) and the view padding adds 10. Three prizes give
  // 418, centred at x = 192; six would need 826 and are held to 762. Keep these numbers in step
  // with the cell and padding sizes set in init.
  const float width = std::min(n * 136.0f + 10.0f, size_.width - 40.0f);
  listView_->setSize({width, 130.0f});
  listView_->setPosition((size_.width - width) / 2.0f, 6.0f);
  listView_->setCellNumber(static_cast<int>(dataSource_.size()));
  listView_->reloadView(1, false);
}

std::shared_ptr<eng::Node> TreasureChestDetailNode::gridCellAtIndex(GridViewLayer&, int index) {
  // The grid counts from 1, the vector from 0. An index outside the list gives no cell.
  if (index < 1 || static_cast<std::size_t>(index) > dataSource_.size()) return nullptr;
  // Taken as a copy, because a reload replaces dataSource_ while the button's listener may still
  // need its prize.
  const ItemRecord item = dataSource_[static_cast<std::size_t>(index - 1)];
  auto icon = ItemNode::create(true);
  icon->resetData(item);
  auto button = ButtonHelper::createScaleButton(icon, 1.03f, eng::Size{120, 120}, false);
  button->setName("treasurePrize");
  std::weak_ptr<TreasureChestDetailNode> weak = weakSelfAs<TreasureChestDetailNode>();
  button->setClickedListener([weak, item](RZButton& pressed) {
    auto self = weak.lock();
    if (!self) return;
    // The target is the dialog, set in switchChestNode. Without a target that takes prize presses
    // the click does nothing.
    if (auto* t = self->targetAs<TreasurePrizeClicked>()) t->itemOnClicked(pressed, item);
  });
  return button;
}

// ---- the dialog

void TreasureChestAlertLayer::PagePair::switchDrawDetail(int status) const {
  // Exactly one of the two pages is visible: the prize list for status 1, the draw page for every
  // other value.
  detail->setVisible(status == 1);
  draw->setVisible(status != 1);
}

void TreasureChestAlertLayer::init() {
  AlertLayerBase::init();
  // The sprites below name their frames with "#", so both sheets have to be loaded before the
  // first of them is made.
  addPlist(kSheet);
  addPlist(TreasureBoxPicture::kSheet);
  root_ = dialogs::openCentred(*this, kSize, true, false);
  auto bg = newScale9Sprite("#treasurechest_bg.png", kSize.width / 2.0f, kSize.height / 2.0f, kSize);
  root_->addChild(bg, 0);
  setBlock(*root_, true);

  btnClose_ =
      dialogs::scaleButton(*this, newSprite("#treasurechest_btn_close.png"), &TreasureChestAlertLayer::closeOnClicked);
  btnClose_->setName("treasureClose");
  btnClose_->setAnchorPoint({0.5f, 0.5f});
  // On the frame's top right corner, just right of the fourth tab (whose top right it would
  // otherwise cover).
  btnClose_->setPosition(kSize.width + 10.0f, kSize.height - 14.0f);
  root_->addChild(btnClose_, 10);

  std::weak_ptr<TreasureChestAlertLayer> weak = weakSelfAs<TreasureChestAlertLayer>();
  for (std::int64_t level = 1; level <= 4; ++level) {
    auto tab = TreasureChestBoxNode::create(level);
    auto button = ButtonHelper::createScaleButton(tab, 1.0f, TreasureChestBoxNode::kSize);
    button->setName("treasureTab_" + std::to_string(level));
    button->setAnchorPoint({0.5f, 0.5f});
    // The tab centres lie at x = 122.5, 327.5, 532.5 and 737.5, symmetric about the middle at 430.
    // A step of 205 leaves 2 between tabs 203 wide.
    button->setPosition(kSize.width / 2.0f + (static_cast<float>(level) - 2.5f) * 205.0f, kSize.height - 100.0f);
    // The dialog owns the button, so a strong pointer to the dialog in the listener would keep
    // both alive for good.
    button->setClickedListener([weak, level](RZButton&) {
      if (auto self = weak.lock()) self->boxOnClicked(level);
    });
    root_->addChild(button, 2);
    boxInfos_[static_cast<std::size_t>(level - 1)] = tab;
    tabButtons_[static_cast<std::size_t>(level - 1)] = button;
  }

  auto face = newSprite("#treasurechest_btn_yellow.png");
  detailWord_ = newSprite(kPreviewWord, face->getContentSize().width / 2.0f, face->getContentSize().height / 2.0f);
  // As a child of the face the word moves and scales with the button. The pointer is kept because
  // detailOnClicked swaps its picture.
  face->addChild(detailWord_);
  btnDetail_ = dialogs::scaleButton(*this, face, &TreasureChestAlertLayer::detailOnClicked);
  btnDetail_->setName("treasureDetail");
  btnDetail_->setAnchorPoint({0.5f, 0.5f});
  btnDetail_->setPosition(kSize.width - 90.0f, 36.0f);
  root_->addChild(btnDetail_, 5);

  const std::int64_t level = treasure().getRoomBoxLevel().value_or(1);
  switchChestNode(level);
  curBoxIndex_ = level;
  // Only the opening tab is told its state; the other three already show the closed picture from
  // their own init.
  boxInfos_[static_cast<std::size_t>(std::clamp<std::int64_t>(level, 1, 4) - 1)]->setSelected(true);
}

void TreasureChestAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  dialogs::listen(*this, TreasureManager::kEventResponseTreasureInfo, &TreasureChestAlertLayer::handleAnswer);
  dialogs::listen(*this, TreasureManager::kEventResponseGetTreasureAward, &TreasureChestAlertLayer::handleAnswer);
  dialogs::listen(*this, TreasureManager::kEventOnTreasureChestInfo, &TreasureChestAlertLayer::handlePush);
  // The day check runs before the reload, so the tabs read the records as they stand after it.
  treasure().checkForChangeDay();
  reloadView();
}

void TreasureChestAlertLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

void TreasureChestAlertLayer::reloadView() {
  for (const auto& tab : boxInfos_) {
    const Value& record = treasure().getTreasureInfoById(tab->getBoxLevel());
    // A box without a record gets an empty map, which resetData reads as 0 of 0.
    tab->resetData(record.isMap() ? record : Value::map());
  }
}

// Builds the pages of a box on its first visit and reuses them afterwards. It only shows pages;
// hiding those of the previous box is left to boxOnClicked.
void TreasureChestAlertLayer::switchChestNode(std::int64_t level) {
  level = std::clamp<std::int64_t>(level, 1, 4);
  auto it = chestNodes_.find(level);
  if (it == chestNodes_.end()) {
    PagePair pair;
    pair.node = eng::Node::create();
    pair.node->setContentSize(kPageSize);
    pair.node->setAnchorPoint({0.5f, 0.5f});
    pair.node->setPosition(kSize.width / 2.0f, kPageSize.height / 2.0f + 40.0f);
    const auto self = selfAs<TreasureChestAlertLayer>();
    pair.draw = TreasureChestDrawNode::create({level, kPageSize});
    pair.draw->setTarget(self);
    pair.draw->setPosition(kPageSize.width / 2.0f, kPageSize.height / 2.0f);
    pair.node->addChild(pair.draw);
    pair.detail = TreasureChestDetailNode::create(level, kPageSize);
    pair.detail->setTarget(self);
    pair.detail->setPosition(kPageSize.width / 2.0f, kPageSize.height / 2.0f);
    pair.detail->setVisible(false);
    pair.node->addChild(pair.detail);
    root_->addChild(pair.node, 3);
    it = chestNodes_.emplace(level, pair).first;
  }
  // The toggle is shared by the boxes, but a press switches only the current pair. A pair that was
  // hidden at that time catches up here, before it is shown.
  it->second.switchDrawDetail(curDetailStatus_);
  it->second.node->setVisible(true);
}

// Going from box 1 to box 3 shows the pages of 3, opens its tab, closes tab 1 and hides the pages
// of 1. Boxes never visited have no pages to hide. Pressing the selected tab again changes no
// picture, but still runs the day check and the report.
void TreasureChestAlertLayer::boxOnClicked(std::int64_t level) {
  switchChestNode(level);
  curBoxIndex_ = level;
  for (std::int64_t l = 1; l <= 4; ++l) {
    boxInfos_[static_cast<std::size_t>(l - 1)]->setSelected(l == level);
    if (l == level) continue;
    if (auto it = chestNodes_.find(l); it != chestNodes_.end()) it->second.node->setVisible(false);
  }
  treasure().checkForChangeDay();
  gRZSTMgr().stLETreasureLayerTabClicked(Value(level));
}

void TreasureChestAlertLayer::detailOnClicked(RZButton&) {
  curDetailStatus_ = curDetailStatus_ == 0 ? 1 : 0;
  // The word names what the next press does, so the back word stands there while the prize list is
  // showing.
  showSpriteSource(*detailWord_, curDetailStatus_ == 1 ? kBackWord : kPreviewWord);
  if (auto it = chestNodes_.find(curBoxIndex_); it != chestNodes_.end()) it->second.switchDrawDetail(curDetailStatus_);
  gRZSTMgr().stLETreasureLayerBtnClicked(Value(curBoxIndex_), Value("奖品预览"));
}

void TreasureChestAlertLayer::closeOnClicked(RZButton&) { hide(true); }

void TreasureChestAlertLayer::itemOnClicked(RZButton& button, const ItemRecord& item) {
  showItemCardBeside(button, item);
}

void TreasureChestAlertLayer::handleAnswer(const Value& msg) {
  // An answer with another code leaves the tabs as they are.
  if (msg["code"].asInt() == NetCode::OK) reloadView();
}

// The push serves only as a signal; its content is not read, and the tabs take their numbers from
// the manager.
void TreasureChestAlertLayer::handlePush(const Value&) { reloadView(); }

}  // namespace mj
