#pragma once
// The seat previews: the game's own hand, meld list, discard and meld-choice views on a table
// cloth, outside any game, fed from typed text or fixed data (TestLayerBase panels).
//   TestBottomHandCardsNode, TestRightHandCardsNode, TestTopHandCardsNode, TestLeftHandCardsNode
//       a hand and its melds placed as the player area of that direction places them; the draw
//       animation, face up/down, standing/lying (and for the own hand touch on/off) switches,
//       the hand and meld texts
//   TestBottomOutCardsNode, TestRightOutCardsNode, TestLeftOutCardsNode, TestTopOutCardsNode
//       one direction's discard area (the last: all four) filled with fixed discards and won tiles
//   TestPairGroupNode
//       the meld chooser fed from the meld text
// The views get no target and no table: nothing a panel does reaches a game.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/engineExt/RandomHelpers.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/models/seat/mahjongLogic/PairData.h"
#include "app/views/test/TestLayerBase.h"

namespace eng {
class Sprite;
}

namespace mj {

class HandCardsNodeBase;
class OutCardsNodeBase;
class PairListNode;
class SeatPairGroupNode;

// The texts the previews read.
struct TestTileText {
  static constexpr const char* kDefaultHand = "1,2,3,4,5";
  static constexpr const char* kDefaultPairs = "6,2;7,4;10,5";
  static constexpr const char* kPairLegend = "[6-吃][7-碰][8-吃杠][9-摸杠][10-暗杠]";
  // Tile ids separated by ","; pieces that are no number are skipped, ids that name no tile
  // (0 and below, above the flowers) dropped; the order typed is kept.
  static std::vector<CardData> handCards(std::string_view text);
  // Entries "code,tile" separated by ";": only the five meld codes 6 to 10 count; a missing or
  // unreadable tile is 1, a tile of 0 a random suit tile. A chow becomes the run of one suit
  // centred on its tile (an honour or flower tile replaced by a random suit tile first, a 1 raised
  // and a 9 lowered by one); the other melds keep their single tile.
  static std::vector<PairData> pairs(std::string_view text, RandomEngine& rng);
};

// The table cloth every preview lies on, centred on the screen below everything else.
inline constexpr const char* kTestTableBackground = "image/scene_bg/table_bg_v5.jpg";

class TestHandCardsPanel : public TestLayerBase {
 public:
  // How the hand and the melds stand, as in the player area of the direction.
  struct Placement {
    eng::Vec2 anchor{};
    eng::Vec2 position{};
    float scale = 1;
    int handZ = 2;
    int meldZ = 1;
  };
  static constexpr double kEffectDelay = 1.0;

  TestHandCardsPanel(Value params, int direction, Placement placement)
      : TestLayerBase(std::move(params)), direction_(direction), placement_(placement) {}
  const char* getDescription() const override { return "TestHandCardsPanel"; }
  void init() override;

  void updateCards(const std::string& text);
  void updatePairs(const std::string& text);
  // The hand and the meld list receive the win and the meld effects as the bus delivers them.
  void showEffects();

  int getDirection() const { return direction_; }
  const std::shared_ptr<HandCardsNodeBase>& getHandCardsNode() const { return handCardsNode_; }
  const std::shared_ptr<PairListNode>& getPairListNode() const { return pairListNode_; }
  const std::shared_ptr<eng::Node>& getContainer() const { return container_; }
  const std::shared_ptr<TestSwitchNode>& getShowSwitch() const { return showSwitch_; }
  const std::shared_ptr<TestSwitchNode>& getStandSwitch() const { return standSwitch_; }
  const std::shared_ptr<TestSwitchNode>& getTouchSwitch() const { return touchSwitch_; }
  const std::shared_ptr<TestInputNode>& getCardsInput() const { return cardsInput_; }
  const std::shared_ptr<TestInputNode>& getPairsInput() const { return pairsInput_; }
  const std::shared_ptr<RZButton>& getDrawButton() const { return drawButton_; }

 protected:
  virtual std::shared_ptr<HandCardsNodeBase> newHandCardsNode() = 0;
  virtual std::shared_ptr<PairListNode> newPairListNode() = 0;

 private:
  int direction_ = 0;
  Placement placement_;
  std::shared_ptr<eng::Node> container_;
  std::shared_ptr<HandCardsNodeBase> handCardsNode_;
  std::shared_ptr<PairListNode> pairListNode_;
  std::shared_ptr<RZButton> drawButton_;
  std::shared_ptr<TestSwitchNode> showSwitch_;
  std::shared_ptr<TestSwitchNode> standSwitch_;
  std::shared_ptr<TestSwitchNode> touchSwitch_;
  std::shared_ptr<TestInputNode> cardsInput_;
  std::shared_ptr<TestInputNode> pairsInput_;
};

class TestBottomHandCardsNode : public TestHandCardsPanel {
 public:
  static constexpr const char* kViewName = "test.table.TestBottomHandCardsNode";
  explicit TestBottomHandCardsNode(Value params);
  const char* getDescription() const override { return "TestBottomHandCardsNode"; }

 protected:
  std::shared_ptr<HandCardsNodeBase> newHandCardsNode() override;
  std::shared_ptr<PairListNode> newPairListNode() override;
};

class TestRightHandCardsNode : public TestHandCardsPanel {
 public:
  static constexpr const char* kViewName = "test.table.TestRightHandCardsNode";
  explicit TestRightHandCardsNode(Value params);
  const char* getDescription() const override { return "TestRightHandCardsNode"; }

 protected:
  std::shared_ptr<HandCardsNodeBase> newHandCardsNode() override;
  std::shared_ptr<PairListNode> newPairListNode() override;
};

class TestTopHandCardsNode : public TestHandCardsPanel {
 public:
  static constexpr const char* kViewName = "test.table.TestTopHandCardsNode";
  explicit TestTopHandCardsNode(Value params);
  const char* getDescription() const override { return "TestTopHandCardsNode"; }

 protected:
  std::shared_ptr<HandCardsNodeBase> newHandCardsNode() override;
  std::shared_ptr<PairListNode> newPairListNode() override;
};

class TestLeftHandCardsNode : public TestHandCardsPanel {
 public:
  static constexpr const char* kViewName = "test.table.TestLeftHandCardsNode";
  explicit TestLeftHandCardsNode(Value params);
  const char* getDescription() const override { return "TestLeftHandCardsNode"; }

 protected:
  std::shared_ptr<HandCardsNodeBase> newHandCardsNode() override;
  std::shared_ptr<PairListNode> newPairListNode() override;
};

// A discard preview: the views of its directions, each where it stands at the table, filled
// with the panel's fixed data.
class TestOutCardsPanel : public TestLayerBase {
 public:
  struct Data {
    std::vector<int> discards;
    std::vector<int> wins;
    int breakpoint = 0;
  };
  // 13 discards of 3 bamboo and 14 won tiles of 2 characters, breakpoint 12.
  static Data sideData();
  // 6 of 9 bamboo and 7 of 3 bamboo; won 7 of 9 dots, 1 of 2 characters, 6 of 1 dots.
  static Data allData();

  TestOutCardsPanel(Value params, std::vector<int> directions, Data data)
      : TestLayerBase(std::move(params)), directions_(std::move(directions)), data_(std::move(data)) {}
  const char* getDescription() const override { return "TestOutCardsPanel"; }
  void init() override;

  // The last view created.
  const std::shared_ptr<OutCardsNodeBase>& getOutCardsNode() const { return outCardsNode_; }
  const std::vector<std::shared_ptr<OutCardsNodeBase>>& getOutCardsNodes() const { return all_; }

 private:
  std::vector<int> directions_;
  Data data_;
  std::shared_ptr<OutCardsNodeBase> outCardsNode_;
  std::vector<std::shared_ptr<OutCardsNodeBase>> all_;
};

class TestBottomOutCardsNode : public TestOutCardsPanel {
 public:
  static constexpr const char* kViewName = "test.table.TestBottomOutCardsNode";
  explicit TestBottomOutCardsNode(Value params) : TestOutCardsPanel(std::move(params), {0}, sideData()) {}
  const char* getDescription() const override { return "TestBottomOutCardsNode"; }
};

class TestLeftOutCardsNode : public TestOutCardsPanel {
 public:
  static constexpr const char* kViewName = "test.table.TestLeftOutCardsNode";
  explicit TestLeftOutCardsNode(Value params) : TestOutCardsPanel(std::move(params), {3}, sideData()) {}
  const char* getDescription() const override { return "TestLeftOutCardsNode"; }
};

class TestRightOutCardsNode : public TestOutCardsPanel {
 public:
  static constexpr const char* kViewName = "test.table.TestRightOutCardsNode";
  explicit TestRightOutCardsNode(Value params) : TestOutCardsPanel(std::move(params), {1}, sideData()) {}
  const char* getDescription() const override { return "TestRightOutCardsNode"; }
};

class TestTopOutCardsNode : public TestOutCardsPanel {
 public:
  static constexpr const char* kViewName = "test.table.TestTopOutCardsNode";
  // Top, right, left and bottom, in this order.
  explicit TestTopOutCardsNode(Value params) : TestOutCardsPanel(std::move(params), {2, 1, 3, 0}, allData()) {}
  const char* getDescription() const override { return "TestTopOutCardsNode"; }
};

class TestPairGroupNode : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.table.TestPairGroupNode";
  explicit TestPairGroupNode(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestPairGroupNode"; }
  void init() override;

  void updatePairs(const std::string& text);
  const std::shared_ptr<SeatPairGroupNode>& getPairGroupNode() const { return pairGroupNode_; }
  const std::shared_ptr<TestInputNode>& getPairsInput() const { return pairsInput_; }

 private:
  std::shared_ptr<SeatPairGroupNode> pairGroupNode_;
  std::shared_ptr<TestInputNode> pairsInput_;
};

}  // namespace mj
