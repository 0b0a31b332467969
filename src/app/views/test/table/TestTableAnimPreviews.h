#pragma once
// Pieces of the table shown outside a game, each with the game's own view:
//   TestGYZJAnimsLayer          the GuiYang chicken-catch animation ("播放动画", once per opening),
//                               then one random suited tile as the highlighted chicken tiles of
//                               every seat, laid out as the table's chicken reveal lays them;
//   TestGameRankmatchInfoLayer  the table's ranked-match badge for a list of prepared cases over
//                               the table cloth, one grid cell a case, the list under the title;
//   TestPointHelperLayer        the GuoBiao fans one by one ("点击查看例子"): the fan's name, its
//                               help text and its example hand in a speech bubble. The cursor is
//                               kept for the whole run, so reopening goes on with the next fan.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/models/rankmatch/RankmatchManager.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/models/seat/mahjongLogic/PairData.h"
#include "app/uikit/GridViewLayer.h"
#include "app/views/test/TestLayerBase.h"

namespace eng {
class Label;
class Scale9Sprite;
}  // namespace eng

namespace mj {

class GameRankmatchInfoNode;
class HandAndPairNode;

class TestGYZJAnimsLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.table.TestGYZJAnimsLayer";
  static constexpr const char* kPlayTitle = "播放动画";
  static constexpr const char* kFlippedFace = "#majiang_2_25.png";
  static constexpr double kTilesAfter = 2.5;

  // The chicken tiles shown per seat: the counts the table's reveal lays for each direction.
  struct SeatCount {
    int direction = 0;
    int count = 0;
  };
  static const std::vector<SeatCount>& seatCounts();

  explicit TestGYZJAnimsLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestGYZJAnimsLayer"; }
  void init() override;

  void playOnClicked();
  // A random suited tile (1 to 27) shown as every seat's chicken tiles.
  void showMj();
  void showMj(int tile);

  const std::shared_ptr<RZButton>& getPlayButton() const { return play_; }
  const std::shared_ptr<eng::Node>& getAnimNode() const { return anim_; }
  const std::shared_ptr<eng::Node>& getTilesNode() const { return tiles_; }
  // The tile the last showMj drew (0 before).
  int getShownTile() const { return shown_; }

 private:
  std::shared_ptr<RZButton> play_;
  std::shared_ptr<eng::Node> anim_;
  std::shared_ptr<eng::Node> tiles_;
  int shown_ = 0;
};

class TestGameRankmatchInfoLayer : public TestLayerBase, public GridCellAtIndex {
 public:
  static constexpr const char* kViewName = "test.table.TestGameRankmatchInfoLayer";
  static constexpr float kCellHeight = 78.0f;
  static constexpr std::int64_t kHallId = 10;

  // A prepared case: the badge record and the caption beside it.
  struct Case {
    std::string name;
    RankmatchSeatUIData data;
  };
  // The cases, built at the first use in the run, so their times stay fixed from then on.
  static const std::vector<Case>& cases();

  explicit TestGameRankmatchInfoLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestGameRankmatchInfoLayer"; }
  void init() override;
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;

  const std::shared_ptr<GridViewLayer>& getGrid() const { return grid_; }
  const std::vector<std::weak_ptr<GameRankmatchInfoNode>>& getBadges() const { return badges_; }

 private:
  std::shared_ptr<GridViewLayer> grid_;
  std::vector<std::weak_ptr<GameRankmatchInfoNode>> badges_;
};

class TestPointHelperLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.table.TestPointHelperLayer";
  static constexpr const char* kShowTitle = "点击查看例子";
  static constexpr const char* kBubbleFrame = "#public_qipao_bg_08.png";
  static constexpr float kBubbleWidth = 640.0f;
  static constexpr float kBubbleHeight = 118.0f;

  explicit TestPointHelperLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestPointHelperLayer"; }
  void init() override;

  // The next fan of the GuoBiao table (after the last, the first again).
  void showOnClicked();
  void showHuCardCondition(const std::string& caption, const std::vector<CardData>& hand,
                           const std::vector<PairData>& melds, const std::string& description);

  // The fan cursor of the run: 0 before the first tap, then the 1-based row shown last.
  static int getCursor();
  static void setCursorForTests(int cursor);

  const std::shared_ptr<RZButton>& getShowButton() const { return show_; }
  const std::shared_ptr<eng::Label>& getCaptionLabel() const { return caption_; }
  const std::shared_ptr<eng::Scale9Sprite>& getBubble() const { return bubble_; }
  const std::shared_ptr<eng::Label>& getDescriptionLabel() const { return description_; }
  const std::shared_ptr<HandAndPairNode>& getHandView() const { return hand_; }

 private:
  std::shared_ptr<RZButton> show_;
  std::shared_ptr<eng::Label> caption_;
  std::shared_ptr<eng::Scale9Sprite> bubble_;
  std::shared_ptr<eng::Label> description_;
  std::shared_ptr<HandAndPairNode> hand_;
};

}  // namespace mj
