/*
 * Builds the room sheet of one hall from the room manager's list and slides it in and out. The
 * room buttons, the rules button and the quick start each look up the layer's target when clicked
 * and report to it through the interface it implements for that click. content_ carries everything
 * visible and is what the slides move; it exists only when the hall had rooms, so the methods that
 * touch it later test it first. The online count and the single-mode mark are added afterwards on
 * request, under the title.
 */
#include "app/views/room/RoomSmallPickerLayer.h"

#include "app/GlobalMgr.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/hall/HallManager.h"
#include "app/models/room/RoomManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/views/room/RoomCells.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// Marks the slide action on content_, so that a new show or hide can stop the previous slide
// without touching other actions.
constexpr int kMoveTag = 0x5e11;

// The title of a hall's sheet: the variant's name picture of the offline halls, which online
// halls share (their own name picture belongs to the matchmaking screen's sheet).
std::string sheetTitleFrame(const HallData& hall) {
  return "#room_single_wf_name_" + std::to_string(hall.getGameType()) + ".png";
}

}  // namespace

// k counts from 1, left to right and then downwards. On a screen 1280 wide the block is 3 * 296 +
// 2 * 40 = 968 wide and starts at 640 - 484 = 156. Cell 5 has column 1 and row 1: x = 156 + 336 +
// 148 = 640, top = 436 - 28 - 165 = 243, and the centre's y = 243 - 65 = 178.
eng::Vec2 RoomSmallPickerLayer::cellCentre(int k, float screenWidth) {
  const int column = (k - 1) % 3;
  const int row = (k - 1) / 3;
  const float blockLeft = screenWidth / 2 - (3 * kCellSize.width + 2 * kColumnGap) / 2;
  const float x = blockLeft + static_cast<float>(column) * (kCellSize.width + kColumnGap) + kCellSize.width / 2;
  const float top = kHeight - kBlockTopGap - static_cast<float>(row) * (kCellSize.height + kRowGap);
  return {x, top - kCellSize.height / 2};
}

void RoomSmallPickerLayer::init() {
  AlertLayerBase::init();
  addBlockLayer();
  setEnableOutside(true);
  setEnableBackKeyToClose(true);
  // Without a hall rooms_ stays empty and build is skipped; build relies on this, as it reads
  // hall_ without testing it.
  if (hall_) rooms_ = gMgr().getRoomManager().getRoomListWithHallId(hall_->getId());
  if (!rooms_.empty()) build();
  // Comes after build because rootNodeShow does nothing while content_ is null.
  show(true);
}

void RoomSmallPickerLayer::build() {
  const eng::Size screen = screenSize();
  const float cx = screen.width / 2;
  content_ = eng::Node::create();
  content_->setContentSize({screen.width, kHeight});
  content_->setAnchorPoint({0.0f, 0.0f});
  auto background = newScale9Sprite(kBackground, std::nullopt, std::nullopt, eng::Size{screen.width, kHeight});
  background->setAnchorPoint({0.0f, 0.0f});
  content_->addChild(background);
  setRootNode(content_);
  addChild(content_, 1);

  // The listeners belong to buttons inside this layer, so a strong pointer in them would form a
  // cycle that keeps the layer alive.
  std::weak_ptr<RoomSmallPickerLayer> weak = weakSelfAs<RoomSmallPickerLayer>();
  for (std::size_t i = 0; i < rooms_.size(); ++i) {
    auto cell = RoomSmallCell::create(kCellSize);
    cell->resetData(rooms_[i]);
    auto button = ButtonHelper::createScaleButton(cell, ButtonHelper::kScaleButtonPressScale, kCellSize);
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(cellCentre(static_cast<int>(i) + 1, screen.width));
    button->setName("room_" + std::to_string(rooms_[i]->roomId));
    // Each listener captures its own room pointer, so a later setDataSource does not change what
    // an existing button reports.
    RoomDataPtr room = rooms_[i];
    button->setClickedListener([weak, room](RZButton&) {
      auto self = weak.lock();
      if (!self) return;
      // The target is read at the click because it is set only after the sheet has been created; a
      // target that does not implement the interface gets no report.
      auto target = self->getTarget();
      if (auto* t = mj::targetAs<RoomPickerDidSelectedRoom>(target)) t->roomPickerDidSelectedRoom(*self, room);
    });
    content_->addChild(button, 1);
    roomButtons_.push_back(button);
  }

  title_ = newSprite(sheetTitleFrame(*hall_));
  title_->setAnchorPoint({0.0f, 0.0f});
  title_->setPosition(cx - 454, 20);
  content_->addChild(title_, 1);

  rules_ = newQuestionMark();
  rules_->setName("questionMark");
  rules_->setAnchorPoint({0.5f, 0.0f});
  rules_->setPosition(cx - 254, 20);
  content_->addChild(rules_, 1);

  LabelParams p;
  p.text = hall_->detail;
  p.size = 18;
  p.color = eng::Color4B{255, 255, 255, 255};
  p.align = eng::TextHAlignment::Left;
  p.valign = eng::TextVAlignment::Bottom;
  p.dimensions = {643, 0};
  description_ = newRZLable(p);
  description_->setAnchorPoint({0.0f, 1.0f});
  // The label starts where the rules button ends: a button 50 wide centred at cx - 254 reaches to
  // cx - 229, and cx - 279 + 50 gives the same x. The top-left anchor keeps the first line at y 75
  // while longer text wraps at 643 and grows downwards.
  description_->setPosition(cx - 279 + rules_->getContentSize().width, 75);
  description_->setOpacity(153);
  content_->addChild(description_, 1);

  // The picture and its title share one parent node, so the press scaling moves both together.
  auto face = eng::Node::create();
  auto image = newSprite(kQuickStart);
  const eng::Size faceSize = image->getContentSize();
  face->setContentSize(faceSize);
  image->setPosition(faceSize.width / 2, faceSize.height / 2);
  face->addChild(image);
  auto titleImage = newSprite(kQuickStartTitle);
  titleImage->setPosition(faceSize.width * 0.5f, faceSize.height * 0.55f);
  face->addChild(titleImage, 1);
  quick_ = ButtonHelper::createScaleButton(face, ButtonHelper::kScaleButtonPressScale, faceSize);
  quick_->setName("quickStart");
  quick_->setScale(0.8f);
  quick_->setAnchorPoint({0.5f, 0.0f});
  quick_->setPosition(cx + 336, 10);
  quick_->setClickedListener([weak](RZButton&) {
    auto self = weak.lock();
    if (!self) return;
    auto target = self->getTarget();
    if (auto* t = mj::targetAs<RoomPickerDidClickedStart>(target)) t->roomPickerDidClickedStart(*self);
  });
  content_->addChild(quick_, 1);
}

std::shared_ptr<RZButton> RoomSmallPickerLayer::newQuestionMark() {
  auto button = ButtonHelper::createScaleButton(newSprite(kRulesButton));
  std::weak_ptr<RoomSmallPickerLayer> weak = weakSelfAs<RoomSmallPickerLayer>();
  button->setClickedListener([weak](RZButton&) {
    auto self = weak.lock();
    if (!self) return;
    auto target = self->getTarget();
    if (auto* t = mj::targetAs<RoomSheetQuestionOnClicked>(target)) t->questionOnClicked(*self);
  });
  return button;
}

// The title is anchored at its bottom left, so half its width gives the middle, and the mark lies
// 13 below its lower edge, at y = 20 - 13 = 7. Callers must have checked title_ first.
eng::Vec2 RoomSmallPickerLayer::markPosition() const {
  const eng::Size t = title_->getContentSize();
  return {title_->getPositionX() + t.width / 2, title_->getPositionY() - 13};
}

void RoomSmallPickerLayer::reloadOnlineNum(bool isSingle) {
  if (!hall_ || isSingle) return;
  showOnlineNum(gMgr().getHallManager().getHallOnlineNum(hall_->getId()));
}

// The node is created by the first count and reused by later ones, so it can be called for every
// update.
void RoomSmallPickerLayer::showOnlineNum(std::int64_t count) {
  if (!content_ || !title_) return;
  if (!onlineNum_) {
    onlineNum_ = HallOnlineNumNode::create();
    onlineNum_->setPosition(markPosition());
    content_->addChild(onlineNum_, 2);
  }
  onlineNum_->reloadData(Value::map({{"num", count}}));
}

void RoomSmallPickerLayer::showSingleMode() {
  if (!content_ || !title_ || singleMode_) return;
  singleMode_ = HallSingleModeNode::create();
  singleMode_->setPosition(markPosition());
  content_->addChild(singleMode_, 2);
}

// The content is placed below the screen before the delay starts, so it waits out of sight.
// Stopping the tagged action first keeps an unfinished hide from pulling against the new slide.
void RoomSmallPickerLayer::rootNodeShow(double duration, double delay) {
  if (!content_) return;
  const float height = screenSize().height;
  content_->stopActionByTag(kMoveTag);
  content_->setVisible(true);
  content_->setPosition(0.0f, -height);
  auto move = eng::Sequence::create({eng::DelayTime::create(delay), eng::MoveTo::create(duration, {0.0f, 0.0f})});
  move->setTag(kMoveTag);
  content_->runAction(move);
}

void RoomSmallPickerLayer::rootNodeHide(double duration) {
  if (!content_) return;
  const float height = screenSize().height;
  content_->stopActionByTag(kMoveTag);
  // Without a duration the content jumps to its hidden place and no action is started.
  if (duration <= 0.0) {
    content_->setPosition(0.0f, -height);
    return;
  }
  // A relative move starts from wherever the content stands, so a sheet hidden in the middle of
  // its slide-in does not jump first.
  auto move = eng::MoveBy::create(duration, {0.0f, -height});
  move->setTag(kMoveTag);
  content_->runAction(move);
}

}  // namespace mj
