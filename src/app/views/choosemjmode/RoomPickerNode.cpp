/*
 * Shows the first six rooms of one hall as buttons in a framed grid, with the hall's pictures,
 * rules button, description and quick-start button placed around the frame. RoomPickerNode::init
 * builds the grid first, because the other parts take their positions from it, then looks up the
 * hall; resetData later swaps in another hall without building new nodes. Both go through
 * setRoomListData, which records hall_ and gives each cell a room or null. The click listeners
 * read hall_ or the cell's room at the moment of the click and tell the view's target if it takes
 * that report.
 */
#include "app/views/choosemjmode/RoomPickerNode.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/hall/HallManager.h"
#include "app/models/room/RoomManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr const char* kRoomSheet = "texture/room_online.plist";
constexpr const char* kDigitSheet = "texture/font_num_home_difen.plist";

// The first column's centre from the frame's left edge and the first row's top below its top
// edge; the others follow at the cell size plus the gaps (15 between columns, 3 between rows).
constexpr float kFirstColumnCentre = 148.5f;
constexpr float kFirstRowTop = 31.0f;
constexpr eng::Size kGaps{15, 3};

// A colour of that hue at full saturation and value.
eng::Color3B hueColour(double hue) {
  // The double fmod brings a negative hue, or one past a full turn, into 0 to 360 before it is cut
  // into six sectors of 60 degrees. A hue of -30 becomes 330, so h = 5.5, x = 0.5 and the default
  // case gives (255, 0, 128).
  const double h = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0) / 60.0;
  const double x = 1.0 - std::fabs(std::fmod(h, 2.0) - 1.0);
  double r = 0, g = 0, b = 0;
  switch (static_cast<int>(h)) {
    case 0: r = 1, g = x; break;
    case 1: r = x, g = 1; break;
    case 2: g = 1, b = x; break;
    case 3: g = x, b = 1; break;
    case 4: r = x, b = 1; break;
    default: r = 1, b = x; break;
  }
  auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(v * 255.0)); };
  return {byte(r), byte(g), byte(b)};
}

}  // namespace

// ---- the room cell

std::string HomeRoomCell::tranferValue(std::int64_t amount) {
  // %.14g drops trailing zeros and keeps the fraction: 50000 gives 5万, 15000 gives 1.5万 and 9999
  // gives 9.999千. Amounts up to 999, negative ones included, skip this and are printed as they
  // stand.
  auto shortest = [](double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.14g", value);
    return std::string(text);
  };
  if (amount > 9999) return shortest(static_cast<double>(amount) / 10000.0) + "万";
  if (amount > 999) return shortest(static_cast<double>(amount) / 1000.0) + "千";
  return std::to_string(amount);
}

std::string HomeRoomCell::rangeText(const RoomData& room) {
  // A negative max means there is no upper limit; a max of 0 still counts as a limit and is
  // printed. A min of 80000 with a max of -1 gives 8万以上.
  if (room.max < 0) return tranferValue(room.min) + "以上";
  return tranferValue(room.min) + "-" + tranferValue(room.max);
}

// Builds the cell without a room: the badge stays hidden and the range shows its placeholder until
// setCellData fills them. The sheets are loaded here, before the picture names used there are
// looked up.
void HomeRoomCell::init() {
  addPlist(kRoomSheet);
  addPlist(kDigitSheet);
  setContentSize(size_);
  setAnchorPoint({0.5f, 0.5f});
  frame_ = newSprite();
  frame_->setPosition(size_.width / 2, size_.height / 2);
  addChild(frame_);

  badge_ = eng::Node::create();
  badge_->setAnchorPoint({0.5f, 0.5f});
  badge_->setPosition(size_.width / 2, size_.height - 42);
  badge_->setVisible(false);
  addChild(badge_, 1);
  badgeImage_ = newSprite();
  badgeImage_->setAnchorPoint({0.0f, 0.5f});
  badge_->addChild(badgeImage_);
  RichLabelParams digits;
  digits.charSpace = -2.0f;
  base_ = UiRichLabel::create(digits);
  base_->setAnchorPoint(0.0f, 0.5f);
  badge_->addChild(base_, 1);

  RichLabelParams range;
  range.fontSize = 22.0f;
  range.fontColor = {0, 0, 0};
  range.align = RichAlign(eng::TextHAlignment::Center);
  range_ = UiRichLabel::create(range);
  range_->setAnchorPoint(0.5f, 0.5f);
  range_->setPosition(size_.width / 2, size_.height / 2 + 3);
  range_->setString(kDefaultRange);
  addChild(range_, 1);
}

// Redraws the whole cell from the room, or empties it on null, so a reused cell keeps nothing of
// the room it showed before. The stored room also decides whether a click counts, as the picker
// ignores a cell whose getData is null.
void HomeRoomCell::setCellData(const std::shared_ptr<const RoomData>& room) {
  room_ = room;
  if (!room) {
    // The empty state: no badge, no frame, the placeholder range.
    badge_->setVisible(false);
    showSpriteSource(*frame_, SpriteSource());
    range_->setString(kDefaultRange);
    return;
  }
  range_->setString("<img src='icon_item_small_b_101.png' scale=0.6 /> " + rangeText(*room));
  showSpriteSource(*badgeImage_, "#" + RoomArt::baseImage(*room));
  // The picture and the digits must both be set before they are measured here. A 60 x 30 picture
  // with 40 x 36 digits makes a 100 x 36 badge with both parts centred at y = 18; the badge's
  // middle anchor then keeps the pair centred in the cell however long the number is.
  const eng::Size badge = badgeImage_->getContentSize();
  std::string digits;
  for (char c : std::to_string(room->base)) digits += std::string("<img src='#font_num_home_difen_") + c + ".png'/>";
  base_->setString(digits);
  const eng::Size number = base_->getSize();
  badgeImage_->setPosition(0, std::max(badge.height, number.height) / 2);
  base_->setPosition(badge.width, std::max(badge.height, number.height) / 2);
  badge_->setContentSize({badge.width + number.width, std::max(badge.height, number.height)});
  badge_->setVisible(true);
  showSpriteSource(*frame_, "#" + RoomArt::buttonImage(*room));
}

void HomeRoomCell::setFrameHue(double hue) {
  // White leaves the picture's own colours as they are. Only an exact 0 takes this path: 360 goes
  // through hueColour and tints the frame red.
  frame_->setColor(hue == 0.0 ? eng::Color3B{255, 255, 255} : hueColour(hue));
}

// ---- the quick-start face

void QuickStartNode::init() {
  setContentSize(size_);
  setAnchorPoint({0.5f, 0.5f});
  addChild(newSprite(kImage, size_.width / 2, size_.height / 2));
  addChild(newSprite(kTitle, size_.width * 0.5f, size_.height * 0.56f), 1);
}

// ---- the picker

eng::Vec2 RoomPickerNode::getCellPosition(int index, int rows, int columns, eng::Size cellSize, eng::Size gapSize,
                                          float frameHeight) {
  // Indexes count from 1. With 2 rows, 3 columns, 252 x 178 cells, gaps of 15 and 3 and a frame
  // 416 high, index 5 is row 1, column 1: x = 148.5 + 267 = 415.5 and y = 416 - 31 - 181 = 204.
  if (index <= 0) return {0, 0};
  rows = std::max(rows, 1);
  columns = std::max(columns, 1);
  // The row is capped but the column is not, so an index past the grid lands on a cell of the last
  // row: in a 2 x 3 grid, index 7 shares the place of index 4.
  const int row = std::min((index - 1) / columns, rows - 1);
  const int column = (index - 1) % columns;
  return {kFirstColumnCentre + static_cast<float>(column) * (cellSize.width + gapSize.width),
          frameHeight - kFirstRowTop - static_cast<float>(row) * (cellSize.height + gapSize.height)};
}

void RoomPickerNode::init() {
  const eng::Size screen = screenSize();
  setContentSize(screen);
  createListArea();

  // The frame is anchored at its left-centre, so going down half its height gives its bottom-left
  // corner. On a screen 640 high the frame's y is 285, the corner's 77 and topY 493; the parts
  // anchored at half their height straddle that top edge.
  const eng::Vec2 frameOrigin = frame_->getPosition() - eng::Vec2{0, kFrameSize.height / 2};
  const float topY = frameOrigin.y + kFrameSize.height;
  logo_ = newSprite(params_.modeLogo);
  logo_->setAnchorPoint({0.0f, 0.5f});
  logo_->setPosition(frameOrigin.x + 35, topY);
  addChild(logo_, 2);
  font_ = newSprite(params_.modeFont);
  font_->setAnchorPoint({0.0f, 0.5f});
  font_->setPosition(frameOrigin.x + 77, topY);
  addChild(font_, 2);

  // The listeners are held by buttons that this node owns, so they keep only a weak pointer; a
  // strong one would form a cycle and the picker would not be freed.
  std::weak_ptr<RoomPickerNode> weak = weakSelfAs<RoomPickerNode>();
  rules_ = ButtonHelper::createScaleButton(newSprite(kRulesButton));
  rules_->setName("questionMark");
  rules_->setAnchorPoint({0.0f, 0.5f});
  rules_->setPosition(frameOrigin.x + 343, topY);
  rules_->setClickedListener([weak](RZButton& button) {
    auto self = weak.lock();
    if (!self || !self->hall_) return;
    auto target = self->getTarget();
    if (auto* t = mj::targetAs<RoomPickerQuestionOnClicked>(target))
      t->questionOnClicked(self->hall_->gameRuleTabId, self->hall_->getId(), button);
  });
  addChild(rules_, 2);

  LabelParams p;
  p.size = 18;
  p.color = eng::Color4B{0, 0, 0, 255};
  p.align = eng::TextHAlignment::Left;
  p.dimensions = {400, 0};
  description_ = newRZLable(p);
  description_->setAnchorPoint({0.0f, 0.5f});
  description_->setPosition(rules_->getPositionX() + rules_->getContentSize().width + 10, topY);
  description_->setOpacity(199);
  addChild(description_, 2);

  auto face = QuickStartNode::create();
  quick_ = ButtonHelper::createScaleButton(face, ButtonHelper::kScaleButtonPressScale, QuickStartNode::kDefaultSize);
  quick_->setName("quickStart");
  quick_->setScale(kQuickStartScale);
  quick_->setAnchorPoint({1.0f, 1.0f});
  // 15 points above the frame's bottom edge puts the button's foot on the screen's bottom edge
  // when the screen is the design height (the frame stands low there): it is raised just enough
  // to keep its border, and its growth when pressed, on the screen.
  const float quickHeight = QuickStartNode::kDefaultSize.height * kQuickStartScale;
  // On a screen 640 high the frame's foot is at 77, so 92 loses to 6 + 91.8 = 97.8; at 720 high it
  // is at 117 and 132 wins.
  quick_->setPosition(screen.width - 60, std::max(frameOrigin.y + 15, kQuickStartEdgeGap + quickHeight));
  quick_->setClickedListener([weak](RZButton& button) {
    auto self = weak.lock();
    if (!self || !self->hall_) return;
    auto target = self->getTarget();
    if (auto* t = mj::targetAs<QuickStartDidClicked>(target)) t->quickStartDidClicked(self->hall_, button);
  });
  addChild(quick_, 3);

  // An unknown hall is allowed: the cells are emptied, the description is blank, and the rules and
  // quick-start buttons ignore clicks while hall_ is null.
  auto hall = gMgr().getHallManager().getHallWithId(params_.hallId);
  setRoomListData(hall,
                  hall ? gMgr().getRoomManager().getRoomListWithHallId(params_.hallId) : std::vector<RoomDataPtr>{});
  description_->setString(hall ? hall->detail : std::string());
}

void RoomPickerNode::createListArea() {
  const eng::Size screen = screenSize();
  frame_ = newScale9Sprite(kFrame, std::nullopt, std::nullopt, kFrameSize, eng::Rect{30, 30, 1, 1});
  frame_->setAnchorPoint({0.0f, 0.5f});
  frame_->setPosition(270 + (screen.width - 1138) / 2, screen.height / 2 - 35);
  addChild(frame_, 1);
  std::weak_ptr<RoomPickerNode> weak = weakSelfAs<RoomPickerNode>();
  // k counts from 1 as getCellPosition expects, while cells_ counts from 0. The buttons are
  // children of the frame, so their positions are in its space and use its height, not the
  // screen's.
  for (int k = 1; k <= kCellCount; ++k) {
    auto cell = HomeRoomCell::create(kCellSize);
    auto button = ButtonHelper::createScaleButton(cell, ButtonHelper::kScaleButtonPressScale, kCellSize);
    button->setAnchorPoint({0.5f, 1.0f});
    button->setPosition(getCellPosition(k, 2, 3, kCellSize, kGaps, kFrameSize.height));
    button->setClickedListener([weak](RZButton& clicked) {
      auto self = weak.lock();
      if (!self) return;
      // The room is read from the button's face at click time, so the listener stays right after
      // the cells are refilled. The target receives the button, through whose face it can reach
      // the room.
      auto* face = dynamic_cast<HomeRoomCell*>(clicked.getNormalBackground().get());
      if (!face || !face->getData()) return;
      auto target = self->getTarget();
      if (auto* t = mj::targetAs<HomeRoomMenuDidClickedCell>(target))
        t->homeRoomMenuDidClickedCell(*self, self->hall_, clicked);
    });
    frame_->addChild(button, 1);
    cells_[static_cast<std::size_t>(k - 1)] = button;
  }
}

// Needs the buttons made by createListArea, as each entry of cells_ is dereferenced. Rooms past
// the sixth are ignored, and with four rooms the last two cells are given null, which clears what
// an earlier hall left there.
void RoomPickerNode::setRoomListData(std::shared_ptr<const HallData> hall, const std::vector<RoomDataPtr>& rooms) {
  hall_ = std::move(hall);
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    auto* face = dynamic_cast<HomeRoomCell*>(cells_[i]->getNormalBackground().get());
    if (!face) continue;
    face->setCellData(i < rooms.size() ? rooms[i] : nullptr);
    // A cell's button is known by the room it shows; an empty cell by its place.
    cells_[i]->setName(i < rooms.size() && rooms[i] ? "room_" + std::to_string(rooms[i]->roomId)
                                                    : "room_empty_" + std::to_string(i + 1));
  }
}

void RoomPickerNode::resetData(std::int64_t hallId, const std::string& modeLogo, const std::string& modeFont) {
  if (!modeLogo.empty()) showSpriteSource(*logo_, modeLogo);
  if (!modeFont.empty()) showSpriteSource(*font_, modeFont);
  auto hall = gMgr().getHallManager().getHallWithId(hallId);
  const auto rooms = hall ? gMgr().getRoomManager().getRoomListWithHallId(hallId) : std::vector<RoomDataPtr>{};
  setRoomListData(hall, rooms);
  // Cells that were disabled or faded while the picker was in use are made clickable and opaque
  // again before it is shown.
  for (const auto& cell : cells_) {
    cell->setEnabled(true);
    cell->setCascadeOpacityEnabled(true);
    cell->setOpacity(255);
  }
  description_->setString(hall ? hall->detail : std::string());
  description_->setOpacity(255);
  setVisible(true);
}

}  // namespace mj
