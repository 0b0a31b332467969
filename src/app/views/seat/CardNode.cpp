/*
 * Draws one tile from up to four sprites under rootNode_: background, face, ready-hand mark and
 * win mark. The display state picks a row of a fixed geometry table; that row, the tile and the
 * skin decide the pictures and their places. Setters store their value and call the update methods
 * concerned, and the updates that build sprites return until a row and rootNode_ exist, so values
 * may arrive before the node can be drawn. Raising and drawing a tile move rootNode_, which leaves
 * the node's own position to the layout.
 */
#include "app/views/seat/CardNode.h"

#include <cstdio>
#include <string>

#include "app/configs/MjConfig.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/bag/EquipRecords.h"
#include "app/uikit/UiKit.h"
#include "app/views/seat/TileViewServices.h"
#include "engine/actions/Actions.h"

namespace mj {

namespace {

using namespace MjConfig;

// One row per display state: the box, the background and face pictures and their placement,
// and the mark positions (in the box's own coordinates; absent marks at 0).
// state, bg, w, h, bgFlip, image, show, sw, sh, px, py, r, flipX, tingx, tingy, hux, huy, hur
constexpr std::array<CardGeometryRow, 28> kRows{{
    {kTopHandStandHideState, 8, 80, 106, false, 0, false, 1, 1, 0, 6, 0, false, 0, 0, 0, 0, 0},
    {kTopHandFallHideState, 3, 80, 106, false, 0, false, 0.99f, 0.8f, 0, -13, 0, false, 0, 0, 0, 0, 0},
    {kTopHandFallShowState, 2, 80, 106, false, 1, true, 1, 0.95f, 0, -8, 0, false, 0, 0, 0, 0, 0},
    {kTopOutFallShowC1State, 7, 56, 66, false, 2, true, 1, 1, -1, -10, 0, false, 0, 0, 38, 30, 0},
    {kTopOutFallShowC2State, 6, 56, 66, false, 2, true, 1, 1, 0, -10, -1, false, 0, 0, 38, 30, 0},
    {kTopOutFallShowC3State, 5, 56, 66, false, 1, true, 0.65f, 0.45f, 0, -10, 1, false, 0, 0, 38, 30, 0},
    {kTopOutFallShowC4State, 4, 56, 66, false, 1, true, 0.65f, 0.45f, -1, -10, 0, false, 0, 0, 38, 30, 0},
    {kTopOutFallShowC5State, 5, 56, 66, true, 1, true, 0.65f, 0.45f, -1, -10, -2, false, 0, 0, 38, 30, 0},
    {kTopOutFallShowC6State, 6, 56, 66, true, 3, true, 1, 1, 0, -10, 0, true, 0, 0, 38, 30, 0},
    {kTopOutFallShowC7State, 7, 56, 66, true, 3, true, 1, 1, 1, -10, -2, true, 0, 0, 38, 30, 0},
    {kBottomHandStandShowState, 1, 80, 106, false, 1, true, 1, 1, 0, 6, 0, false, 62, 76, 0, 0, 0},
    {kBottomHandFallHideState, 3, 80, 106, false, 0, false, 0.99f, 0.8f, 0, -13, 0, false, 0, 0, 0, 0, 0},
    {kBottomHandFallShowState, 2, 80, 106, false, 1, true, 1, 0.95f, 0, -8, 0, false, 0, 0, 0, 0, 0},
    {kBottomOutFallShowC1State, 7, 56, 66, false, 2, true, 1, 1, -1, -10, 2, false, 0, 0, 43, 30, 0},
    {kBottomOutFallShowC2State, 6, 56, 66, false, 2, true, 1, 1, 0, -10, 0, false, 0, 0, 43, 30, 0},
    {kBottomOutFallShowC3State, 5, 56, 66, false, 1, true, 0.65f, 0.45f, 0, -10, 2, false, 0, 0, 43, 30, 0},
    {kBottomOutFallShowC4State, 4, 56, 66, false, 1, true, 0.65f, 0.45f, -1, -10, 0, false, 0, 0, 43, 30, 0},
    {kBottomOutFallShowC5State, 5, 56, 66, true, 1, true, 0.65f, 0.45f, -1, -10, -2, false, 0, 0, 43, 30, 0},
    {kBottomOutFallShowC6State, 6, 56, 66, true, 3, true, 1, 1, -1, -10, 0, true, 0, 0, 43, 30, 0},
    {kBottomOutFallShowC7State, 7, 56, 66, true, 3, true, 1, 1, 0.5f, -10, -2, true, 0, 0, 43, 30, 0},
    {kLeftHandStandHideState, 9, 52, 80, false, 0, false, 0.8f, 0.8f, 0, -25, 0, false, 0, 0, 0, 0, 0},
    {kLeftHandFallHideState, 11, 72, 52, false, 0, false, 1, 1, 0, -10, 0, false, 0, 0, 0, 0, 0},
    {kLeftHandFallShowState, 10, 72, 52, false, 6, true, 1, 1, -3, -9, 0, false, 0, 0, 0, 0, 0},
    {kLeftOutFallShowState, 12, 60, 48, false, 4, true, 1, 1, -1, -9, 0, false, 0, 0, 12, 30, 90},
    {kRightHandStandHideState, 9, 52, 80, true, 0, false, 0.8f, 0.8f, 0, -25, 0, true, 0, 0, 0, 0, 0},
    {kRightHandFallHideState, 11, 72, 52, true, 0, false, 1, 1, 0, -10, 0, true, 0, 0, 0, 0, 0},
    {kRightHandFallShowState, 10, 72, 52, true, 7, true, 1, 1, 3, -9, 0, true, 0, 0, 0, 0, 0},
    {kRightOutFallShowState, 12, 60, 48, true, 5, true, 1, 1, 1, -9, 0, true, 0, 0, 48, 30, -90},
}};

using FaceFrameNames = std::array<std::array<std::string, 43>, 8>;

// "majiang_<set>_<id>.png" for the 7 face sets and 42 tile ids.
FaceFrameNames makeFaceFrameNames() {
  // Sets index the table directly, so row 0 stays unused. Ids are padded to two digits: set 2, id
  // 5 gives "majiang_2_05.png".
  FaceFrameNames table;
  for (int set = 1; set <= 7; ++set) {
    for (int id = 0; id <= 42; ++id) {
      char buf[32] = {};
      std::snprintf(buf, sizeof buf, "majiang_%d_%02d.png", set, id);
      table[static_cast<std::size_t>(set)][static_cast<std::size_t>(id)] = buf;
    }
  }
  return table;
}

// Made once, so that swapping a face never builds a name.
const std::string& faceFrameName(int faceSet, int tileId) {
  static const FaceFrameNames names = makeFaceFrameNames();
  // Static, so the reference returned for an out-of-range set or id stays valid.
  static const std::string none;
  if (faceSet < 1 || faceSet > 7 || tileId < 0 || tileId > 42) return none;
  return names[static_cast<std::size_t>(faceSet)][static_cast<std::size_t>(tileId)];
}

// Creates the sprite on first need, else swaps its frame (a frame that is not loaded keeps the
// old picture).
void showFrame(std::shared_ptr<eng::Sprite>& sprite, eng::Node& parent, const std::string& frame, int z) {
  if (!sprite) {
    sprite = eng::Sprite::createWithSpriteFrameName(frame);
    // The z value counts only at creation; a later frame swap keeps the sprite's order.
    parent.addChild(sprite, z);
  } else {
    sprite->setSpriteFrame(frame);
  }
}

}  // namespace

std::shared_ptr<CardNode> CardNode::create(std::optional<CardData> tile, std::optional<int> state) {
  auto node = makeView<CardNode>();
  // The tile goes in before the state: with no geometry row yet, its updates return early, and the
  // pictures are built once when the state is set. A missing state selects the standing own-hand
  // look.
  node->setCardData(tile);
  node->setCardState(state);
  node->setEnableTouch(true);
  node->setAnchorPoint({0.5f, 0.5f});
  return node;
}

void CardNode::init() {
  addPlist(kSheet);
  rootNode_ = eng::Node::create();
  rootNode_->setAnchorPoint({0, 0});
  rootNode_->setPosition(0, 0);
  addChild(rootNode_);
  // Null picks the skin in current use. Nothing is drawn yet, as no row has been chosen.
  setCardBackground(nullptr);
}

const CardGeometryRow* CardNode::getCardConfigWithState(int state) {
  for (const auto& row : kRows) {
    // Rows live in a constant table, so the pointer stays valid and setConfigInfo() can compare
    // rows by address. An unknown state gives null.
    if (row.state == state) return &row;
  }
  return nullptr;
}

void CardNode::setCardParams(const Value& params) {
  const Value& state = params["state"];
  // Three cases: a numeric state is applied, wholly absent params change nothing, and params
  // without a numeric state return the tile to the default state.
  if (state.isNumber()) setCardState(static_cast<int>(state.asInt()));
  else if (params.isAbsent()) return;
  else setCardState(std::nullopt);
}

void CardNode::setCardState(std::optional<int> state) {
  const int s = state.value_or(kBottomHandStandShowState);
  // The configInfo_ test lets the first call through even if state_ already holds the requested
  // value.
  if (s == state_ && configInfo_) return;
  // Set before the row is applied, because updateTingMark() reads state_ during that step.
  state_ = s;
  setConfigInfo(getCardConfigWithState(s));
  updateTingMark();
}

void CardNode::setConfigInfo(const CardGeometryRow* row) {
  if (row == configInfo_) return;
  configInfo_ = row;
  // The table size must come first: updateCardBg() may replace it with the background picture's
  // size. With a null row the updates return early, so size and sprites stay as they were.
  if (row) setSizeBoth({row->bgw, row->bgh});
  updateCardBg();
  updateCard();
  updateTingMark();
  updateHuMark();
}

void CardNode::setSizeBoth(eng::Size size) {
  setContentSize(size);
  // Both sizes are kept equal, because the touch test reads rootNode_'s while outside layout code
  // sees the node's own.
  if (rootNode_) rootNode_->setContentSize(size);
}

void CardNode::setCardData(const std::optional<CardData>& tile) {
  if (tile == cardData_) return;
  // Worked out before cardData_ is overwritten. Background and marks depend on whether there is a
  // tile, not on which one, so changing one tile into another redraws just the face.
  const bool presenceChanged = tile.has_value() != cardData_.has_value();
  cardData_ = tile;
  if (presenceChanged) {
    updateCardBg();
    updateTingMark();
    updateHuMark();
  }
  updateCard();
}

void CardNode::setCardBackground(std::shared_ptr<CardBackgroundData> skin) {
  if (!skin) skin = tileViewServices().currentCardBackground();
  setCardBgData(std::move(skin));
}

void CardNode::setCardBgData(std::shared_ptr<CardBackgroundData> skin) {
  // Compares pointers, so a skin object altered in place is not noticed and needs a new object to
  // be redrawn.
  if (skin == cardBgData_) return;
  cardBgData_ = std::move(skin);
  updateCardBg();
}

void CardNode::updateCardBg() {
  if (!configInfo_ || !rootNode_) return;
  if (!cardBgData_ || !cardData_) {
    // An empty slot or a missing skin removes the background but leaves the size alone, so the
    // slot keeps its place.
    if (cardBg_) {
      cardBg_->removeFromParent();
      cardBg_.reset();
    }
    return;
  }
  const std::string& pattern = cardBgData_->getFrameName();
  // The row's number is put into the skin's pattern; an empty pattern falls back to the bare
  // number, such as 2 for a fallen own-hand tile.
  const std::string frame =
      formatFramePattern(pattern.empty() ? std::string_view("%d") : pattern, configInfo_->bgImage);
  showFrame(cardBg_, *rootNode_, frame, 0);
  cardBg_->setFlippedX(configInfo_->bgFlipX);
  cardBg_->setPosition(configInfo_->bgw / 2, configInfo_->bgh / 2);
  cardBg_->setColor(baseColor());
  cardBg_->setOpacity(getCardOpacity());
  // The box takes the picture's real size, which the touch test then uses. Face and marks are
  // still placed by the table's box, so a skin picture of another size shifts them relative to it.
  setSizeBoth(cardBg_->getContentSize());
}

bool CardNode::faceIsLackSuit() const { return cardData_ && lack_ && cardData_->getType() == *lack_; }

void CardNode::updateCard() {
  if (!configInfo_ || !rootNode_) return;
  // Rows with image 0 show the tile's back, so a leftover face sprite is removed even though the
  // tile is known.
  if (!cardData_ || configInfo_->image <= 0) {
    if (cardNum_) {
      cardNum_->removeFromParent();
      cardNum_.reset();
    }
    return;
  }
  const auto& row = *configInfo_;
  showFrame(cardNum_, *rootNode_, faceFrameName(row.image, cardData_->getId()), 1);
  cardNum_->setVisible(row.show);
  cardNum_->setScale(row.sw, row.sh);
  cardNum_->setFlippedX(row.flipX);
  cardNum_->setRotation(row.r);
  // py counts downwards: the standing own tile has py 6 and its face centre at 53 - 6 = 47, the
  // fallen one has -8 and lies at 61.
  cardNum_->setPosition(row.bgw / 2 + row.px, row.bgh / 2 - row.py);
  cardNum_->setColor(baseColor());
  // An explicit grey (a surrendered hand) survives rebuilds, as does the void-suit grey.
  const bool grey = explicitGray_ || faceIsLackSuit();
  // Kept in step with the sprite, since setNumGray() returns early when this flag already matches.
  isNumGray_ = grey;
  cardNum_->setGrey(grey);
  // Grey scales the current opacity instead of replacing it: at 255 the face gets kGrayOpacity
  // itself, and at lower values proportionally less.
  cardNum_->setOpacity(grey ? static_cast<std::uint8_t>(getCardOpacity() * kGrayOpacity / 255) : getCardOpacity());
}

void CardNode::setLackType(std::optional<int> suit) {
  if (suit == lack_) return;
  lack_ = suit;
  // Without a tile just the suit is stored; updateCard() works out the grey when a tile arrives.
  if (cardData_) setNumGray(faceIsLackSuit());
}

void CardNode::setNumGray(bool gray) {
  explicitGray_ = gray;
  // The void suit outweighs a request to switch the grey off, so false leaves such a tile grey.
  if (!gray && faceIsLackSuit()) gray = true;
  if (gray == isNumGray_) return;
  isNumGray_ = gray;
  // With no face sprite the flags are still stored, and updateCard() applies explicitGray_ when it
  // builds one.
  if (!cardNum_) return;
  cardNum_->setGrey(gray);
  // Back to full opacity at once when the grey goes off, so the face never stays dim.
  cardNum_->setOpacity(gray ? static_cast<std::uint8_t>(getCardOpacity() * kGrayOpacity / 255) : getCardOpacity());
}

void CardNode::setVisibleMask(bool mask) {
  if (mask == isVisibleMask_) return;
  isVisibleMask_ = mask;
  updateVisibleMask();
}

void CardNode::updateVisibleMask() {
  // Uses the same baseColor() as the rebuilds, so a later picture change does not lose the tint.
  if (cardBg_) cardBg_->setColor(baseColor());
  if (cardNum_) cardNum_->setColor(baseColor());
}

void CardNode::setBeTouch(bool touched) {
  // The touch tint is not stored: releasing returns to baseColor(), and so does a rebuild or a
  // mask change during the touch.
  const eng::Color3B color = touched ? kTouchColor : baseColor();
  if (cardBg_) cardBg_->setColor(color);
  if (cardNum_) cardNum_->setColor(color);
}

void CardNode::setShowTingMark(bool show) {
  isShowTingMark_ = show;
  updateTingMark();
}

void CardNode::setShowHuMark(bool show) {
  isShowHuMark_ = show;
  updateHuMark();
}

void CardNode::updateTingMark() {
  if (!configInfo_ || !rootNode_) return;
  // The wish to show the mark is kept in isShowTingMark_, but it appears just on a standing
  // own-hand tile, the one row with a mark position (62, 76). A later change of state or tile
  // tests it again.
  const bool show = isShowTingMark_ && cardData_ && state_ == kBottomHandStandShowState;
  if (!show) {
    // Hidden rather than removed, so the next show reuses the sprite.
    if (tingMark_) tingMark_->setVisible(false);
    return;
  }
  if (!tingMark_) {
    tingMark_ = eng::Sprite::createWithSpriteFrameName("majiang_icon_ting.png");
    rootNode_->addChild(tingMark_, 2);
  }
  tingMark_->setPosition(configInfo_->tingx, configInfo_->tingy);
  tingMark_->setVisible(true);
}

void CardNode::updateHuMark() {
  if (!configInfo_ || !rootNode_) return;
  const bool show = isShowHuMark_ && cardData_;
  if (!show) {
    if (huMark_) huMark_->setVisible(false);
    return;
  }
  if (!huMark_) {
    // The stamp's place lies on the face (the suit word of the side discards lies right under
    // it), so its picture draws the seal in the corner of its box that is turned away from the
    // face on every seat: the tile won on still reads whole.
    huMark_ = eng::Sprite::createWithSpriteFrameName("majiang_icon_hu.png");
    rootNode_->addChild(huMark_, 2);
  }
  huMark_->setPosition(configInfo_->hux, configInfo_->huy);
  // Side discards turn the stamp by 90 degrees on the left and -90 on the right; the other rows
  // use 0.
  huMark_->setRotation(configInfo_->hur);
  huMark_->setVisible(true);
}

bool CardNode::isTouchWithWorldPoint(eng::Vec2 world) const {
  if (!cardData_ || !rootNode_) return false;
  // Measured in rootNode_'s space, so a raised tile is hit where it is drawn. Edges count as
  // inside, so neighbours that meet can both match a point.
  const eng::Vec2 p = rootNode_->convertToNodeSpace(world);
  const auto& size = rootNode_->getContentSize();
  return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

void CardNode::setBounce(bool raised, bool animate) {
  isBounce_ = raised;
  if (!rootNode_) return;
  // A move still running would pull the tile away from the new height. This also cuts off a draw
  // action, whose callback then does not run.
  rootNode_->stopAllActions();
  const eng::Vec2 to{0, raised ? kBounceHeight : 0.0f};
  if (animate) rootNode_->runAction(eng::MoveTo::create(0.05, to));
  else rootNode_->setPosition(to);
}

void CardNode::runDrawAction(std::function<void()> done) {
  if (!rootNode_) return;
  rootNode_->stopAllActions();
  rootNode_->setPosition(0, 50);
  // The tile drops from 50 to 0, hops to 20 and settles at 0, in 0.25 seconds altogether. done
  // runs last, so it is lost if setBounce() or another draw stops the sequence.
  rootNode_->runAction(eng::Sequence::create({
      eng::MoveTo::create(0.1, {0, 0}),
      eng::MoveTo::create(0.05, {0, 20}),
      eng::MoveTo::create(0.1, {0, 0}),
      eng::CallFunc::create([done = std::move(done)] {
        if (done) done();
      }),
  }));
}

void CardNode::setOpacity(std::uint8_t opacity) {
  NodeBase::setOpacity(opacity);
  opacity_ = opacity;
  if (cardBg_) cardBg_->setOpacity(opacity);
  if (cardNum_) {
    // A grey face keeps its dimming in proportion, so fading the tile does not brighten it.
    cardNum_->setOpacity(cardNum_->isGrey() ? static_cast<std::uint8_t>(opacity * kGrayOpacity / 255) : opacity);
  }
}

}  // namespace mj
