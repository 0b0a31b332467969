#include "app/views/test/table/TestCardNodeLayer.h"

#include "app/configs/MjConfig.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "app/engineExt/RandomHelpers.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/uikit/UiKit.h"
#include "app/views/seat/CardNode.h"

namespace mj {

namespace {

using namespace MjConfig;

// The drawing order of the seven discard columns: the middle one in front, each column in
// front of its outer neighbour.
constexpr int kColumnOrder[7] = {1, 2, 3, 4, 3, 2, 1};

}  // namespace

std::vector<TestCardNodeLayer::Slot> TestCardNodeLayer::layout(eng::Size screen) {
  std::vector<Slot> slots;
  slots.reserve(kTileCount);
  const float top = screen.height;
  const float centre = screen.width / 2.0f;
  const auto at = [top](float x, float depth) { return eng::Vec2{x, top - depth}; };

  // The opposite player's row, all greyed; the last discard column carries the win mark.
  const int topHand[3] = {kTopHandStandHideState, kTopHandFallHideState, kTopHandFallShowState};
  for (int i = 0; i < 3; ++i) slots.push_back({topHand[i], at(100.0f + 80.0f * i, 520.0f), 0, true});
  for (int c = 0; c < 7; ++c) {
    slots.push_back(
        {kTopOutFallShowC1State + c, at(centre - 150.0f + 50.0f * c, 520.0f), kColumnOrder[c], true, false, c == 6});
  }
  // The own row: the standing tile shows the ready mark, the last column the win mark.
  const int bottomHand[3] = {kBottomHandStandShowState, kBottomHandFallHideState, kBottomHandFallShowState};
  for (int i = 0; i < 3; ++i) { slots.push_back({bottomHand[i], at(100.0f + 80.0f * i, 400.0f), 0, false, i == 0}); }
  for (int c = 0; c < 7; ++c) {
    slots.push_back({kBottomOutFallShowC1State + c, at(centre - 150.0f + 50.0f * c, 400.0f), kColumnOrder[c], false,
                     false, c == 6});
  }
  // The left group and its mirror on the right; the highest side discard carries the win mark.
  slots.push_back({kLeftHandStandHideState, at(100.0f, 250.0f)});
  slots.push_back({kLeftHandFallHideState, at(180.0f, 250.0f)});
  slots.push_back({kLeftHandFallShowState, at(168.0f, 285.0f)});
  for (int i = 0; i < 7; ++i) {
    slots.push_back({kLeftOutFallShowState, at(380.0f - 5.0f * i, 105.0f + 35.0f * i), 0, false, false, i == 0});
  }
  const float right = screen.width;
  slots.push_back({kRightHandStandHideState, at(right - 100.0f, 250.0f)});
  slots.push_back({kRightHandFallHideState, at(right - 180.0f, 250.0f)});
  slots.push_back({kRightHandFallShowState, at(right - 168.0f, 285.0f)});
  for (int i = 0; i < 7; ++i) {
    slots.push_back(
        {kRightOutFallShowState, at(right - 380.0f + 5.0f * i, 105.0f + 35.0f * i), 0, false, false, i == 0});
  }
  return slots;
}

void TestCardNodeLayer::init() {
  TestLayerBase::init();
  RandomEngine& rng = globalRandom();
  const auto tiles = eng::Node::create();
  tiles->setName("cardPreview");
  addChild(tiles, 1);
  int index = 0;
  for (const Slot& slot : layout(screenSize())) {
    const int face = static_cast<int>(excel::uniformInt(1, 34, rng));
    auto card = CardNode::create(CardData::create(face));
    card->setCardParams(Value::map({{"state", slot.state}}));
    card->setAnchorPoint({0.5f, 0.5f});
    card->setPosition(slot.centre);
    card->setNumGray(slot.gray);
    card->setShowTingMark(slot.ting);
    card->setShowHuMark(slot.hu);
    card->setName("card" + std::to_string(++index));
    tiles->addChild(card, slot.zorder);
    cards_.push_back(std::move(card));
  }
}

}  // namespace mj
